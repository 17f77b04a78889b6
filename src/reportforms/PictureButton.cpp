#include "PictureButton.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

PictureButton::PictureButton(QWidget* parent, const QString& caption, const QString& note, Glyph glyph,
                             QColor accent)
    : QAbstractButton(parent), FNote(note), FGlyph(glyph), FAccent(accent) {
    setText(caption);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

QImage PictureButton::Picture(State state) const {
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    Paint(painter, state);
    return image;
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const State state = !isEnabled() ? State::Disabled
                        : isDown()   ? State::Pressed
                        : FHover     ? State::Hover
                                     : State::Normal;
    Paint(painter, state);
}

void PictureButton::enterEvent(QEnterEvent* event) {
    FHover = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent* event) {
    FHover = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void PictureButton::Paint(QPainter& p, State state) const {
    p.setRenderHint(QPainter::Antialiasing);
    const bool disabled = state == State::Disabled;
    const QColor accent = disabled ? QColor(150, 150, 150) : FAccent;
    const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
    const int shift = state == State::Pressed ? 1 : 0;
    const QRectF face = r.translated(shift, shift);

    if (state != State::Pressed && !disabled) { // a soft shadow under the raised face
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawRoundedRect(r.translated(1.5, 2), 8, 8);
    }
    QLinearGradient fill(face.topLeft(), face.bottomLeft());
    const QColor top = state == State::Hover ? accent.lighter(175)
                       : disabled            ? QColor(240, 240, 240)
                                             : QColor(255, 255, 255);
    const QColor bottom = state == State::Pressed ? accent.lighter(140) : accent.lighter(160);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setBrush(fill);
    p.setPen(QPen(state == State::Normal || disabled ? accent.lighter(120) : accent.darker(110), 1.5));
    p.drawRoundedRect(face, 8, 8);

    // The glyph in a circle of the accent colour at the left.
    const bool hasGlyph = FGlyph != Glyph::None;
    const double d = std::min(face.height() - 22, 52.0);
    const QRectF circle(face.left() + 12, face.center().y() - d / 2, d, d);
    if (hasGlyph) {
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawEllipse(circle);
        p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        const QPointF c = circle.center();
        const double u = d / 10;
        switch (FGlyph) {
        case Glyph::Envelope: {
            const QRectF env(c.x() - 3 * u, c.y() - 2 * u, 6 * u, 4 * u);
            p.drawRect(env);
            p.drawPolyline(QPolygonF({env.topLeft(), QPointF(c.x(), c.y() + 0.3 * u), env.topRight()}));
            break;
        }
        case Glyph::Sheet: {
            const QRectF sheet(c.x() - 2.3 * u, c.y() - 3 * u, 4.6 * u, 6 * u);
            p.drawRect(sheet);
            p.drawEllipse(QPointF(c.x() - 0.8 * u, c.y() - 1.4 * u), 0.8 * u, 0.8 * u);
            for (double y : {0.6, 1.7})
                p.drawLine(QPointF(sheet.left() + 0.8 * u, c.y() + y * u),
                           QPointF(sheet.right() - 0.8 * u, c.y() + y * u));
            break;
        }
        case Glyph::List:
            for (double y : {-2.0, 0.0, 2.0}) {
                p.drawPoint(QPointF(c.x() - 2.6 * u, c.y() + y * u));
                p.drawLine(QPointF(c.x() - 1.4 * u, c.y() + y * u), QPointF(c.x() + 2.8 * u, c.y() + y * u));
            }
            break;
        case Glyph::Fax: {
            const QRectF body(c.x() - 3 * u, c.y() - 0.5 * u, 6 * u, 3 * u);
            p.drawRoundedRect(body, 0.6 * u, 0.6 * u);
            p.drawRect(QRectF(c.x() - 1.8 * u, c.y() - 3 * u, 3.6 * u, 2.5 * u));
            p.drawLine(QPointF(c.x() - 1.8 * u, c.y() + 1 * u), QPointF(c.x() + 1.8 * u, c.y() + 1 * u));
            break;
        }
        case Glyph::None:
            break;
        }
    }

    const double textLeft = hasGlyph ? circle.right() + 12 : face.left();
    const QRectF textArea(textLeft, face.top(), face.right() - textLeft - 8, face.height());
    // The caption shrinks until it fits the face rather than being cut.
    QFont captionFont = font();
    captionFont.setBold(true);
    for (int pixels = hasGlyph ? 19 : 16; pixels >= 10; --pixels) {
        captionFont.setPixelSize(pixels);
        if (QFontMetricsF(captionFont).horizontalAdvance(text()) <= textArea.width())
            break;
    }
    p.setFont(captionFont);
    p.setPen(disabled ? QColor(130, 130, 130) : accent.darker(160));
    if (FNote.isEmpty()) {
        p.drawText(textArea, Qt::AlignCenter, text());
        return;
    }
    p.drawText(textArea.adjusted(0, 0, 0, -textArea.height() / 2 + 2), Qt::AlignLeft | Qt::AlignBottom,
               text());
    QFont noteFont = font();
    noteFont.setPixelSize(11);
    p.setFont(noteFont);
    p.setPen(disabled ? QColor(140, 140, 140) : QColor(70, 70, 70));
    p.drawText(textArea.adjusted(0, textArea.height() / 2 + 4, 0, 0),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, FNote);
}

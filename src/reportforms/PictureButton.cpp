#include "PictureButton.h"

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
    Paint(painter, isDown() ? State::Pressed : FHover ? State::Hover : State::Normal);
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
    const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
    const int shift = state == State::Pressed ? 1 : 0;
    const QRectF face = r.translated(shift, shift);

    if (state != State::Pressed) { // a soft shadow under the raised face
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawRoundedRect(r.translated(1.5, 2), 8, 8);
    }
    QLinearGradient fill(face.topLeft(), face.bottomLeft());
    const QColor top = state == State::Hover ? FAccent.lighter(175) : QColor(255, 255, 255);
    const QColor bottom = state == State::Pressed ? FAccent.lighter(140) : FAccent.lighter(160);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setBrush(fill);
    p.setPen(QPen(state == State::Normal ? FAccent.lighter(120) : FAccent.darker(110), 1.5));
    p.drawRoundedRect(face, 8, 8);

    // The glyph in a circle of the accent colour at the left.
    const bool hasGlyph = FGlyph != Glyph::None;
    const double d = std::min(face.height() - 22, 52.0);
    const QRectF circle(face.left() + 12, face.center().y() - d / 2, d, d);
    if (hasGlyph) {
        p.setPen(Qt::NoPen);
        p.setBrush(FAccent);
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
    QFont captionFont = font();
    captionFont.setPixelSize(hasGlyph ? 19 : 16);
    captionFont.setBold(true);
    p.setFont(captionFont);
    p.setPen(FAccent.darker(160));
    if (FNote.isEmpty()) {
        p.drawText(textArea, Qt::AlignCenter, text());
        return;
    }
    p.drawText(textArea.adjusted(0, 0, 0, -textArea.height() / 2 + 2), Qt::AlignLeft | Qt::AlignBottom,
               text());
    QFont noteFont = font();
    noteFont.setPixelSize(11);
    p.setFont(noteFont);
    p.setPen(QColor(70, 70, 70));
    p.drawText(textArea.adjusted(0, textArea.height() / 2 + 4, 0, 0),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, FNote);
}

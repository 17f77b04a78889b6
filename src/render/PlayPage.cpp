#include "PlayPage.h"

#include "PrintFonts.h"
#include "VerticalForms.h"

#include <QPainter>
#include <QPen>

namespace {

// Where a glyph's baseline goes so that its ascent-plus-descent box is centred on `centreY`.
double baselineFor(const PrintFonts::Entry& f, double centreY) {
    return centreY + (f.ascent - f.descent) / 2;
}

// One character in its cell of a column: x … x + height across, y … y + advance down.
void drawVerticalChar(QPainter& p, const PrintFonts::Entry& f, QChar ch, double x, double y, double height,
                      double advance) {
    const QString text(ch);
    const double width = f.metrics.horizontalAdvance(ch); // the glyph's own width
    const double left = x + (height - width) / 2;
    const double centreY = y + advance / 2;
    switch (VerticalFormOf(ch.unicode())) {
    case VerticalForm::Rotated:
        // Turned clockwise about the cell's centre: the glyph's width now runs down the column.
        p.save();
        p.translate(x + height / 2, centreY);
        p.rotate(90);
        p.drawText(QPointF(-width / 2, baselineFor(f, 0)), text);
        p.restore();
        return;
    case VerticalForm::SmallKana:
        // Small kana sit low and left in horizontal text; in a column they belong up and right.
        p.drawText(QPointF(left + 0.1 * height, baselineFor(f, centreY) - 0.1 * height), text);
        return;
    case VerticalForm::Punctuation:
        // 、。 sit in the lower left of a horizontal cell and in the upper right of a vertical one.
        p.drawText(QPointF(left + 0.6 * height, baselineFor(f, centreY) - 0.6 * height), text);
        return;
    case VerticalForm::Upright:
        p.drawText(QPointF(left, baselineFor(f, centreY)), text);
        return;
    }
}

void drawText(QPainter& p, PrintFonts& fonts, const TextRunOp& op) {
    const PrintFonts::Entry& f = fonts.Get(op.face, op.height, op.bold, op.italic, op.underline);
    p.setFont(f.font);
    p.setPen(QColor::fromRgba(op.color));
    if (op.vertical) {
        double y = op.y;
        for (QChar ch : op.text) {
            const double advance = fonts.Advance(f, ch);
            drawVerticalChar(p, f, ch, op.x, y, op.height, advance);
            y += advance + op.spacing;
        }
        return;
    }
    const double baseline = op.y + f.ascent;
    // A scaled painter (the preview) would lay the run out with the small font's own advances;
    // placing each character keeps the printer's places.
    if (op.spacing == 0 && !p.worldTransform().isScaling()) {
        p.drawText(QPointF(op.x, baseline), op.text);
        return;
    }
    double x = op.x;
    for (QChar ch : op.text) {
        p.drawText(QPointF(x, baseline), QString(ch));
        x += fonts.Advance(f, ch) + op.spacing;
    }
}

} // namespace

void PlayPage(const PagePicture& page, QPainter& painter, QPointF offsetDev, PrintFonts* fonts) {
    PrintFonts& f = fonts ? *fonts : PrintFonts::Shared();
    painter.save();
    painter.translate(offsetDev);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setBackgroundMode(Qt::TransparentMode);
    for (const PageOp& op : page.ops) {
        if (const auto* text = std::get_if<TextRunOp>(&op)) {
            drawText(painter, f, *text);
        } else if (const auto* line = std::get_if<LineOp>(&op)) {
            painter.setPen(QPen(QColor::fromRgba(line->color), line->pen, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(line->from, line->to);
        } else if (const auto* rect = std::get_if<RectOp>(&op)) {
            painter.setPen(
                QPen(QColor::fromRgba(rect->color), rect->pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(rect->rect);
        } else if (const auto* fill = std::get_if<FillRectOp>(&op)) {
            painter.fillRect(fill->rect, QColor::fromRgba(fill->color));
        } else if (const auto* image = std::get_if<ImageOp>(&op)) {
            painter.drawImage(image->rect, image->image);
        }
    }
    painter.restore();
}

void PlayPageScaled(const PagePicture& page, QPainter& painter, double pixelsPerMm, int dpiX, int dpiY,
                    PrintFonts* fonts) {
    painter.save();
    painter.scale(pixelsPerMm * 25.4 / dpiX, pixelsPerMm * 25.4 / dpiY);
    PlayPage(page, painter, {}, fonts);
    painter.restore();
}

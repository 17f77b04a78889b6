#include "PageCanvas.h"

#include "PrintFonts.h"
#include "sjis.h"

namespace {

QRgb opaque(std::uint32_t rgb) {
    return 0xFF000000u | (rgb & 0xFFFFFFu);
}

} // namespace

PageCanvas::PageCanvas(int widthDev, int heightDev, PrintFonts* fonts)
    : FFonts(fonts ? *fonts : PrintFonts::Shared()) {
    FPicture.widthDev = widthDev;
    FPicture.heightDev = heightDev;
}

double PageCanvas::CharAdvance(const PrintFont& font, std::string_view ch) {
    return FFonts.Advance(font, ch);
}

void PageCanvas::Text(double xDev, double yDev, const PrintFont& font, std::string_view text, bool vertical,
                      double spacingDev, std::uint32_t rgb) {
    if (text.empty())
        return;
    TextRunOp op;
    op.x = xDev;
    op.y = yDev;
    op.text = QString::fromStdU16String(sjis::toUtf16(text));
    op.face = FFonts.Get(font).face;
    op.height = font.heightDev;
    op.bold = font.bold;
    op.italic = font.italic;
    op.underline = font.underline;
    op.vertical = vertical;
    op.spacing = spacingDev;
    op.color = opaque(rgb);
    FPicture.ops.emplace_back(std::move(op));
}

void PageCanvas::Line(double x1Dev, double y1Dev, double x2Dev, double y2Dev, double penDev,
                      std::uint32_t rgb) {
    FPicture.ops.emplace_back(LineOp{QPointF(x1Dev, y1Dev), QPointF(x2Dev, y2Dev), penDev, opaque(rgb)});
}

void PageCanvas::Rect(double xDev, double yDev, double wDev, double hDev, double penDev, std::uint32_t rgb) {
    FPicture.ops.emplace_back(RectOp{QRectF(xDev, yDev, wDev, hDev), penDev, opaque(rgb)});
}

void PageCanvas::FillRect(double xDev, double yDev, double wDev, double hDev, std::uint32_t rgb) {
    FPicture.ops.emplace_back(FillRectOp{QRectF(xDev, yDev, wDev, hDev), opaque(rgb)});
}

void PageCanvas::Image(double xDev, double yDev, double wDev, double hDev, const std::string& encoded) {
    QImage image =
        QImage::fromData(reinterpret_cast<const uchar*>(encoded.data()), static_cast<int>(encoded.size()));
    if (image.isNull())
        return; // an unreadable picture draws nothing
    FPicture.ops.emplace_back(ImageOp{QRectF(xDev, yDev, wDev, hDev), std::move(image)});
}

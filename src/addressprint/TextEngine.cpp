#include "TextEngine.h"

#include "nearest.h"
#include "sjis.h"

#include <algorithm>

TextEngine::TextEngine(PageSurface& surface, std::string face, int dpiY)
    : FSurface(surface), FFace(std::move(face)), FDpiY(dpiY), FUnitChar(sjis::fromUtf8("あ")) {}

PrintFont TextEngine::Font(const std::string& face, double sizePt) const {
    return PrintFont{face, CellHeight(sizePt)};
}

int TextEngine::CellHeight(double sizePt) const {
    return std::max(1, nearest(FDpiY * sizePt / 72));
}

double TextEngine::Measure(const PrintFont& font, std::string_view text) {
    double width = 0;
    sjis::forEachChar(text,
                      [&](std::string_view ch, std::size_t) { width += FSurface.CharAdvance(font, ch); });
    return width;
}

double TextEngine::CharWidth(double sizePt) {
    return FSurface.CharAdvance(Font(sizePt), FUnitChar);
}

void TextEngine::Draw(double x, double y, bool vertical, const PrintFont& font, std::string_view text) {
    FSurface.Text(x, y, font, text, vertical);
}

void TextEngine::DrawSpaced(double x, double y, bool vertical, const PrintFont& font, std::string_view part1,
                            std::string_view part2, double spacing) {
    FSurface.Text(x, y, font, part1, vertical, spacing);
    double pos = vertical ? y : x;
    sjis::forEachChar(
        part1, [&](std::string_view ch, std::size_t) { pos += FSurface.CharAdvance(font, ch) + spacing; });
    pos += spacing;
    if (vertical)
        FSurface.Text(x, pos, font, part2, true, spacing);
    else
        FSurface.Text(pos, y, font, part2, false, spacing);
}

double FitSize(double startPt, const std::function<bool(double)>& fits) {
    double size = startPt;
    while (size > 1 && !fits(size))
        size -= 1;
    return size <= 1 ? 1 : size;
}

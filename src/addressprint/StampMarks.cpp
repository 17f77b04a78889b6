#include "StampMarks.h"

#include "PageSurface.h"
#include "nearest.h"
#include "sjis.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const kTexts[13] = {"見積書在中",   "納品書在中", "請求書在中", "個人情報在中", "取扱注意",
                                "われもの注意", "折曲厳禁",   "銀行振込",   "代金引換",     "天地無用",
                                "クレジット",   "親展",       "極秘"};

// 個人情報在中, 親展 and 極秘 have full-width brackets in the list.
bool fullWidthBrackets(int text) {
    return text == 3 || text == 11 || text == 12;
}

int textIndex(int index) {
    return (index - 1) % 13;
}

} // namespace

std::string StampCaption(int index) {
    if (index < 1 || index > kStampCount)
        return "なし";
    const int t = textIndex(index);
    const bool vertical = index <= 13;
    if (fullWidthBrackets(t))
        return std::string(kTexts[t]) + (vertical ? "（縦）" : "（横）");
    return std::string(kTexts[t]) + (vertical ? "(縦)" : "(横)");
}

std::string StampText(int index) {
    return index < 1 || index > kStampCount ? std::string() : kTexts[textIndex(index)];
}

bool StampIsVertical(int index) {
    return index >= 1 && index <= 13;
}

SizePx StampPictureSize(int index) {
    if (index < 1 || index > kStampCount)
        return {};
    const int t = textIndex(index);
    SizePx size = t == 11 || t == 12 ? SizePx{150, 285} : t == 5 ? SizePx{149, 504} : SizePx{150, 504};
    return StampIsVertical(index) ? size : SizePx{size.height, size.width};
}

int StampByName(const std::string& utf8, bool vertical) {
    for (int i = 1; i <= kStampCount; ++i)
        if (utf8 == StampCaption(i))
            return i;
    for (int t = 0; t < 13; ++t)
        if (utf8 == kTexts[t])
            return vertical ? t + 1 : t + 14;
    return 0;
}

BoxPx FitStampBox(const BoxPx& box, int index) {
    const SizePx picture = StampPictureSize(index);
    if (picture.width <= 0 || picture.height <= 0)
        return box;
    BoxPx out = box;
    if (picture.width > picture.height) {
        out.height = nearest(double(picture.height) * box.width / picture.width);
        if (out.height < 20) {
            out.height = 20;
            out.width = nearest(picture.width * 20.0 / picture.height);
        }
    } else {
        out.width = nearest(double(picture.width) * box.height / picture.height);
        if (out.width < 20) {
            out.width = 20;
            out.height = nearest(picture.height * 20.0 / picture.width);
        }
    }
    return out;
}

void DrawStampMark(PageSurface& surface, int index, const RectDev& box, const std::string& face) {
    if (index < 1 || index > kStampCount || box.width <= 0 || box.height <= 0)
        return;
    const bool vertical = StampIsVertical(index);
    const double w = box.width, h = box.height;
    const double shortSide = std::min(w, h);
    // An outer frame, a thin inner one, and the text filling the inside with a little air.
    const double outerPen = std::max(1.0, shortSide * 0.07);
    const double innerPen = std::max(1.0, shortSide * 0.025);
    const double half = outerPen / 2;
    surface.Rect(box.left + half, box.top + half, w - outerPen, h - outerPen, outerPen, kStampRed);
    const double gap = outerPen + shortSide * 0.06;
    surface.Rect(box.left + gap, box.top + gap, w - 2 * gap, h - 2 * gap, innerPen, kStampRed);

    const std::string text = sjis::fromUtf8(StampText(index));
    const double inside = shortSide - 2 * (gap + innerPen) - shortSide * 0.16;
    const double length = (vertical ? h : w) - 2 * (gap + innerPen) - shortSide * 0.2;
    // Full-width characters advance one cell; size the cell so that the text runs the inner length.
    PrintFont font{face, std::max(1, static_cast<int>(std::floor(inside))), true};
    double advance = 0;
    sjis::forEachChar(text,
                      [&](std::string_view ch, std::size_t) { advance += surface.CharAdvance(font, ch); });
    if (advance > length) {
        font.heightDev = std::max(1, static_cast<int>(std::floor(font.heightDev * length / advance)));
        advance = 0;
        sjis::forEachChar(
            text, [&](std::string_view ch, std::size_t) { advance += surface.CharAdvance(font, ch); });
    }
    // Spread the characters over the inner length, centred across it.
    int chars = 0;
    sjis::forEachChar(text, [&](std::string_view, std::size_t) { ++chars; });
    const double spacing = chars > 1 ? (length - advance) / (chars - 1) : 0;
    const double used = chars > 1 ? length : advance;
    if (vertical) {
        const double x = box.left + (w - font.heightDev) / 2;
        const double y = box.top + (h - used) / 2;
        surface.Text(x, y, font, text, true, spacing, kStampRed);
    } else {
        const double x = box.left + (w - used) / 2;
        const double y = box.top + (h - font.heightDev) / 2;
        surface.Text(x, y, font, text, false, spacing, kStampRed);
    }
}

#include "AddressLines.h"

#include "TextEngine.h"
#include "nearest.h"
#include "sjis.h"

#include <cmath>

namespace {

const std::string& unitChar() {
    static const std::string a = sjis::fromUtf8("あ");
    return a;
}

} // namespace

// One column at the right edge of the box (vertical) or one line at its top (horizontal).
void DrawInsertText(TextEngine& e, const std::string& text, const RectDev& box, bool vertical, int m) {
    const std::string& a = unitChar();
    const double size = FitSize(50, [&](double s) {
        if (vertical)
            return e.Measure(s, text + a) <= box.height && box.width >= nearest(2.2 * e.CharWidth(s)) + 2 * m;
        return e.Measure(s, text + a) <= box.width && box.height >= nearest(2.2 * e.CellHeight(s)) + 2 * m;
    });
    const PrintFont f = e.Font(size);
    if (vertical)
        e.Draw(box.left + box.width - m - f.heightDev, box.top, true, f, text);
    else
        e.Draw(box.left, box.top + m, false, f, text);
}

// The two address lines: line 2 starts one character in, or, when shorter than line 1, one
// character before line 1 ends (and no later than it still fits).
void DrawAddressLines(TextEngine& e, const std::string& a1, const std::string& a2, const RectDev& box,
                      bool vertical, int m, double startPt) {
    const std::string& a = unitChar();
    const double L = box.left, T = box.top, BW = box.width, BH = box.height;
    const double along = vertical ? BH : BW;
    auto shorter = [&](double s) { return e.Measure(s, a2) < e.Measure(s, a1); };
    const double size = FitSize(startPt, [&](double s) {
        const double spread = nearest(2.2 * (vertical ? e.CharWidth(s) : e.CellHeight(s)));
        const double across = vertical ? BW : BH;
        if (shorter(s))
            return e.Measure(s, a1 + a) <= along && across >= spread + 2 * m;
        return e.Measure(s, a2 + (vertical ? a : a + a)) <= along && across >= spread;
    });
    const PrintFont f = e.Font(size);
    const double h = f.heightDev, w1 = e.Measure(f, a1), w2 = e.Measure(f, a2), wa = e.Measure(f, a);
    double start2 = wa;
    if (w2 < w1) {
        start2 = w1 - wa;
        if (start2 + w2 > along) // moved back until line 2 ends inside the box
            start2 -= std::ceil(start2 + w2 - along);
    }
    if (vertical) {
        e.Draw(L + BW - m - h, T, true, f, a1);
        e.Draw(L + BW - 2 * m - 2 * h, T + start2, true, f, a2);
    } else {
        e.Draw(L, T + m, false, f, a1);
        e.Draw(L + start2, T + h + 2 * m, false, f, a2);
    }
}

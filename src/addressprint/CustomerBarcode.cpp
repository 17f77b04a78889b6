#include "CustomerBarcode.h"

#include "Kestrune.h"
#include "PageSurface.h"

namespace {

constexpr char kBarcodeMap[] = "()ABCDEFGH";

// Bars of each character: L long, A ascender, D descender, T timing.
const char* patternOf(char c) {
    switch (c) {
    case '1':
        return "LLT";
    case '2':
        return "LDA";
    case '3':
        return "DLA";
    case '4':
        return "LAD";
    case '5':
        return "LTL";
    case '6':
        return "DAL";
    case '7':
        return "ALD";
    case '8':
        return "ADL";
    case '9':
        return "TLL";
    case '0':
        return "LTT";
    case '-':
        return "TLT";
    case 'A':
        return "DAT"; // CC1
    case 'B':
        return "DTA";
    case 'C':
        return "ADT";
    case 'D':
        return "TDA";
    case 'E':
        return "ATD";
    case 'F':
        return "TAD";
    case 'G':
        return "TTL";
    case 'H':
        return "LLL"; // CC8
    case '(':
        return "LD"; // start
    case ')':
        return "DL"; // stop
    default:
        return nullptr;
    }
}

} // namespace

std::string CustomerBarcodeString(const std::string& zip, const std::string& address) {
    char out[24] = {};
    if (GetCBarString(kBarcodeMap, zip.c_str(), address.c_str(), out) != 0)
        return {};
    return std::string(out, 23);
}

std::vector<Bar> BarcodeBars(const std::string& barcode) {
    std::vector<Bar> bars;
    for (char c : barcode) {
        const char* pattern = patternOf(c);
        if (!pattern)
            return {};
        for (const char* p = pattern; *p; ++p)
            bars.push_back(*p == 'L'   ? Bar::Long
                           : *p == 'A' ? Bar::Ascender
                           : *p == 'D' ? Bar::Descender
                                       : Bar::Timing);
    }
    return bars;
}

BarcodeGeometry BarcodeGeometryAt(double sizePt) {
    const double a = sizePt / 10;
    return {1.2 * a, 0.6 * a, 3.6 * a, 2.4 * a, 1.2 * a};
}

void DrawCustomerBarcode(PageSurface& surface, const std::string& barcode, double xDev, double yDev, int dpiX,
                         int dpiY, double sizePt) {
    const BarcodeGeometry g = BarcodeGeometryAt(sizePt);
    const double mmX = dpiX / 25.4, mmY = dpiY / 25.4;
    const std::vector<Bar> bars = BarcodeBars(barcode);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        double top = 0, length = g.longMm;
        switch (bars[i]) {
        case Bar::Long:
            break;
        case Bar::Ascender:
            length = g.semiLongMm;
            break;
        case Bar::Descender:
            top = g.timingMm;
            length = g.semiLongMm;
            break;
        case Bar::Timing:
            top = g.timingMm;
            length = g.timingMm;
            break;
        }
        surface.FillRect(xDev + i * g.pitchMm * mmX, yDev + top * mmY, g.widthMm * mmX, length * mmY);
    }
}

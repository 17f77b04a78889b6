#pragma once
// The Japan Post customer barcode: its string from Kestrune and its bars, drawn as rectangles. At
// a points (8 to 11.5 allowed) the pitch is 0.12a mm, a bar 0.06a mm wide, a long bar 0.36a mm, a
// semi-long 0.24a and a timing bar 0.12a: at 9 points 1.08, 0.54, 3.24, 2.16 and 1.08 mm.
#include <string>
#include <vector>

class PageSurface;

enum class Bar { Long, Ascender, Descender, Timing };

// The string of 23 characters ("(" start, ")" stop, digits, "-", "A"–"H" for CC1–CC8) for a code
// and an address, or empty when the library gives none.
std::string CustomerBarcodeString(const std::string& zip, const std::string& address);

// The bars of a barcode string, left to right (3 per character, 2 for start and stop). Empty for
// a string holding a character outside the barcode's set.
std::vector<Bar> BarcodeBars(const std::string& barcode);

constexpr double kBarcodePt = 9;
constexpr double kBarcodeMinPt = 8;
constexpr double kBarcodeMaxPt = 11.5;
constexpr int kBarcodeBars = 67;

struct BarcodeGeometry {
    double pitchMm = 1.08;
    double widthMm = 0.54;
    double longMm = 3.24;
    double semiLongMm = 2.16;
    double timingMm = 1.08;

    // The 67 bars from the first bar's left edge to the last one's right edge, and their height.
    double LengthMm() const { return (kBarcodeBars - 1) * pitchMm + widthMm; }
    double HeightMm() const { return longMm; }
};
BarcodeGeometry BarcodeGeometryAt(double sizePt);

// Draws the bars with their top-left corner at (xDev, yDev). Nothing for an empty string.
void DrawCustomerBarcode(PageSurface& surface, const std::string& barcode, double xDev, double yDev, int dpiX,
                         int dpiY, double sizePt = kBarcodePt);

#pragma once
// The Japan Post customer barcode: its string from Kestrune and its bars, drawn as rectangles at
// the 9-point size (pitch 1.08 mm, bar 0.54 mm wide, long 3.24 mm, semi-long 2.16 mm, timing 1.08 mm).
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

struct BarcodeGeometry {
    double pitchMm = 1.08;
    double widthMm = 0.54;
    double longMm = 3.24;
    double semiLongMm = 2.16;
    double timingMm = 1.08;
};

// Draws the bars with their top-left corner at (xDev, yDev). Nothing for an empty string.
void DrawCustomerBarcode(PageSurface& surface, const std::string& barcode, double xDev, double yDev, int dpiX,
                         int dpiY);

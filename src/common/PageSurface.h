#pragma once
// What page layouts draw on. Layouts (address pages, lists, record sheets) work in device units of
// the target page and in code-page-932 text; they measure through the surface, so the same layout
// code is tested with a fixed-width metric and printed with the real fonts.
#include <cstdint>
#include <string>
#include <string_view>

struct PrintFont {
    std::string face;  // as the user chose it, CP932; a leading "@" names the vertical variant
    int heightDev = 1; // cell height in device units
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const PrintFont&) const = default;
};

// Colours as 0xRRGGBB.
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kStampRed = 0xD0202A;

class PageSurface {
public:
    virtual ~PageSurface() = default;

    // Advance width of one character (one or two CP932 bytes) in device units.
    virtual double CharAdvance(const PrintFont& font, std::string_view ch) = 0;

    // Horizontal text: the cell's top-left corner at (x, y). Vertical text: one upright character
    // per cell, the column from x to x + cell height, the first cell's top at y, each cell as long
    // as the character's advance. spacingDev is added after every character's advance.
    virtual void Text(double xDev, double yDev, const PrintFont& font, std::string_view text, bool vertical,
                      double spacingDev = 0, std::uint32_t rgb = kBlack) = 0;
    virtual void Line(double x1Dev, double y1Dev, double x2Dev, double y2Dev, double penDev,
                      std::uint32_t rgb = kBlack) = 0;
    // Outline; the pen is centred on the rectangle's edges.
    virtual void Rect(double xDev, double yDev, double wDev, double hDev, double penDev,
                      std::uint32_t rgb = kBlack) = 0;
    virtual void FillRect(double xDev, double yDev, double wDev, double hDev, std::uint32_t rgb = kBlack) = 0;
    // A picture in its own file format (PNG, JPEG, BMP), stretched into the rectangle.
    virtual void Image(double xDev, double yDev, double wDev, double hDev, const std::string& encoded) = 0;
};

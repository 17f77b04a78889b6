#pragma once
// Where Japan Post accepts the customer barcode on a piece of mail: at least 10 mm inside every
// edge, outside the 70 × 35 mm postmark area at the stamp corner, with 2 mm of blank paper around
// it, beside or below a vertical address and directly under the name of a horizontal one.
// Millimetres from the page's top-left corner.
#include <string>
#include <vector>

struct RectMm {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    double right() const { return left + width; }
    double bottom() const { return top + height; }
    bool Empty() const { return width <= 0 || height <= 0; }
    // Overlap of some area (touching edges do not count).
    bool Intersects(const RectMm& other) const;
    RectMm Grown(double byMm) const { return {left - byMm, top - byMm, width + 2 * byMm, height + 2 * byMm}; }
    bool operator==(const RectMm&) const = default;
};

enum class BarcodeRule {
    EdgeDistance,   // 10 mm inside every edge
    PostmarkArea,   // outside the postmark area
    BlankAround,    // 2 mm blank around it
    AddressPosition // vertical: beside or below the address; horizontal: directly under the name
};

constexpr double kBarcodeEdgeMm = 10;
constexpr double kBarcodeBlankMm = 2;

// The postmark area at the stamp corner (top left): 35 wide × 70 high on an upright piece, its
// 70 mm side along the long side, so 70 wide × 35 high on a piece that lies sideways.
RectMm PostmarkArea(double pageWidthMm, double pageHeightMm);

struct BarcodePlacement {
    RectMm Barcode;
    double PageWidthMm = 0;
    double PageHeightMm = 0;
    bool Vertical = true;
    // A label is not a piece of mail: it needs only the 2 mm blank inside its edges and has no
    // postmark area.
    bool Label = false;
    RectMm Address;             // empty when not drawn
    RectMm Name;                // empty when not drawn
    std::vector<RectMm> Others; // every other drawn element: code frames, insertion texts, mark, sender

    // The rules the barcode breaks, in the order of BarcodeRule; empty when it may be printed there.
    std::vector<BarcodeRule> Broken() const;
};

// One line for the user (UTF-8) naming the first broken rule; empty when none is broken.
std::string BarcodePlacementNote(const std::vector<BarcodeRule>& broken, bool vertical);

#pragma once
// The customer barcode of an address page: where it goes, at which size, and Japan Post's
// placement check against everything else the page draws.
#include "AddressPrintOptions.h"
#include "BarcodePlacement.h"
#include "CustomerBarcode.h"

#include <optional>

struct PlacedBarcode {
    RectMm rect;
    double sizePt = kBarcodePt;
};

// At the barcode box's top-left corner (in whole millimetres, as every box maps), 9 points; shrunk
// down to 8 points where the page is too narrow to keep 10 mm from its right edge (長形4号). On a
// label the barcode moves inside the label's 2 mm blank and shrinks the same way to fit the label;
// none when even that does not fit.
std::optional<PlacedBarcode> BarcodeOnPage(const AddressPrintOptions& o);

// The barcode of `o` as it is printed (a label's that does not fit: at 9 points at its box) against the page
// and the boxes of every element `o` draws (the recipient code frames always; the sender, its frames,
// insertion texts and mark when on).
BarcodePlacement BarcodePlacementOf(const AddressPrintOptions& o);

// Said once when a label has no room for the barcode (UTF-8), naming the label's width.
std::string LabelWithoutBarcodeNote(double labelWidthMm);

#pragma once
// The eleven layout boxes of an address page, in preview pixels, and their defaults per paper and
// writing direction.
#include <array>

struct BoxPx {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const BoxPx&) const = default;
};

struct LayoutBoxes {
    BoxPx PostCode;                 // UpperPostCodeShape: recipient postal code
    BoxPx Address;                  // ShapeAddress
    BoxPx Name;                     // ShapeName
    BoxPx Sender;                   // ShapeSender
    BoxPx SenderPostCode;           // UnderPostCodeShape
    BoxPx Customer;                 // ShapeCostomer: customer barcode
    std::array<BoxPx, 4> InsertStr; // ShapeInsertStr_1 … _4
    BoxPx Stamp;                    // ShapeStamp: mark picture

    bool operator==(const LayoutBoxes&) const = default;
};

// The boxes placed when a paper is chosen. Labels (kind 0) have one set for both directions.
// std::out_of_range for an unknown kind.
LayoutBoxes DefaultBoxes(int paperKind, bool vertical);

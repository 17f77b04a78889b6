#pragma once
// Print-position calibration: home printers feed cards a millimetre or two off, so every page
// printed on a printer can be shifted by the amount the user measured on the calibration sheet.
// Kept in config.ini, section "PRINT_OFFSET", keys printer name + "_X" and "_Y", in 0.1 mm.
#include <optional>
#include <string>

#include "WriteResult.h"

struct PrintOffset {
    int xTenthMm = 0; // to the right
    int yTenthMm = 0; // downwards

    double XMm() const { return xTenthMm / 10.0; }
    double YMm() const { return yTenthMm / 10.0; }
    bool operator==(const PrintOffset&) const = default;
};

constexpr int kMaxPrintOffsetTenthMm = 100; // ±10 mm

// The offset of a printer (name in CP932); zero when none was saved. Values outside ±10 mm in a
// hand-edited file are taken at the nearest limit.
PrintOffset ReadPrintOffset(const std::string& configFileName, const std::string& printerName);
// On failure (config.ini cannot be rewritten, the name cannot be a key) the file is as it was.
WriteResult WritePrintOffset(const std::string& configFileName, const std::string& printerName,
                             PrintOffset offset);

// "X,Y" in millimetres ("1.5,-2"), at most one decimal, each within ±10 mm; none otherwise.
std::optional<PrintOffset> ParsePrintOffsetMm(const std::string& text);

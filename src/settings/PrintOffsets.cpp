#include "PrintOffsets.h"

#include "IniFile.h"

#include <algorithm>

namespace {

constexpr const char* kSection = "PRINT_OFFSET";

int clampOffset(int tenths) {
    return std::clamp(tenths, -kMaxPrintOffsetTenthMm, kMaxPrintOffsetTenthMm);
}

// One signed millimetre value with at most one decimal, as tenths.
std::optional<int> parseTenths(const std::string& text) {
    auto digit = [&](std::size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    std::size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        ++at;
    int whole = 0, digits = 0;
    for (; digit(at) && digits < 3; ++at, ++digits)
        whole = whole * 10 + (text[at] - '0');
    int tenth = 0;
    if (at < text.size() && text[at] == '.' && digit(at + 1)) {
        tenth = text[at + 1] - '0';
        at += 2;
        ++digits;
    }
    if (at != text.size() || digits == 0)
        return std::nullopt;
    const int value = (whole * 10 + tenth) * (negative ? -1 : 1);
    if (value < -kMaxPrintOffsetTenthMm || value > kMaxPrintOffsetTenthMm)
        return std::nullopt;
    return value;
}

} // namespace

PrintOffset ReadPrintOffset(const std::string& configFileName, const std::string& printerName) {
    const IniFile ini(configFileName);
    return {clampOffset(ini.ReadInteger(kSection, printerName + "_X", 0)),
            clampOffset(ini.ReadInteger(kSection, printerName + "_Y", 0))};
}

WriteResult WritePrintOffset(const std::string& configFileName, const std::string& printerName,
                             PrintOffset offset) {
    IniFile ini(configFileName);
    return ini.WriteValues(kSection, {{printerName + "_X", std::to_string(clampOffset(offset.xTenthMm))},
                                      {printerName + "_Y", std::to_string(clampOffset(offset.yTenthMm))}});
}

std::optional<PrintOffset> ParsePrintOffsetMm(const std::string& text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos)
        return std::nullopt;
    const std::optional<int> x = parseTenths(text.substr(0, comma));
    const std::optional<int> y = parseTenths(text.substr(comma + 1));
    if (!x || !y)
        return std::nullopt;
    return PrintOffset{*x, *y};
}

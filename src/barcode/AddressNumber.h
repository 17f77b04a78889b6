#pragma once
// Address number of the customer barcode: the digits, hyphens and letters of an address, taken as
// Japan Post's rules read them. Texts are code page 932.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrune {

// Longest text the extraction looks at, in bytes, after blanks are removed.
constexpr std::size_t MaxAddressBytes = 255;
// Length of the address number in barcode characters.
constexpr std::size_t AddressNumberLength = 13;

// Decimal digits of a run of numeral kanji (一二三, 二十三, 三万五千, …). nullopt when a value leaves
// the signed 64-bit range.
std::optional<std::string> ConvertKanjiNumber(std::string_view run);

// Full-width ASCII, the ideographic space, katakana and the katakana signs to half width; ASCII
// lower-case letters to upper case. Everything else stays.
std::string FoldWidth(std::string_view text);

// The address number of `address` (NUL-terminated, read no further than needed) for the postal code
// `code`, in the internal alphabet: digits, "-", and the control codes a, b, c written before a
// letter's digit. At most 13 bytes, not yet filled. nullopt when a numeral is too large.
std::optional<std::string> ExtractAddressPart(const char* address, std::int32_t code);

// True for business and post-office-box codes, whose barcode carries no address number.
bool IsNoAddressCode(std::int32_t code);

} // namespace kestrune

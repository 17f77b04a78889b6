#include "AddressNumber.h"

#include "KestruneTables.h"

#include <algorithm>
#include <array>

namespace kestrune {

namespace {

using u8 = unsigned char;

constexpr bool isLead(u8 b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
constexpr bool isDigit(u8 b) { return b >= '0' && b <= '9'; }
constexpr bool isLetter(u8 b) { return b >= 'A' && b <= 'Z'; }

// Texts inside the extraction never end in a lone lead byte (the input walk drops one), so a lead
// byte always has its trail byte; the bound check only keeps a malformed text from being overrun.
std::size_t charLength(std::string_view s, std::size_t i) {
    return isLead(static_cast<u8>(s[i])) && i + 1 < s.size() ? 2 : 1;
}

std::uint16_t codeAt(std::string_view s, std::size_t i) {
    return static_cast<std::uint16_t>(static_cast<u8>(s[i]) << 8 | static_cast<u8>(s[i + 1]));
}

// First occurrence of key that starts on a character boundary at or after `from` (a boundary).
std::size_t findWhole(std::string_view text, std::string_view key, std::size_t from = 0) {
    for (std::size_t i = from; i + key.size() <= text.size(); i += charLength(text, i))
        if (text.compare(i, key.size(), key) == 0)
            return i;
    return std::string_view::npos;
}

// "変": stands in for a separator once its numeral run is read; classified like any kanji.
constexpr std::string_view Marker = "\x95\xcf";

constexpr std::array<std::string_view, 9> Separators = {
    "\x92\x9a", // 丁
    "\x94\xd4", // 番
    "\x8d\x86", // 号
    "\x92\x6e\x8a\x84", // 地割
    "\x90\xfc", // 線
    "\x82\xcc", // の
    "-",
    "\xc9", // ﾉ
    "\xb0", // ｰ
};

enum class Kind { None, Digit, SmallUnit, LargeUnit };
struct Numeral {
    Kind kind = Kind::None;
    std::int64_t value = 0;
};

Numeral numeral(std::uint16_t c) {
    switch (c) {
    case 0x815a: case 0x97eb: case 0x824f: return {Kind::Digit, 0}; // 〇 零 ０
    case 0x88ea: case 0x989f: case 0x88eb: return {Kind::Digit, 1}; // 一 弌 壱
    case 0x93f1: case 0x93f3: return {Kind::Digit, 2};               // 二 弐
    case 0x8e4f: case 0x8e51: return {Kind::Digit, 3};               // 三 参
    case 0x8e6c: return {Kind::Digit, 4};                            // 四
    case 0x8cdc: return {Kind::Digit, 5};                            // 五
    case 0x985a: return {Kind::Digit, 6};                            // 六
    case 0x8eb5: return {Kind::Digit, 7};                            // 七
    case 0x94aa: return {Kind::Digit, 8};                            // 八
    case 0x8be3: return {Kind::Digit, 9};                            // 九
    case 0x90e7: return {Kind::SmallUnit, 1000};                     // 千
    case 0x9553: return {Kind::SmallUnit, 100};                      // 百
    case 0x8f5c: case 0x8f45: return {Kind::SmallUnit, 10};          // 十 拾
    case 0x929b: return {Kind::LargeUnit, 1000000000000};            // 兆
    case 0x89ad: return {Kind::LargeUnit, 100000000};                // 億
    case 0x969c: case 0xe4dd: return {Kind::LargeUnit, 10000};       // 万 萬
    default: return {};
    }
}

bool isNumeralAt(std::string_view s, std::size_t i) {
    return charLength(s, i) == 2 && numeral(codeAt(s, i)).kind != Kind::None;
}

template <class F> void forEachNumeral(std::string_view run, F f) {
    for (std::size_t i = 0; i < run.size(); i += charLength(run, i))
        f(charLength(run, i) == 2 ? numeral(codeAt(run, i)) : Numeral{});
}

bool hasUnit(std::string_view run) {
    bool unit = false;
    forEachNumeral(run, [&](Numeral n) { unit = unit || n.kind == Kind::SmallUnit || n.kind == Kind::LargeUnit; });
    return unit;
}

// A run without units: its digits one after the other.
std::string digitText(std::string_view run) {
    std::string out;
    forEachNumeral(run, [&](Numeral n) {
        if (n.kind == Kind::Digit)
            out += static_cast<char>('0' + n.value);
    });
    return out;
}

std::optional<std::int64_t> digitValue(std::string_view run) {
    std::int64_t v = 0;
    bool ok = true;
    forEachNumeral(run, [&](Numeral n) {
        if (n.kind == Kind::Digit)
            ok = ok && !__builtin_mul_overflow(v, 10, &v) && !__builtin_add_overflow(v, n.value, &v);
    });
    return ok ? std::optional(v) : std::nullopt;
}

// Thousands, hundreds, tens and ones of a run below ten thousand.
std::int64_t smallUnitValue(std::string_view run) {
    std::int64_t thousands = 0, hundreds = 0, tens = 0, pending = 1;
    bool endsOnUnit = false;
    forEachNumeral(run, [&](Numeral n) {
        endsOnUnit = n.kind == Kind::SmallUnit;
        if (n.kind == Kind::SmallUnit) {
            // A unit sets its place (a repeated unit overwrites it) and starts a new digit.
            std::int64_t& place = n.value == 1000 ? thousands : n.value == 100 ? hundreds : tens;
            place = pending * n.value;
            pending = 1;
        } else if (n.kind == Kind::Digit) {
            // 〇 sets the pending digit as well, so that 百〇 is 100 and not 101.
            pending = n.value;
        }
    });
    return thousands + hundreds + tens + (endsOnUnit ? 0 : pending);
}

// Appends the folded form of the character of n bytes at i.
void foldChar(std::string_view text, std::size_t i, std::size_t n, std::string& out) {
    if (n == 2) {
        std::uint16_t c = codeAt(text, i);
        auto end = WidthTable + WidthCount;
        auto it = std::lower_bound(WidthTable, end, c, [](const WidthRow& r, std::uint16_t k) { return r.code < k; });
        if (it != end && it->code == c) {
            for (std::size_t k = 0; k < it->length; ++k) {
                char b = it->bytes[k];
                out += (b >= 'a' && b <= 'z') ? static_cast<char>(b - 'a' + 'A') : b;
            }
        } else {
            out.append(text, i, 2);
        }
        return;
    }
    char b = text[i];
    out += (b >= 'a' && b <= 'z') ? static_cast<char>(b - 'a' + 'A') : b;
}

} // namespace

std::optional<std::string> ConvertKanjiNumber(std::string_view run) {
    if (!hasUnit(run))
        return digitText(run);

    static constexpr std::array<std::string_view, 4> LargeUnits = {
        "\x92\x9b", "\x89\xad", "\x96\x9c", "\xe4\xdd", // 兆 億 万 萬
    };
    std::int64_t total = 0;
    std::string_view rest = run;
    for (std::string_view unit : LargeUnits) {
        std::size_t pos = findWhole(rest, unit);
        if (pos == std::string_view::npos)
            continue;
        std::string_view head = rest.substr(0, pos);
        if (!head.empty()) {
            std::optional<std::int64_t> v = hasUnit(head) ? smallUnitValue(head) : digitValue(head);
            std::int64_t part;
            if (!v || __builtin_mul_overflow(*v, numeral(codeAt(unit, 0)).value, &part) ||
                __builtin_add_overflow(total, part, &total))
                return std::nullopt;
        }
        rest.remove_prefix(pos + unit.size());
    }
    if (!rest.empty() && __builtin_add_overflow(total, smallUnitValue(rest), &total))
        return std::nullopt;
    return std::to_string(total);
}

std::string FoldWidth(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = charLength(text, i);
        foldChar(text, i, n, out);
        i += n;
    }
    return out;
}

bool IsNoAddressCode(std::int32_t code) {
    return std::binary_search(NoAddressCodeTable, NoAddressCodeTable + NoAddressCodeCount, code);
}

std::optional<std::string> ExtractAddressPart(const char* address, std::int32_t code) {
    // Blanks out, "-" appended, at most MaxAddressBytes of the result kept at whole characters.
    // The input is read only as far as that needs.
    std::string text;
    text.reserve(MaxAddressBytes + 1);
    const auto* p = reinterpret_cast<const u8*>(address);
    bool whole = false;
    for (std::size_t i = 0;;) {
        u8 b = p[i];
        if (b == 0) {
            whole = true;
            break;
        }
        if (isLead(b)) {
            u8 t = p[i + 1];
            if (t == 0) { // a lead byte without its trail is no character
                whole = true;
                break;
            }
            i += 2;
            if (b == 0x81 && t == 0x40) // full-width space
                continue;
            if (text.size() + 2 > MaxAddressBytes)
                break;
            text += static_cast<char>(b);
            text += static_cast<char>(t);
        } else {
            i += 1;
            if (b == ' ')
                continue;
            if (text.size() + 1 > MaxAddressBytes)
                break;
            text += static_cast<char>(b);
        }
    }
    if (whole && text.size() < MaxAddressBytes)
        text += '-';

    text = FoldWidth(text);

    // Place-name cut: a town name with numerals of its own is not read as an address number.
    auto rows = std::equal_range(PlaceNameTable, PlaceNameTable + PlaceNameCount, PlaceNameRow{code, 0, 0},
                                 [](const PlaceNameRow& a, const PlaceNameRow& b) { return a.code < b.code; });
    for (auto* row = rows.first; row != rows.second; ++row) {
        std::string_view name(PlaceNameText + row->offset, row->length);
        std::size_t pos = findWhole(text, name);
        if (pos != std::string_view::npos) {
            text.erase(0, pos + name.size());
            break;
        }
    }

    // Numerals directly before a separator become digits; the separator becomes the marker.
    for (std::string_view sep : Separators) {
        std::size_t runStart = 0;
        for (std::size_t i = 0; i < text.size();) {
            if (text.compare(i, sep.size(), sep) != 0) {
                std::size_t n = charLength(text, i);
                if (!isNumeralAt(text, i))
                    runStart = i + n;
                i += n;
                continue;
            }
            text.replace(i, sep.size(), Marker);
            if (runStart < i) {
                std::optional<std::string> digits = ConvertKanjiNumber(std::string_view(text).substr(runStart, i - runStart));
                if (!digits)
                    return std::nullopt;
                text.replace(runStart, i - runStart, *digits);
                i = runStart + digits->size();
            }
            i += Marker.size();
            runStart = i;
        }
    }

    // One work character per character: digits and letters stay, "&", ".", "/" and "･" go,
    // everything else (a floor "F" after a digit included) is a hyphen.
    std::string work;
    work.reserve(text.size() + 1);
    bool afterDigit = false;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = charLength(text, i);
        u8 b = static_cast<u8>(text[i]);
        i += n;
        if (n == 2) {
            work += '-';
        } else if (b == '&' || b == '.' || b == '/' || b == 0xA5) {
            // dropped
        } else if (b == 'F' && afterDigit) {
            work += '-';
        } else if (isDigit(b) || isLetter(b)) {
            work += static_cast<char>(b);
        } else {
            work += '-';
        }
        afterDigit = n == 1 && isDigit(b);
    }
    work += '-';

    // Words of two or more letters are no part of the number.
    for (std::size_t i = 0; i < work.size();) {
        std::size_t j = i;
        while (j < work.size() && isLetter(static_cast<u8>(work[j])))
            ++j;
        if (j - i >= 2)
            std::fill(work.begin() + static_cast<std::ptrdiff_t>(i), work.begin() + static_cast<std::ptrdiff_t>(j), '-');
        i = j > i ? j : i + 1;
    }

    while (!work.empty() && !isDigit(static_cast<u8>(work.back())) && !isLetter(static_cast<u8>(work.back())))
        work.pop_back();

    std::string assembled;
    for (std::size_t k = 0; k < work.size() && assembled.size() < AddressNumberLength; ++k) {
        u8 c = static_cast<u8>(work[k]);
        if (c == '-') {
            if (!assembled.empty() && k > 0 && isDigit(static_cast<u8>(work[k - 1])))
                assembled += '-';
        } else if (isLetter(c) && !assembled.empty() && assembled.back() == '-') {
            assembled.back() = static_cast<char>(c);
        } else {
            assembled += static_cast<char>(c);
        }
    }

    // A letter is a control code and a digit; a pair that would start at the last place keeps
    // only its control code.
    std::string encoded;
    for (char c : assembled) {
        if (encoded.size() >= AddressNumberLength)
            break;
        if (!isLetter(static_cast<u8>(c))) {
            encoded += c;
            continue;
        }
        int index = c - 'A';
        encoded += static_cast<char>('a' + index / 10);
        if (encoded.size() < AddressNumberLength)
            encoded += static_cast<char>('0' + index % 10);
    }
    return encoded;
}

} // namespace kestrune

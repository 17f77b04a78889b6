#include "AddressNumber.h"

#include "KestruneTables.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace kestrune {

namespace {

using u8 = unsigned char;

constexpr bool isLead(u8 b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
constexpr bool isDigit(u8 b) {
    return b >= '0' && b <= '9';
}
constexpr bool isLetter(u8 b) {
    return b >= 'A' && b <= 'Z';
}

// Text of fixed capacity on the stack: a call allocates nothing on its way. A write past the end
// is refused and remembered, and the caller gives up.
template <std::size_t Capacity> class Buffer {
public:
    void push(char c) {
        if (size_ < Capacity)
            data_[size_++] = c;
        else
            full_ = true;
    }
    void append(std::string_view s) {
        if (s.size() <= Capacity - size_) {
            std::memcpy(data_ + size_, s.data(), s.size());
            size_ += s.size();
        } else {
            full_ = true;
        }
    }
    void truncate(std::size_t n) { size_ = n; }
    void pop() { --size_; }
    char& back() { return data_[size_ - 1]; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    bool overflowed() const { return full_; }
    std::string_view view() const { return {data_, size_}; }
    char& operator[](std::size_t i) { return data_[i]; }

private:
    char data_[Capacity];
    std::size_t size_ = 0;
    bool full_ = false;
};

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

// Length of the separator (丁 番 号 地割 線 の - ﾉ ｰ) that starts at the boundary i, or 0.
std::size_t separatorLengthAt(std::string_view s, std::size_t i) {
    auto at = [&](std::string_view sep) { return s.compare(i, sep.size(), sep) == 0 ? sep.size() : 0; };
    switch (static_cast<u8>(s[i])) {
    case '-':
    case 0xC9:
    case 0xB0:
        return 1;
    case 0x92:
        return at("\x92\x9a") + at("\x92\x6e\x8a\x84"); // 丁, 地割
    case 0x94:
        return at("\x94\xd4"); // 番
    case 0x8D:
        return at("\x8d\x86"); // 号
    case 0x90:
        return at("\x90\xfc"); // 線
    case 0x82:
        return at("\x82\xcc"); // の
    default:
        return 0;
    }
}

enum class Kind { None, Digit, SmallUnit, LargeUnit };
struct Numeral {
    Kind kind = Kind::None;
    std::int64_t value = 0;
};

Numeral numeral(std::uint16_t c) {
    switch (c) {
    case 0x815a:
    case 0x97eb:
    case 0x824f:
        return {Kind::Digit, 0}; // 〇 零 ０
    case 0x88ea:
    case 0x989f:
    case 0x88eb:
        return {Kind::Digit, 1}; // 一 弌 壱
    case 0x93f1:
    case 0x93f3:
        return {Kind::Digit, 2}; // 二 弐
    case 0x8e4f:
    case 0x8e51:
        return {Kind::Digit, 3}; // 三 参
    case 0x8e6c:
        return {Kind::Digit, 4}; // 四
    case 0x8cdc:
        return {Kind::Digit, 5}; // 五
    case 0x985a:
        return {Kind::Digit, 6}; // 六
    case 0x8eb5:
        return {Kind::Digit, 7}; // 七
    case 0x94aa:
        return {Kind::Digit, 8}; // 八
    case 0x8be3:
        return {Kind::Digit, 9}; // 九
    case 0x90e7:
        return {Kind::SmallUnit, 1000}; // 千
    case 0x9553:
        return {Kind::SmallUnit, 100}; // 百
    case 0x8f5c:
    case 0x8f45:
        return {Kind::SmallUnit, 10}; // 十 拾
    case 0x929b:
        return {Kind::LargeUnit, 1000000000000}; // 兆
    case 0x89ad:
        return {Kind::LargeUnit, 100000000}; // 億
    case 0x969c:
    case 0xe4dd:
        return {Kind::LargeUnit, 10000}; // 万 萬
    default:
        return {};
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
    forEachNumeral(run,
                   [&](Numeral n) { unit = unit || n.kind == Kind::SmallUnit || n.kind == Kind::LargeUnit; });
    return unit;
}

// Appends the digits of a run without units, one per digit kanji.
template <class Out> void appendDigitText(std::string_view run, Out& out) {
    forEachNumeral(run, [&](Numeral n) {
        if (n.kind == Kind::Digit)
            out.push(static_cast<char>('0' + n.value));
    });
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

// Appends the decimal digits of a numeral run; false when a value leaves the 64-bit range.
template <class Out> bool appendKanjiNumber(std::string_view run, Out& out) {
    if (!hasUnit(run)) {
        appendDigitText(run, out);
        return true;
    }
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
                return false;
        }
        rest.remove_prefix(pos + unit.size());
    }
    if (!rest.empty() && __builtin_add_overflow(total, smallUnitValue(rest), &total))
        return false;
    char digits[20];
    std::size_t n = 0;
    do {
        digits[n++] = static_cast<char>('0' + total % 10);
        total /= 10;
    } while (total != 0);
    while (n > 0)
        out.push(digits[--n]);
    return true;
}

// Most characters (kanji) have a lead byte that no foldable character has.
bool mayFold(u8 lead) {
    static const std::array<bool, 256> leads = [] {
        std::array<bool, 256> a{};
        for (std::size_t k = 0; k < WidthCount; ++k)
            a[WidthTable[k].code >> 8] = true;
        return a;
    }();
    return leads[lead];
}

// Appends the folded form of the character c (one or two bytes).
template <class Out> void appendFolded(std::string_view c, Out& out) {
    auto upper = [](char b) { return b >= 'a' && b <= 'z' ? static_cast<char>(b - 'a' + 'A') : b; };
    if (c.size() == 1) {
        out.push(upper(c[0]));
        return;
    }
    if (mayFold(static_cast<u8>(c[0]))) {
        std::uint16_t code = codeAt(c, 0);
        auto end = WidthTable + WidthCount;
        auto it = std::lower_bound(WidthTable, end, code,
                                   [](const WidthRow& r, std::uint16_t k) { return r.code < k; });
        if (it != end && it->code == code) {
            for (std::size_t k = 0; k < it->length; ++k)
                out.push(upper(it->bytes[k]));
            return;
        }
    }
    out.append(c);
}

// std::string as an output of the helpers above.
struct StringOut {
    std::string& s;
    void push(char c) { s += c; }
    void append(std::string_view v) { s += v; }
};

} // namespace

std::optional<std::string> ConvertKanjiNumber(std::string_view run) {
    std::string s;
    StringOut out{s};
    if (!appendKanjiNumber(run, out))
        return std::nullopt;
    return s;
}

std::string FoldWidth(std::string_view text) {
    std::string s;
    StringOut out{s};
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = charLength(text, i);
        appendFolded(text.substr(i, n), out);
        i += n;
    }
    return s;
}

bool IsNoAddressCode(std::int32_t code) {
    return std::binary_search(NoAddressCodeTable, NoAddressCodeTable + NoAddressCodeCount, code);
}

std::optional<std::string> ExtractAddressPart(const char* address, std::int32_t code) {
    // Blanks out and "-" appended; of that, at most MaxAddressBytes at whole characters, folded to
    // half width as it is read (folding never lengthens). The input is read only as far as needed.
    Buffer<MaxAddressBytes> folded;
    const auto* p = reinterpret_cast<const u8*>(address);
    std::size_t kept = 0; // bytes before folding
    bool whole = false;
    for (std::size_t i = 0;;) {
        u8 b = p[i];
        if (b == 0) {
            whole = true;
            break;
        }
        std::size_t n = 1;
        if (isLead(b)) {
            if (p[i + 1] == 0) { // a lead byte without its trail is no character
                whole = true;
                break;
            }
            n = 2;
        }
        bool blank = n == 1 ? b == ' ' : b == 0x81 && p[i + 1] == 0x40;
        if (!blank) {
            if (kept + n > MaxAddressBytes)
                break;
            kept += n;
            appendFolded(std::string_view(address + i, n), folded);
        }
        i += n;
    }
    if (whole && kept < MaxAddressBytes)
        folded.push('-');
    std::string_view text = folded.view();

    // Place-name cut: a town name with numerals of its own is not read as an address number.
    auto rows =
        std::equal_range(PlaceNameTable, PlaceNameTable + PlaceNameCount, PlaceNameRow{code, 0, 0},
                         [](const PlaceNameRow& a, const PlaceNameRow& b) { return a.code < b.code; });
    for (auto* row = rows.first; row != rows.second; ++row) {
        std::string_view name(PlaceNameText + row->offset, row->length);
        std::size_t pos = findWhole(text, name);
        if (pos != std::string_view::npos) {
            text.remove_prefix(pos + name.size());
            break;
        }
    }

    // Numerals directly before a separator become digits; the separator becomes the marker.
    // One pass gives what a pass per separator in table order would: a numeral run touches at most
    // one separator, and neither digits nor the marker are or make a separator. A numeral run
    // lengthens at most fourfold ("千兆-" gives 16 digits and the marker), so 4 × 255 bytes hold it.
    Buffer<4 * MaxAddressBytes> converted;
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t sep = separatorLengthAt(text, i);
        if (sep == 0) {
            std::size_t n = charLength(text, i);
            converted.append(text.substr(i, n));
            if (!isNumeralAt(text, i))
                runStart = converted.size();
            i += n;
            continue;
        }
        if (runStart < converted.size()) {
            Buffer<MaxAddressBytes> digits;
            if (!appendKanjiNumber(converted.view().substr(runStart), digits) || digits.overflowed())
                return std::nullopt;
            converted.truncate(runStart);
            converted.append(digits.view());
        }
        converted.append(Marker);
        runStart = converted.size();
        i += sep;
    }
    if (converted.overflowed())
        return std::nullopt;
    text = converted.view();

    // One work character per character: digits and letters stay, "&", ".", "/" and "･" go,
    // everything else (a floor "F" after a digit included) is a hyphen.
    Buffer<4 * MaxAddressBytes + 1> work;
    bool afterDigit = false;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = charLength(text, i);
        u8 b = static_cast<u8>(text[i]);
        i += n;
        if (n == 2) {
            work.push('-');
        } else if (b == '&' || b == '.' || b == '/' || b == 0xA5) {
            // dropped
        } else if (b == 'F' && afterDigit) {
            work.push('-');
        } else if (isDigit(b) || isLetter(b)) {
            work.push(static_cast<char>(b));
        } else {
            work.push('-');
        }
        afterDigit = n == 1 && isDigit(b);
    }
    work.push('-');

    // Words of two or more letters are no part of the number.
    for (std::size_t i = 0; i < work.size();) {
        std::size_t j = i;
        while (j < work.size() && isLetter(static_cast<u8>(work[j])))
            ++j;
        if (j - i >= 2)
            for (std::size_t k = i; k < j; ++k)
                work[k] = '-';
        i = j > i ? j : i + 1;
    }

    while (!work.empty() && !isDigit(static_cast<u8>(work.back())) && !isLetter(static_cast<u8>(work.back())))
        work.pop();

    Buffer<AddressNumberLength> assembled;
    for (std::size_t k = 0; k < work.size() && assembled.size() < AddressNumberLength; ++k) {
        u8 c = static_cast<u8>(work[k]);
        if (c == '-') {
            if (!assembled.empty() && k > 0 && isDigit(static_cast<u8>(work[k - 1])))
                assembled.push('-');
        } else if (isLetter(c) && !assembled.empty() && assembled.back() == '-') {
            assembled.back() = static_cast<char>(c);
        } else {
            assembled.push(static_cast<char>(c));
        }
    }

    // A letter is a control code and a digit; a pair that would start at the last place keeps
    // only its control code.
    std::string encoded;
    for (char c : assembled.view()) {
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

#include "sjis.h"

#include <iconv.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace sjis {

namespace {

// Code page 932 <-> UTF-16 tables, built once from glibc's "CP932" converter.
struct Tables {
    std::array<char16_t, 256> single{};     // 0 = not a character
    std::vector<char16_t> dbcs;             // [lead << 8 | trail], 0 = not a character
    std::vector<std::uint16_t> fromUnicode; // [code unit] -> CP932 code (byte or pair), 0 = none

    Tables() : dbcs(65536, 0), fromUnicode(65536, 0) {
        iconv_t cd = iconv_open("UTF-16LE", "CP932");
        if (cd == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("iconv: CP932 is not available");
        auto decode = [&](const char* in, std::size_t len) -> char16_t {
            char16_t outBuf[4] = {};
            char* src = const_cast<char*>(in);
            char* dst = reinterpret_cast<char*>(outBuf);
            std::size_t inLeft = len, outLeft = sizeof outBuf;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            if (iconv(cd, &src, &inLeft, &dst, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0 ||
                sizeof outBuf - outLeft != 2)
                return 0;
            return outBuf[0];
        };
        for (int b = 0; b < 256; ++b) {
            if (isLeadByte(static_cast<unsigned char>(b)))
                continue;
            char c = static_cast<char>(b);
            single[b] = b == 0 ? 0 : decode(&c, 1);
        }
        for (int lead = 0x81; lead <= 0xFC; ++lead) {
            if (!isLeadByte(static_cast<unsigned char>(lead)))
                continue;
            for (int trail = 0x40; trail <= 0xFC; ++trail) {
                char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
                dbcs[(lead << 8) | trail] = decode(pair, 2);
            }
        }
        iconv_close(cd);

        // Reverse direction: ask the encoder itself, so duplicates (NEC/IBM rows) map the way
        // Windows maps them.
        cd = iconv_open("CP932", "UTF-16LE");
        if (cd == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("iconv: CP932 is not available");
        auto encode = [&](char16_t u) -> std::uint16_t {
            unsigned char outBuf[4] = {};
            char* src = reinterpret_cast<char*>(&u);
            char* dst = reinterpret_cast<char*>(outBuf);
            std::size_t inLeft = 2, outLeft = sizeof outBuf;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            if (iconv(cd, &src, &inLeft, &dst, &outLeft) == static_cast<std::size_t>(-1))
                return 0;
            std::size_t n = sizeof outBuf - outLeft;
            if (n == 1)
                return outBuf[0];
            if (n == 2)
                return static_cast<std::uint16_t>(outBuf[0] << 8 | outBuf[1]);
            return 0;
        };
        auto add = [&](char16_t u) {
            if (u != 0 && fromUnicode[u] == 0)
                fromUnicode[u] = encode(u);
        };
        for (char16_t u : single)
            add(u);
        for (char16_t u : dbcs)
            add(u);
        iconv_close(cd);
    }
};

const Tables& tables() {
    static const Tables t;
    return t;
}

char16_t decodeChar(std::string_view ch) {
    const Tables& t = tables();
    if (ch.size() == 2)
        return t.dbcs[static_cast<unsigned char>(ch[0]) << 8 | static_cast<unsigned char>(ch[1])];
    return ch[0] == 0 ? u'\0' : t.single[static_cast<unsigned char>(ch[0])];
}

void appendCode(std::string& out, std::uint16_t code) {
    if (code > 0xFF)
        out.push_back(static_cast<char>(code >> 8));
    out.push_back(static_cast<char>(code & 0xFF));
}

bool appendUnicode(std::string& out, char16_t u) {
    if (u == 0) {
        out.push_back('\0');
        return true;
    }
    std::uint16_t code = tables().fromUnicode[u];
    if (code == 0)
        return false;
    appendCode(out, code);
    return true;
}

std::string encodeUnicode(char16_t u) {
    std::string s;
    appendUnicode(s, u);
    return s;
}

} // namespace

std::size_t findInvalid(std::string_view s) {
    const Tables& t = tables();
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        if (b < 0x80 || (b >= 0xA1 && b <= 0xDF)) {
            ++i;
            continue;
        }
        if (!isLeadByte(b) || i + 1 >= s.size())
            return i;
        const unsigned char trail = static_cast<unsigned char>(s[i + 1]);
        if (trail < 0x40 || trail == 0x7F || trail > 0xFC || t.dbcs[b << 8 | trail] == 0)
            return i;
        i += 2;
    }
    return std::string_view::npos;
}

std::size_t charLength(std::string_view s, std::size_t pos) {
    if (pos + 1 < s.size() && isLeadByte(static_cast<unsigned char>(s[pos])))
        return 2;
    return 1;
}

bool isTrailPosition(std::string_view s, std::size_t pos) {
    std::size_t i = 0;
    while (i < pos)
        i += charLength(s, i);
    return i != pos;
}

std::string_view cutAt(std::string_view s, std::size_t maxBytes) {
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t n = charLength(s, i);
        if (i + n > maxBytes)
            break;
        i += n;
    }
    return s.substr(0, i);
}

std::string trimLeft(std::string_view s) {
    std::size_t b = 0;
    while (b < s.size() && isBlankOrControl(static_cast<unsigned char>(s[b])))
        ++b;
    return std::string(s.substr(b));
}

std::string trimRight(std::string_view s) {
    // A control byte can never be a trail byte's partner at the end, so cutting bytewise is safe
    // only when the byte before is not a lead byte of a pair: check with a character walk.
    std::size_t keep = 0;
    forEachChar(s, [&](std::string_view ch, std::size_t pos) {
        if (ch.size() == 2 || !isBlankOrControl(static_cast<unsigned char>(ch[0])))
            keep = pos + ch.size();
    });
    return std::string(s.substr(0, keep));
}

std::string trim(std::string_view s) {
    return trimRight(trimLeft(s));
}

bool isBlank(std::string_view s) {
    for (char c : s)
        if (!isBlankOrControl(static_cast<unsigned char>(c)))
            return false;
    return true;
}

std::string upperAnsi(std::string_view s) {
    std::string out(s);
    for (std::size_t i = 0; i < out.size();) {
        unsigned char b = static_cast<unsigned char>(out[i]);
        std::size_t n = charLength(out, i);
        if (n == 1) {
            if (b >= 'a' && b <= 'z')
                out[i] = static_cast<char>(b - 0x20);
        } else {
            unsigned char t = static_cast<unsigned char>(out[i + 1]);
            if (b == 0x82 && t >= 0x81 && t <= 0x9A) // ａ–ｚ -> Ａ–Ｚ
                out[i + 1] = static_cast<char>(t - 0x21);
            else if (b == 0x83 && t >= 0xBF && t <= 0xD6) // α–ω -> Α–Ω
                out[i + 1] = static_cast<char>(t - 0x20);
            else if (b == 0x84 && t >= 0x70 && t <= 0x91 && t != 0x7F) { // а–я -> А–Я
                int k = t - 0x70;
                if (t > 0x7F)
                    --k;
                out[i + 1] = static_cast<char>(0x40 + k);
            }
        }
        i += n;
    }
    return out;
}

namespace {

// The capitals upperAnsi produces: A–Z, Ａ–Ｚ, Α–Ω and А–Я.
bool isCapitalLetter(std::string_view ch) {
    const unsigned char b = static_cast<unsigned char>(ch[0]);
    if (ch.size() == 1)
        return b >= 'A' && b <= 'Z';
    const unsigned char t = static_cast<unsigned char>(ch[1]);
    return (b == 0x82 && t >= 0x60 && t <= 0x79) || (b == 0x83 && t >= 0x9F && t <= 0xB6) ||
           (b == 0x84 && t >= 0x40 && t <= 0x60);
}

} // namespace

bool hasCasedLetter(std::string_view s) {
    bool cased = false;
    forEachChar(s, [&](std::string_view ch, std::size_t) {
        if (!cased && (isCapitalLetter(ch) || upperAnsi(ch) != ch))
            cased = true;
    });
    return cased;
}

namespace {

// The first match of a non-empty key at or after `boundary`, which must start a character. Byte
// matches come from the library's search; the character walk only moves forward, so a scan of
// the whole text stays linear however many byte matches start on a trail byte.
std::size_t findFromBoundary(std::string_view text, std::string_view key, std::size_t boundary) {
    std::size_t searchFrom = boundary;
    for (;;) {
        const std::size_t hit = text.find(key, searchFrom);
        if (hit == std::string_view::npos)
            return hit;
        while (boundary < hit)
            boundary += charLength(text, boundary);
        if (boundary == hit)
            return hit;
        searchFrom = hit + 1;
    }
}

// The first character boundary at or after pos, walking from a known boundary before it.
std::size_t boundaryAtOrAfter(std::string_view text, std::size_t boundary, std::size_t pos) {
    while (boundary < pos && boundary < text.size())
        boundary += charLength(text, boundary);
    return boundary;
}

} // namespace

std::size_t find(std::string_view text, std::string_view key, std::size_t from) {
    if (key.empty())
        return from <= text.size() ? from : std::string_view::npos;
    return findFromBoundary(text, key, boundaryAtOrAfter(text, 0, from));
}

bool containsText(std::string_view text, std::string_view key) {
    return find(upperAnsi(text), upperAnsi(key)) != std::string_view::npos;
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool startsWithIgnoreAsciiCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (lower(text[i]) != lower(prefix[i]))
            return false;
    return true;
}

bool endsWithText(std::string_view text, std::string_view suffix) {
    if (suffix.size() > text.size())
        return false;
    std::size_t start = text.size() - suffix.size();
    if (isTrailPosition(text, start))
        return false;
    return upperAnsi(text.substr(start)) == upperAnsi(suffix);
}

namespace {

std::string replaceIn(std::string_view text, std::string_view searchText, std::string_view searchKey,
                      std::string_view to) {
    if (searchKey.empty())
        return std::string(text);
    std::string out;
    std::size_t pos = 0; // copied up to here; always a character boundary
    for (;;) {
        const std::size_t hit = findFromBoundary(searchText, searchKey, pos);
        if (hit == std::string_view::npos)
            break;
        out.append(text.substr(pos, hit - pos));
        out.append(to);
        // A key ending in a lone lead byte ends inside a character; go on from the next one.
        const std::size_t next = boundaryAtOrAfter(searchText, hit, hit + searchKey.size());
        out.append(text.substr(hit + searchKey.size(), next - hit - searchKey.size()));
        pos = next;
    }
    out.append(text.substr(pos));
    return out;
}

} // namespace

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return replaceIn(text, text, from, to);
}

std::string replaceAllIgnoreCase(std::string_view text, std::string_view from, std::string_view to) {
    // Upper-casing keeps every byte position, so hits in the upper-cased copy are hits in the text.
    std::string upper = upperAnsi(text);
    return replaceIn(text, upper, upperAnsi(from), to);
}

namespace {

// Half-width katakana 0xA1–0xDF and their full-width forms (JIS X 0201 -> JIS X 0208 order).
constexpr char16_t kHalfToFull[63] = {
    u'。', u'「', u'」', u'、', u'・', u'ヲ', u'ァ', u'ィ', u'ゥ', u'ェ', u'ォ', u'ャ', u'ュ',
    u'ョ', u'ッ', u'ー', u'ア', u'イ', u'ウ', u'エ', u'オ', u'カ', u'キ', u'ク', u'ケ', u'コ',
    u'サ', u'シ', u'ス', u'セ', u'ソ', u'タ', u'チ', u'ツ', u'テ', u'ト', u'ナ', u'ニ', u'ヌ',
    u'ネ', u'ノ', u'ハ', u'ヒ', u'フ', u'ヘ', u'ホ', u'マ', u'ミ', u'ム', u'メ', u'モ', u'ヤ',
    u'ユ', u'ヨ', u'ラ', u'リ', u'ル', u'レ', u'ロ', u'ワ', u'ン', u'゛', u'゜'};

constexpr unsigned char kVoicedMark = 0xDE;
constexpr unsigned char kSemiVoicedMark = 0xDF;

bool takesVoicedMark(char16_t k) {
    return std::u16string_view(u"ウカキクケコサシスセソタチツテトハヒフヘホ").find(k) !=
           std::u16string_view::npos;
}
bool takesSemiVoicedMark(char16_t k) {
    return k >= u'ハ' && k <= u'ホ' && (k - u'ハ') % 3 == 0;
}

// Appends the full-width form of the half-width katakana at s[i] and returns the number of bytes
// used: 2 when a following voiced or semi-voiced mark was merged into it (ｶﾞ → ガ), else 1.
std::size_t appendWideKana(std::string& out, std::string_view s, std::size_t i, bool mergeMarks) {
    char16_t k = kHalfToFull[static_cast<unsigned char>(s[i]) - 0xA1];
    unsigned char next = i + 1 < s.size() ? static_cast<unsigned char>(s[i + 1]) : 0;
    if (mergeMarks && next == kVoicedMark && takesVoicedMark(k)) {
        appendUnicode(out, k == u'ウ' ? u'ヴ' : static_cast<char16_t>(k + 1));
        return 2;
    }
    if (mergeMarks && next == kSemiVoicedMark && takesSemiVoicedMark(k)) {
        appendUnicode(out, static_cast<char16_t>(k + 2));
        return 2;
    }
    appendUnicode(out, k);
    return 1;
}

constexpr bool isHalfWidthKana(unsigned char b) {
    return b >= 0xA1 && b <= 0xDF;
}

} // namespace

std::string toFullWidth(std::string_view s) {
    std::string out;
    out.reserve(s.size() * 2);
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = charLength(s, i);
        unsigned char b = static_cast<unsigned char>(s[i]);
        if (n == 2) {
            out.append(s.substr(i, 2));
        } else if (b == 0x20) {
            appendUnicode(out, u'\u3000');
        } else if (b > 0x20 && b < 0x7F) {
            std::string wide = encodeUnicode(static_cast<char16_t>(0xFF01 + (b - 0x21)));
            out.append(wide.empty() ? std::string(1, static_cast<char>(b)) : wide);
        } else if (isHalfWidthKana(b)) {
            n = appendWideKana(out, s, i, true);
        } else {
            out.push_back(static_cast<char>(b));
        }
        i += n;
    }
    return out;
}

std::string foldWidthAndBlanks(std::string_view s) {
    const std::string wide = toFullWidth(s);
    std::string out;
    out.reserve(wide.size());
    forEachChar(wide, [&](std::string_view c, std::size_t) {
        const bool blank =
            c == "\x81\x40" || (c.size() == 1 && isBlankOrControl(static_cast<unsigned char>(c[0])));
        if (!blank)
            out.append(c);
    });
    return out;
}

std::string widenKatakana(std::string_view s, bool mergeMarks) {
    std::string out;
    out.reserve(s.size() * 2);
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = charLength(s, i);
        if (n == 1 && isHalfWidthKana(static_cast<unsigned char>(s[i])))
            n = appendWideKana(out, s, i, mergeMarks);
        else
            out.append(s.substr(i, n));
        i += n;
    }
    return out;
}

std::string toHalfWidth(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = charLength(s, i);
        std::string_view ch = s.substr(i, n);
        i += n;
        if (n == 1) {
            out.append(ch);
            continue;
        }
        char16_t u = decodeChar(ch);
        if (u >= 0xFF01 && u <= 0xFF5E) {
            out.push_back(static_cast<char>(0x21 + (u - 0xFF01)));
            continue;
        }
        if (u == 0x3000) {
            out.push_back(' ');
            continue;
        }
        // Plain katakana and signs straight from the table; voiced ones as base + mark.
        bool done = false;
        for (int k = 0; k < 63 && !done; ++k) {
            char16_t full = kHalfToFull[k];
            unsigned char half = static_cast<unsigned char>(0xA1 + k);
            if (u == full) {
                out.push_back(static_cast<char>(half));
                done = true;
            } else if (takesVoicedMark(full) && u == (full == u'ウ' ? u'ヴ' : full + 1)) {
                out.push_back(static_cast<char>(half));
                out.push_back(static_cast<char>(kVoicedMark));
                done = true;
            } else if (takesSemiVoicedMark(full) && u == full + 2) {
                out.push_back(static_cast<char>(half));
                out.push_back(static_cast<char>(kSemiVoicedMark));
                done = true;
            }
        }
        if (!done) {
            // Small forms without a half-width twin of their own.
            switch (u) {
            case u'ヵ':
                out.push_back(static_cast<char>(0xB6));
                break; // ｶ
            case u'ヶ':
                out.push_back(static_cast<char>(0xB9));
                break; // ｹ
            case u'ヮ':
                out.push_back(static_cast<char>(0xDC));
                break; // ﾜ
            case u'ヰ':
                out.push_back(static_cast<char>(0xB2));
                break; // ｲ
            case u'ヱ':
                out.push_back(static_cast<char>(0xB4));
                break; // ｴ
            default:
                out.append(ch);
            }
        }
    }
    return out;
}

std::size_t toUtf16(std::string_view s, char16_t* out) {
    const Tables& t = tables();
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        char16_t u;
        if (b < 0x80) {
            u = b; // ASCII maps to itself, NUL included
            ++i;
        } else if (i + 1 < s.size() && isLeadByte(b)) {
            u = t.dbcs[b << 8 | static_cast<unsigned char>(s[i + 1])];
            i += 2;
        } else {
            u = t.single[b];
            ++i;
        }
        out[n++] = u == 0 && b != 0 ? u'\uFFFD' : u;
    }
    return n;
}

std::u16string toUtf16(std::string_view s) {
    std::u16string out(s.size(), u'\0');
    out.resize(toUtf16(s, out.data()));
    return out;
}

std::string toUtf8(std::string_view s) {
    return utf16ToUtf8(toUtf16(s));
}

bool fromUtf16(std::u16string_view s, std::string& out) {
    out.clear();
    out.reserve(s.size() * 2);
    for (char16_t u : s) {
        if (u >= 0xD800 && u <= 0xDFFF)
            return false;
        if (!appendUnicode(out, u))
            return false;
    }
    return true;
}

bool fromUtf8(std::string_view utf8, std::string& out) {
    std::u16string u16;
    u16.reserve(utf8.size());
    // Decode strictly: malformed UTF-8 fails like an unconvertible character.
    for (std::size_t i = 0; i < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        char32_t cp;
        std::size_t n;
        if (c < 0x80) {
            cp = c;
            n = 1;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            n = 2;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            n = 3;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            n = 4;
        } else {
            out.clear();
            return false;
        }
        if (i + n > utf8.size()) {
            out.clear();
            return false;
        }
        for (std::size_t k = 1; k < n; ++k) {
            unsigned char cc = static_cast<unsigned char>(utf8[i + k]);
            if ((cc & 0xC0) != 0x80) {
                out.clear();
                return false;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (cp > 0xFFFF) { // never in code page 932
            fromUtf16(u16, out);
            return false;
        }
        u16.push_back(static_cast<char16_t>(cp));
        i += n;
    }
    return fromUtf16(u16, out);
}

std::string fromUtf8(std::string_view utf8) {
    std::string out;
    if (!fromUtf8(utf8, out))
        throw std::invalid_argument("text has a character that code page 932 cannot hold");
    return out;
}

std::u16string utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        char32_t cp = 0xFFFD;
        std::size_t n = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            n = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            n = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            n = 4;
            cp = c & 0x07;
        } else {
            n = 0;
        }
        bool ok = n > 0 && i + n <= utf8.size();
        for (std::size_t k = 1; ok && k < n; ++k) {
            unsigned char cc = static_cast<unsigned char>(utf8[i + k]);
            ok = (cc & 0xC0) == 0x80;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += n;
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view s) {
    std::string out;
    out.reserve(s.size() * 3);
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t cp = s[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

} // namespace sjis

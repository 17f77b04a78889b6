#pragma once
// Shift-JIS (code page 932) text: every text operation of the system lives here, so that nobody
// writes another byte loop. Texts are std::string holding CP932 bytes; lengths are byte counts and
// every cut or search works on whole characters (a lead byte plus its trail byte).
#include <cstddef>
#include <string>
#include <string_view>

namespace sjis {

// 0x81–0x9F and 0xE0–0xFC start a double-byte character.
constexpr bool isLeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// The offset of the first byte that is not part of a code page 932 character, or npos when every
// byte is: 0x80, 0xA0 and 0xFD–0xFF alone, a lead byte without a trail byte (0x40–0x7E, 0x80–0xFC)
// after it, or a pair the code page leaves unassigned. ASCII, control characters included, is
// always in order.
std::size_t findInvalid(std::string_view s);

// Length in bytes of the character that starts at pos (1, or 2 for a complete double-byte pair).
// A lead byte at the very end of the text counts as a character of its own.
std::size_t charLength(std::string_view s, std::size_t pos);

// True when pos is the second byte of a double-byte character (walking from the start).
bool isTrailPosition(std::string_view s, std::size_t pos);

// Calls f(character, position) for every character in order.
template <class F> void forEachChar(std::string_view s, F f) {
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = charLength(s, i);
        f(s.substr(i, n), i);
        i += n;
    }
}

// The longest prefix of at most maxBytes bytes that ends on a whole character.
std::string_view cutAt(std::string_view s, std::size_t maxBytes);

// Blanks and control characters: every single byte up to 0x20.
constexpr bool isBlankOrControl(unsigned char b) {
    return b <= 0x20;
}
std::string trim(std::string_view s);
std::string trimLeft(std::string_view s);
std::string trimRight(std::string_view s);
// "Empty" as the system tests it: nothing left after trimming.
bool isBlank(std::string_view s);

// Upper-casing as the ANSI (CP932) locale does it: ASCII a–z and the full-width Latin, Greek and
// Cyrillic small letters. Trail bytes are never touched.
std::string upperAnsi(std::string_view s);

// True when s holds a letter that upper-casing folds (a–z and A–Z, and their full-width, Greek and
// Cyrillic forms). Without one, containsText(text, s) is find(text, s) != npos, so a search for s
// need not upper-case the text it searches.
bool hasCasedLetter(std::string_view s);

// Multi-byte-aware substring search: a match never starts on a trail byte. npos when absent.
std::size_t find(std::string_view text, std::string_view key, std::size_t from = 0);
// Case-insensitive containment (both sides upper-cased first). An empty key is contained.
bool containsText(std::string_view text, std::string_view key);
// Case-sensitive prefix test.
bool startsWith(std::string_view text, std::string_view prefix);
// Prefix test ignoring the case of ASCII letters only, for protocol names in any text ("tel:",
// "Content-Length:"): the prefix is ASCII, so no lead byte can take part in a match.
bool startsWithIgnoreAsciiCase(std::string_view text, std::string_view prefix);
// Case-insensitive suffix test; false when the suffix would start on a trail byte.
bool endsWithText(std::string_view text, std::string_view suffix);
// Replaces every occurrence of `from` (never matched from a trail byte); an empty `from` changes nothing.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string replaceAllIgnoreCase(std::string_view text, std::string_view from, std::string_view to);

// The locale's width mapping. Full width: ASCII (the blank becomes U+3000) and half-width
// katakana, a voiced or semi-voiced mark merged into the kana before it (ｶﾞ → ガ).
// Half width: full-width ASCII, U+3000 and the katakana (ガ → ｶﾞ) with the kana signs.
std::string toFullWidth(std::string_view s);
std::string toHalfWidth(std::string_view s);
// A text as a key for comparing names and addresses: full width as toFullWidth makes it, without
// any blank (half or full width) or control character, so "山田 太郎" and "山田　太郎" are one key.
std::string foldWidthAndBlanks(std::string_view s);
// Only the half-width katakana and signs (0xA1–0xDF) to full width; everything else is copied.
// With mergeMarks a voiced or semi-voiced mark joins the kana before it when it has such a form
// (ｶﾞ → ガ, ﾊﾟ → パ, ｳﾞ → ヴ); otherwise every mark becomes ゛ or ゜ on its own.
std::string widenKatakana(std::string_view s, bool mergeMarks);

// Conversions at the edges of the system. Undecodable bytes become U+FFFD; a character that CP932
// cannot hold makes fromUtf8/fromUtf16 fail (out is then left with what converted before it).
std::string toUtf8(std::string_view sjis);
std::u16string toUtf16(std::string_view sjis);
// The same into a buffer of at least sjis.size() units; returns the number of units written.
std::size_t toUtf16(std::string_view sjis, char16_t* out);
bool fromUtf8(std::string_view utf8, std::string& out);
bool fromUtf16(std::u16string_view utf16, std::string& out);
// Convenience for literals and tests: throws std::invalid_argument on an unconvertible character.
std::string fromUtf8(std::string_view utf8);

// UTF-8 <-> UTF-16 without code page 932 in between (the sender file stores both).
std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(std::u16string_view utf16);

} // namespace sjis

#pragma once
// Shift-JIS (code page 932) to the 7-bit JIS form of Japanese mail (ISO-2022-JP) and to MIME
// encoded words for header fields. A converter has two settings and no other state; every call
// stands alone.
#include <cstddef>
#include <string>
#include <string_view>

// The escape that ends a run of double-byte characters: ESC ( B (ASCII) or ESC ( J (JIS Roman).
enum class TJisByteCodeType { btAscii, btRoman };
// Half-width katakana before the conversion: kept, widened with the voiced marks merged into the
// kana before them, or widened character by character.
enum class TJisKanaConvType { ktNone, ktZenWithDaku, ktZenSepaDaku };

class TPzConv {
public:
    TJisByteCodeType JisByteCodeType = TJisByteCodeType::btAscii;
    TJisKanaConvType JisKanaConvType = TJisKanaConvType::ktZenWithDaku;

    std::string ConvertKana(std::string_view text) const;
    // Double-byte runs become ESC $ B + their JIS X 0208 bytes + the closing escape; single bytes
    // pass unchanged.
    std::string SjisToJis(std::string_view text) const;
    // RFC 2045 alphabet, "=" as fill, no line breaks.
    static std::string EncodeBase64(std::string_view bytes);
    // Pure ASCII comes back unchanged; anything else becomes EncodeWords(text).
    std::string EncodeHeader(std::string_view text) const;
    // The text as "=?ISO-2022-JP?B?...?=" words of at most 75 characters, each holding whole
    // characters and ending in ASCII mode, on folded lines (the first word in firstRoom
    // characters). One word where one fits.
    std::string EncodeWords(std::string_view text, std::size_t firstRoom = 75) const;
    // The whole text as one word, however long.
    std::string EncodeWord(std::string_view text) const;
};

#include "PzConv.h"

#include "Base64.h"
#include "MailEncoding.h"
#include "sjis.h"

#include <algorithm>

namespace {

constexpr char kEsc = '\x1B';

// JIS X 0208 row and cell bytes of a Shift-JIS pair. Code page 932's vendor rows go through the
// same arithmetic; the byte values simply wrap.
void appendJisPair(std::string& out, unsigned char s1, unsigned char s2) {
    unsigned j1 = s1 < 0xA0 ? 2u * s1 - 0xE1 : 2u * s1 - 0x161;
    unsigned j2;
    if (s2 >= 0x9F) {
        ++j1;
        j2 = s2 - 0x7E;
    } else if (s2 >= 0x80) {
        j2 = s2 - 0x20;
    } else {
        j2 = s2 - 0x1F;
    }
    out.push_back(static_cast<char>(j1 & 0xFF));
    out.push_back(static_cast<char>(j2 & 0xFF));
}

} // namespace

std::string TPzConv::ConvertKana(std::string_view text) const {
    switch (JisKanaConvType) {
    case TJisKanaConvType::ktZenWithDaku:
        return sjis::widenKatakana(text, true);
    case TJisKanaConvType::ktZenSepaDaku:
        return sjis::widenKatakana(text, false);
    case TJisKanaConvType::ktNone:
        break;
    }
    return std::string(text);
}

std::string TPzConv::SjisToJis(std::string_view text) const {
    const std::string converted = ConvertKana(text);
    const std::string_view closing = JisByteCodeType == TJisByteCodeType::btRoman ? "\x1B(J" : "\x1B(B";
    std::string out;
    out.reserve(converted.size() + 16);
    bool doubleByte = false;
    sjis::forEachChar(converted, [&](std::string_view ch, std::size_t) {
        if (ch.size() == 2) {
            if (!doubleByte) {
                out += kEsc;
                out += "$B";
                doubleByte = true;
            }
            appendJisPair(out, static_cast<unsigned char>(ch[0]), static_cast<unsigned char>(ch[1]));
        } else {
            if (doubleByte) {
                out += closing;
                doubleByte = false;
            }
            out += ch;
        }
    });
    if (doubleByte)
        out += closing;
    return out;
}

std::string TPzConv::EncodeBase64(std::string_view bytes) {
    return Base64Encode(bytes);
}

std::string TPzConv::EncodeHeader(std::string_view text) const {
    // Any byte above ASCII would reach the header raw; half-width katakana too, so they are
    // encoded like kanji.
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii)
        return std::string(text);
    return EncodeWords(text);
}

std::string TPzConv::EncodeWords(std::string_view text, std::size_t firstRoom) const {
    // Widened over the whole text first, so that a voiced mark is never cut from its kana.
    return FoldEncodedWords(ConvertKana(text), firstRoom, MailCharset::Iso2022Jp,
                            [this](std::string_view piece) { return EncodeWord(piece); });
}

std::string TPzConv::EncodeWord(std::string_view text) const {
    return "=?ISO-2022-JP?B?" + EncodeBase64(SjisToJis(text)) + "?=";
}

#include "MailEncoding.h"

#include "Base64.h"
#include "ListFile.h"
#include "PzConv.h"
#include "sjis.h"

#include <algorithm>

namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::size_t kBase64LineLength = 76;
constexpr std::string_view kUtf8WordStart = "=?UTF-8?B?";
constexpr std::string_view kJisWordStart = "=?ISO-2022-JP?B?";

// The rows of JIS X 0208 (1–8 and 16–84) in code page 932; rows 13 and 89 on are the vendors'.
bool inJisX0208(std::string_view pair) {
    const auto lead = static_cast<unsigned char>(pair[0]);
    const bool jisRows =
        (lead >= 0x81 && lead <= 0x84) || (lead >= 0x88 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xEA);
    char16_t unit = 0;
    return jisRows && sjis::toUtf16(pair, &unit) == 1 && unit != u'\uFFFD';
}

std::string base64Lines(std::string_view bytes) {
    const std::string encoded = Base64Encode(bytes);
    std::string out;
    for (std::size_t pos = 0; pos < encoded.size(); pos += kBase64LineLength) {
        out.append(encoded, pos, kBase64LineLength);
        out += kCrLf;
    }
    return out;
}

// Lines are ended by CR LF.
std::size_t longestLine(std::string_view bytes) {
    std::size_t longest = 0;
    for (std::size_t pos = 0; pos < bytes.size();) {
        std::size_t end = bytes.find(kCrLf, pos);
        if (end == std::string_view::npos)
            end = bytes.size();
        longest = std::max(longest, end - pos);
        pos = end + kCrLf.size();
    }
    return longest;
}

// The bytes a piece of CP932 text comes to in a word's charset, counted one character at a time:
// UTF-8, or JIS with the escapes into and out of double-byte mode.
class PieceBytes {
public:
    explicit PieceBytes(MailCharset charset) : FCharset(charset) {}

    PieceBytes With(std::string_view ch) const {
        PieceBytes next = *this;
        if (FCharset == MailCharset::Utf8) {
            char16_t unit = 0;
            sjis::toUtf16(ch, &unit);
            next.FOpen += unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3;
        } else {
            const bool doubleByte = ch.size() == 2;
            next.FOpen += ch.size() + (doubleByte != FDoubleByte ? kEscapeLength : 0);
            next.FDoubleByte = doubleByte;
        }
        return next;
    }
    // With the escape back to ASCII that ends a JIS piece in double-byte mode.
    std::size_t Total() const { return FOpen + (FDoubleByte ? kEscapeLength : 0); }

private:
    static constexpr std::size_t kEscapeLength = 3;
    MailCharset FCharset;
    std::size_t FOpen = 0;
    bool FDoubleByte = false;
};

} // namespace

const char* MailCharsetName(MailCharset charset) {
    return charset == MailCharset::Utf8 ? "UTF-8" : "ISO-2022-JP";
}

bool FitsIso2022Jp(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = sjis::charLength(text, i);
        const auto b = static_cast<unsigned char>(text[i]);
        const bool fits = n == 2 ? inJisX0208(text.substr(i, 2)) : b < 0x80 || (b >= 0xA1 && b <= 0xDF);
        if (!fits)
            return false;
        i += n;
    }
    return true;
}

std::string FoldEncodedWords(std::string_view text, std::size_t firstRoom, MailCharset charset,
                             const std::function<std::string(std::string_view)>& word) {
    // Lengths are counted as the piece grows, so that each word is encoded once.
    const std::size_t overhead = (charset == MailCharset::Utf8 ? kUtf8WordStart : kJisWordStart).size() + 2;
    auto wordLength = [overhead](const PieceBytes& piece) { return overhead + (piece.Total() + 2) / 3 * 4; };
    std::string out;
    std::size_t room = std::min(firstRoom, MaxEncodedWordLength);
    std::size_t start = 0; // where the current piece begins
    PieceBytes piece(charset);
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = sjis::charLength(text, i);
        PieceBytes longer = piece.With(text.substr(i, n));
        // A piece holds at least one character, whatever room is left.
        if (wordLength(longer) > room && i > start) {
            out += word(text.substr(start, i - start)) + "\r\n ";
            room = MaxEncodedWordLength;
            start = i;
            longer = PieceBytes(charset).With(text.substr(i, n));
        }
        piece = longer;
        i += n;
    }
    return out + word(text.substr(start));
}

std::string EncodeUtf8Words(std::string_view text, std::size_t firstRoom) {
    return FoldEncodedWords(text, firstRoom, MailCharset::Utf8, EncodeUtf8Word);
}

std::string EncodeUtf8Word(std::string_view text) {
    return std::string(kUtf8WordStart) + Base64Encode(sjis::toUtf8(text)) + "?=";
}

MailBody EncodeMailBody(std::string_view text, MailCharset charset) {
    // Line by line, so that a damaged character never swallows a line end.
    const TPzConv conv;
    std::string bytes;
    for (const std::string& line : splitListText(text)) {
        bytes += charset == MailCharset::Utf8 ? sjis::toUtf8(line) : conv.SjisToJis(line);
        bytes += kCrLf;
    }
    // 7bit holds neither NUL nor bytes above 0x7F (a template can bring either).
    const bool sevenBit = std::none_of(bytes.begin(), bytes.end(), [](char c) {
        return c == '\0' || static_cast<unsigned char>(c) >= 0x80;
    });
    if (charset == MailCharset::Utf8 || !sevenBit || longestLine(bytes) > MaxMailLine)
        return {"base64", base64Lines(bytes)};
    return {"7bit", bytes};
}

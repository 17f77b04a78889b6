#pragma once
// How the texts of one mail become its bytes: the charset the message goes in, the header values
// and the body's transfer encoding. Texts come in as CP932.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// ISO-2022-JP as Japanese mail has always been written; UTF-8 for a message that holds a
// character ISO-2022-JP cannot carry.
enum class MailCharset { Iso2022Jp, Utf8 };
// "ISO-2022-JP" or "UTF-8", for people.
const char* MailCharsetName(MailCharset charset);

// True when ISO-2022-JP carries every character of the text: ASCII, half-width katakana (widened
// on the way) and JIS X 0208. Code page 932's NEC and IBM rows (髙, 﨑, ①, ㈱, ㍻ …), its
// user-defined area and bytes that are no character at all do not fit.
bool FitsIso2022Jp(std::string_view text);

// RFC 2047: an encoded word has at most 75 characters, a header line that holds one at most 76.
inline constexpr std::size_t MaxEncodedWordLength = 75;
inline constexpr std::size_t MaxEncodedHeaderLine = 76;
// RFC 5321 and 5322: no line of a message longer than 998 bytes (CR LF not counted).
inline constexpr std::size_t MaxMailLine = 998;

// Encoded words for the text, cut at whole characters, each as long as fits: the first in
// firstRoom characters (what is left of its line after the header name), the others in 75. They
// are joined by CR LF and a blank, so each stands on a folded line of its own; a reader joins
// them without a gap. `word` encodes one piece as "=?charset?B?...?=", in the charset given (for
// ISO-2022-JP the text has its half-width katakana treated already).
std::string FoldEncodedWords(std::string_view text, std::size_t firstRoom, MailCharset charset,
                             const std::function<std::string(std::string_view)>& word);

// The text as "=?UTF-8?B?...?=" words, folded as above. Half-width katakana stay as they were
// typed.
std::string EncodeUtf8Words(std::string_view text, std::size_t firstRoom = MaxEncodedWordLength);
// The whole text as one word, however long.
std::string EncodeUtf8Word(std::string_view text);

struct MailBody {
    std::string TransferEncoding; // "7bit" or "base64"
    std::string Bytes;            // lines ended by CR LF
};
// The body's lines in the message's charset, each ended by CR LF. ISO-2022-JP goes as 7bit unless
// it holds NUL, a byte above 0x7F or a line longer than 998 bytes; such a body, and UTF-8 always,
// goes as base64 in lines of 76 characters.
MailBody EncodeMailBody(std::string_view text, MailCharset charset);

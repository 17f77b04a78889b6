#pragma once
// How the texts of one mail become its bytes: the charset the message goes in, the header values
// and the body's transfer encoding. Texts come in as CP932.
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

// A header value for a UTF-8 message: ASCII as it is, anything else encoded as "=?UTF-8?B?...?=".
// Half-width katakana stay as they were typed.
std::string EncodeUtf8Header(std::string_view text);

struct MailBody {
    std::string TransferEncoding; // "7bit" or "base64"
    std::string Bytes;            // lines ended by CR LF
};
// The body's lines in the message's charset, each ended by CR LF. ISO-2022-JP goes as 7bit, UTF-8
// as base64 in lines of 76 characters.
MailBody EncodeMailBody(std::string_view text, MailCharset charset);

#pragma once
// Text files that come from outside (CSV files, mail texts) are Shift-JIS or UTF-8. Inside, all
// text is code page 932, so such a file is detected and turned into CP932 once, when it is read.
#include <string>
#include <string_view>

enum class TextEncoding { Auto, ShiftJis, Utf8 };

// UTF-8 when the bytes start with a UTF-8 byte-order mark, or are valid UTF-8 holding at least one
// multi-byte sequence; Shift-JIS otherwise (plain ASCII included). Japanese Shift-JIS text is almost
// never valid UTF-8, while much UTF-8 kana text happens to be valid Shift-JIS, so UTF-8 is tried
// first. Never returns Auto.
TextEncoding DetectTextEncoding(std::string_view bytes);

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF, no cut-off sequence.
// The offset of the first byte that breaks the rules, or npos when every byte is in order.
std::size_t FindInvalidUtf8(std::string_view bytes);

struct TextDecodeResult {
    enum class Status {
        Ok,
        NotUtf8,     // UTF-8 was asked for and the bytes are not UTF-8
        NotShiftJis, // Shift-JIS was asked for or detected and the bytes are not code page 932
        NotInCp932,  // a character that code page 932 cannot hold
    };
    Status status = Status::Ok;
    TextEncoding encoding = TextEncoding::ShiftJis; // the one used (Auto resolved)
    int line = 0;                                   // 1-based line of the failure; 0 when ok

    bool ok() const { return status == Status::Ok; }
};

// The bytes as CP932 text: Shift-JIS is checked and kept byte for byte; UTF-8 (a byte-order mark dropped) is
// converted. Auto detects first. On failure `out` is empty and nothing half-converted is left, so
// a caller takes either the whole text or none of it. Lines end at LF, CR LF or a lone CR.
TextDecodeResult DecodeTextToCp932(std::string_view bytes, TextEncoding encoding, std::string& out);

// The message for a failed decoding, with "%1" standing for the line (MessageTexts).
const char* DecodeFailureText(const TextDecodeResult& result);

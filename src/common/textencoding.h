#pragma once
// Text files that come from outside (CSV files, mail texts) are Shift-JIS or UTF-8. Inside, all
// text is code page 932, so such a file is detected and turned into CP932 once, when it is read.
#include <string>
#include <string_view>

#include "ReadResult.h"

enum class TextEncoding { Auto, ShiftJis, Utf8 };

// UTF-8 when the bytes start with a UTF-8 byte-order mark, or are valid UTF-8 holding at least one
// multi-byte sequence; Shift-JIS otherwise (plain ASCII included). Japanese Shift-JIS text is almost
// never valid UTF-8, while much UTF-8 kana text happens to be valid Shift-JIS, so UTF-8 is tried
// first. Never returns Auto.
TextEncoding DetectTextEncoding(std::string_view bytes);

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF, no cut-off sequence.
// The offset of the first byte that breaks the rules, or npos when every byte is in order.
std::size_t FindInvalidUtf8(std::string_view bytes);

// Why bytes are not taken as text: the messages of a failed DecodeTextToCp932.
inline constexpr char TextNotUtf8Reason[] = "UTF-8 として読めません"; // UTF-8 asked for, not UTF-8
// Shift-JIS asked for or detected, and the bytes are not code page 932.
inline constexpr char TextNotShiftJisReason[] = "Shift-JIS として読めません";
inline constexpr char TextNotInCp932Reason[] = "Shift-JIS で表せない文字があります";

// The bytes as CP932 text: Shift-JIS is checked and kept byte for byte; UTF-8 (a byte-order mark
// dropped) is converted. Auto detects first. On failure the result is Damaged at the 1-based line,
// with one of the reasons above and no file (the caller names it); `out` is then empty and nothing
// half-converted is left, so a caller takes either the whole text or none of it. Lines end at LF,
// CR LF or a lone CR.
ReadResult DecodeTextToCp932(std::string_view bytes, TextEncoding encoding, std::string& out);

// The import's message for a failed decoding, with "%1" standing for the line (MessageTexts).
const char* DecodeFailureText(const ReadResult& result);

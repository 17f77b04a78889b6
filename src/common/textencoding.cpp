#include "textencoding.h"

#include "MessageTexts.h"
#include "sjis.h"

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool hasBom(std::string_view bytes) {
    return bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom;
}

// Length of the valid UTF-8 sequence at pos, or 0 when it is not one.
std::size_t utf8SequenceLength(std::string_view s, std::size_t pos) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[pos + k]); };
    const unsigned char c = at(0);
    if (c < 0x80)
        return 1;
    std::size_t n;
    unsigned char lo = 0x80, hi = 0xBF; // allowed range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0)
            lo = 0xA0; // overlong
        else if (c == 0xED)
            hi = 0x9F; // surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0)
            lo = 0x90; // overlong
        else if (c == 0xF4)
            hi = 0x8F; // above U+10FFFF
    } else {
        return 0;
    }
    if (pos + n > s.size())
        return 0;
    if (at(1) < lo || at(1) > hi)
        return 0;
    for (std::size_t k = 2; k < n; ++k)
        if ((at(k) & 0xC0) != 0x80)
            return 0;
    return n;
}

int lineAt(std::string_view text, std::size_t offset) {
    int line = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
            ++line;
    }
    return line;
}

} // namespace

std::size_t FindInvalidUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t n = utf8SequenceLength(bytes, i);
        if (n == 0)
            return i;
        i += n;
    }
    return std::string_view::npos;
}

TextEncoding DetectTextEncoding(std::string_view bytes) {
    if (hasBom(bytes))
        return TextEncoding::Utf8;
    bool multiByte = false;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t n = utf8SequenceLength(bytes, i);
        if (n == 0)
            return TextEncoding::ShiftJis;
        multiByte = multiByte || n > 1;
        i += n;
    }
    return multiByte ? TextEncoding::Utf8 : TextEncoding::ShiftJis;
}

ReadResult DecodeTextToCp932(std::string_view bytes, TextEncoding encoding, std::string& out) {
    out.clear();
    if (encoding == TextEncoding::Auto)
        encoding = DetectTextEncoding(bytes);
    if (encoding == TextEncoding::ShiftJis) {
        if (const std::size_t bad = sjis::findInvalid(bytes); bad != std::string_view::npos)
            return ReadResult::DamagedAtLine({}, lineAt(bytes, bad), TextNotShiftJisReason);
        out.assign(bytes);
        return ReadResult::Success();
    }
    if (hasBom(bytes))
        bytes.remove_prefix(kUtf8Bom.size());
    if (const std::size_t bad = FindInvalidUtf8(bytes); bad != std::string_view::npos)
        return ReadResult::DamagedAtLine({}, lineAt(bytes, bad), TextNotUtf8Reason);
    // Line by line, so that a failure names its line; line ends are ASCII and convert as they are.
    out.reserve(bytes.size());
    std::string converted;
    int line = 1;
    for (std::size_t start = 0; start < bytes.size(); ++line) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        end = end == std::string_view::npos ? bytes.size() : end + 1;
        if (end < bytes.size() && bytes[end - 1] == '\r' && bytes[end] == '\n')
            ++end;
        if (!sjis::fromUtf8(bytes.substr(start, end - start), converted)) {
            out.clear();
            return ReadResult::DamagedAtLine({}, line, TextNotInCp932Reason);
        }
        out += converted;
        start = end;
    }
    return ReadResult::Success();
}

const char* DecodeFailureText(const ReadResult& result) {
    if (result.message == TextNotUtf8Reason)
        return MessageTexts::TextNotUtf8;
    if (result.message == TextNotShiftJisReason)
        return MessageTexts::TextNotShiftJis;
    return MessageTexts::TextNotInCp932;
}

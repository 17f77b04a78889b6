#include "sjis.h"
#include "textencoding.h"

#include <gtest/gtest.h>

namespace {

std::string sj(const char* utf8) {
    return sjis::fromUtf8(utf8);
}

} // namespace

TEST(TextEncoding, DetectsUtf8OnlyWithBomOrMultiByteSequence) {
    struct Case {
        std::string bytes;
        TextEncoding expected;
        const char* why;
    };
    const Case cases[] = {
        {"", TextEncoding::ShiftJis, "empty"},
        {"a,b\r\n", TextEncoding::ShiftJis, "plain ASCII reads the same either way"},
        {"\xEF\xBB\xBF"
         "a,b",
         TextEncoding::Utf8, "byte-order mark"},
        {"山田,ヤマダ\r\n", TextEncoding::Utf8, "UTF-8 kanji and kana"},
        {sj("山田,ヤマダ\r\n"), TextEncoding::ShiftJis, "Shift-JIS kanji and kana"},
        {sj("ｱｲｳ"), TextEncoding::ShiftJis, "half-width kana bytes that are no UTF-8"},
        {"\xC0\x80", TextEncoding::ShiftJis, "overlong form is no UTF-8"},
        {"\xED\xA0\x80", TextEncoding::ShiftJis, "surrogate is no UTF-8"},
        {"abc\xE3\x81", TextEncoding::ShiftJis, "cut-off sequence at the end"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DetectTextEncoding(c.bytes), c.expected) << c.why;
}

TEST(TextEncoding, DecodesUtf8WithoutBomAndKeepsShiftJisBytes) {
    std::string out;
    ReadResult r = DecodeTextToCp932("\xEF\xBB\xBF山田,\"a\r\nb\"\r\n", TextEncoding::Auto, out);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(out, sj("山田,\"a\r\nb\"\r\n"));

    const std::string sjisText = sj("ﾔﾏﾓﾄ ﾀﾛｳ,東京都\r\n");
    r = DecodeTextToCp932(sjisText, TextEncoding::Auto, out);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(out, sjisText);

    // Asked for Shift-JIS, UTF-8 bytes are taken as they are.
    r = DecodeTextToCp932("山", TextEncoding::ShiftJis, out);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(out, "山");
}

TEST(TextEncoding, FailureNamesTheLineAndLeavesNothing) {
    struct Case {
        std::string bytes;
        TextEncoding encoding;
        const char* reason; // null when the bytes are taken
        int line;
    };
    const Case cases[] = {
        // U+1F600 is not in code page 932.
        {"a\r\nb\r\nc\xF0\x9F\x98\x80\r\n", TextEncoding::Auto, TextNotInCp932Reason, 3},
        {"\xEF\xBB\xBF"
         "a\nb\rcあ",
         TextEncoding::Utf8, nullptr, 0},
        {"一\n二\r三\r\n\xF0\x9F\x98\x80", TextEncoding::Utf8, TextNotInCp932Reason, 4},
        {"ok\r\n" + sj("山田"), TextEncoding::Utf8, TextNotUtf8Reason, 2},
        // Shift-JIS is checked too, whether asked for or detected.
        {sj("山田") + "\r\nb\r\n\x81\x7F", TextEncoding::ShiftJis, TextNotShiftJisReason, 3},
        {"a\nb\r\xA0", TextEncoding::Auto, TextNotShiftJisReason, 3},
        {sj("山田") + "\r\n" + sj("ｱｲ"), TextEncoding::ShiftJis, nullptr, 0},
    };
    for (const Case& c : cases) {
        std::string out = "left over";
        const ReadResult r = DecodeTextToCp932(c.bytes, c.encoding, out);
        EXPECT_EQ(r.ok(), c.reason == nullptr) << c.bytes;
        EXPECT_EQ(r.message, c.reason ? c.reason : "") << c.bytes;
        EXPECT_EQ(r.line, c.line) << c.bytes;
        if (!r.ok()) {
            EXPECT_TRUE(out.empty());
        }
    }
}

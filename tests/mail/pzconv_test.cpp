#include "PzConv.h"

#include "Base64.h"

#include "sjis.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>

using sjis::fromUtf8;

namespace {

std::string u8(const std::string& s) {
    return sjis::toUtf8(s);
}

std::string fromHex(const std::string& hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

TPzConv withKana(TJisKanaConvType type) {
    TPzConv conv;
    conv.JisKanaConvType = type;
    return conv;
}

} // namespace

TEST(PzConv, DefaultsAreAsciiEscapeAndMergedMarks) {
    TPzConv conv;
    EXPECT_EQ(conv.JisByteCodeType, TJisByteCodeType::btAscii);
    EXPECT_EQ(conv.JisKanaConvType, TJisKanaConvType::ktZenWithDaku);
}

TEST(PzConv, ConvertKanaInEachMode) {
    struct Case {
        TJisKanaConvType type;
        const char* in;
        const char* out;
    } cases[] = {
        {TJisKanaConvType::ktZenWithDaku, "ｶﾞｷﾞﾊﾟｳﾞ", "ガギパヴ"},
        {TJisKanaConvType::ktZenSepaDaku, "ｶﾞｷﾞﾊﾟｳﾞ", "カ゛キ゛ハ゜ウ゛"},
        {TJisKanaConvType::ktNone, "ｶﾞｷﾞﾊﾟｳﾞ", "ｶﾞｷﾞﾊﾟｳﾞ"},
        // A lone mark, and marks after kana that have no such form, stand alone.
        {TJisKanaConvType::ktZenWithDaku, "ﾞ", "゛"},
        {TJisKanaConvType::ktZenWithDaku, "ｱﾞｶﾟﾏﾟ", "ア゛カ゜マ゜"},
        {TJisKanaConvType::ktZenWithDaku, "ﾎﾟﾄﾞﾊﾞ", "ポドバ"},
        // Signs, and everything that is not half-width katakana, stay as they are.
        {TJisKanaConvType::ktZenWithDaku, "｡｢｣､･ｦｯｰﾝ", "。「」、・ヲッーン"},
        {TJisKanaConvType::ktZenWithDaku, "ABC 山田 ｱ\r\n", "ABC 山田 ア\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(u8(withKana(c.type).ConvertKana(fromUtf8(c.in))), c.out) << c.in;
}

TEST(PzConv, SjisToJisGoldenBytes) {
    TPzConv conv;
    EXPECT_EQ(conv.SjisToJis(fromUtf8("山田")), "\x1B$B\x3B\x33\x45\x44\x1B(B");
    // Kanji, ASCII, kanji: into double-byte mode twice, ending in ASCII mode.
    EXPECT_EQ(conv.SjisToJis(fromUtf8("山a1田")), "\x1B$B\x3B\x33\x1B(Ba1\x1B$B\x45\x44\x1B(B");
    EXPECT_EQ(conv.SjisToJis("plain text\r\n"), "plain text\r\n");
    EXPECT_EQ(conv.SjisToJis(""), "");
    // Half-width katakana are widened first, so they end up in the double-byte run.
    EXPECT_EQ(conv.SjisToJis(fromUtf8("ｶﾞ")), "\x1B$B\x25\x2C\x1B(B");
    // Trail bytes in each of the three ranges: ＼ (815F), ｐ (8290), ゐ (82EE).
    EXPECT_EQ(conv.SjisToJis(fromUtf8("＼ｐゐ")), "\x1B$B\x21\x40\x23\x70\x24\x70\x1B(B");

    TPzConv roman;
    roman.JisByteCodeType = TJisByteCodeType::btRoman;
    EXPECT_EQ(roman.SjisToJis(fromUtf8("田x")), "\x1B$B\x45\x44\x1B(Jx");
    // Without widening, half-width katakana bytes pass through as they are.
    EXPECT_EQ(withKana(TJisKanaConvType::ktNone).SjisToJis("\xB1"), "\xB1");
}

TEST(PzConv, EncodeBase64PadsTheLastGroup) {
    EXPECT_EQ(TPzConv::EncodeBase64("abc"), "YWJj");
    EXPECT_EQ(TPzConv::EncodeBase64("ab"), "YWI=");
    EXPECT_EQ(TPzConv::EncodeBase64("a"), "YQ==");
    EXPECT_EQ(TPzConv::EncodeBase64(""), "");
    EXPECT_EQ(TPzConv::EncodeBase64(std::string(100, '\xFF')).find('\n'), std::string::npos);
}

TEST(PzConv, EncodeHeaderMakesWordsOfAtMost75) {
    TPzConv conv;
    EXPECT_EQ(conv.EncodeHeader(""), "");
    EXPECT_EQ(conv.EncodeHeader("Newsletter [May] 2024"), "Newsletter [May] 2024");
    EXPECT_EQ(conv.EncodeHeader(fromUtf8("山田")), "=?ISO-2022-JP?B?GyRCOzNFRBsoQg==?=");

    // Far past 75 characters: several words of at most 75, on folded lines, cut between whole
    // characters, each word back in ASCII mode at its end.
    const std::string longSubject =
        fromUtf8("ご案内：新製品発表会のお知らせと、ご来場のお願いについて（第二報） Vol.2 ｶﾞｲﾄﾞ付き");
    const std::string folded = conv.EncodeHeader(longSubject);
    std::string joined;
    std::size_t words = 0;
    for (std::size_t pos = 0; pos <= folded.size(); ++words) {
        std::size_t end = folded.find("\r\n ", pos);
        if (end == std::string::npos)
            end = folded.size();
        const std::string word = folded.substr(pos, end - pos);
        EXPECT_LE(word.size(), 75u) << word;
        ASSERT_EQ(word.rfind("=?ISO-2022-JP?B?", 0), 0u) << word;
        ASSERT_TRUE(word.ends_with("?=")) << word;
        std::string jis;
        ASSERT_TRUE(Base64Decode(word.substr(16, word.size() - 18), jis)) << word;
        const std::size_t into = jis.rfind("\x1B$B");
        EXPECT_TRUE(into == std::string::npos || jis.rfind("\x1B(B") > into) << word;
        joined += jis;
        pos = end + 3;
    }
    EXPECT_GT(words, 2u);
    // Joined again, the words hold the text's conversion; only the escapes at the cuts are extra.
    const std::string joint = "\x1B(B\x1B$B";
    for (std::size_t at; (at = joined.find(joint)) != std::string::npos;)
        joined.erase(at, joint.size());
    EXPECT_EQ(joined, conv.SjisToJis(longSubject));
    // The first word leaves room for the header name.
    EXPECT_LE(conv.EncodeWords(longSubject, 67).find("\r\n"), 67u);
    // Pure ASCII, when it must be encoded at all, is cut the same way.
    EXPECT_EQ(conv.EncodeWords(std::string(60, 'a')),
              "=?ISO-2022-JP?B?YWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFh?=\r\n "
              "=?ISO-2022-JP?B?YWFhYWFhYWFhYWFhYWFhYWFh?=");

    // Half-width katakana alone would reach the header as raw 8-bit bytes: encoded as well.
    EXPECT_EQ(conv.EncodeHeader(fromUtf8("ｾｰﾙ")),
              "=?ISO-2022-JP?B?" + TPzConv::EncodeBase64(conv.SjisToJis(fromUtf8("セール"))) + "?=");
}

// Python's iso2022_jp codec is an independent implementation of the same conversion.
TEST(PzConv, AgreesWithPythonsCodecOnRandomTexts) {
    const std::string command =
        std::string(ZORVANE_PYTHON3) + " " + ZORVANE_MAIL_TEST_DIR "/jis_reference.py 400 20240";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    ASSERT_TRUE(pipe);
    std::string output;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get()))
        output.append(buffer, n);
    ASSERT_EQ(::pclose(pipe.release()), 0) << command;

    TPzConv conv;
    std::istringstream lines(output);
    std::string sjisHex, jisHex;
    int checked = 0;
    while (lines >> sjisHex >> jisHex) {
        EXPECT_EQ(conv.SjisToJis(fromHex(sjisHex)), fromHex(jisHex)) << sjisHex;
        ++checked;
    }
    EXPECT_EQ(checked, 400);
}

#include "sjis.h"

#include <gtest/gtest.h>

using sjis::fromUtf8;

namespace {
std::string u8(const std::string& s) {
    return sjis::toUtf8(s);
}
} // namespace

TEST(Sjis, CharacterWalkKeepsPairsTogether) {
    // 表 is 0x95 0x5C: the trail byte is an ASCII backslash and must not count as one.
    std::string s = fromUtf8("a表\\");
    ASSERT_EQ(s.size(), 4u);
    std::vector<std::size_t> starts;
    sjis::forEachChar(s, [&](std::string_view, std::size_t pos) { starts.push_back(pos); });
    EXPECT_EQ(starts, (std::vector<std::size_t>{0, 1, 3}));
    EXPECT_TRUE(sjis::isTrailPosition(s, 2));
    EXPECT_FALSE(sjis::isTrailPosition(s, 3));
    // A lone lead byte at the end is a character of its own.
    EXPECT_EQ(sjis::charLength(std::string("a\x82"), 1), 1u);
}

TEST(Sjis, CutAtStopsBeforeAHalfCharacter) {
    std::string s = fromUtf8("あいう");
    EXPECT_EQ(sjis::cutAt(s, 3), fromUtf8("あ"));
    EXPECT_EQ(sjis::cutAt(s, 4), fromUtf8("あい"));
    EXPECT_EQ(sjis::cutAt(s, 100), s);
}

TEST(Sjis, TrimRemovesBlanksAndControlsOnly) {
    EXPECT_EQ(sjis::trim(" \t\r\nabc \x01"), "abc");
    EXPECT_TRUE(sjis::isBlank(" \t\r\n"));
    EXPECT_TRUE(sjis::isBlank(""));
    // The full-width space is a character, not a blank.
    EXPECT_FALSE(sjis::isBlank(fromUtf8("　")));
    // A trail byte 0x40 would look like '@', never trimmed; a pair ending the text stays whole.
    std::string s = fromUtf8("ア") + " ";
    EXPECT_EQ(sjis::trim(s), fromUtf8("ア"));
}

TEST(Sjis, UpperCasingFoldsAsciiAndFullWidthButNeverTrailBytes) {
    EXPECT_EQ(sjis::upperAnsi("abcXYZ1"), "ABCXYZ1");
    EXPECT_EQ(u8(sjis::upperAnsi(fromUtf8("ａｂｚ"))), "ＡＢＺ");
    EXPECT_EQ(u8(sjis::upperAnsi(fromUtf8("αω"))), "ΑΩ");
    EXPECT_EQ(u8(sjis::upperAnsi(fromUtf8("аяё"))), "АЯЁ");
    // The small Cyrillic letters skip 0x84 0x7F between н and о; the capitals do not.
    EXPECT_EQ(u8(sjis::upperAnsi(fromUtf8("мнопр"))), "МНОПР");
    // ボ is 0x83 0x7B; 0x83 0x61 is ヂ... trail bytes 0x61–0x7A look like ASCII a–z.
    std::string kana = fromUtf8("ヂボ");
    EXPECT_EQ(sjis::upperAnsi(kana), kana);
}

TEST(Sjis, SearchNeverMatchesFromATrailByte) {
    // ソ = 0x83 0x5C: searching for "\\" (0x5C) must not hit its trail byte.
    std::string s = fromUtf8("ソ");
    EXPECT_EQ(sjis::find(s, "\\"), std::string::npos);
    EXPECT_FALSE(sjis::containsText(s, "\\"));
    // ア = 0x83 0x41: "A" is not inside it, but "a" in "Aa" is found case-insensitively.
    EXPECT_FALSE(sjis::containsText(fromUtf8("ア"), "a"));
    EXPECT_TRUE(sjis::containsText(fromUtf8("山田Taro"), "tARO"));
    EXPECT_TRUE(sjis::containsText(fromUtf8("ＴＡＲＯ"), fromUtf8("ｔａｒｏ")));
    EXPECT_TRUE(sjis::containsText("abc", ""));
}

TEST(Sjis, AsciiPrefixIgnoresTheCaseOfAsciiLettersOnly) {
    EXPECT_TRUE(sjis::startsWithIgnoreAsciiCase("TEL:+81", "tel:"));
    EXPECT_TRUE(sjis::startsWithIgnoreAsciiCase("Content-Length: 5", "content-length:"));
    EXPECT_FALSE(sjis::startsWithIgnoreAsciiCase("te", "tel:"));
    EXPECT_FALSE(
        sjis::startsWithIgnoreAsciiCase(fromUtf8("ｔｅｌ:"), "tel:")); // full width is no protocol name
}

TEST(Sjis, CasedLettersAreThoseUpperCasingFolds) {
    for (const char* letter : {"a", "Z", "ｊ", "Ｊ", "ω", "Ω", "ё", "Я"})
        EXPECT_TRUE(sjis::hasCasedLetter(fromUtf8(letter))) << letter;
    // ヂ and ボ end in the bytes 0x61 and 0x7B, which are no letters there.
    for (const char* text : {"千代田1-2", "ヂボ", "＠［", ""})
        EXPECT_FALSE(sjis::hasCasedLetter(fromUtf8(text))) << text;
}

TEST(Sjis, SuffixTestRefusesASuffixStartingOnATrailByte) {
    std::string s = fromUtf8("ソ"); // 0x83 0x5C
    EXPECT_FALSE(sjis::endsWithText(s, "\\"));
    EXPECT_TRUE(sjis::endsWithText(fromUtf8("株式会社ABC"), "abc"));
    EXPECT_FALSE(sjis::endsWithText("ab", "xab"));
    EXPECT_TRUE(sjis::startsWith("abc", "ab"));
}

TEST(Sjis, ReplaceAll) {
    EXPECT_EQ(sjis::replaceAll("a-b-c", "-", "--"), "a--b--c");
    EXPECT_EQ(sjis::replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(sjis::replaceAllIgnoreCase("Abc aBC", "abc", "x"), "x x");
    // ソ's trail byte is not replaced.
    std::string s = fromUtf8("ソ\\");
    EXPECT_EQ(sjis::replaceAll(s, "\\", "/"), fromUtf8("ソ/"));
}

TEST(Sjis, WidthMapping) {
    struct Case {
        const char* half;
        const char* full;
    } cases[] = {
        {"abc 123", "ａｂｃ　１２３"},
        {"ｶﾞｷﾞﾊﾟﾋﾟｳﾞ", "ガギパピヴ"},
        {"ﾂﾞﾃﾞﾄﾞ", "ヅデド"},
        {"ｱｲｳｴｵﾝｰ･｡｢｣､", "アイウエオンー・。「」、"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(u8(sjis::toFullWidth(fromUtf8(c.half))), c.full) << c.half;
        EXPECT_EQ(u8(sjis::toHalfWidth(fromUtf8(c.full))), c.half) << c.full;
    }
    // Code page 932's own forms of the backslash, tilde and quotes.
    EXPECT_EQ(u8(sjis::toFullWidth("\\~\"'")), "＼～＂＇");
    EXPECT_EQ(sjis::toHalfWidth(fromUtf8("＼～＂＇")), "\\~\"'");
    // A mark after a kana without a voiced form stays a mark of its own.
    EXPECT_EQ(u8(sjis::toFullWidth(fromUtf8("ｱﾞ"))), "ア゛");
    // Kanji and hiragana are untouched both ways.
    EXPECT_EQ(u8(sjis::toHalfWidth(fromUtf8("山田たろう"))), "山田たろう");
    EXPECT_EQ(u8(sjis::toHalfWidth(fromUtf8("ヶヵ"))), "ｹｶ");
}

TEST(Sjis, ConversionsRoundTripAndRefuseWhatCp932CannotHold) {
    const char* texts[] = {"", "ascii", "山田 太郎", "〒１２３－４５６７", "～∥－￠", "①Ⅰ髙", "ｱｲｳ"};
    for (const char* t : texts) {
        std::string s;
        ASSERT_TRUE(sjis::fromUtf8(t, s)) << t;
        EXPECT_EQ(sjis::toUtf8(s), t);
        std::string back;
        ASSERT_TRUE(sjis::fromUtf16(sjis::toUtf16(s), back));
        EXPECT_EQ(back, s);
    }
    // The wave dash of code page 932 is U+FF5E (0x81 0x60).
    EXPECT_EQ(fromUtf8("～"), "\x81\x60");
    std::string out;
    EXPECT_FALSE(sjis::fromUtf8("😀", out));
    EXPECT_FALSE(sjis::fromUtf8("한", out));
    EXPECT_FALSE(sjis::fromUtf8("\xC3", out)); // cut UTF-8
    EXPECT_THROW(sjis::fromUtf8(std::string_view("한")), std::invalid_argument);
    // Undecodable bytes show as U+FFFD rather than vanishing.
    EXPECT_EQ(sjis::toUtf8("\x85\x40"), "\xEF\xBF\xBD");
}

TEST(Sjis, Utf8Utf16WithoutCodePage) {
    std::string text = "名前😀";
    std::u16string u = sjis::utf8ToUtf16(text);
    EXPECT_EQ(u.size(), 4u);
    EXPECT_EQ(sjis::utf16ToUtf8(u), text);
}

namespace {

// The plain forms: try every character start in turn.
std::size_t plainFind(std::string_view text, std::string_view key, std::size_t from) {
    if (key.empty())
        return from <= text.size() ? from : std::string_view::npos;
    for (std::size_t i = 0; i + key.size() <= text.size(); i += sjis::charLength(text, i))
        if (i >= from && text.compare(i, key.size(), key) == 0)
            return i;
    return std::string_view::npos;
}

std::string plainReplace(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!from.empty() && text.compare(i, from.size(), from) == 0) {
            out += to;
            const std::size_t end = i + from.size();
            while (i < end)
                i += sjis::charLength(text, i);
            out.append(text.substr(end, i - end)); // a key cut inside a character keeps its rest
            continue;
        }
        const std::size_t n = sjis::charLength(text, i);
        out.append(text.substr(i, n));
        i += n;
    }
    return out;
}

} // namespace

TEST(Sjis, SearchAndReplaceAgreeWithACharacterWalk) {
    // Texts of pieces whose bytes can meet across characters: ソ (0x83 0x5C), ア (0x83 0x41), "\\",
    // "A", a lone lead byte at the end.
    const std::string pieces[] = {fromUtf8("ソ"), fromUtf8("ア"), "\\", "A", "a", "\x83", fromUtf8("ｱ")};
    const std::string keys[] = {"\\",  "A",        "\x83", fromUtf8("ソ"), fromUtf8("ア") + "\\",
                                "\\A", "\x5C\x83", ""};
    unsigned seed = 7;
    for (int round = 0; round < 400; ++round) {
        std::string text;
        const int length = round % 12;
        for (int i = 0; i < length; ++i) {
            seed = seed * 1103515245u + 12345u;
            text += pieces[(seed >> 16) % std::size(pieces)];
        }
        for (const std::string& key : keys) {
            SCOPED_TRACE(testing::Message() << "text " << testing::PrintToString(text) << " key "
                                            << testing::PrintToString(key));
            for (std::size_t from = 0; from <= text.size() + 1; ++from)
                ASSERT_EQ(sjis::find(text, key, from), plainFind(text, key, from)) << from;
            ASSERT_EQ(sjis::replaceAll(text, key, "<>"), plainReplace(text, key, "<>"));
        }
    }
}

TEST(Sjis, FindInvalidPointsAtTheFirstByteThatIsNoCharacter) {
    struct Case {
        std::string bytes;
        std::size_t offset;
    };
    const Case cases[] = {
        {"", std::string::npos},
        {"a\t\x01\x7F" + fromUtf8("山田") + "\xB1\xDF" + "\x81\x40" + "\xFA\x40", std::string::npos},
        {"ab\x80", 2},
        {"\xA0", 0},
        {fromUtf8("山") + "\xFD", 2},
        {"\xFE", 0},
        {"\xFF", 0},
        {"a\x82", 1},    // a lead byte at the end
        {"\x82\nb", 0},  // a lead byte before a line break
        {"\x81\x7F", 0}, // 0x7F is never a trail byte
        {"\x81\x3F", 0},
        {"\x81\xFD", 0},
        {"\x85\x40", 0}, // a row the code page leaves empty
    };
    for (const Case& c : cases)
        EXPECT_EQ(sjis::findInvalid(c.bytes), c.offset) << testing::PrintToString(c.bytes);
}

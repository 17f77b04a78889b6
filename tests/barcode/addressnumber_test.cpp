// The address-number extraction and its parts, linked directly (the shared library hides them).
#include "AddressNumber.h"
#include "KestruneTables.h"

#include "Cp932.h"

#include <gtest/gtest.h>

#include <string>

using kestrune::ConvertKanjiNumber;
using kestrune::ExtractAddressPart;
using kestrune::FoldWidth;
using testcp932::sj;

namespace {

std::string extract(const std::string& cp932, std::int32_t code = 1000001) {
    std::optional<std::string> r = ExtractAddressPart(cp932.c_str(), code);
    return r ? *r : "<overflow>";
}

std::string kanjiNumber(const char* utf8) {
    std::optional<std::string> r = ConvertKanjiNumber(sj(utf8));
    return r ? *r : "<overflow>";
}

} // namespace

TEST(ConvertKanjiNumber, ReadsDigitRunsPositionalNumbersAndLargeUnits) {
    struct Case {
        const char* run;
        const char* digits;
    } cases[] = {
        // digits only: one digit per kanji, leading zero kept
        {"二〇五", "205"},
        {"一一", "11"},
        {"〇五", "05"},
        {"零", "0"},
        {"壱弐参", "123"},
        {"弌", "1"},
        // small units
        {"三千二百五十六", "3256"},
        {"十五", "15"},
        {"二十", "20"},
        {"十", "10"},
        {"百", "100"},
        {"千", "1000"},
        {"二千〇五", "2005"},
        {"参拾", "30"},
        {"十一", "11"},
        // 〇 after a unit is a zero, not a missing digit
        {"百〇", "100"},
        {"十〇", "10"},
        {"三千〇", "3000"},
        {"百零", "100"},
        {"百０", "100"},
        // large units
        {"万五", "5"},
        {"三万五千", "35000"},
        {"二〇万", "200000"},
        {"十万", "100000"},
        {"壱萬弐拾", "10020"},
        {"一億二千三百四十五万六千七百八十九", "123456789"},
        {"一兆", "1000000000000"},
        {"九千九百九十九兆", "9999000000000000"},
        {"一〇〇〇〇〇〇兆", "1000000000000000000"},
        {"兆", "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kanjiNumber(c.run), c.digits) << c.run;
}

TEST(ConvertKanjiNumber, ValuesBeyondSixtyFourBitsFail) {
    EXPECT_EQ(kanjiNumber("一〇〇〇〇〇〇〇兆"), "<overflow>");
    EXPECT_EQ(kanjiNumber("九二二三三七二〇三六八五四七七五八〇八万"), "<overflow>");
    // A long digit run without units is text, not arithmetic.
    EXPECT_EQ(kanjiNumber("一二三四五六七八九〇一二三四五六七八九〇一二三"), "12345678901234567890123");
}

TEST(FoldWidth, FullWidthAsciiBecomesAsciiAndLettersUpperCase) {
    // Every double-byte character that decodes to U+FF01–FF5E, found through iconv.
    int seen = 0;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (lead > 0x9F && lead < 0xE0)
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            std::string ch{static_cast<char>(lead), static_cast<char>(trail)};
            char32_t cp;
            if (trail == 0x7F || !testcp932::decodeOne(ch, cp) || cp < 0xFF01 || cp > 0xFF5E)
                continue;
            char ascii = static_cast<char>(cp - 0xFEE0);
            if (ascii >= 'a' && ascii <= 'z')
                ascii = static_cast<char>(ascii - 'a' + 'A');
            EXPECT_EQ(FoldWidth(ch), std::string(1, ascii)) << std::hex << lead << trail;
            ++seen;
        }
    }
    EXPECT_GE(seen, 94);
    EXPECT_EQ(FoldWidth("abz{"), "ABZ{");
}

TEST(FoldWidth, KatakanaAndSignsBecomeHalfWidth) {
    EXPECT_EQ(
        FoldWidth(
            sj("ァアィイゥウェエォオカガキギクグケゲコゴサザシジスズセゼソゾタダチヂッツヅテデトド"
               "ナニヌネノハバパヒビピフブプヘベペホボポマミムメモャヤュユョヨラリルレロヮワヰヱヲンヴヵヶ")),
        sj("ｧｱｨｲｩｳｪｴｫｵｶｶﾞｷｷﾞｸｸﾞｹｹﾞｺｺﾞｻｻﾞｼｼﾞｽｽﾞｾｾﾞｿｿﾞﾀﾀﾞﾁﾁﾞｯﾂﾂﾞﾃﾃﾞﾄﾄﾞ"
           "ﾅﾆﾇﾈﾉﾊﾊﾞﾊﾟﾋﾋﾞﾋﾟﾌﾌﾞﾌﾟﾍﾍﾞﾍﾟﾎﾎﾞﾎﾟﾏﾐﾑﾒﾓｬﾔｭﾕｮﾖﾗﾘﾙﾚﾛﾜﾜｲｴｦﾝｳﾞｶｹ"));
    EXPECT_EQ(FoldWidth(sj("・ー゛゜。「」、　")), sj("･ｰﾞﾟ｡｢｣､ "));
    // Half-width katakana are single bytes and stay.
    EXPECT_EQ(FoldWidth(sj("ｱｲｳﾞ")), sj("ｱｲｳﾞ"));
}

TEST(FoldWidth, EverythingElseStays) {
    // Kanji, hiragana and the signs outside full-width ASCII keep their double-byte form.
    auto folds = [](char32_t cp) {
        static const std::u32string signs = U"・ー゛゜。「」、";
        return (cp >= 0xFF01 && cp <= 0xFF5E) || cp == 0x3000 || (cp >= 0x30A1 && cp <= 0x30F6) ||
               signs.find(cp) != std::u32string::npos;
    };
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (lead > 0x9F && lead < 0xE0)
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            std::string ch{static_cast<char>(lead), static_cast<char>(trail)};
            char32_t cp;
            if (trail == 0x7F || !testcp932::decodeOne(ch, cp) || folds(cp))
                continue;
            ASSERT_EQ(FoldWidth(ch), ch) << std::hex << lead << trail;
        }
    }
    EXPECT_EQ(FoldWidth(sj("‐―’”￥あ")), sj("‐―’”￥あ"));
}

TEST(ExtractAddressPart, ReadsNumbersSeparatorsAndLetters) {
    struct Case {
        const char* address;
        const char* part;
    } cases[] = {
        // numerals before each separator; a run at the very end is read too
        {"千代田区千代田一丁目二番三号", "1-2-3"},
        {"二十三番地の四十五", "23-45"},
        {"十八地割三十", "18-30"},
        {"三ノ四", "3-4"},
        {"三ー四", "3-4"},
        {"東五線北六", "5-6"},
        {"壱萬弐千参拾番", "12030"},
        {"百〇番", "100"},
        {"一二三", "123"},
        // numerals that no separator follows are not numbers
        {"三田", ""},
        {"九段北", ""},
        // full-width digits and signs, blanks of both widths
        {"千代田１－２－３", "1-2-3"},
        {"１　２ 3", "123"},
        // a floor F after a digit, and F as a letter elsewhere
        {"三丁目五番地ＡＢＣビル３Ｆ", "3-5-3"},
        {"3F101", "3-101"},
        {"3&F", "3a5"},
        {"3・F", "3a5"},
        // dropped signs
        {"1.2/3&4", "1234"},
        // letters: single ones are encoded, words are not, a hyphen before a letter gives way
        {"1-2-3 A棟 101", "1-2-3a0101"},
        {"１ｂ", "1a1"},
        {"1-A", "1a0"},
        {"A-1", "a01"},
        {"K1U", "b01c0"},
        {"Z9", "c59"},
        {"ABC1", "1"},
        {"1ABC", "1"},
        {"1--2", "1-2"},
        // 13 places at most; a letter pair that would start at the last place keeps its control code
        {"1234567890123456", "1234567890123"},
        {"123456789012A", "123456789012a"},
        {"12345678901A", "12345678901a0"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(extract(sj(c.address)), c.part) << c.address;
}

TEST(ExtractAddressPart, MatchesWholeCharactersOnly) {
    // Each kanji below has a trail byte that, read alone, would be a separator, a letter or a
    // dropped sign: 芦 (..B0 "ｰ"), 伊 (..C9 "ﾉ"), 陰 (..41 "A"), 挨 (..A5 "･"); 株ﾔ holds the bytes
    // of 番 across a character boundary.
    EXPECT_EQ(extract(sj("五芦2")), "2");
    EXPECT_EQ(extract(sj("三伊1")), "1");
    EXPECT_EQ(extract(sj("1陰2")), "1-2");
    EXPECT_EQ(extract(sj("1挨2")), "1-2");
    EXPECT_EQ(extract(sj("二株ﾔ3")), "3");
}

TEST(ExtractAddressPart, PlaceNamesWithNumeralsAreCutOff) {
    // 013-0822 is the town 上八丁: its 八丁 is a name, not an address number.
    EXPECT_EQ(extract(sj("秋田県横手市上八丁5番6号"), 130822), "5-6");
    EXPECT_EQ(extract(sj("秋田県横手市上八丁5番6号"), 1000001), "8-5-6");
    // 069-1317 lists 東1線北 … 東11線北; the name found, not its prefix, is cut.
    EXPECT_EQ(extract(sj("東１１線北５番地"), 691317), "5");
    EXPECT_EQ(extract(sj("東1線北5"), 691317), "5");
    EXPECT_EQ(extract(sj("上新城五十丁7"), 100135), "7");
    EXPECT_EQ(extract(sj("泉一ノ坪３"), 100813), "3");
    // The bytes of 上八丁 stand in 件續ｪ丁, but not from a character boundary.
    EXPECT_EQ(extract(sj("3件續ｪ丁5"), 130822), "3-5");
    // Cut at the first occurrence of the name only.
    EXPECT_EQ(extract(sj("上八丁上八丁3"), 130822), "8-3");
}

TEST(ExtractAddressPart, ReadsAtMost255BytesWithTheAppendedHyphen) {
    std::string letters(252, 'Z');
    // 252 + 一 (2) + the appended "-" = 255: the run at the end is read.
    EXPECT_EQ(extract(letters + sj("一")), "1");
    // 253 + 一 = 255 leaves no room for the "-": nothing follows the numeral.
    EXPECT_EQ(extract(std::string(253, 'Z') + sj("一")), "");
    // A double-byte character is never split at the limit.
    EXPECT_EQ(extract(std::string(254, 'Z') + sj("一") + "1"), "");
    EXPECT_EQ(extract(std::string(254, 'Z') + "12"), "1");
    // Blanks are removed before counting.
    EXPECT_EQ(extract(std::string(1000, ' ') + sj("　") + "1-2"), "1-2");
}

TEST(ExtractAddressPart, OddInputs) {
    EXPECT_EQ(extract("1\x88"), "1");     // lead byte without trail byte
    EXPECT_EQ(extract("\t\n1\x7f"), "1"); // control bytes are hyphens
    EXPECT_EQ(extract(sj("一〇〇〇〇〇〇〇兆番")), "<overflow>");
}

TEST(KestruneTables, AreSortedForBisection) {
    using namespace kestrune;
    for (std::size_t i = 1; i < NoAddressCodeCount; ++i)
        ASSERT_LT(NoAddressCodeTable[i - 1], NoAddressCodeTable[i]) << i;
    for (std::size_t i = 1; i < PlaceNameCount; ++i)
        ASSERT_LE(PlaceNameTable[i - 1].code, PlaceNameTable[i].code) << i;
    for (std::size_t i = 1; i < WidthCount; ++i)
        ASSERT_LT(WidthTable[i - 1].code, WidthTable[i].code) << i;
    EXPECT_EQ(NoAddressCodeTable[0], 18501);
    EXPECT_EQ(NoAddressCodeTable[NoAddressCodeCount - 1], 9998292);
    EXPECT_TRUE(IsNoAddressCode(1008111));
    EXPECT_FALSE(IsNoAddressCode(1000001));
}

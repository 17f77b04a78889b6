// The dictionary's rows and its two line searches, the fast searches checked against a plain
// line-by-line oracle over the shipped dictionary.
#include "ZipDictionary.h"

#include "Cp932Text.h"
#include "ListFile.h"
#include "fileio.h"
#include "sjis.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> startingWith(std::string_view text, std::string_view key) {
    std::vector<std::string_view> lines = ZipLineSearch::StartingWith(key).FindLines(text);
    return {lines.begin(), lines.end()};
}
std::vector<std::string> containing(std::string_view text, std::string_view key) {
    std::vector<std::string_view> lines = ZipLineSearch::Containing(key).FindLines(text);
    return {lines.begin(), lines.end()};
}

TEST(ZipRowFromLine, SplitsCodeAndAddressAtTheFirstComma) {
    struct Case {
        const char* line;
        const char* code;
        const char* address;
    } cases[] = {
        {"1000005,東京都千代田区丸の内", "100-0005", "東京都千代田区丸の内"},
        {"1000005,A,B", "100-0005", "A,B"}, // later commas belong to the address
        {"100,東京", "100-", "東京"},       // a code of three characters only
        {"10,東京", "10-", "東京"},
        {"東京都千代田区", "-", "東京都千代田区"}, // no comma: the whole line
        {"", "-", ""},
        {",東京", "-", "東京"},
    };
    for (const Case& c : cases) {
        ZipRow row = ZipRowFromLine(cp(c.line));
        EXPECT_EQ(row.Code, cp(c.code)) << c.line;
        EXPECT_EQ(row.Address, cp(c.address)) << c.line;
    }
}

TEST(ZipRowFromLine, CutsLongPartsAtWholeCharacters) {
    // 511 bytes, then a double-byte character that would end on byte 513.
    std::string address = std::string(511, 'x') + cp("東") + "tail";
    ZipRow row = ZipRowFromLine("1000005," + address);
    EXPECT_EQ(row.Address, std::string(511, 'x'));
    row = ZipRowFromLine(std::string(200, '1') + ",x");
    EXPECT_EQ(row.Code, "111-" + std::string(128, '1'));
}

TEST(SplitZipCode, CutsAtTheFirstHyphen) {
    std::string zip1, zip2;
    SplitZipCode("100-0005", zip1, zip2);
    EXPECT_EQ(zip1, "100");
    EXPECT_EQ(zip2, "0005");
    SplitZipCode("-", zip1, zip2);
    EXPECT_EQ(zip1, "");
    EXPECT_EQ(zip2, "");
}

TEST(FindLines, EveryKindOfLineEndSeparatesLines) {
    for (const char* end : {"\r\n", "\n", "\r"}) {
        std::string text;
        for (const char* line : {"1000000,A", "1000005,B", "2000000,C100", "1000010,D"})
            text += std::string(line) + end;
        EXPECT_EQ(startingWith(text, "100"),
                  (std::vector<std::string>{"1000000,A", "1000005,B", "1000010,D"}))
            << "line end " << int(end[0]);
        EXPECT_EQ(containing(text, "c1"), (std::vector<std::string>{"2000000,C100"}));
    }
    // The last line needs no line end; empty lines are never hits.
    EXPECT_EQ(startingWith("\r\n\n1000005,B", "1000005"), (std::vector<std::string>{"1000005,B"}));
}

TEST(FindLines, CodeKeysMatchOnlyAtTheStartOfALine) {
    std::string text = "2001000,x100\n1001000,a\n1001000,b\n1002000,c\n";
    EXPECT_EQ(startingWith(text, "1001000"), (std::vector<std::string>{"1001000,a", "1001000,b"}));
    EXPECT_TRUE(startingWith(text, "1009").empty());
    // A key with a line break in it can never lie inside one line.
    EXPECT_TRUE(startingWith(text, "100\n100").empty());
}

TEST(FindLines, AddressKeysMatchWholeCharactersWithoutRegardToCase) {
    const std::string text = cp("1006801,東京都千代田区大手町ＪＡビル１階\n"
                                "1000001,東京都千代田区千代田\n"
                                "0600000,北海道札幌市中央区アイヌ\n"
                                "9999999,Sapporo Eki\n");
    struct Case {
        const char* key;
        std::vector<int> lines; // indices of the lines hit
    } cases[] = {
        {"千代田", {0, 1}},   {"ｊａビル", {0}}, // full-width small letters find the capitals
        {"sapporo eki", {3}}, {"SAPPORO", {3}},
        {"結", {}},        // 0x8C 0x8B: the bytes between 東 and 京, never a character here
        {"a", {3}},        // ア's trail byte is "A" too, but no letter
        {"0000", {1, 2}},  // digits hit the code
        {"01,", {0, 1}},   // the comma is searched too
        {"千代田区 ", {}}, // a trailing blank is searched with the blank
        {"Eki ", {}},
    };
    std::vector<std::string> lines = splitListText(text);
    for (const Case& c : cases) {
        std::vector<std::string> expected;
        for (int i : c.lines)
            expected.push_back(lines[i]);
        EXPECT_EQ(containing(text, cp(c.key)), expected) << c.key;
    }
}

// The plain reading of the rules, one line at a time, through the text layer.
std::vector<std::string> oracle(const std::string& text, const std::string& key, bool startOnly) {
    std::vector<std::string> hits;
    for (const std::string& line : splitListText(text))
        if (startOnly ? !key.empty() && sjis::startsWith(line, key)
                      : !key.empty() && sjis::containsText(line, key))
            hits.push_back(line);
    return hits;
}

TEST(FindLines, AgreeWithALineByLineSearchOverTheShippedDictionary) {
    std::string shipped;
    ASSERT_TRUE(readWholeFile(std::string(ZORVANE_SOURCE_DATA_DIR) + "/zip/zip.dat", shipped));
    // The same lines again with every kind of line end in turn.
    std::string mixed;
    const char* ends[] = {"\n", "\r", "\r\n"};
    int n = 0;
    for (const std::string& line : splitListText(shipped))
        mixed += line + ends[n++ % 3];
    for (const std::string& text : {shipped, mixed}) {
        for (const char* key : {"100", "1000005", "0600000", "999", "9"})
            EXPECT_EQ(startingWith(text, key), oracle(text, key, true)) << key;
        for (const char* key :
             {"千代田", "ｊａ", "ｆ", "ｆ１", "a", "A", "結", "100", "区,", "ヂ", "\\", "大字", " "}) {
            const std::string k = cp(key);
            EXPECT_EQ(containing(text, k), oracle(text, k, false)) << key;
        }
    }
}

// Lines of bytes that make trail bytes look like keys: long runs of ア (0x83 0x41, its trail byte
// "A"), lone lead bytes, Latin letters in both cases. Every key is checked against the oracle, so
// a hit taken from a trail byte, or one missed after a false start, shows.
TEST(FindLines, AgreeWithALineByLineSearchOnLinesOfTrailBytes) {
    const std::string a = cp("ア"), ka = cp("カ");
    std::string text = "0000999," + std::string(2000, 'x') + "\n";
    for (int i = 0; i < 200; ++i)
        text += "0000999," + [&] {
            std::string line;
            for (int k = 0; k < 300; ++k)
                line += a;
            return line;
        }() + "\n";
    // Short lines from a few bytes in a fixed pseudo-random order.
    const char pieces[][3] = {"A",
                              "a",
                              "\x83",
                              "\x83"
                              "A",
                              "B",
                              "\x82\x60",
                              "\x82\x81"};
    unsigned seed = 12345;
    for (int line = 0; line < 2000; ++line) {
        text += "1234567,";
        for (int k = 0; k < 12; ++k) {
            seed = seed * 1103515245 + 12345;
            text += pieces[(seed >> 16) % std::size(pieces)];
        }
        text += line % 3 == 0 ? "\r\n" : "\n";
    }
    text += a + "A" + a + a + "A\n" + ka + "A";
    for (const std::string& key : {std::string("A"), std::string("a"), std::string("AA"), a, a + "A", "A" + a,
                                   a + a + a, "A" + a + "A", std::string("\x83"), cp("ａ"), cp("Ａａ"),
                                   std::string("AB"), "x" + a, std::string(300, 'x')}) {
        EXPECT_EQ(containing(text, key), oracle(text, key, false)) << sjis::toUtf8(key);
    }
}

} // namespace

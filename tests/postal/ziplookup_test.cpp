// The lookups on a dictionary file: what they read, what they refuse and how they fail.
#include "ZipLookup.h"

#include "fileio.h"
#include "sjis.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "Cp932Text.h"
#include "TempDir.h"

namespace {

class ZipLookupTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(writeFileAtomic(dict, cp("1000005,東京都千代田区丸の内\r\n"
                                             "1000004,東京都千代田区大手町\r\n"
                                             "1000005,東京都千代田区丸の内ＪＰタワー\r\n"
                                             "1010000,東京都千代田区\r\n"
                                             "東京都港区\r\n")));
    }

    TempDir temp{"zorvane-zip"};
    std::string dict = temp.File("zip.dat");
};

std::vector<std::string> codes(const ZipLookupResult& r) {
    std::vector<std::string> out;
    for (const ZipRow& row : r.Rows)
        out.push_back(row.Code);
    return out;
}

TEST_F(ZipLookupTest, ByCodeListsEveryLineWithThePrefixInFileOrder) {
    ZipLookupResult r = ListByZip(dict, "100", "");
    EXPECT_EQ(r.Status, ZipLookupStatus::Found);
    EXPECT_EQ(codes(r), (std::vector<std::string>{"100-0005", "100-0004", "100-0005"}));
    r = ListByZip(dict, "100", "0005");
    ASSERT_EQ(r.Rows.size(), 2u);
    EXPECT_EQ(r.Rows[1].Address, cp("東京都千代田区丸の内ＪＰタワー"));
    EXPECT_EQ(ListByZip(dict, "100", "9").Status, ZipLookupStatus::NoHit);
}

TEST(HalfWidthZipCode, DigitsAndDashesOnly) {
    struct Case {
        const char* typed;
        const char* code;
    } cases[] = {
        {"２６０－００１３", "260-0013"},
        {"２６０ー００１３", "260-0013"},
        {"２６０‐００１３", "260-0013"},
        {"２６０―００１３", "260-0013"},
        {"260-0013", "260-0013"},
        {"２6０", "260"},
        {"〒２６０", "〒260"},
        {"ａ１", "ａ1"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HalfWidthZipCode(cp(c.typed)), cp(c.code)) << c.typed;
    // A trail byte that looks like a digit's stays part of its character (0x82 0x4F is ０, 0x83 0x4F is ハ).
    EXPECT_EQ(HalfWidthZipCode(cp("ハ")), cp("ハ"));
}

TEST(SplitWholeZipCode, OnlyAWholeCodeIsSplit) {
    struct Case {
        const char* typed;
        bool whole;
        const char *zip1, *zip2;
    } cases[] = {
        {"260-0013", true, "260", "0013"},
        {"2600013", true, "260", "0013"},
        {"２６０－００１３", true, "260", "0013"},
        {"２６０００１３", true, "260", "0013"},
        {"２６０ー００１３", true, "260", "0013"},
        {"２6０-００1３", true, "260", "0013"},
        {" 260-0013\r\n", true, "260", "0013"}, // a line copied with its end
        {"〒260-0013", true, "260", "0013"},
        {"〒 １００－０００５", true, "100", "0005"},
        {"260", false, "", ""},
        {"2600", false, "", ""},
        {"260-001", false, "", ""},
        {"260-00134", false, "", ""},
        {"26000134", false, "", ""},
        {"26-00013", false, "", ""},
        {"260--0013", false, "", ""},
        {"260 0013", false, "", ""},
        {"260-0013〒", false, "", ""},
        {"２６０－００１３　千葉県", false, "", ""},
        {"abc-defg", false, "", ""},
        {"", false, "", ""},
    };
    for (const Case& c : cases) {
        std::string zip1 = "old", zip2 = "old";
        EXPECT_EQ(SplitWholeZipCode(cp(c.typed), zip1, zip2), c.whole) << c.typed;
        EXPECT_EQ(zip1, c.whole ? c.zip1 : "old") << c.typed;
        EXPECT_EQ(zip2, c.whole ? c.zip2 : "old") << c.typed;
    }
}

TEST_F(ZipLookupTest, ByAddressFindsTheLineWithoutACommaToo) {
    ZipLookupResult r = ListByAddress(dict, cp("ｊｐ"));
    EXPECT_EQ(codes(r), (std::vector<std::string>{"100-0005"}));
    r = ListByAddress(dict, cp("港区"));
    ASSERT_EQ(r.Rows.size(), 1u);
    EXPECT_EQ(r.Rows[0].Code, "-");
    EXPECT_EQ(r.Rows[0].Address, cp("東京都港区"));
    EXPECT_EQ(ListByAddress(dict, cp("大阪")).Status, ZipLookupStatus::NoHit);
}

TEST_F(ZipLookupTest, BadKeysAreRefusedWithoutReadingTheFile) {
    const std::string missing = temp.File("none.dat");
    EXPECT_EQ(ListByZip(missing, "10", "00005").Status, ZipLookupStatus::BadKey);
    EXPECT_EQ(ListByZip(missing, "", "").Status, ZipLookupStatus::BadKey);
    EXPECT_EQ(ListByAddress(missing, " \t\r\n").Status, ZipLookupStatus::BadKey);
    EXPECT_EQ(ListByAddress(missing, "").Status, ZipLookupStatus::BadKey);
}

TEST_F(ZipLookupTest, AnUnreadableDictionarySaysWhy) {
    const std::string pipe = temp.File("pipe.dat"); // nobody writes to it: must not wait
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& file : {temp.File("none.dat"), temp.Str(), pipe}) {
        ZipLookupResult r = ListByZip(file, "100", "");
        EXPECT_EQ(r.Status, ZipLookupStatus::ReadFailed);
        EXPECT_NE(r.Error.find(file), std::string::npos) << r.Error;
        EXPECT_EQ(ListByAddress(file, "x").Status, ZipLookupStatus::ReadFailed);
    }
}

TEST_F(ZipLookupTest, BlocksHoldWholeLinesWhateverTheBlockSize) {
    const std::string text =
        "1000005,aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\r\n1,b\n\n1000004,c\r1000003,no line end";
    ASSERT_TRUE(writeFileAtomic(dict, text));
    for (std::size_t size : {1u, 2u, 3u, 7u, 16u, 1000u}) {
        std::string joined;
        ASSERT_TRUE(ForEachLineBlock(
            dict,
            [&](std::string_view block) {
                joined += block;
                // Every block but the last ends at a line end, so no line is cut in two.
                if (joined.size() < text.size()) {
                    EXPECT_TRUE(block.back() == '\n' || block.back() == '\r') << size;
                }
            },
            size));
        EXPECT_EQ(joined, text) << size;
    }
}

} // namespace

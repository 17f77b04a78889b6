// The list's item catalogue, the fixed and user-defined layouts, and the item files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CustomPrintItems.h"
#include "ListLayout.h"
#include "PrintCatalogue.h"
#include "ReportTestSupport.h"
#include "TempDir.h"
#include "fileio.h"

namespace {

using report_test::addCustomer;
using report_test::cp;

std::vector<std::string> cpList(std::initializer_list<const char*> names) {
    std::vector<std::string> out;
    for (const char* n : names)
        out.push_back(cp(n));
    return out;
}

TEST(PrintCatalogueTest, FortyItemsWithTheirHeadersSeedsAndValues) {
    ASSERT_EQ(PrintCatalogue::All().size(), 40u);
    EXPECT_EQ(PrintCatalogue::At(0).name, cp("名前"));
    EXPECT_EQ(PrintCatalogue::At(39).name, cp("備考"));
    const int zip = PrintCatalogue::IndexOf(cp("郵便番号"));
    EXPECT_EQ(PrintCatalogue::At(zip).header, cp("〒"));
    EXPECT_EQ(PrintCatalogue::At(zip).seed, cp("郵便番号　"));
    EXPECT_EQ(PrintCatalogue::At(PrintCatalogue::IndexOf(cp("会社郵便番号"))).header, cp("会社〒"));
    EXPECT_EQ(PrintCatalogue::IndexOf(cp("〒")), -1);

    TUserInfoList list;
    TUserInfo* r = addCustomer(list, "山田");
    r->CommonMemo = cp("一行目\r\n二行目\r\n");
    r->CommonJointNameObj_2.PrintName = cp("花子");
    r->PersonalSex = TThSex::tsFemale;
    struct Case {
        const char* item;
        const char* value;
        const char* measured;
    } cases[] = {
        {"名前", "山田 太郎", "山田 太郎"},
        {"備考", "一行目二行目", "一行目二行目"},
        {"連名２", "花子", "花子"},
        {"性別", "女性", "女性"},
        {"用途", "個人用", "会社用"},
        {"登録日", "1899/12/30", "1899/12/30"},
        {"生年月日", "", ""},
        {"年齢", "", ""}, // never set: nothing to print
    };
    for (const Case& c : cases) {
        const int index = PrintCatalogue::IndexOf(cp(c.item));
        ASSERT_GE(index, 0) << c.item;
        EXPECT_EQ(PrintCatalogue::Value(index, *r), cp(c.value)) << c.item;
        EXPECT_EQ(PrintCatalogue::MeasuredValue(index, *r), cp(c.measured)) << c.item;
    }
}

TEST(ListLayoutTest, FixedAndUserDefinedColumns) {
    const ListLayout one = FixedListLayout(1);
    ASSERT_EQ(one.columns.size(), 11u);
    EXPECT_TRUE(one.fixed);
    EXPECT_EQ(one.columns[2].header, cp("〒"));
    EXPECT_EQ(one.columns[3].header, cp("住所1"));
    EXPECT_EQ(FixedListLayout(3).columns[6].header, cp("会社ﾒｰﾙ1"));
    EXPECT_EQ(FixedLayoutCaption(2), cp(" 名前｜分類１｜分類２｜用途｜備考｜"));
    EXPECT_THROW(FixedListLayout(6), std::out_of_range);

    const ListLayout custom = CustomListLayout(cpList({"名前", "住所", "名前", "郵便番号"}));
    EXPECT_FALSE(custom.fixed);
    ASSERT_EQ(custom.columns.size(), 3u); // "住所" is no item
    EXPECT_EQ(custom.columns[1].item, 0);
    EXPECT_EQ(custom.columns[2].header, cp("〒"));
}

TEST(CustomPrintItemsTest, FirstLineReadAsCommaText) {
    struct Case {
        const char* line;
        std::vector<const char*> names;
    } cases[] = {
        {"名前｜電話｜", {"名前", "電話"}},       {"   名前｜FAX｜", {"名前", "FAX"}},
        {"名前｜不明｜｜電話", {"名前", "電話"}}, {"名前 電話｜", {"名前", "電話"}}, // a blank separates too
        {"\"名前\"｜\"会社 名\"｜", {"名前"}},    {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> expected;
        for (const char* n : c.names)
            expected.push_back(cp(n));
        EXPECT_EQ(ParsePrintItemLine(cp(c.line)), expected) << c.line;
    }
    std::string many;
    for (int i = 0; i < 600; ++i)
        many += cp("名前｜");
    EXPECT_EQ(ParsePrintItemLine(many).size(), static_cast<std::size_t>(kMaxPrintItems));
}

TEST(CustomPrintItemsTest, FilesWrittenAsOneLineAndCreatedWhenMissing) {
    TempDir dir;
    const std::string path = dir.File("CustomCfg/custom3.dat");
    std::string line = "x";
    EXPECT_EQ(ReadPrintItemFile(path, line).status, ReadResult::Status::Missing);
    EXPECT_EQ(line, "");
    EXPECT_FALSE(std::filesystem::exists(path)); // reading writes nothing
    ASSERT_TRUE(CreatePrintItemFile(path));
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    ASSERT_TRUE(ReadPrintItemFile(path, line));
    EXPECT_EQ(PrintItemCaption(line), cp("(未設定)"));

    const std::string sequence = PrintItemLine(cpList({"名前", "電話", "名前"}));
    EXPECT_EQ(sequence, cp("名前｜電話｜名前｜"));
    ASSERT_TRUE(WritePrintItemFile(path, sequence));
    std::string bytes;
    ASSERT_TRUE(readWholeFile(path, bytes));
    EXPECT_EQ(bytes, sequence + "\r\n");
    { std::ofstream(path, std::ios::app) << "second line\r\n"; }
    ASSERT_TRUE(ReadPrintItemFile(path, line));
    EXPECT_EQ(line, sequence);
    EXPECT_EQ(PrintItemCaption(line), sequence);
}

TEST(CustomPrintItemsTest, ShippedLayoutsNameOnlyCatalogueItems) {
    for (int n = 1; n <= kCustomLayoutCount; ++n) {
        std::string line;
        ASSERT_TRUE(ReadPrintItemFile(
            ZORVANE_SOURCE_DATA_DIR "/CustomCfg/custom" + std::to_string(n) + ".dat", line));
        std::size_t bars = 0;
        for (std::size_t pos = 0; (pos = line.find(cp("｜"), pos)) != std::string::npos; pos += 2)
            ++bars;
        EXPECT_GT(bars, 0u) << n;
        EXPECT_EQ(ParsePrintItemLine(line).size(), bars) << n;
        EXPECT_EQ(PrintItemLine(ParsePrintItemLine(line)), line) << n;
    }
}

} // namespace

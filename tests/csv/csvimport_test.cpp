#include "CsvImport.h"
#include "TestRecords.h"
#include "UnitUserInfo.h"
#include "fileio.h"
#include "sjis.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const TDateTime kNow = makeDate(2024, 6, 1) + 0.5;

// A new record with one field mapped to one assignment name.
void mapOne(TUserInfo& record, const char* name, const std::string& value,
            ImportUseType useType = ImportUseType::NoCheck) {
    const ImportItem* item = ImportItems::Find(cp(name));
    ASSERT_NE(item, nullptr) << name;
    MapFields(record, {value}, {item}, useType, kNow);
}

std::string fixture(const char* name) {
    std::string bytes;
    EXPECT_TRUE(readWholeFile(std::string(CSV_TEST_DATA_DIR) + "/" + name, bytes)) << name;
    return bytes;
}

} // namespace

TEST(CsvImport, EachAssignmentName) {
    struct Case {
        const char* name;
        std::string value;
        std::function<void(const TUserInfo&)> check;
    };
    const Case cases[] = {
        {"名前", cp("ﾔﾏﾓﾄ ﾀﾛｳ"),
         [](const TUserInfo& r) {
             EXPECT_EQ(r.PerSonalName_1, cp("ヤマモト"));
             EXPECT_EQ(r.PerSonalName_2, cp("タロウ"));
         }},
        {"個人名前", cp("山田"),
         [](const TUserInfo& r) {
             EXPECT_EQ(r.PerSonalName_1, cp("山田"));
             EXPECT_EQ(r.PerSonalName_2, "");
         }},
        {"フリガナ", cp("ヤマダ　タ ロウ"),
         [](const TUserInfo& r) {
             EXPECT_EQ(r.PerSonalKana_1, cp("ヤマダ"));
             EXPECT_EQ(r.PerSonalKana_2, cp("タ　ロウ"));
         }},
        {"郵便番号", "1000001",
         [](const TUserInfo& r) {
             EXPECT_EQ(r.PerSonalZip_1, "1000001");
             EXPECT_EQ(r.PerSonalZip_2, "");
         }},
        {"個人郵便番号", cp("１００－０００１"),
         [](const TUserInfo& r) {
             EXPECT_EQ(r.PerSonalZip_1, "100");
             EXPECT_EQ(r.PerSonalZip_2, "0001");
         }},
        {"会社郵便番号", "530-0001-9", [](const TUserInfo& r) { EXPECT_EQ(r.OfficeZip_2, "0001-9"); }},
        {"住所１", cp("東京都 千代田区ｱ"),
         [](const TUserInfo& r) { EXPECT_EQ(r.PerSonalAddress_1, cp("東京都 千代田区ｱ")); }},
        {"電話", cp("０３－１２３４"), [](const TUserInfo& r) { EXPECT_EQ(r.PerSonalTel_1, "03-1234"); }},
        {"個人ホームページ", cp("ｈｔｔｐ：／／ａ．ｊｐ"),
         [](const TUserInfo& r) { EXPECT_EQ(r.PerSonalHomePage, "http://a.jp"); }},
        {"会社HP", "http://b.jp", [](const TUserInfo& r) { EXPECT_EQ(r.OfficeHomePage, "http://b.jp"); }},
        {"会社名", cp("ｶﾌﾞｼｷｶﾞｲｼｬ ABC"),
         [](const TUserInfo& r) { EXPECT_EQ(r.OfficeName, cp("カブシキガイシャ　ＡＢＣ")); }},
        {"会社部署", cp("営業部"), [](const TUserInfo& r) { EXPECT_EQ(r.OfficePost, cp("営業部")); }},
        {"性別", cp(" 女性 "), [](const TUserInfo& r) { EXPECT_EQ(r.PersonalSex, TThSex::tsFemale); }},
        {"性別", cp("男"), [](const TUserInfo& r) { EXPECT_EQ(r.PersonalSex, TThSex::tsNone); }},
        {"生年月日", cp("１９９０/３/１５"),
         [](const TUserInfo& r) { EXPECT_EQ(r.CommonBirthday, makeDate(1990, 3, 15)); }},
        // A birthday that does not read as a date is none, never the day of the import.
        {"生年月日", "15.3.1990", [](const TUserInfo& r) { EXPECT_EQ(r.CommonBirthday, 0); }},
        {"生年月日", "", [](const TUserInfo& r) { EXPECT_FALSE(r.BirthdaySet()); }},
        {"連名３敬称", cp("殿"),
         [](const TUserInfo& r) { EXPECT_EQ(r.CommonJointNameObj_3.HonorificTitle, cp("殿")); }},
        {"連名２名前", cp("花子"),
         [](const TUserInfo& r) { EXPECT_EQ(r.CommonJointNameObj_2.PrintName, cp("花子")); }},
        {"差込４", "x", [](const TUserInfo& r) { EXPECT_EQ(r.CommonInsertStr_4, "x"); }},
        {"備考", "line1#BR#line2#br#3",
         [](const TUserInfo& r) { EXPECT_EQ(r.CommonMemo, "line1\r\nline2\r\n3"); }},
        {"用途", cp("会社用"), [](const TUserInfo& r) { EXPECT_FALSE(r.CommonUseTypePersonal); }},
        {"用途", cp("個人"), [](const TUserInfo& r) { EXPECT_TRUE(r.CommonUseTypePersonal); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TUserInfo record;
        mapOne(record, c.name, c.value);
        c.check(record);
    }
}

TEST(CsvImport, DefaultsAndUseType) {
    TUserInfo record;
    MapFields(record, {"a", "b"}, {nullptr}, ImportUseType::NoCheck, kNow);
    EXPECT_EQ(record.PerSonalHonorificTitle, cp("様"));
    EXPECT_EQ(record.PerSonalHomePage, "http://");
    EXPECT_EQ(record.OfficeHomePage, "http://");
    EXPECT_TRUE(record.CommonPrintCheck);
    EXPECT_TRUE(record.CommonUseTypePersonal);
    EXPECT_EQ(record.CommonRegistDate, kNow);
    EXPECT_EQ(record.CommonBirthday, 0); // unset: nobody gave one
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(record.JointName(n).HonorificTitle, cp("様"));
    EXPECT_EQ(record.PerSonalName_1, "");

    // The 用途 field wins over the option; without it the option decides.
    TUserInfo office;
    mapOne(office, "用途", cp("会社"), ImportUseType::Personal);
    EXPECT_FALSE(office.CommonUseTypePersonal);
    TUserInfo byOption;
    mapOne(byOption, "名前", cp("山田"), ImportUseType::Office);
    EXPECT_FALSE(byOption.CommonUseTypePersonal);
    // A 用途 assignment beyond the line's fields was not applied.
    TUserInfo shortLine;
    MapFields(shortLine, {"x"}, {nullptr, ImportItems::Find(cp("用途"))}, ImportUseType::Office, kNow);
    EXPECT_FALSE(shortLine.CommonUseTypePersonal);
}

TEST(CsvImport, HistoryEntries) {
    const std::vector<ImportedHistory> entries =
        ParseHistoryField(cp("[日付]2020/01/02[項目]訪問[内容]打ち合わせ 10時, 資料#BR#"
                             "[日付]2020/02/30[項目]日付が誤り[内容]x "
                             "[日付]2020/03/04[項目]電話[内容] "
                             "[日付]2020/04/05[項目]二つだけ "
                             "\"[日付]2020/05/06[項目]引用[内容]a b\"\r\n"
                             "[日付]2020/06/07[内容]順序[項目]逆"));
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].date, makeDate(2020, 1, 2));
    EXPECT_EQ(entries[0].title, cp("訪問"));
    EXPECT_EQ(entries[0].content, cp("打ち合わせ 10時, 資料"));
    EXPECT_EQ(entries[1].title, cp("電話"));
    EXPECT_EQ(entries[1].content, "");
    EXPECT_EQ(entries[2].content, "a b");
    EXPECT_TRUE(ParseHistoryField("").empty());
    EXPECT_TRUE(ParseHistoryField(cp("no markers, at all")).empty());

    TUserInfo record;
    record.CommonHistoryObjectList.Add()->HistoryTitle = "old";
    mapOne(record, "履歴", cp("[日付]2020/01/02[項目]a[内容]b"));
    ASSERT_EQ(record.CommonHistoryObjectList.Count(), 2);
    EXPECT_EQ(record.CommonHistoryObjectList.Items(1)->HistoryContent, "b");
}

TEST(CsvImport, ShiftJisAndUtf8FixturesGiveTheSameRecords) {
    for (const char* file : {"customers-sjis.csv", "customers-utf8.csv"}) {
        SCOPED_TRACE(file);
        CsvTable table;
        ASSERT_TRUE(ReadCsvBytes(fixture(file), TextEncoding::Auto, table).ok());
        ASSERT_EQ(table.records.size(), 11u);
        ImportOptions options;
        for (const char* name :
             {"個人フリガナ", "個人名前", "個人郵便番号", "個人住所１", "個人電話", "備考", "用途"})
            options.assignments.push_back(cp(name));
        options.skipFirstLine = true;
        options.useType = ImportUseType::Personal;
        TUserInfoList book;
        std::vector<int> progress;
        EXPECT_EQ(ImportRecords(table, options, book, [&](int i) { progress.push_back(i); }), 10);
        ASSERT_EQ(book.Count(), 10);
        EXPECT_EQ(progress.front(), 1);
        EXPECT_EQ(progress.back(), 10);

        const TUserInfo& yamada = *book.Items(0);
        EXPECT_EQ(yamada.PersonalFullNameKana(), cp("ヤマダ タロウ"));
        EXPECT_EQ(yamada.PerSonalName_2, cp("太郎"));
        EXPECT_EQ(yamada.PerSonalAddress_1, cp("東京都千代田区千代田1-1, 本館"));
        EXPECT_EQ(yamada.PerSonalZip_1, "100");
        EXPECT_EQ(yamada.CommonMemo, "line1\r\nline2");
        EXPECT_TRUE(yamada.CommonUseTypePersonal);
        const TUserInfo& yamamoto = *book.Items(1);
        EXPECT_EQ(yamamoto.PerSonalName_1, cp("ヤマモト"));
        EXPECT_EQ(yamamoto.PerSonalKana_2, cp("タロウ"));
        EXPECT_EQ(yamamoto.PerSonalZip_1, "1000001");
        EXPECT_EQ(yamamoto.PerSonalTel_1, "06-1111-2222");
        EXPECT_FALSE(yamamoto.CommonUseTypePersonal); // 会社用 over the option
        EXPECT_EQ(book.Items(2)->CommonMemo, "say \"hi\"");
    }
}

TEST(CsvImport, ListItemsMapAndUnknownNamesImportNothing) {
    EXPECT_EQ(ImportItems::ListContents().size(), 37u);
    for (const std::string& name : ImportItems::ListContents())
        EXPECT_NE(ImportItems::Find(name), nullptr) << sjis::toUtf8(name);
    EXPECT_EQ(ImportItems::Find(cp("個人ホームページ")), ImportItems::Find("HP"));
    EXPECT_EQ(ImportItems::Find(cp("ホームページ")), nullptr);
    EXPECT_EQ(ImportItems::Find(""), nullptr);

    CsvTable table = ParseCsv("a,b\r\n");
    ImportOptions options;
    options.assignments = {cp("不明"), ""};
    TUserInfoList book;
    EXPECT_EQ(ImportRecords(table, options, book), 1);
    EXPECT_EQ(book.Items(0)->PerSonalName_1, "");
}

TEST(CsvImport, BlankLinesAddNoCustomer) {
    // A spreadsheet's export: a header, customers, lines of nothing but blanks and commas, and an
    // empty last line.
    const std::string text = cp("フリガナ,名前\r\n"
                                "ヤマダ,山田\r\n"
                                ",\r\n"
                                "\r\n"
                                " , \t \r\n"
                                "　,\"\"\r\n"
                                "スズキ,鈴木\r\n"
                                ",　x\r\n"
                                "\r\n");
    CsvTable table = ParseCsv(text);
    ImportOptions options;
    options.assignments = {cp("フリガナ"), cp("名前")};
    options.skipFirstLine = true;
    TUserInfoList book;
    int lastProgress = -1;
    EXPECT_EQ(ImportRecords(table, options, book, [&](int line) { lastProgress = line; }), 3);
    EXPECT_EQ(lastProgress, static_cast<int>(table.records.size()) - 1); // the bar reaches its end
    ASSERT_EQ(book.Count(), 3);
    EXPECT_EQ(book.Items(0)->PerSonalName_1, cp("山田"));
    EXPECT_EQ(book.Items(1)->PerSonalName_1, cp("鈴木"));
    EXPECT_EQ(book.Items(2)->PerSonalName_2, cp("ｘ")); // a field with a letter is a customer

    struct Case {
        const char* line;
        bool blank;
    };
    const Case cases[] = {
        {"", true},    {",,,", true},     {" \t, ", true}, {"　,　　", true}, {"\"\",\"\"", true},
        {"0,", false}, {"\" x\"", false}, {"ア", false},   {"、", false},     {"ｱ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const CsvTable one = ParseCsv(cp(c.line));
        const std::vector<std::string> fields =
            one.records.empty() ? std::vector<std::string>{} : one.records.front().fields;
        EXPECT_EQ(IsBlankRecord(fields), c.blank);
    }
}

TEST(CsvImport, LongHistoryFieldsKeepTheirEntries) {
    // One entry followed by many continuation tokens is still one entry, running to the last.
    std::string field = cp("[日付]2020/01/02[項目]a[内容]b");
    for (int i = 0; i < 2000; ++i)
        field += ",c";
    field += cp(" [日付]2020/01/03[項目]d[内容]e");
    const std::vector<ImportedHistory> entries = ParseHistoryField(field);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].content.size(), 1 + 2000 * 2u);
    EXPECT_EQ(entries[0].content.substr(0, 3), "b,c");
    EXPECT_EQ(entries[1].content, "e");
}

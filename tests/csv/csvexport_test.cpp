#include "CsvExport.h"
#include "CsvImport.h"
#include "CsvReader.h"
#include "TestRecords.h"
#include "UnitUserInfo.h"
#include "fileio.h"

#include <gtest/gtest.h>

namespace {

const TDate kToday = makeDate(2024, 6, 1);

std::string golden(const char* name) {
    std::string bytes;
    EXPECT_TRUE(readWholeFile(std::string(CSV_TEST_DATA_DIR) + "/" + name, bytes)) << name;
    return bytes;
}

// A customer with every exported item filled, some needing quotes.
std::unique_ptr<TUserInfo> fullRecord() {
    auto r = std::make_unique<TUserInfo>();
    r->PerSonalName_1 = cp("山田");
    r->PerSonalName_2 = cp("太郎");
    r->PerSonalKana_1 = cp("ヤマダ");
    r->PerSonalKana_2 = cp("タロウ");
    r->PerSonalHonorificTitle = cp("様");
    r->PerSonalZip_1 = "100";
    r->PerSonalZip_2 = "0001";
    r->PerSonalAddress_1 = cp("東京都千代田区千代田1-1");
    r->PerSonalAddress_2 = cp("表参道ビル　5F"); // 表 ends in 0x5C; a full-width space needs no quotes
    r->PerSonalTel_1 = "03-1234-5678";
    r->PerSonalTel_2 = "090-0000-0000";
    r->PerSonalTel_3 = "03-1234-5679";
    r->PerSonalMail_1 = "taro@example.jp";
    r->PerSonalMail_2 = "";
    r->PerSonalHomePage = "http://";
    r->PersonalSex = TThSex::tsMale;
    r->CommonBirthday = makeDate(1980, 6, 2); // 43 on the export day, 44 the day after
    r->OfficeName = cp("株式会社\"山田\"商事");
    r->OfficeKana = cp("ｶﾌﾞｼｷｶﾞｲｼｬ ﾔﾏﾀﾞｼｮｳｼﾞ");
    r->OfficeZip_1 = "530";
    r->OfficeZip_2 = "";
    r->OfficeAddress_1 = cp("大阪府大阪市北区梅田1,2,3");
    r->OfficeTel_2 = "080-1111-2222";
    r->OfficePost = cp("営業部");
    r->OfficeOfficialPosition = cp("部長");
    r->OfficeHomePage = "http://example.jp/";
    r->CommonRegistDate = makeDate(2024, 1, 15) + 0.75;
    r->CommonCategory_1 = cp("顧客");
    r->CommonJointNameObj_1.PrintName = cp("花子");
    r->CommonJointNameObj_1.HonorificTitle = cp("様");
    r->CommonJointNameObj_4.PrintName = cp("一郎");
    r->CommonInsertStr_4 = cp("差込の値");
    r->CommonMemo = cp("一行目\r\n二行目");
    THistoryObject* h = r->CommonHistoryObjectList.Add();
    h->HistoryDate = makeDate(2024, 2, 3);
    h->HistoryTitle = cp("電話");
    h->HistoryContent = cp("見積り, 送付済み");
    h = r->CommonHistoryObjectList.Add();
    h->HistoryDate = makeDate(2024, 3, 4);
    h->HistoryTitle = cp("来店");
    h->HistoryContent = cp("購入");
    r->CommonUseTypePersonal = true;
    return r;
}

// The line as the plainest reading of the columns gives it: each item's text as the lists show it
// (a birthday never set and its age empty).
std::string plainLine(const TUserInfo& record, const ExportTicks& ticks, TDate today) {
    std::vector<std::string> cells;
    for (int i = 0; i < kExportColumnCount; ++i) {
        if (!ticks[i])
            continue;
        const RecordItemId id = ExportColumns::All()[i].item;
        if (id == RecordItemId::PersonalAge)
            cells.push_back(record.BirthdaySet() ? std::to_string(record.PersonalAgeOn(today)) : "");
        else
            cells.push_back(RecordItems::Of(id).shownText(record));
    }
    if (cells.size() == 1 && cells[0].empty())
        return "\"\"";
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            line += ',';
        AppendCsvCell(line, cells[i]);
    }
    return line;
}

ExportTicks ticksOf(std::initializer_list<int> columns) {
    ExportTicks ticks{};
    for (const int column : columns)
        ticks[column - 1] = true;
    return ticks;
}

} // namespace

TEST(CsvExport, ColumnsInTheirFixedOrder) {
    const auto& columns = ExportColumns::All();
    EXPECT_EQ(columns[0].header, "名前");
    EXPECT_EQ(columns[20].caption, "携帯電話");
    EXPECT_EQ(columns[20].header, "会社携帯");
    EXPECT_EQ(columns[45].checkBoxName, "CBPrintType");
    const ExportTicks ticks = ExportColumns::DefaultTicks();
    for (int i = 0; i < kExportColumnCount; ++i)
        EXPECT_EQ(ticks[i], i < 43) << "column " << i + 1;
}

TEST(CsvExport, CellQuoting) {
    const struct {
        std::string cell, written;
    } cases[] = {
        {"", ""},
        {"abc", "abc"},
        {cp("山田 太郎"), cp("\"山田 太郎\"")},
        {cp("山田　太郎"), cp("山田　太郎")}, // a full-width space is no blank
        {cp("表示"), cp("表示")},             // a trail byte 0x5C is part of its character
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"\"", "\"\"\"\""},
        {"a\tb", "\"a\tb\""},
        {"a\r\nb", "\"a\r\nb\""},
        {"a\x7f", "\"a\x7f\""},
    };
    for (const auto& c : cases) {
        std::string out;
        AppendCsvCell(out, c.cell);
        EXPECT_EQ(out, c.written) << sjis::toUtf8(c.cell);
    }
}

// Whole files against golden files written once and checked by eye.
TEST(CsvExport, WholeFilesMatchTheGoldenFiles) {
    TUserInfoList records;
    records.Add(fullRecord());
    auto sparse = std::make_unique<TUserInfo>();
    sparse->PerSonalName_1 = cp("ﾀﾅｶ");
    sparse->PersonalSex = TThSex::tsFemale;
    sparse->CommonBirthday = makeDate(2015, 6, 1);
    sparse->CommonRegistDate = makeDate(2024, 5, 31);
    records.Add(std::move(sparse));
    TUserInfoList none;

    const struct {
        const char* golden;
        const TUserInfoList& records;
        ExportOptions options;
    } cases[] = {
        {"export-default.csv", records, {}},
        {"export-memo-history-usetype.csv", records, {ticksOf({1, 44, 45, 46}), true}},
        {"export-no-header.csv", records, {ticksOf({1, 13, 14, 21}), false}},
        {"export-empty-list.csv", none, {}},
        {"export-one-empty-column.csv", records, {ticksOf({40}), false}},
    };
    for (const auto& c : cases) {
        std::vector<int> done;
        const std::string text =
            BuildExportText(c.records, c.options, kToday, [&](int i) { done.push_back(i); });
        EXPECT_EQ(text, golden(c.golden)) << c.golden;
        EXPECT_EQ(done.size(), static_cast<std::size_t>(c.records.Count()));
    }
}

// The line builder reads stored texts without copying them; it must write what the items' texts say.
TEST(CsvExport, LinesAgreeWithThePlainReadingOfTheItems) {
    std::vector<std::unique_ptr<TUserInfo>> records;
    records.push_back(fullRecord());
    records.push_back(std::make_unique<TUserInfo>());
    records.push_back(makeRecord("ｱｲｳ", "a,b", "\"q\"", " "));
    records.back()->CommonJointNameObj_3.HonorificTitle = cp("御中");
    records.back()->CommonBirthday = makeDate(2024, 6, 2);
    ExportTicks all;
    all.fill(true);
    for (const ExportTicks& ticks :
         {all, ExportColumns::DefaultTicks(), ticksOf({13}), ticksOf({45}), ticksOf({36})})
        for (const auto& r : records)
            EXPECT_EQ(BuildRecordLine(*r, ticks, kToday), plainLine(*r, ticks, kToday));
}

// The export goes out in pieces; joined they are the plain lines, however the pieces fall, and a
// cell larger than a piece (quoted, with its quote doubled) comes whole.
TEST(CsvExport, PiecesJoinToThePlainLines) {
    TUserInfoList records;
    for (int i = 0; i < 3000; ++i)
        records.Add(i % 2 ? fullRecord() : makeRecord("ｱｲｳ", "a,b", "\"q\"", " "));
    records.Items(1500)->CommonMemo = std::string(200000, 'x') + "\"";
    ExportTicks all;
    all.fill(true);
    std::string expected = BuildHeaderLine(all) + "\r\n";
    for (int i = 0; i < records.Count(); ++i)
        expected += plainLine(*records.Items(i), all, kToday) + "\r\n";

    std::string joined;
    int pieces = 0;
    EXPECT_TRUE(WriteExport(records, {all, true}, kToday, [&](std::string_view piece) {
        joined += piece;
        ++pieces;
        return true;
    }));
    EXPECT_EQ(joined, expected);
    EXPECT_GT(pieces, 2) << "the records must span several pieces";
}

// A failed write stops the export at once and is reported.
TEST(CsvExport, ARefusedPieceStopsTheExport) {
    TUserInfoList records;
    for (int i = 0; i < 3000; ++i)
        records.Add(fullRecord());
    int pieces = 0;
    EXPECT_FALSE(WriteExport(records, {}, kToday, [&](std::string_view) {
        ++pieces;
        return false;
    }));
    EXPECT_EQ(pieces, 1);
}

TEST(CsvExport, AgeIsCountedOnTheExportDay) {
    const auto r = fullRecord();
    EXPECT_EQ(BuildRecordLine(*r, ticksOf({13}), kToday), "43");
    EXPECT_EQ(BuildRecordLine(*r, ticksOf({13}), kToday + 1), "44");
}

// What the export writes, the import reads back: a two-line memo and a history with a comma and
// blanks inside its cells stay one record each.
TEST(CsvExport, ExportThenImportGivesTheRecordsBack) {
    TUserInfoList records;
    records.Add(fullRecord());
    records.Add(makeRecord("スズキ", "鈴木"));
    const ExportOptions options{ticksOf({1, 2, 4, 5, 6, 18, 29, 40, 43, 44, 45, 46}), true};
    const std::string text = BuildExportText(records, options, kToday);

    CsvTable table;
    ASSERT_TRUE(ReadCsvBytes(text, TextEncoding::ShiftJis, table).ok());
    ImportOptions import;
    for (const char* name : {"名前", "フリガナ", "郵便番号", "住所１", "住所２", "会社住所１", "生年月日",
                             "差込１", "差込４", "備考", "履歴", "用途"})
        import.assignments.push_back(cp(name));
    import.skipFirstLine = true;
    TUserInfoList back;
    ASSERT_EQ(ImportRecords(table, import, back), 2);

    const TUserInfo& original = *records.Items(0);
    const TUserInfo& copy = *back.Items(0);
    EXPECT_EQ(copy.PersonalFullName(), original.PersonalFullName());
    EXPECT_EQ(copy.PersonalFullNameKana(), original.PersonalFullNameKana());
    EXPECT_EQ(copy.PersonalFullZip(), original.PersonalFullZip());
    EXPECT_EQ(copy.PerSonalAddress_2, original.PerSonalAddress_2);
    EXPECT_EQ(copy.OfficeAddress_1, original.OfficeAddress_1);
    EXPECT_EQ(copy.CommonBirthday, original.CommonBirthday);
    EXPECT_EQ(copy.CommonInsertStr_4, original.CommonInsertStr_4);
    EXPECT_EQ(copy.CommonMemo, original.CommonMemo);
    EXPECT_EQ(copy.CommonHistoryOneLine(), original.CommonHistoryOneLine());
    EXPECT_EQ(copy.CommonUseTypePersonal, original.CommonUseTypePersonal);
    EXPECT_EQ(back.Items(1)->PerSonalName_1, cp("鈴木"));
    EXPECT_FALSE(back.Items(1)->CommonUseTypePersonal);
}

#include "LabelPaper.h"
#include "TempDir.h"
#include "fileio.h"
#include "sjis.h"

#include <gtest/gtest.h>

namespace {

using sjis::fromUtf8;

std::vector<std::string> block(const std::string& head, std::vector<std::string> values) {
    std::vector<std::string> lines{fromUtf8(head)};
    for (const std::string& v : values)
        lines.push_back(v + "'");
    return lines;
}

std::vector<std::string> sample() {
    std::vector<std::string> lines =
        block("*ヒサゴ,OP3001 12面", {"0", "86.4", "42.3", "21.2", "22", "18.6", "18.6", "2", "6"});
    for (auto extra : {block("*オリジナル,ABC", {"0", "90", "50", "10.5", "10", "10", "10", "2", "5"}),
                       block("*オリジナル,AB", {"1", "100", "60", "5", "5", "5", "5", "1", "1"})})
        lines.insert(lines.end(), extra.begin(), extra.end());
    return lines;
}

TEST(LabelPaper, ParsesBlocksAndIgnoresTextAfterTheQuote) {
    std::vector<std::string> lines = sample();
    lines[2] = "86.4' 横幅のメモ";
    lines.push_back(fromUtf8("*オリジナル,半端")); // a block cut short is no label
    lines.push_back("0'");
    const std::vector<LabelPaper> labels = ParseLabelPapers(lines);
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0].Maker, fromUtf8("ヒサゴ"));
    EXPECT_EQ(labels[0].Title, fromUtf8("OP3001 12面"));
    EXPECT_EQ(labels[0].Width, "86.4");
    EXPECT_EQ(labels[0].Rows, "6");
    EXPECT_EQ(LabelsOfMaker(labels, fromUtf8("オリジナル")).size(), 2u);
    EXPECT_TRUE(LabelsOfMaker(labels, fromUtf8("マクセル")).empty());
}

TEST(LabelPaper, UserLabelsMatchTitlesIgnoringCaseAndWholly) {
    std::vector<std::string> lines = sample();
    NewLabel dup;
    dup.Title = "abc";
    EXPECT_FALSE(AppendUserLabel(lines, dup)); // differs only by letter case
    EXPECT_EQ(lines.size(), 30u);

    ASSERT_TRUE(DeleteUserLabel(lines, "AB")); // the earlier "ABC" stays
    const std::vector<LabelPaper> left = ParseLabelPapers(lines);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[1].Title, "ABC");
    EXPECT_FALSE(DeleteUserLabel(lines, "AB"));

    NewLabel add{true, "New", " 70", "40", "1", "2", "3", "4", "2", "3"};
    ASSERT_TRUE(AppendUserLabel(lines, add));
    EXPECT_EQ(std::vector<std::string>(lines.end() - 10, lines.end()),
              block("*オリジナル,New", {"1", " 70", "40", "1", "2", "3", "4", "2", "3"}));
}

TEST(LabelPaper, FirstMissingFieldIsNamed) {
    NewLabel label{false, "T", "1", "1", "1", "1", "1", "1", "1", "1"};
    EXPECT_EQ(MissingLabelField(label), "");
    label.LeftMargin = "  ";
    label.Rows = "";
    EXPECT_EQ(MissingLabelField(label), fromUtf8("左余白を入力して下さい"));
    label.Title = " ";
    EXPECT_EQ(MissingLabelField(label), fromUtf8("ラベルのタイトルを入力して下さい"));
}

TEST(LabelPaper, SheetGeometryAndPitches) {
    const std::vector<LabelPaper> labels = ParseLabelPapers(sample());
    const auto hisago = ToLabelSheet(labels[0]);
    ASSERT_TRUE(hisago);
    EXPECT_DOUBLE_EQ(hisago->HorizontalPitchMm(), 210 - 18.6 - 18.6 - 86.4);
    EXPECT_NEAR(hisago->VerticalPitchMm(), (297 - 21.2 - 22 - 42.3) / 5, 1e-9);
    EXPECT_NEAR(hisago->LabelTopMm(5) + 42.3, 297 - 22, 1e-9); // the last row touches the bottom margin

    const auto user = ToLabelSheet(labels[1]);
    ASSERT_TRUE(user);
    EXPECT_DOUBLE_EQ(user->TopMm, 10.5);

    const auto single = ToLabelSheet(labels[2]);
    ASSERT_TRUE(single);
    EXPECT_EQ(single->SheetWidthMm, 297); // landscape sheet
    EXPECT_EQ(single->HorizontalPitchMm(), 0);
    EXPECT_EQ(single->VerticalPitchMm(), 0);

    LabelPaper bad = labels[0];
    bad.Height = "4x";
    EXPECT_FALSE(ToLabelSheet(bad));
}

// Values a damaged or hand-edited paper.cfg may hold: each is refused as damage of that definition,
// naming its line and value, instead of reaching the sheet geometry.
TEST(LabelPaper, SizesBeyondTheSheetAreDamageNamedByLine) {
    const LabelPaper good = ParseLabelPapers(sample())[1]; // its block starts on line 11
    const struct {
        std::string LabelPaper::*field;
        const char* value;
        const char* line;
    } cases[] = {
        {&LabelPaper::Width, "inf", "13"},         {&LabelPaper::Width, "1e308", "13"},
        {&LabelPaper::Width, "50000", "13"},       {&LabelPaper::Width, "-90", "13"},
        {&LabelPaper::Width, "0", "13"},           {&LabelPaper::Height, "nan", "14"},
        {&LabelPaper::Height, "297.5", "14"},      {&LabelPaper::TopMargin, "-1", "15"},
        {&LabelPaper::RightMargin, "1e308", "18"}, {&LabelPaper::Columns, "2147483647", "19"},
        {&LabelPaper::Rows, "-3", "20"},
    };
    for (const auto& c : cases) {
        LabelPaper damaged = good;
        damaged.*c.field = c.value;
        std::string why;
        EXPECT_FALSE(ToLabelSheet(damaged, &why)) << c.value;
        EXPECT_EQ(sjis::toUtf8(why).rfind(std::string(c.line) + "行目", 0), 0u) << sjis::toUtf8(why);
        EXPECT_NE(why.find(c.value), std::string::npos) << sjis::toUtf8(why);
    }
    // The sheet's own sides are the largest sizes taken; zero columns still read (and cannot be placed).
    LabelPaper whole = good;
    whole.Width = "210";
    whole.Height = "297";
    whole.LeftMargin = "0";
    whole.Columns = "0";
    const auto sheet = ToLabelSheet(whole);
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(sheet->CanPlace());
}

TEST(LabelPaper, RecordsFillSheetsRowByRowFromTheFirstCell) {
    LabelSheet sheet;
    sheet.Columns = 2;
    sheet.Rows = 3;
    EXPECT_EQ(sheet.SheetCount(7), 2);
    EXPECT_EQ(sheet.SheetCount(6), 1);
    EXPECT_EQ(sheet.SheetCount(0), 0);
    const std::vector<PlacedLabel> first = LabelsOnSheet(sheet, 0, 7);
    ASSERT_EQ(first.size(), 6u);
    EXPECT_EQ(first[1].record, 1);
    EXPECT_EQ(first[1].column, 1);
    EXPECT_EQ(first[2].row, 1);
    EXPECT_EQ(first[2].column, 0);
    const std::vector<PlacedLabel> second = LabelsOnSheet(sheet, 1, 7);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].record, 6);
    EXPECT_EQ(second[0].column, 0);
    EXPECT_EQ(second[0].row, 0);

    sheet.Rows = 0; // cannot be placed: no sheets rather than a division by zero
    EXPECT_FALSE(sheet.CanPlace());
    EXPECT_EQ(sheet.SheetCount(7), 0);
}

TEST(LabelPaper, FileRoundTripAndMissingFile) {
    TempDir dir;
    std::vector<std::string> lines;
    EXPECT_EQ(ReadPaperFile(dir.File("paper.cfg"), lines).status, ReadResult::Status::Missing);
    const WriteResult written = WritePaperFile(dir.File("paper.cfg"), sample());
    ASSERT_TRUE(written) << written.Text();
    std::string raw;
    ASSERT_TRUE(readWholeFile(dir.File("paper.cfg"), raw));
    EXPECT_EQ(raw.substr(raw.size() - 4), "1'\r\n");
    ASSERT_TRUE(ReadPaperFile(dir.File("paper.cfg"), lines));
    EXPECT_EQ(lines, sample());
}

TEST(LabelPaper, ShippedFileListsTheMakersLabels) {
    std::vector<std::string> lines;
    const ReadResult read = ReadPaperFile(std::string(ZORVANE_SOURCE_DATA_DIR) + "/paper.cfg", lines);
    ASSERT_TRUE(read) << read.Text();
    const std::vector<LabelPaper> labels = ParseLabelPapers(lines);
    EXPECT_EQ(lines.size(), labels.size() * 10);
    EXPECT_EQ(LabelsOfMaker(labels, fromUtf8("ヒサゴ")).size(), 23u);
    EXPECT_EQ(LabelsOfMaker(labels, fromUtf8("エーワン")).size(), 4u);
    EXPECT_TRUE(LabelsOfMaker(labels, fromUtf8("オリジナル")).empty());
    for (const LabelPaper& label : labels) {
        const auto sheet = ToLabelSheet(label);
        ASSERT_TRUE(sheet) << sjis::toUtf8(label.Title);
        // The labels fit their sheet and do not overlap.
        EXPECT_GE(sheet->HorizontalPitchMm() + 1e-6, sheet->Columns > 1 ? sheet->WidthMm : 0);
        EXPECT_GE(sheet->VerticalPitchMm() + 1e-6, sheet->Rows > 1 ? sheet->HeightMm : 0);
    }
}

} // namespace

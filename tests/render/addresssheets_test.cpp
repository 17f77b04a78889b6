// The sheets of an address print run: one page per record on postcards, labels placed per sheet.
#include "AddressPagePicture.h"
#include "AddressSheets.h"
#include "PageCompose.h"
#include "PrintFonts.h"
#include "UnitUserInfo.h"
#include "sjis.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using sjis::fromUtf8;

std::vector<std::unique_ptr<TUserInfo>> makeRecords(int count) {
    std::vector<std::unique_ptr<TUserInfo>> records;
    for (int i = 0; i < count; ++i) {
        auto r = std::make_unique<TUserInfo>();
        r->CommonUseTypePersonal = true;
        r->PerSonalName_1 = fromUtf8("宛名");
        r->PerSonalName_2 = std::to_string(i + 1);
        r->PerSonalZip_1 = "100";
        r->PerSonalZip_2 = "000" + std::to_string(i + 1);
        records.push_back(std::move(r));
    }
    return records;
}

std::vector<const TUserInfo*> pointers(const std::vector<std::unique_ptr<TUserInfo>>& records) {
    std::vector<const TUserInfo*> out;
    for (const auto& r : records)
        out.push_back(r.get());
    return out;
}

// The given names ("１" … "７", made full-width for printing) on a page, with their places.
std::vector<std::pair<QString, QPointF>> givenNames(const PagePicture& sheet) {
    std::vector<std::pair<QString, QPointF>> out;
    for (const PageOp& op : sheet.ops)
        if (auto* t = std::get_if<TextRunOp>(&op))
            if (t->text.size() == 1 && t->text[0] >= QChar(0xFF11) && t->text[0] <= QChar(0xFF19))
                out.emplace_back(t->text, QPointF(t->x, t->y));
    return out;
}

// The code lines of the labels on a sheet ("〒100-0001" …), with their places.
std::vector<std::pair<QString, QPointF>> codeLines(const PagePicture& sheet) {
    std::vector<std::pair<QString, QPointF>> out;
    for (const PageOp& op : sheet.ops)
        if (auto* t = std::get_if<TextRunOp>(&op))
            if (t->text.startsWith(QChar(0x3012)))
                out.emplace_back(t->text, QPointF(t->x, t->y));
    return out;
}

TEST(AddressSheets, SevenLabelsOnATwoByThreeSheetMakeTwoSheetsTheSeventhInTheFirstCell) {
    const auto records = makeRecords(7);
    AddressPrintOptions options = DefaultAddressPrintOptions(1, false, 600);
    options.PaperKind = 0;
    options.PaperWidthMm = 90;
    options.PaperHeightMm = 90;
    options.Vertical = false;
    options.Boxes = DefaultBoxes(0, false);
    LabelSheet labels;
    labels.WidthMm = labels.HeightMm = 90;
    labels.LeftMm = labels.RightMm = 10;
    labels.TopMm = labels.BottomMm = 8.5;
    labels.Columns = 2;
    labels.Rows = 3;
    PrintFonts fonts;
    const AddressSheets sheets(pointers(records), options, labels, &fonts);
    ASSERT_EQ(sheets.Count(), 2);
    EXPECT_EQ(sheets.SheetSizeMm(), QSizeF(210, 297));
    EXPECT_FALSE(sheets.Landscape());

    const PagePicture first = sheets.Sheet(0, 254, 254); // 10 device units a millimetre
    EXPECT_EQ(first.widthDev, 2100);
    EXPECT_EQ(first.heightDev, 2970);
    const auto names = codeLines(first);
    ASSERT_EQ(names.size(), 6u);
    // Record 2 sits one horizontal pitch (210 − 20 − 90 = 100 mm) right of record 1; record 3 one
    // vertical pitch ((297 − 17 − 90) ÷ 2 = 95 mm) below it.
    EXPECT_EQ(names[1].second - names[0].second, QPointF(1000, 0));
    EXPECT_EQ(names[2].second - names[0].second, QPointF(0, 950));
    EXPECT_EQ(names[0].first, QStringLiteral("〒100-0001"));
    EXPECT_EQ(names[5].first, QStringLiteral("〒100-0006"));

    const auto second = codeLines(sheets.Sheet(1, 254, 254));
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].first, QStringLiteral("〒100-0007"));
    EXPECT_EQ(second[0].second, names[0].second); // the first cell

    // The label page itself, placed at the sheet's margins.
    AddressPrintOptions one = options;
    one.DpiX = one.DpiY = 254;
    one.Margin = 5;
    PagePicture expected;
    PlacePage(expected, RenderAddressPagePicture(*records[6], one, &fonts), QPointF(100, 85));
    EXPECT_EQ(codeLines(expected), second);

    labels.Columns = 0;
    EXPECT_EQ(AddressSheets(pointers(records), options, labels, &fonts).Count(), 0);
}

TEST(AddressSheets, PostcardsOnePagePerRecordAtThePrintersResolution) {
    const auto records = makeRecords(3);
    const AddressSheets sheets(pointers(records), DefaultAddressPrintOptions(3, true, 600));
    ASSERT_EQ(sheets.Count(), 3);
    EXPECT_EQ(sheets.SheetSizeMm(), QSizeF(100, 148));
    const PagePicture page = sheets.Sheet(2, 300, 360);
    EXPECT_EQ(page.widthDev, 1181); // nearest(100 × 300 ÷ 25.4)
    EXPECT_EQ(page.heightDev, 2098);
    EXPECT_EQ(givenNames(page).at(0).first, QStringLiteral("３"));
}

} // namespace

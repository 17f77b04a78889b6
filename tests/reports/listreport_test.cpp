// The customer list: page geometry and count, what each page holds, fitting at the right margin,
// the rules and the footer.
#include <gtest/gtest.h>

#include <algorithm>

#include "ListReport.h"
#include "RecordingSurface.h"
#include "ReportTestSupport.h"

namespace {

using report_test::addCustomer;
using report_test::cp;

// 72 dpi: the list font is 8 units high, "a" advances 4 and "あ" 8; margins 72, pitch K = 10.
const ReportDevice kDevice{72, 72, 842, 595};

ListPrintOptions layoutOf(std::vector<std::string> names, bool lines = true) {
    std::vector<std::string> items;
    for (const std::string& n : names)
        items.push_back(cp(n));
    ListPrintOptions options;
    options.layout = CustomListLayout(items);
    options.printLines = lines;
    return options;
}

RecordingSurface render(ListReport& report, int page) {
    RecordingSurface surface;
    report.RenderPage(surface, page);
    return surface;
}

TEST(ListGeometryTest, RowsPerPageDivideByPitchPlusTwo) {
    const ListGeometry a4(ReportDevice::A4(600, 600, true), 67);
    EXPECT_EQ(a4.marginX, 600);
    EXPECT_EQ(a4.rowPitch, 69);
    EXPECT_EQ(a4.right, 7016 - 600);
    EXPECT_EQ(a4.bottom, 4961 - 600);
    EXPECT_EQ(a4.rowsPerPage, 53); // (4961 − 1200) ÷ 71; the pitch alone would give 55
    const ListGeometry small(kDevice, 8);
    EXPECT_EQ(small.rowsPerPage, 38); // nearest(451 ÷ 12)
    EXPECT_EQ(small.Top(0), 72);
    EXPECT_EQ(small.Top(3), 102);
}

TEST(ListReportTest, PagesHoldRowsPerPageMarkedRecordsEachWithTheHeaderBand) {
    struct Case {
        int marked, unmarked, pages;
    } cases[] = {{1, 0, 1}, {38, 5, 1}, {39, 0, 2}, {76, 3, 2}, {77, 0, 3}};
    for (const Case& c : cases) {
        TUserInfoList list;
        for (int i = 0; i < c.marked + c.unmarked; ++i)
            addCustomer(list, "客" + std::to_string(i), "太郎", i % 2 == 0 || i / 2 >= c.unmarked);
        ListReport report(list, layoutOf({"名前"}), kDevice);
        ASSERT_EQ(report.PageCount(), c.pages) << c.marked;
        int rows = 0;
        for (int p = 0; p < c.pages; ++p) {
            const RecordingSurface page = render(report, p);
            EXPECT_EQ(page.All("名前").size(), 1u) << "header band on page " << p;
            for (const RecordedText& t : page.texts)
                rows += t.text.rfind("客", 0) == 0;
        }
        EXPECT_EQ(rows, c.marked);
    }
}

TEST(ListReportTest, RowsFollowTheListAndUnmarkedRecordsOnlyWidenColumns) {
    TUserInfoList list;
    addCustomer(list, "佐藤");
    addCustomer(list, "長い長い長い長い名前の人", "", false); // 12 chars + "あ": 104 wide
    addCustomer(list, "鈴木");
    ListReport report(list, layoutOf({"名前", "名前"}), kDevice);
    const RecordingSurface page = render(report, 0);

    const auto sato = page.All("佐藤 太郎");
    const auto suzuki = page.All("鈴木 太郎");
    ASSERT_EQ(sato.size(), 2u);
    ASSERT_EQ(suzuki.size(), 2u);
    EXPECT_EQ(page.Find("長い長い長い長い名前の人 "), nullptr);
    // Row 1 and 2 in list order, each text at its column's left + "a", top + 1.
    EXPECT_EQ(sato[0].y, 72 + 10 + 1);
    EXPECT_EQ(suzuki[0].y, 72 + 20 + 1);
    EXPECT_EQ(sato[0].x, 72 + 4);
    // The name column is as wide as the unmarked record's name (with its blank) plus "あ".
    RecordingSurface measure;
    EXPECT_EQ(report.ColumnWidths(measure)[0], 12 * 8 + 4 + 8);
    EXPECT_EQ(sato[1].x, 72 + 108 + 4);
}

TEST(ListReportTest, ColumnsNeverNarrowerThanTheirSeedAndUseTypeMeasuredAsOffice) {
    TUserInfoList list;
    addCustomer(list, "林", "");
    ListReport report(list, layoutOf({"郵便番号", "用途"}), kDevice);
    RecordingSurface surface;
    const auto& widths = report.ColumnWidths(surface);
    EXPECT_EQ(widths[2], 5 * 8);      // "郵便番号　", not "〒"
    EXPECT_EQ(widths[37], 3 * 8 + 8); // "会社用" + "あ" beats the seed "用途　"
    report.RenderPage(surface, 0);
    EXPECT_NE(surface.Find("〒"), nullptr);
    EXPECT_NE(surface.Find("個人用"), nullptr);
}

TEST(ListReportTest, TextIsCutAtAWholeCharacterBeforeTheRightMargin) {
    RecordingSurface s;
    const PrintFont font = ListFont(kDevice); // "a" 4, double-byte 8
    struct Case {
        const char* text;
        double left, limit;
        const char* drawn;
    } cases[] = {
        {"あいう", 0, 28.5, "あいう"}, {"あいう", 0, 28, "あい"}, {"aあ", 0, 12.5, "a"},
        {"あい", 0, 19.9, "あ"},       {"あい", 100, 100, ""},    {"abc", 10, 30, "abc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sjis::toUtf8(FittedText(s, font, cp(c.text), c.left, c.limit)), c.drawn)
            << c.text << c.limit;
}

TEST(ListReportTest, ColumnsStartingAtTheMarginDrawNothingAndHaveNoSeparator) {
    TUserInfoList list;
    std::string longName;
    for (int i = 0; i < 100; ++i)
        longName += "あ";
    TUserInfo* r = addCustomer(list, longName);
    r->PerSonalTel_1 = "03-1234-5678";
    // The name column is 103 × 8 + 4 + 8 wide: it runs past R = 770, so 電話 starts beyond.
    ListReport report(list, layoutOf({"名前", "電話"}), kDevice);
    const RecordingSurface page = render(report, 0);
    for (const RecordedText& t : page.texts)
        EXPECT_LT(t.x, 770) << t.text;
    EXPECT_EQ(page.Find("電話"), nullptr);
    EXPECT_EQ(page.Find("03-1234-5678"), nullptr);
    const auto name = std::find_if(page.texts.begin(), page.texts.end(),
                                   [](const RecordedText& t) { return t.text.rfind("ああ", 0) == 0; });
    ASSERT_NE(name, page.texts.end());
    const double drawnWidth = static_cast<double>(name->text.size() / 3 * 8);
    EXPECT_LT(72 + drawnWidth + 4, 770); // cut before the margin, at the last character that fits
    EXPECT_GE(72 + drawnWidth + 8 + 4, 770);
    for (const RecordedLine& l : page.lines)
        EXPECT_LE(std::max(l.x1, l.x2), 770);
}

TEST(ListReportTest, RulesMakeAGridBetweenTheMarginsAndCanBeTurnedOff) {
    TUserInfoList list;
    addCustomer(list, "佐藤");
    addCustomer(list, "鈴木");
    ListReport ruled(list, layoutOf({"名前", "電話"}), kDevice);
    const RecordingSurface page = render(ruled, 0);
    std::vector<double> horizontal, separators;
    for (const RecordedLine& l : page.lines) {
        EXPECT_EQ(l.pen, 1);
        if (l.y1 == l.y2) {
            EXPECT_EQ(l.x1, 72);
            EXPECT_EQ(l.x2, 770);
            horizontal.push_back(l.y1);
        } else if (l.x1 != 72 && l.x1 != 770) {
            separators.push_back(l.x1);
            EXPECT_EQ(l.y1, 72);
            EXPECT_EQ(l.y2, 102);
        }
    }
    std::sort(horizontal.begin(), horizontal.end());
    EXPECT_EQ(horizontal, (std::vector<double>{72, 82, 92, 102}));
    // User-defined layouts rule their first column too (at the margin, joined with the frame).
    const int nameWidth = 4 * 8 + 4 + 8; // "佐藤 太郎" + "あ"
    EXPECT_EQ(separators, (std::vector<double>{72.0 + nameWidth}));

    ListReport plain(list, layoutOf({"名前", "電話"}, false), kDevice);
    EXPECT_TRUE(render(plain, 0).lines.empty());
}

TEST(ListReportTest, FixedLayoutsPrintTheirOwnHeaders) {
    TUserInfoList list;
    addCustomer(list, "佐藤");
    ListPrintOptions options;
    options.layout = FixedListLayout(3);
    ListReport report(list, options, kDevice);
    const RecordingSurface page = render(report, 0);
    for (const char* header : {"名前", "会社名", "部署名", "役職名", "会社電話"})
        EXPECT_NE(page.Find(header), nullptr) << header;
}

TEST(ListReportTest, FooterIsThePageNumberCentredOnTheSheetBelowTheMargin) {
    TUserInfoList list;
    for (int i = 0; i < 40; ++i)
        addCustomer(list, "客");
    ListReport report(list, layoutOf({"名前"}), kDevice);
    const RecordingSurface second = render(report, 1);
    const RecordedText* footer = second.Find("- 2 -");
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->x, 421 - 20 / 2 + 4); // "- 2 -" is five half-width characters
    EXPECT_EQ(footer->y, 595 - 72 + 1);

    ListPrintOptions options = layoutOf({"名前"});
    options.printPageNumber = false;
    ListReport bare(list, options, kDevice);
    const RecordingSurface first = render(bare, 0);
    for (const RecordedText& t : first.texts)
        EXPECT_EQ(t.text.find(" -"), std::string::npos);
}

TEST(ListReportTest, OrientationChoosesTheA4Picture) {
    TUserInfoList list;
    addCustomer(list, "佐藤");
    ListPrintOptions options;
    ListReport landscape(list, options, ReportDevice::A4(600, 600, true));
    EXPECT_EQ(landscape.PageWidthDev(), 7016);
    EXPECT_EQ(landscape.PageHeightDev(), 4961);
    options.portrait = true;
    ListReport portrait(list, options, ReportDevice::A4(600, 600, false));
    EXPECT_EQ(portrait.PageWidthDev(), 4961);
    EXPECT_FALSE(portrait.Landscape());
}

} // namespace

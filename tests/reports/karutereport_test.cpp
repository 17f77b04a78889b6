// Record sheets: two customers to a page, the lower slot's offset, the memo's first three lines,
// the pictures fitted into their boxes and the footer.
#include <gtest/gtest.h>

#include "KaruteReport.h"
#include "RecordingSurface.h"
#include "ReportTestSupport.h"

namespace {

using report_test::addCustomer;
using report_test::cp;

// 72 dpi A4 portrait: 8-point text 8 units high, m = 10, X0 = Y0 = 58, W1 = 72.
const ReportDevice kDevice = ReportDevice::A4(72, 72, false);

PictureSizeReader fixedSize(int w, int h) {
    return [w, h](const std::string&) { return std::optional<PixelSize>(PixelSize{w, h}); };
}

RecordingSurface render(KaruteReport& report, int page) {
    RecordingSurface surface;
    report.RenderPage(surface, page);
    return surface;
}

TEST(KaruteReportTest, TwoSheetsToAPageTheLowerOneThirtySixRowsAndY0Down) {
    TUserInfoList list;
    addCustomer(list, "一");
    addCustomer(list, "外", "太郎", false);
    addCustomer(list, "二");
    addCustomer(list, "三");
    KaruteReport report(list, true, kDevice, nullptr);
    ASSERT_EQ(report.PageCount(), 2);
    EXPECT_EQ(report.PageWidthDev(), 595);
    EXPECT_EQ(report.PageHeightDev(), 842);

    const RecordingSurface first = render(report, 0);
    const auto upper = first.All("一 太郎");
    const auto lower = first.All("二 太郎");
    ASSERT_EQ(upper.size(), 2u); // the heading and the 名前 row
    ASSERT_EQ(lower.size(), 2u);
    EXPECT_TRUE(first.All("外 太郎").empty());
    const KaruteGeometry& g = report.Geometry();
    EXPECT_EQ(g.rowPitch, 10);
    EXPECT_EQ(upper[0].y, 58 + 10 + 1); // heading in row 1, 12-point bold
    EXPECT_TRUE(upper[0].font.bold);
    EXPECT_EQ(upper[0].font.heightDev, 12);
    EXPECT_EQ(lower[0].y - upper[0].y, 58 + 36 * 10);
    EXPECT_EQ(upper[1].x, 58 + 72 + 4); // the value column, after one "a"
    EXPECT_EQ(first.rects.size(), 6u);  // per slot two picture boxes and the customer frame

    const RecordingSurface second = render(report, 1);
    EXPECT_EQ(second.All("三 太郎").size(), 2u);
    EXPECT_EQ(second.rects.size(), 3u);
    ASSERT_NE(second.Find("- 2 -"), nullptr);
    EXPECT_EQ(second.Find("- 2 -")->y, 842 - 58 + 1);
}

TEST(KaruteReportTest, MemoPrintsItsFirstThreeLines) {
    EXPECT_EQ(FirstMemoLines(cp("一\r\n二\r三\n四\r\n五")),
              (std::vector<std::string>{cp("一"), cp("二"), cp("三")}));
    EXPECT_EQ(FirstMemoLines(cp("一")), (std::vector<std::string>{cp("一"), "", ""}));

    TUserInfoList list;
    addCustomer(list, "一")->CommonMemo = cp("行1\r\n行2\r\n行3\r\n行4\r\n行5");
    KaruteReport report(list, false, kDevice, nullptr);
    const RecordingSurface page = render(report, 0);
    const KaruteGeometry& g = report.Geometry();
    for (int i = 0; i < 3; ++i) {
        const RecordedText* line = page.Find("行" + std::to_string(i + 1));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->y, g.Row(0, 35 + i) + 1);
    }
    EXPECT_EQ(page.Find("行4"), nullptr);
    EXPECT_EQ(page.Find("- 1 -"), nullptr);
}

TEST(KaruteReportTest, AnUnsetBirthdayPrintsNoDateAndNoAge) {
    TUserInfoList list;
    for (TUserInfo* r : {addCustomer(list, "一"), addCustomer(list, "二")})
        r->CommonRegistDate = 45000;       // 2023/03/15: the only other date on the sheet
    list.Items(1)->CommonBirthday = 29000; // 1979/05/25
    KaruteReport report(list, true, kDevice, nullptr);
    const RecordingSurface page = render(report, 0);
    EXPECT_EQ(page.Find("1899/12/30"), nullptr);
    ASSERT_NE(page.Find("1979/05/25"), nullptr);
    const KaruteGeometry& g = report.Geometry();
    // Row 6 (年齢) of the upper sheet holds its label alone; the lower one has an age.
    int upperAgeTexts = 0, lowerAgeTexts = 0;
    for (const RecordedText& t : page.texts) {
        upperAgeTexts += t.y == g.Row(0, 6) + 1;
        lowerAgeTexts += t.y == g.Row(1, 6) + 1;
    }
    EXPECT_EQ(upperAgeTexts, 1);
    EXPECT_EQ(lowerAgeTexts, 2);
}

TEST(KaruteReportTest, PicturesKeepTheirProportionsCentredInTheBox) {
    const BoxDev box{0, 0, 100, 100};
    struct Case {
        int w, h;
        BoxDev expected;
    } cases[] = {
        {200, 100, {0, 25, 100, 75}}, {100, 200, {25, 0, 75, 100}},
        {50, 50, {0, 0, 100, 100}},   {300, 200, {0, 16, 100, 83}}, // 67 high; the top 16.5 rounds to even
        {200, 300, {16, 0, 83, 100}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitPicture(c.w, c.h, box), c.expected) << c.w << "x" << c.h;

    TUserInfoList list;
    TUserInfo* r = addCustomer(list, "一");
    r->CommonImg_2 = {TPicture::Png, "png bytes"};
    KaruteReport report(list, false, kDevice, fixedSize(200, 100));
    const RecordingSurface page = render(report, 0);
    ASSERT_EQ(page.images.size(), 1u);
    const BoxDev b = report.Geometry().PictureBox(0, 2);
    const BoxDev fitted = FitPicture(200, 100, b);
    EXPECT_EQ(page.images[0].x, fitted.left);
    EXPECT_EQ(page.images[0].y, fitted.top);
    EXPECT_EQ(page.images[0].w, b.right - b.left);
    EXPECT_EQ(b.bottom - b.top, b.right - b.left);
}

} // namespace

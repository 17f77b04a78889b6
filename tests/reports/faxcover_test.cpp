// Fax cover sheets: the addressee by use type, the sender's lines, the ticks and the message lines.
#include <gtest/gtest.h>

#include "FaxCoverReport.h"
#include "RecordingSurface.h"
#include "ReportTestSupport.h"

namespace {

using report_test::addCustomer;
using report_test::cp;

const ReportDevice kDevice = ReportDevice::A4(600, 600, false);

TEST(FaxCoverTest, AddresseeByUseType) {
    TUserInfoList list;
    TUserInfo* r = addCustomer(list, "山田");
    r->PerSonalHonorificTitle = cp("様");
    r->PerSonalZip_1 = "100";
    r->PerSonalZip_2 = "0001";
    r->PerSonalAddress_1 = cp("東京都千代田区");
    r->OfficeName = cp("山田商事");
    r->OfficeAddress_1 = cp("大阪府大阪市");

    FaxAddressee personal = FaxAddresseeOf(*r);
    EXPECT_EQ(personal.name, cp("山田 太郎 様"));
    EXPECT_EQ(personal.zip, "100-0001");
    EXPECT_EQ(personal.address1, cp("東京都千代田区"));

    r->CommonUseTypePersonal = false;
    FaxAddressee office = FaxAddresseeOf(*r);
    EXPECT_EQ(office.name, cp("山田商事 御中"));
    EXPECT_EQ(office.address1, cp("大阪府大阪市"));

    // No office postal code: no 〒 line, the address lines still drawn.
    FaxCoverReport report(list, nullptr, FaxCoverOptions{}, kDevice);
    RecordingSurface page;
    report.RenderPage(page, 0);
    for (const RecordedText& t : page.texts)
        EXPECT_NE(t.text.rfind("〒", 0), 0u) << t.text;
    const RecordedText* name = page.Find("山田商事 御中");
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->font.bold && name->font.underline);
    EXPECT_EQ(name->x, kDevice.MmX(20));
    EXPECT_EQ(name->y, kDevice.MmY(45));
}

TEST(FaxCoverTest, TelephoneAndFaxLine) {
    struct Case {
        const char *tel, *fax, *line;
    } cases[] = {
        {"03-1111-2222", "", "TEL:03-1111-2222"},
        {" ", "03-3333-4444", "FAX:03-3333-4444"},
        {"03-1111-2222", "03-3333-4444", "TEL:03-1111-2222 / FAX:03-3333-4444"},
        {"", "  ", ""},
    };
    for (const Case& c : cases) {
        TSenderInfo sender;
        sender.SenderTel_1.Content = c.tel;
        sender.SenderFax_1.Content = c.fax;
        EXPECT_EQ(FaxTelLine(sender), c.line);
    }
}

TEST(FaxCoverTest, SenderOutsideTheListFallsBackToTheFirst) {
    TSenderInfoList senders;
    senders.FillToDefaultCount();
    EXPECT_EQ(FaxSenderAt(senders, 3), senders.Items(3));
    EXPECT_EQ(FaxSenderAt(senders, 7), senders.Items(0));
    EXPECT_EQ(FaxSenderAt(senders, -1), senders.Items(0));
    TSenderInfoList none;
    EXPECT_EQ(FaxSenderAt(none, 0), nullptr);
}

TEST(FaxCoverTest, SheetPerMarkedCustomerWithTicksAndMessageLines) {
    TUserInfoList list;
    addCustomer(list, "一");
    addCustomer(list, "外", "", false);
    addCustomer(list, "二");
    TSenderInfo sender;
    sender.SenderName_1 = cp("差出");
    sender.SenderName_2 = cp("人");
    FaxCoverOptions options;
    options.title = cp("見積書送付の件");
    options.pages = 3;
    options.ticks = {true, false, false, true};
    options.message = cp("一行目\r\n二行目\r\n三行目");
    tryEncodeDate(2024, 4, 1, options.date);
    FaxCoverReport report(list, &sender, options, kDevice);
    ASSERT_EQ(report.PageCount(), 2);

    RecordingSurface page;
    report.RenderPage(page, 1);
    EXPECT_NE(page.Find("二 太郎 "), nullptr);
    EXPECT_NE(page.Find("要件：見積書送付の件"), nullptr);
    EXPECT_NE(page.Find("日付：2024/04/01　　送付枚数：3枚"), nullptr);
    EXPECT_NE(page.Find("差出 人"), nullptr);
    EXPECT_EQ(page.Find("〒-"), nullptr); // the sender has no postal code

    int ticks = 0;
    for (const RecordedLine& l : page.lines)
        ticks += l.pen == 15;
    EXPECT_EQ(ticks, 4); // two strokes for each of two ticks

    const int textHeight = FaxFont(kDevice, 10).heightDev;
    for (int i = 0; i < 3; ++i) {
        const char* texts[] = {"一行目", "二行目", "三行目"};
        const RecordedText* line = page.Find(texts[i]);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->x, kDevice.MmX(35));
        EXPECT_EQ(line->y, kDevice.MmY(160 + 3 * i) + i * textHeight);
    }
    const RecordedText* title = page.Find("FAX送付状");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font.heightDev, 200); // 24 points at 600 dpi
    // Centred on the sheet, then 5 mm left: "FAX" 3 × 100 + "送付状" 3 × 200 = 900 wide.
    EXPECT_EQ(title->x, 2480 - 450 - kDevice.MmX(5));
}

} // namespace

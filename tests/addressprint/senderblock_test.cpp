// The sender block's texts and its layout, at 72 dpi with a fixed-width metric.
#include "FixedMetricSurface.h"
#include "SenderBlock.h"
#include "TextEngine.h"
#include "UnitSenderInfo.h"

#include <gtest/gtest.h>

namespace {

using sjis::fromUtf8;

TSenderInfo sender() {
    TSenderInfo s;
    s.SenderName_1 = fromUtf8("山田");
    s.SenderName_2 = fromUtf8("太郎");
    s.SenderZip_1 = "123";
    s.SenderZip_2 = "4567";
    s.SenderAddress_1 = fromUtf8("東京都千代田区千代田1-1");
    s.SenderTel_1 = {true, "03-1234-5678"};
    return s;
}

std::vector<std::string> contacts(const SenderBlockData& d) {
    std::vector<std::string> out;
    for (const ContactLine& c : d.Contacts)
        out.push_back(sjis::toUtf8(c.label + c.value));
    return out;
}

TEST(SenderData, ContactLinesAndTheHomePageRule) {
    TSenderInfo s = sender();
    s.SenderFax_1 = {false, "03-1234-9999"};    // not printed
    s.SenderMail_1 = {true, "taro@example.jp"}; // as stored
    s.SenderHomePage = {true, " http:// "};     // nothing but the scheme: left out
    EXPECT_EQ(contacts(GatherSenderData(s, false, false, true)),
              (std::vector<std::string>{"電話 ０３―１２３４―５６７８", "Ｅメール taro@example.jp"}));
    s.SenderHomePage = {true, "http://example.jp/"};
    s.SenderFax_1 = {true, "  "}; // blank: no line
    EXPECT_EQ(contacts(GatherSenderData(s, false, false, true)).back(), "ＨＰ　http://example.jp/");
    EXPECT_EQ(GatherSenderData(s, false, false, true).Contacts.size(), 3u);
}

TEST(SenderData, CodeLineJointNamesAndCompanyLines) {
    TSenderInfo s = sender();
    s.PersonalJointNameObj_1 = {true, fromUtf8("花子")};
    s.PersonalJointNameObj_2 = {false, fromUtf8("次郎")};
    s.PersonalJointNameObj_3 = {true, fromUtf8("鈴木　一郎")};
    s.OfficeName = {true, fromUtf8("山田商店")};
    s.OfficeOfficialPosition = {true, fromUtf8("店主")};

    const SenderBlockData personal = GatherSenderData(s, false, true, true);
    EXPECT_EQ(sjis::toUtf8(personal.ZipLine), "〒１２３―４５６７");
    EXPECT_EQ(sjis::toUtf8(personal.Address1), "東京都千代田区千代田一―一");
    ASSERT_EQ(personal.Names.size(), 3u);
    EXPECT_EQ(personal.Names[1].family, "");
    EXPECT_EQ(sjis::toUtf8(personal.Names[1].given), "花子");
    EXPECT_EQ(sjis::toUtf8(personal.Names[2].family), "鈴木");
    EXPECT_TRUE(personal.OfficeName.empty());
    EXPECT_EQ(personal.AddressCount(), 2);

    const SenderBlockData office = GatherSenderData(s, true, false, false);
    EXPECT_TRUE(office.ZipLine.empty());
    EXPECT_EQ(sjis::toUtf8(office.Address1), "東京都千代田区千代田１―１");
    EXPECT_EQ(office.Names.size(), 1u);
    EXPECT_EQ(sjis::toUtf8(office.OfficeName), "山田商店");
    EXPECT_EQ(office.OfficeCount(), 1); // the position does not count
    EXPECT_EQ(office.FramesCode, "123-4567endpostcode");

    TSenderInfo noCode = sender();
    noCode.SenderZip_1.clear();
    noCode.SenderZip_2.clear();
    EXPECT_TRUE(GatherSenderData(noCode, false, true, true).ZipLine.empty());
}

TEST(SenderBlock, VerticalColumnsFromTheRight) {
    FixedMetricSurface surface;
    TextEngine engine(surface, fromUtf8("@ＭＳ Ｐゴシック"), 72);
    // Bands of 200: address 58, names 83, contacts 58; every group keeps its start size.
    DrawSenderBlock(engine, GatherSenderData(sender(), false, false, true), {0, 0, 200, 400}, true, 2);
    ASSERT_EQ(surface.texts.size(), 5u);
    const DrawnText& address = surface.texts[0];
    EXPECT_EQ(address.height, 12);
    EXPECT_EQ(address.x, 186);
    EXPECT_EQ(address.y, 0);
    const DrawnText *family = surface.Find("山田"), *given = surface.Find("太郎");
    ASSERT_TRUE(family && given);
    EXPECT_EQ(family->height, 18);
    EXPECT_EQ(family->x, 166);
    EXPECT_EQ(family->y, 100);               // a quarter down
    EXPECT_EQ(family->spacing, 57);          // nearest((300 − 72) ÷ 4)
    EXPECT_EQ(given->y + 18 + 57 + 18, 400); // ends with the block
    const DrawnText *label = surface.Find("電話 "), *tel = surface.Find("０３―１２３４―５６７８");
    ASSERT_TRUE(label && tel);
    EXPECT_EQ(label->x, 152);
    EXPECT_EQ(label->y, 100);
    EXPECT_EQ(tel->y, 400 - 12 * 12);
}

TEST(SenderBlock, NothingToPrintDrawsNothing) {
    FixedMetricSurface surface;
    TextEngine engine(surface, fromUtf8("ＭＳ Ｐゴシック"), 72);
    DrawSenderBlock(engine, GatherSenderData(TSenderInfo{}, false, false, false), {0, 0, 200, 100}, false, 2);
    EXPECT_TRUE(surface.texts.empty());
}

} // namespace

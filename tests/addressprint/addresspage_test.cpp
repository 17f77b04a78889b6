// Whole pages: what is drawn for a record with the options the print window or the CLI give.
#include "AddressPage.h"
#include "FixedMetricSurface.h"
#include "PaperKind.h"
#include "UnitSenderInfo.h"
#include "UnitUserInfo.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using sjis::fromUtf8;

void fill(TUserInfo& r) {
    r.CommonUseTypePersonal = true;
    r.PerSonalZip_1 = "100";
    r.PerSonalZip_2 = "0001";
    r.PerSonalAddress_1 = fromUtf8("東京都千代田区千代田1-2-3");
    r.PerSonalName_1 = fromUtf8("山田");
    r.PerSonalName_2 = fromUtf8("太郎");
    r.PerSonalHonorificTitle = fromUtf8("様");
}

int countHeight(const FixedMetricSurface& s, int height) {
    return static_cast<int>(std::count_if(s.texts.begin(), s.texts.end(),
                                          [&](const DrawnText& t) { return t.height == height; }));
}

TEST(AddressPage, SenderCodeInTheFramesOnlyWhenNotInTheBlock) {
    TUserInfo r;
    fill(r);
    TSenderInfo s;
    s.SenderName_1 = fromUtf8("佐藤");
    s.SenderZip_1 = "987";
    s.SenderZip_2 = "6543";
    AddressPrintOptions o = DefaultAddressPrintOptions(1, true, 254);
    o.PrintSender = true;
    o.Sender = &s;
    const int senderDigitHeight = 46; // 13 points at 254 dpi

    FixedMetricSurface frames;
    RenderAddressPage(r, o, frames);
    EXPECT_EQ(countHeight(frames, senderDigitHeight), 7);
    EXPECT_FALSE(frames.Find("〒９８７―６５４３"));

    o.SenderZipInBlock = true;
    FixedMetricSurface block;
    RenderAddressPage(r, o, block);
    EXPECT_EQ(countHeight(block, senderDigitHeight), 0);
    EXPECT_TRUE(block.Find("〒９８７―６５４３"));

    o.PrintSender = false;
    FixedMetricSurface none;
    RenderAddressPage(r, o, none);
    EXPECT_FALSE(none.Find("佐藤"));
}

TEST(AddressPage, BarcodeOnlyForARecordWithACode) {
    TUserInfo r;
    fill(r);
    AddressPrintOptions o = DefaultAddressPrintOptions(1, true, 254);
    o.CustomerBarcode = true;
    FixedMetricSurface with;
    RenderAddressPage(r, o, with);
    EXPECT_EQ(with.fills.size(), 67u);

    r.PerSonalZip_1.clear();
    r.PerSonalZip_2.clear();
    FixedMetricSurface without;
    RenderAddressPage(r, o, without);
    EXPECT_TRUE(without.fills.empty());
}

TEST(AddressPage, LabelsWriteTheCodeLineAndNoSender) {
    TUserInfo r;
    fill(r);
    TSenderInfo s;
    s.SenderName_1 = fromUtf8("佐藤");
    AddressPrintOptions o = DefaultAddressPrintOptions(1, false, 254);
    o.PaperKind = kPaperLabel;
    o.PaperWidthMm = 86.4;
    o.PaperHeightMm = 42.3;
    o.Boxes = DefaultBoxes(kPaperLabel, false);
    o.PrintSender = true;
    o.Sender = &s;
    FixedMetricSurface page;
    RenderAddressPage(r, o, page);
    EXPECT_TRUE(page.Find("〒100-0001"));
    EXPECT_FALSE(page.Find("佐藤"));
    EXPECT_EQ(countHeight(page, 53), 0); // no digits in frames
}

TEST(AddressPage, EveryElementStaysInsideThePage) {
    TUserInfo r;
    fill(r);
    r.PerSonalAddress_2 = fromUtf8("パレス千代田101号");
    r.CommonJointNameObj_1 = {true, fromUtf8("花子"), fromUtf8("様")};
    r.CommonInsertStr_1 = fromUtf8("謹賀新年");
    TSenderInfo s;
    s.SenderName_1 = fromUtf8("佐藤");
    s.SenderName_2 = fromUtf8("花子");
    s.SenderAddress_1 = fromUtf8("大阪府大阪市北区梅田1-1-1");
    for (int kind = 1; kind <= 10; ++kind)
        for (bool vertical : {true, false}) {
            AddressPrintOptions o = DefaultAddressPrintOptions(kind, vertical, 300);
            o.PrintSender = true;
            o.Sender = &s;
            o.InsertStr[0] = true;
            o.CustomerBarcode = true;
            o.Stamp = vertical ? 3 : 16;
            FixedMetricSurface page;
            RenderAddressPage(r, o, page);
            EXPECT_GT(page.texts.size(), 10u);
            for (const DrawnText& t : page.texts) {
                EXPECT_GE(t.x, 0) << kind << t.text;
                EXPECT_GE(t.y, 0) << kind << t.text;
                EXPECT_LT(t.x + t.height, o.PageWidthDev()) << kind << t.text;
                EXPECT_LT(t.y + t.height, o.PageHeightDev()) << kind << t.text;
            }
        }
}

} // namespace

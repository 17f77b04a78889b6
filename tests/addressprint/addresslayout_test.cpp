// Address lines, insertion texts, the fitting rule, the code frames and the barcode bars, with a
// fixed-width metric at 72 dpi (one point is one device unit) or 254 dpi (ten units per mm).
#include "AddressLines.h"
#include "AddressPageData.h"
#include "CustomerBarcode.h"
#include "FixedMetricSurface.h"
#include "PaperKind.h"
#include "PostalCodeFrames.h"
#include "PrintText.h"
#include "TextEngine.h"
#include "UnitUserInfo.h"

#include <gtest/gtest.h>

namespace {

using sjis::fromUtf8;

struct Engine {
    FixedMetricSurface surface;
    TextEngine engine;
    explicit Engine(int dpi = 72) : engine(surface, fromUtf8("@ＭＳ Ｐゴシック"), dpi) {}
};

TEST(AddressPageData, DigitsBecomeKanjiInVerticalAddressesOnly) {
    TUserInfo r;
    r.CommonUseTypePersonal = true;
    r.PerSonalAddress_1 = fromUtf8("東京都千代田区千代田1-2-3");
    r.PerSonalAddress_2 = fromUtf8("ハイツ-A 101");
    r.PerSonalName_1 = fromUtf8("山田");
    r.PerSonalName_2 = fromUtf8("太郎2世");
    r.CommonInsertStr_1 = "2025";
    r.OfficeAddress_1 = fromUtf8("会社の住所");
    const AddressPageData v = GatherAddressPageData(r, true), h = GatherAddressPageData(r, false);
    EXPECT_EQ(sjis::toUtf8(v.Address1), "東京都千代田区千代田一―二―三");
    EXPECT_EQ(sjis::toUtf8(h.Address1), "東京都千代田区千代田１―２―３");
    EXPECT_EQ(sjis::toUtf8(v.Address2), "ハイツ―Ａ 一〇一"); // the ASCII blank stays
    EXPECT_EQ(sjis::toUtf8(v.FullName), "山田 太郎２世");    // names keep Arabic digits
    EXPECT_EQ(sjis::toUtf8(v.InsertStr[0]), "二〇二五");
    EXPECT_EQ(v.BarcodeAddress, h.BarcodeAddress); // the barcode does not depend on the direction
    EXPECT_EQ(sjis::toUtf8(v.BarcodeAddress), "東京都千代田区千代田１―２―３ハイツ―Ａ １０１");

    r.CommonUseTypePersonal = false;
    EXPECT_EQ(sjis::toUtf8(GatherAddressPageData(r, true).Address1), "会社の住所");
}

TEST(AddressLines, LongerSecondLineIsIndentedByOneCharacter) {
    const std::string a1 = fromUtf8("あいうえおかきく"), a2 = fromUtf8("さしすせそたちつてと");
    {
        // 11 cells of line 2 + one fit 400 up to 36 points; the width takes 2.2 cells up to 27.
        Engine e;
        DrawAddressLines(e.engine, a1, a2, {100, 200, 60, 400}, true, 2, 100);
        ASSERT_EQ(e.surface.texts.size(), 2u);
        const DrawnText &l1 = e.surface.texts[0], &l2 = e.surface.texts[1];
        EXPECT_EQ(l1.height, 27);
        EXPECT_TRUE(l1.vertical);
        EXPECT_EQ(l1.x, 100 + 60 - 2 - 27);
        EXPECT_EQ(l1.y, 200);
        EXPECT_EQ(l2.x, 100 + 60 - 4 - 54);
        EXPECT_EQ(l2.y, 200 + 27);
    }
    {
        Engine e;
        DrawAddressLines(e.engine, a1, a2, {100, 200, 400, 60}, false, 2, 100);
        const DrawnText &l1 = e.surface.texts[0], &l2 = e.surface.texts[1];
        EXPECT_EQ(l1.height, 27);
        EXPECT_FALSE(l1.vertical);
        EXPECT_EQ(l1.x, 100);
        EXPECT_EQ(l1.y, 202);
        EXPECT_EQ(l2.x, 127);
        EXPECT_EQ(l2.y, 200 + 27 + 4);
    }
}

TEST(AddressLines, ShorterSecondLineStartsBeforeLineOneEndsAndStaysInTheBox) {
    const std::string a1 = fromUtf8("あいうえおかきくけこ");
    struct Case {
        const char* line2;
        int boxHeight;
        int size;
        double y2;
    } cases[] = {
        {"さし", 400, 34, 200 + 340 - 34},         // one character before line 1 ends
        {"さしすせ", 300, 27, 200 + 300 - 4 * 27}, // would end below the box: moved up to its end
    };
    for (const Case& c : cases) {
        Engine e;
        DrawAddressLines(e.engine, a1, fromUtf8(c.line2), {100, 200, 80, c.boxHeight}, true, 2, 100);
        const DrawnText& l2 = e.surface.texts[1];
        EXPECT_EQ(l2.height, c.size) << c.line2;
        EXPECT_EQ(l2.x, 100 + 80 - 4 - 2 * c.size) << c.line2;
        EXPECT_EQ(l2.y, c.y2) << c.line2;
    }
}

TEST(FitSize, ShrinksOnePointAtATimeAndNeverBelowOne) {
    EXPECT_EQ(FitSize(100, [](double s) { return s <= 37.5; }), 37);
    EXPECT_EQ(FitSize(100, [](double) { return false; }), 1);
    EXPECT_EQ(FitSize(2.5, [](double) { return false; }), 1);
    // A long address that can never fit is drawn at 1 point.
    Engine e;
    DrawAddressLines(e.engine, fromUtf8("東京都千代田区千代田一丁目一番一号"), "", {0, 0, 30, 10}, true, 2,
                     100);
    EXPECT_EQ(e.surface.texts[0].height, 1);
}

TEST(InsertText, OneColumnAtTheRightOrOneLineAtTheTop) {
    Engine v;
    // (4 + 1) cells ≤ 300 holds at 50; 40 ≥ nearest(2.2 × s) + 2m holds up to 16.
    DrawInsertText(v.engine, fromUtf8("謹賀新年"), {0, 0, 40, 300}, true, 2);
    EXPECT_EQ(v.surface.texts[0].height, 16);
    EXPECT_EQ(v.surface.texts[0].x, 40 - 2 - 16);
    EXPECT_EQ(v.surface.texts[0].y, 0);
    Engine h;
    DrawInsertText(h.engine, fromUtf8("謹賀新年"), {10, 20, 300, 40}, false, 2);
    EXPECT_EQ(h.surface.texts[0].height, 16);
    EXPECT_EQ(h.surface.texts[0].x, 10);
    EXPECT_EQ(h.surface.texts[0].y, 22);
}

// Each digit centred in its frame, 15 points on every paper, the row from the box's corner.
TEST(ZipFrames, DigitsCentredInJapanPostsFrames) {
    // At 254 dpi: 53-unit cells, digits 26.5 wide; the row's corner at 40, 20 mm. Frame centres at
    // 428.5, 498.5, 568.5, 644.5, 712.5, 780.5 and 848.5 units; the row's middle at 240.
    const double x[7] = {415, 485, 555, 631, 699, 767, 835};
    for (const char* code : {"123-4567", "123―4567", "123－4567"}) {
        Engine e(254);
        DrawZipInFrames(e.engine, fromUtf8(code) + kEndPostCode + "999", 20, 40, RecipientZipFrames(), 254,
                        254);
        ASSERT_EQ(e.surface.texts.size(), 7u) << code;
        for (int i = 0; i < 7; ++i) {
            const DrawnText& d = e.surface.texts[static_cast<std::size_t>(i)];
            EXPECT_EQ(d.text, std::string(1, "1234567"[i]));
            EXPECT_EQ(d.x, x[i]) << code << " digit " << i;
            EXPECT_EQ(d.y, 214); // nearest(240 − 26.5)
            EXPECT_EQ(d.height, 53);
            EXPECT_EQ(d.face, "MS_ゴシック");
            EXPECT_FALSE(d.vertical);
        }
    }
    // A code longer than the frames goes on at the last frames' pitch.
    Engine longer(254);
    DrawZipInFrames(longer.engine, fromUtf8("123-45678") + kEndPostCode, 20, 40, RecipientZipFrames(), 254,
                    254);
    ASSERT_EQ(longer.surface.texts.size(), 8u);
    EXPECT_EQ(longer.surface.texts[7].x, 835 + 68);

    Engine sender(254);
    DrawZipInFrames(sender.engine, fromUtf8("987-6543") + kEndPostCode, 10, 10, SenderZipFrames(), 254, 254);
    ASSERT_EQ(sender.surface.texts.size(), 7u);
    EXPECT_NEAR(sender.surface.texts[3].x, 234.5, 0.5); // frame centre (10 + 13 + 1.6) mm less half a digit
    EXPECT_EQ(sender.surface.texts[0].height, 46);      // 13 points

    Engine empty(254);
    DrawZipInFrames(empty.engine, std::string(" ") + kEndPostCode, 10, 10, SenderZipFrames(), 254, 254);
    DrawZipInFrames(empty.engine, std::string("-") + kEndPostCode, 10, 10, SenderZipFrames(), 254, 254);
    EXPECT_TRUE(empty.surface.texts.empty());
}

TEST(ZipLine, LabelsPrintTheCodeAsOneLineWithThePostMark) {
    Engine e;
    DrawZipLine(e.engine, fromUtf8("123―4567") + kEndPostCode, {10, 20, 100, 30}, 30);
    ASSERT_EQ(e.surface.texts.size(), 1u);
    const DrawnText& t = e.surface.texts[0];
    EXPECT_EQ(t.text, "〒123-4567");
    EXPECT_FALSE(t.vertical);
    EXPECT_EQ(t.x, 10);
    EXPECT_EQ(t.y, 20);
    EXPECT_EQ(t.height, 20); // 1 cell + 8 half cells = 5 cells ≤ 100
    Engine blank;
    DrawZipLine(blank.engine, std::string(" ") + kEndPostCode, {10, 20, 100, 30}, 30);
    EXPECT_TRUE(blank.surface.texts.empty());
}

TEST(CustomerBarcode, BarsOfEachCharacterFollowTheTable) {
    using B = Bar;
    const std::vector<Bar> bars = BarcodeBars("(1-AH)");
    const std::vector<Bar> expected = {B::Long,      B::Descender,            // start
                                       B::Long,      B::Long,      B::Timing, // 1
                                       B::Timing,    B::Long,      B::Timing, // -
                                       B::Descender, B::Ascender,  B::Timing, // CC1
                                       B::Long,      B::Long,      B::Long,   // CC8
                                       B::Descender, B::Long};                // stop
    EXPECT_EQ(bars, expected);
    EXPECT_TRUE(BarcodeBars("(1x)").empty());
    const std::string all = "1234567890-ABCDEFGH";
    EXPECT_EQ(BarcodeBars(all).size(), 3 * all.size());
}

TEST(CustomerBarcode, DrawnAtNinePointSize) {
    const std::string code = CustomerBarcodeString("100-0001", "1-2");
    ASSERT_EQ(code, "(10000011-2DDDDDDDDDDF)");
    FixedMetricSurface s;
    DrawCustomerBarcode(s, code, 100, 50, 254, 254);
    ASSERT_EQ(s.fills.size(), 67u);
    // Start: a long bar, then a descender one pitch (10.8 units) to the right.
    EXPECT_NEAR(s.fills[0].x, 100, 1e-9);
    EXPECT_NEAR(s.fills[0].y, 50, 1e-9);
    EXPECT_NEAR(s.fills[0].w, 5.4, 1e-9);
    EXPECT_NEAR(s.fills[0].h, 32.4, 1e-9);
    EXPECT_NEAR(s.fills[1].x, 110.8, 1e-9);
    EXPECT_NEAR(s.fills[1].y, 50 + 10.8, 1e-9);
    EXPECT_NEAR(s.fills[1].h, 21.6, 1e-9);
    EXPECT_NEAR(s.fills[66].x, 100 + 66 * 10.8, 1e-9);
    // Nothing without a code.
    EXPECT_EQ(CustomerBarcodeString(" ", "1-2"), "");
    FixedMetricSurface none;
    DrawCustomerBarcode(none, "", 0, 0, 254, 254);
    EXPECT_TRUE(none.fills.empty());
}

} // namespace

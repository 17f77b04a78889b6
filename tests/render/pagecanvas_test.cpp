// Recording pages and playing them: fonts resolve, runs keep what the layout gave them, and
// vertical writing turns and moves the characters that must not stand as in horizontal text.
#include "PageCanvas.h"
#include "PlayPage.h"
#include "PrintFonts.h"
#include "sjis.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>

namespace {

using sjis::fromUtf8;

TEST(PrintFonts, WindowsDefaultFacesResolveToInstalledJapaneseFamilies) {
    PrintFonts fonts;
    for (const char* face : {"@ＭＳ Ｐゴシック", "ＭＳ ゴシック", "ＭＳ Ｐゴシック", "MS_ゴシック"}) {
        const PrintFonts::Entry& e = fonts.Get(PrintFont{fromUtf8(face), 100});
        EXPECT_TRUE(QFontInfo(e.font).family().startsWith(QStringLiteral("IPA"))) << face;
        // A full-width character advances about one cell (a little less in the proportional faces).
        const double advance = fonts.Advance(PrintFont{fromUtf8(face), 100}, fromUtf8("あ"));
        EXPECT_GT(advance, 85) << face;
        EXPECT_LE(advance, 100.5) << face;
    }
    EXPECT_EQ(FamilyOfFace(QStringLiteral("@IPAGothic")), QStringLiteral("IPAGothic"));
    const QStringList vertical = PrintFaces(true);
    ASSERT_FALSE(vertical.isEmpty());
    EXPECT_TRUE(vertical.first().startsWith(u'@'));
    EXPECT_TRUE(PrintFaces(false).contains(QStringLiteral("IPAGothic")));
}

// With Droid Sans Fallback and the Chinese and Korean Noto faces installed beside the IPA fonts (as
// on most desktops; scripts/setup installs them), every default still draws in Japanese shapes.
TEST(PrintFonts, DefaultsAreJapaneseFacesAlsoWithFallbackAndOtherCjkFacesInstalled) {
    const QStringList installed = PrintFaces(false);
    if (!installed.contains(QStringLiteral("Droid Sans Fallback")) ||
        !installed.contains(QStringLiteral("Noto Sans CJK SC")))
        GTEST_SKIP() << "fonts-droid-fallback and fonts-noto-cjk are not installed (scripts/setup)";
    struct Case {
        const char* face;
        const char* family;
    };
    const Case cases[] = {
        {"ＭＳ Ｐゴシック", "IPAPGothic"},
        {"@ＭＳ Ｐゴシック", "IPAPGothic"},
        {"ＭＳ ゴシック", "IPAGothic"},
        {"MS_ゴシック", "IPAGothic"},
        {"ＭＳ 明朝", "IPAMincho"},
        {"ＭＳ Ｐ明朝", "IPAPMincho"},
        {"", "IPAPGothic"},
        // a face the user chose stays theirs
        {"Noto Sans CJK SC", "Noto Sans CJK SC"},
        {"@Droid Sans Fallback", "Droid Sans Fallback"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JapaneseFamilyFor(QString::fromUtf8(c.face)), QString::fromUtf8(c.family)) << c.face;
    EXPECT_EQ(DefaultPrintFace(true), QStringLiteral("@IPAPGothic"));
    EXPECT_EQ(DefaultPrintFace(false), QStringLiteral("IPAPGothic"));
    // and the fonts the pages are drawn with are those families
    PrintFonts fonts;
    EXPECT_EQ(QFontInfo(fonts.Get(PrintFont{fromUtf8("@ＭＳ Ｐゴシック"), 100}).font).family(),
              QStringLiteral("IPAPGothic"));
    EXPECT_EQ(QFontInfo(fonts.Get(PrintFont{fromUtf8("ＭＳ 明朝"), 100}).font).family(),
              QStringLiteral("IPAMincho"));
}

TEST(PrintFonts, EachFaceAndHeightIsBuiltOnce) {
    PrintFonts fonts;
    const PrintFont a{fromUtf8("ＭＳ ゴシック"), 40};
    for (int i = 0; i < 3; ++i) {
        fonts.Advance(a, "1");
        fonts.Advance(PrintFont{a.face, 41}, "1");
    }
    EXPECT_EQ(fonts.FontsCreated(), 2);
}

TEST(PageCanvas, RecordsRunsInDeviceUnits) {
    PrintFonts fonts;
    PageCanvas canvas(2362, 3496, &fonts);
    canvas.FillRect(0, 0, 2362, 3496, 0xFFFFFF);
    canvas.Text(10.5, 20, PrintFont{fromUtf8("ＭＳ ゴシック"), 50, true}, fromUtf8("山田"), true, 3);
    canvas.Text(0, 0, PrintFont{fromUtf8("ＭＳ ゴシック"), 50}, "", false); // nothing to draw
    canvas.Line(1, 2, 3, 4, 2);
    const PagePicture& page = canvas.Picture();
    EXPECT_EQ(page.widthDev, 2362);
    ASSERT_EQ(page.ops.size(), 3u);
    const auto& run = std::get<TextRunOp>(page.ops[1]);
    EXPECT_EQ(run.text, QStringLiteral("山田"));
    EXPECT_EQ(run.face, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(run.height, 50);
    EXPECT_TRUE(run.bold);
    EXPECT_TRUE(run.vertical);
    EXPECT_EQ(run.spacing, 3);
    EXPECT_EQ(run.x, 10.5);
}

// The bounding box of the dark pixels of one character drawn at `height` into a white image.
QRect inkOf(const char* utf8, bool vertical, int height = 200) {
    PrintFonts fonts;
    PageCanvas canvas(3 * height, 3 * height, &fonts);
    canvas.Text(height, height, PrintFont{fromUtf8("ＭＳ ゴシック"), height}, fromUtf8(utf8), vertical);
    QImage image(3 * height, 3 * height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    PlayPage(canvas.Picture(), p, {}, &fonts);
    p.end();
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return ink.translated(-height, -height); // relative to the cell's top-left corner
}

TEST(PlayPage, VerticalWritingTurnsBarsAndBrackets) {
    for (const char* c : {"ー", "―", "－", "～"}) {
        const QRect h = inkOf(c, false), v = inkOf(c, true);
        EXPECT_GT(h.width(), 2 * h.height()) << c;
        EXPECT_GT(v.height(), 2 * v.width()) << c << " must run down the column";
    }
    // 「 is tall in a line and becomes ﹁ in a column: wide, low in its cell, its stem on the right.
    const QRect openH = inkOf("「", false), openV = inkOf("「", true);
    EXPECT_GT(openH.height(), openH.width());
    EXPECT_GT(openV.width(), openV.height());
    EXPECT_GT(openV.top(), 100);
    EXPECT_GT(openV.right(), 140);
    // Upright characters stay upright: 山 is as wide as it is high either way.
    const QRect mountain = inkOf("山", true);
    EXPECT_NEAR(mountain.width(), inkOf("山", false).width(), 2);
}

TEST(PlayPage, VerticalWritingMovesSmallKanaAndCommasUpAndRight) {
    for (const char* c : {"っ", "ャ", "、", "。"}) {
        const QRect h = inkOf(c, false), v = inkOf(c, true);
        EXPECT_GT(v.center().x(), h.center().x() + 10) << c;
        EXPECT_LT(v.center().y(), h.center().y() - 10) << c;
    }
    // The comma ends in the upper right quarter of the cell.
    const QRect comma = inkOf("、", true);
    EXPECT_GT(comma.left(), 100);
    EXPECT_LT(comma.bottom(), 100);
}

} // namespace

// The name block in every form, at 72 dpi with a fixed-width metric (a full-width character
// advances one cell; a cell is as high as the size in points).
#include "AddressPageData.h"
#include "FixedMetricSurface.h"
#include "NameBlock.h"
#include "TextEngine.h"

#include <gtest/gtest.h>

namespace {

using sjis::fromUtf8;

struct Block {
    FixedMetricSurface surface;
    TextEngine engine{surface, fromUtf8("@ＭＳ Ｐゴシック"), 72};

    void Draw(const AddressPageData& d, RectDev box, bool vertical, PrintControl control) {
        DrawNameBlock(engine, d, box, vertical, control, 2);
    }
    // Every run of `utf8`, in drawing order.
    std::vector<DrawnText> All(const std::string& utf8) const {
        std::vector<DrawnText> out;
        for (const DrawnText& t : surface.texts)
            if (t.text == utf8)
                out.push_back(t);
        return out;
    }
    DrawnText One(const std::string& utf8) const {
        const auto all = All(utf8);
        EXPECT_EQ(all.size(), 1u) << utf8;
        return all.empty() ? DrawnText{} : all.front();
    }
};

AddressPageData company() {
    AddressPageData d;
    d.OfficeName = fromUtf8("株式会社ＡＢＣ");
    d.OfficePost = fromUtf8("営業部");
    d.OfficePosition = fromUtf8("部長");
    d.FullName = fromUtf8("山田 太郎");
    d.Honorific = fromUtf8("様");
    return d;
}

TEST(NameBlock, JointNamesAlignFamilyGivenAndHonorific) {
    AddressPageData d;
    d.PersonalUse = true;
    d.FullName = fromUtf8("山田 太郎");
    d.Honorific = fromUtf8("様");
    d.JointNames = {{fromUtf8("花子"), fromUtf8("様")},       // no blank: a given name
                    {fromUtf8("山田　次郎"), fromUtf8("様")}, // same family: given name only
                    {fromUtf8("鈴木 一郎"), fromUtf8("様")}}; // other family: both
    Block b;
    // 4 columns of 42 + 2 fit 200; 5.5 cells fit 400; spacing nearest((400 − 231) ÷ 5) = 34 ≥ 21.
    b.Draw(d, {0, 0, 200, 400}, true, PrintControl::PersonalName);
    const DrawnText family = b.One("山田");
    EXPECT_EQ(family.height, 42);
    EXPECT_EQ(family.x, 156);
    EXPECT_EQ(family.y, 0);
    EXPECT_EQ(family.spacing, 34);
    // Given parts start after the widest family part with its spacings, plus one more spacing.
    const struct {
        const char* given;
        double x;
    } columns[] = {{"太郎", 156}, {"花子", 112}, {"次郎", 68}, {"一郎", 24}};
    for (const auto& c : columns) {
        const DrawnText g = b.One(c.given);
        EXPECT_EQ(g.x, c.x) << c.given;
        EXPECT_EQ(g.y, 84 + 2 * 34 + 34) << c.given;
    }
    EXPECT_EQ(b.One("鈴木").x, 24);
    const auto honorifics = b.All("様");
    ASSERT_EQ(honorifics.size(), 4u);
    for (const DrawnText& h : honorifics)
        EXPECT_EQ(h.y, 400 - 42);
    EXPECT_EQ(b.surface.texts.size(), 4u + 4u + 2u); // given parts, honorifics, two family parts
}

TEST(NameBlock, HorizontalPersonalNameAndTheBlankRules) {
    AddressPageData d;
    d.PersonalUse = true;
    d.FullName = fromUtf8("山田　太郎"); // a full-width blank splits like an ASCII one
    d.Honorific = fromUtf8("様");
    Block b;
    b.Draw(d, {10, 20, 400, 100}, false, PrintControl::PersonalName);
    const DrawnText family = b.One("山田"), given = b.One("太郎"), honorific = b.One("様");
    // 5.5 cells ≤ 400 at 42; spacing nearest((400 − 231) ÷ 5) = 34.
    EXPECT_EQ(family.x, 10);
    EXPECT_EQ(family.y, 20);
    EXPECT_EQ(given.x, 10 + 84 + 2 * 34 + 34);
    EXPECT_EQ(honorific.x, 10 + 400 - 42);

    d.FullName = fromUtf8("山田太郎 "); // no blank inside: all family part
    Block whole;
    whole.Draw(d, {10, 20, 400, 100}, false, PrintControl::PersonalName);
    EXPECT_EQ(whole.One("山田太郎").x, 10);
    EXPECT_EQ(whole.surface.texts.size(), 2u);
}

TEST(NameBlock, PersonalRecordIgnoresThePrintControl) {
    AddressPageData d = company();
    d.PersonalUse = true;
    Block b;
    b.Draw(d, {0, 0, 200, 400}, true, PrintControl::CompanyOnchu);
    EXPECT_EQ(b.All("株式会社ＡＢＣ　御中").size(), 0u);
    EXPECT_EQ(b.All("山田").size(), 1u);
}

TEST(NameBlock, CompanyOnchu) {
    Block v, h;
    v.Draw(company(), {0, 0, 100, 400}, true, PrintControl::CompanyOnchu);
    const DrawnText t = v.One("株式会社ＡＢＣ　御中");
    EXPECT_EQ(t.height, 36);
    EXPECT_EQ(t.x, 100 - 36 - 2);
    EXPECT_EQ(t.y, 0);
    h.Draw(company(), {5, 6, 300, 100}, false, PrintControl::CompanyOnchu);
    const DrawnText th = h.One("株式会社ＡＢＣ　御中");
    EXPECT_EQ(th.height, 30); // 10 cells ≤ 300
    EXPECT_EQ(th.x, 5);
    EXPECT_EQ(th.y, 6);
    EXPECT_TRUE(v.All("山田").empty());
}

TEST(NameBlock, CompanyPostOnchu) {
    Block b;
    b.Draw(company(), {0, 0, 100, 400}, true, PrintControl::CompanyPostOnchu);
    const DrawnText office = b.One("株式会社ＡＢＣ"), post = b.One("営業部"), onchu = b.One("御中");
    EXPECT_EQ(office.height, 36);
    EXPECT_EQ(office.x, 62);
    EXPECT_EQ(post.height, 25);
    EXPECT_EQ(post.x, 62 - 25 - 2);
    EXPECT_EQ(post.y, 36);       // one office character in
    EXPECT_EQ(post.spacing, 76); // nearest((400 − (75 + 36 + 62.5)) ÷ 3)
    EXPECT_EQ(onchu.x, post.x);
    EXPECT_EQ(onchu.y, 400 - 50);
    EXPECT_EQ(onchu.height, 25);
}

TEST(NameBlock, CompanyPostPositionDonoMovesThePositionUpWithoutAPost) {
    Block full, noPost, horizontal;
    full.Draw(company(), {0, 0, 120, 400}, true, PrintControl::CompanyPostPositionDono);
    AddressPageData d = company();
    d.OfficePost.clear();
    noPost.Draw(d, {0, 0, 120, 400}, true, PrintControl::CompanyPostPositionDono);
    horizontal.Draw(d, {0, 0, 400, 120}, false, PrintControl::CompanyPostPositionDono);

    EXPECT_EQ(full.One("株式会社ＡＢＣ").x, 82);
    EXPECT_EQ(full.One("営業部").x, 48);
    EXPECT_EQ(full.One("営業部").y, 36);
    const DrawnText position = full.One("部長");
    EXPECT_EQ(position.height, 40); // office size + 4
    EXPECT_EQ(position.x, 8);
    EXPECT_EQ(position.y, 72);
    EXPECT_EQ(position.spacing, 94);
    EXPECT_EQ(full.One("殿").y, 360);
    EXPECT_EQ(full.One("殿").x, 8);

    const DrawnText up = noPost.One("部長");
    EXPECT_EQ(up.x, 44);
    EXPECT_EQ(up.y, 36);
    EXPECT_EQ(up.spacing, 112);
    EXPECT_EQ(horizontal.One("部長").x, 36);
    EXPECT_EQ(horizontal.One("部長").y, 36);
}

TEST(NameBlock, CompanyPostPositionName) {
    Block b;
    b.Draw(company(), {0, 0, 200, 400}, true, PrintControl::CompanyPostPositionName);
    // Name 6 cells ≤ 280 → 46; then shrunk while twice the spacing is below a cell: 38, spacing 20.
    const DrawnText family = b.One("山田"), given = b.One("太郎");
    EXPECT_EQ(family.height, 38);
    EXPECT_EQ(family.spacing, 20);
    EXPECT_EQ(family.x, 90);
    EXPECT_EQ(family.y, 90); // after the position: 2.5 cells of 36
    EXPECT_EQ(given.y, 90 + 2 * (38 + 20) + 20);
    EXPECT_EQ(b.One("様").y, 400 - 38);
    EXPECT_EQ(b.One("株式会社ＡＢＣ").height, 33);
    EXPECT_EQ(b.One("株式会社ＡＢＣ").x, 165);
    EXPECT_EQ(b.One("営業部").x, 130);
    EXPECT_EQ(b.One("営業部").y, 33);
    EXPECT_EQ(b.One("部長").x, 91); // centred on the name column
    EXPECT_EQ(b.One("部長").y, 0);
}

TEST(NameBlock, CompanyFormWithoutAPersonKeepsTheCompanySize) {
    AddressPageData d = company();
    d.FullName = " ";
    d.Honorific.clear();
    Block b;
    b.Draw(d, {0, 0, 200, 400}, true, PrintControl::CompanyPostPositionName);
    // No name to spread: the name size stays at its fit (50, the 0.7 length rule holds for one
    // blank), so the company name is printed at 45 points, not shrunk to 1.
    EXPECT_EQ(b.One("株式会社ＡＢＣ").height, 45);
    EXPECT_EQ(b.One("営業部").height, 45);
}

} // namespace

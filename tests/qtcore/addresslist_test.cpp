// The address list's core: the column texts and every sort rule of a header click.
#include <gtest/gtest.h>

#include <QCollator>
#include <QLocale>
#include <QString>
#include <algorithm>
#include <random>
#include <vector>

#include "AddressListColumns.h"
#include "AddressListSorter.h"
#include "GreetingSeason.h"
#include "TestRecords.h"

namespace {

int column(RecordItemId item) {
    return AddressListColumns::IndexOf(item);
}

TEST(AddressListColumns, TextsOfAFullRecord) {
    TUserInfo r;
    r.PerSonalKana_1 = cp("ヤマダ");
    r.PerSonalKana_2 = cp("タロウ");
    r.PerSonalName_1 = cp("山田");
    r.PerSonalName_2 = cp("太郎");
    r.PerSonalZip_1 = "100";
    r.PerSonalZip_2 = "0001";
    r.PerSonalTel_3 = "03-1111-2222";
    r.PersonalSex = TThSex::tsMale;
    r.OfficeZip_1 = "530";
    r.CommonBirthday = makeDate(1970, 4, 1);
    r.CommonRegistDate = makeDate(2024, 1, 9) + 0.75;
    r.CommonJointNameObj_3.PrintName = cp("花子");
    r.CommonJointNameObj_3.HonorificTitle = cp("様");
    r.CommonInsertStr_4 = "ins4";
    r.CommonMemo = "memo";
    r.CommonPrintCheck = true;
    r.CommonUseTypePersonal = true;

    const std::pair<int, const char*> expected[] = {
        {0, "●"},           {1, "ヤマダ タロウ"}, {2, "山田 太郎"}, {4, "100-0001"},    {9, "03-1111-2222"},
        {13, "1970/04/01"}, {15, "男性"},         {18, "530"},      {33, "花子"},       {34, "様"},
        {29, ""},           {42, "ins4"},         {43, "個人用"},   {44, "2024/01/09"}, {45, "memo"},
    };
    for (const auto& [column, text] : expected)
        EXPECT_EQ(sjis::toUtf8(AddressListColumns::Text(r, column)), text) << "column " << column;
    r.CommonBirthday = bornYearsAgo(41);
    EXPECT_EQ(AddressListColumns::Text(r, 14), "41");

    r.CommonPrintCheck = false;
    r.CommonUseTypePersonal = false;
    r.PersonalSex = TThSex::tsNone;
    EXPECT_EQ(AddressListColumns::Text(r, 0), "");
    EXPECT_EQ(sjis::toUtf8(AddressListColumns::Text(r, 43)), "会社用");
    EXPECT_EQ(sjis::toUtf8(AddressListColumns::Text(r, 15)), "未設定");

    // 喪中 for the season ahead, at the end.
    EXPECT_EQ(AddressListColumns::Text(r, 46), "");
    const int year = GreetingSeason::GreetedYear(today());
    GreetingSeason::AddMourning(r, makeDate(year - 2, 12, 1), "");
    EXPECT_EQ(AddressListColumns::Text(r, 46), ""); // the season before
    GreetingSeason::AddMourning(r, makeDate(year - 1, 12, 1), "");
    EXPECT_EQ(sjis::toUtf8(AddressListColumns::Text(r, 46)), "●");

    EXPECT_EQ(AddressListColumns::Count(), 47);
    EXPECT_EQ(sjis::toUtf8(AddressListColumns::Header(46)), "喪中");
    EXPECT_EQ(sjis::toUtf8(AddressListColumns::Header(9)), "FAX");
    EXPECT_EQ(sjis::toUtf8(AddressListColumns::Header(16)), "フリガナ");
    EXPECT_EQ(sjis::toUtf8(AddressListColumns::Header(36)), "連名４敬称");
    EXPECT_EQ(sjis::toUtf8(AddressListColumns::Header(45)), "備考");
}

// Sorts a view of the book by `column` and gives the names in their new order.
class SortTest : public ::testing::Test {
protected:
    TUserInfo* add(const char* name) {
        TUserInfo* r = book.Add(makeRecord("", name));
        return r;
    }
    std::vector<std::string> sorted(int column, bool ascending) {
        TUserInfoList view(TUserInfoList::Ownership::Reference);
        for (int i = 0; i < book.Count(); ++i)
            view.Add(book.Items(i));
        SortViewList(view, column, ascending);
        EXPECT_EQ(view.Count(), book.Count());
        return namesOf(view);
    }
    using Names = std::vector<std::string>;
    TUserInfoList book;
};

TEST_F(SortTest, TextColumnsUseJapaneseCollationIgnoringCase) {
    add("b")->PerSonalKana_1 = cp("イトウ");
    add("A")->PerSonalKana_1 = cp("あおき");
    add("C")->PerSonalKana_1 = cp("ウエノ");
    add("a2")->PerSonalKana_1 = cp("アオヤマ");
    EXPECT_EQ(sorted(column(RecordItemId::PersonalFullNameKana), true), (Names{"A", "a2", "b", "C"}));
    EXPECT_EQ(sorted(column(RecordItemId::PersonalFullNameKana), false), (Names{"C", "b", "a2", "A"}));
    EXPECT_EQ(sorted(2, true), (Names{"A", "a2", "b", "C"})); // 名前: case does not count
}

TEST_F(SortTest, FaxAndOtherTextColumnsSortByTheShownText) {
    add("x")->PerSonalTel_3 = "03-2222-0000";
    add("y")->PerSonalTel_3 = "";
    add("z")->PerSonalTel_3 = "03-1111-0000";
    EXPECT_EQ(sorted(9, true), (Names{"y", "z", "x"}));
    add("w")->OfficeZip_1 = "001";
    EXPECT_EQ(sorted(18, false)[0], "w"); // 会社郵便番号
}

TEST_F(SortTest, MarksUseTypeAgeSexAndDates) {
    TUserInfo* a = add("a");
    TUserInfo* b = add("b");
    TUserInfo* c = add("c");
    a->CommonPrintCheck = true;
    EXPECT_EQ(sorted(column(RecordItemId::CommonPrintCheck), true), (Names{"b", "c", "a"}));
    EXPECT_EQ(sorted(column(RecordItemId::CommonPrintCheck), false), (Names{"a", "b", "c"}));

    b->CommonUseTypePersonal = true; // 個人用 after 会社用
    EXPECT_EQ(sorted(column(RecordItemId::CommonUseTypePersonal), true), (Names{"a", "c", "b"}));

    // Ages 9, 10 and 100: as numbers, not as text.
    const TDate today = ::today();
    const DateParts now = decodeDate(today);
    a->CommonBirthday = makeDate(now.year - 10, 1, 1);
    b->CommonBirthday = makeDate(now.year - 100, 1, 1);
    c->CommonBirthday = makeDate(now.year - 9, 1, 1);
    EXPECT_EQ(sorted(column(RecordItemId::PersonalAge), true), (Names{"c", "a", "b"}));
    EXPECT_EQ(sorted(column(RecordItemId::CommonBirthday), true), (Names{"b", "a", "c"}));
    // A birthday never set shows empty, age too, yet sorts as the stored day zero: the oldest.
    TUserInfo* d = add("d");
    EXPECT_EQ(AddressListColumns::Text(*d, column(RecordItemId::CommonBirthday)), "");
    EXPECT_EQ(AddressListColumns::Text(*d, column(RecordItemId::PersonalAge)), "");
    EXPECT_EQ(sorted(column(RecordItemId::CommonBirthday), true), (Names{"d", "b", "a", "c"}));
    EXPECT_EQ(sorted(column(RecordItemId::PersonalAge), false)[0], "d");
    book.Delete(book.Count() - 1);

    // The enumeration names: tsFemale, tsMale, tsNone.
    a->PersonalSex = TThSex::tsNone;
    b->PersonalSex = TThSex::tsMale;
    c->PersonalSex = TThSex::tsFemale;
    EXPECT_EQ(sorted(column(RecordItemId::PersonalSex), true), (Names{"c", "b", "a"}));

    // Entry dates: the date text, so the time of day plays no part and equal days keep their order.
    a->CommonRegistDate = makeDate(2024, 3, 1) + 0.9;
    b->CommonRegistDate = makeDate(2023, 12, 31);
    c->CommonRegistDate = makeDate(2024, 3, 1) + 0.1;
    EXPECT_EQ(sorted(column(RecordItemId::CommonRegistDate), true), (Names{"b", "a", "c"}));
    EXPECT_EQ(sorted(column(RecordItemId::CommonRegistDate), false), (Names{"a", "c", "b"}));
}

} // namespace

namespace {

// ASCII texts (mail addresses, telephone numbers) sort by character weights read from the
// collator; the order must be the collator's own.
TEST_F(SortTest, AsciiTextsSortAsTheCollationDoes) {
    const char alphabet[] = " -.@_()+/0189AaBbYyZz\t!#~'";
    std::mt19937 random(7);
    std::vector<std::string> texts = {"",
                                      "a",
                                      "A",
                                      "ab",
                                      "a-b",
                                      "aB",
                                      "a b",
                                      "user1@example.com",
                                      "User1@Example.com",
                                      "03-1234-5678",
                                      "0312345678",
                                      "03-1234"};
    for (int i = 0; i < 400; ++i) {
        std::string text;
        for (int n = static_cast<int>(random() % 6); n > 0; --n)
            text += alphabet[random() % (sizeof alphabet - 1)];
        texts.push_back(text);
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
        add(std::to_string(i).c_str())->PerSonalMail_1 = texts[i];
    const Names byWeights = sorted(10, true); // all ASCII

    // The collator's order of the same texts, with its keys.
    QCollator collator(QLocale(QLocale::Japanese, QLocale::Japan));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    for (std::size_t k = 1; k < byWeights.size(); ++k) {
        const std::string& before = texts[std::stoul(byWeights[k - 1])];
        const std::string& after = texts[std::stoul(byWeights[k])];
        EXPECT_LE(collator.compare(QString::fromLatin1(before.c_str()), QString::fromLatin1(after.c_str())),
                  0)
            << "'" << before << "' before '" << after << "'";
    }
    // Equal texts keep their order: "a" and "A" differ in case only.
    const auto a = std::find(byWeights.begin(), byWeights.end(), "1");
    ASSERT_NE(a, byWeights.end());
    EXPECT_EQ(*(a + 1), "2");
}

} // namespace

// 重複チェック on a small book: the pairs side by side, and each of the four answers — keep the left,
// keep the right, merge, and mark as two customers, which is stored and hides the pair for good.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "TempDir.h"
#include "TestRecords.h"
#include "UnitFormDuplicates.h"
#include "WidgetTestSupport.h"

namespace {

void addHistory(TUserInfo& r, TDateTime day, const char* item, const char* content) {
    THistoryObject* h = r.CommonHistoryObjectList.Add();
    h->HistoryDate = static_cast<TDate>(day);
    h->HistoryTitle = cp(item);
    h->HistoryContent = cp(content);
}

std::vector<std::string> historyOf(const TUserInfo& r) {
    std::vector<std::string> out;
    for (int i = 0; i < r.CommonHistoryObjectList.Count(); ++i) {
        const THistoryObject& h = *r.CommonHistoryObjectList.Items(i);
        out.push_back(sjis::toUtf8(h.HistoryTitle + " " + h.HistoryContent));
    }
    return out;
}

// Two records of one customer (once with the address, once with the mail and the birthday), two of
// another sharing a mail address, and a third customer with the first one's telephone.
struct Book {
    Book() {
        left = list.Add(makeRecord("ヤマダ", "山田"));
        left->PerSonalKana_2 = cp("タロウ");
        left->PerSonalName_2 = cp("太郎");
        left->PerSonalTel_1 = "03-1111-2222";
        left->PerSonalAddress_1 = cp("東京都千代田区丸の内1-1");
        addHistory(*left, makeDate(2023, 12, 1), "年賀状送付", "2024年");
        right = list.Add(makeRecord("ﾔﾏﾀﾞ", "山田"));
        right->PerSonalKana_2 = cp("ﾀﾛｳ");
        right->PerSonalName_2 = cp("太郎");
        right->PerSonalTel_1 = "03-1111-2222";
        right->PerSonalMail_1 = "taro@example.jp";
        right->PerSonalAddress_1 = cp("東京都港区芝公園4-2-8");
        right->CommonBirthday = makeDate(1980, 6, 2);
        addHistory(*right, makeDate(2024, 3, 5), "来店", "");
        list.Add(makeRecord("スズキ", "鈴木 花子"))->PerSonalMail_1 = "hanako@example.jp";
        list.Add(makeRecord("スズキ", "鈴木　花子"))->OfficeMail_1 = "hanako@example.jp";
        list.Add(makeRecord("サトウ", "佐藤"))->PerSonalTel_1 = "03-1111-2222";
    }
    TUserInfoList list;
    TUserInfo *left = nullptr, *right = nullptr;
};

class DuplicatesWindowTest : public ::testing::Test {
protected:
    void SetUp() override { open(book.list); }

    void open(TUserInfoList& list) {
        window = std::make_unique<TFormDuplicates>();
        window->SetTarget(list, [this] { ++changes; });
        window->show();
    }
    QTableWidget* pairs() { return child<QTableWidget>(*window, "GridPairs"); }
    QTableWidget* compare() { return child<QTableWidget>(*window, "GridCompare"); }
    void press(const char* name) { QTest::mouseClick(child<QPushButton>(*window, name), Qt::LeftButton); }
    // The compared row of that label: both sides and whether it stands out.
    std::tuple<QString, QString, bool> compared(const QString& label) {
        for (int row = 0; row < compare()->rowCount(); ++row)
            if (compare()->verticalHeaderItem(row)->text() == label)
                return {compare()->item(row, 0)->text(), compare()->item(row, 1)->text(),
                        compare()->item(row, 0)->font().bold()};
        ADD_FAILURE() << label.toStdString();
        return {};
    }

    Book book;
    std::unique_ptr<TFormDuplicates> window;
    int changes = 0;
};

TEST_F(DuplicatesWindowTest, ListsThePairsAndShowsTheSelectedOneSideBySide) {
    ASSERT_EQ(window->PairCount(), 2);
    EXPECT_EQ(pairs()->item(0, 0)->text(), "山田 太郎（ヤマダ タロウ）");
    EXPECT_EQ(pairs()->item(0, 1)->text(), "山田 太郎（ﾔﾏﾀﾞ ﾀﾛｳ）");
    EXPECT_EQ(pairs()->item(0, 2)->text(), "名前と電話、読みと電話");
    EXPECT_EQ(pairs()->item(1, 2)->text(), "名前とメール");
    EXPECT_EQ(compared("電話"), std::make_tuple(QString("03-1111-2222"), QString("03-1111-2222"), false));
    EXPECT_EQ(compared("メール１"), std::make_tuple(QString(), QString("taro@example.jp"), true));
    EXPECT_TRUE(std::get<2>(compared("住所１")));

    window->SelectPair(1);
    EXPECT_EQ(std::get<1>(compared("名前")), "鈴木　花子");
    EXPECT_EQ(changes, 0);
}

TEST_F(DuplicatesWindowTest, KeepingOneSideDeletesTheOther) {
    struct Case {
        const char* button;
        const char* address; // of the record that stays
    };
    const Case cases[] = {{"BtnKeepFirst", "東京都千代田区丸の内1-1"},
                          {"BtnKeepSecond", "東京都港区芝公園4-2-8"}};
    for (const Case& c : cases) {
        Book fresh;
        changes = 0;
        open(fresh.list);
        press(c.button);
        ASSERT_EQ(fresh.list.Count(), 4) << c.button;
        EXPECT_EQ(sjis::toUtf8(fresh.list.Items(0)->PerSonalAddress_1), c.address) << c.button;
        EXPECT_EQ(sjis::toUtf8(fresh.list.Items(1)->PerSonalName_1), "鈴木 花子") << c.button;
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(window->PairCount(), 1); // the other pair, now selected
        EXPECT_EQ(pairs()->item(0, 2)->text(), "名前とメール");
        EXPECT_TRUE(child<QPushButton>(*window, "BtnMerge")->isEnabled());
    }
}

TEST_F(DuplicatesWindowTest, MergingKeepsBothHistoriesAndFillsOnlyTheEmptyFields) {
    press("BtnMerge");
    ASSERT_EQ(book.list.Count(), 4);
    TUserInfo* kept = book.list.Items(0);
    EXPECT_EQ(kept, book.left);
    EXPECT_EQ(sjis::toUtf8(kept->PerSonalAddress_1), "東京都千代田区丸の内1-1"); // its own stays
    EXPECT_EQ(kept->PerSonalMail_1, "taro@example.jp");                          // filled from the right
    EXPECT_EQ(kept->CommonBirthday, makeDate(1980, 6, 2));
    EXPECT_EQ(sjis::toUtf8(kept->PersonalFullNameKana()), "ヤマダ タロウ");
    EXPECT_EQ(historyOf(*kept), (std::vector<std::string>{"年賀状送付 2024年", "来店 "}));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(window->PairCount(), 1);
}

TEST_F(DuplicatesWindowTest, TwoCustomersMarkedAsDifferentAreNotShownAgain) {
    window->SelectPair(1);
    press("BtnDifferent");
    ASSERT_EQ(book.list.Count(), 5); // nothing deleted
    EXPECT_EQ(historyOf(*book.list.Items(2)), std::vector<std::string>{"重複ではない スズキ"});
    EXPECT_EQ(historyOf(*book.list.Items(3)), std::vector<std::string>{"重複ではない スズキ"});
    EXPECT_EQ(book.list.Items(2)->CommonHistoryObjectList.Items(0)->HistoryDate, today());
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(window->PairCount(), 1);
    EXPECT_EQ(pairs()->item(0, 2)->text(), "名前と電話、読みと電話");

    // Stored in the book: after saving and opening it again the pair stays hidden.
    TempDir dir("zorvane-duplicates");
    ASSERT_TRUE(book.list.SaveToFile(dir.File("book.ZVN")));
    TUserInfoList reopened;
    ASSERT_TRUE(reopened.LoadFromFile(dir.File("book.ZVN")));
    open(reopened);
    EXPECT_EQ(window->PairCount(), 1);
}

} // namespace

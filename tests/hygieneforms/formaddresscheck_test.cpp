// 住所チェック over a small book against the dictionary the program ships: the rows it lists and the
// one-click fixes, which write the code or the dictionary's part of the address and nothing else.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "ShippedAddressChecker.h"
#include "TestRecords.h"
#include "UnitFormAddressCheck.h"
#include "WidgetTestSupport.h"

namespace {

TUserInfo* addCustomer(TUserInfoList& book, const char* kana, const char* name, const char* zip1,
                       const char* zip2, const char* address1, const char* address2 = "") {
    TUserInfo* r = book.Add(makeRecord(kana, name));
    r->CommonUseTypePersonal = true;
    r->PerSonalZip_1 = zip1;
    r->PerSonalZip_2 = zip2;
    r->PerSonalAddress_1 = cp(address1);
    r->PerSonalAddress_2 = cp(address2);
    return r;
}

class AddressCheckWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The code is another town's: the code is the fix.
        otherCode =
            addCustomer(book, "オオテ", "大手", "100", "0005", "東京都千代田区大手町1-1", "大手ビル3階");
        otherCode->CommonPrintCheck = true;
        // The town is misspelt under a known code: the address is the fix.
        misspelt =
            addCustomer(book, "マルノウチ", "丸内", "100", "0005", "東京都千代田区丸之内2-7-2", "ＪＰタワー");
        // A city-wide code with two cities: the user picks the second.
        twoCities = addCustomer(book, "タマ", "多摩", "206", "0000", "東京都多磨市落合1-1");
        twoCities->CommonPrintCheck = true;
        // Right at home, a code the dictionary does not know at the office.
        fine = addCustomer(book, "カスミ", "霞", "100", "0013", "東京都千代田区霞ヶ関1-3-1");
        fine->OfficeZip_1 = "999";
        fine->OfficeZip_2 = "9999";
        fine->OfficeAddress_1 = cp("東京都千代田区大手町2-1");
        window.SetTarget(book, shippedAddressChecker(), false, [this] { ++changes; });
        window.show();
    }

    QTableWidget* grid() { return child<QTableWidget>(window, "GridProblems"); }
    QString cell(int row, int column) { return grid()->item(row, column)->text(); }
    QComboBox* choice(int row) { return qobject_cast<QComboBox*>(grid()->cellWidget(row, 6)); }
    void clickFix(int row) {
        auto* button = qobject_cast<QPushButton*>(grid()->cellWidget(row, 7));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents(); // the fix is queued: it rebuilds the button's grid
    }
    static std::string zipOf(const TUserInfo* r) { return r->PerSonalZip_1 + "-" + r->PerSonalZip_2; }

    TUserInfoList book;
    TUserInfo *otherCode = nullptr, *misspelt = nullptr, *twoCities = nullptr, *fine = nullptr;
    TFormAddressCheck window;
    int changes = 0;
};

TEST_F(AddressCheckWindowTest, ListsEachDisagreementWithTheDictionarysCandidates) {
    ASSERT_EQ(window.RowCount(), 4);
    EXPECT_EQ(child<QLabel>(window, "LblSummary")->text(),
              "郵便番号辞書と一致しない住所が 4 件あります。候補を選んで修正できます。");
    struct Row {
        const char *reading, *block, *zip, *address, *verdict, *button;
        QStringList candidates;
    };
    const Row rows[] = {
        {"オオテ",
         "個人",
         "100-0005",
         "東京都千代田区大手町1-1",
         "住所は別の郵便番号のものです",
         "番号を修正",
         {"100-0004 東京都千代田区大手町"}},
        {"マルノウチ",
         "個人",
         "100-0005",
         "東京都千代田区丸之内2-7-2",
         "住所が郵便番号の地域と違います",
         "住所を修正",
         {"100-0005 東京都千代田区丸の内"}},
        {"タマ",
         "個人",
         "206-0000",
         "東京都多磨市落合1-1",
         "住所が郵便番号の地域と違います",
         "住所を修正",
         {"206-0000 東京都多摩市", "206-0000 東京都稲城市"}},
        {"カスミ",
         "会社",
         "999-9999",
         "東京都千代田区大手町2-1",
         "辞書にない郵便番号です",
         "番号を修正",
         {"100-0004 東京都千代田区大手町"}},
    };
    for (int row = 0; row < 4; ++row) {
        const Row& r = rows[row];
        EXPECT_EQ(cell(row, 0), r.reading);
        EXPECT_EQ(cell(row, 2), r.block);
        EXPECT_EQ(cell(row, 3), r.zip);
        EXPECT_EQ(cell(row, 4), r.address);
        EXPECT_EQ(cell(row, 5), r.verdict);
        EXPECT_EQ(qobject_cast<QPushButton*>(grid()->cellWidget(row, 7))->text(), r.button);
        QStringList offered;
        for (int i = 0; i < choice(row)->count(); ++i)
            offered << choice(row)->itemText(i);
        EXPECT_EQ(offered, r.candidates) << r.reading;
    }

    // Only the marked customers, and back.
    child<QCheckBox>(window, "CBMarkedOnly")->setChecked(true);
    ASSERT_EQ(window.RowCount(), 2);
    EXPECT_EQ(cell(0, 0), "オオテ");
    EXPECT_EQ(cell(1, 0), "タマ");
    child<QCheckBox>(window, "CBMarkedOnly")->setChecked(false);
    EXPECT_EQ(window.RowCount(), 4);
    EXPECT_EQ(changes, 0);
}

TEST_F(AddressCheckWindowTest, OneClickWritesTheCodeOrTheDictionaryPartAndNothingElse) {
    clickFix(0); // オオテ: the code
    EXPECT_EQ(zipOf(otherCode), "100-0004");
    EXPECT_EQ(sjis::toUtf8(otherCode->PerSonalAddress_1), "東京都千代田区大手町1-1");
    EXPECT_EQ(sjis::toUtf8(otherCode->PerSonalAddress_2), "大手ビル3階");
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(window.RowCount(), 3); // the row is gone
    EXPECT_EQ(cell(0, 0), "マルノウチ");

    clickFix(0); // マルノウチ: the town's spelling
    EXPECT_EQ(sjis::toUtf8(misspelt->PerSonalAddress_1), "東京都千代田区丸の内2-7-2");
    EXPECT_EQ(sjis::toUtf8(misspelt->PerSonalAddress_2), "ＪＰタワー");
    EXPECT_EQ(zipOf(misspelt), "100-0005");

    choice(0)->setCurrentIndex(1); // タマ: the second city
    clickFix(0);
    EXPECT_EQ(sjis::toUtf8(twoCities->PerSonalAddress_1), "東京都稲城市落合1-1");
    EXPECT_EQ(zipOf(twoCities), "206-0000");

    clickFix(0); // カスミ's office code; the personal block is not touched
    EXPECT_EQ(fine->OfficeZip_1 + "-" + fine->OfficeZip_2, "100-0004");
    EXPECT_EQ(sjis::toUtf8(fine->OfficeAddress_1), "東京都千代田区大手町2-1");
    EXPECT_EQ(zipOf(fine), "100-0013");
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(window.RowCount(), 0);
    EXPECT_EQ(child<QLabel>(window, "LblSummary")->text(),
              "すべての郵便番号と住所が郵便番号辞書と一致しています。");
}

TEST_F(AddressCheckWindowTest, TextsStandOnOneLineAndTheFixButtonsStayInSight) {
    QTableWidget* grid = this->grid();
    // Qt's own measure of the cells on one line: without wrapping it does not bound them by the column.
    grid->setWordWrap(false);
    // 住所は… and 住所が… are both listed; the short columns give the address its room.
    for (int column = 0; column <= 5; ++column)
        EXPECT_LE(static_cast<QAbstractItemView*>(grid)->sizeHintForColumn(column), grid->columnWidth(column))
            << grid->horizontalHeaderItem(column)->text().toStdString();
    // The address gives way: no sideways scrolling, the last column ends in view.
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
    EXPECT_LE(grid->columnViewportPosition(7) + grid->columnWidth(7), grid->viewport()->width());
    EXPECT_GT(grid->columnWidth(4), grid->columnWidth(5));
}

} // namespace

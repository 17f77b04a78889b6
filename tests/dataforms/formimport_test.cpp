// The import dialog driven by its controls: the grid and preview, assignments, the encoding
// choice and the import itself.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "RecordedMessages.h"
#include "UnitFormImport.h"
#include "UnitUserInfo.h"
#include "WidgetTestSupport.h"
#include "fileio.h"
#include "sjis.h"

namespace {

std::string fixture(const char* name) {
    std::string bytes;
    EXPECT_TRUE(readWholeFile(std::string(CSV_TEST_DATA_DIR) + "/" + name, bytes)) << name;
    return bytes;
}

class FormImportTest : public ::testing::Test {
protected:
    template <class T> T* control(const char* name) { return child<T>(form, name); }
    QTableWidget* grid() { return control<QTableWidget>("SGMain"); }
    void click(const char* name) {
        QTest::mouseClick(form.findChild<QAbstractButton*>(name), Qt::LeftButton);
    }
    QString shown(int row) { return grid()->item(row, 0)->text(); }
    QString assigned(int row) { return grid()->item(row, 1)->text(); }
    // Assigns the list item with this text to a grid row.
    void assign(int row, const char* item) {
        grid()->setCurrentCell(row, 0);
        const auto found =
            control<QListWidget>("ListBoxContents")->findItems(QString::fromUtf8(item), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << item;
        control<QListWidget>("ListBoxContents")->setCurrentItem(found[0]);
        click("SBAddContent");
    }

    RecordedMessages messages;
    TFormImport form;
    TUserInfoList book;
};

} // namespace

TEST_F(FormImportTest, PreviewWithWrapAroundAndTheWidestLine) {
    ASSERT_TRUE(form.SetSource("a,b\r\n\"x#BR#y\"\r\n1,2,3,4\r\n", "/tmp/three.csv", book));
    EXPECT_EQ(grid()->rowCount(), 4);
    EXPECT_EQ(control<QLabel>("LblPageCount")->text(), "1/3");
    EXPECT_EQ(shown(0), "a");
    EXPECT_EQ(shown(3), "");
    click("SBNext");
    EXPECT_EQ(shown(0), "xy");
    EXPECT_EQ(shown(1), "");
    click("SBNext");
    click("SBNext");
    EXPECT_EQ(control<QLabel>("LblPageCount")->text(), "1/3");
    click("SBPrev");
    EXPECT_EQ(control<QLabel>("LblPageCount")->text(), "3/3");
    EXPECT_EQ(shown(3), "4");

    ASSERT_TRUE(form.SetSource("", "/tmp/empty.csv", book));
    EXPECT_EQ(control<QLabel>("LblPageCount")->text(), "0/0");
    click("SBNext");
    EXPECT_EQ(grid()->rowCount(), 0);
}

TEST_F(FormImportTest, AnItemIsAssignedToOneFieldOnly) {
    ASSERT_TRUE(form.SetSource("a,b,c\r\n", "/tmp/one.csv", book));
    grid()->setCurrentCell(1, 0);
    control<QListWidget>("ListBoxContents")->setCurrentItem(nullptr);
    click("SBAddContent");
    EXPECT_EQ(messages.take(), QStringList{QString::fromUtf8("追加する項目を選択して下さい")});

    assign(0, "個人名前");
    assign(2, "備考");
    EXPECT_EQ(assigned(0), QString::fromUtf8("個人名前"));
    assign(1, "個人名前");
    EXPECT_EQ(assigned(0), "");
    EXPECT_EQ(assigned(1), QString::fromUtf8("個人名前"));
    grid()->setCurrentCell(2, 0);
    click("SBDelContent");
    EXPECT_EQ(assigned(2), "");
    EXPECT_EQ(form.Options().assignments, (std::vector<std::string>{"", sjis::fromUtf8("個人名前"), ""}));

    // The assignments stay for the next file.
    ASSERT_TRUE(form.SetSource("1,2\r\n", "/tmp/two.csv", book));
    EXPECT_EQ(assigned(1), QString::fromUtf8("個人名前"));
    EXPECT_TRUE(messages.take().isEmpty());
}

TEST_F(FormImportTest, ImportSkipsTheFirstLineAndReports) {
    ASSERT_TRUE(form.SetSource(fixture("customers-sjis.csv"), "/tmp/customers-sjis.csv", book));
    assign(0, "個人フリガナ");
    assign(1, "個人名前");
    control<QCheckBox>("CBFirstLineDisregarded")->setChecked(true);
    control<QRadioButton>("RBUseTypeOffice")->setChecked(true);
    form.show();
    click("BtnImport");
    EXPECT_EQ(messages.take(), QStringList{QString::fromUtf8("10件の追加を完了しました")});
    EXPECT_EQ(form.result(), QDialog::Accepted);
    ASSERT_EQ(book.Count(), 10);
    EXPECT_EQ(sjis::toUtf8(book.Items(0)->PersonalFullName()), "山田 太郎");
    EXPECT_EQ(sjis::toUtf8(book.Items(1)->PersonalFullName()), "ヤマモト タロウ");
    EXPECT_FALSE(book.Items(0)->CommonUseTypePersonal);
}

TEST_F(FormImportTest, EncodingChoiceAndTextsCodePage932CannotHold) {
    auto* encoding = control<QComboBox>("CBEncoding");
    ASSERT_TRUE(form.SetSource(fixture("customers-utf8.csv"), "/tmp/customers-utf8.csv", book));
    EXPECT_EQ(encoding->currentIndex(), 0); // 自動
    EXPECT_EQ(shown(0), QString::fromUtf8("フリガナ"));
    // Shift-JIS for a UTF-8 file: its bytes are no Shift-JIS, said as for the other way round.
    encoding->setCurrentIndex(1);
    EXPECT_EQ(messages.take(),
              QStringList{QString::fromUtf8("1行目が Shift-JIS として読めないため、インポートできません")});
    EXPECT_EQ(encoding->currentIndex(), 0);
    EXPECT_EQ(shown(0), QString::fromUtf8("フリガナ"));
    encoding->setCurrentIndex(2);
    EXPECT_EQ(shown(0), QString::fromUtf8("フリガナ"));

    // UTF-8 for a Shift-JIS file: said, and the file stays read as it was.
    ASSERT_TRUE(form.SetSource(fixture("customers-sjis.csv"), "/tmp/customers-sjis.csv", book));
    EXPECT_EQ(encoding->currentIndex(), 0);
    encoding->setCurrentIndex(2);
    EXPECT_EQ(messages.take(),
              QStringList{QString::fromUtf8("1行目が UTF-8 として読めないため、インポートできません")});
    EXPECT_EQ(encoding->currentIndex(), 0);
    EXPECT_EQ(shown(0), QString::fromUtf8("フリガナ"));

    EXPECT_FALSE(form.SetSource("a\r\nb\r\n\xF0\x9F\x98\x80\r\n", "/tmp/emoji.csv", book));
    EXPECT_EQ(messages.take(), QStringList{QString::fromUtf8(
                                   "3行目に Shift-JIS で表せない文字があるため、インポートできません")});
    EXPECT_EQ(book.Count(), 0);
}

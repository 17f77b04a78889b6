// The lookup dialog driven by its control names over a small dictionary file.
#include "UnitFormSearchZip.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "RecordedMessages.h"
#include "TempDir.h"
#include "WidgetTestSupport.h"
#include "fileio.h"
#include "sjis.h"

namespace {

using Fields = TFormSearchZip::ZipFields;

class FormSearchZipTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(writeFileAtomic(dict, sjis::fromUtf8("1000005,東京都千代田区丸の内\r\n"
                                                         "1000004,東京都千代田区大手町\r\n"
                                                         "1000005,東京都千代田区丸の内ＪＰタワー\r\n"
                                                         "1010000,東京都千代田区\r\n"
                                                         "東京都港区\r\n")));
        // The test plays the user while the dialog is shown.
        form.SetShowModal([this](TFormSearchZip& f) {
            ++showings;
            f.setResult(0);
            f.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
            user(f);
            EXPECT_FALSE(f.isVisible()) << "the dialog stayed open";
            return f.result();
        });
    }
    void TearDown() override {
        EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('|').toStdString();
    }

    QTreeView* list() { return child<QTreeView>(form, "LVZipList"); }
    QStringList column(int c) {
        QStringList out;
        for (int r = 0; r < list()->model()->rowCount(); ++r)
            out << list()->model()->index(r, c).data().toString();
        return out;
    }
    void select(int row) { list()->setCurrentIndex(list()->model()->index(row, 1)); }
    void doubleClick(int row) {
        // As a real mouse sends it: press, release, then the double click.
        const QPoint at = list()->visualRect(list()->model()->index(row, 1)).center();
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, at);
    }

    TempDir temp{"zorvane-searchzip"};
    std::string dict = temp.File("zip.dat");
    RecordedMessages messages;
    TFormSearchZip form{dict};
    std::function<void(TFormSearchZip&)> user;
    int showings = 0;
};

TEST_F(FormSearchZipTest, ByCodeListsThePrefixInFileOrderAndReturnsTheChosenRow) {
    QStringList captions, addresses, label;
    user = [&](TFormSearchZip& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("郵便番号検索"));
        EXPECT_FALSE(f.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        QAbstractItemModel* model = list()->model();
        EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("〒"));
        EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("住所"));
        EXPECT_EQ(list()->columnWidth(0), 75);
        EXPECT_EQ(list()->selectionMode(), QAbstractItemView::SingleSelection);
        EXPECT_EQ(list()->selectionBehavior(), QAbstractItemView::SelectRows);
        captions = column(0);
        addresses = column(1);
        label << child<QLabel>(f, "LblSearchWord")->text();
        select(2);
        child<QPushButton>(f, "BtnOK")->click();
    };
    Fields fields{"100", "", "元の住所"};
    ASSERT_TRUE(form.SearchZip(fields, false));
    EXPECT_EQ(captions, (QStringList{"100-0005", "100-0004", "100-0005"}));
    EXPECT_EQ(addresses, (QStringList{"東京都千代田区丸の内", "東京都千代田区大手町",
                                      "東京都千代田区丸の内ＪＰタワー"}));
    EXPECT_EQ(label, QStringList{"検索キー：100-"});
    EXPECT_EQ(fields.Zip1, "100");
    EXPECT_EQ(fields.Zip2, "0005");
    EXPECT_EQ(fields.Address, "東京都千代田区丸の内ＪＰタワー");

    // A full code finds only its own lines; the signature with in-out strings.
    user = [&](TFormSearchZip&) {
        captions = column(0);
        label << child<QLabel>(form, "LblSearchWord")->text();
        doubleClick(0);
    };
    QString zip1 = "101", zip2 = "0000", address;
    ASSERT_TRUE(form.SearchZip(zip1, zip2, false, address));
    EXPECT_EQ(captions, QStringList{"101-0000"});
    EXPECT_EQ(label.last(), "検索キー：101-0000");
    EXPECT_EQ(address, "東京都千代田区");
}

// The one hit of a lookup is selected, so Enter on the list (or OK) takes it; a code in
// full-width digits and dashes is looked up as the half-width one.
TEST_F(FormSearchZipTest, AFullWidthCodeWithOneHitIsChosenByEnter) {
    QString label;
    user = [&](TFormSearchZip& f) {
        label = child<QLabel>(f, "LblSearchWord")->text();
        EXPECT_EQ(list()->selectionModel()->selectedRows().size(), 1);
        EXPECT_EQ(QApplication::focusWidget(), list());
        QTest::keyClick(list(), Qt::Key_Return);
    };
    Fields fields{QStringLiteral("１０１"), QStringLiteral("００００"), "元の住所"};
    ASSERT_TRUE(form.SearchZip(fields, false));
    EXPECT_EQ(label, QStringLiteral("検索キー：101-0000"));
    EXPECT_EQ(fields.Zip1, "101");
    EXPECT_EQ(fields.Zip2, "0000");
    EXPECT_EQ(fields.Address, "東京都千代田区");

    // With several hits nothing is chosen for the user.
    user = [&](TFormSearchZip& f) {
        EXPECT_TRUE(list()->selectionModel()->selectedRows().isEmpty());
        QTest::keyClick(&f, Qt::Key_Escape);
    };
    fields = {"100", "0005", ""};
    EXPECT_FALSE(form.SearchZip(fields, false));
    // One hit by address is selected too.
    user = [&](TFormSearchZip&) { QTest::keyClick(list(), Qt::Key_Enter); };
    fields = {"", "", "大手町"};
    ASSERT_TRUE(form.SearchZip(fields, true));
    EXPECT_EQ(fields.Zip1, "100");
    EXPECT_EQ(fields.Zip2, "0004");
}

TEST_F(FormSearchZipTest, ByAddressIgnoresLetterCaseAndGivesTheDictionarysText) {
    QStringList captions;
    user = [&](TFormSearchZip& f) {
        captions = column(0);
        EXPECT_EQ(child<QLabel>(f, "LblSearchWord")->text(), QStringLiteral("検索キー：ｊｐ"));
        doubleClick(0);
    };
    Fields fields{"999", "9999", "ｊｐ"};
    ASSERT_TRUE(form.SearchZip(fields, true));
    EXPECT_EQ(captions, QStringList{"100-0005"});
    EXPECT_EQ(fields.Zip1, "100");
    EXPECT_EQ(fields.Zip2, "0005");
    EXPECT_EQ(fields.Address, "東京都千代田区丸の内ＪＰタワー");

    // A line without a comma is the "-" row: its code splits into two empty parts.
    user = [&](TFormSearchZip&) {
        captions = column(0);
        select(0);
        child<QPushButton>(form, "BtnOK")->click();
    };
    fields = {"100", "0005", "港区"};
    ASSERT_TRUE(form.SearchZip(fields, true));
    EXPECT_EQ(captions, QStringList{"-"});
    EXPECT_EQ(fields.Zip1, "");
    EXPECT_EQ(fields.Zip2, "");
    EXPECT_EQ(fields.Address, "東京都港区");
}

TEST_F(FormSearchZipTest, NothingToListShowsTheMessageAndNoDialog) {
    struct Case {
        Fields fields;
        bool byAddress;
        const char* message;
    } cases[] = {
        {{"10", "00005", "x"}, false, "郵便番号が不明です"}, // zip1 shorter than three
        {{"", "", "x"}, false, "郵便番号が不明です"},
        {{"100", "9", "x"}, false, "郵便番号が不明です"}, // no hit
        {{"100", "0005", " \t"}, true, "住所が不明です"}, // blanks only
        {{"100", "0005", "大阪"}, true, "住所が不明です"},
        {{"100", "0005", "港区 "}, true, "住所が不明です"}, // the trailing blank is searched with
    };
    user = [](TFormSearchZip&) { ADD_FAILURE() << "the dialog was shown"; };
    for (const Case& c : cases) {
        Fields fields = c.fields;
        EXPECT_FALSE(form.SearchZip(fields, c.byAddress)) << c.message;
        EXPECT_EQ(messages.take(), QStringList{c.message});
        EXPECT_EQ(fields.Zip1, c.fields.Zip1);
        EXPECT_EQ(fields.Zip2, c.fields.Zip2);
        EXPECT_EQ(fields.Address, c.fields.Address);
    }
    EXPECT_EQ(showings, 0);
}

TEST_F(FormSearchZipTest, OkNeedsASelectedRowAndCancelChangesNothing) {
    user = [&](TFormSearchZip& f) {
        child<QPushButton>(f, "BtnOK")->click();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(messages.take(), QStringList{"郵便番号を選択してください"});
        select(1);
        child<QPushButton>(f, "BtnCancel")->click();
    };
    Fields fields{"100", "", "元の住所"};
    EXPECT_FALSE(form.SearchZip(fields, false));
    EXPECT_EQ(fields.Address, "元の住所");
    EXPECT_EQ(fields.Zip2, "");

    // Escape cancels too, and the next lookup starts with nothing selected.
    user = [&](TFormSearchZip& f) {
        EXPECT_TRUE(list()->selectionModel()->selectedRows().isEmpty());
        QTest::keyClick(&f, Qt::Key_Escape);
    };
    EXPECT_FALSE(form.SearchZip(fields, false));
    EXPECT_EQ(fields.Address, "元の住所");
    EXPECT_EQ(showings, 2);
}

TEST_F(FormSearchZipTest, AnUnreadableDictionaryIsReportedWithItsName) {
    std::filesystem::remove(dict);
    user = [](TFormSearchZip&) { ADD_FAILURE() << "the dialog was shown"; };
    Fields fields{"100", "", "東京"};
    EXPECT_FALSE(form.SearchZip(fields, false));
    EXPECT_FALSE(form.SearchZip(fields, true));
    EXPECT_EQ(messages.kinds, (std::vector<MessageKind>{MessageKind::Error, MessageKind::Error}));
    const QStringList texts = messages.take();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[0].contains(QString::fromStdString(dict))) << texts[0].toStdString();
}

} // namespace

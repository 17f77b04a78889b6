// データ整理 and the vCard import as the main window runs them: the address check against the shipped
// dictionary and the duplicate check open from the toolbar menu and their changes mark the book; the
// print window's question leads to the check of the customers to print; a phone's vCard file comes in
// through the import's file choice, asking before adding customers the book already has.
#include "GuiTestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>

#include "UnitFormAddressCheck.h"
#include "UnitFormDuplicates.h"

namespace {

QString fixture(const char* name) {
    return QStringLiteral(VCARD_FIXTURES_DIR "/") + QString::fromUtf8(name);
}

class DataTidyTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        QDir().mkpath(dataDir + "/zip");
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(ZORVANE_SOURCE_DATA_DIR "/zip/zip.dat"), dataDir + "/zip/zip.dat"));
        TUserInfoList book;
        book.Add(makeRecord("ワタナベ", "渡辺")); // first in the book, last in the list
        // Two wrong codes for the check, the first one marked for printing.
        otherTown(book.Add(makeRecord("アオキ", "青木")), "東京都千代田区大手町1-1")->CommonPrintCheck = true;
        otherTown(book.Add(makeRecord("イトウ", "伊藤")), "東京都千代田区霞が関1-3-1");
        // 山田 太郎 is in the book with the telephone his phone's card also has.
        TUserInfo* yamada = book.Add(makeRecord("ヤマダ", "山田"));
        yamada->PerSonalKana_2 = cp("タロウ");
        yamada->PerSonalName_2 = cp("太郎");
        yamada->PerSonalTel_1 = "03-3211-0001";
        makeForm();
        ASSERT_TRUE(form->OpenFromCommandLine(writeBook(book)));
        ASSERT_TRUE(messages.take().isEmpty());
    }
    static TUserInfo* otherTown(TUserInfo* r, const char* address) {
        r->PerSonalZip_1 = "100";
        r->PerSonalZip_2 = "0005";
        r->PerSonalAddress_1 = cp(address);
        r->CommonUseTypePersonal = true;
        return r;
    }
    TUserInfo* record(const char* name) {
        for (int i = 0; i < form->UserInfoList().Count(); ++i)
            if (sjis::toUtf8(form->UserInfoList().Items(i)->PerSonalName_1) == name)
                return form->UserInfoList().Items(i);
        ADD_FAILURE() << name;
        return nullptr;
    }
    static std::string zipOf(const TUserInfo* r) { return r->PerSonalZip_1 + "-" + r->PerSonalZip_2; }
    // Presses the fix button of the check's first row.
    static void fixFirstRow(QDialog& check) {
        auto* grid = child<QTableWidget>(check, "GridProblems");
        QTest::mouseClick(qobject_cast<QPushButton*>(grid->cellWidget(0, 7)), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
};

TEST_F(DataTidyTest, TheAddressCheckFixesTwoCodesAndTheBookIsChanged) {
    QStringList shown;
    form->SetModalRunner([&](QDialog& dialog) {
        shown << dialog.windowTitle();
        auto& check = dynamic_cast<TFormAddressCheck&>(dialog);
        EXPECT_EQ(check.RowCount(), 2);
        EXPECT_FALSE(child<QCheckBox>(check, "CBMarkedOnly")->isChecked());
        fixFirstRow(check);
        fixFirstRow(check);
        EXPECT_EQ(check.RowCount(), 0);
        return int(QDialog::Rejected);
    });
    control<QAction>("ActionCheckAddresses")->trigger();
    EXPECT_EQ(shown, QStringList{"住所チェック"});
    EXPECT_EQ(zipOf(record("青木")), "100-0004");
    EXPECT_EQ(zipOf(record("伊藤")), "100-0013");
    EXPECT_FALSE(form->Saved());
    EXPECT_EQ(names(), (QStringList{"青木", "伊藤", "山田 太郎", "渡辺"})); // still by reading
    EXPECT_TRUE(shownTitle().contains("*"));
    int zipColumn = 0;
    while (zipColumn < list()->model()->columnCount() &&
           list()->model()->headerData(zipColumn, Qt::Horizontal).toString() != "郵便番号")
        ++zipColumn;
    EXPECT_TRUE(column(zipColumn).contains("100-0004")) << column(zipColumn).join(",").toStdString();
}

TEST_F(DataTidyTest, WithoutTheDictionaryTheCheckSaysSoAndPrintingIsNotHeldUp) {
    ASSERT_TRUE(QFile::remove(dataDir + "/zip/zip.dat"));
    form->SetModalRunner([&](QDialog&) {
        ADD_FAILURE() << "no window without a dictionary";
        return int(QDialog::Rejected);
    });
    control<QAction>("ActionCheckAddresses")->trigger();
    const QStringList said = messages.take();
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].startsWith("郵便番号辞書を読めません: ")) << said[0].toStdString();
    EXPECT_TRUE(form->CheckBeforePrint(form.get(), form->UserInfoList().Marked()));
    EXPECT_TRUE(messages.take().isEmpty());
}

TEST_F(DataTidyTest, BeforePrintingTheCheckShowsTheCustomersToPrint) {
    const std::vector<const TUserInfo*> printed = form->UserInfoList().Marked(); // 青木 only
    int checks = 0;
    form->SetModalRunner([&](QDialog& dialog) {
        ++checks;
        auto& check = dynamic_cast<TFormAddressCheck&>(dialog);
        EXPECT_TRUE(child<QCheckBox>(check, "CBMarkedOnly")->isHidden()); // the printed, nothing else
        EXPECT_EQ(check.RowCount(), 1);
        fixFirstRow(check);
        return int(QDialog::Rejected);
    });
    messages.choices = {0};
    EXPECT_FALSE(form->CheckBeforePrint(form.get(), printed)); // back to the print window
    EXPECT_EQ(messages.take(), QStringList{"印刷する顧客のうち 1 件の郵便番号または住所が郵便番号辞書と"
                                           "一致しません。\n印刷する前に住所チェックで確かめますか？"});
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(zipOf(record("青木")), "100-0004");
    EXPECT_EQ(zipOf(record("伊藤")), "100-0005"); // not printed, not touched
    EXPECT_FALSE(form->Saved());
    // Now they agree: the print goes on without a question.
    EXPECT_TRUE(form->CheckBeforePrint(form.get(), printed));
    EXPECT_TRUE(messages.take().isEmpty());
}

// A customer printed at home whose office block also disagrees, and one printed at the office
// whose home block disagrees: the question counts the printed blocks and the check shows just
// those; from the menu every disagreeing block is listed still.
TEST_F(DataTidyTest, BeforePrintingTheCheckShowsAsManyRowsAsTheQuestionCounts) {
    TUserInfo* aoki = record("青木"); // printed at home, which disagrees
    aoki->OfficeZip_1 = "100";
    aoki->OfficeZip_2 = "0005";
    aoki->OfficeAddress_1 = cp("東京都千代田区霞が関1-3-1");
    TUserInfo* ito = record("伊藤"); // printed at the office, which agrees
    ito->CommonPrintCheck = true;
    ito->CommonUseTypePersonal = false;
    ito->OfficeZip_1 = "100";
    ito->OfficeZip_2 = "0013";
    ito->OfficeAddress_1 = cp("東京都千代田区霞が関1-3-1");
    const std::vector<const TUserInfo*> printed = form->UserInfoList().Marked();
    ASSERT_EQ(printed.size(), 2u);

    QStringList rows;
    QString summary;
    form->SetModalRunner([&](QDialog& dialog) {
        auto& check = dynamic_cast<TFormAddressCheck&>(dialog);
        auto* grid = child<QTableWidget>(check, "GridProblems");
        for (int row = 0; row < check.RowCount(); ++row)
            rows << grid->item(row, 1)->text() + " " + grid->item(row, 2)->text();
        summary = child<QLabel>(check, "LblSummary")->text();
        return int(QDialog::Rejected);
    });
    messages.choices = {0};
    EXPECT_FALSE(form->CheckBeforePrint(form.get(), printed));
    const QStringList asked = messages.take();
    ASSERT_EQ(asked.size(), 1);
    const QRegularExpressionMatch counted =
        QRegularExpression(QStringLiteral("うち (\\d+) 件")).match(asked[0]);
    ASSERT_TRUE(counted.hasMatch()) << asked[0].toStdString();
    EXPECT_EQ(counted.captured(1).toInt(), rows.size());
    EXPECT_EQ(rows, QStringList{"青木 個人"});
    EXPECT_EQ(summary, "印刷する宛名のうち 1 件が郵便番号辞書と一致しません。候補を選んで修正できます。");

    rows.clear();
    control<QAction>("ActionCheckAddresses")->trigger();
    EXPECT_EQ(rows, (QStringList{"青木 個人", "青木 会社", "伊藤 個人"}));
}

TEST_F(DataTidyTest, MergingADuplicateFromTheMenu) {
    TUserInfo* again = form->UserInfoList().Add(makeRecord("ﾔﾏﾀﾞ", "山田"));
    again->PerSonalName_2 = cp("太郎");
    again->PerSonalTel_1 = "03-3211-0001";
    again->PerSonalMail_1 = "taro@example.jp";
    form->SetModalRunner([&](QDialog& dialog) {
        auto& duplicates = dynamic_cast<TFormDuplicates&>(dialog);
        EXPECT_EQ(duplicates.windowTitle(), "重複チェック");
        EXPECT_EQ(duplicates.PairCount(), 1);
        QTest::mouseClick(child<QPushButton>(duplicates, "BtnMerge"), Qt::LeftButton);
        EXPECT_EQ(duplicates.PairCount(), 0);
        return int(QDialog::Rejected);
    });
    control<QAction>("ActionDuplicates")->trigger();
    EXPECT_EQ(form->UserInfoList().Count(), 4);
    EXPECT_EQ(record("山田")->PerSonalMail_1, "taro@example.jp");
    EXPECT_FALSE(form->Saved());
    EXPECT_EQ(names(), (QStringList{"青木", "伊藤", "山田 太郎", "渡辺"}));
}

TEST_F(DataTidyTest, APhonesVCardIsImportedAfterTheDuplicateQuestion) {
    const QString question = "取り込む 2 件のうち 1 件は、登録済みの顧客と重複しているようです。\n"
                             "・1件目「山田 太郎」と登録済みの「山田 太郎」（名前と電話、読みと電話）\n\n"
                             "重複する 1 件を除いて追加しますか？\n（「いいえ」ではすべて追加します）";
    // はい: the card of 山田 太郎 is left out.
    dialogs.openAnswers = {fixture("google-contacts-3.0.vcf")};
    messages.answers = {true};
    clickButton("pngBtnImport");
    EXPECT_EQ(messages.take(), (QStringList{question, "1件の追加を完了しました"}));
    EXPECT_EQ(form->UserInfoList().Count(), 5);
    EXPECT_TRUE(names().contains("佐藤 一郎"));
    EXPECT_FALSE(form->Saved());

    // いいえ: everything is added, 山田 太郎 twice.
    dialogs.openAnswers = {fixture("google-contacts-3.0.vcf")};
    messages.answers = {false};
    clickButton("pngBtnImport");
    const QStringList said = messages.take();
    ASSERT_EQ(said.size(), 2);
    EXPECT_TRUE(said[0].startsWith("取り込む 2 件のうち 2 件は")) << said[0].toStdString();
    EXPECT_EQ(said[1], "2件の追加を完了しました");
    EXPECT_EQ(form->UserInfoList().Count(), 7);
    EXPECT_EQ(names().count("山田 太郎"), 2);

    // A feature phone's Shift-JIS file with nobody in the book yet: no question.
    dialogs.openAnswers = {fixture("feature-phone-2.1.vcf")};
    clickButton("pngBtnImport");
    EXPECT_EQ(messages.take(), QStringList{"2件の追加を完了しました"});
    EXPECT_EQ(form->UserInfoList().Count(), 9);
}

TEST_F(DataTidyTest, AVCardThatCannotBeHeldIsNamedAndNothingIsAdded) {
    writeBytes(dir.filePath("cut.vcf"), "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:A\r\nEND:VCARD\r\n"
                                        "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:途中\r\n");
    dialogs.openAnswers = {dir.filePath("cut.vcf")};
    clickButton("pngBtnImport");
    EXPECT_EQ(messages.take(),
              QStringList{"2件目の連絡先「途中」が END:VCARD で終わっていないため、インポートできません"});
    EXPECT_EQ(form->UserInfoList().Count(), 4);
    EXPECT_TRUE(form->Saved());
}

} // namespace

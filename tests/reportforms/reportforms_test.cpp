// The report windows driven by their controls: the print-kind choice, the preview's navigation and
// scaling, the list printed to PDF through the built-in printer, the item dialog, and the fax
// cover's settings saved only when a print starts.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "Cp932Text.h"
#include "CustomPrintItems.h"
#include "IniFile.h"
#include "PictureButton.h"
#include "QtPrinterChoice.h"
#include "QtText.h"
#include "RecordedMessages.h"
#include "ReportPrintPanel.h"
#include "ScriptedFileDialogs.h"
#include "TempDir.h"
#include "UnitFormCustomPrint.h"
#include "UnitFormPrintAllAddressList.h"
#include "UnitFormPrintFaxSender.h"
#include "UnitFormPrintKarute.h"
#include "UnitFormPrintPreview.h"
#include "UnitFormSelectPrintType.h"
#include "UnitSenderInfo.h"
#include "UnitUserInfo.h"
#include "WidgetTestSupport.h"
#include "WriteTargets.h"
#include "fileio.h"
#include "sjis.h"

namespace {

PagePicture page(int w, int h) {
    PagePicture p;
    p.widthDev = w;
    p.heightDev = h;
    p.ops.push_back(FillRectOp{QRectF(0, 0, w / 2.0, h / 2.0), 0xFF000000});
    return p;
}

TEST(SelectPrintTypeTest, PictureButtonsCloseWithTheirResults) {
    TFormSelectPrintType dialog;
    EXPECT_EQ(dialog.size(), QSize(443, 314));
    EXPECT_FALSE(child<PictureButton>(dialog, "pngBtnAtena")->isEnabled()); // no address print window yet
    EXPECT_FALSE(child<PictureButton>(dialog, "pngBtnAtena")->toolTip().isEmpty());
    const std::pair<const char*, int> buttons[] = {
        {"pngBtnKarute", 10}, {"pngBtnItiran", 6}, {"pngBtnFax", 4}, {"pngBtnCancel", 2}};
    for (const auto& [name, result] : buttons) {
        dialog.show();
        child<PictureButton>(dialog, name)->click();
        EXPECT_EQ(dialog.result(), result) << name;
        EXPECT_FALSE(dialog.isVisible());
    }
    dialog.SetAddressPrintAvailable(true);
    dialog.show();
    child<PictureButton>(dialog, "pngBtnAtena")->click();
    EXPECT_EQ(dialog.result(), 1);
    // The states differ.
    PictureButton* fax = child<PictureButton>(dialog, "pngBtnFax");
    const QImage normal = fax->Picture(PictureButton::State::Normal);
    for (auto state :
         {PictureButton::State::Hover, PictureButton::State::Pressed, PictureButton::State::Disabled})
        EXPECT_NE(normal, fax->Picture(state));
}

TEST(PrintPreviewTest, NavigationCounterAndScaling) {
    TFormPrintPreview preview;
    QPushButton* prev = child<QPushButton>(preview, "BtnPrev");
    QPushButton* next = child<QPushButton>(preview, "BtnNext");

    preview.AddPage(page(4961, 7016));
    preview.show();
    EXPECT_FALSE(prev->isEnabled());
    EXPECT_FALSE(next->isEnabled());
    EXPECT_EQ(preview.CounterText(), "(1 / 1)");
    QImage shown = preview.ShownImage();
    EXPECT_LT(shown.width(), shown.height()); // a portrait page stands upright
    EXPECT_EQ(shown.pixel(2, 2), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(shown.width() - 3, shown.height() - 3), qRgb(255, 255, 255));
    preview.hide();

    preview.ClearPages();
    for (int i = 0; i < 3; ++i)
        preview.AddPage(page(7016, 4961));
    preview.show();
    EXPECT_FALSE(prev->isEnabled());
    EXPECT_TRUE(next->isEnabled());
    next->click();
    next->click();
    EXPECT_EQ(preview.CounterText(), "(3 / 3)");
    EXPECT_TRUE(prev->isEnabled());
    EXPECT_FALSE(next->isEnabled());
    next->click();
    EXPECT_EQ(preview.Current(), 2);
    EXPECT_GT(preview.ShownImage().width(), preview.ShownImage().height());

    preview.resize(1000, 800); // rescaled at once, A4 proportion kept
    const QImage bigger = preview.ShownImage();
    EXPECT_EQ(bigger.width(), 1000);
    EXPECT_EQ(bigger.height(), qRound(1000 * 1050.0 / 1485));
    child<QPushButton>(preview, "BtnClose")->click();
    EXPECT_EQ(preview.PageCount(), 0);
    EXPECT_FALSE(preview.isVisible());
}

class ReportDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"佐藤", "鈴木", "高橋"}) {
            auto r = std::make_unique<TUserInfo>();
            r->PerSonalName_1 = cp(name);
            r->CommonPrintCheck = true;
            records.Add(std::move(r));
        }
        senders.FillToDefaultCount();
        senders.Items(0)->SenderName_1 = cp("差出");
    }
    // Chooses the built-in PDF printer in the dialog's combo.
    void choosePdf(QDialog& dialog) {
        QComboBox* printers = child<QComboBox>(dialog, "CBPrinterList");
        printers->setCurrentIndex(printers->findText(QtPrinterChoice::PdfEntry));
        ASSERT_EQ(printers->currentText(), QtPrinterChoice::PdfEntry);
    }

    TempDir dir{"zorvane-reportforms"};
    TUserInfoList records;
    TSenderInfoList senders;
    RecordedMessages messages;
    ScriptedFileDialogs files;
    TFormPrintPreview preview;
};

TEST_F(ReportDialogTest, ListPrintsToPdfAfterTheStartQuestion) {
    TFormCustomPrint custom;
    TFormPrintAllAddressList dialog(DataFolder(dir.Str()), &preview, &custom);
    EXPECT_TRUE(child<QRadioButton>(dialog, "RBPrintDirectionHorizontal")->isChecked());
    dialog.Prepare(records);
    EXPECT_EQ(child<QLabel>(dialog, "LblBkType_6")->text(), "(未設定)");
    choosePdf(dialog);

    messages.answers = {false};
    child<QPushButton>(dialog, "BtnPrintStart")->click();
    EXPECT_EQ(messages.take(), QStringList{"印刷を開始しますか？"});

    // A file that cannot be written is reported and the dialog stays open.
    messages.answers = {true};
    files.saveAnswers = {QString::fromStdString(dir.File("missing/list.pdf"))};
    dialog.show();
    child<QPushButton>(dialog, "BtnPrintStart")->click();
    const QStringList asked = messages.take();
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0], "印刷を開始しますか？");
    EXPECT_TRUE(asked[1].startsWith(QString::fromStdString(dir.File("missing/list.pdf")) + ": "))
        << asked[1].toStdString();
    EXPECT_TRUE(dialog.isVisible());

    const QString pdf = QString::fromStdString(dir.File("list.pdf"));
    messages.answers = {true};
    files.saveAnswers = {pdf};
    child<QPushButton>(dialog, "BtnPrintStart")->click();
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    // The preview gets the same pages, landscape; the dialog stays open.
    int shown = 0;
    dialog.Panel().showPreview = [&](TFormPrintPreview& p) { shown = p.PageCount(); };
    dialog.show();
    child<QPushButton>(dialog, "BtnPreview")->click();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(dialog.isVisible());
}

// The PDF goes only into a regular file or the file behind a link; anything else the save dialog
// names is refused with the reason, left as it was, and the dialog stays open.
TEST_F(ReportDialogTest, APdfIsPrintedOnlyToARegularFile) {
    TFormCustomPrint custom;
    TFormPrintAllAddressList dialog(DataFolder(dir.Str()), &preview, &custom);
    dialog.Prepare(records);
    choosePdf(dialog);
    for (const WriteTarget& t : MakeWriteTargets(dir, ".pdf")) {
        SCOPED_TRACE(t.path);
        dialog.show();
        messages.answers = {true};
        files.saveAnswers = {QString::fromStdString(t.path)};
        child<QPushButton>(dialog, "BtnPrintStart")->click();
        const QStringList shown = messages.take();
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown[0], "印刷を開始しますか？");
        if (t.accepted) {
            EXPECT_EQ(shown.size(), 1) << shown.join('|').toStdString();
            std::string bytes;
            ASSERT_TRUE(readWholeFile(t.holder, bytes));
            EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
            EXPECT_FALSE(dialog.isVisible());
        } else {
            ASSERT_EQ(shown.size(), 2);
            EXPECT_EQ(shown[1].toStdString(),
                      t.path + ": " + (t.dangling() ? DanglingLinkMessage : NotARegularFileMessage));
            EXPECT_TRUE(dialog.isVisible());
        }
        EXPECT_EQ(WriteTarget::KindOf(t.path), t.accepted && t.kind == 0 ? S_IFREG : t.kind);
    }
}

TEST_F(ReportDialogTest, ItemDialogComposesAndSavesAUserLayout) {
    TFormCustomPrint custom;
    TFormPrintAllAddressList dialog(DataFolder(dir.Str()), &preview, &custom);
    dialog.Prepare(records);
    QListWidget* items = child<QListWidget>(custom, "LBKoumoku_1");
    QListWidget* chosen = child<QListWidget>(custom, "LBKoumoku_2");
    dialog.showCustomPrint = [&](TFormCustomPrint& c) {
        EXPECT_EQ(items->count(), 40);
        EXPECT_EQ(chosen->count(), 0);
        child<QPushButton>(c, "BtnOK")->click(); // nothing chosen
        EXPECT_EQ(messages.take(), QStringList{"印刷する項目が設定されていません"});
        items->setCurrentRow(0); // 名前
        child<QToolButton>(c, "SBAddContent")->click();
        child<QToolButton>(c, "SBAddContent")->click();
        items->setCurrentRow(5); // 電話
        child<QToolButton>(c, "SBAddContent")->click();
        chosen->setCurrentRow(1);
        child<QToolButton>(c, "SBDelContent")->click();
        child<QPushButton>(c, "BtnOK")->click();
    };
    child<QRadioButton>(dialog, "RBPrintType_7")->click();
    EXPECT_EQ(child<QLabel>(dialog, "LblBkType_7")->text(), "名前｜電話｜");
    std::string line;
    ASSERT_TRUE(ReadPrintItemFile(DataFolder(dir.Str()).CustomItemFileName(2), line));
    EXPECT_EQ(line, cp("名前｜電話｜"));
    const ListPrintOptions options = dialog.Options();
    EXPECT_FALSE(options.layout.fixed);
    ASSERT_EQ(options.layout.columns.size(), 2u);
    EXPECT_EQ(options.layout.columns[1].header, cp("電話"));
}

TEST_F(ReportDialogTest, FaxSettingsAreSavedOnlyWhenAPrintStarts) {
    const std::string config = dir.File("config.ini");
    TFormPrintFaxSender dialog(config, &preview);
    dialog.Prepare(records, senders);
    child<QLineEdit>(dialog, "EdtTitle")->setText(QStringLiteral("ご案内"));
    child<QPlainTextEdit>(dialog, "MemoContent")->setPlainText(QStringLiteral("一行目\n二行目"));
    child<QPlainTextEdit>(dialog, "MemoContent")->insertPlainText(QString::fromUtf8("😀"));
    child<QCheckBox>(dialog, "CBOptionHenshin")->setChecked(true);
    choosePdf(dialog);

    int shown = 0;
    dialog.Panel().showPreview = [&](TFormPrintPreview& p) { shown = p.PageCount(); };
    child<QPushButton>(dialog, "BtnPreview")->click();
    EXPECT_EQ(shown, 3); // one cover per marked customer
    messages.answers = {false};
    child<QPushButton>(dialog, "BtnPrintStart")->click();
    messages.take();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(config)));

    messages.answers = {true};
    files.saveAnswers = {QString::fromStdString(dir.File("fax.pdf"))};
    child<QPushButton>(dialog, "BtnPrintStart")->click();
    IniFile ini(config);
    EXPECT_EQ(ini.ReadString("FAX_CONF", "TITLE", ""), cp("ご案内"));
    EXPECT_EQ(ini.ReadString("FAX_CONF", "CONTENT", ""), cp("一行目#CRLF#二行目"));
    EXPECT_EQ(ini.ReadString("FAX_CONF", "OPTION_4", ""), "1");
    EXPECT_TRUE(QFile::exists(QString::fromStdString(dir.File("fax.pdf"))));

    TFormPrintFaxSender reopened(config, &preview);
    EXPECT_EQ(child<QPlainTextEdit>(reopened, "MemoContent")->toPlainText(),
              QStringLiteral("一行目\n二行目"));
}

TEST_F(ReportDialogTest, RecordSheetsPreviewTwoToAPage) {
    TFormPrintKarute dialog(&preview);
    dialog.Prepare(records);
    int shown = 0;
    dialog.Panel().showPreview = [&](TFormPrintPreview& p) { shown = p.PageCount(); };
    choosePdf(dialog);
    child<QPushButton>(dialog, "BtnPreview")->click();
    EXPECT_EQ(shown, 2);
}

} // namespace

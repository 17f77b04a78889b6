// The address print window driven by its controls: default boxes per paper and direction, moving
// and resizing boxes with the mouse, the label tab's rules, the print list and the print run on a
// recording printer, label sheets, the add-label dialog, saved layouts and the window's choices
// that every control changes and shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>

#include "CliRun.h"
#include "Cp932Text.h"
#include "GreetingSeason.h"
#include "IniFile.h"
#include "LabelPaper.h"
#include "LayoutPreview.h"
#include "PaperKind.h"
#include "PreviewGeometry.h"
#include "PrintLayoutConfig.h"
#include "QtText.h"
#include "RecordedMessages.h"
#include "RecordingPrinter.h"
#include "TempDir.h"
#include "UnitFormAddPaper.h"
#include "UnitFormPrintAddress.h"
#include "UnitSenderInfo.h"
#include "UnitUserInfo.h"
#include "WidgetTestSupport.h"
#include "sjis.h"

#include <set>
#include <sstream>
#include <tuple>

namespace {

// The user labels of the test's paper.cfg: a 2 × 3 sheet and one without columns.
void writePaperFile(const std::string& path) {
    std::vector<std::string> lines;
    NewLabel sheet{false, cp("二列三段"), "90", "80", "10", "10", "10", "10", "2", "3"};
    NewLabel broken{false, cp("列なし"), "90", "80", "10", "10", "10", "10", "0", "3"};
    ASSERT_TRUE(AppendUserLabel(lines, sheet));
    ASSERT_TRUE(AppendUserLabel(lines, broken));
    ASSERT_TRUE(WritePaperFile(path, lines));
}

// The names of the fields in which two sets of choices differ.
std::set<std::string> changedFields(const AddressPrintOptions& a, const AddressPrintOptions& b) {
    std::set<std::string> names;
    auto field = [&names](const char* name, bool same) {
        if (!same)
            names.insert(name);
    };
    field("PaperKind", a.PaperKind == b.PaperKind);
    field("PaperSize", a.PaperWidthMm == b.PaperWidthMm && a.PaperHeightMm == b.PaperHeightMm);
    field("Vertical", a.Vertical == b.Vertical);
    field("Face", a.Face == b.Face);
    field("Boxes", a.Boxes == b.Boxes);
    field("Control", a.Control == b.Control);
    field("InsertStr", a.InsertStr == b.InsertStr);
    field("CustomerBarcode", a.CustomerBarcode == b.CustomerBarcode);
    field("Stamp", a.Stamp == b.Stamp);
    field("PrintSender", a.PrintSender == b.PrintSender);
    field("SenderNo", a.SenderNo == b.SenderNo);
    field("SenderOffice", a.SenderOffice == b.SenderOffice);
    field("SenderZipInBlock", a.SenderZipInBlock == b.SenderZipInBlock);
    field("Sender", a.Sender == b.Sender);
    field("Resolution", a.DpiX == b.DpiX && a.DpiY == b.DpiY && a.Margin == b.Margin);
    return names;
}

// Every text drawn on a sheet, joined.
QString sheetText(const PagePicture& sheet) {
    QString all;
    for (const PageOp& op : sheet.ops)
        if (const auto* text = std::get_if<TextRunOp>(&op))
            all += text->text;
    return all;
}

class PrintAddressTest : public ::testing::Test {
protected:
    void SetUp() override {
        writePaperFile(dir.File("paper.cfg"));
        const char* names[] = {"青木", "石田", "上野", "江藤", "大野", "加藤", "木村", "工藤"};
        for (int i = 0; i < 8; ++i) {
            auto r = std::make_unique<TUserInfo>();
            r->PerSonalName_1 = cp(names[i]);
            r->PerSonalAddress_1 = cp("東京都千代田区千代田１－１");
            r->PerSonalZip_1 = "100";
            r->PerSonalZip_2 = "0001";
            r->CommonUseTypePersonal = true;
            r->CommonPrintCheck = i != 3; // 江藤 is not marked
            records.Add(std::move(r));
        }
        senders.FillToDefaultCount();
        senders.Items(0)->SenderName_1 = cp("差出");
        window = std::make_unique<TFormPrintAddress>(DataFolder(dir.Str()));
        window->Prepare(records, senders);
        window->show();
    }

    QToolButton* paperButton(const char* name) { return child<QToolButton>(*window, name); }
    QWidget* frame(const char* name) { return child<QWidget>(*window, name); }
    void chooseLabel(const char* title) {
        child<QTabWidget>(*window, "PCPrintType")->setCurrentIndex(1);
        child<QTabBar>(*window, "TCMaker")->setCurrentIndex(0);
        QTreeWidget* list = child<QTreeWidget>(*window, "ListViewPaper");
        const auto found = list->findItems(QString::fromUtf8(title), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << title;
        list->setCurrentItem(found.first());
    }

    TempDir dir{"zorvane-printaddress"};
    TUserInfoList records;
    TSenderInfoList senders;
    RecordedMessages messages;
    RecordingPrinter printer;
    std::unique_ptr<TFormPrintAddress> window;
};

TEST_F(PrintAddressTest, WindowOpensWithThePostcardDefaults) {
    EXPECT_EQ(window->windowTitle(), "宛名印刷");
    EXPECT_EQ(window->size(), QSize(1004, 613));
    EXPECT_EQ(window->PaperKind(), 1);
    EXPECT_TRUE(paperButton("SpeedButtonPaper1")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(*window, "RadioButtonTate")->isChecked());
    EXPECT_EQ(window->Preview().Boxes(), DefaultBoxes(1, true));
    for (int i = 0; i < child<QListWidget>(*window, "ListBoxFont")->count(); ++i)
        EXPECT_TRUE(child<QListWidget>(*window, "ListBoxFont")->item(i)->text().startsWith(u'@'));
    // the sender, barcode, insert and mark frames are hidden while their options are off
    EXPECT_TRUE(frame("ShapeAddress")->isVisible());
    for (const char* hidden :
         {"ShapeSender", "UnderPostCodeShape", "ShapeCostomer", "ShapeInsertStr_1", "ShapeStamp"})
        EXPECT_FALSE(frame(hidden)->isVisible()) << hidden;
    child<QCheckBox>(*window, "CheckBoxPrintSender")->click();
    EXPECT_TRUE(frame("ShapeSender")->isVisible());
    EXPECT_TRUE(frame("UnderPostCodeShape")->isVisible());
    child<QCheckBox>(*window, "CheckBoxPrintSenderZipSenderArea")->click();
    EXPECT_FALSE(frame("UnderPostCodeShape")->isVisible());
}

TEST_F(PrintAddressTest, PaperAndDirectionApplyTheirDefaultBoxes) {
    const std::pair<const char*, int> papers[] = {
        {"SpeedButtonPaper2", 2}, {"SpeedButtonPaper4", 4}, {"SBTyou3", 6}, {"SBTyou3Y", 8}, {"SBKaku3", 10}};
    for (const auto& [name, kind] : papers) {
        child<QRadioButton>(*window, "RadioButtonTate")->click();
        paperButton(name)->click();
        EXPECT_EQ(window->PaperKind(), kind);
        EXPECT_EQ(window->Preview().Boxes(), DefaultBoxes(kind, true)) << name;
        const BoxPx address = DefaultBoxes(kind, true).Address;
        EXPECT_EQ(frame("ShapeAddress")->geometry(),
                  QRect(1 + address.left, 1 + address.top, address.width, address.height));

        const QString face = child<QListWidget>(*window, "ListBoxFont")->currentItem()->text();
        child<QRadioButton>(*window, "RadioButtonYoko")->click();
        EXPECT_EQ(window->Preview().Boxes(), DefaultBoxes(kind, false)) << name;
        EXPECT_EQ(child<QListWidget>(*window, "ListBoxFont")->currentItem()->text(),
                  face.mid(1)); // "@" dropped
        child<QRadioButton>(*window, "RadioButtonTate")->click();
        EXPECT_EQ(child<QListWidget>(*window, "ListBoxFont")->currentItem()->text(), face);
    }
}

TEST_F(PrintAddressTest, BoxesMoveAndResizeWithTheMouseWithinTheRules) {
    QWidget* address = frame("ShapeAddress");
    const BoxPx before = window->Preview().Boxes().Address;
    QTest::mousePress(address, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(address, QPoint(-5, 30));
    QTest::mouseRelease(address, Qt::LeftButton, {}, QPoint(-5, 30));
    BoxPx moved = window->Preview().Boxes().Address;
    EXPECT_EQ(moved, (BoxPx{before.left - 15, before.top + 20, before.width, before.height}));
    QWidget* handle = child<QWidget>(*window, "HandleBottomRight");
    ASSERT_TRUE(handle->isVisible());

    // far off to the right and below: kept on the preview with one pixel spare
    QTest::mousePress(address, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(address, QPoint(2000, 2000));
    QTest::mouseRelease(address, Qt::LeftButton, {}, QPoint(2000, 2000));
    const SizePx picture = window->Preview().PictureSize();
    moved = window->Preview().Boxes().Address;
    EXPECT_EQ(moved.left, picture.width - moved.width + 1);
    EXPECT_EQ(moved.top, picture.height - moved.height + 1);

    // the bottom-right handle dragged up-left beyond the box: 15 × 15 at least
    QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(handle, QPoint(-1000, -1000));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(-1000, -1000));
    EXPECT_EQ(window->Preview().Boxes().Address, (BoxPx{moved.left, moved.top, 15, 15}));

    // the postal code, sender code and barcode boxes move but show no handles
    child<QCheckBox>(*window, "CBCostom")->click();
    for (const char* fixed : {"UpperPostCodeShape", "ShapeCostomer"}) {
        QTest::mouseClick(frame(fixed), Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_FALSE(handle->isVisible()) << fixed;
    }
    QTest::mouseClick(frame("ShapeName"), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(handle->isVisible());
    QTest::mouseClick(child<QWidget>(*window, "DrawTextImage"), Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_FALSE(handle->isVisible());
}

// A barcode box moved where Japan Post refuses the barcode turns red with a note under the preview
// and still prints; on a label too narrow for it the window says so once and prints without it.
TEST_F(PrintAddressTest, ABarcodeBoxThatBreaksARuleIsRedWithANote) {
    child<QCheckBox>(*window, "CBCostom")->click();
    QLabel* note = child<QLabel>(*window, "LblBarcodeNote");
    EXPECT_FALSE(window->Preview().BoxWarning(BoxId::Customer));
    EXPECT_FALSE(note->isVisible());

    // into the postmark area at the stamp corner
    QWidget* barcode = frame("ShapeCostomer");
    const BoxPx box = window->Preview().Boxes().Customer;
    QTest::mousePress(barcode, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseMove(barcode, QPoint(3 + 40 - box.left, 3 + 100 - box.top));
    QTest::mouseRelease(barcode, Qt::LeftButton, {}, QPoint(3 + 40 - box.left, 3 + 100 - box.top));
    EXPECT_EQ(window->Preview().Boxes().Customer.left, 40);
    EXPECT_TRUE(window->Preview().BoxWarning(BoxId::Customer));
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(note->text().contains("消印")) << note->text().toStdString();
    printer.setupAnswers = {true};
    child<QPushButton>(*window, "BtnPrint")->click();
    ASSERT_EQ(printer.sheets.size(), 7u);
    auto bars = [](const PagePicture& sheet) {
        return std::count_if(sheet.ops.begin(), sheet.ops.end(), [](const PageOp& op) {
            const auto* fill = std::get_if<FillRectOp>(&op);
            return fill && fill->color == 0xFF000000;
        });
    };
    EXPECT_EQ(bars(printer.sheets[0]), 67);

    // a 60 mm label has no room for 63.8 mm of bars and 2 mm on each side
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadPaperFile(dir.File("paper.cfg"), lines));
    ASSERT_TRUE(AppendUserLabel(lines, {false, cp("細い"), "60", "30", "10", "10", "10", "10", "3", "8"}));
    ASSERT_TRUE(WritePaperFile(dir.File("paper.cfg"), lines));
    chooseLabel("細い");
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(note->text().contains("幅 60mm")) << note->text().toStdString();
    messages.take();
    printer.sheets.clear();
    printer.setupAnswers = {true};
    child<QPushButton>(*window, "BtnPrint")->click();
    const QStringList shown = messages.take();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("幅 60mm")) << shown[0].toStdString();
    ASSERT_EQ(printer.sheets.size(), 1u);
    EXPECT_EQ(bars(printer.sheets[0]), 0);
}

TEST_F(PrintAddressTest, TheLabelTabForcesHorizontalWritingAndLeavingRestoresIt) {
    child<QCheckBox>(*window, "CheckBoxPrintSender")->click();
    child<QTabWidget>(*window, "PCPrintType")->setCurrentIndex(1);
    EXPECT_EQ(window->PaperKind(), 0);
    EXPECT_TRUE(child<QRadioButton>(*window, "RadioButtonYoko")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(*window, "CheckBoxPrintSender")->isChecked());
    EXPECT_FALSE(frame("ShapeSender")->isVisible());
    EXPECT_EQ(window->Preview().Boxes(), DefaultBoxes(0, false));
    // ヒサゴ is listed and its first label taken
    EXPECT_EQ(child<QTabBar>(*window, "TCMaker")->currentIndex(), 1);
    EXPECT_FALSE(child<QPushButton>(*window, "BtnRegistPaper")->isEnabled());

    child<QTabWidget>(*window, "PCPrintType")->setCurrentIndex(0);
    EXPECT_TRUE(child<QRadioButton>(*window, "RadioButtonTate")->isChecked());
    EXPECT_EQ(window->PaperKind(), 1);
    EXPECT_EQ(window->Preview().Boxes(), DefaultBoxes(1, true));
}

TEST_F(PrintAddressTest, OnlyMarkedRecordsAreListedAndPrintedOnePageEach) {
    QTableView* list = child<QTableView>(*window, "ListViewPrint");
    ASSERT_EQ(list->model()->rowCount(), 7);
    EXPECT_EQ(list->model()->headerData(0, Qt::Horizontal).toString(), "フリガナ");
    EXPECT_EQ(list->model()->index(3, 1).data().toString().trimmed(), "大野");
    EXPECT_EQ(list->currentIndex().row(), 0);
    EXPECT_FALSE(window->Preview().Layer().isNull());

    printer.setupAnswers = {false};
    child<QPushButton>(*window, "BtnPrint")->click();
    EXPECT_TRUE(printer.sheets.empty()); // the setup dialog was cancelled

    printer.setupAnswers = {true};
    child<QPushButton>(*window, "BtnPrint")->click();
    ASSERT_EQ(printer.sheets.size(), 7u);
    EXPECT_EQ(printer.jobTitles.last(), "印刷");
    EXPECT_EQ(printer.paperMm, QSizeF(100, 148));
    EXPECT_FALSE(printer.landscape);
    EXPECT_TRUE(sheetText(printer.sheets[0]).contains("青木"));
    EXPECT_TRUE(sheetText(printer.sheets[3]).contains("大野"));
    for (const PagePicture& sheet : printer.sheets)
        EXPECT_FALSE(sheetText(sheet).contains("江藤"));
}

// The list is narrow beside the preview: reading, name and honorific fit its width without a
// sideways scroll; the honorific and the name are read whole, a reading too long for what is left
// is elided and shows its whole text as a tool tip, one that fits shows none.
TEST_F(PrintAddressTest, ThePrintListsFirstViewHoldsReadingNameAndHonorific) {
    const auto add = [this](const char* kana1, const char* kana2, const char* name1, const char* name2,
                            const char* honorific) {
        auto r = std::make_unique<TUserInfo>();
        r->PerSonalKana_1 = cp(kana1);
        r->PerSonalKana_2 = cp(kana2);
        r->PerSonalName_1 = cp(name1);
        r->PerSonalName_2 = cp(name2);
        r->PerSonalHonorificTitle = cp(honorific);
        r->CommonUseTypePersonal = true;
        r->CommonPrintCheck = true;
        records.Add(std::move(r));
    };
    add("スズキ", "イチロウ", "鈴木", "一郎", "様");
    add("ムシャノコウジ", "サネアツマロノスケ", "武者小路", "実篤", "先生");
    window->Prepare(records, senders);
    QApplication::processEvents();
    auto* list = child<QTableView>(*window, "ListViewPrint");
    const QHeaderView* header = list->horizontalHeader();
    const QFontMetrics metrics = list->fontMetrics();
    const int suzuki = list->model()->rowCount() - 2, long_ = suzuki + 1;
    ASSERT_EQ(list->model()->index(suzuki, 0).data().toString(), "スズキ イチロウ");

    // The first view holds the reading, the name and the honorific exactly; 郵便番号 and the
    // other columns follow to the right.
    EXPECT_EQ(list->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(header->sectionSize(0) + header->sectionSize(1) + header->sectionSize(2),
              list->viewport()->width());
    EXPECT_EQ(header->count(), list->model()->columnCount());
    for (int column = 0; column < header->count(); ++column)
        EXPECT_FALSE(list->isColumnHidden(column)) << column;
    const auto fits = [&](int row, int column) {
        return metrics.horizontalAdvance(list->model()->index(row, column).data().toString()) + 6 <=
               header->sectionSize(column);
    };
    EXPECT_TRUE(fits(long_, 2)); // 先生
    EXPECT_GE(header->sectionSize(2), metrics.horizontalAdvance(QStringLiteral("敬称")) + 6);
    EXPECT_TRUE(fits(long_, 1)); // 武者小路 実篤
    EXPECT_TRUE(fits(suzuki, 0));
    EXPECT_FALSE(fits(long_, 0));

    // A shown tip hides only after a delay: the cells without one are asked first.
    const auto tipAt = [&](int row, int column) {
        const QPoint at = list->visualRect(list->model()->index(row, column)).center();
        QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tipAt(suzuki, 0), "");
    EXPECT_EQ(tipAt(long_, 1), "");
    EXPECT_EQ(tipAt(long_, 0), "ムシャノコウジ サネアツマロノスケ");
    QToolTip::hideText();
}

// The caption of the print list grows with the count of the left out; the column keeps its place
// beside the preview and the caption is read whole.
TEST_F(PrintAddressTest, TheMourningCaptionLeavesTheColumnsInPlace) {
    TDate thisSeason = 0;
    ASSERT_TRUE(tryEncodeDate(window->GreetedYear() - 1, 12, 1, thisSeason));
    for (int i = 0; i < 12; ++i) {
        auto r = std::make_unique<TUserInfo>();
        r->PerSonalName_1 = cp("喪中");
        r->CommonUseTypePersonal = true;
        r->CommonPrintCheck = true;
        GreetingSeason::AddMourning(*r, thisSeason, "");
        records.Add(std::move(r));
    }
    window->Prepare(records, senders);
    // A caption's size reaches the window's layout one nested layout per event round.
    const auto settle = [] {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    };
    settle();
    QGroupBox* box = child<QGroupBox>(*window, "GBPrintList");
    const QRect before(box->mapTo(window.get(), QPoint(0, 0)), box->size());
    paperButton("SpeedButtonPaper3")->click(); // 年賀
    settle();
    EXPECT_EQ(box->title(), "印刷リスト（喪中のため 12 件を除きました）");
    const QRect after(box->mapTo(window.get(), QPoint(0, 0)), box->size());
    EXPECT_EQ(after, before);
    EXPECT_LE(box->fontMetrics().horizontalAdvance(box->title()) + 16, box->width());
    EXPECT_LE(after.right(), window->width());
}

// 年賀 leaves the customers in mourning for the greeted year out of the list and the run and says
// how many in the list's caption; after the run it asks once whether to record the sent cards.
TEST_F(PrintAddressTest, NewYearCardsLeaveOutTheMourningAndOfferToRecordTheSent) {
    const int year = window->GreetedYear();
    TDate lastSeason = 0, thisSeason = 0;
    ASSERT_TRUE(tryEncodeDate(year - 2, 12, 1, lastSeason));
    ASSERT_TRUE(tryEncodeDate(year - 1, 12, 1, thisSeason));
    GreetingSeason::AddMourning(*records.Items(1), thisSeason, cp("祖父")); // 石田
    GreetingSeason::AddMourning(*records.Items(4), thisSeason, "");         // 大野
    GreetingSeason::AddMourning(*records.Items(5), lastSeason, "");         // 加藤, a year ago
    std::vector<std::vector<const TUserInfo*>> recorded;
    std::vector<int> years;
    window->SetSentRecorder([&](const std::vector<const TUserInfo*>& printed, int y) {
        recorded.push_back(printed);
        years.push_back(y);
    });
    window->Prepare(records, senders);
    QTableView* list = child<QTableView>(*window, "ListViewPrint");
    QGroupBox* box = child<QGroupBox>(*window, "GBPrintList");
    ASSERT_EQ(list->model()->rowCount(), 7);
    EXPECT_EQ(box->title(), "印刷リスト");

    paperButton("SpeedButtonPaper3")->click(); // 年賀
    ASSERT_EQ(list->model()->rowCount(), 5);
    EXPECT_EQ(box->title(), "印刷リスト（喪中のため 2 件を除きました）");
    EXPECT_EQ(list->currentIndex().row(), 0);
    for (const TUserInfo* r : window->PrintRecords())
        EXPECT_FALSE(r == records.Items(1) || r == records.Items(4));

    // Printed: one question; "いいえ" records nothing, "はい" hands the printed over with the year.
    printer.setupAnswers = {true, true};
    messages.answers = {false, true};
    child<QPushButton>(*window, "BtnPrint")->click();
    ASSERT_EQ(printer.sheets.size(), 5u);
    for (const PagePicture& sheet : printer.sheets)
        EXPECT_FALSE(sheetText(sheet).contains("石田") || sheetText(sheet).contains("大野"));
    EXPECT_TRUE(recorded.empty());
    child<QPushButton>(*window, "BtnPrint")->click();
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0], window->PrintRecords());
    EXPECT_EQ(years[0], year);
    const QString question =
        QStringLiteral("印刷した 5 件の履歴に『年賀状送付 %1年』を記録しますか？").arg(year);
    EXPECT_EQ(messages.take(), QStringList({question, question}));

    // A cancelled run asks nothing; another paper prints everybody and asks nothing.
    printer.setupAnswers = {false};
    child<QPushButton>(*window, "BtnPrint")->click();
    paperButton("SpeedButtonPaper1")->click();
    EXPECT_EQ(list->model()->rowCount(), 7);
    EXPECT_EQ(box->title(), "印刷リスト");
    printer.setupAnswers = {true};
    child<QPushButton>(*window, "BtnPrint")->click();
    EXPECT_EQ(printer.sheets.size(), 7u);
    EXPECT_EQ(recorded.size(), 1u);
    EXPECT_TRUE(messages.take().isEmpty());

    // Everybody marked in mourning: nothing to print on 年賀.
    for (int i = 0; i < records.Count(); ++i)
        GreetingSeason::AddMourning(*records.Items(i), thisSeason, "");
    window->Prepare(records, senders);
    paperButton("SpeedButtonPaper3")->click();
    EXPECT_EQ(list->model()->rowCount(), 0);
    EXPECT_EQ(box->title(), "印刷リスト（喪中のため 7 件を除きました）");
    child<QPushButton>(*window, "BtnPrint")->click();
    EXPECT_EQ(messages.take(), QStringList{"印刷対象がありません"});
}

// The window's print run into the PDF printer and zorvane-cli with the same book and settings give
// the same pages, compared page by page as text.
TEST_F(PrintAddressTest, ThePrintRunAndTheCommandLineMakeTheSamePages) {
    TUserInfoList book;
    const char* kana[] = {"アオキ", "イシダ", "ウエノ"};
    for (int i = 0; i < 3; ++i) {
        TUserInfo* r = book.Add(std::make_unique<TUserInfo>());
        r->PerSonalName_1 = records.Items(i)->PerSonalName_1;
        r->PerSonalAddress_1 = records.Items(i)->PerSonalAddress_1;
        r->PerSonalZip_1 = "100";
        r->PerSonalZip_2 = "0001";
        r->CommonUseTypePersonal = true;
        r->PerSonalKana_1 = cp(kana[i]);
        r->PerSonalHonorificTitle = cp("様");
        r->CommonPrintCheck = true;
    }
    ASSERT_TRUE(book.SaveToFile(dir.File("book.ZVN")));
    window->Prepare(book, senders);
    child<QRadioButton>(*window, "RadioButtonYoko")->click();
    child<QComboBox>(*window, "CBStamp")->setCurrentIndex(14);
    printer.pdfPath = QString::fromStdString(dir.File("window.pdf"));
    printer.setupAnswers = {true};
    child<QPushButton>(*window, "BtnPrint")->click();
    ASSERT_EQ(printer.sheets.size(), 3u);

    const CliResult cli = RunProgram(ZORVANE_CLI,
                                     {"print-address", dir.File("book.ZVN"), "--out", dir.File("cli.pdf"),
                                      "--horizontal", "--mark", "見積書在中(横)"},
                                     dir.Str(), "", "ZORVANE_DATA_DIR=" + ShellQuote(dir.Str()) + " ");
    ASSERT_EQ(cli.code, 0) << cli.err;
    EXPECT_EQ(cli.out, "3\n");
    for (int page = 1; page <= 3; ++page) {
        auto text = [&](const std::string& pdf) {
            const std::string n = std::to_string(page);
            return RunProgram("pdftotext", {"-f", n, "-l", n, "-raw", "-enc", "UTF-8", dir.File(pdf), "-"},
                              dir.Str())
                .out;
        };
        const std::string fromWindow = text("window.pdf");
        EXPECT_FALSE(fromWindow.empty());
        EXPECT_EQ(fromWindow, text("cli.pdf")) << "page " << page;
    }
    // The same Japanese face is embedded in both, also where Droid Sans Fallback and the Chinese
    // and Korean faces are installed (a name may carry a subset prefix: "ABCDEF+IPAPGothic").
    auto faces = [&](const std::string& pdf) {
        std::set<std::string> names;
        std::istringstream lines(RunProgram("pdffonts", {dir.File(pdf)}, dir.Str()).out);
        std::string line;
        for (int i = 0; std::getline(lines, line); ++i) {
            std::string name = line.substr(0, line.find(' '));
            name.erase(0, name.find('+') + 1); // npos + 1: nothing to erase
            if (i >= 2 && !name.empty())
                names.insert(name);
        }
        return names;
    };
    const std::set<std::string> windowFaces = faces("window.pdf");
    EXPECT_EQ(windowFaces, faces("cli.pdf"));
    EXPECT_FALSE(windowFaces.empty());
    for (const std::string& face : windowFaces) // IPA fonts come first among the Japanese faces
        EXPECT_EQ(face.rfind("IPA", 0), 0u) << face;
}

// Where the ink of a box lies: the darkness-weighted centre of the pixels inside `mm`, in mm, of
// an image at pixelsPerMm; darkness(x, y) from 0 to 255. No value without ink.
std::optional<QPointF> inkCentreMm(const QImage& image, const QRectF& mm, double pixelsPerMm,
                                   const std::function<int(QRgb)>& darkness) {
    const QRect px =
        QRectF(mm.topLeft() * pixelsPerMm, mm.bottomRight() * pixelsPerMm).toAlignedRect() & image.rect();
    double weight = 0, x = 0, y = 0;
    for (int row = px.top(); row <= px.bottom(); ++row) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(row));
        for (int col = px.left(); col <= px.right(); ++col) {
            const int dark = darkness(line[col]);
            if (dark < 16)
                continue;
            weight += dark;
            x += dark * (col + 0.5);
            y += dark * (row + 0.5);
        }
    }
    if (weight == 0)
        return std::nullopt;
    return QPointF(x / weight / pixelsPerMm, y / weight / pixelsPerMm);
}

// The window's preview and the PDF its print run writes put every box's content in the same place:
// the ink inside each box, measured in millimetres on the preview picture and on the PDF's first
// page rendered by poppler, within half a millimetre, on the four postcards and two envelopes in
// both directions.
TEST_F(PrintAddressTest, ThePreviewShowsThePrintedPageWithinHalfAMillimetre) {
    records.Items(0)->CommonInsertStr_1 = cp("謹賀新年");
    senders.Items(0)->SenderAddress_1 = cp("大阪府大阪市北区梅田１－１");
    senders.Items(0)->SenderZip_1 = "530";
    senders.Items(0)->SenderZip_2 = "0001";
    window->Prepare(records, senders);
    child<QCheckBox>(*window, "CheckBoxPrintSender")->click();
    child<QCheckBox>(*window, "CBCostom")->click();
    child<QCheckBox>(*window, "CBInsertStr_1")->click();
    const std::pair<const char*, int> papers[] = {{"SpeedButtonPaper1", 1}, {"SpeedButtonPaper2", 2},
                                                  {"SpeedButtonPaper3", 3}, {"SpeedButtonPaper4", 4},
                                                  {"SBTyou3", 6},           {"SBKaku2", 9}};
    constexpr int kRasterDpi = 300;
    for (const auto& [button, kind] : papers)
        for (const char* direction : {"RadioButtonTate", "RadioButtonYoko"}) {
            const PaperInfo& paper = PaperOf(kind);
            printer.metrics = {0, 0, 600, 600, paper.widthMm, paper.heightMm};
            paperButton(button)->click();
            child<QRadioButton>(*window, direction)->click();
            const std::string where = std::string(paper.name) + " " + direction;
            const QImage preview = window->Preview().Layer();
            const LayoutBoxes boxes = window->Preview().Boxes();

            printer.pdfPath = QString::fromStdString(dir.File("preview.pdf"));
            printer.setupAnswers = {true};
            child<QPushButton>(*window, "BtnPrint")->click();
            ASSERT_FALSE(printer.sheets.empty()) << where;
            const CliResult raster =
                RunProgram("pdftoppm",
                           {"-f", "1", "-l", "1", "-r", std::to_string(kRasterDpi), "-gray", "-png",
                            "-singlefile", dir.File("preview.pdf"), dir.File("page")},
                           dir.Str());
            ASSERT_EQ(raster.code, 0) << raster.err;
            const QImage printed =
                QImage(QString::fromStdString(dir.File("page.png"))).convertToFormat(QImage::Format_RGB32);
            ASSERT_FALSE(printed.isNull()) << where;

            const double previewScale = PreviewScale(kind, paper.widthMm, paper.heightMm);
            const std::pair<const char*, BoxPx> inBoxes[] = {{"code", boxes.PostCode},
                                                             {"address", boxes.Address},
                                                             {"name", boxes.Name},
                                                             {"sender", boxes.Sender},
                                                             {"sender code", boxes.SenderPostCode},
                                                             {"barcode", boxes.Customer},
                                                             {"insert", boxes.InsertStr[0]}};
            int compared = 0;
            for (const auto& [what, box] : inBoxes) {
                const QRectF mm(box.left / previewScale, box.top / previewScale, box.width / previewScale,
                                box.height / previewScale);
                const auto shown =
                    inkCentreMm(preview, mm, previewScale, [](QRgb p) { return qAlpha(p) - qGray(p); });
                const auto onPaper =
                    inkCentreMm(printed, mm, kRasterDpi / 25.4, [](QRgb p) { return 255 - qGray(p); });
                ASSERT_EQ(shown.has_value(), onPaper.has_value()) << where << " " << what;
                if (!shown)
                    continue;
                ++compared;
                EXPECT_NEAR(shown->x(), onPaper->x(), 0.5) << where << " " << what;
                EXPECT_NEAR(shown->y(), onPaper->y(), 0.5) << where << " " << what;
            }
            EXPECT_GE(compared, 6) << where;
        }
}

TEST_F(PrintAddressTest, SevenRecordsOnATwoByThreeSheetMakeTwoSheets) {
    chooseLabel("二列三段");
    printer.setupAnswers = {true};
    child<QPushButton>(*window, "BtnPrint")->click();
    // 7 marked records
    ASSERT_EQ(printer.sheets.size(), 2u);
    EXPECT_EQ(printer.paperMm, QSizeF(210, 297));
    const QString second = sheetText(printer.sheets[1]);
    EXPECT_TRUE(second.contains("工藤")) << second.toStdString();
    EXPECT_FALSE(second.contains("木村"));
    EXPECT_FALSE(second.contains("青木"));
    // the seventh lies in the first cell: everything within 10 … 100 mm across, 10 … 90 mm down
    for (const PageOp& op : printer.sheets[1].ops)
        if (const auto* text = std::get_if<TextRunOp>(&op)) {
            EXPECT_GE(text->x, 10 * 600 / 25.4 - 1);
            EXPECT_LT(text->x, 100 * 600 / 25.4);
            EXPECT_LT(text->y, 90 * 600 / 25.4);
        }

    chooseLabel("列なし");
    printer.sheets.clear();
    child<QPushButton>(*window, "BtnPrint")->click(); // refused before the setup dialog
    EXPECT_TRUE(printer.sheets.empty());
    const QStringList shown = messages.take();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().contains("列数か段数が 0")) << shown.last().toStdString();
}

TEST_F(PrintAddressTest, TheLabelListsFirstViewEndsOnAColumnEdgeWithTheNameWhole) {
    child<QTabWidget>(*window, "PCPrintType")->setCurrentIndex(1);
    QTabBar* makers = child<QTabBar>(*window, "TCMaker");
    auto* list = child<QTreeWidget>(*window, "ListViewPaper");
    const QHeaderView* header = list->header();
    ASSERT_EQ(header->count(), 10);
    const auto relist = [&](const char* title) {
        std::vector<std::string> lines;
        ASSERT_TRUE(ReadPaperFile(dir.File("paper.cfg"), lines));
        ASSERT_TRUE(
            AppendUserLabel(lines, {false, cp(title), "86.4", "42.3", "21.5", "21.5", "19", "19", "2", "6"}));
        ASSERT_TRUE(WritePaperFile(dir.File("paper.cfg"), lines));
        makers->setCurrentIndex(1);
        makers->setCurrentIndex(0);
        QApplication::processEvents();
    };
    // Qt's measure of a column's cells and header on one line.
    const auto need = [&](int column) {
        return std::max(static_cast<QAbstractItemView*>(list)->sizeHintForColumn(column),
                        header->sectionSizeHint(column));
    };
    // The columns shown whole at first: their sum is the list's width.
    const auto shownWhole = [&] {
        int sum = 0, shown = 0;
        while (shown < header->count() && sum < list->viewport()->width())
            sum += header->sectionSize(shown++);
        return sum == list->viewport()->width() ? shown : 0;
    };

    makers->setCurrentIndex(0); // 二列三段 and 列なし: the sizes and margins beside them
    QApplication::processEvents();
    EXPECT_GE(shownWhole(), 4);
    for (int column = 0; column < header->count(); ++column)
        EXPECT_GE(header->sectionSize(column), need(column)) << column;

    relist("OP861・GB861・ELM007 12面"); // as long as the makers' longest
    EXPECT_GE(shownWhole(), 1);
    for (int column = 0; column < header->count(); ++column)
        EXPECT_GE(header->sectionSize(column), need(column)) << column;
    EXPECT_EQ(list->horizontalScrollBar()->value(), 0);
    EXPECT_GT(list->horizontalScrollBar()->maximum(), 0); // 上余白 and the rest, to the right

    relist("とても長い名前を付けた手作りのラベル用紙 二列六段 余白多め");
    EXPECT_EQ(header->sectionSize(0), list->viewport()->width()); // elided, the whole name as its tip
    const QList<QTreeWidgetItem*> found = list->findItems(
        QStringLiteral("とても長い名前を付けた手作りのラベル用紙 二列六段 余白多め"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first()->toolTip(0), found.first()->text(0));
}

TEST_F(PrintAddressTest, UserLabelsAreAddedCheckedAndDeleted) {
    child<QTabWidget>(*window, "PCPrintType")->setCurrentIndex(1);
    child<QTabBar>(*window, "TCMaker")->setCurrentIndex(0);
    ASSERT_TRUE(child<QPushButton>(*window, "BtnRegistPaper")->isEnabled());
    TFormAddPaper* add = window->findChild<TFormAddPaper*>();
    ASSERT_NE(add, nullptr);
    const std::pair<const char*, const char*> fields[] = {{"EditLabelHor", "86.4"},
                                                          {"EditLabelVer", "42.3"},
                                                          {"EditOffsetUpper", "21.5"},
                                                          {"EditOffsetLower", "21.5"},
                                                          {"EditOffsetLeft", "18.6"},
                                                          {"EditOffsetRight", "18.6"},
                                                          {"EditLow", "2"}};
    child<QLineEdit>(*add, "EditTitle")->setText(QStringLiteral("二列三段")); // a duplicate
    for (const auto& [name, value] : fields)
        child<QLineEdit>(*add, name)->setText(QString::fromLatin1(value));
    child<QPushButton>(*add, "BtnRegist")->click();
    EXPECT_EQ(messages.take(), QStringList{"段数を入力して下さい"});
    child<QLineEdit>(*add, "EditColumn")->setText(QStringLiteral("6"));
    child<QPushButton>(*add, "BtnRegist")->click();
    EXPECT_EQ(messages.take(),
              QStringList{"同名のラベルが存在します、ラベルタイトルを別のものにしてください"});
    child<QLineEdit>(*add, "EditTitle")->setText(QStringLiteral("A-12"));
    child<QPushButton>(*add, "BtnRegist")->click();
    EXPECT_EQ(messages.take(), QStringList{"A-12を追加しました"});

    QTreeWidget* list = child<QTreeWidget>(*window, "ListViewPaper");
    // the window lists again after the dialog closes; the test calls the dialog directly
    child<QTabBar>(*window, "TCMaker")->setCurrentIndex(1);
    child<QTabBar>(*window, "TCMaker")->setCurrentIndex(0);
    ASSERT_EQ(list->topLevelItemCount(), 3);
    list->setCurrentItem(list->topLevelItem(2));
    messages.answers = {true};
    child<QPushButton>(*window, "BtnDeletePaper")->click();
    EXPECT_EQ(messages.take(), QStringList{"A-12を削除しますか？"});
    EXPECT_EQ(list->topLevelItemCount(), 2);
}

TEST_F(PrintAddressTest, LayoutsAreSavedAndLoadedPerPaper) {
    child<QRadioButton>(*window, "RadioButtonYoko")->click();
    child<QCheckBox>(*window, "CBInsertStr_2")->click();
    child<QComboBox>(*window, "CBStamp")->setCurrentIndex(16);
    child<QComboBox>(*window, "CBSenderName")->setCurrentIndex(2);
    QWidget* name = frame("ShapeName");
    QTest::mousePress(name, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(name, QPoint(12, 9));
    QTest::mouseRelease(name, Qt::LeftButton, {}, QPoint(12, 9));
    const LayoutBoxes saved = window->Preview().Boxes();
    const QString face = child<QListWidget>(*window, "ListBoxFont")->currentItem()->text();

    messages.answers = {true};
    child<QPushButton>(*window, "BtnSaveLayout")->click();
    EXPECT_EQ(messages.take(), (QStringList{"現在のレイアウトを保存してよろしいですか？", "保存しました"}));

    // another paper and back: defaults again, then the saved layout on request
    paperButton("SBTyou3")->click();
    child<QPushButton>(*window, "BtnClose")->click(); // saves 長形3号 silently
    child<QRadioButton>(*window, "RadioButtonTate")->click();
    paperButton("SpeedButtonPaper1")->click();
    LayoutBoxes defaults = DefaultBoxes(1, true);
    defaults.Stamp = window->Preview().Boxes().Stamp; // shaped to the chosen mark
    EXPECT_EQ(window->Preview().Boxes(), defaults);
    messages.answers = {true};
    child<QPushButton>(*window, "BtnLoadLayout")->click();
    EXPECT_EQ(messages.take(),
              (QStringList{"保存されたレイアウトを読み込んでよろしいですか？", "読み込みました"}));
    EXPECT_TRUE(child<QRadioButton>(*window, "RadioButtonYoko")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(*window, "CBInsertStr_2")->isChecked());
    EXPECT_EQ(child<QComboBox>(*window, "CBStamp")->currentIndex(), 16);
    EXPECT_EQ(child<QComboBox>(*window, "CBSenderName")->currentIndex(), 2);
    EXPECT_EQ(child<QListWidget>(*window, "ListBoxFont")->currentItem()->text(), face);
    LayoutBoxes loaded = window->Preview().Boxes();
    loaded.Stamp = saved.Stamp;
    EXPECT_EQ(loaded, saved);

    const IniFile ini(dir.File("config.ini"));
    EXPECT_EQ(ini.ReadInteger("PRINT_CONF", "POSTCARD_INDEX", -1), 6); // the last save
    EXPECT_TRUE(ini.SectionExists("PRINT_CONF6"));
    EXPECT_FALSE(ini.ValueExists("PRINT_CONF1", "P_MAKER"));

    // labels keep the maker tab and the row
    chooseLabel("列なし");
    messages.answers = {true};
    child<QPushButton>(*window, "BtnSaveLayout")->click();
    EXPECT_EQ(IniFile(dir.File("config.ini")).ReadInteger("PRINT_CONF0", "P_MAKER", -1), 0);
    EXPECT_EQ(IniFile(dir.File("config.ini")).ReadInteger("PRINT_CONF0", "P_INDEX", -1), 1);
}

// Each control changes the field of the window's choices it stands for and nothing else, except
// where a choice brings its defaults: a paper its size and boxes, a direction its faces and boxes,
// a mark the shape of its box.
TEST_F(PrintAddressTest, EachControlChangesItsOwnChoice) {
    using Fields = std::set<std::string>;
    auto drag = [this](const char* name) {
        QWidget* box = frame(name);
        QTest::mousePress(box, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(box, QPoint(12, 9));
        QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(12, 9));
    };
    const std::tuple<const char*, std::function<void()>, Fields> changes[] = {
        {"sender", [&] { child<QCheckBox>(*window, "CheckBoxPrintSender")->click(); }, {"PrintSender"}},
        {"sender no", [&] { child<QComboBox>(*window, "CBSenderName")->setCurrentIndex(2); }, {"SenderNo"}},
        {"sender use",
         [&] { child<QComboBox>(*window, "CBSenderConfig")->setCurrentIndex(1); },
         {"SenderOffice"}},
        {"sender code",
         [&] { child<QCheckBox>(*window, "CheckBoxPrintSenderZipSenderArea")->click(); },
         {"SenderZipInBlock"}},
        {"insert 3", [&] { child<QCheckBox>(*window, "CBInsertStr_3")->click(); }, {"InsertStr"}},
        {"barcode", [&] { child<QCheckBox>(*window, "CBCostom")->click(); }, {"CustomerBarcode"}},
        {"control", [&] { child<QComboBox>(*window, "CBPrintControl")->setCurrentIndex(3); }, {"Control"}},
        {"mark", [&] { child<QComboBox>(*window, "CBStamp")->setCurrentIndex(2); }, {"Stamp", "Boxes"}},
        {"face", [&] { child<QListWidget>(*window, "ListBoxFont")->setCurrentRow(1); }, {"Face"}},
        {"box", [&] { drag("ShapeName"); }, {"Boxes"}},
        {"direction",
         [&] { child<QRadioButton>(*window, "RadioButtonYoko")->click(); },
         {"Vertical", "Face", "Boxes"}},
        {"paper", [&] { paperButton("SBTyou3")->click(); }, {"PaperKind", "PaperSize", "Boxes"}},
    };
    for (const auto& [what, change, fields] : changes) {
        const AddressPrintOptions before = window->Choices();
        change();
        EXPECT_EQ(changedFields(before, window->Choices()), fields) << what;
    }
    // the controls show the choices
    const AddressPrintOptions& c = window->Choices();
    EXPECT_TRUE(c.PrintSender && c.SenderOffice && c.SenderZipInBlock && c.CustomerBarcode);
    EXPECT_EQ(c.SenderNo, 2);
    EXPECT_EQ(c.InsertStr, (std::array<bool, 4>{false, false, true, false}));
    EXPECT_EQ(c.Control, PrintControl::CompanyPostPositionDono);
    EXPECT_EQ(c.Stamp, 2);
    EXPECT_EQ(c.PaperKind, 6);
    EXPECT_FALSE(c.Vertical);
    EXPECT_EQ(c.Boxes, window->Preview().Boxes());
    EXPECT_EQ(c.Face, fromQString(child<QListWidget>(*window, "ListBoxFont")->currentItem()->text()));

    // On labels the direction is horizontal and no sender prints: 縦書き clicked changes nothing.
    chooseLabel("二列三段");
    EXPECT_FALSE(window->Choices().Vertical);
    EXPECT_FALSE(window->Choices().PrintSender);
    const AddressPrintOptions onLabel = window->Choices();
    child<QRadioButton>(*window, "RadioButtonTate")->click();
    EXPECT_EQ(changedFields(onLabel, window->Choices()), Fields{});
    EXPECT_TRUE(child<QRadioButton>(*window, "RadioButtonYoko")->isChecked());
    EXPECT_FALSE(child<QListWidget>(*window, "ListBoxFont")->currentItem()->text().startsWith(u'@'));
}

// A saved layout loaded into the window shows in its controls, is the window's choices and saves
// back as it was read.
TEST_F(PrintAddressTest, ALoadedLayoutIsShownAndSavedBackAsItWas) {
    paperButton("SBTyou3Y")->click();
    QListWidget* fonts = child<QListWidget>(*window, "ListBoxFont");
    ASSERT_GE(fonts->count(), 2);
    PrintLayout saved;
    saved.Vertical = true;
    saved.PrintSender = true;
    saved.PrintCustomer = true;
    saved.InsertStr = {true, false, false, true};
    saved.StampNo = 3;
    saved.Font = fromQString(fonts->item(1)->text()).substr(1); // "@" + this face is listed
    saved.Boxes = DefaultBoxes(8, true);
    saved.Boxes.Address.left += 7;
    saved.Boxes.Name.height -= 11;
    saved.Boxes.Stamp = {};
    saved.ZipPrintState = true;
    saved.AddresseeSize = true;
    saved.SenderNo = 3;
    saved.SenderUseType = 1;
    saved.PrintControlNo = 2;
    {
        IniFile ini(dir.File("config.ini"));
        ASSERT_TRUE(SavePrintLayout(ini, 8, saved));
    }
    messages.answers = {true};
    child<QPushButton>(*window, "BtnLoadLayout")->click();
    messages.take();

    AddressPrintOptions expected = DefaultAddressPrintOptions(8, true, 600);
    ApplyPrintLayout(saved, expected);
    expected.Face = fromQString(fonts->item(1)->text());
    const AddressPrintOptions& shown = window->Choices();
    EXPECT_EQ(changedFields(expected, shown), std::set<std::string>{"Boxes"}); // the mark box is fitted
    LayoutBoxes boxes = shown.Boxes;
    boxes.Stamp = {};
    EXPECT_EQ(boxes, saved.Boxes);
    EXPECT_EQ(shown.Boxes, window->Preview().Boxes());
    EXPECT_TRUE(child<QRadioButton>(*window, "RadioButtonTate")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(*window, "CheckBoxPrintSender")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(*window, "CheckBoxPrintSenderZipSenderArea")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(*window, "CBCostom")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(*window, "CBInsertStr_1")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(*window, "CBInsertStr_2")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(*window, "CBInsertStr_4")->isChecked());
    EXPECT_EQ(child<QComboBox>(*window, "CBStamp")->currentIndex(), 3);
    EXPECT_EQ(child<QComboBox>(*window, "CBSenderName")->currentIndex(), 3);
    EXPECT_EQ(child<QComboBox>(*window, "CBSenderConfig")->currentIndex(), 1);
    EXPECT_EQ(child<QComboBox>(*window, "CBPrintControl")->currentIndex(), 2);
    EXPECT_EQ(fonts->currentRow(), 1);

    messages.answers = {true};
    child<QPushButton>(*window, "BtnSaveLayout")->click();
    PrintLayout again = LoadPrintLayout(IniFile(dir.File("config.ini")), 8);
    PrintLayout listed = saved;
    listed.Font = expected.Face; // saved as the listed face
    EXPECT_EQ(again, listed);
}

} // namespace

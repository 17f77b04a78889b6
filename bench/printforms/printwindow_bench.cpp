// The address print window with many marked records: how long the preview takes to render again
// after a record is chosen or a box released, and 1,000 vertical 年賀 cards with sender and barcode
// printed through the window's print run into the built-in PDF printer. Run by hand:
//   build/bench/printforms/bench_printwindow [RECORDS]
#include "LayoutPreview.h"
#include "Messages.h"
#include "PrinterChoice.h"
#include "UnitFormPrintAddress.h"
#include "UnitSenderInfo.h"
#include "UnitUserInfo.h"
#include "sjis.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The PDF printer without its dialogs: the file is given, the setup is confirmed.
class PdfPrinter : public PrinterChoice {
public:
    explicit PdfPrinter(QString path) : FPath(std::move(path)) { PrinterChoice::install(this); }
    ~PdfPrinter() override { PrinterChoice::install(nullptr); }
    QStringList Names() override { return {QStringLiteral("PDF")}; }
    int CurrentIndex() override { return 0; }
    void SetCurrent(int) override {}
    int Copies() override { return 1; }
    void SetCopies(int) override {}
    void SetPaper(QSizeF mm, bool landscape) override {
        FPaper = mm;
        FLandscape = landscape;
    }
    bool Landscape() override { return FLandscape; }
    void SetLandscape(bool landscape) override { FLandscape = landscape; }
    QSizeF SheetMm() override { return FLandscape ? FPaper.transposed() : FPaper; }
    bool Setup(QWidget*) override { return true; }
    PrinterMetrics Metrics() override { return {0, 0, 600, 600, SheetMm().width(), SheetMm().height()}; }
    std::unique_ptr<PrintJob> Begin(QWidget*, const QString&, bool*, QString* error) override {
        return OpenPdfOutput(FPath, SheetMm(), 600, error);
    }

private:
    QString FPath;
    QSizeF FPaper{100, 148};
    bool FLandscape = false;
};

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
    QTemporaryDir data;
    TUserInfoList book;
    for (int i = 0; i < count; ++i) {
        auto r = std::make_unique<TUserInfo>();
        r->PerSonalName_1 = sjis::fromUtf8("山田");
        r->PerSonalName_2 = sjis::fromUtf8("太郎");
        r->PerSonalHonorificTitle = sjis::fromUtf8("様");
        r->CommonJointNameObj_1 = {true, sjis::fromUtf8("花子"), sjis::fromUtf8("様")};
        r->PerSonalZip_1 = "100";
        r->PerSonalZip_2 = "0001";
        r->PerSonalAddress_1 = sjis::fromUtf8("東京都千代田区千代田１－１－" + std::to_string(i % 50 + 1));
        r->PerSonalAddress_2 = sjis::fromUtf8("千代田ハイツ１０１");
        r->CommonUseTypePersonal = true;
        r->CommonPrintCheck = true;
        book.Add(std::move(r));
    }
    TSenderInfoList senders;
    senders.FillToDefaultCount();
    senders.Items(0)->SenderName_1 = sjis::fromUtf8("差出人");
    senders.Items(0)->SenderZip_1 = "150";
    senders.Items(0)->SenderZip_2 = "0001";
    senders.Items(0)->SenderAddress_1 = sjis::fromUtf8("東京都渋谷区神宮前１－２－３");

    TFormPrintAddress window(DataFolder(data.path().toStdString()));
    auto start = Clock::now();
    window.Prepare(book, senders);
    std::printf("%d marked records listed and the first previewed: %.1f ms\n", count, msSince(start));
    window.findChild<QToolButton*>(QStringLiteral("SpeedButtonPaper3"))->click();
    window.findChild<QCheckBox*>(QStringLiteral("CheckBoxPrintSender"))->click();
    window.findChild<QCheckBox*>(QStringLiteral("CBCostom"))->click();

    QTableView* list = window.findChild<QTableView*>(QStringLiteral("ListViewPrint"));
    constexpr int kChoices = 50;
    start = Clock::now();
    for (int i = 0; i < kChoices; ++i)
        list->selectRow((i * 197) % count);
    std::printf("preview after choosing a record: %.1f ms (mean of %d)\n", msSince(start) / kChoices,
                kChoices);
    start = Clock::now();
    for (int i = 0; i < kChoices; ++i)
        window.RefreshPreview(); // what releasing a box runs
    std::printf("preview after releasing a box: %.1f ms (mean of %d)\n", msSince(start) / kChoices, kChoices);

    TUserInfoList thousand(TUserInfoList::Ownership::Reference);
    for (int i = 0; i < std::min(count, 1000); ++i)
        thousand.Add(book.Items(i));
    window.Prepare(thousand, senders);
    const QString pdf = data.filePath(QStringLiteral("cards.pdf"));
    PdfPrinter printer(pdf);
    start = Clock::now();
    window.PrintStart();
    std::printf("%d cards (年賀, vertical, sender, barcode) through the print run to PDF: %.2f s, %lld KB\n",
                thousand.Count(), msSince(start) / 1000,
                static_cast<long long>(QFileInfo(pdf).size() / 1024));
    return 0;
}

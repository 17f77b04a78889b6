#include "QtPrinterChoice.h"
#include "DialogFolders.h"

#include "Messages.h"
#include "PrinterOutput.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// A job on an installed printer through QPainter; a new sheet between sheets.
class NativeJob : public PrintJob {
public:
    NativeJob(QPrinter& printer, QString name) : FPrinter(printer), FName(std::move(name)) {}

    bool Start() {
        if (FPainter.begin(&FPrinter)) {
            FMetrics = PrinterMetricsOf(FPrinter);
            return true;
        }
        FError = QStringLiteral("印刷を開始できません: ") + FName;
        return false;
    }
    bool AddSheet(const PagePicture& sheet) override {
        if (FSheets > 0 && !FPrinter.newPage()) {
            FError = QStringLiteral("印刷中にエラーが発生しました: ") + FName;
            return false;
        }
        PlayPageOnPrinter(sheet, FPainter, FMetrics);
        ++FSheets;
        return true;
    }
    bool Finish() override {
        if (FPainter.isActive())
            FPainter.end();
        return FError.isEmpty();
    }
    QString Error() const override { return FError; }

private:
    QPrinter& FPrinter;
    QString FName;
    QPainter FPainter;
    PrinterMetrics FMetrics;
    int FSheets = 0;
    QString FError;
};

} // namespace

const QString QtPrinterChoice::PdfName = QStringLiteral("PDF");

QtPrinterChoice::QtPrinterChoice() : FPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    FNames = QPrinterInfo::availablePrinterNames();
    FNames << PdfName;
    const int system = FNames.indexOf(QPrinterInfo::defaultPrinterName());
    SetCurrent(system >= 0 && FNames[system] != PdfName ? system : static_cast<int>(FNames.size()) - 1);
}

QtPrinterChoice::~QtPrinterChoice() = default;

QStringList QtPrinterChoice::Names() {
    return FNames;
}

int QtPrinterChoice::CurrentIndex() {
    return FCurrent;
}

bool QtPrinterChoice::IsPdf() const {
    return FNames.value(FCurrent) == PdfName;
}

void QtPrinterChoice::SetCurrent(int index) {
    if (index < 0 || index >= FNames.size())
        return;
    FCurrent = index;
    if (IsPdf()) {
        FPrinter->setOutputFormat(QPrinter::PdfFormat);
        FPrinter->setResolution(PdfDpi);
        FPrinter->setFullPage(true); // a file has no unprintable margins
    } else {
        FPrinter->setOutputFormat(QPrinter::NativeFormat);
        FPrinter->setPrinterName(FNames[index]);
        FPrinter->setFullPage(false);
    }
    SetPaper(FPaperMm, FLandscape);
}

int QtPrinterChoice::Copies() {
    return FPrinter->copyCount();
}

void QtPrinterChoice::SetCopies(int copies) {
    FPrinter->setCopyCount(copies);
}

void QtPrinterChoice::SetPaper(QSizeF portraitMm, bool landscape) {
    FPaperMm = portraitMm;
    FLandscape = landscape;
    FPrinter->setPageSize(QPageSize(portraitMm, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch));
    FPrinter->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool QtPrinterChoice::Landscape() {
    return FLandscape;
}

void QtPrinterChoice::SetLandscape(bool landscape) {
    SetPaper(FPaperMm, landscape);
}

QSizeF QtPrinterChoice::SheetMm() {
    return FLandscape ? FPaperMm.transposed() : FPaperMm;
}

bool QtPrinterChoice::Setup(QWidget* parent) {
    QPrintDialog dialog(FPrinter.get(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const int chosen = FPrinter->outputFormat() == QPrinter::PdfFormat
                           ? FNames.indexOf(PdfName)
                           : FNames.indexOf(FPrinter->printerName());
    if (chosen >= 0)
        FCurrent = chosen;
    FLandscape = FPrinter->pageLayout().orientation() == QPageLayout::Landscape;
    return true;
}

PrinterMetrics QtPrinterChoice::Metrics() {
    if (!IsPdf())
        return PrinterMetricsOf(*FPrinter);
    PrinterMetrics m;
    m.dpiX = m.dpiY = PdfDpi;
    m.horzSizeMm = SheetMm().width();
    m.vertSizeMm = SheetMm().height();
    return m;
}

std::unique_ptr<PrintJob> QtPrinterChoice::Begin(QWidget* parent, const QString& jobTitle, bool* cancelled,
                                                 QString* error) {
    if (IsPdf()) {
        QString path = FPrinter->outputFileName(); // chosen in the setup dialog
        if (path.isEmpty()) {
            path = FileDialogs::instance().saveFileName(parent, QStringLiteral("PDF ファイルに印刷"),
                                                        DialogFolders::Proposal(DialogFileKind::Pdf, {}),
                                                        QStringLiteral("PDF ファイル (*.pdf)"));
            DialogFolders::Remember(DialogFileKind::Pdf, path);
        }
        if (path.isEmpty()) {
            if (cancelled)
                *cancelled = true;
            return nullptr;
        }
        return BeginPdfJob(path, SheetMm(), PdfDpi, error);
    }
    FPrinter->setDocName(jobTitle);
    auto job = std::make_unique<NativeJob>(*FPrinter, FNames.value(FCurrent));
    if (!job->Start()) {
        if (error)
            *error = job->Error();
        return nullptr;
    }
    return job;
}

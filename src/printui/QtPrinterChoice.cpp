#include "QtPrinterChoice.h"
#include "DialogFolders.h"

#include "CupsQueues.h"
#include "Messages.h"
#include "PageOutput.h"
#include "PaperMedia.h"
#include "PrinterOutput.h"
#include "PrinterPageOutput.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

const QString QtPrinterChoice::PdfEntry = QStringLiteral("PDF ファイルに出力");

QtPrinterChoice::QtPrinterChoice() : FPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    FQueues = QPrinterInfo::availablePrinterNames();
    const QString system = QPrinterInfo::defaultPrinterName();
    if (FQueues.contains(system))
        UseQueue(system);
    else
        UsePdf();
}

QtPrinterChoice::~QtPrinterChoice() = default;

QStringList QtPrinterChoice::Names() {
    return FQueues + QStringList{PdfEntry};
}

int QtPrinterChoice::CurrentIndex() {
    return FPdf ? static_cast<int>(FQueues.size()) : static_cast<int>(FQueues.indexOf(FQueue));
}

void QtPrinterChoice::SetCurrent(int index) {
    if (index == FQueues.size())
        UsePdf();
    else if (index >= 0 && index < FQueues.size())
        UseQueue(FQueues[index]);
}

void QtPrinterChoice::Refresh() {
    FQueues = QPrinterInfo::availablePrinterNames();
    if (!FPdf && !FQueues.contains(FQueue)) // removed while the program ran
        UsePdf();
}

void QtPrinterChoice::UseQueue(const QString& queue) {
    FPdf = false;
    FQueue = queue;
    FPrinter->setOutputFormat(QPrinter::NativeFormat);
    FPrinter->setPrinterName(queue);
    FPrinter->setFullPage(false);
    SetPaper(FPaperMm, FLandscape);
}

void QtPrinterChoice::UsePdf() {
    FPdf = true;
    FQueue.clear();
    FPrinter->setOutputFormat(QPrinter::PdfFormat);
    FPrinter->setResolution(PdfDpi);
    FPrinter->setFullPage(true); // a file has no unprintable margins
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
    SetPrinterPaper(*FPrinter, SheetMm());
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
    Refresh(); // the dialog may show a queue added since the list was read
    FLandscape = FPrinter->pageLayout().orientation() == QPageLayout::Landscape;
    if (FPrinter->outputFormat() == QPrinter::PdfFormat) {
        FPdf = true;
        FQueue.clear();
        FDialogQueue.clear();
        return true;
    }
    FPdf = false;
    FQueue = FDialogQueue = FPrinter->printerName();
    if (!FQueues.contains(FQueue))
        FQueues << FQueue;
    return true;
}

bool QtPrinterChoice::DialogPrinterIsCurrent() const {
    return !FPdf && FQueue == FDialogQueue && FPrinter->outputFormat() == QPrinter::NativeFormat &&
           FPrinter->printerName() == FQueue;
}

PrinterMetrics QtPrinterChoice::Metrics() {
    if (DialogPrinterIsCurrent())
        return PrinterMetricsOf(*FPrinter);
    if (!FPdf) {
        // A queue fed through lp takes whole-sheet PDF pages at the printer's resolution; its
        // printable area still tells the preview where the printer cannot reach.
        PrinterMetrics m = PrinterMetricsOf(*FPrinter);
        m.dpiY = m.dpiX; // one resolution for a PDF page
        return m;
    }
    // The built-in writer: whole-sheet PDF pages.
    PrinterMetrics m;
    m.dpiX = m.dpiY = PdfDpi;
    m.horzSizeMm = SheetMm().width();
    m.vertSizeMm = SheetMm().height();
    return m;
}

QString QtPrinterChoice::PaperWarning() {
    if (FPdf)
        return {};
    const std::optional<CupsQueue> queue = CupsQueueNamed(FQueue.toStdString());
    if (!queue)
        return {};
    return QString::fromStdString(
        MissingMediaText(*queue, MediaForSheet(SheetMm().width(), SheetMm().height())));
}

std::unique_ptr<PrintJob> QtPrinterChoice::Begin(QWidget* parent, const QString& jobTitle, bool* cancelled,
                                                 QString* error) {
    if (FPdf) {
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
        return OpenPdfOutput(path, SheetMm(), PdfDpi, error);
    }
    if (DialogPrinterIsCurrent())
        return OpenPrinterOutput(*FPrinter, jobTitle, SheetMm(), error);
    CupsJobSettings settings;
    settings.queue = FQueue.toStdString();
    settings.title = jobTitle.toStdString();
    settings.copies = FPrinter->copyCount();
    return OpenCupsOutput(settings, SheetMm(), Metrics().dpiX, error);
}

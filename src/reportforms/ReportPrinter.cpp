#include "ReportPrinter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include "Messages.h"
#include "PrinterOutput.h"
#include "ReportPages.h"

namespace {

ReportPrinter* installed = nullptr;

} // namespace

ReportPrinter& ReportPrinter::instance() {
    if (installed)
        return *installed;
    static QtReportPrinter printer;
    return printer;
}

void ReportPrinter::install(ReportPrinter* printer) {
    installed = printer;
}

const QString QtReportPrinter::PdfName = QStringLiteral("PDF");

QtReportPrinter::QtReportPrinter() : FPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    FNames = QPrinterInfo::availablePrinterNames();
    FNames << PdfName;
    const int system = FNames.indexOf(QPrinterInfo::defaultPrinterName());
    SetCurrent(system >= 0 && FNames[system] != PdfName ? system : static_cast<int>(FNames.size()) - 1);
    FPrinter->setPageOrientation(QPageLayout::Portrait);
}

QtReportPrinter::~QtReportPrinter() = default;

QStringList QtReportPrinter::Names() {
    return FNames;
}

int QtReportPrinter::CurrentIndex() {
    return FCurrent;
}

bool QtReportPrinter::IsPdf() const {
    return FNames.value(FCurrent) == PdfName;
}

void QtReportPrinter::SetCurrent(int index) {
    if (index < 0 || index >= FNames.size())
        return;
    FCurrent = index;
    const QPageLayout::Orientation orientation = FPrinter->pageLayout().orientation();
    if (IsPdf()) {
        FPrinter->setOutputFormat(QPrinter::PdfFormat);
        FPrinter->setResolution(600);
        FPrinter->setPageSize(QPageSize(QPageSize::A4));
        FPrinter->setFullPage(true); // a file has no unprintable margins
    } else {
        FPrinter->setOutputFormat(QPrinter::NativeFormat);
        FPrinter->setPrinterName(FNames[index]);
        FPrinter->setFullPage(false);
    }
    FPrinter->setPageOrientation(orientation);
}

int QtReportPrinter::Copies() {
    return FPrinter->copyCount();
}

void QtReportPrinter::SetCopies(int copies) {
    FPrinter->setCopyCount(copies);
}

bool QtReportPrinter::Landscape() {
    return FPrinter->pageLayout().orientation() == QPageLayout::Landscape;
}

void QtReportPrinter::SetLandscape(bool landscape) {
    FPrinter->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool QtReportPrinter::Setup(QWidget* parent) {
    QPrintDialog dialog(FPrinter.get(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const int chosen = FPrinter->outputFormat() == QPrinter::PdfFormat
                           ? FNames.indexOf(PdfName)
                           : FNames.indexOf(FPrinter->printerName());
    if (chosen >= 0)
        FCurrent = chosen;
    return true;
}

ReportDevice QtReportPrinter::Device() {
    ReportDevice device;
    device.dpiX = FPrinter->logicalDpiX();
    device.dpiY = FPrinter->logicalDpiY();
    const QRectF sheet = FPrinter->paperRect(QPrinter::DevicePixel);
    device.sheetWidthDev = qRound(sheet.width());
    device.sheetHeightDev = qRound(sheet.height());
    return device;
}

ReportPrinter::Outcome QtReportPrinter::Print(QWidget* parent, const QString& jobTitle, Report& report,
                                              QString* error) {
    if (IsPdf()) {
        const QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString path = FileDialogs::instance().saveFileName(
            parent, QStringLiteral("PDF ファイルに印刷"), dir, QStringLiteral("PDF ファイル (*.pdf)"));
        if (path.isEmpty())
            return Outcome::Cancelled;
        FPrinter->setOutputFileName(path);
    }
    FPrinter->setDocName(jobTitle);
    QPainter painter;
    if (!painter.begin(FPrinter.get())) {
        if (error)
            *error = QStringLiteral("印刷を開始できません: ") + FNames.value(FCurrent);
        return Outcome::Failed;
    }
    const PrinterMetrics metrics = PrinterMetricsOf(*FPrinter);
    for (int i = 0; i < report.PageCount(); ++i) {
        if (i > 0 && !FPrinter->newPage()) {
            painter.end();
            if (error)
                *error = QStringLiteral("印刷中にエラーが発生しました: ") + FNames.value(FCurrent);
            return Outcome::Failed;
        }
        PlayPageOnPrinter(RecordReportPage(report, i), painter, metrics);
    }
    painter.end();
    return Outcome::Printed;
}

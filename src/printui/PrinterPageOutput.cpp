#include "PrinterPageOutput.h"

#include "PaperMedia.h"
#include "PrinterOutput.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

namespace {

// A job on a QPrinter through QPainter; a new sheet between sheets.
class PrinterJob : public PrintJob {
public:
    explicit PrinterJob(QPrinter& printer) : FPrinter(printer) {}

    bool Start() {
        if (FPainter.begin(&FPrinter)) {
            FMetrics = PrinterMetricsOf(FPrinter);
            return true;
        }
        FError = QStringLiteral("印刷を開始できません: ") + FPrinter.printerName();
        return false;
    }
    bool AddSheet(const PagePicture& sheet) override {
        if (FSheets > 0 && !FPrinter.newPage()) {
            FError = QStringLiteral("印刷中にエラーが発生しました: ") + FPrinter.printerName();
            return false;
        }
        PlayPageOnPrinter(sheet, FPainter, FMetrics);
        ++FSheets;
        return true;
    }
    bool Finish() override {
        if (FPainter.isActive() && !FPainter.end() && FError.isEmpty())
            FError = QStringLiteral("印刷を終えられません: ") + FPrinter.printerName();
        return FError.isEmpty();
    }
    QString Error() const override { return FError; }

private:
    QPrinter& FPrinter;
    QPainter FPainter;
    PrinterMetrics FMetrics;
    int FSheets = 0;
    QString FError;
};

} // namespace

void SetPrinterPaper(QPrinter& printer, QSizeF sheetMm) {
    const PaperMedia media = MediaForSheet(sheetMm.width(), sheetMm.height());
    const QSizeF upright(media.widthMm, media.heightMm);
    // Qt's ids carry the names drivers know ("Postcard", "EnvChou3"); FuzzyMatch only within a
    // fraction of a millimetre, so a label sheet of its own size stays custom.
    const QPageSize::PageSizeId id = QPageSize::id(upright, QPageSize::Millimeter, QPageSize::FuzzyMatch);
    const QPageSize size =
        id != QPageSize::Custom && SameSize(QPageSize::size(id, QPageSize::Millimeter).width(),
                                            QPageSize::size(id, QPageSize::Millimeter).height(),
                                            upright.width(), upright.height())
            ? QPageSize(id)
            : QPageSize(upright, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    printer.setPageSize(size);
    printer.setPageOrientation(media.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

std::unique_ptr<PrintJob> OpenPrinterOutput(QPrinter& printer, const QString& title, QSizeF sheetMm,
                                            QString* error) {
    SetPrinterPaper(printer, sheetMm);
    printer.setDocName(title);
    auto job = std::make_unique<PrinterJob>(printer);
    if (!job->Start()) {
        if (error)
            *error = job->Error();
        return nullptr;
    }
    return job;
}

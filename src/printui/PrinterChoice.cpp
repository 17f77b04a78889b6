#include "PrinterChoice.h"

#include "PageCompose.h"
#include "PdfPageWriter.h"
#include "PreviewGeometry.h"
#include "PrintOffsets.h"
#include "QtPrinterChoice.h"
#include "QtText.h"

#include <QSaveFile>

namespace {

PrinterChoice* installed = nullptr;

std::string& offsetFile() {
    static std::string file;
    return file;
}

class PdfJob : public PrintJob {
public:
    PdfJob(const QString& path, QSizeF sheetMm, int dpi, PrintFonts* fonts)
        : FFile(path), FSheetMm(sheetMm), FDpi(dpi), FFonts(fonts) {}

    bool Open(QString* error) {
        if (FFile.open(QIODevice::WriteOnly)) {
            FWriter = std::make_unique<PdfPageWriter>(&FFile, FSheetMm, FDpi, FFonts);
            return true;
        }
        if (error)
            *error = FFile.fileName() + QStringLiteral(": ") + FFile.errorString();
        return false;
    }
    bool AddSheet(const PagePicture& sheet) override { return FWriter->AddPage(sheet); }
    bool Finish() override {
        if (!FWriter->Finish())
            return false;
        if (FFile.commit())
            return true;
        FCommitError = FFile.fileName() + QStringLiteral(": ") + FFile.errorString();
        return false;
    }
    QString Error() const override { return FCommitError.isEmpty() ? FWriter->Error() : FCommitError; }

private:
    QSaveFile FFile;
    QSizeF FSheetMm;
    int FDpi;
    PrintFonts* FFonts;
    std::unique_ptr<PdfPageWriter> FWriter;
    QString FCommitError;
};

} // namespace

PrinterChoice& PrinterChoice::instance() {
    if (installed)
        return *installed;
    static QtPrinterChoice printer;
    return printer;
}

void PrinterChoice::install(PrinterChoice* printer) {
    installed = printer;
}

void PrinterChoice::SetOffsetFile(const std::string& configFileName) {
    offsetFile() = configFileName;
}

const std::string& PrinterChoice::OffsetFile() {
    return offsetFile();
}

std::unique_ptr<PrintJob> BeginPdfJob(const QString& path, QSizeF sheetMm, int dpi, QString* error,
                                      PrintFonts* fonts) {
    auto job = std::make_unique<PdfJob>(path, sheetMm, dpi, fonts);
    if (!job->Open(error))
        return nullptr;
    return job;
}

PrintOffset CalibrationOffset(PrinterChoice& printer) {
    if (PrinterChoice::OffsetFile().empty())
        return {};
    return ReadPrintOffset(PrinterChoice::OffsetFile(), fromQString(printer.CurrentName()));
}

PrinterChoice::Outcome PrintSheets(PrinterChoice& printer, QWidget* parent, const QString& jobTitle,
                                   int count, const MakeSheet& make, QString* error,
                                   const PrintOffset* offset) {
    if (count <= 0)
        return PrinterChoice::Outcome::Printed;
    bool cancelled = false;
    const std::unique_ptr<PrintJob> job = printer.Begin(parent, jobTitle, &cancelled, error);
    if (!job)
        return cancelled ? PrinterChoice::Outcome::Cancelled : PrinterChoice::Outcome::Failed;
    const PrinterMetrics metrics = printer.Metrics();
    const PrintOffset shift = offset ? *offset : CalibrationOffset(printer);
    const QPointF shiftDev(MmToDev(shift.XMm(), metrics.dpiX), MmToDev(shift.YMm(), metrics.dpiY));
    for (int i = 0; i < count; ++i) {
        PagePicture sheet = make(i, metrics);
        ShiftPage(sheet, shiftDev);
        if (!job->AddSheet(sheet)) {
            job->Finish();
            if (error)
                *error = job->Error();
            return PrinterChoice::Outcome::Failed;
        }
    }
    if (!job->Finish()) {
        if (error)
            *error = job->Error();
        return PrinterChoice::Outcome::Failed;
    }
    return PrinterChoice::Outcome::Printed;
}

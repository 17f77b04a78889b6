#include "PrinterChoice.h"

#include "Messages.h"
#include "PageCompose.h"
#include "PreviewGeometry.h"
#include "PrintOffsets.h"
#include "QtPrinterChoice.h"
#include "QtText.h"

namespace {

PrinterChoice* installed = nullptr;

std::string& offsetFile() {
    static std::string file;
    return file;
}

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
    if (const QString warning = printer.PaperWarning();
        !warning.isEmpty() &&
        !Messages::instance().question(parent, warning + QStringLiteral("\nこのまま印刷しますか？")))
        return PrinterChoice::Outcome::Cancelled;
    bool cancelled = false;
    const std::unique_ptr<PrintJob> job = printer.Begin(parent, jobTitle, &cancelled, error);
    if (!job)
        return cancelled ? PrinterChoice::Outcome::Cancelled : PrinterChoice::Outcome::Failed;
    const PrinterMetrics metrics = printer.Metrics();
    const PrintOffset shift = offset ? *offset : CalibrationOffset(printer);
    const QPointF shiftDev(MmToDev(shift.XMm(), metrics.dpiX), MmToDev(shift.YMm(), metrics.dpiY));
    const bool printed = OutputSheets(
        *job, count,
        [&](int i) {
            PagePicture sheet = make(i, metrics);
            ShiftPage(sheet, shiftDev);
            return sheet;
        },
        error);
    return printed ? PrinterChoice::Outcome::Printed : PrinterChoice::Outcome::Failed;
}

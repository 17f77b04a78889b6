#include "ReportPages.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include "PageCanvas.h"
#include "PageOutput.h"

PagePicture RecordReportPage(Report& report, int pageIndex, PrintFonts* fonts) {
    PageCanvas canvas(report.PageWidthDev(), report.PageHeightDev(), fonts);
    report.RenderPage(canvas, pageIndex);
    return canvas.TakePicture();
}

std::vector<PagePicture> RecordReportPages(Report& report, PrintFonts* fonts) {
    std::vector<PagePicture> pages;
    pages.reserve(static_cast<std::size_t>(report.PageCount()));
    for (int i = 0; i < report.PageCount(); ++i)
        pages.push_back(RecordReportPage(report, i, fonts));
    return pages;
}

PictureSizeReader QtPictureSizes() {
    return [](const std::string& encoded) -> std::optional<PixelSize> {
        QByteArray bytes = QByteArray::fromRawData(encoded.data(), static_cast<qsizetype>(encoded.size()));
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        const QSize size = reader.size();
        if (!size.isValid() || size.isEmpty())
            return std::nullopt;
        return PixelSize{size.width(), size.height()};
    };
}

QSizeF ReportSheetMm(const Report& report) {
    return report.Landscape() ? QSizeF(297, 210) : QSizeF(210, 297);
}

bool OutputReport(Report& report, PrintJob& job, QString* error, PrintFonts* fonts) {
    // One page at a time: a long list never holds all its pictures at once.
    return OutputSheets(
        job, report.PageCount(), [&](int i) { return RecordReportPage(report, i, fonts); }, error);
}

bool WriteReportPdf(Report& report, int dpi, const QString& path, QString* error, PrintFonts* fonts) {
    const std::unique_ptr<PrintJob> pdf = OpenPdfOutput(path, ReportSheetMm(report), dpi, error, fonts);
    return pdf && OutputReport(report, *pdf, error, fonts);
}

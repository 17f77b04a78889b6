#include "ReportPages.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QSaveFile>

#include "PageCanvas.h"
#include "PdfPageWriter.h"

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

bool WriteReportPdf(Report& report, int dpi, const QString& path, QString* error, PrintFonts* fonts) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    const QSizeF sizeMm = report.Landscape() ? QSizeF(297, 210) : QSizeF(210, 297);
    PdfPageWriter pdf(&file, sizeMm, dpi, fonts);
    // One page at a time: a long list never holds all its pictures at once.
    for (int i = 0; i < report.PageCount(); ++i)
        if (!pdf.AddPage(RecordReportPage(report, i, fonts)))
            break;
    if (!pdf.Finish() || !file.commit()) {
        if (error)
            *error = path + QStringLiteral(": ") + (pdf.Error().isEmpty() ? file.errorString() : pdf.Error());
        return false;
    }
    return true;
}

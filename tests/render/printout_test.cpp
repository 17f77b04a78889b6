// Printer metrics, as the print run and the preview's printable-area frame use them.
#include "PrinterOutput.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPrinter>

namespace {

TEST(PrinterOutput, MetricsOfAPrinterWithMargins) {
    TempDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(dir.File("out.pdf")));
    printer.setResolution(600);
    printer.setPageLayout(QPageLayout(QPageSize(QSizeF(100, 148), QPageSize::Millimeter),
                                      QPageLayout::Portrait, QMarginsF(12, 9, 12, 9), QPageLayout::Point));
    const PrinterMetrics m = PrinterMetricsOf(printer);
    EXPECT_EQ(m.dpiX, 600);
    EXPECT_EQ(m.dpiY, 600);
    EXPECT_EQ(m.offsetX, 100); // 12 points at 600 dpi
    EXPECT_EQ(m.offsetY, 75);
    EXPECT_NEAR(m.horzSizeMm, 100 - 24 * 25.4 / 72, 0.5);
    EXPECT_NEAR(m.vertSizeMm, 148 - 18 * 25.4 / 72, 0.5);
}

} // namespace

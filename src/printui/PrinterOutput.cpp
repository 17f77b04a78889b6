#include "PrinterOutput.h"

#include "PlayPage.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>

PrinterMetrics PrinterMetricsOf(const QPrinter& printer) {
    PrinterMetrics m;
    m.dpiX = printer.logicalDpiX();
    m.dpiY = printer.logicalDpiY();
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QRectF printable = printer.pageRect(QPrinter::DevicePixel);
    m.offsetX = qRound(printable.left() - paper.left());
    m.offsetY = qRound(printable.top() - paper.top());
    const QRectF printableMm = printer.pageRect(QPrinter::Millimeter);
    m.horzSizeMm = printableMm.width();
    m.vertSizeMm = printableMm.height();
    return m;
}

void DrawPrintableArea(QPainter& painter, const PrinterMetrics& printer, double p) {
    const PreviewFrame f = PrintableAreaFrame(printer, p);
    painter.save();
    // Masked onto the preview as the pen of the Windows program did: red where it crosses text.
    if (painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster)
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.setPen(QPen(Qt::red, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(f.left, f.top), QPoint(f.right, f.bottom)));
    painter.restore();
}

void PlayPageOnPrinter(const PagePicture& page, QPainter& painter, const PrinterMetrics& printer,
                       QPointF placeDev) {
    PlayPage(page, painter, placeDev - QPointF(printer.offsetX, printer.offsetY));
}

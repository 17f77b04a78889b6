#pragma once
// Pages on a printer: its metrics, the frame of its printable area on the preview, and a page
// played so that its origin lies on the corner of the physical sheet.
#include "PagePicture.h"
#include "PrintableArea.h"

#include <QPointF>

class QPainter;
class QPrinter;

// LOGPIXELS, PHYSICALOFFSET and the printable size (HORZSIZE, VERTSIZE) of a printer.
PrinterMetrics PrinterMetricsOf(const QPrinter& printer);

// Draws the printable area as a red dotted frame on the preview (p: preview pixels per inch).
void DrawPrintableArea(QPainter& painter, const PrinterMetrics& printer, double p);

// Plays a page at (placeDev − physical offset): placeDev is where the page lies on the sheet (the
// label's corner; zero for postcards and envelopes).
void PlayPageOnPrinter(const PagePicture& page, QPainter& painter, const PrinterMetrics& printer,
                       QPointF placeDev = {});

#pragma once
// Plays a recorded page onto a painter: printer, PDF writer or preview image.
#include "PagePicture.h"

#include <QPointF>

class QPainter;
class PrintFonts;

// Draws every operation of the page, shifted by offsetDev (for a printer: minus its physical
// offsets, so that the page's origin lies on the sheet's corner; for labels: the label's place).
void PlayPage(const PagePicture& page, QPainter& painter, QPointF offsetDev = {},
              PrintFonts* fonts = nullptr);

// Plays a page recorded at dpiX × dpiY at `pixelsPerMm` on both axes: the preview of what the
// printer gets, with its fonts, sizes and places, only smaller.
void PlayPageScaled(const PagePicture& page, QPainter& painter, double pixelsPerMm, int dpiX, int dpiY,
                    PrintFonts* fonts = nullptr);

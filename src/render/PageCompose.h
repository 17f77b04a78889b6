#pragma once
// Moving recorded pages: a whole page shifted (the printer's calibration offset), and pages placed
// on a sheet (the labels of a label sheet).
#include "PagePicture.h"

#include <QPointF>

// Moves every operation of the page by byDev; the page keeps its size.
void ShiftPage(PagePicture& page, QPointF byDev);
// Appends the operations of `page` to `sheet`, with the page's origin at atDev of the sheet.
void PlacePage(PagePicture& sheet, const PagePicture& page, QPointF atDev);
// Removes the white fill of the page's whole area that rendering starts with, so that the paper
// behind the page shows (the preview draws the page over a picture of the stationery).
void DropPageFill(PagePicture& page);

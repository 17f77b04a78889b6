#pragma once
// Reports as recorded pages: every page drawn into its own PagePicture, and a whole report
// written into a page output or a PDF file. Qt Gui only, no screen needed.
#include <QSizeF>
#include <QString>
#include <vector>

#include "KaruteReport.h"
#include "PagePicture.h"
#include "Report.h"

class PrintFonts;
class PrintJob;

// Every page of the report in order.
// Fonts come from `fonts`, or from the program's shared cache when null.
std::vector<PagePicture> RecordReportPages(Report& report, PrintFonts* fonts = nullptr);
// One page.
PagePicture RecordReportPage(Report& report, int pageIndex, PrintFonts* fonts = nullptr);

// Picture sizes read with Qt's image readers (PNG, JPEG, BMP, …); none for what Qt cannot read.
PictureSizeReader QtPictureSizes();

// The report's sheet: A4, turned when the report is landscape.
QSizeF ReportSheetMm(const Report& report);
// Every page of the report into the job, which is then finished; false with the reason.
bool OutputReport(Report& report, PrintJob& job, QString* error, PrintFonts* fonts = nullptr);

// Writes every page to `path` as an A4 PDF at the report's resolution (dpiX); false, with the
// reason, when the file cannot be written. A failed run leaves no file behind.
bool WriteReportPdf(Report& report, int dpi, const QString& path, QString* error,
                    PrintFonts* fonts = nullptr);

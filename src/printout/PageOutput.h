#pragma once
// The one place where printed pages leave the program: recorded sheets into a PDF file, into a
// CUPS queue (a PDF handed to lp together with its media, orientation and 100 % scale) or, in
// PrinterPageOutput.h, onto a QPrinter that the system's print dialog set up. Each sheet's origin
// lies on the corner of the physical sheet; every job states the sheet's size to whatever takes it.
// Qt Gui only, so that zorvane-cli prints without PrintSupport.
#include "PagePicture.h"

#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class PrintFonts;

class PrintJob {
public:
    virtual ~PrintJob() = default;
    // False when the output failed (Error() says why); nothing more is printed then.
    virtual bool AddSheet(const PagePicture& sheet) = 0;
    // Ends the job: closes the file, or hands the document to the printer.
    virtual bool Finish() = 0;
    virtual QString Error() const = 0;
};

// A PDF file of sheetMm pages (as they lie) at dpi, replaced only when complete: nullptr and
// *error when the file cannot be written.
std::unique_ptr<PrintJob> OpenPdfOutput(const QString& path, QSizeF sheetMm, int dpi, QString* error,
                                        PrintFonts* fonts = nullptr);

struct CupsJobSettings {
    std::string queue;
    std::string title;
    int copies = 1;
    std::vector<std::string> options; // further lp arguments ("-o", "sides=two-sided-long-edge")
};
// The sheets as a PDF that Finish() hands to the CUPS queue with the media of sheetMm.
std::unique_ptr<PrintJob> OpenCupsOutput(const CupsJobSettings& settings, QSizeF sheetMm, int dpi,
                                         QString* error, PrintFonts* fonts = nullptr);

// Sheet i = make(i) for i < count into the job, which is then finished. False with *error when
// the output failed.
using MakePage = std::function<PagePicture(int index)>;
bool OutputSheets(PrintJob& job, int count, const MakePage& make, QString* error);

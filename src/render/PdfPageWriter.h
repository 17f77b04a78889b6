#pragma once
// Writes recorded pages into a PDF file, one page per picture, each page the paper's size. Fonts
// are embedded once per file as subsets.
#include "PagePicture.h"

#include <QSizeF>
#include <QString>
#include <memory>

class PrintFonts;
class QIODevice;
class QPainter;
class QPdfWriter;

class PdfPageWriter {
public:
    // Pages of sizeMm (width × height, kept as given, also when wider than high), drawn at dpi,
    // into an open device (a QSaveFile, so that a failed run leaves no half-written file).
    PdfPageWriter(QIODevice* device, QSizeF sizeMm, int dpi, PrintFonts* fonts = nullptr);
    ~PdfPageWriter();
    PdfPageWriter(const PdfPageWriter&) = delete;
    PdfPageWriter& operator=(const PdfPageWriter&) = delete;

    // False when the file cannot be written (Error() says why).
    bool AddPage(const PagePicture& page);
    // Ends the file; false when it could not be completed.
    bool Finish();
    const QString& Error() const { return FError; }
    int PageCount() const { return FPages; }

private:
    bool Begin();
    bool Fail(); // records the failure; always false

    std::unique_ptr<QPdfWriter> FWriter;
    std::unique_ptr<QPainter> FPainter;
    PrintFonts* FFonts;
    int FPages = 0;
    bool FFailed = false;
    QString FError;
};

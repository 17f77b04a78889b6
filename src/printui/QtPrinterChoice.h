#pragma once
// The default printer choice: a QPrinter for the installed printers, a PDF file for "PDF".
#include "PrinterChoice.h"

class QtPrinterChoice : public PrinterChoice {
public:
    static const QString PdfName; // "PDF"
    static constexpr int PdfDpi = 600;

    QtPrinterChoice();
    ~QtPrinterChoice() override;

    QStringList Names() override;
    int CurrentIndex() override;
    void SetCurrent(int index) override;
    int Copies() override;
    void SetCopies(int copies) override;
    void SetPaper(QSizeF portraitMm, bool landscape) override;
    bool Landscape() override;
    void SetLandscape(bool landscape) override;
    QSizeF SheetMm() override;
    bool Setup(QWidget* parent) override;
    PrinterMetrics Metrics() override;
    std::unique_ptr<PrintJob> Begin(QWidget* parent, const QString& jobTitle, bool* cancelled,
                                    QString* error) override;

private:
    bool IsPdf() const;

    std::unique_ptr<QPrinter> FPrinter;
    QStringList FNames;
    int FCurrent = 0;
    QSizeF FPaperMm{210, 297};
    bool FLandscape = false;
};

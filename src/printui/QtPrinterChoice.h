#pragma once
// The default printer choice: the CUPS queues, read again whenever a dialog lists them, and the
// built-in PDF writer as an entry of its own ("PDF ファイルに出力"), told apart from the queues by
// its place in the list and never by a name (a cups-pdf queue is often called "PDF").
#include "PrinterChoice.h"

class QtPrinterChoice : public PrinterChoice {
public:
    static const QString PdfEntry; // "PDF ファイルに出力"
    static constexpr int PdfDpi = 600;

    QtPrinterChoice();
    ~QtPrinterChoice() override;

    QStringList Names() override;
    int CurrentIndex() override;
    void SetCurrent(int index) override;
    void Refresh() override;
    int Copies() override;
    void SetCopies(int copies) override;
    void SetPaper(QSizeF portraitMm, bool landscape) override;
    bool Landscape() override;
    void SetLandscape(bool landscape) override;
    QSizeF SheetMm() override;
    bool Setup(QWidget* parent) override;
    PrinterMetrics Metrics() override;
    QString PaperWarning() override;
    std::unique_ptr<PrintJob> Begin(QWidget* parent, const QString& jobTitle, bool* cancelled,
                                    QString* error) override;

private:
    void UseQueue(const QString& queue);
    void UsePdf();
    // The system dialog chose the current queue: its printer carries the user's choices.
    bool DialogPrinterIsCurrent() const;

    std::unique_ptr<QPrinter> FPrinter;
    QStringList FQueues;
    bool FPdf = true;     // the built-in PDF writer is the current entry
    QString FQueue;       // else this queue
    QString FDialogQueue; // the queue the system dialog was last accepted with
    QSizeF FPaperMm{210, 297};
    bool FLandscape = false;
};

#pragma once
// The printer that every report dialog shares for the whole run: which printer, how many copies,
// which way round, its setup dialog and the print run itself. The installed printers are offered
// with a built-in "PDF" printer that writes a file, so the program prints without any printer.
// Replaceable, like Messages, so that tests choose and print without a dialog.
#include <QString>
#include <QStringList>
#include <memory>

#include "Report.h"

class QPrinter;
class QWidget;

class ReportPrinter {
public:
    enum class Outcome { Printed, Cancelled, Failed };

    virtual ~ReportPrinter() = default;

    // The installed printers in the platform's order, then "PDF".
    virtual QStringList Names() = 0;
    virtual int CurrentIndex() = 0;
    virtual void SetCurrent(int index) = 0;
    virtual int Copies() = 0;
    virtual void SetCopies(int copies) = 0;
    virtual bool Landscape() = 0;
    virtual void SetLandscape(bool landscape) = 0;
    // The system's printer setup dialog; false when the user cancelled it.
    virtual bool Setup(QWidget* parent) = 0;
    // Resolution and physical sheet of the current printer in its orientation.
    virtual ReportDevice Device() = 0;
    // One job titled jobTitle: every page rendered in turn, played with its origin on the sheet's
    // corner, a new sheet between pages. The PDF printer asks for the file first (Cancelled when
    // the user declines); Failed with the reason in *error.
    virtual Outcome Print(QWidget* parent, const QString& jobTitle, Report& report, QString* error) = 0;

    static ReportPrinter& instance();
    // Does not take ownership; nullptr restores the default.
    static void install(ReportPrinter* printer);
};

// The default: a QPrinter for the installed printers and a PDF writer for "PDF", which asks for
// its file through FileDialogs.
class QtReportPrinter : public ReportPrinter {
public:
    static const QString PdfName; // "PDF"

    QtReportPrinter();
    ~QtReportPrinter() override;

    QStringList Names() override;
    int CurrentIndex() override;
    void SetCurrent(int index) override;
    int Copies() override;
    void SetCopies(int copies) override;
    bool Landscape() override;
    void SetLandscape(bool landscape) override;
    bool Setup(QWidget* parent) override;
    ReportDevice Device() override;
    Outcome Print(QWidget* parent, const QString& jobTitle, Report& report, QString* error) override;

private:
    bool IsPdf() const;

    std::unique_ptr<QPrinter> FPrinter;
    QStringList FNames;
    int FCurrent = 0;
};

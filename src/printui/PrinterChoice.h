#pragma once
// The printer every print run of the program uses: the installed printers and a built-in PDF
// writer (so the program prints without any printer), its setup dialog, the paper and
// orientation, and jobs (the page output's) that take recorded sheets. One for the whole run, shared by the
// address print window and the report dialogs. Replaceable, like Messages, so that tests choose
// and print without a dialog.
#include "PageOutput.h"
#include "PagePicture.h"
#include "PrintOffsets.h"
#include "PrintableArea.h"

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>

class QPrinter;
class QWidget;
class PrintFonts;

class PrinterChoice {
public:
    enum class Outcome { Printed, Cancelled, Failed };

    virtual ~PrinterChoice() = default;

    // The installed printers in the platform's order, then the built-in PDF writer.
    virtual QStringList Names() = 0;
    // Reads the installed printers again (a dialog calls it before it lists them).
    virtual void Refresh() {}
    virtual int CurrentIndex() = 0;
    virtual void SetCurrent(int index) = 0;
    QString CurrentName() { return Names().value(CurrentIndex()); }
    virtual int Copies() = 0;
    virtual void SetCopies(int copies) = 0;
    // The paper as it stands upright (A4: 210 × 297) and whether it is printed turned.
    virtual void SetPaper(QSizeF portraitMm, bool landscape) = 0;
    virtual bool Landscape() = 0;
    virtual void SetLandscape(bool landscape) = 0;
    // The whole sheet as it lies (A4 landscape: 297 × 210).
    virtual QSizeF SheetMm() = 0;
    // The system's printer setup dialog; false when the user cancelled it.
    virtual bool Setup(QWidget* parent) = 0;
    // Resolution, physical offsets and printable size of the current printer and paper.
    virtual PrinterMetrics Metrics() = 0;
    // What to tell the user before printing when the current printer has no paper of the sheet's
    // size (it would print on another size); empty when it has or cannot tell.
    virtual QString PaperWarning() { return {}; }
    // Starts a job titled jobTitle. The PDF printer asks for its file first: nullptr with
    // *cancelled set when the user declines; nullptr with *error set when the job cannot start.
    virtual std::unique_ptr<PrintJob> Begin(QWidget* parent, const QString& jobTitle, bool* cancelled,
                                            QString* error) = 0;

    static PrinterChoice& instance();
    // Does not take ownership; nullptr restores the default.
    static void install(PrinterChoice* printer);

    // config.ini with the per-printer calibration offsets (PrintOffsets.h); none when empty.
    static void SetOffsetFile(const std::string& configFileName);
    static const std::string& OffsetFile();
};

// A print run: one job on the current printer, sheet i made by make(i, metrics) at the printer's
// resolution and shifted by the printer's calibration offset (PrintOffsets.h) before it is
// printed, or by `offset` when given (the calibration sheet tries an offset before it is saved).
// Nothing is printed for count 0. When the printer warns that it lacks the paper, the user is asked
// first and "No" cancels.
using MakeSheet = std::function<PagePicture(int index, const PrinterMetrics& metrics)>;
PrinterChoice::Outcome PrintSheets(PrinterChoice& printer, QWidget* parent, const QString& jobTitle,
                                   int count, const MakeSheet& make, QString* error,
                                   const PrintOffset* offset = nullptr);

// The saved calibration offset of the current printer.
PrintOffset CalibrationOffset(PrinterChoice& printer);

#pragma once
// The page output onto a QPrinter (PrintSupport): the printer the system's print dialog set up.
#include "PageOutput.h"

class QPrinter;

// The sheets on a printer the system's dialog set up (the caller keeps it alive), its paper set to
// sheetMm first, each sheet played so that its origin lies on the sheet's corner.
std::unique_ptr<PrintJob> OpenPrinterOutput(QPrinter& printer, const QString& title, QSizeF sheetMm,
                                            QString* error);

// The printer's paper for a sheet of sheetMm as it lies: Qt's own size (the JIS postcard and
// envelopes, A4, …) when it has one, else a custom size in mm; turned when wider than high.
void SetPrinterPaper(QPrinter& printer, QSizeF sheetMm);

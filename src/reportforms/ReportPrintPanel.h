#pragma once
// The controls and runs that the list, record-sheet and fax dialogs share: the printer combo and
// its setup button, the copies box, the preview, print and cancel buttons, the start question,
// the print run and the hand-over of the pages to the preview. A dialog adds its own controls and
// says how it makes its report for a printer.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "Report.h"

class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QWidget;
class TFormPrintPreview;

class ReportPrintPanel : public QObject {
    Q_OBJECT
public:
    using MakeReport = std::function<std::unique_ptr<Report>(const ReportDevice& device)>;

    // The controls are made as children of `dialog`, which lays them out.
    ReportPrintPanel(QDialog* dialog, TFormPrintPreview* preview, QString jobTitle);

    // Before a run: whether the report is landscape, and how it is made.
    std::function<bool()> landscape = [] { return false; };
    MakeReport makeReport;
    // After a confirmed printer setup (the list follows the printer's orientation; the others
    // put the printer back to portrait).
    std::function<void()> afterSetup;
    // Before the print run, once the start question was answered Yes (the fax saves its settings).
    std::function<void()> beforePrint;
    // Whether the print run sets the copies from the box itself (the list relies on the box's
    // own changes and the setup).
    bool copiesOnPrint = true;
    // How the preview is shown; modally unless replaced (tests look at it without a modal loop).
    std::function<void(TFormPrintPreview&)> showPreview;

    // Reads the installed printers again, fills the combo with them and selects the current one.
    void FillPrinters();
    void SelectCurrentPrinter();

    void PrintStart();
    void Preview();

    // The printer row: label, printer combo and setup button, laid out as the dialogs' first line.
    QWidget* PrinterRow = nullptr;
    QLabel* LblPrinter = nullptr;
    QComboBox* CBPrinterList = nullptr;
    QPushButton* BtnPrinterConfig = nullptr;
    QGroupBox* GBNumberOfCopies = nullptr;
    QSpinBox* SENumberOfCopies = nullptr;
    QPushButton* BtnPreview = nullptr;
    QPushButton* BtnPrintStart = nullptr;
    QPushButton* BtnCancel = nullptr;

private:
    void UseChosenPrinter();
    void PrinterConfig();

    QDialog* FDialog;
    TFormPrintPreview* FPreview;
    QString FJobTitle;
};

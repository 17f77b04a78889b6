#include "ReportPrintPanel.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "DialogParts.h"
#include "Messages.h"
#include "PrinterChoice.h"
#include "ReportPages.h"
#include "UnitFormPrintPreview.h"

namespace {

// The report's device: the printer's resolution and its whole sheet as it lies.
ReportDevice DeviceOf(PrinterChoice& printer) {
    const PrinterMetrics metrics = printer.Metrics();
    const QSizeF sheet = printer.SheetMm();
    ReportDevice device;
    device.dpiX = metrics.dpiX;
    device.dpiY = metrics.dpiY;
    device.sheetWidthDev = device.MmX(sheet.width());
    device.sheetHeightDev = device.MmY(sheet.height());
    return device;
}

} // namespace

ReportPrintPanel::ReportPrintPanel(QDialog* dialog, TFormPrintPreview* preview, QString jobTitle)
    : QObject(dialog), FDialog(dialog), FPreview(preview), FJobTitle(std::move(jobTitle)) {
    PrinterRow = new QWidget(dialog);
    LblPrinter = new QLabel(QStringLiteral("プリンタ"), PrinterRow);
    LblPrinter->setObjectName(QStringLiteral("LblPrinter"));
    CBPrinterList = new QComboBox(PrinterRow);
    CBPrinterList->setObjectName(QStringLiteral("CBPrinterList"));
    CBPrinterList->setMinimumWidth(260);
    LblPrinter->setBuddy(CBPrinterList);
    BtnPrinterConfig = NamedButton(PrinterRow, QStringLiteral("プリンタ設定"), "BtnPrinterConfig");
    auto* printerRow = new QHBoxLayout(PrinterRow);
    printerRow->setContentsMargins(0, 0, 0, 0);
    printerRow->addWidget(LblPrinter);
    printerRow->addWidget(CBPrinterList, 1);
    printerRow->addWidget(BtnPrinterConfig);
    GBNumberOfCopies = new QGroupBox(QStringLiteral("印刷部数"), dialog);
    GBNumberOfCopies->setObjectName(QStringLiteral("GBNumberOfCopies"));
    SENumberOfCopies = new QSpinBox(GBNumberOfCopies);
    SENumberOfCopies->setObjectName(QStringLiteral("SENumberOfCopies"));
    SENumberOfCopies->setRange(1, 99);
    SENumberOfCopies->setValue(1);
    SENumberOfCopies->setSuffix(QStringLiteral(" 部"));
    auto* copies = new QHBoxLayout(GBNumberOfCopies);
    copies->addWidget(SENumberOfCopies);
    BtnPreview = NamedButton(dialog, QStringLiteral("プレビュー"), "BtnPreview");
    BtnPrintStart = NamedButton(dialog, QStringLiteral("印刷開始"), "BtnPrintStart");
    BtnCancel = NamedButton(dialog, QStringLiteral("キャンセル"), "BtnCancel");
    BtnPrintStart->setDefault(true);

    showPreview = [](TFormPrintPreview& p) { p.exec(); };

    connect(CBPrinterList, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            PrinterChoice::instance().SetCurrent(index);
    });
    connect(SENumberOfCopies, &QSpinBox::valueChanged, this,
            [](int value) { PrinterChoice::instance().SetCopies(value); });
    connect(BtnPrinterConfig, &QPushButton::clicked, this, &ReportPrintPanel::PrinterConfig);
    connect(BtnPreview, &QPushButton::clicked, this, &ReportPrintPanel::Preview);
    connect(BtnPrintStart, &QPushButton::clicked, this, &ReportPrintPanel::PrintStart);
    connect(BtnCancel, &QPushButton::clicked, dialog, &QDialog::reject);
}

void ReportPrintPanel::FillPrinters() {
    const QSignalBlocker block(CBPrinterList);
    PrinterChoice::instance().Refresh();
    CBPrinterList->clear();
    CBPrinterList->addItems(PrinterChoice::instance().Names());
    SelectCurrentPrinter();
}

void ReportPrintPanel::SelectCurrentPrinter() {
    if (CBPrinterList->count() == 0)
        return;
    const QSignalBlocker block(CBPrinterList);
    CBPrinterList->setCurrentIndex(PrinterChoice::instance().CurrentIndex());
}

void ReportPrintPanel::UseChosenPrinter() {
    PrinterChoice& printer = PrinterChoice::instance();
    if (CBPrinterList->currentIndex() >= 0)
        printer.SetCurrent(CBPrinterList->currentIndex());
    printer.SetPaper(QSizeF(210, 297), landscape()); // every report is an A4 sheet
}

void ReportPrintPanel::PrinterConfig() {
    PrinterChoice& printer = PrinterChoice::instance();
    printer.SetCopies(SENumberOfCopies->value());
    if (!printer.Setup(FDialog))
        return;
    SelectCurrentPrinter();
    if (afterSetup)
        afterSetup();
    const QSignalBlocker block(SENumberOfCopies);
    SENumberOfCopies->setValue(printer.Copies());
}

void ReportPrintPanel::PrintStart() {
    if (!Messages::instance().question(FDialog, QStringLiteral("印刷を開始しますか？")))
        return;
    if (beforePrint)
        beforePrint();
    PrinterChoice& printer = PrinterChoice::instance();
    UseChosenPrinter();
    if (copiesOnPrint)
        printer.SetCopies(SENumberOfCopies->value());
    std::unique_ptr<Report> report = makeReport(DeviceOf(printer));
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const PrinterChoice::Outcome outcome = PrintSheets(
        printer, FDialog, FJobTitle, report->PageCount(),
        [&report](int i, const PrinterMetrics&) { return RecordReportPage(*report, i); }, &error);
    QApplication::restoreOverrideCursor();
    if (outcome == PrinterChoice::Outcome::Failed) {
        Messages::instance().error(FDialog, error);
        return;
    }
    if (outcome == PrinterChoice::Outcome::Printed)
        FDialog->accept();
}

void ReportPrintPanel::Preview() {
    PrinterChoice& printer = PrinterChoice::instance();
    UseChosenPrinter();
    std::unique_ptr<Report> report = makeReport(DeviceOf(printer));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FPreview->ClearPages();
    for (PagePicture& page : RecordReportPages(*report))
        FPreview->AddPage(std::move(page));
    QApplication::restoreOverrideCursor();
    showPreview(*FPreview);
}

#include "UnitFormPrintKarute.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "DialogParts.h"
#include "KaruteReport.h"
#include "PrinterChoice.h"
#include "ReportPages.h"
#include "ReportPrintPanel.h"

TFormPrintKarute::TFormPrintKarute(TFormPrintPreview* preview, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormPrintKarute"));
    setWindowTitle(QStringLiteral("カルテ印刷"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(536, 130);
    FPanel = new ReportPrintPanel(this, preview, QStringLiteral("-カルテ印刷-"));
    CBPrintPageNumber = new QCheckBox(QStringLiteral("ページ番号をつける"), this);
    CBPrintPageNumber->setObjectName(QStringLiteral("CBPrintPageNumber"));
    CBPrintPageNumber->setChecked(true);

    auto* lower = new QHBoxLayout;
    lower->addWidget(FPanel->GBNumberOfCopies);
    lower->addWidget(CBPrintPageNumber);
    lower->addStretch();
    lower->addLayout(ButtonRow({FPanel->BtnPreview, FPanel->BtnPrintStart, FPanel->BtnCancel}));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPanel->PrinterRow);
    layout->addLayout(lower);

    FPanel->makeReport = [this](const ReportDevice& device) {
        return std::make_unique<KaruteReport>(*FRecords, CBPrintPageNumber->isChecked(), device,
                                              QtPictureSizes());
    };
    FPanel->afterSetup = [] { PrinterChoice::instance().SetLandscape(false); };
    FPanel->FillPrinters(); // FormCreate
}

void TFormPrintKarute::Prepare(TUserInfoList& records) {
    FRecords = &records;
    FPanel->FillPrinters(); // FormShow
}

void TFormPrintKarute::ShowFor(TUserInfoList& records) {
    Prepare(records);
    exec();
}

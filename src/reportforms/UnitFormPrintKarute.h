#pragma once
// The record-sheet print ("カルテ印刷"): one sheet per marked customer, two to an A4 portrait page.
#include <QDialog>

class QCheckBox;
class ReportPrintPanel;
class TFormPrintPreview;
class TUserInfoList;

class TFormPrintKarute : public QDialog {
    Q_OBJECT
public:
    explicit TFormPrintKarute(TFormPrintPreview* preview, QWidget* parent = nullptr);

    void ShowFor(TUserInfoList& records);
    void Prepare(TUserInfoList& records);
    ReportPrintPanel& Panel() { return *FPanel; }

private:
    TUserInfoList* FRecords = nullptr;
    ReportPrintPanel* FPanel = nullptr;
    QCheckBox* CBPrintPageNumber = nullptr;
};

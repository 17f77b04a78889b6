#pragma once
// The list print ("一覧印刷"): the marked customers as a table in one of five fixed or five
// user-defined column layouts, ruled and numbered as chosen, printed or previewed.
#include <QDialog>

#include "DataFolder.h"
#include "ListReport.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class ReportPrintPanel;
class TFormCustomPrint;
class TFormPrintPreview;
class TUserInfoList;

class TFormPrintAllAddressList : public QDialog {
    Q_OBJECT
public:
    TFormPrintAllAddressList(const DataFolder& folder, TFormPrintPreview* preview,
                             TFormCustomPrint* customPrint, QWidget* parent = nullptr);

    // Keeps the list (not owned) and shows the dialog modally.
    void ShowFor(TUserInfoList& records);
    // ShowFor without the modal showing: the list kept, printers and captions refreshed.
    void Prepare(TUserInfoList& records);

    // The options the controls hold now.
    ListPrintOptions Options() const;
    int ChosenLayout() const;
    ReportPrintPanel& Panel() { return *FPanel; }
    // How the item dialog is shown; modally unless replaced.
    std::function<void(TFormCustomPrint&)> showCustomPrint;

    void RBPrintTypeClick(int number);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadCustomCaptions();
    void HighlightCaption(int number);

    DataFolder FFolder;
    TFormCustomPrint* FCustomPrint;
    TUserInfoList* FRecords = nullptr;
    ReportPrintPanel* FPanel = nullptr;

    QGroupBox* GBPrintDirection = nullptr;
    QRadioButton* RBPrintDirectionVertical = nullptr;
    QRadioButton* RBPrintDirectionHorizontal = nullptr;
    QCheckBox* CBPrintPageNumber = nullptr;
    QCheckBox* CBPrintLine = nullptr;
    QGroupBox* GBPrintContentType = nullptr;
    QRadioButton* RBPrintType[10] = {};
    QLabel* LblBkType[10] = {};
};

#pragma once
// "宛名印刷": postcards, envelopes and labels for the marked records, with a live preview whose
// layout boxes the mouse moves, the paper, direction, font, sender and option choices, saved
// layouts and the print run on the chosen printer. On 年賀 the customers in mourning are left out
// of the print list, and after the run the sent cards may be recorded.
#include "AddressPrintOptions.h"
#include "DataFolder.h"
#include "LabelPaper.h"
#include "PrintLayoutConfig.h"

#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class LayoutPreview;
class PrintListModel;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTabWidget;
class QTableView;
class QToolButton;
class LabelListView;
class TFormAddPaper;
class TFormPrintOffset;
class TSenderInfoList;
class TUserInfo;
class TUserInfoList;

class TFormPrintAddress : public QDialog {
    Q_OBJECT
public:
    explicit TFormPrintAddress(const DataFolder& folder, QWidget* parent = nullptr);
    ~TFormPrintAddress() override;

    // The marked records of `records` in their order, the senders; shown modally.
    void ShowFor(const TUserInfoList& records, const TSenderInfoList& senders);
    // ShowFor without the modal loop (tests show the window themselves).
    void Prepare(const TUserInfoList& records, const TSenderInfoList& senders);

    int PaperKind() const { return FChoices.PaperKind; }
    // The window's choices as its controls show them: the sender switch as ticked, no sender
    // resolved, no resolution.
    const AddressPrintOptions& Choices() const { return FChoices; }
    // Everything a page is rendered from, at the given resolution.
    AddressPrintOptions Options(int dpiX = 600, int dpiY = 600) const;
    std::optional<LabelSheet> SelectedLabel() const;
    const std::vector<const TUserInfo*>& PrintRecords() const;
    // The year the 年賀 print run greets (from today).
    int GreetedYear() const;
    // Records 『年賀状送付 YYYY年』 for the printed records once the user agreed after a 年賀 run;
    // the window holds them read-only, its owner writes the book. Without one nothing is asked.
    using SentRecorder = std::function<void(const std::vector<const TUserInfo*>& printed, int year)>;
    void SetSentRecorder(SentRecorder recorder) { FSentRecorder = std::move(recorder); }
    LayoutPreview& Preview() const { return *FPreview; }

    // Asked by 印刷 with the records to print, before the printer is chosen; false stops the run (the
    // main window offers the address check here).
    using BeforePrint = std::function<bool(QWidget* parent, const std::vector<const TUserInfo*>& records)>;
    void SetBeforePrint(BeforePrint check) { FBeforePrint = std::move(check); }

    void RefreshPreview();
    void SaveConfig();
    void LoadConfig(int paperKind);
    void PrintStart();

    QTabWidget* PCPrintType = nullptr;
    std::array<QToolButton*, 10> PaperButtons{}; // SpeedButtonPaper1 … SBKaku3, by kind − 1
    QRadioButton* RadioButtonTate = nullptr;
    QRadioButton* RadioButtonYoko = nullptr;
    QCheckBox* CheckBoxPrintSender = nullptr;
    QComboBox* CBSenderName = nullptr;
    QComboBox* CBSenderConfig = nullptr;
    QCheckBox* CheckBoxPrintSenderZipSenderArea = nullptr;
    QTabBar* TCMaker = nullptr;
    LabelListView* ListViewPaper = nullptr;
    QPushButton* BtnRegistPaper = nullptr;
    QPushButton* BtnDeletePaper = nullptr;
    std::array<QCheckBox*, 4> CBInsertStr{};
    QCheckBox* CBCostom = nullptr;
    QComboBox* CBPrintControl = nullptr;
    QComboBox* CBStamp = nullptr;
    QListWidget* ListBoxFont = nullptr;
    QTableView* ListViewPrint = nullptr;
    QGroupBox* GBPrintList = nullptr; // its caption says how many 喪中 customers were left out
    QPushButton* BtnPrinterSetup = nullptr;
    QPushButton* BtnPrintOffset = nullptr;
    QPushButton* BtnPrint = nullptr;
    QPushButton* BtnClose = nullptr;
    QPushButton* BtnSaveLayout = nullptr;
    QPushButton* BtnLoadLayout = nullptr;
    QLabel* LblBarcodeNote = nullptr; // why the barcode box is red, or that a label has no room for it

protected:
    void done(int result) override;

private:
    void ChoosePaper(int kind);
    void ChooseDirection(bool vertical);
    // Lists the faces of the direction and returns the one to choose for `wanted`.
    QString FillFonts(bool vertical, const QString& wanted);
    // Sets every control from the choices, with their signals blocked.
    void ShowChoices();
    // One control's change of the choices, the paper's rule applied, then shown and previewed.
    void Change(const std::function<void(AddressPrintOptions&)>& change);
    void TabChanged(int index);
    void ListLabels();
    void SelectLabel();
    void DeleteLabel();
    void AddLabel();
    void PrinterSetup();
    void SenderChanged();
    void UpdateFrames();
    void UpdateBarcodeNote();
    // The marked records the paper prints: without those in mourning on 年賀.
    void ShowPrintList();
    PrintLayout CurrentLayout() const;
    const TUserInfo* SelectedRecord() const;

    DataFolder FFolder;
    BeforePrint FBeforePrint;
    LayoutPreview* FPreview = nullptr;
    PrintListModel* FPrintList = nullptr;
    QButtonGroup* FPaperGroup = nullptr;
    TFormAddPaper* FAddPaper = nullptr;
    TFormPrintOffset* FPrintOffset = nullptr;
    std::vector<LabelPaper> FListedLabels; // rows of ListViewPaper
    const TSenderInfoList* FSenders = nullptr;
    std::vector<const TUserInfo*> FMarked;
    SentRecorder FSentRecorder;
    AddressPrintOptions FChoices; // what the controls show; every handler changes it
    int FPostcardKind = 1;        // the postcard tab's paper, kept while labels are shown
    bool FRememberedVertical = true;
    bool FInitialising = false;
    bool FAddresseeSize = false;
};

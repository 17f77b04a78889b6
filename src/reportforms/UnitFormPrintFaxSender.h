#pragma once
// The fax cover print ("FAX送付状印刷"): one cover per marked customer from the chosen sender, with
// subject, date, pages sent, request ticks and a message; all but the date are kept in config.ini
// (section "FAX_CONF") whenever a print is started.
#include <QDialog>

#include "FaxCoverOptions.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class ReportPrintPanel;
class TFormPrintPreview;
class TSenderInfoList;
class TUserInfoList;

class TFormPrintFaxSender : public QDialog {
    Q_OBJECT
public:
    TFormPrintFaxSender(const std::string& configFileName, TFormPrintPreview* preview,
                        QWidget* parent = nullptr);

    void ShowFor(TUserInfoList& records, TSenderInfoList& senders);
    void Prepare(TUserInfoList& records, TSenderInfoList& senders);
    ReportPrintPanel& Panel() { return *FPanel; }

    // The controls as options; false, with a message, when a text holds a character the sheet
    // cannot print.
    bool Options(FaxCoverOptions& options);
    void LoadConfig();
    void SaveConfig();

private:
    std::string FConfigFileName;
    TUserInfoList* FRecords = nullptr;
    TSenderInfoList* FSenders = nullptr;
    ReportPrintPanel* FPanel = nullptr;

    QComboBox* CBSenderName = nullptr;
    QDateEdit* DTPSendDate = nullptr;
    QLineEdit* EdtTitle = nullptr;
    QSpinBox* SEPaperNum = nullptr;
    QCheckBox* CBOption[4] = {};
    QPlainTextEdit* MemoContent = nullptr;
};

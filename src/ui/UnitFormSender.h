#pragma once
// The sender editor ("差出人"): the five senders on the tabs "差出人１" … "差出人５".
#include <QDialog>

#include "UnitSenderInfo.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTabWidget;

class TFormSender : public QDialog {
    Q_OBJECT
public:
    explicit TFormSender(QWidget* parent = nullptr);

    // Edits the senders of list and shows the editor modally. True when the user closed it with
    // "保存して閉じる": every tab's edits are then in list (which holds five senders). On
    // "キャンセル" the list is exactly as it was, so the caller need not reload the file.
    bool Execute(TSenderInfoList& list);

    // The steps of Execute around the modal showing, for callers that show the editor themselves:
    // Prepare takes a working copy of list and shows sender 1 on the page "個人用"; accept()
    // (the OK button) writes every tab's edits into that same list.
    void Prepare(TSenderInfoList& list);
    void accept() override;

private:
    void ShowSender(const TSenderInfo& sender);
    void StoreSender(TSenderInfo& sender) const;
    template <class Sender, class Text, class Item> void ForEachField(Sender& s, Text text, Item item) const;
    void OnTabChanged(int index);

    TSenderInfoList FWork;              // the senders as edited, committed on OK
    TSenderInfoList* FTarget = nullptr; // the caller's list
    int FShownIndex = 0;                // the sender the controls show

    QTabBar* TCSender = nullptr;
    QLineEdit* EditName_1 = nullptr;
    QLineEdit* EditName_2 = nullptr;
    QLineEdit* EditZip_1 = nullptr;
    QLineEdit* EditZip_2 = nullptr;
    QLineEdit* EditAddress_1 = nullptr;
    QLineEdit* EditAddress_2 = nullptr;
    QLineEdit* EditTel_1 = nullptr;
    QLineEdit* EditFax_1 = nullptr;
    QLineEdit* EditMail_1 = nullptr;
    QLineEdit* EditHomePage = nullptr;
    QCheckBox* CBPrintTel_1 = nullptr;
    QCheckBox* CBPrintFax_1 = nullptr;
    QCheckBox* CBPrintMail_1 = nullptr;
    QCheckBox* CBPrintHomepage = nullptr;
    QTabWidget* TCSenderType = nullptr;
    QLineEdit* EditRen[4] = {};
    QCheckBox* CBPrintRen[4] = {};
    QLineEdit* EditOfficeName = nullptr;
    QLineEdit* EditOfficePost = nullptr;
    QLineEdit* EditOfficialPosition = nullptr;
    QCheckBox* CBPrintOfficeName = nullptr;
    QCheckBox* CBPrintOfficePost = nullptr;
    QCheckBox* CBPrintOfficialPosition = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnClose = nullptr;
};

#pragma once
// The history-entry dialog: date, item and content of one entry; the caption comes from the caller.
#include <QDialog>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class THistoryObject;

class TFormEditHistory : public QDialog {
    Q_OBJECT
public:
    explicit TFormEditHistory(QWidget* parent = nullptr);

    // Edits the entry in place and shows the dialog modally; true on "保存して閉じる". On cancel
    // the entry is unchanged.
    bool Execute(THistoryObject& entry, const QString& caption);

    // The steps of Execute around the modal showing: Prepare shows the entry, accept() (the save
    // button) writes it back when item and content are filled.
    void Prepare(THistoryObject& entry, const QString& caption);
    void accept() override;

private:
    THistoryObject* FEntry = nullptr;

    QLabel* LblHistoryDate = nullptr;
    QDateEdit* DTPHistoryDate = nullptr;
    QLabel* LblTitle = nullptr;
    QLineEdit* EditTitle = nullptr;
    QLabel* LblContent = nullptr;
    QLineEdit* EditContent = nullptr;
    QPushButton* BtnSave = nullptr;
    QPushButton* BtnCancel = nullptr;
};

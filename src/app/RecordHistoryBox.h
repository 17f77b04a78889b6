#pragma once
// The record's history under the list ("履歴"): one row per entry, newest first, and the buttons
// to add, edit and delete entries. The box sorts the record's own history list, so row n is entry n.
#include <QGroupBox>
#include <functional>

class QPushButton;
class QTableWidget;
class THistoryObject;
class TUserInfo;

class RecordHistoryBox : public QGroupBox {
    Q_OBJECT
public:
    explicit RecordHistoryBox(QWidget* parent = nullptr);

    // Edits an entry under a caption; true on OK (the history-entry dialog unless replaced).
    using Editor = std::function<bool(THistoryObject& entry, const QString& caption)>;
    void SetEditor(Editor editor) { FEditor = std::move(editor); }

    // The record whose history is shown (none: an empty box), filled at once.
    void SetRecord(TUserInfo* record);
    // Sorts the history newest first and shows it, keeping the selected row.
    void Fill();
    void SetBoxEnabled(bool enabled);

    void AddEntry();
    void EditEntry();
    void DeleteEntry();

signals:
    // An entry was added, edited or deleted.
    void historyChanged();

private:
    int SelectedRow() const;
    void RefreshButtons();

    TUserInfo* FRecord = nullptr;
    Editor FEditor;
    bool FEnabled = false;

    QTableWidget* LVHistory = nullptr;
    QPushButton* BtnHistoryAdd = nullptr;
    QPushButton* BtnHistoryEdit = nullptr;
    QPushButton* BtnHistoryDel = nullptr;
};

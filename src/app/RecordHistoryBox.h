#pragma once
// The record's history under the list ("履歴"): one row per entry, newest first, and the buttons
// to add, edit and delete entries, and 喪中はがきを受け取った. The box sorts the record's own history list,
// so row n is entry n.
#include <QGroupBox>
#include <functional>
#include <optional>
#include <string>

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
    // Asks for the optional note of a 喪中 entry (CP932); none when cancelled. The small prompt
    // unless replaced.
    using NotePrompt = std::function<std::optional<std::string>()>;
    void SetNotePrompt(NotePrompt prompt) { FNotePrompt = std::move(prompt); }

    // The record whose history is shown (none: an empty box), filled at once.
    void SetRecord(TUserInfo* record);
    // Sorts the history newest first and shows it, keeping the selected row.
    void Fill();
    void SetBoxEnabled(bool enabled);

    void AddEntry();
    void EditEntry();
    void DeleteEntry();
    // A 喪中 entry dated today with the note asked for.
    void AddMourningEntry();

signals:
    // An entry was added, edited or deleted.
    void historyChanged();

private:
    int SelectedRow() const;
    void RefreshButtons();

    TUserInfo* FRecord = nullptr;
    Editor FEditor;
    NotePrompt FNotePrompt;
    bool FEnabled = false;

    QTableWidget* LVHistory = nullptr;
    QPushButton* BtnHistoryAdd = nullptr;
    QPushButton* BtnHistoryEdit = nullptr;
    QPushButton* BtnHistoryDel = nullptr;
    QPushButton* BtnMourning = nullptr;
};

#pragma once
// The small prompt of 喪中はがきを受け取った: who passed away, or nothing (the content is optional).
#include <QDialog>
#include <optional>
#include <string>

class QLineEdit;

class MourningNotePrompt : public QDialog {
    Q_OBJECT
public:
    explicit MourningNotePrompt(QWidget* parent = nullptr);

    // Shows the prompt modally: the note (CP932, possibly empty) on 記録する, none on キャンセル.
    std::optional<std::string> Execute();

    QLineEdit* EditNote = nullptr;
};

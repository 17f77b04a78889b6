#include "MourningNotePrompt.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "DialogParts.h"
#include "QtText.h"

MourningNotePrompt::MourningNotePrompt(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("MourningNotePrompt"));
    setWindowTitle(QStringLiteral("喪中はがきを受け取った"));
    EditNote = Cp932LineEdit(this, QStringLiteral("EditNote"));
    EditNote->setMinimumWidth(320);
    EditNote->setPlaceholderText(QStringLiteral("例: 祖父 逝去"));
    auto* label =
        BuddyLabel(this, QStringLiteral("今日の日付で履歴に「喪中」を記録します。\n内容（省略できます）"),
                   EditNote, "LblNote");
    auto* save = NamedButton(this, QStringLiteral("記録する"), "BtnSave");
    save->setDefault(true);
    auto* cancel = NamedButton(this, QStringLiteral("キャンセル"), "BtnCancel");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(EditNote);
    layout->addSpacing(6);
    layout->addLayout(ButtonRow({save, cancel}));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(save, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<std::string> MourningNotePrompt::Execute() {
    EditNote->clear();
    EditNote->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return fromQString(EditNote->text().trimmed());
}

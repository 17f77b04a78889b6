#include "UnitFormInputBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "DialogParts.h"
#include "Messages.h"

TFormInputBox::TFormInputBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("FormInputBox"));

    LblTitle = new QLabel(this);
    LblTitle->setObjectName(QStringLiteral("LblTitle"));
    EditContent = Cp932LineEdit(this, QStringLiteral("EditContent"));
    EditContent->setMinimumWidth(300);
    LblTitle->setBuddy(EditContent);
    BtnOK = NamedButton(this, QString(), "BtnOK");
    BtnOK->setDefault(true);
    BtnCancel = NamedButton(this, QString(), "BtnCancel");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LblTitle);
    layout->addWidget(EditContent);
    layout->addSpacing(6);
    layout->addLayout(ButtonRow({BtnOK, BtnCancel}));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(BtnOK, &QPushButton::clicked, this, &TFormInputBox::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString TFormInputBox::Execute(const QString& caption, const QString& prompt, const QString& defaultText,
                               const QString& okCaption, const QString& cancelCaption) {
    Prepare(caption, prompt, defaultText, okCaption, cancelCaption);
    return exec() == QDialog::Accepted ? Text() : QString();
}

void TFormInputBox::Prepare(const QString& caption, const QString& prompt, const QString& defaultText,
                            const QString& okCaption, const QString& cancelCaption) {
    setWindowTitle(caption);
    LblTitle->setText(prompt);
    EditContent->setText(defaultText);
    EditContent->selectAll();
    BtnOK->setText(okCaption);
    BtnCancel->setText(cancelCaption);
    EditContent->setFocus();
}

QString TFormInputBox::Text() const {
    return EditContent->text();
}

void TFormInputBox::accept() {
    if (EditContent->text().isEmpty()) {
        Messages::instance().error(this, QStringLiteral("アイテム名が未入力です"));
        return;
    }
    QDialog::accept();
}

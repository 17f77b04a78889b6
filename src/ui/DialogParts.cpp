#include "DialogParts.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "Cp932Validator.h"

QPushButton* NamedButton(QWidget* parent, const QString& text, const char* name) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : buttons)
        row->addWidget(button);
    return row;
}

QLineEdit* PasswordEdit(QWidget* parent, const char* name, int minimumWidth) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setEchoMode(QLineEdit::Password);
    edit->setValidator(new Cp932Validator(edit));
    edit->setMinimumWidth(minimumWidth);
    return edit;
}

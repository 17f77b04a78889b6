#include "UnitFormEditPassword.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "DialogParts.h"
#include "MessageTexts.h"
#include "Messages.h"
#include "PasswordVerifier.h"
#include "QtText.h"

TFormEditPassword::TFormEditPassword(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("FormEditPassword"));
    setWindowTitle(QStringLiteral("パスワード設定"));

    lblMsg = new QLabel(QStringLiteral("設定するパスワードを入力してください"), this);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblPassword1 = new QLabel(QStringLiteral("パスワード"), this);
    lblPassword1->setObjectName(QStringLiteral("lblPassword1"));
    EditPassword1 = PasswordEdit(this, "EditPassword1", 220);
    lblPassword1->setBuddy(EditPassword1);
    lblPassword2 = new QLabel(QStringLiteral("パスワード(確認)"), this);
    lblPassword2->setObjectName(QStringLiteral("lblPassword2"));
    EditPassword2 = PasswordEdit(this, "EditPassword2", 220);
    lblPassword2->setBuddy(EditPassword2);
    BtnOK = NamedButton(this, QStringLiteral("設定"), "BtnOK");
    BtnOK->setDefault(true);
    BtnCancel = NamedButton(this, QStringLiteral("キャンセル"), "BtnCancel");

    auto* fields = new QGridLayout;
    fields->addWidget(lblPassword1, 0, 0);
    fields->addWidget(EditPassword1, 0, 1);
    fields->addWidget(lblPassword2, 1, 0);
    fields->addWidget(EditPassword2, 1, 1);
    auto* buttons = ButtonRow({BtnOK, BtnCancel});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMsg);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(BtnOK, &QPushButton::clicked, this, &TFormEditPassword::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormEditPassword::Prepare() {
    EditPassword1->clear();
    EditPassword2->clear();
    EditPassword1->setFocus();
}

bool TFormEditPassword::Execute(std::string& password) {
    if (exec() != QDialog::Accepted)
        return false;
    password = Password();
    return true;
}

std::string TFormEditPassword::Password() const {
    return fromQString(EditPassword1->text());
}

void TFormEditPassword::accept() {
    const std::string first = fromQString(EditPassword1->text());
    const std::string second = fromQString(EditPassword2->text());
    if (first.empty() || second.empty()) {
        Messages::instance().error(this, QStringLiteral("パスワードを入力してください"));
        return;
    }
    if (first != second) {
        Messages::instance().error(this,
                                   QStringLiteral("パスワードとパスワード確認に入力された内容が異なります"));
        return;
    }
    if (!IsAllowedNewPassword(first)) {
        Messages::instance().error(
            this,
            QString::fromUtf8(MessageTexts::PasswordBeginsWithMarker).arg(toQString(PasswordVerifierMarker)));
        return;
    }
    QDialog::accept();
}

void TFormEditPassword::showEvent(QShowEvent* event) {
    Prepare();
    QDialog::showEvent(event);
}

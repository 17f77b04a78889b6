#include "UnitFormPasswordAuth.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "DialogParts.h"
#include "QtText.h"

TFormPasswordAuth::TFormPasswordAuth(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("FormPasswordAuth"));
    setWindowTitle(QStringLiteral("パスワード入力"));

    lblMsg = new QLabel(QStringLiteral("パスワードを入力してください"), this);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    EditPassword = PasswordEdit(this, "EditPassword", 240);
    BtnOK = NamedButton(this, QStringLiteral("認証"), "BtnOK");
    BtnOK->setDefault(true);
    BtnCancel = NamedButton(this, QStringLiteral("終了"), "BtnCancel");

    auto* buttons = ButtonRow({BtnOK, BtnCancel});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMsg);
    layout->addWidget(EditPassword);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormPasswordAuth::SetMessage(const QString& message) {
    lblMsg->setText(message);
}

void TFormPasswordAuth::Prepare() {
    EditPassword->clear();
    EditPassword->setFocus();
}

bool TFormPasswordAuth::Execute(std::string& password) {
    if (exec() != QDialog::Accepted)
        return false;
    password = Password();
    return true;
}

std::string TFormPasswordAuth::Password() const {
    return fromQString(EditPassword->text());
}

void TFormPasswordAuth::showEvent(QShowEvent* event) {
    Prepare();
    // Centred on the screen: at start there is no main window to centre on yet.
    adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    QDialog::showEvent(event);
}

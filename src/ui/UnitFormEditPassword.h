#pragma once
// Reads a new password twice ("パスワード設定"). The result on OK is the first entry.
#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

class TFormEditPassword : public QDialog {
    Q_OBJECT
public:
    explicit TFormEditPassword(QWidget* parent = nullptr);

    // Empties both entries and gives the first the focus; every showing does this.
    void Prepare();
    // Shows the dialog modally. True for "設定" with two equal, acceptable entries; the password
    // (CP932) is then in password.
    bool Execute(std::string& password);
    std::string Password() const;

    // "設定": closes only when the entries pass the checks; otherwise says why and stays open.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* lblMsg = nullptr;
    QLabel* lblPassword1 = nullptr;
    QLineEdit* EditPassword1 = nullptr;
    QLabel* lblPassword2 = nullptr;
    QLineEdit* EditPassword2 = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;
};

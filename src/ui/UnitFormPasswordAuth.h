#pragma once
// The password prompt: one entry, "認証" or "終了". It checks nothing itself; its caller compares.
#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

class TFormPasswordAuth : public QDialog {
    Q_OBJECT
public:
    explicit TFormPasswordAuth(QWidget* parent = nullptr);

    // The line above the entry: which password is asked for.
    void SetMessage(const QString& message);
    // Empties the entry and gives it the focus; every showing does this.
    void Prepare();
    // Shows the prompt modally. True for "認証", with the entry (CP932) in password.
    bool Execute(std::string& password);
    std::string Password() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* lblMsg = nullptr;
    QLineEdit* EditPassword = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;
};

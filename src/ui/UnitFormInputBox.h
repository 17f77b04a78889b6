#pragma once
// A one-line input box: caption, prompt, initial text and both button captions come from the caller.
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

class TFormInputBox : public QDialog {
    Q_OBJECT
public:
    explicit TFormInputBox(QWidget* parent = nullptr);

    // Shows the box modally. The text entered on OK (never empty), the empty string on cancel.
    QString Execute(const QString& caption, const QString& prompt, const QString& defaultText,
                    const QString& okCaption, const QString& cancelCaption);

    // The steps of Execute around the modal showing, for callers that show the box themselves.
    void Prepare(const QString& caption, const QString& prompt, const QString& defaultText,
                 const QString& okCaption, const QString& cancelCaption);
    QString Text() const;

    // OK: closes only with a text; blanks alone count as a text.
    void accept() override;

private:
    QLabel* LblTitle = nullptr;
    QLineEdit* EditContent = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;
};

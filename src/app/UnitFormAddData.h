#pragma once
// The add-record dialog ("顧客データ追加"): name and reading in two parts each. What the user types
// into a name part through the input method adds its reading to the matching reading part.
#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

class TFormAddData : public QDialog {
    Q_OBJECT
public:
    explicit TFormAddData(QWidget* parent = nullptr);

    // Shows the dialog modally with empty fields; true for "登録" with all four fields filled.
    bool Execute();
    // The fields as typed (CP932, untrimmed).
    std::string Name1() const;
    std::string Name2() const;
    std::string Kana1() const;
    std::string Kana2() const;

    // "登録": closes only when every field holds more than blanks.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AddReading(QLineEdit* readingField, const QString& kana);

    QLabel* Label1 = nullptr;
    QLineEdit* EditName_1 = nullptr;
    QLineEdit* EditName_2 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* EditKana_1 = nullptr;
    QLineEdit* EditKana_2 = nullptr;
    QPushButton* BtnAdd = nullptr;
    QPushButton* BtnCancel = nullptr;
};

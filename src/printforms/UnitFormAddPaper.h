#pragma once
// "用紙追加": the user's own label definition, checked and appended to paper.cfg.
#include <QDialog>
#include <string>

class QLineEdit;
class QRadioButton;

class TFormAddPaper : public QDialog {
    Q_OBJECT
public:
    TFormAddPaper(std::string paperFileName, QWidget* parent = nullptr);

    // Empties the nine entries (the sheet choice stays) and shows the dialog modally; Accepted
    // when a label was added.
    int Execute();

    QRadioButton* RadioButtonPaperA4 = nullptr;
    QRadioButton* RadioButtonPaperA4T = nullptr;
    QLineEdit* EditTitle = nullptr;
    QLineEdit* EditLabelHor = nullptr;
    QLineEdit* EditLabelVer = nullptr;
    QLineEdit* EditOffsetUpper = nullptr;
    QLineEdit* EditOffsetLower = nullptr;
    QLineEdit* EditOffsetLeft = nullptr;
    QLineEdit* EditOffsetRight = nullptr;
    QLineEdit* EditLow = nullptr;
    QLineEdit* EditColumn = nullptr;

private:
    void Regist();

    std::string FPaperFileName;
};

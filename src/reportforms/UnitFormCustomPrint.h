#pragma once
// The item dialog of the user-defined list layouts ("自由印刷設定"): the 40 items on the left, the
// sequence being composed on the right. It holds the sequence the list prints for every user-defined
// layout, as last confirmed.
#include <QDialog>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;
class QToolButton;

class TFormCustomPrint : public QDialog {
    Q_OBJECT
public:
    explicit TFormCustomPrint(QWidget* parent = nullptr);

    // FormShow for user-defined layout `number` (1–5) whose item file is `path`: the left list
    // filled, the right list read from the file.
    void Prepare(int number, const std::string& path);
    // The sequence the list prints (CP932 names); empty until one was confirmed in this run.
    const std::vector<std::string>& PrintItems() const { return FPrintItems; }
    // The caption written by the last confirmation ("" when it stored nothing).
    const QString& Caption() const { return FCaption; }

    void SBAddContentClick();
    void SBDelContentClick();
    void BtnOKClick();

private:
    void UpdateButtons();

    int FNumber = 1;
    std::string FPath;
    std::vector<std::string> FPrintItems;
    QString FCaption;

    QListWidget* LBKoumoku_1 = nullptr;
    QListWidget* LBKoumoku_2 = nullptr;
    QToolButton* SBAddContent = nullptr;
    QToolButton* SBDelContent = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;
};

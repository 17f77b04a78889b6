#pragma once
// The print-kind choice ("印刷選択"): address printing, record sheets, the list or fax covers.
// Each picture button clicks a hidden button whose modal result closes the dialog and tells the
// choice.
#include <QDialog>

class PictureButton;
class QPushButton;

class TFormSelectPrintType : public QDialog {
    Q_OBJECT
public:
    // The modal results of the hidden buttons.
    enum Result { Atena = 1, Cancel = 2, FaxSender = 4, Ichiran = 6, Karute = 10 };

    explicit TFormSelectPrintType(QWidget* parent = nullptr);

    // Whether "宛名印刷" can be chosen: it stays disabled, with a note saying why, until the
    // address print window is part of the program.
    void SetAddressPrintAvailable(bool available);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PictureButton* pngBtnAtena = nullptr;
    PictureButton* pngBtnKarute = nullptr;
    PictureButton* pngBtnItiran = nullptr;
    PictureButton* pngBtnFax = nullptr;
    PictureButton* pngBtnCancel = nullptr;
    QPushButton* BtnAtena = nullptr;
    QPushButton* BtnKarute = nullptr;
    QPushButton* BtnIchiran = nullptr;
    QPushButton* BtnFaxSender = nullptr;
    QPushButton* BtnCancel = nullptr;
};

#pragma once
// One of the record's two picture boxes under the list ("画像1", "画像2"): the picture scaled into
// 135 × 135 pixels, and its load and clear buttons. The box holds the picture until the main window
// copies it into the record.
#include <QGroupBox>

#include "UnitUserInfo.h"

class QPushButton;
class ScaledImage;

class RecordPictureBox : public QGroupBox {
    Q_OBJECT
public:
    // number 1 or 2: the names GBImage1, Img1, BtnImg_1_Load, BtnImg_1_Clear and so on.
    RecordPictureBox(int number, QWidget* parent = nullptr);

    int Number() const { return FNumber; }
    void SetPicture(const TPicture& picture);
    const TPicture& Picture() const { return FPicture; }
    bool HasGraphic() const { return !FPicture.empty(); }

    void SetLoadEnabled(bool enabled);
    // The clear button and the image's click work only when loading does and there is a graphic.
    void RefreshButtons();

signals:
    void loadClicked(int number);
    void clearClicked(int number);
    void imageClicked(int number);

private:
    int FNumber;
    TPicture FPicture;
    ScaledImage* FImage = nullptr;
    QPushButton* FLoad = nullptr;
    QPushButton* FClear = nullptr;
};

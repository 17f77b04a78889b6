#pragma once
// The picture preview ("プレビュー"): the picture scaled to the window, proportions kept. The window
// can be resized and maximised, never below 640 × 480.
#include <QDialog>

class ScaledImage;
struct TPicture;

class TFormImgPreview : public QDialog {
    Q_OBJECT
public:
    explicit TFormImgPreview(QWidget* parent = nullptr);

    // Shows a copy of the picture modally.
    void Execute(const TPicture& picture);
    // What Execute shows, for callers that show the window themselves.
    void Prepare(const TPicture& picture);

private:
    ScaledImage* ImgPreview = nullptr;
};

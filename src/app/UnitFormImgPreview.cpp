#include "UnitFormImgPreview.h"

#include <QVBoxLayout>

#include "PictureImage.h"
#include "ScaledImage.h"

TFormImgPreview::TFormImgPreview(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FormImgPreview"));
    setWindowTitle(QStringLiteral("プレビュー"));
    ImgPreview = new ScaledImage(this);
    ImgPreview->setObjectName(QStringLiteral("ImgPreview"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ImgPreview);
    setMinimumSize(640, 480);
    resize(640, 480);
}

void TFormImgPreview::Execute(const TPicture& picture) {
    Prepare(picture);
    exec();
}

void TFormImgPreview::Prepare(const TPicture& picture) {
    ImgPreview->SetImage(QImage());
    ImgPreview->SetImage(PictureToImage(picture));
}

#include "RecordPictureBox.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "DialogParts.h"
#include "PictureImage.h"
#include "ScaledImage.h"

RecordPictureBox::RecordPictureBox(int number, QWidget* parent)
    : QGroupBox(QStringLiteral("画像%1").arg(number), parent), FNumber(number) {
    const QByteArray n = QByteArray::number(number);
    setObjectName(QStringLiteral("GBImage%1").arg(number));
    FImage = new ScaledImage(this);
    FImage->setObjectName(QStringLiteral("Img%1").arg(number));
    FImage->setFixedSize(135, 135);
    FImage->setCursor(Qt::PointingHandCursor);
    FLoad = NamedButton(this, QStringLiteral("読込"), ("BtnImg_" + n + "_Load").constData());
    FClear = NamedButton(this, QStringLiteral("削除"), ("BtnImg_" + n + "_Clear").constData());

    for (QPushButton* button : {FLoad, FClear})
        button->setFixedWidth(64);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    buttons->addWidget(FLoad);
    buttons->addWidget(FClear);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(FImage, 0, Qt::AlignHCenter);
    layout->addLayout(buttons);

    connect(FLoad, &QPushButton::clicked, this, [this] { emit loadClicked(FNumber); });
    connect(FClear, &QPushButton::clicked, this, [this] { emit clearClicked(FNumber); });
    connect(FImage, &ScaledImage::clicked, this, [this] {
        if (FImage->isEnabled())
            emit imageClicked(FNumber);
    });
}

void RecordPictureBox::SetPicture(const TPicture& picture) {
    FPicture = picture;
    const QImage image = PictureToImage(picture);
    FImage->SetImage(image);
    // A graphic Qt cannot draw (a metafile) is still the record's picture.
    FImage->SetPlaceholder(image.isNull() && HasGraphic() ? QStringLiteral("表示できない画像") : QString());
}

void RecordPictureBox::SetLoadEnabled(bool enabled) {
    FLoad->setEnabled(enabled);
    RefreshButtons();
}

void RecordPictureBox::RefreshButtons() {
    const bool active = FLoad->isEnabled() && HasGraphic();
    FClear->setEnabled(active);
    FImage->setEnabled(active);
    FImage->setCursor(active ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

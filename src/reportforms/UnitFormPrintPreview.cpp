#include "UnitFormPrintPreview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "DialogParts.h"
#include "PlayPage.h"
#include "PreviewScale.h"

TFormPrintPreview::TFormPrintPreview(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormPrintPreview"));
    setWindowTitle(QStringLiteral("印刷プレビュー"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint | Qt::CustomizeWindowHint);
    setMinimumSize(640, 480);
    resize(640, 480);
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);

    PanelControl = new QWidget(this);
    PanelControl->setObjectName(QStringLiteral("PanelControl"));
    PanelControl->setFixedHeight(41);
    PanelControl->setAutoFillBackground(true);
    PanelControl->setPalette(QDialog::style()->standardPalette());
    BtnPrev = NamedButton(PanelControl, QStringLiteral("←"), "BtnPrev");
    BtnPrev->setFixedSize(33, 25);
    lblPageNum = new QLabel(PanelControl);
    lblPageNum->setObjectName(QStringLiteral("lblPageNum"));
    lblPageNum->setMinimumSize(57, 16);
    lblPageNum->setAlignment(Qt::AlignCenter);
    QFont counter(QStringLiteral("ＭＳ Ｐゴシック"));
    counter.setPixelSize(16);
    lblPageNum->setFont(counter);
    BtnNext = NamedButton(PanelControl, QStringLiteral("→"), "BtnNext");
    BtnNext->setFixedSize(33, 25);
    BtnClose = NamedButton(PanelControl, QStringLiteral("閉じる"), "BtnClose");
    BtnClose->setFixedSize(75, 25);
    auto* strip = new QHBoxLayout(PanelControl);
    strip->setContentsMargins(8, 8, 8, 8);
    strip->addWidget(BtnPrev);
    strip->addWidget(lblPageNum);
    strip->addWidget(BtnNext);
    strip->addStretch();
    strip->addWidget(BtnClose);

    ImgPreview = new QLabel(this);
    ImgPreview->setObjectName(QStringLiteral("ImgPreview"));
    ImgPreview->setAlignment(Qt::AlignCenter);
    ImgPreview->setMinimumSize(1, 1);
    ImgPreview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(PanelControl);
    layout->addWidget(ImgPreview, 1);

    connect(BtnPrev, &QPushButton::clicked, this, &TFormPrintPreview::BtnPrevClick);
    connect(BtnNext, &QPushButton::clicked, this, &TFormPrintPreview::BtnNextClick);
    connect(BtnClose, &QPushButton::clicked, this, &TFormPrintPreview::BtnCloseClick);
}

void TFormPrintPreview::ClearPages() {
    while (!FPages.empty())
        FPages.pop_back(); // from the last to the first
    FCurrent = 0;
    FImage = QImage();
    ImgPreview->clear();
}

void TFormPrintPreview::AddPage(PagePicture page) {
    FPages.push_back(std::move(page));
}

QString TFormPrintPreview::CounterText() const {
    return QStringLiteral("(%1 / %2)").arg(FCurrent + 1).arg(FPages.size());
}

QImage TFormPrintPreview::ShownImage() const {
    return FImage;
}

void TFormPrintPreview::ShowPage() {
    if (FPages.empty()) {
        FImage = QImage();
        ImgPreview->setText(QStringLiteral("表示するページがありません"));
        return;
    }
    const PagePicture& page = FPages[static_cast<std::size_t>(FCurrent)];
    const PreviewSize size =
        PreviewImageSize(page.widthDev, page.heightDev, ImgPreview->width(), ImgPreview->height());
    if (size.width <= 0 || size.height <= 0)
        return;
    FImage = QImage(size.width, size.height, QImage::Format_RGB32);
    FImage.fill(Qt::white);
    QPainter painter(&FImage);
    painter.scale(static_cast<double>(size.width) / page.widthDev,
                  static_cast<double>(size.height) / page.heightDev);
    PlayPage(page, painter);
    painter.end();
    ImgPreview->setPixmap(QPixmap::fromImage(FImage));
}

void TFormPrintPreview::UpdateNavigation() {
    const int count = PageCount();
    BtnNext->setEnabled(FCurrent < count - 1);
    BtnPrev->setEnabled(FCurrent > 0);
    lblPageNum->setText(CounterText());
}

void TFormPrintPreview::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FCurrent = 0;
    ShowPage();
    UpdateNavigation();
}

void TFormPrintPreview::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (!isVisible())
        return;
    ShowPage();
    UpdateNavigation();
}

void TFormPrintPreview::BtnNextClick() {
    if (FCurrent < PageCount() - 1)
        ++FCurrent;
    ShowPage();
    UpdateNavigation();
}

void TFormPrintPreview::BtnPrevClick() {
    if (FCurrent > 0)
        --FCurrent;
    ShowPage();
    UpdateNavigation();
}

void TFormPrintPreview::BtnCloseClick() {
    ClearPages();
    reject();
}

#include "ScaledImage.h"

#include <QMouseEvent>
#include <QPainter>

ScaledImage::ScaledImage(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ScaledImage::SetImage(const QImage& image) {
    FImage = image;
    FScaled = QPixmap();
    update();
}

void ScaledImage::SetPlaceholder(const QString& text) {
    FPlaceholder = text;
    update();
}

QRect ScaledImage::ImageRect() const {
    if (FImage.isNull())
        return {};
    const QSize size = FImage.size().scaled(this->size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

void ScaledImage::paintEvent(QPaintEvent*) {
    // Widgets paint into a back buffer, so a resize does not flicker.
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(isEnabled() ? QPalette::Base : QPalette::Window));
    const QRect target = ImageRect();
    if (target.isEmpty()) {
        if (!FPlaceholder.isEmpty())
            painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, FPlaceholder);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    if (FScaled.size() != target.size() * ratio) {
        FScaled = QPixmap::fromImage(
            FImage.scaled(target.size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        FScaled.setDevicePixelRatio(ratio);
    }
    painter.drawPixmap(target.topLeft(), FScaled);
}

void ScaledImage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

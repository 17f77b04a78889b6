#pragma once
// An image scaled to fit the control with its proportions kept, centred; a click is reported.
#include <QImage>
#include <QPixmap>
#include <QWidget>

class ScaledImage : public QWidget {
    Q_OBJECT
public:
    explicit ScaledImage(QWidget* parent = nullptr);

    void SetImage(const QImage& image);
    // Shown in the middle when there is no image.
    void SetPlaceholder(const QString& text);
    const QImage& Image() const { return FImage; }
    bool HasImage() const { return !FImage.isNull(); }
    // Where the image is drawn, in the control's coordinates (empty without an image).
    QRect ImageRect() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage FImage;
    QString FPlaceholder;
    QPixmap FScaled; // the image at the size it is drawn, made again when that size changes
};

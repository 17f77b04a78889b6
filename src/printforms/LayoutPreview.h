#pragma once
// The preview of the address print window: the stationery picture, the rendered page above it and
// the eleven layout boxes as blue dotted frames that the mouse moves and resizes (with four handles
// on the corners of the current box). Coordinates are preview pixels from the picture's corner.
#include "BoxDrag.h"
#include "LayoutBoxes.h"
#include "PreviewGeometry.h"

#include <QFrame>
#include <QImage>
#include <array>

class QLabel;

// The boxes in the order of their frames.
enum class BoxId {
    PostCode,
    Address,
    Name,
    Sender,
    SenderPostCode,
    Customer,
    Insert1,
    Insert2,
    Insert3,
    Insert4,
    Stamp,
};
constexpr int kBoxCount = 11;

// Frame names: "UpperPostCodeShape", "ShapeAddress", …
const char* BoxFrameName(BoxId id);
BoxPx& BoxOf(LayoutBoxes& boxes, BoxId id);
// The postal code, the sender code and the barcode boxes move but do not resize.
bool BoxResizes(BoxId id);

class BoxFrame;
class BoxHandleWidget;

class LayoutPreview : public QFrame {
    Q_OBJECT
public:
    explicit LayoutPreview(QWidget* parent = nullptr);

    // The panel's size; the picture fills it less a one-pixel bevel.
    void SetPanelSize(SizePx panel);
    SizePx PictureSize() const { return FPicture; }
    void SetBackground(const QImage& image);
    // The rendered page (transparent where nothing is drawn), as large as the picture.
    void SetLayer(const QImage& layer);
    const QImage& Layer() const { return FLayer; }

    void SetBoxes(const LayoutBoxes& boxes);
    const LayoutBoxes& Boxes() const { return FBoxes; }
    void SetBox(BoxId id, BoxPx box);
    void SetBoxVisible(BoxId id, bool visible);
    // A box whose content breaks a rule is framed red instead of blue.
    void SetBoxWarning(BoxId id, bool warning);
    bool BoxWarning(BoxId id) const;
    bool BoxVisible(BoxId id) const;
    void HideHandles();
    bool HandlesVisible() const;
    QLabel* Background() const { return FImage; }

signals:
    // A box was released after moving or resizing.
    void BoxesChanged();

private:
    friend class BoxFrame;
    friend class BoxHandleWidget;
    void PressBox(BoxId id, QPoint previewPos);
    void PressHandle(BoxHandle handle, QPoint previewPos);
    void Drag(QPoint previewPos);
    void Release();
    void PlaceFrame(BoxId id);
    void PlaceHandles();
    QPoint ToPreview(const QWidget* from, QPoint local) const;

    SizePx FPicture{384, 567};
    QLabel* FImage = nullptr;
    QLabel* FTextLayer = nullptr;
    QImage FLayer;
    LayoutBoxes FBoxes;
    std::array<BoxFrame*, kBoxCount> FFrames{};
    std::array<BoxHandleWidget*, 4> FHandles{};
    int FCurrent = -1;
    QPoint FLast;
    bool FMoving = false;
    bool FResizing = false;
    BoxHandle FHandle = BoxHandle::BottomRight;
};

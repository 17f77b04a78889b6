#include "LayoutPreview.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr int kHandlePx = 11;
const char* const kFrameNames[kBoxCount] = {"UpperPostCodeShape", "ShapeAddress",       "ShapeName",
                                            "ShapeSender",        "UnderPostCodeShape", "ShapeCostomer",
                                            "ShapeInsertStr_1",   "ShapeInsertStr_2",   "ShapeInsertStr_3",
                                            "ShapeInsertStr_4",   "ShapeStamp"};
const char* const kHandleNames[4] = {"HandleTopLeft", "HandleTopRight", "HandleBottomLeft",
                                     "HandleBottomRight"};

} // namespace

const char* BoxFrameName(BoxId id) {
    return kFrameNames[static_cast<int>(id)];
}

BoxPx& BoxOf(LayoutBoxes& boxes, BoxId id) {
    switch (id) {
    case BoxId::PostCode:
        return boxes.PostCode;
    case BoxId::Address:
        return boxes.Address;
    case BoxId::Name:
        return boxes.Name;
    case BoxId::Sender:
        return boxes.Sender;
    case BoxId::SenderPostCode:
        return boxes.SenderPostCode;
    case BoxId::Customer:
        return boxes.Customer;
    case BoxId::Stamp:
        return boxes.Stamp;
    default:
        return boxes.InsertStr[static_cast<int>(id) - static_cast<int>(BoxId::Insert1)];
    }
}

bool BoxResizes(BoxId id) {
    return id != BoxId::PostCode && id != BoxId::SenderPostCode && id != BoxId::Customer;
}

// A box frame: a blue dotted rectangle that takes the mouse over its whole area; red and solid
// while its content breaks a rule.
class BoxFrame : public QWidget {
public:
    BoxFrame(LayoutPreview* preview, BoxId id) : QWidget(preview), FPreview(preview), FId(id) {
        setObjectName(QString::fromLatin1(BoxFrameName(id)));
        setCursor(Qt::SizeAllCursor);
    }
    bool warning = false;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (warning)
            p.setPen(QPen(QColor(220, 0, 0), 2, Qt::SolidLine));
        else
            p.setPen(QPen(QColor(0, 0, 255), 1, Qt::DotLine));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton)
            FPreview->PressBox(FId, FPreview->ToPreview(this, e->position().toPoint()));
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        FPreview->Drag(FPreview->ToPreview(this, e->position().toPoint()));
    }
    void mouseReleaseEvent(QMouseEvent*) override { FPreview->Release(); }

private:
    LayoutPreview* FPreview;
    BoxId FId;
};

// One of the four 11 × 11 squares on the corners of the current box: black, white while dragged.
class BoxHandleWidget : public QWidget {
public:
    BoxHandleWidget(LayoutPreview* preview, BoxHandle handle)
        : QWidget(preview), FPreview(preview), FHandle(handle) {
        setObjectName(QString::fromLatin1(kHandleNames[static_cast<int>(handle)]));
        setFixedSize(kHandlePx, kHandlePx);
        const bool falling = handle == BoxHandle::TopLeft || handle == BoxHandle::BottomRight;
        setCursor(falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
        hide();
    }
    bool dragged = false;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), dragged ? Qt::white : Qt::black);
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton)
            FPreview->PressHandle(FHandle, FPreview->ToPreview(this, e->position().toPoint()));
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        FPreview->Drag(FPreview->ToPreview(this, e->position().toPoint()));
    }
    void mouseReleaseEvent(QMouseEvent*) override { FPreview->Release(); }

private:
    LayoutPreview* FPreview;
    BoxHandle FHandle;
};

// The text layer: a click on it (outside every frame) hides the handles.
class TextLayerLabel : public QLabel {
public:
    TextLayerLabel(LayoutPreview* preview, std::function<void()> clicked)
        : QLabel(preview), FClicked(std::move(clicked)) {}

protected:
    void mousePressEvent(QMouseEvent*) override { FClicked(); }

private:
    std::function<void()> FClicked;
};

LayoutPreview::LayoutPreview(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("PanelPreview"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAttribute(Qt::WA_OpaquePaintEvent); // double-buffered by Qt; the picture covers the inside
    FImage = new QLabel(this);
    FImage->setObjectName(QStringLiteral("ImagePreview"));
    FImage->setScaledContents(true);
    FTextLayer = new TextLayerLabel(this, [this] { HideHandles(); });
    FTextLayer->setObjectName(QStringLiteral("DrawTextImage"));
    FTextLayer->setAttribute(Qt::WA_TranslucentBackground);
    for (int i = 0; i < kBoxCount; ++i)
        FFrames[i] = new BoxFrame(this, static_cast<BoxId>(i));
    for (int i = 0; i < 4; ++i)
        FHandles[i] = new BoxHandleWidget(this, static_cast<BoxHandle>(i));
    SetPanelSize({387, 567});
}

void LayoutPreview::SetPanelSize(SizePx panel) {
    setFixedSize(panel.width, panel.height);
    FPicture = PreviewPictureSize(panel);
    FImage->setGeometry(1, 1, FPicture.width, FPicture.height);
    FTextLayer->setGeometry(1, 1, FPicture.width, FPicture.height);
}

void LayoutPreview::SetBackground(const QImage& image) {
    FImage->setPixmap(QPixmap::fromImage(image));
}

void LayoutPreview::SetLayer(const QImage& layer) {
    FLayer = layer;
    FTextLayer->setPixmap(QPixmap::fromImage(layer));
}

QPoint LayoutPreview::ToPreview(const QWidget* from, QPoint local) const {
    return from->mapTo(this, local) - QPoint(1, 1);
}

void LayoutPreview::SetBoxes(const LayoutBoxes& boxes) {
    FBoxes = boxes;
    for (int i = 0; i < kBoxCount; ++i)
        PlaceFrame(static_cast<BoxId>(i));
    PlaceHandles();
}

void LayoutPreview::SetBox(BoxId id, BoxPx box) {
    BoxOf(FBoxes, id) = box;
    PlaceFrame(id);
    PlaceHandles();
}

void LayoutPreview::PlaceFrame(BoxId id) {
    const BoxPx& b = BoxOf(FBoxes, id);
    FFrames[static_cast<int>(id)]->setGeometry(1 + b.left, 1 + b.top, std::max(1, b.width),
                                               std::max(1, b.height));
}

void LayoutPreview::SetBoxVisible(BoxId id, bool visible) {
    FFrames[static_cast<int>(id)]->setVisible(visible);
    if (!visible && FCurrent == static_cast<int>(id))
        HideHandles();
}

void LayoutPreview::SetBoxWarning(BoxId id, bool warning) {
    BoxFrame* frame = FFrames[static_cast<int>(id)];
    if (frame->warning == warning)
        return;
    frame->warning = warning;
    frame->update();
}

bool LayoutPreview::BoxWarning(BoxId id) const {
    return FFrames[static_cast<int>(id)]->warning;
}

bool LayoutPreview::BoxVisible(BoxId id) const {
    return !FFrames[static_cast<int>(id)]->isHidden();
}

void LayoutPreview::HideHandles() {
    for (BoxHandleWidget* h : FHandles)
        h->hide();
}

bool LayoutPreview::HandlesVisible() const {
    return !FHandles[0]->isHidden();
}

void LayoutPreview::PlaceHandles() {
    if (FCurrent < 0 || !HandlesVisible())
        return;
    const BoxPx& b = BoxOf(FBoxes, static_cast<BoxId>(FCurrent));
    const int half = kHandlePx / 2;
    const QPoint corners[4] = {{b.left, b.top},
                               {b.left + b.width, b.top},
                               {b.left, b.top + b.height},
                               {b.left + b.width, b.top + b.height}};
    for (int i = 0; i < 4; ++i) {
        FHandles[i]->move(1 + corners[i].x() - half, 1 + corners[i].y() - half);
        FHandles[i]->raise();
    }
}

void LayoutPreview::PressBox(BoxId id, QPoint previewPos) {
    FCurrent = static_cast<int>(id);
    FLast = previewPos;
    FMoving = true;
    for (BoxHandleWidget* h : FHandles)
        h->setVisible(BoxResizes(id));
    PlaceHandles();
}

void LayoutPreview::PressHandle(BoxHandle handle, QPoint previewPos) {
    if (FCurrent < 0)
        return;
    FResizing = true;
    FHandle = handle;
    FLast = previewPos;
    FHandles[static_cast<int>(handle)]->dragged = true;
    FHandles[static_cast<int>(handle)]->update();
}

void LayoutPreview::Drag(QPoint previewPos) {
    if (FCurrent < 0 || (!FMoving && !FResizing))
        return;
    const BoxId id = static_cast<BoxId>(FCurrent);
    BoxPx& box = BoxOf(FBoxes, id);
    if (FMoving)
        box = MoveBox(box, previewPos.x() - FLast.x(), previewPos.y() - FLast.y(), FPicture);
    else
        box = ResizeBox(box, FHandle, previewPos.x(), previewPos.y(), FPicture);
    FLast = previewPos;
    PlaceFrame(id);
    PlaceHandles();
}

void LayoutPreview::Release() {
    if (!FMoving && !FResizing)
        return;
    FMoving = FResizing = false;
    for (BoxHandleWidget* h : FHandles) {
        h->dragged = false;
        h->update();
    }
    emit BoxesChanged();
}

#include "PreviewGeometry.h"

#include "PaperKind.h"
#include "nearest.h"

SizePx PreviewPanelSize(int paperKind, double widthMm, double heightMm) {
    if (paperKind == kPaperLabel || widthMm <= 0 || heightMm <= 0) {
        const int width = 384;
        return {width, widthMm > 0 ? nearest(width * heightMm / widthMm) : 0};
    }
    SizePx size;
    size.height = PaperOf(paperKind).previewHeightPx;
    size.width = nearest(size.height * widthMm / heightMm);
    size.height = nearest(size.width * heightMm / widthMm);
    return size;
}

SizePx PreviewPictureSize(SizePx panel) {
    return {panel.width - 2, panel.height - 2};
}

double PreviewScale(int paperKind, double widthMm, double heightMm) {
    if (widthMm <= 0)
        return 1;
    return PreviewPictureSize(PreviewPanelSize(paperKind, widthMm, heightMm)).width / widthMm;
}

int MmToDev(double mm, int dpi) {
    return nearest(mm * dpi / 25.4);
}

int PrintMarginDev(int dpiY) {
    return nearest(dpiY * 0.2 / 25.4);
}

RectDev MapBox(const BoxPx& box, double previewScale, bool inset, int dpiX, int dpiY) {
    BoxPx b = box;
    if (inset) {
        b.left += 4;
        b.top += 4;
        b.width -= 8;
        b.height -= 8;
    }
    auto mm = [&](int px) { return nearest(px / previewScale); };
    return {MmToDev(mm(b.left), dpiX), MmToDev(mm(b.top), dpiY), MmToDev(mm(b.width), dpiX),
            MmToDev(mm(b.height), dpiY)};
}

#include "PreviewGeometry.h"

#include "PaperKind.h"
#include "nearest.h"

#include <algorithm>

SizePx PreviewPanelSize(int paperKind, double widthMm, double heightMm) {
    if (paperKind == kPaperLabel || widthMm <= 0 || heightMm <= 0) {
        const int width = 384;
        // A label many times taller than wide would need a picture the window cannot hold.
        constexpr int tallest = 2 * 567;
        return {width,
                widthMm > 0 && heightMm > 0 ? std::min(tallest, nearest(width * heightMm / widthMm)) : 0};
    }
    SizePx size;
    size.height = PaperOf(paperKind).previewHeightPx;
    size.width = nearest(size.height * widthMm / heightMm);
    size.height = nearest(size.width * heightMm / widthMm);
    return size;
}

SizePx PreviewPictureSize(SizePx panel) {
    auto inside = [](int side) { return side > 2 ? side - 2 : 0; };
    return {inside(panel.width), inside(panel.height)};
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

RectDev BoxMm(const BoxPx& box, double previewScale, bool inset) {
    // In doubles: a box read from a damaged file must not overflow on the way.
    const double in = inset ? 4 : 0;
    auto mm = [&](double px) { return nearest(px / previewScale); };
    return {mm(box.left + in), mm(box.top + in), mm(box.width - 2 * in), mm(box.height - 2 * in)};
}

RectDev MapBox(const BoxPx& box, double previewScale, bool inset, int dpiX, int dpiY) {
    const RectDev mm = BoxMm(box, previewScale, inset);
    return {MmToDev(mm.left, dpiX), MmToDev(mm.top, dpiY), MmToDev(mm.width, dpiX), MmToDev(mm.height, dpiY)};
}

#pragma once
// Preview size, preview scale and the mapping of layout boxes to device units.
#include "LayoutBoxes.h"

struct SizePx {
    int width = 0;
    int height = 0;
    bool operator==(const SizePx&) const = default;
};

struct RectDev {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool operator==(const RectDev&) const = default;
};

// The preview panel for a paper (kind 1–10) or a label of widthMm × heightMm (kind 0).
SizePx PreviewPanelSize(int paperKind, double widthMm, double heightMm);
// The picture inside the panel: one pixel of bevel on every side.
SizePx PreviewPictureSize(SizePx panel);
// Preview pixels per millimetre, both axes: picture width ÷ paper width.
double PreviewScale(int paperKind, double widthMm, double heightMm);

// Device units of a length in millimetres: nearest(mm × dpi ÷ 25.4).
int MmToDev(double mm, int dpi);
// The print margin m: 0.2 mm in device units.
int PrintMarginDev(int dpiY);

// A box in whole millimetres: every value nearest(px ÷ scale), after the 4-pixel inset when asked.
RectDev BoxMm(const BoxPx& box, double previewScale, bool inset);
// A box in preview pixels to device units: every value snapped to whole millimetres
// (nearest(px ÷ scale)), then scaled to the resolution. `inset` first shrinks the box by 4 pixels
// on every side, as the text boxes are.
RectDev MapBox(const BoxPx& box, double previewScale, bool inset, int dpiX, int dpiY);

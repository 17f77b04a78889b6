#pragma once
// Moving and resizing a layout box on the preview with the mouse (preview pixels).
#include "LayoutBoxes.h"
#include "PreviewGeometry.h"

constexpr int kMinBoxPx = 15;

enum class BoxHandle { TopLeft, TopRight, BottomLeft, BottomRight };

// The box moved by (dx, dy), kept on the preview (one pixel may stick out right and below).
BoxPx MoveBox(BoxPx box, int dx, int dy, SizePx preview);
// The box with `handle` dragged to (x, y) (clamped to the preview first); never below 15 × 15,
// the opposite corner stays.
BoxPx ResizeBox(BoxPx box, BoxHandle handle, int x, int y, SizePx preview);

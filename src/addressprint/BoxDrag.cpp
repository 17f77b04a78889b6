#include "BoxDrag.h"

#include <algorithm>

BoxPx MoveBox(BoxPx box, int dx, int dy, SizePx preview) {
    box.top = std::clamp(box.top + dy, 0, std::max(0, preview.height - box.height + 1));
    box.left = std::clamp(box.left + dx, 0, std::max(0, preview.width - box.width + 1));
    return box;
}

BoxPx ResizeBox(BoxPx box, BoxHandle handle, int x, int y, SizePx preview) {
    x = std::clamp(x, 0, preview.width);
    y = std::clamp(y, 0, preview.height);
    const int right = box.left + box.width;
    const int bottom = box.top + box.height;
    const bool leftEdge = handle == BoxHandle::TopLeft || handle == BoxHandle::BottomLeft;
    const bool topEdge = handle == BoxHandle::TopLeft || handle == BoxHandle::TopRight;
    if (leftEdge) {
        box.width = std::max(kMinBoxPx, right - x);
        box.left = right - box.width;
    } else {
        box.width = std::max(kMinBoxPx, x - box.left);
    }
    if (topEdge) {
        box.height = std::max(kMinBoxPx, bottom - y);
        box.top = bottom - box.height;
    } else {
        box.height = std::max(kMinBoxPx, y - box.top);
    }
    return box;
}

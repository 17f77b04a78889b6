#include "WindowPlacement.h"

#include <algorithm>

QRect FittedWindowGeometry(QSize preferred, QSize minimum, const QRect& available, const QMargins& frame) {
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize room = available.size() - frameSize;
    const QSize client = preferred.boundedTo(room).expandedTo(minimum);
    const QSize outer = client + frameSize;
    // Centred; a window larger than the area starts at its top left corner.
    const int x = available.left() + std::max(0, (available.width() - outer.width()) / 2);
    const int y = available.top() + std::max(0, (available.height() - outer.height()) / 2);
    return QRect(QPoint(x + frame.left(), y + frame.top()), client);
}

QMargins EstimatedFrameMargins() {
    return QMargins(8, 40, 8, 8);
}

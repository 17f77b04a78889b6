#include "PrintableArea.h"

#include "nearest.h"

#include <algorithm>

PreviewFrame PrintableAreaFrame(const PrinterMetrics& m, double p) {
    const int left = m.dpiX > 0 ? nearest(m.offsetX * p / m.dpiX) : 0;
    const int top = m.dpiY > 0 ? nearest(p * m.offsetY / m.dpiY) : 0;
    return {std::max(1, left), std::max(1, top), nearest(p * m.horzSizeMm / 25.4) + left,
            nearest(p * m.vertSizeMm / 25.4) + top};
}

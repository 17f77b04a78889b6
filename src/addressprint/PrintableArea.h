#pragma once
// The printer's printable area as a frame on the preview.

// What the preview needs of a printer, in device units and millimetres.
struct PrinterMetrics {
    int offsetX = 0; // physical offset: printable area's corner minus the paper's corner
    int offsetY = 0;
    int dpiX = 0;
    int dpiY = 0;
    double horzSizeMm = 0; // printable size
    double vertSizeMm = 0;
};

struct PreviewFrame {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const PreviewFrame&) const = default;
};

// The frame in preview pixels at p preview pixels per inch: left and top at least 1, right and
// bottom from the unclamped corner.
PreviewFrame PrintableAreaFrame(const PrinterMetrics& printer, double p);

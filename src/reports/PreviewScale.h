#pragma once
// The size a page is shown at in the print preview: an A4 proportion (1050 : 1485) fitted into
// the area, upright for a page higher than wide and lying otherwise, whatever the page's own size.
struct PreviewSize {
    int width = 0;
    int height = 0;
    bool operator==(const PreviewSize&) const = default;
};

PreviewSize PreviewImageSize(int pageWidth, int pageHeight, int areaWidth, int areaHeight);

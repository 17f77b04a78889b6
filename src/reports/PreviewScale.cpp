#include "PreviewScale.h"

#include "nearest.h"

PreviewSize PreviewImageSize(int pageWidth, int pageHeight, int areaWidth, int areaHeight) {
    int w, h;
    if (pageWidth < pageHeight) {
        h = areaHeight;
        w = nearest(h * 1050.0 / 1485);
        if (w > areaWidth) {
            w = areaWidth;
            h = nearest(w * 1485.0 / 1050);
        }
    } else {
        w = areaWidth;
        h = nearest(w * 1050.0 / 1485);
        if (h > areaHeight) {
            h = areaHeight;
            w = nearest(h * 1485.0 / 1050);
        }
    }
    return {w, h};
}

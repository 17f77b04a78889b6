#include "Report.h"

#include "nearest.h"
#include "sjis.h"

ReportDevice ReportDevice::A4(int dpiX, int dpiY, bool landscape) {
    ReportDevice device;
    device.dpiX = dpiX;
    device.dpiY = dpiY;
    device.sheetWidthDev = device.MmX(landscape ? 297 : 210);
    device.sheetHeightDev = device.MmY(landscape ? 210 : 297);
    return device;
}

int ReportDevice::MmX(double mm) const {
    return nearest(mm * dpiX / 25.4);
}

int ReportDevice::MmY(double mm) const {
    return nearest(mm * dpiY / 25.4);
}

double TextWidth(PageSurface& surface, const PrintFont& font, std::string_view text) {
    double width = 0;
    sjis::forEachChar(text,
                      [&](std::string_view ch, std::size_t) { width += surface.CharAdvance(font, ch); });
    return width;
}

std::string PageNumberText(int pageNumber) {
    return "- " + std::to_string(pageNumber) + " -";
}

#pragma once
// What every report shares: the device it is laid out for and the pages it draws. A report draws
// each page through a PageSurface in device units from the top-left corner of the sheet, so the
// same pages are previewed, printed, written to PDF and checked in tests.
#include <string>
#include <string_view>

#include "PageSurface.h"

struct ReportDevice {
    int dpiX = 600;
    int dpiY = 600;
    // The physical sheet in the report's orientation (PHYSICALWIDTH, PHYSICALHEIGHT).
    int sheetWidthDev = 0;
    int sheetHeightDev = 0;

    // An A4 sheet at these resolutions, portrait or landscape.
    static ReportDevice A4(int dpiX, int dpiY, bool landscape);
    // nearest(mm × dpi ÷ 25.4) with the horizontal and the vertical resolution.
    int MmX(double mm) const;
    int MmY(double mm) const;
};

class Report {
public:
    virtual ~Report() = default;
    virtual int PageCount() const = 0;
    // The page picture: an A4 sheet at the device's resolutions in the report's orientation.
    virtual int PageWidthDev() const = 0;
    virtual int PageHeightDev() const = 0;
    virtual bool Landscape() const { return PageWidthDev() > PageHeightDev(); }
    // Draws page 0 … PageCount() − 1.
    virtual void RenderPage(PageSurface& surface, int pageIndex) = 0;
};

// Text measured as the sum of its characters' advances.
double TextWidth(PageSurface& surface, const PrintFont& font, std::string_view text);
// "- n -", the footer of page n (1-based).
std::string PageNumberText(int pageNumber);

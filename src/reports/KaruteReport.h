#pragma once
// Record sheets (カルテ): one ruled form per customer marked for printing, two to an A4 portrait
// page, with the customer's two pictures in square boxes.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Report.h"

class TUserInfo;
class TUserInfoList;

struct PixelSize {
    int width = 0;
    int height = 0;
};
// The size of a picture in its own file format; none when it cannot be read (it then draws nothing).
using PictureSizeReader = std::function<std::optional<PixelSize>(const std::string& encoded)>;

struct BoxDev {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const BoxDev&) const = default;
};
// Where a bw × bh picture goes in a box: as large as fits with its proportions kept, centred across
// the free direction; a square picture fills the box.
BoxDev FitPicture(int bw, int bh, const BoxDev& box);

struct KaruteGeometry {
    int x0, y0;           // left edge of labels and rules; top offset of the rows (and the footer's distance)
    int w1;               // the value column from X0
    int recordTableWidth; // the personal and the company table
    int commonTableWidth; // the common table below them
    int pictureGap;       // between a table and its picture box
    int frameInsetX, frameInsetY; // the customer frame's insets from the sheet's edges
    int rowPitch;                 // TextHeight("A") + 2 in the 8-point font
    KaruteGeometry(const ReportDevice& device, int textHeightDev);
    // Vertical offset of slot 0 (upper) or 1 (lower).
    int SlotOffset(int slot) const { return slot == 0 ? 0 : y0 + 36 * rowPitch; }
    // Top of row r of a slot.
    int Row(int slot, int r) const { return y0 + SlotOffset(slot) + r * rowPitch; }
    // The picture box 1 or 2 of a slot.
    BoxDev PictureBox(int slot, int number) const;
};

// The sheet fonts: "ＭＳ ゴシック", nearest(points × dpiX ÷ 72) high.
PrintFont KaruteFont(const ReportDevice& device, int points, bool bold = false);

// The first three lines of a memo (CR LF, CR or LF end a line), missing ones empty.
std::vector<std::string> FirstMemoLines(const std::string& memo, int count = 3);

class KaruteReport : public Report {
public:
    // records: the list as shown; the marked ones become the sheets, in that order.
    KaruteReport(const TUserInfoList& records, bool printPageNumber, const ReportDevice& device,
                 PictureSizeReader pictureSize);

    int SheetCount() const { return static_cast<int>(FSheets.size()); }
    int PageCount() const override { return (SheetCount() + 1) / 2; }
    int PageWidthDev() const override { return FDevice.MmX(210); }
    int PageHeightDev() const override { return FDevice.MmY(297); }
    void RenderPage(PageSurface& surface, int pageIndex) override;

    const KaruteGeometry& Geometry() const { return FGeometry; }

private:
    void DrawSlot(PageSurface& surface, int slot, const TUserInfo& record);
    void DrawPicture(PageSurface& surface, const std::string& encoded, const BoxDev& box);

    std::vector<const TUserInfo*> FSheets;
    bool FPrintPageNumber;
    ReportDevice FDevice;
    PictureSizeReader FPictureSize;
    PrintFont FFont, FHeadingFont;
    KaruteGeometry FGeometry;
};

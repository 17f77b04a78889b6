#pragma once
// The customer list: a header band with the column labels and one row per customer marked for
// printing, ruled into a grid between one-inch margins, with "- n -" under each page.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ListLayout.h"
#include "PrintCatalogue.h"
#include "Report.h"

class TUserInfo;
class TUserInfoList;

struct ListPrintOptions {
    ListLayout layout = FixedListLayout(1);
    bool portrait = false;       // 縦; landscape (横) otherwise
    bool printLines = true;      // 罫線をつける
    bool printPageNumber = true; // ページ番号をつける
};

// The list's fixed measures in device units.
struct ListGeometry {
    int marginX = 0;     // mX: one inch
    int marginY = 0;     // mY: one inch
    int right = 0;       // R = PW − mX
    int bottom = 0;      // L = PH − mY
    int rowPitch = 0;    // K = TextHeight("A") + 2
    int rowsPerPage = 0; // nearest((PH − 2 mY) ÷ (K + 2)): the divisor is wider than the pitch

    ListGeometry(const ReportDevice& device, int textHeightDev);
    // Top of band n: 0 is the header band, n the n-th row of the page.
    int Top(int band) const { return marginY + band * rowPitch; }
};

// The list font: "ＭＳ Ｐゴシック" at 8 points, nearest(8 × dpiY ÷ 72) high.
PrintFont ListFont(const ReportDevice& device);

// DrawFittedText's cut: the whole text when left + width + wa < limit, else its longest prefix
// of whole characters that still satisfies that (possibly empty).
std::string_view FittedText(PageSurface& surface, const PrintFont& font, std::string_view text, double left,
                            double limit);

class ListReport : public Report {
public:
    // records: the list as shown; only the marked ones print, all of them widen the columns.
    ListReport(const TUserInfoList& records, ListPrintOptions options, const ReportDevice& device);

    int PageCount() const override;
    int PageWidthDev() const override { return FPageWidth; }
    int PageHeightDev() const override { return FPageHeight; }
    void RenderPage(PageSurface& surface, int pageIndex) override;

    const ListGeometry& Geometry() const { return FGeometry; }
    // The 40 column widths; measured with the first page and kept, as the records do not change
    // while a job renders.
    const std::array<int, PrintCatalogue::Count>& ColumnWidths(PageSurface& surface);

private:
    void MeasureColumns(PageSurface& surface);

    const TUserInfoList& FRecords;
    ListPrintOptions FOptions;
    ReportDevice FDevice;
    PrintFont FFont;
    ListGeometry FGeometry;
    int FPageWidth, FPageHeight;
    std::vector<const TUserInfo*> FMarked;
    std::array<int, PrintCatalogue::Count> FWidths{};
    bool FMeasured = false;
};

#include "ListReport.h"

#include <algorithm>
#include <map>
#include <utility>

#include "UnitUserInfo.h"
#include "nearest.h"
#include "sjis.h"

namespace {

// The rules of one page. Rows rule their own bands and their neighbours', so most segments are
// drawn several times over; collinear pieces are joined before drawing, which leaves the grid as
// it is and keeps every line one stroke (overlaid strokes print darker than single ones).
class PageRules {
public:
    void Horizontal(int y, int x1, int x2) {
        FHorizontal[y].emplace_back(std::min(x1, x2), std::max(x1, x2));
    }
    void Vertical(int x, int y1, int y2) { FVertical[x].emplace_back(std::min(y1, y2), std::max(y1, y2)); }

    void Draw(PageSurface& surface) {
        for (auto& [y, spans] : FHorizontal)
            for (auto [from, to] : joined(spans))
                surface.Line(from, y, to, y, 1);
        for (auto& [x, spans] : FVertical)
            for (auto [from, to] : joined(spans))
                surface.Line(x, from, x, to, 1);
    }

private:
    using Spans = std::vector<std::pair<int, int>>;
    static Spans joined(Spans spans) {
        std::sort(spans.begin(), spans.end());
        Spans out;
        for (const auto& span : spans) {
            if (!out.empty() && span.first <= out.back().second)
                out.back().second = std::max(out.back().second, span.second);
            else
                out.push_back(span);
        }
        return out;
    }

    std::map<int, Spans> FHorizontal, FVertical;
};

} // namespace

ListGeometry::ListGeometry(const ReportDevice& device, int textHeightDev)
    : marginX(nearest(device.dpiX * 1.0)), marginY(nearest(device.dpiY * 1.0)),
      right(device.sheetWidthDev - marginX), bottom(device.sheetHeightDev - marginY),
      rowPitch(textHeightDev + 2),
      rowsPerPage(nearest(static_cast<double>(device.sheetHeightDev - 2 * marginY) / (rowPitch + 2))) {}

PrintFont ListFont(const ReportDevice& device) {
    return PrintFont{sjis::fromUtf8("ＭＳ Ｐゴシック"), std::max(1, nearest(8.0 * device.dpiY / 72))};
}

std::string_view FittedText(PageSurface& surface, const PrintFont& font, std::string_view text, double left,
                            double limit) {
    const double wa = surface.CharAdvance(font, "a");
    if (left + TextWidth(surface, font, text) + wa < limit)
        return text;
    double width = 0;
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t n = sjis::charLength(text, end);
        const double next = width + surface.CharAdvance(font, text.substr(end, n));
        if (!(left + next + wa < limit))
            break;
        width = next;
        end += n;
    }
    return text.substr(0, end);
}

ListReport::ListReport(const TUserInfoList& records, ListPrintOptions options, const ReportDevice& device)
    : FRecords(records), FOptions(std::move(options)), FDevice(device), FFont(ListFont(device)),
      FGeometry(device, FFont.heightDev), FPageWidth(device.MmX(FOptions.portrait ? 210 : 297)),
      FPageHeight(device.MmY(FOptions.portrait ? 297 : 210)), FMarked(records.Marked()) {}

int ListReport::PageCount() const {
    const int rows = std::max(1, FGeometry.rowsPerPage);
    return (static_cast<int>(FMarked.size()) + rows - 1) / rows;
}

const std::array<int, PrintCatalogue::Count>& ListReport::ColumnWidths(PageSurface& surface) {
    if (!FMeasured)
        MeasureColumns(surface);
    return FWidths;
}

void ListReport::MeasureColumns(PageSurface& surface) {
    std::array<bool, PrintCatalogue::Count> used{};
    for (const ListColumn& column : FOptions.layout.columns)
        used[static_cast<std::size_t>(column.item)] = true;
    const double widthOfA = surface.CharAdvance(FFont, sjis::fromUtf8("あ"));
    for (int item = 0; item < PrintCatalogue::Count; ++item) {
        int& width = FWidths[static_cast<std::size_t>(item)];
        width = nearest(TextWidth(surface, FFont, PrintCatalogue::At(item).seed));
        if (!used[static_cast<std::size_t>(item)])
            continue; // a column the layout does not print needs no more than its seed
        for (int i = 0; i < FRecords.Count(); ++i) {
            const std::string value = PrintCatalogue::MeasuredValue(item, *FRecords.Items(i));
            width = std::max(width, nearest(TextWidth(surface, FFont, value) + widthOfA));
        }
    }
    FMeasured = true;
}

void ListReport::RenderPage(PageSurface& surface, int pageIndex) {
    const std::array<int, PrintCatalogue::Count>& widths = ColumnWidths(surface);
    const ListGeometry& g = FGeometry;
    const double wa = surface.CharAdvance(FFont, "a");
    auto drawFitted = [&](double left, int top, std::string_view text) {
        surface.Text(left + wa, top + 1, FFont, FittedText(surface, FFont, text, left, g.right), false);
    };

    PageRules rules;
    const int rows = std::max(1, g.rowsPerPage);
    const std::size_t first = static_cast<std::size_t>(pageIndex) * static_cast<std::size_t>(rows);
    const std::size_t last = std::min(FMarked.size(), first + static_cast<std::size_t>(rows));
    for (std::size_t k = first; k < last; ++k) {
        const int n = static_cast<int>(k - first) + 1;
        const TUserInfo& record = *FMarked[k];
        if (FOptions.printLines) {
            rules.Vertical(g.marginX, g.Top(n - 1), g.Top(n));
            rules.Horizontal(g.Top(n - 1), g.marginX, g.right);
            rules.Vertical(g.right, g.Top(n - 1), g.Top(n));
            rules.Vertical(g.marginX, g.Top(n), g.Top(n + 1));
        }
        int x = g.marginX;
        for (std::size_t c = 0; c < FOptions.layout.columns.size(); ++c) {
            const ListColumn& column = FOptions.layout.columns[c];
            const bool separator = !(FOptions.layout.fixed && c == 0);
            if (FOptions.printLines && separator && x < g.right && g.Top(n + 1) < g.bottom)
                rules.Vertical(x, g.Top(n - 1), g.Top(n + 1));
            // Every row would draw the header band again at the same place; once per page is
            // the same picture without overprinted text.
            if (n == 1)
                drawFitted(x, g.Top(0), column.header);
            drawFitted(x, g.Top(n), PrintCatalogue::Value(column.item, record));
            x += widths[static_cast<std::size_t>(column.item)];
        }
        if (!FOptions.layout.columns.empty() && FOptions.printLines) {
            for (int band : {n - 1, n, n + 1})
                rules.Horizontal(g.Top(band), g.marginX, g.right);
            rules.Vertical(g.right, g.Top(n), g.Top(n + 1));
        }
    }
    rules.Draw(surface);

    if (FOptions.printPageNumber) {
        const std::string text = PageNumberText(pageIndex + 1);
        const int width = nearest(TextWidth(surface, FFont, text));
        const int left = FDevice.sheetWidthDev / 2 - width / 2 + nearest(wa);
        surface.Text(left, FDevice.sheetHeightDev - g.marginY + 1, FFont, text, false);
    }
}

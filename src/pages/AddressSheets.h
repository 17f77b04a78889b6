#pragma once
// The sheets of an address print run: postcards and envelopes one record per sheet, labels placed
// cell by cell on A4 sheets. The print window and zorvane-cli print the same sheets.
#include "AddressPrintOptions.h"
#include "LabelPaper.h"
#include "PagePicture.h"

#include <QSizeF>
#include <optional>
#include <vector>

class PrintFonts;
class TUserInfo;

class AddressSheets {
public:
    // `records` in print order (not owned); `labels` for paper kind 0 (a sheet that cannot be
    // placed gives no sheets). The options' resolution is replaced by each sheet's.
    AddressSheets(std::vector<const TUserInfo*> records, AddressPrintOptions options,
                  std::optional<LabelSheet> labels = std::nullopt, PrintFonts* fonts = nullptr);

    int Count() const;
    // The sheet as its pages lie: the paper, or the label sheet (A4, turned for landscape).
    QSizeF SheetSizeMm() const;
    bool Landscape() const { return FLabels && FLabels->SheetWidthMm > FLabels->SheetHeightMm; }
    // Sheet `index` (from 0) at dpiX × dpiY, the margin 0.2 mm of dpiY, from the sheet's corner.
    PagePicture Sheet(int index, int dpiX, int dpiY) const;

private:
    std::vector<const TUserInfo*> FRecords;
    AddressPrintOptions FOptions;
    std::optional<LabelSheet> FLabels;
    PrintFonts* FFonts;
};

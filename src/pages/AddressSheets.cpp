#include "AddressSheets.h"

#include "AddressPagePicture.h"
#include "PageCompose.h"
#include "PreviewGeometry.h"

AddressSheets::AddressSheets(std::vector<const TUserInfo*> records, AddressPrintOptions options,
                             std::optional<LabelSheet> labels, PrintFonts* fonts)
    : FRecords(std::move(records)), FOptions(std::move(options)), FLabels(labels), FFonts(fonts) {
    if (FOptions.PaperKind != 0)
        FLabels.reset();
}

int AddressSheets::Count() const {
    const int records = static_cast<int>(FRecords.size());
    if (FOptions.PaperKind == 0)
        return FLabels ? FLabels->SheetCount(records) : 0;
    return records;
}

QSizeF AddressSheets::SheetSizeMm() const {
    if (FLabels)
        return {FLabels->SheetWidthMm, FLabels->SheetHeightMm};
    return {FOptions.PaperWidthMm, FOptions.PaperHeightMm};
}

PagePicture AddressSheets::Sheet(int index, int dpiX, int dpiY) const {
    AddressPrintOptions options = FOptions;
    options.DpiX = dpiX;
    options.DpiY = dpiY;
    options.Margin = PrintMarginDev(dpiY);
    if (!FLabels)
        return RenderAddressPagePicture(*FRecords.at(static_cast<std::size_t>(index)), options, FFonts);

    PagePicture sheet;
    sheet.widthDev = MmToDev(FLabels->SheetWidthMm, dpiX);
    sheet.heightDev = MmToDev(FLabels->SheetHeightMm, dpiY);
    for (const PlacedLabel& label : LabelsOnSheet(*FLabels, index, static_cast<int>(FRecords.size()))) {
        const PagePicture page =
            RenderAddressPagePicture(*FRecords[static_cast<std::size_t>(label.record)], options, FFonts);
        PlacePage(sheet, page,
                  QPointF(MmToDev(FLabels->LabelLeftMm(label.column), dpiX),
                          MmToDev(FLabels->LabelTopMm(label.row), dpiY)));
    }
    return sheet;
}

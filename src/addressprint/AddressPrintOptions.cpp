#include "AddressPrintOptions.h"

#include "PaperKind.h"
#include "PreviewGeometry.h"
#include "nearest.h"
#include "sjis.h"

namespace {

const char* const kControlNames[] = {"個人名", "会社御中", "会社部署御中", "会社部署役職殿",
                                     "会社部署役職名前"};

} // namespace

const char* PrintControlName(PrintControl control) {
    return kControlNames[static_cast<int>(control)];
}

bool PrintControlByName(const std::string& utf8Name, PrintControl& control) {
    for (int i = 0; i < 5; ++i)
        if (utf8Name == kControlNames[i]) {
            control = static_cast<PrintControl>(i);
            return true;
        }
    return false;
}

double AddressPrintOptions::PreviewScale() const {
    return ::PreviewScale(PaperKind, PaperWidthMm, PaperHeightMm);
}

int AddressPrintOptions::PageWidthDev() const {
    return nearest(DpiX * PaperWidthMm / 25.4);
}

int AddressPrintOptions::PageHeightDev() const {
    return nearest(DpiY * PaperHeightMm / 25.4);
}

void NormaliseForPaper(AddressPrintOptions& options) {
    if (options.PaperKind != 0)
        return;
    options.Vertical = false;
    options.PrintSender = false;
    options.Sender = nullptr;
}

AddressPrintOptions DefaultAddressPrintOptions(int paperKind, bool vertical, int dpi) {
    AddressPrintOptions o;
    const PaperInfo& paper = PaperOf(paperKind);
    o.PaperKind = paperKind;
    o.PaperWidthMm = paper.widthMm;
    o.PaperHeightMm = paper.heightMm;
    o.Vertical = vertical;
    o.Face = sjis::fromUtf8(vertical ? "@ＭＳ Ｐゴシック" : "ＭＳ Ｐゴシック");
    o.Boxes = DefaultBoxes(paperKind, vertical);
    o.DpiX = dpi;
    o.DpiY = dpi;
    o.Margin = PrintMarginDev(dpi);
    return o;
}

#include "BarcodeOnPage.h"

#include "PaperKind.h"
#include "PostalCodeFrames.h"
#include "PreviewGeometry.h"

#include <algorithm>
#include <charconv>

namespace {

RectMm toMm(const RectDev& r) {
    return {static_cast<double>(r.left), static_cast<double>(r.top), static_cast<double>(r.width),
            static_cast<double>(r.height)};
}

RectMm framesAt(const BoxPx& box, double scale, const ZipFrames& frames) {
    return {ZipBoxMm(box.left, scale), ZipBoxMm(box.top, scale), frames.RowWidthMm(), frames.heightMm};
}

} // namespace

std::optional<PlacedBarcode> BarcodeOnPage(const AddressPrintOptions& o) {
    const RectDev box = BoxMm(o.Boxes.Customer, o.PreviewScale(), false);
    const bool label = o.PaperKind == kPaperLabel;
    const double edge = label ? kBarcodeBlankMm : kBarcodeEdgeMm;
    const double nominal = BarcodeGeometryAt(kBarcodePt).LengthMm(); // the length grows with the size
    PlacedBarcode placed;
    RectMm& r = placed.rect;
    r.left = static_cast<double>(box.left);
    r.top = static_cast<double>(box.top);
    if (label) {
        r.left = std::max(r.left, edge);
        r.top = std::max(r.top, edge);
    }
    // Shrunk, down to the smallest size, where the page is too narrow for it (長形4号, labels).
    const double room = o.PaperWidthMm - edge - r.left;
    if (room < nominal) {
        placed.sizePt = kBarcodePt * room / nominal;
        if (placed.sizePt < kBarcodeMinPt && label) {
            r.left = edge;
            placed.sizePt = std::min(kBarcodePt, kBarcodePt * (o.PaperWidthMm - 2 * edge) / nominal);
        }
        if (placed.sizePt < kBarcodeMinPt) {
            if (label)
                return std::nullopt;
            placed.sizePt = kBarcodePt; // where the user put it; the preview says which rule it breaks
        }
    }
    const BarcodeGeometry g = BarcodeGeometryAt(placed.sizePt);
    r.width = g.LengthMm();
    r.height = g.HeightMm();
    if (label && r.bottom() > o.PaperHeightMm - edge) {
        r.top = o.PaperHeightMm - edge - r.height;
        if (r.top < edge)
            return std::nullopt;
    }
    return placed;
}

BarcodePlacement BarcodePlacementOf(const AddressPrintOptions& o) {
    const double scale = o.PreviewScale();
    const bool label = o.PaperKind == kPaperLabel;
    auto inset = [&](const BoxPx& b) { return toMm(BoxMm(b, scale, true)); };
    BarcodePlacement p;
    if (const std::optional<PlacedBarcode> placed = BarcodeOnPage(o)) {
        p.Barcode = placed->rect;
    } else { // a label too small for it: where the box would put it at the usual size
        const RectDev box = BoxMm(o.Boxes.Customer, scale, false);
        const BarcodeGeometry g = BarcodeGeometryAt(kBarcodePt);
        p.Barcode = {static_cast<double>(box.left), static_cast<double>(box.top), g.LengthMm(), g.HeightMm()};
    }
    p.PageWidthMm = o.PaperWidthMm;
    p.PageHeightMm = o.PaperHeightMm;
    p.Vertical = o.Vertical;
    p.Label = label;
    p.Address = inset(o.Boxes.Address);
    p.Name = inset(o.Boxes.Name);
    p.Others.push_back(label ? inset(o.Boxes.PostCode)
                             : framesAt(o.Boxes.PostCode, scale, RecipientZipFrames()));
    for (std::size_t i = 0; i < 4; ++i)
        if (o.InsertStr[i])
            p.Others.push_back(inset(o.Boxes.InsertStr[i]));
    if (o.Stamp > 0)
        p.Others.push_back(toMm(BoxMm(o.Boxes.Stamp, scale, false)));
    if (o.PrintSender && !label) {
        p.Others.push_back(inset(o.Boxes.Sender));
        if (!o.SenderZipInBlock)
            p.Others.push_back(framesAt(o.Boxes.SenderPostCode, scale, SenderZipFrames()));
    }
    return p;
}

std::string LabelWithoutBarcodeNote(double labelWidthMm) {
    char width[32];
    const auto [end, ec] =
        std::to_chars(width, width + sizeof width, labelWidthMm, std::chars_format::fixed, 1);
    std::string text(width, ec == std::errc() ? end : width);
    if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0)
        text.resize(text.size() - 2);
    return "幅 " + text + "mm のラベルにはバーコードが入らないため印刷しません";
}

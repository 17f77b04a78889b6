#include "AddressPage.h"

#include "AddressLines.h"
#include "AddressPageData.h"
#include "BarcodeOnPage.h"
#include "CustomerBarcode.h"
#include "NameBlock.h"
#include "PageSurface.h"
#include "PaperKind.h"
#include "PostalCodeFrames.h"
#include "PreviewGeometry.h"
#include "PrintText.h"
#include "SenderBlock.h"
#include "StampMarks.h"
#include "TextEngine.h"
#include "nearest.h"
#include "sjis.h"

void RenderAddressPage(const TUserInfo& record, const AddressPrintOptions& o, PageSurface& surface) {
    surface.FillRect(0, 0, o.PageWidthDev(), o.PageHeightDev(), 0xFFFFFF);
    const double scale = o.PreviewScale();
    auto inset = [&](const BoxPx& b) { return MapBox(b, scale, true, o.DpiX, o.DpiY); };
    auto asIs = [&](const BoxPx& b) { return MapBox(b, scale, false, o.DpiX, o.DpiY); };
    const bool label = o.PaperKind == kPaperLabel;

    const AddressPageData data = GatherAddressPageData(record, o.Vertical);
    TextEngine engine(surface, o.Face, o.DpiY);

    if (o.CustomerBarcode) {
        const std::string barcode = CustomerBarcodeString(CodeBeforeMarker(data.Zip), data.BarcodeAddress);
        if (const std::optional<PlacedBarcode> placed = BarcodeOnPage(o))
            DrawCustomerBarcode(surface, barcode, MmToDev(placed->rect.left, o.DpiX),
                                MmToDev(placed->rect.top, o.DpiY), o.DpiX, o.DpiY, placed->sizePt);
    }
    for (std::size_t i = 0; i < 4; ++i)
        if (o.InsertStr[i])
            DrawInsertText(engine, data.InsertStr[i], inset(o.Boxes.InsertStr[i]), o.Vertical, o.Margin);
    if (o.Stamp > 0) {
        static const std::string stampFace = sjis::fromUtf8("ＭＳ ゴシック");
        DrawStampMark(surface, o.Stamp, asIs(o.Boxes.Stamp), stampFace);
    }
    const std::string zip = data.Zip + kEndPostCode;
    if (label) {
        DrawZipLine(engine, zip, inset(o.Boxes.PostCode), 30);
    } else {
        DrawZipInFrames(engine, zip, ZipBoxMm(o.Boxes.PostCode.top, scale),
                        ZipBoxMm(o.Boxes.PostCode.left, scale), RecipientZipFrames(), o.DpiX, o.DpiY);
    }
    DrawAddressLines(engine, data.Address1, data.Address2, inset(o.Boxes.Address), o.Vertical, o.Margin, 100);
    DrawNameBlock(engine, data, inset(o.Boxes.Name), o.Vertical, o.Control, o.Margin);

    if (o.PrintSender && o.Sender && !label) {
        const SenderBlockData sender =
            GatherSenderData(*o.Sender, o.SenderOffice, o.SenderZipInBlock, o.Vertical);
        DrawSenderBlock(engine, sender, inset(o.Boxes.Sender), o.Vertical, o.Margin);
        if (sender.ZipLine.empty())
            DrawZipInFrames(engine, sender.FramesCode, ZipBoxMm(o.Boxes.SenderPostCode.top, scale),
                            ZipBoxMm(o.Boxes.SenderPostCode.left, scale), SenderZipFrames(), o.DpiX, o.DpiY);
    }
}

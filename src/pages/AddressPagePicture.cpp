#include "AddressPagePicture.h"

#include "AddressPage.h"
#include "AddressPrintOptions.h"
#include "PageCanvas.h"

PagePicture RenderAddressPagePicture(const TUserInfo& record, const AddressPrintOptions& options,
                                     PrintFonts* fonts) {
    PageCanvas canvas(options.PageWidthDev(), options.PageHeightDev(), fonts);
    RenderAddressPage(record, options, canvas);
    return canvas.TakePicture();
}

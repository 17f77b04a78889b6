#pragma once
// One address page: a record on a postcard, an envelope or one label.
#include "AddressPrintOptions.h"

class PageSurface;
class TUserInfo;

// RenderAddressPage: fills the page white, then draws the barcode, insertion texts, mark,
// recipient postal code, address, name block and last the sender block, each laid out from its own
// box. The surface is PageWidthDev() × PageHeightDev() device units. The preview shows the page
// rendered for the printer, scaled down: the same sizes, the same places.
void RenderAddressPage(const TUserInfo& record, const AddressPrintOptions& options, PageSurface& surface);

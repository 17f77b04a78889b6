#pragma once
// An address page recorded as a page picture, for the preview, the printer and PDF files.
#include "PagePicture.h"

struct AddressPrintOptions;
class PrintFonts;
class TUserInfo;

PagePicture RenderAddressPagePicture(const TUserInfo& record, const AddressPrintOptions& options,
                                     PrintFonts* fonts = nullptr);

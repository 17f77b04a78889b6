#pragma once
// Everything an address page is rendered from, filled by the print window or by zorvane-cli.
#include "LayoutBoxes.h"

#include <array>
#include <string>

class TSenderInfo;

// The name form for company records ("印刷コントロール"); personal records always use the first.
enum class PrintControl {
    PersonalName = 0,            // 個人名
    CompanyOnchu = 1,            // 会社御中
    CompanyPostOnchu = 2,        // 会社部署御中
    CompanyPostPositionDono = 3, // 会社部署役職殿
    CompanyPostPositionName = 4, // 会社部署役職名前
};
// The control's caption (UTF-8), and the control of a caption (false when there is none).
const char* PrintControlName(PrintControl control);
bool PrintControlByName(const std::string& utf8Name, PrintControl& control);

struct AddressPrintOptions {
    int PaperKind = 1; // 0 labels, 1–10 (PaperKind.h)
    double PaperWidthMm = 100;
    double PaperHeightMm = 148;
    bool Vertical = true;
    std::string Face;  // CP932, "@" + family in vertical writing
    LayoutBoxes Boxes; // preview pixels
    PrintControl Control = PrintControl::PersonalName;
    std::array<bool, 4> InsertStr{};
    bool CustomerBarcode = false;
    int Stamp = 0; // 0 none; 1–13 vertical marks, 14–26 the same horizontal (StampMarks.h)
    bool PrintSender = false;
    int SenderNo = 0;                    // the chosen entry of the sender list, 0–4
    const TSenderInfo* Sender = nullptr; // that sender, when it is printed; not owned
    bool SenderOffice = false;           // the sender's 会社用 data
    bool SenderZipInBlock = false;       // sender code as the block's first line, not in the frames
    int DpiX = 600;
    int DpiY = 600;
    int Margin = 5; // m: 0.2 mm in device units

    double PreviewScale() const;
    int PageWidthDev() const;
    int PageHeightDev() const;
};

// The rule of the paper: labels are written horizontally and print no sender.
void NormaliseForPaper(AddressPrintOptions& options);

// The window's defaults for a postcard or envelope: its size, the default boxes of the direction,
// the default face, printing at `dpi` (margin 0.2 mm), nothing optional switched on.
AddressPrintOptions DefaultAddressPrintOptions(int paperKind, bool vertical, int dpi);

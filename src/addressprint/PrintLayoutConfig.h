#pragma once
// A saved address-print layout: the options, face, boxes, label choice and sender choice of one
// paper kind, kept in config.ini in section "PRINT_CONF" + kind ("PRINT_CONF0" for labels). The
// print window saves and loads it; zorvane-cli prints with it.
#include <array>
#include <string>
#include <vector>

#include "LayoutBoxes.h"
#include "WriteResult.h"

class IniFile;

struct PrintLayout {
    bool Vertical = true;
    bool PrintSender = false;
    bool PrintCustomer = false;
    std::array<bool, 4> InsertStr{};
    int StampNo = 0;
    std::string Font = "\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e"; // CP932 "ＭＳ ゴシック"
    LayoutBoxes Boxes;                                                      // the mark box is not stored
    bool ZipPrintState = false;
    int LabelMaker = 1;         // "P_MAKER", the maker tab; labels only
    int LabelRow = 0;           // "P_INDEX", the row of the label list; labels only; −1 for no row
    bool AddresseeSize = false; // "ATE_SIZE": no control; carried through
    int SenderNo = 0;           // "SUSE_NO", 0–4
    int SenderUseType = 0;      // "SUSE_TYPE", 0 個人用, 1 会社用
    int PrintControlNo = 0;     // "SPRINT_CONTROL", a PrintControl

    bool operator==(const PrintLayout&) const = default;
};

std::string PrintLayoutSection(int paperKind);
// Reads the section of the kind; a missing file, section or key gives the key's default (boxes 0).
// A box value beyond any preview (more than 10000 pixels either way, or beyond the integers) is
// damage of that key: it reads as the default too, and `damage` gets a line naming the file, the
// line and the key (UTF-8). A file that cannot be read gives every default, and `damage` its reason.
PrintLayout LoadPrintLayout(const IniFile& ini, int paperKind, std::vector<std::string>* damage = nullptr);
// A 角形3号 layout saved without "PAPER_HEIGHT" was laid out on a 216 × 227 mm preview: its boxes
// are scaled to keep their millimetres on the 216 × 277 mm envelope.
// Writes "POSTCARD_INDEX" into "PRINT_CONF", then every key of the layout in its order in one
// rewrite ("P_MAKER"/"P_INDEX" only for labels). On failure the file is as it was.
WriteResult SavePrintLayout(IniFile& ini, int paperKind, const PrintLayout& layout);

struct AddressPrintOptions;
// The layout's choices in the options of its paper, for the window and the command line alike:
// direction, options, mark, face, boxes (the mark box keeps its place), sender, sender use type
// and print control, then the paper's rule (NormaliseForPaper). Indexes outside their lists (a
// hand-edited file) fall back to the first entry. The sender itself is left to the caller.
void ApplyPrintLayout(const PrintLayout& layout, AddressPrintOptions& options);
// What saving writes for the choices in `options` (the sender switch as chosen, before the paper's
// rule), with the label tab and row and the carried "ATE_SIZE".
PrintLayout LayoutOfOptions(const AddressPrintOptions& options, int labelMaker, int labelRow,
                            bool addresseeSize);
// An index within 0 … count − 1, else 0.
int IndexOrFirst(int index, int count);

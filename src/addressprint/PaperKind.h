#pragma once
// The paper kinds of address printing: postcards, envelopes and (kind 0) one label of a sheet.
#include <string>

struct PaperInfo {
    int kind;
    const char* name; // UTF-8: the button's caption or hint ("郵政", "長形3号", …)
    double widthMm;   // the piece one page covers
    double heightMm;
    int previewHeightPx; // preview panel height before it takes the paper's aspect
    // Where Japan Post puts the recipient code frames: the row's top below the top edge and its
    // right end from the right edge (12 and 8 mm on standard-size mail, 18 and 18 on larger).
    double zipRowTopMm;
    double zipRowRightMm;
};

constexpr int kPaperLabel = 0;
constexpr int kPaperCount = 11; // kinds 0..10

bool IsPaperKind(int kind);
// std::out_of_range for a kind outside 0..10. Kind 0 carries the white picture and no size.
const PaperInfo& PaperOf(int kind);
// The kind whose name is `utf8Name` (10 postcards and envelopes; labels have no name), or -1.
int PaperKindByName(const std::string& utf8Name);
bool IsPostcard(int kind); // kinds 1–4

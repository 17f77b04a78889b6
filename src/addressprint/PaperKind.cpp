#include "PaperKind.h"

#include <stdexcept>

namespace {

// Frame pitches: 7 mm on postcards and most envelopes; the large envelopes have larger frames.
constexpr PaperInfo kPapers[kPaperCount] = {
    {0, "タックシール", 0, 0, 567, 384, 567, 7, 1, 15},
    {1, "郵政", 100, 148, 567, 384, 567, 7, 1, 15},
    {2, "エコー", 100, 148, 567, 384, 567, 7, 1, 15},
    {3, "年賀", 100, 148, 567, 384, 567, 7, 1, 15},
    {4, "暑中", 100, 148, 567, 384, 567, 7, 1, 15},
    {5, "長形2号", 119, 277, 450, 191, 443, 7 * 1.3, 1.3, 15},
    {6, "長形3号", 120, 235, 450, 226, 443, 7, 1, 15},
    {7, "長形4号", 90, 205, 450, 194, 443, 7, 1, 15},
    {8, "長形3号(横)", 235, 120, 225, 443, 226, 7, 1, 15},
    {9, "角形2号", 240, 332, 450, 323, 443, 14, 2, 30},
    {10, "角形3号", 216, 227, 450, 426, 443, 7 * 1.5, 1.5, 30},
};

} // namespace

bool IsPaperKind(int kind) {
    return kind >= 0 && kind < kPaperCount;
}

const PaperInfo& PaperOf(int kind) {
    if (!IsPaperKind(kind))
        throw std::out_of_range("paper kind " + std::to_string(kind));
    return kPapers[kind];
}

int PaperKindByName(const std::string& utf8Name) {
    for (int kind = 1; kind < kPaperCount; ++kind)
        if (utf8Name == kPapers[kind].name)
            return kind;
    return -1;
}

bool IsPostcard(int kind) {
    return kind >= 1 && kind <= 4;
}

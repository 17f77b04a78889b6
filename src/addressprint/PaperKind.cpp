#include "PaperKind.h"

#include <stdexcept>

namespace {

// 長形3号(横) is the standard-size 長形3号 laid sideways; its frames keep the standard distances
// from the top and right edges as it lies.
constexpr PaperInfo kPapers[kPaperCount] = {
    {0, "タックシール", 0, 0, 567, 0, 0},     {1, "郵政", 100, 148, 567, 12, 8},
    {2, "エコー", 100, 148, 567, 12, 8},      {3, "年賀", 100, 148, 567, 12, 8},
    {4, "暑中", 100, 148, 567, 12, 8},        {5, "長形2号", 119, 277, 450, 18, 18},
    {6, "長形3号", 120, 235, 450, 12, 8},     {7, "長形4号", 90, 205, 450, 12, 8},
    {8, "長形3号(横)", 235, 120, 225, 12, 8}, {9, "角形2号", 240, 332, 450, 18, 18},
    {10, "角形3号", 216, 277, 450, 18, 18},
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

#include "kanarow.h"

#include "sjis.h"

namespace {

struct Range {
    unsigned char from, to;
    int row;
};

int rowIn(const Range* ranges, int count, unsigned char b) {
    for (int i = 0; i < count; ++i)
        if (b >= ranges[i].from && b <= ranges[i].to)
            return ranges[i].row;
    return 12;
}

constexpr Range kHiragana[] = {{0x60, 0x79, 11}, {0x9F, 0xA8, 1}, {0xA9, 0xB2, 2}, {0xB3, 0xBC, 3},
                               {0xBD, 0xC7, 4},  {0xC8, 0xCC, 5}, {0xCD, 0xDB, 6}, {0xDC, 0xE0, 7},
                               {0xE1, 0xE6, 8},  {0xE7, 0xEB, 9}, {0xEC, 0xF1, 10}};
constexpr Range kKatakana[] = {{0x40, 0x49, 1}, {0x4A, 0x53, 2}, {0x54, 0x5D, 3}, {0x5E, 0x68, 4},
                               {0x69, 0x6D, 5}, {0x6E, 0x7C, 6}, {0x7D, 0x82, 7}, {0x83, 0x88, 8},
                               {0x89, 0x8D, 9}, {0x8E, 0x93, 10}};
constexpr Range kSingle[] = {{'A', 'Z', 11},   {'a', 'z', 11},  {0xA7, 0xAB, 1}, {0xB1, 0xB5, 1},
                             {0xB6, 0xBA, 2},  {0xBB, 0xBF, 3}, {0xC0, 0xC4, 4}, {0xC5, 0xC9, 5},
                             {0xCA, 0xCE, 6},  {0xCF, 0xD3, 7}, {0xD4, 0xD6, 8}, {0xD7, 0xDB, 9},
                             {0xA6, 0xA6, 10}, {0xDC, 0xDD, 10}};

} // namespace

int KanaRowOf(std::string_view text) {
    if (sjis::isBlank(text))
        return 12;
    unsigned char first = static_cast<unsigned char>(text[0]);
    if (sjis::charLength(text, 0) == 2) {
        unsigned char trail = static_cast<unsigned char>(text[1]);
        if (first == 0x82)
            return rowIn(kHiragana, std::size(kHiragana), trail);
        if (first == 0x83)
            return rowIn(kKatakana, std::size(kKatakana), trail);
        return 12;
    }
    return rowIn(kSingle, std::size(kSingle), first);
}

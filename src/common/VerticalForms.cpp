#include "VerticalForms.h"

#include <algorithm>
#include <iterator>

namespace {

// Sorted for binary search.
constexpr char16_t kRotated[] = {
    u'\u2010',            // ‐
    u'\u2013',            // –
    u'\u2014',            // —
    u'\u2015',            // ―
    u'\u2025',            // ‥
    u'\u2026',            // …
    u'\u2190', u'\u2192', // ← →
    u'\u2212',            // −
    u'\u3008', u'\u3009', u'\u300A', u'\u300B',
    u'\u300C', u'\u300D', u'\u300E', u'\u300F', // 〈〉《》「」『』
    u'\u3010', u'\u3011', u'\u3014', u'\u3015',
    u'\u3016', u'\u3017', u'\u3018', u'\u3019', // 【】〔〕〖〗〘〙
    u'\u301C',                                  // 〜
    u'\u30FC',                                  // ー
    u'\uFF08', u'\uFF09',                       // （）
    u'\uFF0D',                                  // －
    u'\uFF1A',                                  // ：
    u'\uFF1C', u'\uFF1D', u'\uFF1E',            // ＜＝＞
    u'\uFF3B', u'\uFF3D',                       // ［］
    u'\uFF3F',                                  // ＿
    u'\uFF5B', u'\uFF5C', u'\uFF5D',            // ｛｜｝
    u'\uFF5E',                                  // ～
};

constexpr char16_t kSmallKana[] = {
    u'ぁ', u'ぃ', u'ぅ', u'ぇ', u'ぉ', u'っ', u'ゃ', u'ゅ', u'ょ', u'ゎ', u'ゕ', u'ゖ',
    u'ァ', u'ィ', u'ゥ', u'ェ', u'ォ', u'ッ', u'ャ', u'ュ', u'ョ', u'ヮ', u'ヵ', u'ヶ',
};

constexpr char16_t kPunctuation[] = {u'、', u'。', u'，', u'．'};

template <std::size_t N> bool contains(const char16_t (&table)[N], char16_t c) {
    return std::find(std::begin(table), std::end(table), c) != std::end(table);
}

} // namespace

VerticalForm VerticalFormOf(char16_t c) {
    // Half-width Latin (a mail address, a home page) lies on its side, as in set Japanese text.
    if (c > 0x20 && c < 0x7F)
        return VerticalForm::Rotated;
    if (std::binary_search(std::begin(kRotated), std::end(kRotated), c))
        return VerticalForm::Rotated;
    if (contains(kSmallKana, c))
        return VerticalForm::SmallKana;
    if (contains(kPunctuation, c))
        return VerticalForm::Punctuation;
    return VerticalForm::Upright;
}

#pragma once
#include <string_view>

// The kana row of a reading by its first character: 1 ア, 2 カ, 3 サ, 4 タ, 5 ナ, 6 ハ, 7 マ, 8 ヤ,
// 9 ラ, 10 ワ, 11 AB, 12 他.
int KanaRowOf(std::string_view text);

#pragma once
// The columns of the main window's address list: header, shown text and sort key of each.
// Texts are CP932 like the records.
#include <string>

#include "datetime.h"

class TUserInfo;

namespace AddressListColumns {

constexpr int Count = 46;
constexpr int PrintMark = 0;
constexpr int Kana = 1;
constexpr int Birthday = 13;
constexpr int Age = 14;
constexpr int Sex = 15;
constexpr int UseType = 43;
constexpr int RegistDate = 44;

const std::string& Header(int column);
// The text column `column` shows for the record.
std::string Text(const TUserInfo& record, int column);

// How a header click sorts a column.
enum class SortKind {
    Text,     // the shown text, locale-aware and case-insensitive
    DateText, // "yyyy/mm/dd" compared as text
    Number,   // NumberKey() compared as numbers
};
SortKind SortKindOf(int column);
// For SortKind::Number columns: print mark (off 0, on 1), use type (会社用 0, 個人用 1), the age,
// and the sex in the order of its enumeration names (tsFemale 0, tsMale 1, tsNone 2).
// The age is taken on `today`.
long long NumberKey(const TUserInfo& record, int column, TDate today);

} // namespace AddressListColumns

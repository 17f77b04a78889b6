#pragma once
// The columns of the main window's address list: one row per column, naming the record item it
// shows and what is the column's own (width, alignment, sort, a header or text where they differ
// from the item's). Texts are CP932 like the records.
#include <span>
#include <string>

#include "RecordItems.h"
#include "datetime.h"

namespace AddressListColumns {

enum class Align { Left, Center, Right };

// How a header click sorts a column.
enum class SortKind {
    Text,     // the shown text, locale-aware and case-insensitive
    DateText, // "yyyy/mm/dd" compared as text
    Number,   // NumberKey() compared as numbers
};

struct Column {
    RecordItemId item;
    int widthEm; // initial width in full-width characters
    Align align = Align::Left;
    SortKind sort = SortKind::Text;
    const char* header = nullptr;                    // UTF-8, where it differs from the item's label
    std::string (*text)(const TUserInfo&) = nullptr; // where it differs from the item's text
    bool oneLine = false;                            // line breaks shown as blanks
    int minWidthPx = 0, maxWidthPx = 0;              // bounds in pixels; 0 for none
};

std::span<const Column> Columns();
int Count();
const Column& At(int column); // std::out_of_range outside 0..Count()-1
// The column that shows `item`; -1 if none.
int IndexOf(RecordItemId item);

const std::string& Header(int column);
// The text column `column` shows for the record.
std::string Text(const TUserInfo& record, int column);

// The text a header click sorts a SortKind::Text or SortKind::DateText column by.
std::string SortText(const TUserInfo& record, int column);

SortKind SortKindOf(int column);
// For SortKind::Number columns: a switch off 0, on 1 (print mark; use type 会社用 0, 個人用 1), the
// age on `today`, and the sex in the order of its enumeration names (tsFemale 0, tsMale 1, tsNone 2).
long long NumberKey(const TUserInfo& record, int column, TDate today);

} // namespace AddressListColumns

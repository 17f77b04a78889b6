#pragma once
// What the search dialog offers: the 47 searchable items with their operators, value lists and
// input modes, and the operator texts. Texts are CP932 like the record.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "RecordItems.h"

enum class SearchOperator {
    Contains,    // を含むﾃﾞｰﾀ
    StartsWith,  // で始まるﾃﾞｰﾀ
    EndsWith,    // で終わるﾃﾞｰﾀ
    Equal,       // と同じﾃﾞｰﾀ
    NotEqual,    // でないﾃﾞｰﾀ
    NotContains, // を含まないﾃﾞｰﾀ
    Greater,     // よりも大きいﾃﾞｰﾀ
    Less,        // よりも小さいﾃﾞｰﾀ
    MonthOf,     // 月のﾃﾞｰﾀ
};

// The operator's text as the operator box lists it (it ends in half-width katakana).
const std::string& OperatorText(SearchOperator op);
// The operator a text names; none for any other text (such a condition never matches).
std::optional<SearchOperator> OperatorFromText(std::string_view text);

// Where the value box's list comes from.
enum class ValueListKind {
    OneEmptyEntry, // a single empty entry
    Empty,         // no entries
    Fixed,         // the item's own values
    Category1,     // the lines of category_1.dat
    Category2,     // the lines of category_2.dat
};

// The input-method mode of the value box.
enum class InputMode { FullWidthKatakana, Hiragana, Off, Unchanged };

struct SearchItem {
    std::string caption; // as the item box lists it
    RecordItemId id;     // the record item whose text is compared
    std::vector<SearchOperator> operators;
    ValueListKind valueList;
    std::vector<std::string> values; // for ValueListKind::Fixed
    InputMode inputMode;

    bool Offers(SearchOperator op) const;
};

namespace SearchItems {

constexpr int Age = 14; // the item whose value is an age, compared as a zero-filled number

// Every item in the order of the item box; the index is the item's number.
std::span<const SearchItem> All();
const SearchItem& At(int index); // std::out_of_range outside 0..46
// The index of the item with this caption; -1 when none.
int IndexOf(std::string_view caption);

// The text the search compares for item `index` of a record: the record item's text as the list
// shows it, the age zero-filled to three digits ("%.3d").
std::string ItemText(int index, const TUserInfo& record);

} // namespace SearchItems

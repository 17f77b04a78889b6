#pragma once
// The search: up to five conditions joined by AND and an optional kana-row range, as the search
// dialog holds them, and the record predicate the main window applies on its "検索" tab.
#include <optional>
#include <string>
#include <vector>

#include "SearchItems.h"

class TUserInfo;

// One used condition: the item's number, the value box's text and the operator box's text, as
// the dialog shows them (CP932). An operator text that names no operator never matches.
struct SearchCondition {
    int item = 0;
    std::string value;
    std::string op;
};

struct SearchConditions {
    // 0 no range (全), 1–12 the kana row a record must be in (1 ア行 … 10 ワ行, 11 AB, 12 他).
    int range = 0;
    std::vector<SearchCondition> conditions; // only the ticked rows
};

// The conditions read once, their values prepared, for applying to many records.
class SearchPredicate {
public:
    explicit SearchPredicate(const SearchConditions& conditions);
    // `kanaRow` is KanaRowOf(record.PerSonalKana_1).
    bool Matches(const TUserInfo& record, int kanaRow) const;

private:
    struct Prepared {
        int item;
        std::optional<SearchOperator> op;
        std::string value;      // spaces removed (the age zero-filled first)
        std::string upperValue; // the same, upper-cased, for containment
        int month;              // the value as an integer, for 月のﾃﾞｰﾀ; -1 when it is none
    };
    int FRange;
    std::vector<Prepared> FConditions;
};

// The predicate for one record.
bool Matches(const SearchConditions& conditions, const TUserInfo& record, int kanaRow);

// The comparison of "と同じ", "でない", "よりも大きい" and "よりも小さい": byte by byte, with only
// "a"–"z" folded to "A"–"Z"; a text that is a prefix of the other is the smaller. <0, 0, >0.
int CompareTextAsciiCase(std::string_view a, std::string_view b);
// Removes every half-width space and every full-width space (CP932 81 40), wherever they stand.
void RemoveSpaces(std::string& text);

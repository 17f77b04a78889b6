#pragma once
// The columns of a customer list: five fixed layouts with their own headers, and layouts made
// from a sequence of item names (the user-defined ones). Texts are CP932.
#include <string>
#include <string_view>
#include <vector>

struct ListColumn {
    int item = 0;       // index into PrintCatalogue
    std::string header; // printed in the header band
};

struct ListLayout {
    std::vector<ListColumn> columns;
    // In a fixed layout the first column has no separator rule of its own (the opening rules
    // stand there); in a user-defined one every column draws its separator.
    bool fixed = true;
};

constexpr int kFixedLayoutCount = 5;

// Fixed layout 1–5; std::out_of_range for any other number.
ListLayout FixedListLayout(int number);
// The caption shown beside fixed layout 1–5 (" 名前｜電話｜…｜").
std::string FixedLayoutCaption(int number);
// Columns for the item names in order, each with its catalogue header; a name outside the
// catalogue gives no column, a repeated one a column each time.
ListLayout CustomListLayout(const std::vector<std::string>& itemNames);

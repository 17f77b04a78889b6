#pragma once
// The assignment names of the CSV import: what each does with a field, and the items the import
// dialog's list offers. Texts are CP932.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "RecordItems.h"

enum class ImportEffect {
    Text,           // the field as it is
    FullWidth,      // converted to full width
    HalfWidth,      // converted to half width
    SplitFullWidth, // full width, split at the first full-width space into the two items
    SplitZip,       // half width, split at the first "-" into the two items
    Sex,            // "男性" / "女性", anything else 未設定
    Birthday,       // a date "yyyy/mm/dd" (half width); now when it does not parse
    Memo,           // "#BR#" (any letter case) becomes a line break
    History,        // "[日付]…[項目]…[内容]…" entries appended to the history
    UseType,        // 会社用 when the field contains "会社"
};

struct ImportItem {
    std::string name;     // the assignment name
    std::string listName; // the import list's item with the same effect; empty when the list has none
    ImportEffect effect;
    RecordItemId first;  // the item the field goes into
    RecordItemId second; // the second part for the split effects
};

namespace ImportItems {

// The mapping table in its order.
std::span<const ImportItem> All();
// The item of an assignment name or of a list item's text; null when the text is neither.
const ImportItem* Find(std::string_view name);
// The 37 items of the import dialog's list, in its order.
const std::vector<std::string>& ListContents();

} // namespace ImportItems

#pragma once
// The 46 columns of the CSV export in their fixed order: the record item each writes, its check
// box in the export dialog and the header text. Texts are UTF-8 here (captions for the window);
// the header line is built in CP932.
#include <array>
#include <string_view>

#include "RecordItems.h"

enum class ExportGroup { Personal, Office, Common };

struct ExportColumn {
    RecordItemId item;
    std::string_view checkBoxName; // the dialog's control name
    std::string_view caption;      // the check box's caption
    std::string_view header;       // the header line's text
    ExportGroup group;
    bool tickedByDefault;
};

inline constexpr int kExportColumnCount = 46;

namespace ExportColumns {

// The columns in file order; a 1-based column number is an index + 1.
const std::array<ExportColumn, kExportColumnCount>& All();
// The dialog's default ticks, one per column.
std::array<bool, kExportColumnCount> DefaultTicks();

} // namespace ExportColumns

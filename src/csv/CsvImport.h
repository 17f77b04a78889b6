#pragma once
// The CSV import: new records from the fields of each line, by the assignment of each field
// position to an import item.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CsvReader.h"
#include "ImportItems.h"
#include "datetime.h"

class TUserInfo;
class TUserInfoList;

// The use type given to every record when no "用途" field was applied.
enum class ImportUseType { NoCheck, Personal, Office };

struct ImportOptions {
    // Per field position, from the first: an assignment name or list item text (CP932); an empty
    // or unknown one imports nothing.
    std::vector<std::string> assignments;
    bool skipFirstLine = false;
    ImportUseType useType = ImportUseType::NoCheck;
};

// One history entry read from an import field.
struct ImportedHistory {
    TDate date = 0;
    std::string title;
    std::string content;
};
// The entries of a history field: "#BR#" (any letter case) is a line break; entries are separated
// by commas, line breaks or unquoted blanks; an entry holds "[日付]" date "[項目]" item "[内容]"
// content. A piece without "[日付]" continues the entry before it, so blanks and commas inside a
// content stay content (the export writes entries that way). Entries without all three markers,
// or whose date does not parse, are left out.
std::vector<ImportedHistory> ParseHistoryField(std::string_view field);

// A field as the import preview shows it: every "#BR#" (any letter case) left out.
std::string PreviewFieldText(std::string_view field);

// Applies the defaults and then the fields to a new record. `assigned[i]` is the item of field i
// (null for none); fields beyond the assignments, and assignments beyond the fields, do nothing.
void MapFields(TUserInfo& record, const std::vector<std::string>& fields,
               const std::vector<const ImportItem*>& assigned, ImportUseType useType, TDateTime now);

// True for a line of nothing but blanks (half- or full-width) and separators: no customer.
bool IsBlankRecord(const std::vector<std::string>& fields);

// Appends one new record per CSV record (the first left out with skipFirstLine, blank ones
// skipped) to the book and returns how many. `progress` (may be empty) gets the index of each record as it is
// done.
int ImportRecords(const CsvTable& table, const ImportOptions& options, TUserInfoList& book,
                  const std::function<void(int)>& progress = {});

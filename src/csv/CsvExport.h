#pragma once
// The CSV export: the ticked columns of each record as one comma-separated line, in CP932 with
// CR LF line ends, and an optional header line.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "ExportColumns.h"
#include "datetime.h"
#include "fileio.h"

class TUserInfo;
class TUserInfoList;

using ExportTicks = std::array<bool, kExportColumnCount>;

struct ExportOptions {
    ExportTicks ticks = ExportColumns::DefaultTicks();
    bool header = true;
};

bool AnyTicked(const ExportTicks& ticks);

// Appends one cell: enclosed in double quotes, every quote inside doubled, when it holds a control
// character (line breaks included), a half-width blank, a double quote or a comma; else bare.
void AppendCsvCell(std::string& out, std::string_view cell);

// The header texts of the ticked columns; no line end.
std::string BuildHeaderLine(const ExportTicks& ticks);
// The ticked cells of one record; no line end. The age is counted on `today`. A line whose only
// ticked cell is empty is written as "" so that it is not a blank line.
std::string BuildRecordLine(const TUserInfo& record, const ExportTicks& ticks, TDate today);

// The whole file: the header line when asked for, then one line per record in list order, every
// line ending in CR LF, handed to `sink` in pieces of about 64 KB. `progress` (may be empty) gets
// the index of each record as it is done. False when the sink stopped it.
bool WriteExport(const TUserInfoList& records, const ExportOptions& options, TDate today,
                 const PieceSink& sink, const std::function<void(int)>& progress = {});
// The same as one text.
std::string BuildExportText(const TUserInfoList& records, const ExportOptions& options, TDate today,
                            const std::function<void(int)>& progress = {});

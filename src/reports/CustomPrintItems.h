#pragma once
// The item files of the user-defined list layouts (CustomCfg/custom1.dat … custom5.dat): CP932
// text whose first line is the item sequence, every name followed by "｜". Later lines are
// ignored; the writer puts exactly one line, ended by CR LF.
#include "WriteResult.h"
#include <string>
#include <string_view>
#include <vector>

constexpr int kCustomLayoutCount = 5;
// The most items one user-defined layout holds.
constexpr int kMaxPrintItems = 500;

// The entries of a first line: "｜" read as a comma, then split as comma text (commas and blanks
// separate, blanks before an entry are skipped, "…" may hold commas and blanks, a comma at the end
// gives one more, empty, entry). Only entries that are catalogue names are kept, at most
// kMaxPrintItems of them.
std::vector<std::string> ParsePrintItemLine(std::string_view line);

// The line for a sequence: every name followed by "｜".
std::string PrintItemLine(const std::vector<std::string>& names);

// The first line of an item file. A missing file is created empty (with its folder), so that the
// layout shows as not yet set; false, with the reason, only when the file cannot be read.
bool ReadPrintItemFile(const std::string& path, std::string& firstLine, std::string* error = nullptr);
// Replaces the file with `line` + CR LF, creating the folder when needed.
WriteResult WritePrintItemFile(const std::string& path, std::string_view line);

// What the list dialog shows beside a user-defined layout: the first line, or "(未設定)" when it
// is blank.
std::string PrintItemCaption(std::string_view firstLine);

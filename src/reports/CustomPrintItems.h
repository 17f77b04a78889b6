#pragma once
// The item files of the user-defined list layouts (CustomCfg/custom1.dat … custom5.dat): CP932
// text whose first line is the item sequence, every name followed by "｜". Later lines are
// ignored; the writer puts exactly one line, ended by CR LF.
#include <string>
#include <string_view>
#include <vector>

#include "ReadResult.h"
#include "WriteResult.h"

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

// The first line of an item file; Missing, with the line empty, when there is none (the layout is
// not yet set).
ReadResult ReadPrintItemFile(const std::string& path, std::string& firstLine);
// Creates a missing item file empty, with its folder, as the program always has: the layout then
// stays not set, and no later start copies the shipped one into its place. Success, and nothing
// changed, when the file exists.
WriteResult CreatePrintItemFile(const std::string& path);
// Replaces the file with `line` + CR LF, creating the folder when needed.
WriteResult WritePrintItemFile(const std::string& path, std::string_view line);

// What the list dialog shows beside a user-defined layout: the first line, or "(未設定)" when it
// is blank.
std::string PrintItemCaption(std::string_view firstLine);

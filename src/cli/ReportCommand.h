#pragma once
// What the report commands (print-list, print-karute, print-fax) share: their options, the book's
// marked records in the main window's order, and the report written as a PDF or sent to a queue.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CliCommon.h"

class Report;
class TUserInfoList;

struct ReportCommandArgs {
    CommandArgs common;   // the book, its password and the command's own options
    std::string out;      // --out FILE.pdf
    std::string printer;  // --printer QUEUE instead
    std::string jobTitle; // the queue's name for the job
};

// Parses the command's own options with --out, --printer and the password. False, with a message,
// for anything unknown or missing.
bool ParseReportArgs(int argc, char** argv, std::string_view command, std::vector<CommandOption> options,
                     ReportCommandArgs& args, std::string& error);

// A list of numbers from 1 to max separated by commas ("1,3"): numbers[i − 1] set for each i.
bool ParseNumberList(const std::string& list, int max, std::vector<bool>& numbers);

// Opens the book, puts the records in the order the main window lists them after opening it and,
// when one of them is marked for printing, builds the report for that list at 600 dpi and writes
// it as a PDF or sends it to the CUPS queue (A4 asked for), printing the page count. Exit 1 with
// "印刷対象がありません" when none is marked.
using ReportBuilder = std::function<std::unique_ptr<Report>(const TUserInfoList& view, int dpi)>;
int RunReportCommand(const ReportCommandArgs& args, const ReportBuilder& build);

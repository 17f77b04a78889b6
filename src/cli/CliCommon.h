#pragma once
// What the commands of zorvane-cli share: exit codes, messages, the password option.
#include <map>
#include <string>
#include <string_view>
#include <vector>

class TUserInfoList;

enum CliExit : int {
    ExitOk = 0,
    ExitFailure = 1, // usage, a file that cannot be opened or written
    ExitBadData = 2, // a damaged or foreign book, input that cannot be stored
    ExitWrongPassword = 3,
    ExitBookInUse = 4, // somebody has the book open or has saved it since; or it is read-only
};

// Prints the message alone on stderr, so fixed messages read exactly as the window shows them.
void printError(const std::string& message);

// Splits the arguments after the command word into positional ones and the password option
// (--password PW or --password-stdin, the latter reading one line from standard input so that the
// password does not show in the process list). False with a message for anything else.
struct CommandArgs {
    std::vector<std::string> positional;
    bool hasPassword = false;
    bool passwordFromStdin = false;
    std::string password; // UTF-8, as typed
};
bool parseCommandArgs(int argc, char** argv, CommandArgs& args, std::string& error);
// Reads the password line when --password-stdin was given.
bool readPasswordFromStdin(CommandArgs& args, std::string& error);

// The options of one command beyond the password: each with the number of values it takes.
struct CommandOption {
    std::string_view name; // "--map"
    int values;            // 0 for a switch
    bool repeatable = false;
};
// Takes the command's own options out of argv, in the order given, and parses the rest with
// parseCommandArgs. taken[name] holds one entry per occurrence, each with its values. False with
// a message for a missing value, an option given twice that may be given once, or anything
// parseCommandArgs refuses.
using TakenOptions = std::map<std::string, std::vector<std::vector<std::string>>, std::less<>>;
bool parseCommandArgs(int argc, char** argv, const std::vector<CommandOption>& options, TakenOptions& taken,
                      CommandArgs& args, std::string& error);

// Checks a file the command is to write before any work is done (resolveWriteTarget): a folder, a
// named pipe, a device or a link to none of them is refused with a message; for a link to a regular
// file `path` becomes that file, so that a writer that resolves no link replaces the target and
// keeps the link.
bool checkOutputFile(std::string& path, std::string& error);

// Writes the book (atomically). ExitOk, or ExitFailure after the message has been printed.
int saveBookChecked(const std::string& path, TUserInfoList& book);

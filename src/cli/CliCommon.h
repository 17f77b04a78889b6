#pragma once
// What the commands of zorvane-cli share: exit codes, messages, the option parser.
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

// What every command says when its standard output could not be written (a full disk).
inline constexpr char StdoutFailedMessage[] = "標準出力に書き込めませんでした";

// One option of a command: its name, the number of values it takes, whether it may be given more
// than once, and a short form. An option of one value may also be written "--name=value".
struct CommandOption {
    std::string_view name; // "--map"
    int values = 0;        // 0 for a switch
    bool repeatable = false;
    std::string_view alias = {}; // "-y"
};

// The options of the commands that open a book: --password PW, or --password-stdin, which reads one
// line from standard input so that the password does not show in the process list.
std::vector<CommandOption> withPassword(std::vector<CommandOption> options);

// Each option given, by name: one entry per occurrence, each with its values.
using TakenOptions = std::map<std::string, std::vector<std::vector<std::string>>, std::less<>>;

// The arguments after the command word, as the one parser of every command splits them.
struct CommandArgs {
    std::vector<std::string> positional;
    TakenOptions taken;
    bool hasPassword = false;
    bool passwordFromStdin = false;
    std::string password; // UTF-8, as typed

    bool has(std::string_view option) const { return taken.contains(option); }
    // The value of an option of one value; empty when it was not given.
    std::string value(std::string_view option) const;
};

// Splits argv into the options of the list, in the order given, and positional arguments; "--"
// ends the options. False with a message for an option not in the list, a missing value, an option
// given twice that may be given once, or two passwords.
bool parseCommandArgs(int argc, char** argv, const std::vector<CommandOption>& options, CommandArgs& args,
                      std::string& error);
// Reads the password line when --password-stdin was given.
bool readPasswordFromStdin(CommandArgs& args, std::string& error);

// Checks a file the command is to write before any work is done (resolveWriteTarget): a folder, a
// named pipe, a device or a link to none of them is refused with a message; for a link to a regular
// file `path` becomes that file, so that a writer that resolves no link replaces the target and
// keeps the link.
bool checkOutputFile(std::string& path, std::string& error);

// Writes the book (atomically). ExitOk, or ExitFailure after the message has been printed.
int saveBookChecked(const std::string& path, TUserInfoList& book);

#pragma once
// What the commands of zorvane-cli share: exit codes, messages, the password option.
#include <string>
#include <vector>

enum CliExit : int {
    ExitOk = 0,
    ExitFailure = 1, // usage, a file that cannot be opened or written
    ExitBadData = 2, // a damaged or foreign book, input that cannot be stored
    ExitWrongPassword = 3,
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

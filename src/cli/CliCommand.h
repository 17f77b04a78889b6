#pragma once
// The commands of zorvane-cli. A command is one row of the table in CommandTable.cpp and its own
// cmd_NAME.cpp; the help text and the manual page are made from the table.
#include <string>
#include <string_view>
#include <vector>

struct CliCommand {
    std::string_view name;             // the word after zorvane-cli
    std::string_view arguments;        // as the help shows them after the name
    std::string_view description;      // what it does; lines separated by '\n'
    bool needsQt;                      // built into the module zorvane-cli-qt.so (QtCommands.h)
    int (*run)(int argc, char** argv); // gets the arguments after the name; returns the exit code
};

// A command that needs Qt is defined in the module only, so its run function is declared with this.
// Outside the module it is a weak reference: in zorvane-cli itself the table's pointer stays null
// and the row runs through the module. Inside, the definition is an ordinary one, so that a second
// definition of a command fails the link instead of one of them being picked.
#ifdef ZORVANE_CLI_BUILDING_QT_MODULE
#define ZORVANE_QT_COMMAND
#else
#define ZORVANE_QT_COMMAND [[gnu::weak]]
#endif

const std::vector<CliCommand>& CliCommands();

// The command of that name, or null.
const CliCommand* FindCliCommand(std::string_view name);

// "使い方: zorvane-cli NAME ARGUMENTS" of the named command, for its usage errors.
std::string CommandUsage(std::string_view name);

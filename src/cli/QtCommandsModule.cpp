// The module zorvane-cli-qt.so: the commands of the table that need Qt, run by name for zorvane-cli.
#include "CliCommand.h"
#include "QtCommands.h"

extern "C" __attribute__((visibility("default"))) int zorvane_cli_run_qt_command(const char* name, int argc,
                                                                                 char** argv) {
    const CliCommand* command = FindCliCommand(name);
    if (!command || !command->needsQt || !command->run)
        return -1;
    return command->run(argc, argv);
}

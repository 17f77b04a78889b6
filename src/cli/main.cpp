// zorvane-cli: the command-line companion of Hakumo, working on the same core as the program.
#include <cstdio>
#include <exception>
#include <iostream>
#include <string_view>

#include "CliCommand.h"
#include "CliCommon.h"
#include "CliHelp.h"
#include "QtCommands.h"

namespace {

// What a command printed is checked once, when it is done: output lost to a full disk or a closed
// file must not end as success.
int checkStandardOutput(int code) {
    std::cout.flush();
    const bool failed = !std::cout || std::fflush(stdout) != 0 || std::ferror(stdout);
    if (!failed || code != ExitOk)
        return code;
    printError(StdoutFailedMessage);
    return ExitFailure;
}

int runCommand(int argc, char** argv) {
    if (argc < 2) {
        printUsage(std::cerr);
        return ExitFailure;
    }
    const std::string_view name = argv[1];
    if (name == "help" || name == "--help" || name == "-h") {
        printUsage(std::cout);
        return ExitOk;
    }
    if (const CliCommand* command = FindCliCommand(name)) {
        try {
            return command->needsQt ? runQtCommand(argv[1], argc - 2, argv + 2)
                                    : command->run(argc - 2, argv + 2);
        } catch (const std::exception& e) {
            printError(e.what());
            return ExitFailure;
        }
    }
    printError("不明なコマンドです: " + std::string(name));
    printUsage(std::cerr);
    return ExitFailure;
}

} // namespace

int main(int argc, char** argv) {
    return checkStandardOutput(runCommand(argc, argv));
}

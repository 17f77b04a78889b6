#include "CliCommon.h"

#include <iostream>
#include <string_view>

void printError(const std::string& message) {
    std::cerr << message << '\n';
}

bool parseCommandArgs(int argc, char** argv, CommandArgs& args, std::string& error) {
    for (int i = 0; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--password" || arg == "--password-stdin") {
            if (args.hasPassword) {
                error = "パスワードの指定は一つだけにしてください";
                return false;
            }
            args.hasPassword = true;
            if (arg == "--password-stdin") {
                args.passwordFromStdin = true;
            } else if (i + 1 < argc) {
                args.password = argv[++i];
            } else {
                error = "--password の後にパスワードを指定してください";
                return false;
            }
        } else if (arg.size() > 1 && arg[0] == '-') {
            error = "不明なオプションです: " + std::string(arg);
            return false;
        } else {
            args.positional.emplace_back(arg);
        }
    }
    return true;
}

bool readPasswordFromStdin(CommandArgs& args, std::string& error) {
    if (!args.passwordFromStdin)
        return true;
    if (!std::getline(std::cin, args.password) && std::cin.bad()) {
        error = "標準入力からパスワードを読めません";
        return false;
    }
    if (!args.password.empty() && args.password.back() == '\r')
        args.password.pop_back();
    return true;
}

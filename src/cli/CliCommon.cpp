#include "CliCommon.h"

#include <iostream>
#include <string_view>

#include "MessageTexts.h"
#include "UnitUserInfo.h"
#include "fileio.h"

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

bool parseCommandArgs(int argc, char** argv, const std::vector<CommandOption>& options, TakenOptions& taken,
                      CommandArgs& args, std::string& error) {
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const CommandOption* option = nullptr;
        for (const CommandOption& o : options)
            if (o.name == arg)
                option = &o;
        if (!option) {
            rest.push_back(argv[i]);
            // The password's value is never taken for an option.
            if (arg == "--password" && i + 1 < argc)
                rest.push_back(argv[++i]);
            continue;
        }
        auto& occurrences = taken[std::string(arg)];
        if (!option->repeatable && !occurrences.empty()) {
            error = std::string(arg) + " は一度だけ指定してください";
            return false;
        }
        if (option->values > 0 && i + option->values >= argc) {
            error = std::string(arg) + " の後に値を" + std::to_string(option->values) + "つ指定してください";
            return false;
        }
        std::vector<std::string> values(argv + i + 1, argv + i + 1 + option->values);
        occurrences.push_back(std::move(values));
        i += option->values;
    }
    return parseCommandArgs(static_cast<int>(rest.size()), rest.data(), args, error);
}

bool checkOutputFile(std::string& path, std::string& error) {
    std::string target;
    if (const ReadResult checked = resolveWriteTarget(path, target); !checked) {
        error = checked.Text();
        return false;
    }
    path = target;
    return true;
}

int saveBookChecked(const std::string& path, TUserInfoList& book) {
    try {
        if (!book.SaveToFile(path)) {
            printError(MessageTexts::SaveFailed);
            return ExitFailure;
        }
    } catch (const EFileError& e) {
        printError(e.what());
        return ExitFailure;
    }
    return ExitOk;
}

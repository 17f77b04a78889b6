#include "CliCommon.h"

#include <iostream>
#include <optional>
#include <string_view>

#include "MessageTexts.h"
#include "UnitUserInfo.h"
#include "fileio.h"

void printError(const std::string& message) {
    std::cerr << message << '\n';
}

std::vector<CommandOption> withPassword(std::vector<CommandOption> options) {
    // Repeatable here so that a second password gets its own message below.
    options.push_back({"--password", 1, true});
    options.push_back({"--password-stdin", 0, true});
    return options;
}

std::string CommandArgs::value(std::string_view option) const {
    const auto found = taken.find(option);
    return found == taken.end() || found->second.empty() || found->second[0].empty() ? std::string()
                                                                                     : found->second[0][0];
}

bool parseCommandArgs(int argc, char** argv, const std::vector<CommandOption>& options, CommandArgs& args,
                      std::string& error) {
    bool optionsEnd = false;
    for (int i = 0; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (optionsEnd || arg.size() < 2 || arg[0] != '-') {
            args.positional.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnd = true;
            continue;
        }
        std::optional<std::string_view> inlineValue; // --name=value
        if (const std::size_t equals = arg.find('=');
            arg.starts_with("--") && equals != std::string_view::npos) {
            inlineValue = arg.substr(equals + 1);
            arg = arg.substr(0, equals);
        }
        const CommandOption* option = nullptr;
        for (const CommandOption& o : options)
            if (o.name == arg || (!o.alias.empty() && o.alias == arg))
                option = &o;
        if (!option || (inlineValue && option->values != 1)) {
            error = "不明なオプションです: " + std::string(argv[i]);
            return false;
        }
        auto& occurrences = args.taken[std::string(option->name)];
        if (!option->repeatable && !occurrences.empty()) {
            error = std::string(option->name) + " は一度だけ指定してください";
            return false;
        }
        std::vector<std::string> values;
        if (inlineValue) {
            values.emplace_back(*inlineValue);
        } else {
            if (option->values > 0 && i + option->values >= argc) {
                error = std::string(option->name) + " の後に値を" + std::to_string(option->values) +
                        "つ指定してください";
                return false;
            }
            values.assign(argv + i + 1, argv + i + 1 + option->values);
            i += option->values;
        }
        occurrences.push_back(std::move(values));
    }
    const auto password = args.taken.find("--password");
    const auto fromStdin = args.taken.find("--password-stdin");
    const std::size_t passwords = (password == args.taken.end() ? 0 : password->second.size()) +
                                  (fromStdin == args.taken.end() ? 0 : fromStdin->second.size());
    if (passwords > 1) {
        error = "パスワードの指定は一つだけにしてください";
        return false;
    }
    args.hasPassword = passwords == 1;
    args.passwordFromStdin = fromStdin != args.taken.end();
    if (password != args.taken.end())
        args.password = password->second[0][0];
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

bool checkOutputFile(std::string& path, std::string& error) {
    std::string target;
    if (const WriteResult checked = resolveWriteTarget(path, target); !checked) {
        error = checked.Text();
        return false;
    }
    path = target;
    return true;
}

int saveBookChecked(const std::string& path, TUserInfoList& book) {
    if (const WriteResult saved = book.SaveToFile(path); !saved) {
        printError(saved.status == WriteResult::Status::WriteFailed ? MessageTexts::SaveFailed
                                                                    : saved.Text());
        return ExitFailure;
    }
    return ExitOk;
}

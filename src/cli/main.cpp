// zorvane-cli: the command-line companion of Hakumo, working on the same core as the program.
#include <exception>
#include <iostream>
#include <string_view>

#include "CliCommand.h"
#include "CliCommon.h"

namespace {

void printUsage(std::ostream& out) {
    out << "使い方:\n";
    for (const CliCommand& command : CliCommands()) {
        out << "  zorvane-cli " << command.name << ' ' << command.arguments << '\n';
        std::string_view text = command.description;
        while (!text.empty()) {
            const std::size_t end = text.find('\n');
            out << "      " << text.substr(0, end) << '\n';
            text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        }
    }
    out << "  --password-stdin はパスワードを標準入力の一行目から読みます (プロセス一覧に表示されません)。\n"
           "終了コード: 0 成功、1 使い方の誤り・ファイルを開けない・保存できない、\n"
           "            2 壊れたファイル・保存できない入力、3 パスワードが違う\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        printUsage(std::cerr);
        return ExitFailure;
    }
    const std::string_view name = argv[1];
    if (name == "help" || name == "--help" || name == "-h") {
        printUsage(std::cout);
        return ExitOk;
    }
    for (const CliCommand& command : CliCommands()) {
        if (command.name != name)
            continue;
        try {
            return command.run(argc - 2, argv + 2);
        } catch (const std::exception& e) {
            printError(e.what());
            return ExitFailure;
        }
    }
    printError("不明なコマンドです: " + std::string(name));
    printUsage(std::cerr);
    return ExitFailure;
}

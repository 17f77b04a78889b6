// zorvane-cli: the command-line companion of Hakumo, working on the same core as the program.
#include "CliCommon.h"
#include "cmd_build.h"
#include "cmd_dump.h"
#ifdef ZORVANE_WITH_BARCODE
#include "cmd_barcode.h"
#endif

#include <exception>
#include <iostream>
#include <string_view>

namespace {

void printUsage(std::ostream& out) {
    out << "使い方:\n"
           "  zorvane-cli dump BOOK.ZVN [--password PW | --password-stdin]\n"
           "      住所録ファイルを JSON (UTF-8) にして標準出力に書き出します。\n"
           "  zorvane-cli build JSON OUT.ZVN [--password PW | --password-stdin]\n"
           "      {\"records\": [...]} の JSON から住所録ファイルを作ります (JSON に - "
           "を指定すると標準入力)。\n"
           "      レコードと履歴は JSON の順に並び、dump の出力はそのまま build に使えます。\n"
#ifdef ZORVANE_WITH_BARCODE
           "  zorvane-cli barcode 郵便番号 住所 [--map 文字対応]\n"
           "      カスタマバーコードの文字列を作ります (詳しくは zorvane-cli barcode --help)。\n"
#endif
           "  --password-stdin はパスワードを標準入力の一行目から読みます (プロセス一覧に表示されません)。\n"
           "終了コード: 0 成功、1 使い方の誤り・ファイルを開けない・保存できない、\n"
           "            2 壊れたファイル・保存できない入力、3 パスワードが違う\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        printUsage(std::cerr);
        return ExitFailure;
    }
    const std::string_view command = argv[1];
    try {
        if (command == "dump")
            return runDumpCommand(argc - 2, argv + 2);
        if (command == "build")
            return runBuildCommand(argc - 2, argv + 2);
#ifdef ZORVANE_WITH_BARCODE
        if (command == "barcode")
            return runBarcodeCommand(argc - 2, argv + 2);
#endif
        if (command == "help" || command == "--help" || command == "-h") {
            printUsage(std::cout);
            return ExitOk;
        }
    } catch (const std::exception& e) {
        printError(e.what());
        return ExitFailure;
    }
    printError("不明なコマンドです: " + std::string(command));
    printUsage(std::cerr);
    return ExitFailure;
}

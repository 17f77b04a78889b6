#include "CliCommand.h"
#include "cmd_barcode.h"
#include "cmd_build.h"
#include "cmd_dump.h"

const std::vector<CliCommand>& CliCommands() {
    static const std::vector<CliCommand> commands = {
        {"dump", "BOOK.ZVN [--password PW | --password-stdin]",
         "住所録ファイルを JSON (UTF-8) にして標準出力に書き出します。", runDumpCommand},
        {"build", "JSON OUT.ZVN [--password PW | --password-stdin]",
         "{\"records\": [...]} の JSON から住所録ファイルを作ります (JSON に - を指定すると標準入力)。\n"
         "レコードと履歴は JSON の順に並び、dump の出力はそのまま build に使えます。",
         runBuildCommand},
        {"barcode", "郵便番号 住所 [--map 文字対応]",
         "カスタマバーコードの文字列を作ります (詳しくは zorvane-cli barcode --help)。", runBarcodeCommand},
    };
    return commands;
}

std::string CommandUsage(std::string_view name) {
    for (const CliCommand& command : CliCommands())
        if (command.name == name)
            return "使い方: zorvane-cli " + std::string(command.name) + ' ' + std::string(command.arguments);
    return "使い方: zorvane-cli " + std::string(name);
}

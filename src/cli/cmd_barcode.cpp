#include "cmd_barcode.h"

#include "CliCommon.h"
#include "Kestrune.h"
#include "sjis.h"

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int Ok = 0;
constexpr int Failure = 1;  // usage, or the library's result was not 0
constexpr int BadInput = 2; // a text that code page 932 cannot hold

constexpr char DefaultMap[] = "()ABCDEFGH";

void printUsage(std::ostream& out) {
    out << "使い方: zorvane-cli barcode 郵便番号 住所 [--map 文字対応]\n"
           "  郵便番号 (7 桁、3 桁目の後にハイフン可) と住所からカスタマバーコードの文字列 (23 文字) を\n"
           "  標準出力に書き出します。作れないときは標準エラーに \"error N\" を書き、終了コード 1 "
           "で終わります\n"
           "  (N = 1: 郵便番号がない・正しくない、9: 文字列を作れない)。\n"
           "  --map: スタート、ストップ、CC1〜CC8 に使う 10 文字 (既定 "
           "\"()ABCDEFGH\"、空白はその位置の既定)。\n";
}

} // namespace

int runBarcodeCommand(int argc, char** argv) {
    CommandArgs args;
    std::string error;
    if (!parseCommandArgs(argc, argv, {{"--map", 1}, {"--help", 0, false, "-h"}}, args, error)) {
        std::cerr << error << "\n";
        printUsage(std::cerr);
        return Failure;
    }
    if (args.has("--help")) {
        printUsage(std::cout);
        return Ok;
    }
    if (args.positional.size() != 2) {
        printUsage(std::cerr);
        return Failure;
    }
    const std::string map = args.has("--map") ? args.value("--map") : std::string(DefaultMap);
    const std::vector<std::string>& positional = args.positional;

    std::string zip, address, cpMap;
    if (!sjis::fromUtf8(positional[0], zip) || !sjis::fromUtf8(positional[1], address) ||
        !sjis::fromUtf8(map, cpMap)) {
        std::cerr << "Shift-JIS にできない文字が含まれています\n";
        return BadInput;
    }

    char out[24];
    int result = GetCBarString(cpMap.c_str(), zip.c_str(), address.c_str(), out);
    if (result != 0) {
        std::cerr << "error " << result << "\n";
        return Failure;
    }
    std::cout << sjis::toUtf8(std::string_view(out, 23)) << "\n";
    return Ok;
}

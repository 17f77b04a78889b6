#include "cmd_barcode.h"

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
    std::vector<std::string_view> positional;
    std::string_view map = DefaultMap;
    bool options = true;
    for (int i = 0; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (options && (arg == "--help" || arg == "-h")) {
            printUsage(std::cout);
            return Ok;
        }
        if (options && arg == "--") {
            options = false;
        } else if (options && arg == "--map") {
            if (i + 1 >= argc) {
                std::cerr << "--map の後に文字対応がありません\n";
                printUsage(std::cerr);
                return Failure;
            }
            map = argv[++i];
        } else if (options && arg.starts_with("--map=")) {
            map = arg.substr(6);
        } else if (options && arg.size() > 1 && arg.starts_with("--")) {
            std::cerr << "不明なオプションです: " << arg << "\n";
            printUsage(std::cerr);
            return Failure;
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() != 2) {
        printUsage(std::cerr);
        return Failure;
    }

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

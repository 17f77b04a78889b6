#include "cmd_zip.h"

#include "CliCommon.h"
#include "DataFolder.h"
#include "MessageTexts.h"
#include "ZipLookup.h"
#include "sjis.h"

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr int Ok = 0;
constexpr int NotFound = 1; // also a bad key or bad usage
constexpr int ReadFailed = 2;

void printUsage(std::ostream& out) {
    out << "使い方: zorvane-cli zip 郵便番号 [--dict 辞書ファイル]\n"
           "       zorvane-cli zip --address 住所 [--dict 辞書ファイル]\n"
           "  郵便番号 (\"100\"、\"1000005\"、\"100-0005\"、全角の \"１００－０００５\" も) で始まる行、"
           "または住所を含む行\n"
           "  (英字の大文字・小文字は区別しない) を、辞書の順に \"100-0005,住所\" の形で書き出します。\n"
           "  --dict を省くとデータフォルダの zip/zip.dat を使います。\n"
           "終了コード: 0 見つかった、1 見つからない・キーが正しくない、2 辞書を読めない\n";
}

// "1000005" and "100-0005" both give 100 and 0005: the first three characters, then the rest
// without the hyphen.
void splitCodeKey(const std::string& key, std::string& zip1, std::string& zip2) {
    zip1 = sjis::cutAt(key, 3);
    std::string_view rest = std::string_view(key).substr(zip1.size());
    if (rest.starts_with('-'))
        rest.remove_prefix(1);
    zip2 = rest;
}

} // namespace

int runZipCommand(int argc, char** argv) {
    CommandArgs args;
    std::string error;
    const std::vector<CommandOption> options = {{"--address", 1}, {"--dict", 1}, {"--help", 0, false, "-h"}};
    if (!parseCommandArgs(argc, argv, options, args, error) || args.positional.size() > 1) {
        std::cerr << (error.empty() ? "不明な引数です: " + args.positional[1] : error) << "\n";
        printUsage(std::cerr);
        return NotFound;
    }
    if (args.has("--help")) {
        printUsage(std::cout);
        return Ok;
    }
    std::optional<std::string> key, address, dict;
    if (!args.positional.empty())
        key = args.positional[0];
    if (args.has("--address"))
        address = args.value("--address");
    if (args.has("--dict"))
        dict = args.value("--dict");
    if (key.has_value() == address.has_value()) {
        printUsage(std::cerr);
        return NotFound;
    }

    const std::string dictFile = dict ? std::string(*dict) : DataFolder::Prepare().ZipFileName();
    const char* const unknown = key ? MessageTexts::ZipUnknown : MessageTexts::AddressUnknown;
    std::string cpKey;
    if (!sjis::fromUtf8(key ? *key : *address, cpKey)) {
        // A character code page 932 cannot hold stands in no line of the dictionary.
        std::cerr << unknown << "\n";
        return NotFound;
    }
    ZipLookupResult result;
    if (key) {
        std::string zip1, zip2;
        splitCodeKey(HalfWidthZipCode(cpKey), zip1, zip2);
        result = ListByZip(dictFile, zip1, zip2);
    } else {
        result = ListByAddress(dictFile, cpKey);
    }
    if (result.Status == ZipLookupStatus::ReadFailed) {
        std::cerr << result.Error << "\n";
        return ReadFailed;
    }
    if (result.Status != ZipLookupStatus::Found) {
        std::cerr << unknown << "\n";
        return NotFound;
    }
    std::string out;
    for (const ZipRow& row : result.Rows) {
        out += row.Code;
        out += ',';
        out += row.Address;
        out += '\n';
    }
    const std::string utf8 = sjis::toUtf8(out);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    return Ok;
}

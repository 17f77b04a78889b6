#include "cmd_update_zip.h"

#include "CliCommand.h"
#include "CliCommon.h"
#include "CurlHttpClient.h"
#include "DataFolder.h"
#include "MessageTexts.h"
#include "ProxyFile.h"
#include "ZipUpdate.h"
#include "sjis.h"

#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

void printUsage(std::ostream& out) {
    out << "使い方: zorvane-cli update-zip [--url URL] [--proxy ホスト:ポート [--proxy-user ユーザ "
           "--proxy-password-stdin]] [--yes] [--allow-smaller] [--time-limit 秒]\n"
           "  "
           "更新サーバの郵便番号データがデータフォルダのものより新しければ、確かめてから取得して置き換えます"
           "。\n"
           "  --url: 更新サーバ (既定は config.ini の [UPDATE] UPDATE_URL)。--yes: 確かめずに更新します。\n"
           "  --proxy-password-stdin: プロキシのパスワードを標準入力の一行目から読みます。\n"
           "  --allow-smaller: 使用中の辞書の 90% に満たない辞書 (自前の辞書など) も受け入れます。\n"
           "  --time-limit: 確認と取得を合わせた制限時間 (既定 600 秒)。\n"
           "終了コード: 0 更新した・更新がない・取りやめた、1 確認・取得・置き換えに失敗した "
           "(ファイルは元のまま)\n";
}

std::string versionLine(const ZipVersion& version) {
    if (version.Key.empty() && version.Text.empty())
        return "なし";
    // A damaged local file may hold anything: the terminal gets at most the length of a real key.
    return sjis::toUtf8(sjis::cutAt(version.Text, 256)) + " (" +
           (IsValidVersionKey(version.Key) ? version.Key : std::string("正しくない版番号")) + ")";
}

bool readLine(std::string& line) {
    if (!std::getline(std::cin, line))
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

// "HOST:PORT"; an IPv6 address in brackets.
bool parseProxy(std::string_view text, HttpProxy& proxy) {
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0)
        return false;
    std::string_view host = text.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']'))
        host = host.substr(1, host.size() - 2);
    proxy.Host = host;
    return IsValidProxyHost(host) && ParseProxyPort(text.substr(colon + 1), proxy.Port) && proxy.Port > 0;
}

bool parseSeconds(std::string_view text, long& seconds) {
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    seconds = std::stol(std::string(text));
    return seconds > 0;
}

} // namespace

int runUpdateZipCommand(int argc, char** argv) {
    const std::vector<CommandOption> parserOptions = {{"--url", 1},
                                                      {"--proxy", 1},
                                                      {"--proxy-user", 1},
                                                      {"--proxy-password-stdin", 0},
                                                      {"--yes", 0, false, "-y"},
                                                      {"--allow-smaller", 0},
                                                      {"--time-limit", 1},
                                                      {"--help", 0, false, "-h"}};
    CommandArgs args;
    std::string error;
    if (!parseCommandArgs(argc, argv, parserOptions, args, error) || !args.positional.empty()) {
        printError(error.empty() ? "不明な引数です: " + args.positional[0] : error);
        printUsage(std::cerr);
        return ExitFailure;
    }
    if (args.has("--help")) {
        printUsage(std::cout);
        return ExitOk;
    }
    std::optional<std::string> url;
    if (args.has("--url"))
        url = args.value("--url");
    HttpProxy proxy;
    const bool hasProxy = args.has("--proxy");
    if (hasProxy && !parseProxy(args.value("--proxy"), proxy)) {
        printError("プロキシは ホスト:ポート で指定してください: " + args.value("--proxy"));
        return ExitFailure;
    }
    proxy.User = args.value("--proxy-user");
    const bool passwordFromStdin = args.has("--proxy-password-stdin");
    const bool yes = args.has("--yes");
    const bool allowSmaller = args.has("--allow-smaller");
    HttpOptions options;
    if (args.has("--time-limit") && !parseSeconds(args.value("--time-limit"), options.TotalTimeoutSeconds)) {
        printError("--time-limit は 1 以上の秒数で指定してください: " + args.value("--time-limit"));
        return ExitFailure;
    }
    if ((!proxy.User.empty() || passwordFromStdin) && !hasProxy) {
        printError("--proxy-user と --proxy-password-stdin は --proxy と一緒に指定してください");
        return ExitFailure;
    }
    if (passwordFromStdin && !readLine(proxy.Password)) {
        printError("標準入力からパスワードを読めません");
        return ExitFailure;
    }

    const DataFolder folder = DataFolder::Prepare();
    const std::string baseUrl = url ? *url : ReadUpdateUrl(folder.ConfigFileName());
    ZipVersion local;
    if (const ReadResult read = ReadZipVersionFile(folder.ZipVersionFileName(), local); !read) {
        printError(read.Text());
        return ExitFailure;
    }
    std::cout << "現在のデータ: " << versionLine(local) << std::endl;

    options.Proxy = proxy;
    UpdateCheck check;
    ReadResult asked;
    {
        CurlHttpClient http(options);
        asked = CheckForUpdate(http, baseUrl, local.Key, check);
    }
    if (!asked) {
        const char* message = asked.status == ReadResult::Status::Damaged ? MessageTexts::ZipBadVersion
                                                                          : MessageTexts::ZipCheckFailed;
        printError(std::string(message) + "\n(" + UrlForDisplay(baseUrl) + ": " + asked.message + ")");
        return ExitFailure;
    }
    std::cout << "サーバのデータ: " << versionLine(check.Server) << std::endl;
    if (!check.Newer) {
        std::cout << MessageTexts::ZipNoUpdate << std::endl;
        return ExitOk;
    }
    if (!yes) {
        std::cout << MessageTexts::ZipUpdateQuestion << " [y/N] " << std::flush;
        std::string answer;
        if (!readLine(answer) || (answer != "y" && answer != "Y" && answer != "yes" && answer != "はい")) {
            std::cout << "\n更新しませんでした。" << std::endl;
            return ExitOk;
        }
    }
    // A client of its own: the time limit counts from here, not from before the question.
    CurlHttpClient http(options);
    const ZipDownload download =
        DownloadZipUpdate(http, baseUrl, folder.ZipFileName(), folder.ZipVersionFileName(), allowSmaller);
    if (!download.Ok) {
        const char* message = download.BadData ? MessageTexts::ZipBadData : MessageTexts::ZipDownloadFailed;
        printError(std::string(message) + "\n(" + download.Error + ")");
        return ExitFailure;
    }
    std::cout << MessageTexts::ZipUpdated << std::endl;
    if (ReadZipVersionFile(folder.ZipVersionFileName(), local))
        std::cout << "現在のデータ: " << versionLine(local) << std::endl;
    return ExitOk;
}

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
    std::optional<std::string> url;
    HttpProxy proxy;
    bool hasProxy = false, passwordFromStdin = false, yes = false, allowSmaller = false;
    HttpOptions options;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool takesValue =
            arg == "--url" || arg == "--proxy" || arg == "--proxy-user" || arg == "--time-limit";
        if (arg == "--help" || arg == "-h") {
            printUsage(std::cout);
            return ExitOk;
        }
        if (takesValue && i + 1 >= argc) {
            printError(std::string(arg) + " の後に値がありません");
            return ExitFailure;
        }
        if (arg == "--url") {
            url = argv[++i];
        } else if (arg == "--proxy") {
            hasProxy = true;
            if (!parseProxy(argv[++i], proxy)) {
                printError("プロキシは ホスト:ポート で指定してください: " + std::string(argv[i]));
                return ExitFailure;
            }
        } else if (arg == "--proxy-user") {
            proxy.User = argv[++i];
        } else if (arg == "--proxy-password-stdin") {
            passwordFromStdin = true;
        } else if (arg == "--yes" || arg == "-y") {
            yes = true;
        } else if (arg == "--allow-smaller") {
            allowSmaller = true;
        } else if (arg == "--time-limit") {
            if (!parseSeconds(argv[++i], options.TotalTimeoutSeconds)) {
                printError("--time-limit は 1 以上の秒数で指定してください: " + std::string(argv[i]));
                return ExitFailure;
            }
        } else {
            printError("不明な引数です: " + std::string(arg));
            printUsage(std::cerr);
            return ExitFailure;
        }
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
    {
        CurlHttpClient http(options);
        check = CheckForUpdate(http, baseUrl, local.Key);
    }
    if (check.Result < 0) {
        const char* message = check.BadData ? MessageTexts::ZipBadVersion : MessageTexts::ZipCheckFailed;
        printError(std::string(message) + "\n(" + UrlForDisplay(baseUrl) + ": " + check.Error + ")");
        return ExitFailure;
    }
    std::cout << "サーバのデータ: " << versionLine(check.Server) << std::endl;
    if (check.Result == 0) {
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

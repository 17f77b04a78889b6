// The dictionary update: line breaks, version comparison, pro.dat and the settings, and the check
// and download against a real HTTP server (and tinyproxy) on 127.0.0.1.
#include "CurlHttpClient.h"
#include "IniFile.h"
#include "ListFile.h"
#include "ProxyFile.h"
#include "ZipUpdate.h"

#include "fileio.h"
#include "sjis.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <tuple>

#include "Cp932Text.h"
#include "LocalServers.h"
#include "TempDir.h"

namespace {

TEST(NormaliseLineBreaks, EveryControlByteEndsALine) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"20251031\n2025 data", {"20251031", "2025 data"}},
        {"20251031\r2025 data\r", {"20251031", "2025 data"}},
        {"20251031\r\n2025 data\r\n", {"20251031", "2025 data"}},
        {"20251031\r\n\r\n2025 data", {"20251031", "", "2025 data"}},
        {"20251031\n\r2025 data", {"20251031", "", "2025 data"}}, // LF CR is two line ends
        {"a\tb\x01"
         "c",
         {"a", "b", "c"}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NormaliseLineBreaks(c.text), c.lines) << c.text;
}

TEST(IsNewerVersion, ComparesByteForByte) {
    struct Case {
        const char* local;
        const char* server;
        bool newer;
    } cases[] = {
        {"20250930", "20251031", true},
        {"20250930", "20250930", false},
        {"202509301", "20250930", false},
        {"2025", "20250930", true},
        {"", "1", true},
        {"B", "a", true},
        {"a", "B", false},
        {"\x7F", "\x80", true}, // bytes compare unsigned
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsNewerVersion(c.local, c.server), c.newer) << c.local << " / " << c.server;
}

TEST(ProxyFile, RoundTripsAndReadsMissingAsEmpty) {
    TempDir temp("zorvane-pro");
    const std::string file = temp.File("pro.dat");
    ProxySetting proxy{"x", "y"};
    ASSERT_TRUE(ReadProxyFile(file, proxy));
    EXPECT_EQ(proxy.Host, "");
    EXPECT_EQ(proxy.Port, "");
    ASSERT_TRUE(WriteProxyFile(file, {"proxy.example.jp", "8080"}));
    EXPECT_EQ(readTextFile(file), "proxy.example.jp\r\n8080\r\n");
    ASSERT_TRUE(ReadProxyFile(file, proxy));
    EXPECT_EQ(proxy.Host, "proxy.example.jp");
    EXPECT_EQ(proxy.Port, "8080");
    ASSERT_TRUE(WriteProxyFile(file, {"", ""}));
    ASSERT_TRUE(ReadProxyFile(file, proxy));
    EXPECT_EQ(proxy.Host, "");
    EXPECT_FALSE(WriteProxyFile(file, {"a\nb", ""}));
}

TEST(ProxyFile, PortFieldIsDecimalDigitsOnly) {
    struct Case {
        const char* text;
        bool ok;
        int port;
    } cases[] = {{"8080", true, 8080}, {" 3128 ", true, 3128}, {"0", true, 0},      {"", false, 0},
                 {"80a", false, 0},    {"-1", false, 0},       {"65536", false, 0}, {"123456", false, 0}};
    for (const Case& c : cases) {
        int port = -1;
        EXPECT_EQ(ParseProxyPort(c.text, port), c.ok) << c.text;
        EXPECT_EQ(port, c.port) << c.text;
    }
}

TEST(UpdateSettings, TheUrlComesFromConfigIniWithTheShippedPlaceholder) {
    TempDir temp("zorvane-update-url");
    const std::string config = temp.File("config.ini");
    EXPECT_EQ(ReadUpdateUrl(config), DefaultUpdateUrl);
    ASSERT_TRUE(IniFile(config).WriteString("UPDATE", "UPDATE_URL", " https://zip.example.jp/ "));
    EXPECT_EQ(ReadUpdateUrl(config), "https://zip.example.jp/");
    EXPECT_EQ(UpdateFileUrl("https://zip.example.jp/", ZipVersionPath),
              "https://zip.example.jp/liveupdate/zipcode/version.txt");
    EXPECT_EQ(ReadUpdateUrl(std::string(ZORVANE_SOURCE_DATA_DIR) + "/config.ini"), DefaultUpdateUrl);
}

TEST(CheckZipDictionary, EveryLineIsACodeAndAnAddressAndThereAreEnoughOfThem) {
    const std::vector<std::string> two = {"1000005,東京都千代田区丸の内", "0600000,北海道札幌市中央区"};
    struct Case {
        std::vector<std::string> lines;
        std::size_t installed;
        bool allowSmaller;
        const char* error; // a part of the message; empty: accepted
    } cases[] = {
        {two, 0, false, ""},
        {two, 2, false, ""},
        {two, 3, false, "90% に足りません（サーバの辞書 2 行、使用中の辞書 3 行）"}, // 66 %
        {two, 3, true, ""},
        {{"1000005,東京都"}, 1, false, ""},
        {{}, 0, false, "行がありません（サーバの辞書 0 行、使用中の辞書 0 行）"},
        {{"1000005,東京都", ""}, 0, false, "2 行目: 「7桁の数字,住所」の形ではありません"},
        {{"100000,東京都"}, 0, false, "1 行目: 「7桁の数字,住所」"},
        {{"10000051,東京都"}, 0, false, "1 行目: 「7桁の数字,住所」"},
        {{"1000005,"}, 0, false, "1 行目: 「7桁の数字,住所」"},
        {{"100-0005,東京都"}, 0, false, "1 行目: 「7桁の数字,住所」"},
        {{"<html>"}, 0, false, "1 行目: 「7桁の数字,住所」"},
        {{"1000005,東京"}, 0, false, "都道府県名で始まっていません"},
        {{"1000005,Tokyo"}, 0, false, "都道府県名で始まっていません"},
        {{"1000005,東京都\t千代田区"}, 0, false, "Shift-JIS の文字列ではありません"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        for (const std::string& l : c.lines)
            lines.push_back(sjis::fromUtf8(l));
        const ZipDictionaryCheck check = CheckZipDictionary(lines, c.installed, c.allowSmaller);
        const std::string what = c.lines.empty() ? "" : c.lines.back();
        EXPECT_EQ(check.Ok, *c.error == 0) << what << " " << check.Error;
        EXPECT_NE(check.Error.find(c.error), std::string::npos) << what << " " << check.Error;
    }
    // Bytes that are no Shift-JIS text after a valid prefecture name: a lone lead byte, bytes that
    // start no character, a control byte, the user-defined area.
    for (const std::string& tail :
         {std::string("\x81"), std::string("\x80"), std::string("\xA0"), std::string("\xFD\xFE"),
          std::string("\x81\x7F"), std::string("\x01"), std::string("\xF0\x40"), std::string("\x7F")}) {
        const ZipDictionaryCheck check = CheckZipDictionary({"1000005," + cp("東京都") + tail}, 1);
        EXPECT_FALSE(check.Ok) << sjis::toUtf8(tail);
        EXPECT_NE(check.Error.find("Shift-JIS"), std::string::npos) << check.Error;
    }
}

TEST(CheckZipDictionary, TheShippedDictionaryPasses) {
    std::string text;
    ASSERT_TRUE(readWholeFile(std::string(ZORVANE_SOURCE_DATA_DIR) + "/zip/zip.dat", text));
    const std::vector<std::string> lines = splitListText(text);
    EXPECT_EQ(CountZipLines(std::string(ZORVANE_SOURCE_DATA_DIR) + "/zip/zip.dat"), lines.size());
    const ZipDictionaryCheck check = CheckZipDictionary(lines, lines.size());
    EXPECT_TRUE(check.Ok) << check.Error;
}

TEST(CheckServerVersion, KeyOfDigitsAndATextThatSaysSomething) {
    struct Case {
        std::vector<std::string> lines;
        const char* error; // a part of the message; empty: accepted
    } cases[] = {
        {{"20251031", cp("2025年10月31日版データ")}, ""},
        {{"20251031", cp("2025年10月31日版データ"), "more"}, ""},
        {{std::string(32, '9'), "x"}, ""},
        {{std::string(33, '9'), "x"}, "32 桁までの数字ではありません"},
        {{"2025-10-31", "x"}, "32 桁までの数字ではありません"},
        {{"\xEF\xBF\xBD"
          "2099",
          "x"},
         "32 桁までの数字ではありません"},
        {{" 20251031", "x"}, "32 桁までの数字ではありません"},
        {{}, "1行目（版の番号）が空です"},
        {{"", "x"}, "1行目（版の番号）が空です"},
        {{"20251031"}, "2行目（版の説明）がありません"},
        {{"20251031", "  "}, "2行目（版の説明）がありません"},
        {{"20251031", "\x82\xA0\xFF"}, "2行目（版の説明）が Shift-JIS の文字列ではありません"},
        {{"20251031", "\x81"}, "2行目（版の説明）が Shift-JIS の文字列ではありません"},
    };
    for (const Case& c : cases) {
        const std::string error = CheckServerVersion(c.lines);
        const std::string what = c.lines.empty() ? "" : c.lines[0];
        EXPECT_EQ(error.empty(), *c.error == 0) << what << " " << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << what << " " << error;
    }
}

TEST(UrlForDisplay, HidesThePasswordOnly) {
    struct Case {
        const char* url;
        const char* shown;
    } cases[] = {
        {"http://zip.example.jp:8080", "http://zip.example.jp:8080"},
        {"http://user:secret@zip.example.jp:8080/x", "http://user:***@zip.example.jp:8080/x"},
        {"https://user@zip.example.jp", "https://user@zip.example.jp"},
        {"http://u:p:q@host/a@b", "http://u:***@host/a@b"},
        {"http://host/path?x=a:b@c", "http://host/path?x=a:b@c"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UrlForDisplay(c.url), c.shown) << c.url;
}

// A server folder and a local data folder, each with a version file and a dictionary.
class ZipUpdateServerTest : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(temp.Path() / "server/liveupdate/zipcode");
        std::filesystem::create_directories(temp.Path() / "local/zip");
        serveVersion("20251031\n2025年10月31日版データ");
        serveDictionary("1000005,東京都千代田区丸の内\r\n1000004,東京都千代田区大手町\r\n");
        ASSERT_TRUE(writeFileAtomic(localVersion, cp("20250930\r\n2025年9月30日版データ\r\n")));
        ASSERT_TRUE(writeFileAtomic(localZip, cp("1000001,東京都千代田区千代田\r\n")));
    }

    void serveVersion(const char* utf8) {
        ASSERT_TRUE(writeFileAtomic(temp.File("server/liveupdate/zipcode/version.txt"), cp(utf8)));
    }
    void serveDictionary(const std::string& utf8) {
        ASSERT_TRUE(writeFileAtomic(temp.File("server/liveupdate/zipcode/zip.dat"), cp(utf8.c_str())));
    }
    UpdateServer startServer(std::vector<std::string> options = {}) {
        return UpdateServer(temp.File("server"), temp.File("requests.log"), std::move(options));
    }
    // Both local files, to compare before and after.
    std::string localFiles() const { return readTextFile(localVersion) + "|" + readTextFile(localZip); }

    // zorvane-cli update-zip on the local data folder: its exit code and what it printed.
    std::pair<int, std::string> runCli(const std::string& baseUrl, const std::string& args,
                                       const std::string& input = "") {
        const std::string out = temp.File("out.txt");
        const std::string command = "printf '" + input + "' | ZORVANE_DATA_DIR='" + temp.File("local") +
                                    "' '" + ZORVANE_CLI "' update-zip --url '" + baseUrl + "' " + args +
                                    " >'" + out + "' 2>&1";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readTextFile(out)};
    }
    // n dictionary lines, each a code and an address in Tokyo.
    static std::string tokyoLines(int n, const char* town) {
        std::string text;
        for (int i = 0; i < n; ++i)
            text += std::to_string(1000010 + i) + ",東京都千代田区" + town + std::to_string(i + 1) + "\r\n";
        return text;
    }

    TempDir temp{"zorvane-update"};
    std::string localVersion = temp.File("local/zip/version.txt");
    std::string localZip = temp.File("local/zip/zip.dat");
};

TEST_F(ZipUpdateServerTest, CheckComparesTheServersVersionKey) {
    UpdateServer server = startServer();
    CurlHttpClient http;
    struct Case {
        const char* local;
        bool newer;
    } cases[] = {{"20250930", true},
                 {"20251031", false},
                 {"202510311", false},
                 {"20251101", false},
                 {"", true},
                 // A damaged local key is older than any: it cannot block the update that mends it.
                 {"9999999999999999999999999999999999999999", true},
                 {"\xEF\xBF\xBD"
                  "2099",
                  true}};
    UpdateCheck check;
    for (const Case& c : cases) {
        EXPECT_TRUE(CheckForUpdate(http, server.BaseUrl(), c.local, check)) << c.local;
        EXPECT_EQ(check.Newer, c.newer) << c.local;
    }
    ASSERT_TRUE(CheckForUpdate(http, server.BaseUrl() + "/", "20250930", check));
    EXPECT_EQ(check.Server.Key, "20251031");
    EXPECT_EQ(check.Server.Text, cp("2025年10月31日版データ"));
    // The request as the update sends it.
    const std::string log = server.RequestLog();
    EXPECT_NE(log.find(R"x("path": "/liveupdate/zipcode/version.txt")x"), std::string::npos) << log;
    EXPECT_NE(log.find(R"x("accept": "text/html, */*")x"), std::string::npos) << log;
    EXPECT_NE(log.find(R"x("user_agent": "Mozilla/3.0 (compatible; Indy Library)")x"), std::string::npos)
        << log;
}

TEST_F(ZipUpdateServerTest, CheckFailsWhenTheServerIsDownOrRefuses) {
    CurlHttpClient http;
    UpdateCheck check;
    ReadResult asked =
        CheckForUpdate(http, "http://127.0.0.1:" + std::to_string(FreePort()), "20250930", check);
    EXPECT_EQ(asked.status, ReadResult::Status::IoError);
    EXPECT_FALSE(asked.message.empty());
    UpdateServer server = startServer({"--status", "/liveupdate/zipcode/version.txt=500"});
    asked = CheckForUpdate(http, server.BaseUrl(), "20250930", check);
    EXPECT_EQ(asked.status, ReadResult::Status::IoError);
    EXPECT_EQ(asked.message, "HTTP status 500");
    EXPECT_EQ(asked.file, server.BaseUrl() + "/liveupdate/zipcode/version.txt");
    // An answer that is no version file is damage, with what is wrong.
    serveVersion("abc\r\n");
    UpdateServer odd = startServer();
    asked = CheckForUpdate(http, odd.BaseUrl(), "20250930", check);
    EXPECT_EQ(asked.status, ReadResult::Status::Damaged);
    EXPECT_FALSE(asked.message.empty());
}

TEST_F(ZipUpdateServerTest, DownloadReplacesBothFilesWithCrLfLines) {
    UpdateServer server = startServer({"--set-cookie", "/liveupdate/zipcode/version.txt=session=abc123"});
    CurlHttpClient http;
    ZipDownload download = DownloadZipUpdate(http, server.BaseUrl(), localZip, localVersion);
    ASSERT_TRUE(download.Ok) << download.Error;
    EXPECT_EQ(readTextFile(localVersion), cp("20251031\r\n2025年10月31日版データ\r\n"));
    EXPECT_EQ(readTextFile(localZip), cp("1000005,東京都千代田区丸の内\r\n1000004,東京都千代田区大手町\r\n"));
    // The cookie of the version answer went back with the dictionary request.
    const std::string log = server.RequestLog();
    EXPECT_NE(
        log.find(R"x("path": "/liveupdate/zipcode/zip.dat", "accept": "text/html, */*", )x"
                 R"x("user_agent": "Mozilla/3.0 (compatible; Indy Library)", "cookie": "session=abc123")x"),
        std::string::npos)
        << log;
    // No temporary file is left beside them.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Path() / "local/zip"), {}), 2);
}

TEST_F(ZipUpdateServerTest, AVersionFileWithCrLfGivesTheSameVersionAsWithLf) {
    serveVersion("20251031\r\n2025年10月31日版データ\r\n");
    UpdateServer server = startServer();
    CurlHttpClient http;
    UpdateCheck check;
    ASSERT_TRUE(CheckForUpdate(http, server.BaseUrl(), "20250930", check));
    EXPECT_EQ(check.Server.Key, "20251031");
    EXPECT_EQ(check.Server.Text, cp("2025年10月31日版データ"));
    ASSERT_TRUE(DownloadZipUpdate(http, server.BaseUrl(), localZip, localVersion).Ok);
    EXPECT_EQ(readTextFile(localVersion), cp("20251031\r\n2025年10月31日版データ\r\n"));
    ZipVersion version;
    ASSERT_TRUE(ReadZipVersionFile(localVersion, version));
    EXPECT_EQ(version.Key, "20251031");
    EXPECT_EQ(version.Text, cp("2025年10月31日版データ"));
}

TEST_F(ZipUpdateServerTest, AFailedDownloadLeavesBothLocalFilesAsTheyWere) {
    const std::string before = localFiles();
    struct Case {
        const char* what;
        std::vector<std::string> options;
        std::string dictionary;
    } cases[] = {
        {"404 for the dictionary", {"--status", "/liveupdate/zipcode/zip.dat=404"}, ""},
        {"500 for the version", {"--status", "/liveupdate/zipcode/version.txt=500"}, ""},
        {"body cut half-way", {"--cut", "/liveupdate/zipcode/zip.dat"}, ""},
        {"not a dictionary", {}, "<html><body>Not here</body></html>\n"},
        {"one bad line", {}, "1000005,東京都千代田区丸の内\r\n100000,東京都\r\n"},
        {"empty dictionary", {}, "\r\n"},
    };
    for (const Case& c : cases) {
        if (!c.dictionary.empty())
            serveDictionary(c.dictionary);
        UpdateServer server = startServer(c.options);
        CurlHttpClient http;
        ZipDownload download = DownloadZipUpdate(http, server.BaseUrl(), localZip, localVersion);
        EXPECT_FALSE(download.Ok) << c.what;
        EXPECT_FALSE(download.Error.empty()) << c.what;
        EXPECT_EQ(localFiles(), before) << c.what;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Path() / "local/zip"), {}), 2)
            << c.what;
    }
}

TEST_F(ZipUpdateServerTest, AStalledServerIsGivenUp) {
    const std::string before = localFiles();
    UpdateServer server = startServer({"--stall", "/liveupdate/zipcode/zip.dat"});
    HttpOptions options;
    options.StallTimeoutSeconds = 1;
    CurlHttpClient http(options);
    ZipDownload download = DownloadZipUpdate(http, server.BaseUrl(), localZip, localVersion);
    EXPECT_FALSE(download.Ok);
    EXPECT_NE(download.Error.find("zip.dat"), std::string::npos) << download.Error;
    EXPECT_EQ(localFiles(), before);
}

TEST_F(ZipUpdateServerTest, AStopFromAnotherThreadEndsTheRequestAtOnce) {
    const std::string before = localFiles();
    UpdateServer server = startServer({"--stall", "/liveupdate/zipcode/zip.dat"});
    std::atomic<bool> stop = false;
    HttpOptions options;
    options.StallTimeoutSeconds = 600; // only the stop can end it
    options.Stop = &stop;
    CurlHttpClient http(options);
    std::thread stopper([&] {
        // Once the server holds the request, so the stop ends one in progress.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (server.RequestLog().find("/liveupdate/zipcode/zip.dat") == std::string::npos &&
               std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        stop = true;
    });
    ZipDownload download = DownloadZipUpdate(http, server.BaseUrl(), localZip, localVersion);
    stopper.join();
    EXPECT_FALSE(download.Ok);
    EXPECT_EQ(download.Error, "zip.dat: stopped");
    EXPECT_EQ(localFiles(), before);
}

TEST_F(ZipUpdateServerTest, TheProxyCarriesBothRequests) {
    UpdateServer server = startServer();
    TinyProxy proxy(temp.Str());
    HttpOptions options;
    options.Proxy = {"127.0.0.1", proxy.Port(), "", ""};
    CurlHttpClient http(options);
    UpdateCheck check;
    ASSERT_TRUE(CheckForUpdate(http, server.BaseUrl(), "20250930", check));
    EXPECT_TRUE(check.Newer);
    ASSERT_TRUE(DownloadZipUpdate(http, server.BaseUrl(), localZip, localVersion).Ok);
    const std::string log = proxy.Log();
    EXPECT_NE(log.find("GET " + server.BaseUrl() + "/liveupdate/zipcode/version.txt"), std::string::npos)
        << log;
    EXPECT_NE(log.find("GET " + server.BaseUrl() + "/liveupdate/zipcode/zip.dat"), std::string::npos) << log;

    // A proxy that does not answer fails the check; a host that is no host name is refused.
    options.Proxy = {"127.0.0.1", FreePort(), "", ""};
    CurlHttpClient down(options);
    EXPECT_EQ(CheckForUpdate(down, server.BaseUrl(), "20250930", check).status, ReadResult::Status::IoError);
    options.Proxy = {"user@127.0.0.1/", proxy.Port(), "", ""};
    CurlHttpClient odd(options);
    EXPECT_EQ(CheckForUpdate(odd, server.BaseUrl(), "20250930", check).status, ReadResult::Status::IoError);
}

// zorvane-cli update-zip on a data folder of its own, against the same server.
TEST_F(ZipUpdateServerTest, TheCommandChecksAsksAndReplaces) {
    UpdateServer server = startServer();
    const std::string before = localFiles();
    auto [code, out] = runCli(server.BaseUrl(), "", "n\\n");
    EXPECT_EQ(code, 0) << out;
    EXPECT_NE(out.find("更新を行いますか？"), std::string::npos) << out;
    EXPECT_EQ(localFiles(), before);
    std::tie(code, out) = runCli(server.BaseUrl(), "--yes");
    EXPECT_EQ(code, 0) << out;
    EXPECT_NE(out.find("更新しました。"), std::string::npos) << out;
    EXPECT_EQ(readTextFile(localVersion), cp("20251031\r\n2025年10月31日版データ\r\n"));
    std::tie(code, out) = runCli(server.BaseUrl(), "--yes");
    EXPECT_EQ(code, 0) << out;
    EXPECT_NE(out.find("データの更新はありませんでした。"), std::string::npos) << out;
    std::tie(code, out) = runCli(server.BaseUrl(), "--yes --proxy 127.0.0.1:" + std::to_string(FreePort()));
    EXPECT_EQ(code, 1) << out;
    EXPECT_NE(out.find("更新データを確認できませんでした。"), std::string::npos) << out;
}

// A local version file that a damaged update left (a key of a megabyte): the next update goes
// through, and the terminal gets neither the key nor a megabyte of text.
TEST_F(ZipUpdateServerTest, ADamagedLocalVersionNeitherBlocksTheUpdateNorFloodsTheTerminal) {
    ASSERT_TRUE(writeFileAtomic(localVersion,
                                std::string(1 << 20, '9') + "\r\n" + std::string(1 << 20, 'x') + "\r\n"));
    UpdateServer server = startServer();
    const auto [code, out] = runCli(server.BaseUrl(), "--yes");
    EXPECT_EQ(code, 0) << out.substr(0, 2000);
    EXPECT_NE(out.find("現在のデータ: " + std::string(256, 'x') + " (正しくない版番号)\n"), std::string::npos)
        << out.substr(0, 2000);
    EXPECT_NE(out.find("更新しました。"), std::string::npos) << out.substr(0, 2000);
    EXPECT_LT(out.size(), 2000u);
    EXPECT_EQ(readTextFile(localVersion), cp("20251031\r\n2025年10月31日版データ\r\n"));
}

// Every way a server can hand over less than a whole, sound dictionary: the update fails with a
// message that says what went wrong, and both local files stay byte for byte as they were.
TEST_F(ZipUpdateServerTest, TheCommandRefusesWhatIsNotAWholeSoundUpdate) {
    serveDictionary(tokyoLines(10, "新町"));
    ASSERT_TRUE(writeFileAtomic(localZip, cp(tokyoLines(10, "旧町").c_str())));
    const std::string before = localFiles();
    const std::string transferFailed = "更新データの取得に失敗しました。";
    const std::string badData = "更新データが正しくないため、郵便番号データを置き換えませんでした。";
    const std::string badVersion = "更新サーバの版情報が正しくないため、更新を確認できませんでした。";
    const std::string zip = "/liveupdate/zipcode/zip.dat";
    const std::string version = "/liveupdate/zipcode/version.txt";
    struct Case {
        const char* what;
        std::vector<std::string> options;
        std::string dictionary;        // (code page 932) served in place of the ten new lines when not empty
        const char* versionFile;       // served in place of the good one when set
        std::vector<std::string> said; // parts of the output
    } cases[] = {
        {"close-delimited, cut at a line end",
         {"--close-delimited", zip},
         "",
         nullptr,
         {transferFailed, "no Content-Length"}},
        {"close-delimited, a byte at a time",
         {"--trickle", zip},
         "",
         nullptr,
         {transferFailed, "no Content-Length"}},
        {"chunked, cut before its end", {"--chunked-cut", zip}, "", nullptr, {transferFailed}},
        {"Content-Length not met", {"--cut", zip}, "", nullptr, {transferFailed}},
        {"version close-delimited",
         {"--close-delimited", version},
         "",
         nullptr,
         {"更新データを確認できませんでした。"}},
        {"binary text in valid-looking lines",
         {},
         cp(tokyoLines(9, "新町").c_str()) + "0000999," + cp("東京都") + "\x01\x02\xFF\xFE\r\n",
         nullptr,
         {badData, "10 行目: 住所が Shift-JIS の文字列ではありません",
          "サーバの辞書 10 行、使用中の辞書 10 行"}},
        {"binary text right after the comma",
         {},
         "0000999,\x01\x02\xFF\xFE\x80\r\n" + cp(tokyoLines(9, "新町").c_str()),
         nullptr,
         {badData, "1 行目: 住所が Shift-JIS の文字列ではありません"}},
        {"an address without a prefecture",
         {},
         cp(("0000999,千代田区\r\n" + tokyoLines(9, "新町")).c_str()),
         nullptr,
         {badData, "1 行目: 住所が都道府県名で始まっていません"}},
        {"half of the lines",
         {},
         cp(tokyoLines(5, "新町").c_str()),
         nullptr,
         {badData, "90% に足りません", "サーバの辞書 5 行、使用中の辞書 10 行"}},
        {"version text that is not Shift-JIS",
         {},
         "",
         "20251031\n\xFF\xFE"
         "2099\n",
         {badVersion, "2行目（版の説明）が Shift-JIS の文字列ではありません"}},
        {"version file of one line", {}, "", "20251031\n", {badVersion, "2行目（版の説明）がありません"}},
        {"version key with letters", {}, "", "2025abc\nx\n", {badVersion, "1行目（版の番号）"}},
        {"version key of 40 digits",
         {},
         "",
         "1234567890123456789012345678901234567890\nx\n",
         {badVersion, "1行目（版の番号）"}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(
            writeFileAtomic(temp.File("server/liveupdate/zipcode/zip.dat"),
                            c.dictionary.empty() ? cp(tokyoLines(10, "新町").c_str()) : c.dictionary));
        ASSERT_TRUE(
            writeFileAtomic(temp.File("server/liveupdate/zipcode/version.txt"),
                            c.versionFile ? std::string(c.versionFile) : cp("20251031\n2025年10月31日版")));
        UpdateServer server = startServer(c.options);
        // A password in the URL is never shown.
        const std::string url = "http://user:secret@" + server.BaseUrl().substr(7);
        const auto [code, out] = runCli(url, "--yes");
        EXPECT_EQ(code, 1) << c.what << "\n" << out;
        for (const std::string& part : c.said)
            EXPECT_NE(out.find(part), std::string::npos) << c.what << "\n" << out;
        EXPECT_EQ(out.find("secret"), std::string::npos) << c.what << "\n" << out;
        // Bad data is not the connection's fault.
        if (c.said[0] == badData || c.said[0] == badVersion) {
            EXPECT_EQ(out.find("インターネット接続"), std::string::npos) << c.what << "\n" << out;
        }
        // A key of any length never reaches the terminal.
        EXPECT_EQ(out.find("1234567890123456789012345678901234567890"), std::string::npos) << c.what;
        EXPECT_EQ(localFiles(), before) << c.what;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Path() / "local/zip"), {}), 2)
            << c.what;
    }
}

TEST_F(ZipUpdateServerTest, TheCommandTakesAChunkedAnswerAndASmallerDictionaryOnPurpose) {
    ASSERT_TRUE(writeFileAtomic(localZip, cp(tokyoLines(10, "旧町").c_str())));
    serveDictionary(tokyoLines(10, "新町"));
    {
        UpdateServer server = startServer({"--chunked", "/liveupdate/zipcode/zip.dat"});
        const auto [code, out] = runCli(server.BaseUrl(), "--yes");
        EXPECT_EQ(code, 0) << out;
        EXPECT_EQ(readTextFile(localZip), cp(tokyoLines(10, "新町").c_str()));
    }
    // A private dictionary of three lines replaces the ten only when asked to.
    serveVersion("20251101\n2025年11月1日版");
    serveDictionary(tokyoLines(3, "私町"));
    UpdateServer server = startServer();
    auto [code, out] = runCli(server.BaseUrl(), "--yes");
    EXPECT_EQ(code, 1) << out;
    EXPECT_NE(out.find("サーバの辞書 3 行、使用中の辞書 10 行"), std::string::npos) << out;
    std::tie(code, out) = runCli(server.BaseUrl(), "--yes --allow-smaller");
    EXPECT_EQ(code, 0) << out;
    EXPECT_EQ(readTextFile(localZip), cp(tokyoLines(3, "私町").c_str()));
    EXPECT_EQ(readTextFile(localVersion), cp("20251101\r\n2025年11月1日版\r\n"));
}

// A server that trickles two bytes a second never stalls, but the whole download has a limit.
TEST_F(ZipUpdateServerTest, TheWholeDownloadHasATimeLimit) {
    serveDictionary(tokyoLines(10, "新町"));
    const std::string before = localFiles();
    UpdateServer server = startServer({"--slow", "/liveupdate/zipcode/zip.dat"});
    HttpOptions options;
    options.TotalTimeoutSeconds = 1;
    CurlHttpClient http(options);
    const ZipDownload download = DownloadZipUpdate(http, server.BaseUrl(), localZip, localVersion);
    EXPECT_FALSE(download.Ok);
    EXPECT_NE(download.Error.find("limit of 1 seconds"), std::string::npos) << download.Error;
    EXPECT_EQ(localFiles(), before);
    const auto [code, out] = runCli(server.BaseUrl(), "--yes --time-limit 1");
    EXPECT_EQ(code, 1) << out;
    EXPECT_NE(out.find("更新データの取得に失敗しました。"), std::string::npos) << out;
    EXPECT_EQ(localFiles(), before);
}

TEST_F(ZipUpdateServerTest, TheCommandChecksItsOptionsBeforePrintingAnything) {
    UpdateServer server = startServer();
    const std::string before = localFiles();
    for (const char* args : {"--proxy user@127.0.0.1:8080", "--proxy 127.0.0.1/x:8080", "--proxy 127.0.0.1:0",
                             "--proxy 127.0.0.1", "--time-limit 0", "--time-limit x"}) {
        const auto [code, out] = runCli(server.BaseUrl(), std::string("--yes ") + args);
        EXPECT_EQ(code, 1) << args;
        EXPECT_EQ(out.find("現在のデータ"), std::string::npos) << args << "\n" << out;
        EXPECT_FALSE(out.empty()) << args; // the reason
    }
    EXPECT_EQ(server.RequestLog(), "");
    EXPECT_EQ(localFiles(), before);
}

} // namespace

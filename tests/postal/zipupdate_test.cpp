// The dictionary update: line breaks, version comparison, pro.dat and the settings, and the check
// and download against a real HTTP server (and tinyproxy) on 127.0.0.1.
#include "CurlHttpClient.h"
#include "IniFile.h"
#include "ProxyFile.h"
#include "ZipUpdate.h"

#include "fileio.h"
#include "sjis.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <tuple>

#include "LocalServers.h"
#include "TempDir.h"

namespace {

std::string cp(const char* utf8) {
    return sjis::fromUtf8(utf8);
}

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

TEST(IsValidZipDictionary, EveryLineIsSevenDigitsCommaText) {
    struct Case {
        std::vector<std::string> lines;
        bool valid;
    } cases[] = {
        {{"1000005,東京都", "0600000,北海道"}, true},
        {{}, false},
        {{"1000005,東京都", ""}, false},
        {{"100000,東京都"}, false},
        {{"10000051,東京都"}, false},
        {{"1000005,"}, false},
        {{"100-0005,東京都"}, false},
        {{"<html>"}, false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        for (const std::string& l : c.lines)
            lines.push_back(sjis::fromUtf8(l));
        std::string error;
        EXPECT_EQ(IsValidZipDictionary(lines, &error), c.valid) << (c.lines.empty() ? "" : c.lines[0]);
        EXPECT_EQ(error.empty(), c.valid);
    }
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

    TempDir temp{"zorvane-update"};
    std::string localVersion = temp.File("local/zip/version.txt");
    std::string localZip = temp.File("local/zip/zip.dat");
};

TEST_F(ZipUpdateServerTest, CheckComparesTheServersVersionKey) {
    UpdateServer server = startServer();
    CurlHttpClient http;
    struct Case {
        const char* local;
        int result;
    } cases[] = {{"20250930", 1}, {"20251031", 0}, {"202510311", 0}, {"20251101", 0}, {"", 1}};
    for (const Case& c : cases)
        EXPECT_EQ(CheckForUpdate(http, server.BaseUrl(), c.local).Result, c.result) << c.local;
    UpdateCheck check = CheckForUpdate(http, server.BaseUrl() + "/", "20250930");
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
    UpdateCheck check = CheckForUpdate(http, "http://127.0.0.1:" + std::to_string(freePort()), "20250930");
    EXPECT_EQ(check.Result, -1);
    EXPECT_FALSE(check.Error.empty());
    UpdateServer server = startServer({"--status", "/liveupdate/zipcode/version.txt=500"});
    check = CheckForUpdate(http, server.BaseUrl(), "20250930");
    EXPECT_EQ(check.Result, -1);
    EXPECT_EQ(check.Error, "HTTP status 500");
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
    const UpdateCheck check = CheckForUpdate(http, server.BaseUrl(), "20250930");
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
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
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
    EXPECT_EQ(CheckForUpdate(http, server.BaseUrl(), "20250930").Result, 1);
    ASSERT_TRUE(DownloadZipUpdate(http, server.BaseUrl(), localZip, localVersion).Ok);
    const std::string log = proxy.Log();
    EXPECT_NE(log.find("GET " + server.BaseUrl() + "/liveupdate/zipcode/version.txt"), std::string::npos)
        << log;
    EXPECT_NE(log.find("GET " + server.BaseUrl() + "/liveupdate/zipcode/zip.dat"), std::string::npos) << log;

    // A proxy that does not answer fails the check; a host that is no host name is refused.
    options.Proxy = {"127.0.0.1", freePort(), "", ""};
    CurlHttpClient down(options);
    EXPECT_EQ(CheckForUpdate(down, server.BaseUrl(), "20250930").Result, -1);
    options.Proxy = {"user@127.0.0.1/", proxy.Port(), "", ""};
    CurlHttpClient odd(options);
    EXPECT_EQ(CheckForUpdate(odd, server.BaseUrl(), "20250930").Result, -1);
}

// zorvane-cli update-zip on a data folder of its own, against the same server.
TEST_F(ZipUpdateServerTest, TheCommandChecksAsksAndReplaces) {
    UpdateServer server = startServer();
    const std::string data = temp.File("local");
    auto run = [&](const std::string& args, const std::string& input) {
        const std::string out = temp.File("out.txt");
        const std::string command = "printf '" + input + "' | ZORVANE_DATA_DIR='" + data +
                                    "' '" ZORVANE_CLI "' update-zip --url " + server.BaseUrl() + " " + args +
                                    " >'" + out + "' 2>&1";
        const int status = std::system(command.c_str());
        return std::make_pair(WIFEXITED(status) ? WEXITSTATUS(status) : -1, readTextFile(out));
    };
    const std::string before = localFiles();
    auto [code, out] = run("", "n\\n");
    EXPECT_EQ(code, 0) << out;
    EXPECT_NE(out.find("更新を行いますか？"), std::string::npos) << out;
    EXPECT_EQ(localFiles(), before);
    std::tie(code, out) = run("--yes", "");
    EXPECT_EQ(code, 0) << out;
    EXPECT_NE(out.find("更新しました。"), std::string::npos) << out;
    EXPECT_EQ(readTextFile(localVersion), cp("20251031\r\n2025年10月31日版データ\r\n"));
    std::tie(code, out) = run("--yes", "");
    EXPECT_EQ(code, 0) << out;
    EXPECT_NE(out.find("データの更新はありませんでした。"), std::string::npos) << out;
    std::tie(code, out) = run("--yes --proxy 127.0.0.1:" + std::to_string(freePort()), "");
    EXPECT_EQ(code, 1) << out;
    EXPECT_NE(out.find("更新データを確認できませんでした。"), std::string::npos) << out;
}

} // namespace

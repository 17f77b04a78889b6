// The update dialog driven by its control names against update_server.py (and tinyproxy) on
// 127.0.0.1, with a data folder of its own.
#include "UnitZipUpdate.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "Cp932Text.h"
#include "LocalServers.h"
#include "RecordedMessages.h"
#include "TempDir.h"
#include "WidgetTestSupport.h"
#include "fileio.h"
#include "sjis.h"

namespace {

const QString NoUpdate = QStringLiteral("データの更新はありませんでした。");
const QString CheckFailed = QStringLiteral("更新データを確認できませんでした。\n"
                                           "インターネット接続がされているか確認して下さい。\n"
                                           "セキュリティソフトを使っている場合はそちらも確認してください。");
const QString Question = QStringLiteral("新しい更新データがありました\n"
                                        "更新を行いますか？\n"
                                        "データサイズが大きいため、接続速度によっては時間がかかります。");
const QString Updated = QStringLiteral("更新しました。");
const QString DownloadFailed =
    QStringLiteral("更新データの取得に失敗しました。\n"
                   "インターネット接続がされているか確認してください。\n"
                   "セキュリティソフトを使っている場合はそちらも確認してください。");

class FormZipUpdateTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(temp.Path() / "server/liveupdate/zipcode");
        std::filesystem::create_directories(temp.Path() / "data/zip");
        serve("version.txt", "20251031\n2025年10月31日版データ");
        serve("zip.dat", "1000005,東京都千代田区丸の内\r\n1000004,東京都千代田区大手町\r\n");
        ASSERT_TRUE(
            writeFileAtomic(folder.ZipVersionFileName(), cp("20250930\r\n2025年9月30日版データ\r\n")));
        ASSERT_TRUE(writeFileAtomic(folder.ZipFileName(), cp("1000001,東京都千代田区千代田\r\n")));
        HttpOptions options;
        options.StallTimeoutSeconds = 600; // a stalled answer ends only when the user stops it
        form.SetHttpOptions(options);
    }
    void TearDown() override {
        EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('|').toStdString();
        form.hide();
    }

    void serve(const char* name, const char* utf8) {
        ASSERT_TRUE(writeFileAtomic(temp.File(std::string("server/liveupdate/zipcode/") + name), cp(utf8)));
    }
    // The server (in place of the last one), with config.ini pointing the update at it.
    void startServer(std::vector<std::string> options = {}) {
        server.reset();
        server.emplace(temp.File("server"), temp.File("requests.log"), std::move(options));
        useUrl(server->BaseUrl());
    }
    void useUrl(const std::string& url) {
        ASSERT_TRUE(writeFileAtomic(folder.ConfigFileName(), "[UPDATE]\r\nUPDATE_URL=" + url + "\r\n"));
    }
    void show() {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    std::string localFiles() const {
        return readTextFile(folder.ZipVersionFileName()) + "|" + readTextFile(folder.ZipFileName());
    }
    QLineEdit* edit(const char* name) { return child<QLineEdit>(form, name); }
    QPushButton* button(const char* name) { return child<QPushButton>(form, name); }
    QWidget* panel() { return child<QWidget>(form, "Panel1"); }
    void check() { QTest::mouseClick(button("Button1"), Qt::LeftButton); }
    bool waitForIdle() {
        return QTest::qWaitFor([this] { return !form.Downloading(); }, 20000);
    }
    // Idle: every control usable, the panel hidden, the dialog closable.
    void expectIdle() {
        for (const char* name : {"Button1", "Btn_Cancel"})
            EXPECT_TRUE(button(name)->isEnabled()) << name;
        for (const char* name : {"LabeledEdit1", "LabeledEdit2"})
            EXPECT_TRUE(edit(name)->isEnabled()) << name;
        EXPECT_FALSE(panel()->isVisible());
        EXPECT_TRUE(form.CloseAllowed());
    }

    TempDir temp{"zorvane-zipupdate-form"};
    DataFolder folder{temp.File("data")};
    RecordedMessages messages;
    Tzip_update form{folder};
    std::optional<UpdateServer> server;
};

TEST_F(FormZipUpdateTest, CheckWithoutNewerDataChangesNothing) {
    struct Case {
        const char* what;
        const char* localVersion;
        std::vector<std::string> serverOptions;
        QString message;
    } cases[] = {
        {"equal key", "20251031\r\n2025年10月31日版\r\n", {}, NoUpdate},
        {"longer local key with the same start", "202510311\r\nx\r\n", {}, NoUpdate},
        {"server error",
         "20250930\r\nx\r\n",
         {"--status", "/liveupdate/zipcode/version.txt=500"},
         CheckFailed},
        // The server answered with a version file that says nothing: not the connection's fault.
        {"server version of one line",
         "20250930\r\nx\r\n",
         {},
         QStringLiteral("更新サーバの版情報が正しくないため、更新を確認できませんでした。\n"
                        "版情報の2行目（版の説明）がありません")},
    };
    show();
    for (const Case& c : cases) {
        serve("version.txt", c.message == NoUpdate || c.message == CheckFailed
                                 ? "20251031\n2025年10月31日版データ"
                                 : "20251031\n");
        ASSERT_TRUE(writeFileAtomic(folder.ZipVersionFileName(), cp(c.localVersion)));
        form.ReadVersionFile();
        const std::string before = localFiles();
        startServer(c.serverOptions);
        check();
        EXPECT_EQ(messages.take(), QStringList{c.message}) << c.what;
        EXPECT_EQ(localFiles(), before) << c.what;
        expectIdle();
    }
    // No server at all.
    useUrl("http://127.0.0.1:" + std::to_string(FreePort()));
    check();
    EXPECT_EQ(messages.kinds, std::vector<MessageKind>{MessageKind::Error});
    EXPECT_EQ(messages.take(), QStringList{CheckFailed});
}

TEST_F(FormZipUpdateTest, NewerDataIsDownloadedOnYesAndShown) {
    startServer();
    show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("新しい郵便番号データの取得"));
    EXPECT_EQ(edit("Edit1")->text(), QStringLiteral("2025年9月30日版データ"));
    EXPECT_TRUE(edit("Edit1")->isReadOnly());

    // No: nothing is fetched.
    const std::string before = localFiles();
    messages.answers = {false};
    check();
    EXPECT_EQ(messages.take(), QStringList{Question});
    EXPECT_FALSE(form.Downloading());
    EXPECT_EQ(localFiles(), before);

    messages.answers = {true};
    check();
    EXPECT_TRUE(form.Downloading());
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(messages.take(), (QStringList{Question, Updated}));
    EXPECT_EQ(readTextFile(folder.ZipVersionFileName()), cp("20251031\r\n2025年10月31日版データ\r\n"));
    EXPECT_EQ(readTextFile(folder.ZipFileName()),
              cp("1000005,東京都千代田区丸の内\r\n1000004,東京都千代田区大手町\r\n"));
    EXPECT_EQ(edit("Edit1")->text(), QStringLiteral("2025年10月31日版データ"));
    expectIdle();

    // The dialog now holds the new key: the same server has nothing newer.
    check();
    EXPECT_EQ(messages.take(), QStringList{NoUpdate});
}

TEST_F(FormZipUpdateTest, AFailedDownloadReportsAndKeepsBothFiles) {
    struct Case {
        const char* what;
        std::vector<std::string> options;
        const char* dictionary;
        QString message;
    } cases[] = {
        {"404 for the dictionary", {"--status", "/liveupdate/zipcode/zip.dat=404"}, nullptr, DownloadFailed},
        {"cut short without a length",
         {"--close-delimited", "/liveupdate/zipcode/zip.dat"},
         nullptr,
         DownloadFailed},
        {"not a dictionary",
         {},
         "<html><body>Not Found</body></html>\n",
         QStringLiteral("更新データが正しくないため、郵便番号データを置き換えませんでした。\n"
                        "zip.dat: サーバの辞書の 1 行目: 「7桁の数字,住所」の形ではありません"
                        "（サーバの辞書 1 行、使用中の辞書 1 行）")},
    };
    show();
    for (const Case& c : cases) {
        if (c.dictionary)
            serve("zip.dat", c.dictionary);
        const std::string before = localFiles();
        startServer(c.options);
        messages.answers = {true};
        check();
        ASSERT_TRUE(waitForIdle()) << c.what;
        EXPECT_EQ(messages.take(), (QStringList{Question, c.message})) << c.what;
        EXPECT_EQ(localFiles(), before) << c.what;
        EXPECT_EQ(edit("Edit1")->text(), QStringLiteral("2025年9月30日版データ"));
        expectIdle();
    }
}

// A version file that says nothing usable is the server's fault, not the connection's.
TEST_F(FormZipUpdateTest, ABadServerVersionFileIsReportedAsSuch) {
    struct Case {
        const char* version;
        const char* reason;
    } cases[] = {
        {"20251031\n", "2行目（版の説明）がありません"},
        {"2025abc\nx\n", "1行目（版の番号）"},
    };
    show();
    for (const Case& c : cases) {
        serve("version.txt", c.version);
        const std::string before = localFiles();
        startServer();
        check();
        ASSERT_TRUE(waitForIdle()) << c.version;
        const QStringList shown = messages.take();
        ASSERT_EQ(shown.size(), 1) << c.version;
        EXPECT_TRUE(shown[0].startsWith(
            QStringLiteral("更新サーバの版情報が正しくないため、更新を確認できませんでした。\n")))
            << shown[0].toStdString();
        EXPECT_TRUE(shown[0].contains(QString::fromUtf8(c.reason))) << shown[0].toStdString();
        EXPECT_FALSE(shown[0].contains(QStringLiteral("インターネット接続"))) << shown[0].toStdString();
        EXPECT_EQ(localFiles(), before) << c.version;
        expectIdle();
    }
}

TEST_F(FormZipUpdateTest, AServerVersionFileWithCrLfShowsItsText) {
    serve("version.txt", "20251031\r\n2025年10月31日版データ\r\n");
    startServer();
    show();
    messages.answers = {true};
    check();
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(messages.take(), (QStringList{Question, Updated}));
    EXPECT_EQ(edit("Edit1")->text(), QStringLiteral("2025年10月31日版データ"));
    // The next showing reads the same text back from the saved file.
    form.hide();
    show();
    EXPECT_EQ(edit("Edit1")->text(), QStringLiteral("2025年10月31日版データ"));
}

TEST_F(FormZipUpdateTest, DuringADownloadTheDialogCannotCloseButCanStop) {
    startServer({"--stall", "/liveupdate/zipcode/zip.dat"});
    show();
    const std::string before = localFiles();
    messages.answers = {true};
    check();
    ASSERT_TRUE(form.Downloading());
    EXPECT_EQ(messages.take(), QStringList{Question});
    EXPECT_TRUE(panel()->isVisible());
    for (const char* name : {"Button1", "Btn_Cancel"})
        EXPECT_FALSE(button(name)->isEnabled()) << name;
    for (const char* name : {"LabeledEdit1", "LabeledEdit2"})
        EXPECT_FALSE(edit(name)->isEnabled()) << name;

    // The window's close button and Escape are refused with the reason; the dialog stays open.
    const QString refused = QStringLiteral("更新データのダウンロード中は閉じることができません。\n"
                                           "中止する場合は「中止」を押してください。");
    EXPECT_FALSE(form.close());
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(messages.take(), (QStringList{refused, refused}));
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.Downloading());

    // The server never answers; the stop ends the request at once and nothing is written.
    QTest::mouseClick(button("BtnStop"), Qt::LeftButton);
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(messages.take(), QStringList{QStringLiteral("更新を中止しました。")});
    EXPECT_EQ(localFiles(), before);
    expectIdle();
    EXPECT_TRUE(form.close());
}

TEST_F(FormZipUpdateTest, TheProxyFieldsAreUsedAndKeptInProDat) {
    startServer();
    TinyProxy proxy(temp.Str());
    show();
    EXPECT_EQ(edit("LabeledEdit1")->text(), QString());
    EXPECT_FALSE(edit("LabeledEdit1")->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_FALSE(edit("LabeledEdit2")->testAttribute(Qt::WA_InputMethodEnabled));

    // The port field takes digits only.
    edit("LabeledEdit1")->setText(QStringLiteral(" 127.0.0.1 "));
    QTest::keyClicks(edit("LabeledEdit2"), QStringLiteral("a") + QString::number(proxy.Port()) + "x-");
    EXPECT_EQ(edit("LabeledEdit2")->text(), QString::number(proxy.Port()));

    messages.answers = {true};
    check();
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(messages.take(), (QStringList{Question, Updated}));
    const std::string log = proxy.Log();
    EXPECT_NE(log.find("GET " + server->BaseUrl() + "/liveupdate/zipcode/version.txt"), std::string::npos)
        << log;
    EXPECT_NE(log.find("GET " + server->BaseUrl() + "/liveupdate/zipcode/zip.dat"), std::string::npos) << log;

    // 閉じる writes both fields as they stand; the next showing reads them back.
    QTest::mouseClick(button("Btn_Cancel"), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(readTextFile(folder.ProxyFileName()),
              " 127.0.0.1 \r\n" + std::to_string(proxy.Port()) + "\r\n");
    edit("LabeledEdit1")->clear();
    edit("LabeledEdit2")->clear();
    show();
    EXPECT_EQ(edit("LabeledEdit1")->text(), QStringLiteral(" 127.0.0.1 "));
    EXPECT_EQ(edit("LabeledEdit2")->text(), QString::number(proxy.Port()));

    // A port out of range is emptied and means no proxy: the request goes straight to the server.
    edit("LabeledEdit2")->setText(QStringLiteral("99999"));
    check();
    EXPECT_EQ(messages.take(), QStringList{NoUpdate});
    EXPECT_EQ(edit("LabeledEdit2")->text(), QString());
    EXPECT_EQ(proxy.Log().find("GET", log.size()), std::string::npos);

    // Closing writes pro.dat even when nothing changed.
    std::filesystem::remove(folder.ProxyFileName());
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(readTextFile(folder.ProxyFileName()), " 127.0.0.1 \r\n\r\n");
}

} // namespace

// zorvane-cli send-mail: the mail run of the mail window from the command line, with the data
// folder's mail.dat; for real against the aiosmtpd server of the mail tests, and as a dry run.
#include "CliRun.h"
#include "MailMessage.h"
#include "PzConv.h"
#include "ServerProcess.h"
#include "TempDir.h"
#include "ThMailConfig.h"
#include "UnitUserInfo.h"
#include "fileio.h"
#include "sjis.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

using sjis::fromUtf8;

class SendMailCommandTest : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir.File("data"));
        std::filesystem::create_directories(dir.File("config"));
        writeBook();
    }

    // Three records whose reading order differs from the book order; one has no address.
    void writeBook() {
        TUserInfoList book;
        auto add = [&](const char* kana, const char* family, const char* given, const char* mail) {
            TUserInfo* r = book.Add(std::make_unique<TUserInfo>());
            r->CommonUseTypePersonal = true;
            r->PerSonalKana_1 = fromUtf8(kana);
            r->PerSonalName_1 = fromUtf8(family);
            r->PerSonalName_2 = fromUtf8(given);
            r->PerSonalHonorificTitle = fromUtf8("様");
            r->PerSonalMail_1 = mail;
            r->CommonInsertStr_1 = fromUtf8(given);
        };
        add("ワタナベ", "渡辺", "健", "ken@example.jp");
        add("ナカムラ", "中村", "実", "");
        add("アオキ", "青木", "花子", "hanako@example.jp");
        ASSERT_TRUE(book.SaveToFile(dir.File("book.ZVN")));
    }

    void writeMailSettings(int port, const std::string& password = "s3cret") {
        TthMailConfig config(dir.File("config/Brimlow/Zorvane"));
        config.SenderName = fromUtf8("山田商店");
        config.SenderMailAddress = "shop@example.jp";
        config.SMTPServerAddress = "127.0.0.1";
        config.SMTPPortNo = port;
        config.UseSmtpAuth = true;
        config.SMTPAccount = "shop";
        config.SMTPPassword = password;
        ASSERT_TRUE(config.SaveToFile(dir.File("data/mail.dat")));
    }
    void writeFile(const std::string& name, const std::string& bytes) {
        std::ofstream(dir.File(name), std::ios::binary | std::ios::trunc) << bytes;
    }

    // File names are taken in the test folder.
    CliResult run(std::vector<std::string> args) {
        for (std::string& arg : args)
            if (arg.ends_with(".ZVN") || arg.ends_with(".txt") || arg.ends_with(".mtl"))
                arg = dir.File(arg);
        args.insert(args.begin(), "send-mail");
        return RunProgram(ZORVANE_CLI, args, dir.Str(), "",
                          "ZORVANE_DATA_DIR=" + ShellQuote(dir.File("data")) +
                              " XDG_CONFIG_HOME=" + ShellQuote(dir.File("config")) + " ");
    }

    TempDir dir{"zorvane-sendmail"};
};

TEST_F(SendMailCommandTest, DryRunWritesEveryMessageAndConnectsToNothing) {
    writeMailSettings(1); // nothing listens there
    // The same body as UTF-8 and as Shift-JIS.
    const std::string body = "[NAME] [name_title]\n会員：[STR_1]\n";
    for (const std::string& bytes : {body, fromUtf8(body)}) {
        writeFile("body.txt", bytes);
        const CliResult r =
            run({"book.ZVN", "--subject", "[Name]様へ", "--body-file", "body.txt", "--dry-run"});
        EXPECT_EQ(r.code, 0) << r.err;
        // No connecting or disconnecting, and the same numbers as the separators: over the mails
        // that would go.
        EXPECT_EQ(r.err,
                  "1/2 <hanako@example.jp> ISO-2022-JP\n2/2 <ken@example.jp> ISO-2022-JP\n"
                  "送信処理が完了しました\nメールアドレスが登録されていない 1 件には送信しませんでした\n");

        // In reading order: 青木 before 渡辺. The bytes are the message builder's, Date and
        // Message-ID aside.
        const std::size_t second = r.out.find("--- 2/2 <ken@example.jp> ISO-2022-JP\n");
        ASSERT_EQ(r.out.rfind("--- 1/2 <hanako@example.jp> ISO-2022-JP\n", 0), 0u) << r.out;
        ASSERT_NE(second, std::string::npos);
        std::string first = r.out.substr(std::strlen("--- 1/2 <hanako@example.jp> ISO-2022-JP\n"),
                                         second - std::strlen("--- 1/2 <hanako@example.jp> ISO-2022-JP\n"));
        MailRecipient hanako;
        hanako.MailAddress = "hanako@example.jp";
        hanako.Values = {fromUtf8("青木 花子"), fromUtf8("様"), fromUtf8("花子"), "", "", ""};
        const std::size_t date = first.find("Date: ");
        const std::size_t afterId = first.find("\r\n", first.find("Message-ID: ")) + 2;
        const MailStamp stamp{
            first.substr(date + 6, first.find("\r\n", date) - date - 6),
            first.substr(first.find("Message-ID: ") + 12, afterId - 2 - first.find("Message-ID: ") - 12)};
        EXPECT_EQ(first, BuildMailMessage(fromUtf8("山田商店"), "shop@example.jp", hanako,
                                          fromUtf8("[Name]様へ"), fromUtf8(body), stamp)
                             .Bytes);
    }
}

TEST_F(SendMailCommandTest, DryRunNamesTheMessagesThatGoAsUtf8) {
    writeMailSettings(1);
    writeFile("body.txt", "[NAME] 様\n");
    const CliResult r =
        run({"book.ZVN", "--subject", "㈱山田商店からのご案内", "--body-file", "body.txt", "--dry-run"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out.rfind("--- 1/2 <hanako@example.jp> UTF-8\n", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("\n--- 2/2 <ken@example.jp> UTF-8\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Content-Type: text/plain;charset=\"UTF-8\";\r\n"), std::string::npos);
}

TEST_F(SendMailCommandTest, SendsOverTheConfiguredServer) {
    ServerProcess server({ZORVANE_PYTHON3, ZORVANE_MAIL_SERVERS_DIR "/smtp_server.py", dir.Str(), "--user",
                          "shop", "--password", "s3cret"},
                         dir.File("smtp.err"));
    writeMailSettings(server.Port());
    writeFile("news.mtl", fromUtf8("[NAME]様 ご案内\r\n本文一行目\r\n[STR_1]さんへ\r\n"));
    CliResult r = run({"book.ZVN", "--template", "news.mtl"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "送信処理が完了しました\nメールアドレスが登録されていない 1 件には送信しませんでした\n");
    EXPECT_NE(r.err.find("<ken@example.jp> に送信中････3/3\n"), std::string::npos) << r.err;
    nlohmann::json first = nlohmann::json::parse(std::ifstream(dir.File("001.json")));
    EXPECT_EQ(first["subject"], "青木 花子様 ご案内");
    EXPECT_EQ(first["rcpt_tos"], nlohmann::json::array({"hanako@example.jp"}));
    EXPECT_EQ(nlohmann::json::parse(std::ifstream(dir.File("002.json")))["subject"], "渡辺 健様 ご案内");

    // A refused login: the window's message, and not 0.
    writeMailSettings(server.Port(), "wrong");
    r = run({"book.ZVN", "--template", "news.mtl"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out.rfind("接続中にエラーが発生しました\nサーバーの応答：535", 0), 0u) << r.out;
    EXPECT_FALSE(std::filesystem::exists(dir.File("003.json")));
}

TEST_F(SendMailCommandTest, RefusesWhatTheWindowRefuses) {
    writeFile("body.txt", "hello");
    CliResult r = run({"book.ZVN", "--subject", "s", "--body-file", "body.txt", "--dry-run"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err,
              "メール送信設定が完了していないため使用できません\n設定ボタンから設定を行ってください\n");

    writeMailSettings(25);
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"book.ZVN", "--subject", "s"},
             {"book.ZVN", "--subject", "s", "--body-file", "body.txt", "--template", "x.mtl"},
             {"--template", "x.mtl"}}) {
        r = run(args);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.err.rfind("使い方: zorvane-cli send-mail BOOK.ZVN", 0), 0u) << r.err;
    }

    // A body with a character Shift-JIS cannot hold: named with its line, nothing sent.
    writeFile("body.txt", "一行目\n二行目 \xF0\x9F\x98\x80\n");
    r = run({"book.ZVN", "--subject", "s", "--body-file", "body.txt", "--dry-run"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, dir.File("body.txt") + ": 2 行目に Shift-JIS で表せない文字があります\n");
    EXPECT_EQ(r.out, "");

    // Mail settings cut short: the window's message, then where the file broke off.
    writeFile("body.txt", "hello");
    std::string settings;
    ASSERT_TRUE(readWholeFile(dir.File("data/mail.dat"), settings));
    writeFile("data/mail.dat", settings.substr(0, settings.size() / 2));
    r = run({"book.ZVN", "--subject", "s", "--body-file", "body.txt", "--dry-run"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(
        r.err.rfind("設定ファイルが破損しているため設定を読み込めません\n" + dir.File("data/mail.dat") + ": ",
                    0),
        0u)
        << r.err;
    EXPECT_TRUE(r.err.ends_with(" バイト目: 14 項目のうち 7 番目の項目の途中でファイルが終わっています\n"))
        << r.err;
}

} // namespace

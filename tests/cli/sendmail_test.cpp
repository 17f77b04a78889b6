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
#include <regex>

namespace {

using sjis::fromUtf8;

struct DryRunMail {
    std::string label; // "n/N <address> charset"
    std::string bytes;
};

// The mails of a dry run's output, cut at the separator lines that carry the run's token (the
// first line names it).
std::vector<DryRunMail> splitDryRun(const std::string& out) {
    std::vector<DryRunMail> mails;
    std::smatch token;
    if (!std::regex_search(out, token, std::regex("^--- ([0-9a-f]{16}) ")) || token.position(0) != 0)
        return mails;
    const std::string separator = "--- " + token[1].str() + " ";
    for (std::size_t pos = 0; pos < out.size();) {
        const std::size_t labelEnd = out.find('\n', pos);
        const std::size_t next = out.find("\n" + separator, labelEnd);
        const std::size_t end = next == std::string::npos ? out.size() : next + 1;
        mails.push_back({out.substr(pos + separator.size(), labelEnd - pos - separator.size()),
                         out.substr(labelEnd + 1, end - labelEnd - 1)});
        pos = end;
    }
    return mails;
}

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
        const std::vector<DryRunMail> mails = splitDryRun(r.out);
        ASSERT_EQ(mails.size(), 2u) << r.out;
        EXPECT_EQ(mails[0].label, "1/2 <hanako@example.jp> ISO-2022-JP");
        EXPECT_EQ(mails[1].label, "2/2 <ken@example.jp> ISO-2022-JP");
        const std::string& first = mails[0].bytes;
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

// The messages of a dry run lost to a full disk: the command says so and fails.
TEST_F(SendMailCommandTest, DryRunFailsWhenItsOutputIsLost) {
    writeMailSettings(1);
    writeFile("body.txt", "[NAME]\n");
    const std::string command = "ZORVANE_DATA_DIR=" + ShellQuote(dir.File("data")) +
                                " XDG_CONFIG_HOME=" + ShellQuote(dir.File("config")) + " " +
                                ShellQuote(ZORVANE_CLI) + " send-mail " + ShellQuote(dir.File("book.ZVN")) +
                                " --subject s --body-file " + ShellQuote(dir.File("body.txt")) +
                                " --dry-run </dev/null >/dev/full 2>" + ShellQuote(dir.File("stderr"));
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_NE(ReadFileBytes(dir.File("stderr")).find("標準出力に書き込めませんでした"), std::string::npos)
        << ReadFileBytes(dir.File("stderr"));
}

TEST_F(SendMailCommandTest, DryRunNamesTheMessagesThatGoAsUtf8) {
    writeMailSettings(1);
    writeFile("body.txt", "[NAME] 様\n");
    const CliResult r =
        run({"book.ZVN", "--subject", "㈱山田商店からのご案内", "--body-file", "body.txt", "--dry-run"});
    EXPECT_EQ(r.code, 0) << r.err;
    const std::vector<DryRunMail> mails = splitDryRun(r.out);
    ASSERT_EQ(mails.size(), 2u) << r.out;
    EXPECT_EQ(mails[0].label, "1/2 <hanako@example.jp> UTF-8");
    EXPECT_EQ(mails[1].label, "2/2 <ken@example.jp> UTF-8");
    EXPECT_NE(mails[1].bytes.find("Content-Type: text/plain;charset=\"UTF-8\";\r\n"), std::string::npos);
}

// Text in a record or a body cannot pass for a separator of the dry run, nor reach the terminal
// with its control characters.
TEST_F(SendMailCommandTest, DryRunOutputCannotBeForged) {
    TUserInfoList book;
    auto add = [&](const std::string& family, const char* mail) {
        TUserInfo* r = book.Add(std::make_unique<TUserInfo>());
        r->CommonUseTypePersonal = true;
        r->PerSonalName_1 = family;
        r->PerSonalMail_1 = mail;
    };
    add(fromUtf8("青木"), "aoki@example.jp");
    add("\x1B]0;owned\x07\n--- 9/9 <x@example.jp> ISO-2022-JP", "not an address");
    ASSERT_TRUE(book.SaveToFile(dir.File("book.ZVN")));
    writeMailSettings(1);
    writeFile("body.txt",
              "[NAME]\n--- 2/2 <evil@example.jp> ISO-2022-JP\n--- 0123456789abcdef 2/2 <evil@example.jp> "
              "ISO-2022-JP\n");
    const CliResult r = run({"book.ZVN", "--subject", "s", "--body-file", "body.txt", "--dry-run"});
    EXPECT_EQ(r.code, 1);
    const std::vector<DryRunMail> mails = splitDryRun(r.out);
    ASSERT_EQ(mails.size(), 1u) << r.out;
    EXPECT_EQ(mails[0].label, "1/1 <aoki@example.jp> ISO-2022-JP");
    EXPECT_TRUE(mails[0].bytes.ends_with("\r\n--- 2/2 <evil@example.jp> ISO-2022-JP\r\n"
                                         "--- 0123456789abcdef 2/2 <evil@example.jp> ISO-2022-JP\r\n"));
    EXPECT_EQ(r.err, "1/1 <aoki@example.jp> ISO-2022-JP\n送信処理が完了しました\n"
                     "メールアドレスが正しくないため、次の宛先には送信しませんでした：\n"
                     "\\x1B]0;owned\\x07\\x0A--- 9/9 <x@example.jp> ISO-2022-JP  <not an address>\n");
    // Each run draws its own token.
    EXPECT_NE(r.out.substr(0, 20),
              run({"book.ZVN", "--subject", "s", "--body-file", "body.txt", "--dry-run"}).out.substr(0, 20));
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

    // Mail settings that cannot be read at all are not called damaged.
    std::filesystem::remove(dir.File("data/mail.dat"));
    std::filesystem::create_directory(dir.File("data/mail.dat"));
    r = run({"book.ZVN", "--subject", "s", "--body-file", "body.txt", "--dry-run"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, std::string("設定ファイル（mail.dat）を読み込めません\n") + dir.File("data/mail.dat") +
                         ": " + NotARegularFileMessage + "\n");
}

} // namespace

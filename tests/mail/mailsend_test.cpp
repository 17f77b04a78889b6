// Send runs against real servers on 127.0.0.1: aiosmtpd for SMTP (with AUTH PLAIN and LOGIN) and
// Twisted's POP3 server; both record what they see in the test's own folder.
#include "Base64.h"
#include "CurlMailTransport.h"
#include "MailSendRun.h"

#include "UnitUserInfo.h"
#include "sjis.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ServerProcess.h"
#include "TempDir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

using sjis::fromUtf8;

namespace {

class RecordingProgress : public SendMailProgress {
public:
    std::vector<std::string> texts; // UTF-8
    std::pair<int, int> range{-1, -1};
    std::vector<int> positions;
    std::function<bool(const std::vector<std::string>&)> cancelWhen;

    void SetRange(int minimum, int maximum) override { range = {minimum, maximum}; }
    void SetPosition(int position) override { positions.push_back(position); }
    void SetStatusText(const std::string& text) override { texts.push_back(sjis::toUtf8(text)); }
    bool CancelRequested() override { return cancelWhen && cancelWhen(texts); }
};

MailRecipient person(const char* family, const char* given, const char* address) {
    TUserInfo record;
    record.PerSonalName_1 = fromUtf8(family);
    record.PerSonalName_2 = fromUtf8(given);
    record.PerSonalHonorificTitle = fromUtf8("様");
    record.PerSonalMail_1 = address;
    record.CommonUseTypePersonal = true;
    return MailRecipientOf(record);
}

class MailSendTest : public ::testing::Test {
protected:
    TempDir dir{"zorvane-mail"};
    std::unique_ptr<ServerProcess> smtp, pop3;
    const std::string smtpUser = "shop", smtpPassword = "s3cret";
    const std::string popUser = "popuser", popPassword = "p0p";

    void StartSmtp(std::vector<std::string> options = {}) {
        std::vector<std::string> argv = {ZORVANE_PYTHON3, ZORVANE_MAIL_TEST_DIR "/servers/smtp_server.py",
                                         dir.Str(),       "--user",
                                         smtpUser,        "--password",
                                         smtpPassword};
        argv.insert(argv.end(), options.begin(), options.end());
        smtp = std::make_unique<ServerProcess>(argv, dir.File("smtp.err"));
    }
    void StartPop3() {
        pop3 = std::make_unique<ServerProcess>(
            std::vector<std::string>{ZORVANE_PYTHON3, ZORVANE_MAIL_TEST_DIR "/servers/pop3_server.py",
                                     dir.Str(), "--user", popUser, "--password", popPassword},
            dir.File("pop3.err"));
    }

    SendMailSettings Settings() const {
        SendMailSettings s;
        s.SenderName = fromUtf8("山田商店");
        s.SenderMailAddress = "shop@example.jp";
        s.Smtp = {"127.0.0.1", smtp ? smtp->Port() : 0, true, smtpUser, smtpPassword};
        if (pop3) {
            s.UsePopBeforeSMTP = true;
            s.Pop3 = {"127.0.0.1", pop3->Port(), true, popUser, popPassword};
        }
        return s;
    }

    SendMailResult Run(const SendMailSettings& settings, std::vector<MailRecipient> recipients,
                       const char* subject, const char* body, RecordingProgress& progress,
                       const std::string& caFile = {}) {
        // No pause while logged in to POP3: the servers' events show the order without it.
        CurlMailTransport transport(std::chrono::milliseconds(0), caFile);
        return MailSendRun(settings, std::move(recipients), fromUtf8(subject), fromUtf8(body))
            .Execute(transport, progress);
    }

    // The messages the SMTP server accepted, in order, as Python's email package read them.
    std::vector<nlohmann::json> Received() const {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            if (entry.path().extension() == ".json")
                files.push_back(entry.path().string());
        std::sort(files.begin(), files.end());
        std::vector<nlohmann::json> out;
        for (const std::string& f : files)
            out.push_back(nlohmann::json::parse(std::ifstream(f)));
        return out;
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> lines;
        std::ifstream in(dir.File("events.log"));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
};

std::string normalised(std::string body) {
    std::string out;
    for (char c : body)
        if (c != '\r')
            out += c;
    return out;
}

} // namespace

TEST_F(MailSendTest, ThreeRecipientsArrivePersonalisedOverOneConnection) {
    StartSmtp();
    TUserInfo office;
    office.PerSonalName_1 = fromUtf8("鈴木");
    office.PerSonalName_2 = fromUtf8("花子");
    office.PerSonalHonorificTitle = fromUtf8("御中");
    office.PerSonalMail_1 = "hanako@home.example";
    office.OfficeMail_1 = "suzuki@office.example";
    office.CommonInsertStr_1 = fromUtf8("ｶﾞｲﾄﾞ 第2版");
    std::vector<MailRecipient> recipients = {person("山田", "太郎", "taro@example.jp"),
                                             MailRecipientOf(office),
                                             person("佐藤", "次郎", "jiro@example.com")};
    RecordingProgress progress;
    SendMailResult result = Run(Settings(), recipients, "[name]様へ 新製品のご案内",
                                "[NAME] [Name_Title]\n\n資料：[STR_1]\n.\n以上", progress);

    EXPECT_TRUE(result.AllSent());
    EXPECT_EQ(result.Sent, 3);
    EXPECT_EQ(sjis::toUtf8(CompletionMessage(result)), "送信処理が完了しました");
    EXPECT_EQ(progress.texts,
              (std::vector<std::string>{"初期化中････", "接続中････", "<taro@example.jp> に送信中････1/3",
                                        "<suzuki@office.example> に送信中････2/3",
                                        "<jiro@example.com> に送信中････3/3", "切断中････"}));
    EXPECT_EQ(progress.range, std::make_pair(0, 3));
    EXPECT_EQ(progress.positions, (std::vector<int>{0, 1, 2, 3}));

    const std::vector<nlohmann::json> mails = Received();
    ASSERT_EQ(mails.size(), 3u);
    const char* expectedTo[] = {"taro@example.jp", "suzuki@office.example", "jiro@example.com"};
    const char* expectedSubject[] = {"山田 太郎様へ 新製品のご案内", "鈴木 花子様へ 新製品のご案内",
                                     "佐藤 次郎様へ 新製品のご案内"};
    const char* expectedBody[] = {"山田 太郎 様\n\n資料：\n.\n以上\n",
                                  "鈴木 花子 御中\n\n資料：ガイド 第2版\n.\n以上\n",
                                  "佐藤 次郎 様\n\n資料：\n.\n以上\n"};
    for (std::size_t i = 0; i < 3; ++i) {
        const nlohmann::json& m = mails[i];
        EXPECT_EQ(m["rcpt_tos"], nlohmann::json::array({expectedTo[i]}));
        EXPECT_EQ(m["mail_from"], "shop@example.jp");
        EXPECT_EQ(m["to"], expectedTo[i]);
        EXPECT_EQ(m["subject"], expectedSubject[i]);
        EXPECT_EQ(normalised(m["body"]), expectedBody[i]);
        EXPECT_EQ(m["from"], "山田商店 <shop@example.jp>");
        EXPECT_EQ(m["charset"], "iso-2022-jp");
        EXPECT_EQ(m["connection"], 1);
    }
    EXPECT_EQ(Events(), (std::vector<std::string>{"smtp connect 1", "smtp auth PLAIN ok"}));
}

// Python's email package reads every message exactly as it was typed: characters outside JIS
// X 0208 (and the half-width katakana beside them) go as UTF-8, every other message as before.
TEST_F(MailSendTest, EveryMessageDecodesToTheTextThatWasTyped) {
    StartSmtp();
    auto withInsert = [](const char* family, const char* given, const char* address, const char* insert) {
        TUserInfo record;
        record.PerSonalName_1 = fromUtf8(family);
        record.PerSonalName_2 = fromUtf8(given);
        record.PerSonalHonorificTitle = fromUtf8("様");
        record.PerSonalMail_1 = address;
        record.CommonInsertStr_1 = fromUtf8(insert);
        record.CommonUseTypePersonal = true;
        return MailRecipientOf(record);
    };
    const std::vector<MailRecipient> recipients = {
        withInsert("髙橋", "ｲﾁﾛｳ", "ichiro@example.jp", "①番窓口"),
        withInsert("山﨑", "花子", "hanako@example.jp", "㈱ﾔﾏﾀﾞ ㍻元年創業"),
        withInsert("佐藤", "次郎", "jiro@example.com", "第2版"),
    };
    const char* subject = "[NAME]様へ ご案内";
    const char* body = "[NAME] [NAME_TITLE]\n\n[STR_1]\n以上";
    const char* expectedSubject[] = {"髙橋 ｲﾁﾛｳ様へ ご案内", "山﨑 花子様へ ご案内", "佐藤 次郎様へ ご案内"};
    const char* expectedBody[] = {"髙橋 ｲﾁﾛｳ 様\n\n①番窓口\n以上\n",
                                  "山﨑 花子 様\n\n㈱ﾔﾏﾀﾞ ㍻元年創業\n以上\n",
                                  "佐藤 次郎 様\n\n第2版\n以上\n"};
    struct Sender {
        const char* sender;
        std::vector<std::string> charsets;
    } runs[] = {
        {"山田商店", {"utf-8", "utf-8", "iso-2022-jp"}},
        {"㈱ﾔﾏﾀﾞ商店", {"utf-8", "utf-8", "utf-8"}}, // the sender's name is in every message
    };
    std::size_t seen = 0;
    for (const Sender& run : runs) {
        SendMailSettings settings = Settings();
        settings.SenderName = fromUtf8(run.sender);
        RecordingProgress progress;
        const SendMailResult result = Run(settings, recipients, subject, body, progress);
        EXPECT_TRUE(result.AllSent()) << sjis::toUtf8(CompletionMessage(result));

        const std::vector<nlohmann::json> mails = Received();
        ASSERT_EQ(mails.size(), seen + 3);
        for (std::size_t i = 0; i < 3; ++i) {
            const nlohmann::json& m = mails[seen + i];
            EXPECT_EQ(m["charset"], run.charsets[i]) << run.sender << " " << i;
            EXPECT_EQ(m["from"], std::string(run.sender) + " <shop@example.jp>");
            EXPECT_EQ(m["subject"], expectedSubject[i]);
            EXPECT_EQ(normalised(m["body"]), expectedBody[i]);
        }
        seen += 3;
    }
}

// A long subject arrives folded into several words, a long body line in a base64 body; Python
// reads both back whole, and no line the server got is longer than 998 bytes.
TEST_F(MailSendTest, LongSubjectsAndLinesArriveWhole) {
    StartSmtp();
    std::string subject = "[NAME]様 ", line;
    for (int i = 0; i < 60; ++i)
        subject += "新製品発表会 Vol." + std::to_string(i) + " ";
    for (int i = 0; i < 300; ++i)
        line += "ご来場お待ちしております";
    const std::string body = line + "\n二行目";
    std::string sender;
    for (int i = 0; i < 12; ++i)
        sender += "山田商店";
    SendMailSettings settings = Settings();
    settings.SenderName = fromUtf8(sender);
    RecordingProgress progress;
    const SendMailResult result = Run(
        settings, {person("山田", "太郎", "taro@example.jp"), person("髙橋", "一郎", "ichiro@example.jp")},
        subject.c_str(), body.c_str(), progress);
    EXPECT_TRUE(result.AllSent()) << sjis::toUtf8(CompletionMessage(result));
    const std::vector<nlohmann::json> mails = Received();
    ASSERT_EQ(mails.size(), 2u);
    const char* names[] = {"山田 太郎", "髙橋 一郎"};
    const char* charsets[] = {"iso-2022-jp", "utf-8"};
    for (std::size_t i = 0; i < 2; ++i) {
        const nlohmann::json& m = mails[i];
        EXPECT_EQ(m["charset"], charsets[i]);
        EXPECT_EQ(m["subject"], names[i] + subject.substr(6));
        EXPECT_EQ(m["from"], sender + " <shop@example.jp>");
        EXPECT_EQ(normalised(m["body"]), line + "\n二行目\n");
        std::string raw;
        ASSERT_TRUE(Base64Decode(m["raw"].get<std::string>(), raw));
        EXPECT_NE(raw.find("\r\nContent-Transfer-Encoding: base64\r\n"), std::string::npos);
        std::size_t longest = 0;
        for (std::size_t pos = 0, end; (end = raw.find("\r\n", pos)) != std::string::npos; pos = end + 2)
            longest = std::max(longest, end - pos);
        EXPECT_LE(longest, 998u);
    }
}

TEST_F(MailSendTest, AuthLoginWhenTheServerOffersOnlyThat) {
    StartSmtp({"--only-login"});
    RecordingProgress progress;
    SendMailResult result =
        Run(Settings(), {person("山田", "太郎", "taro@example.jp")}, "Hello", "Hi", progress);
    EXPECT_TRUE(result.AllSent()) << sjis::toUtf8(CompletionMessage(result));
    EXPECT_EQ(Received().size(), 1u);
    EXPECT_EQ(Events(), (std::vector<std::string>{"smtp connect 1", "smtp auth LOGIN ok"}));
}

TEST_F(MailSendTest, StartTlsWhenTheServerOffersIt) {
    StartSmtp({"--starttls"});
    RecordingProgress progress;
    SendMailResult result = Run(Settings(), {person("山田", "太郎", "taro@example.jp")}, "s", "b", progress,
                                dir.File("server.pem"));
    EXPECT_TRUE(result.AllSent()) << sjis::toUtf8(CompletionMessage(result));
    // The login goes over the encrypted connection.
    EXPECT_EQ(Events(), (std::vector<std::string>{"smtp connect 1", "smtp starttls", "smtp auth PLAIN ok"}));
    EXPECT_EQ(Received().size(), 1u);

    // A certificate nobody vouches for ends the run before the password is sent.
    std::filesystem::remove(dir.File("events.log"));
    RecordingProgress untrusted;
    result = Run(Settings(), {person("山田", "太郎", "taro@example.jp")}, "s", "b", untrusted);
    EXPECT_EQ(sjis::toUtf8(result.ErrorText).rfind("接続中にエラーが発生しました", 0), 0u);
    EXPECT_EQ(Events(), (std::vector<std::string>{"smtp connect 2", "smtp starttls"}));
}

TEST_F(MailSendTest, ConnectionFailuresSendNothing) {
    StartSmtp();
    SendMailSettings wrongPassword = Settings();
    wrongPassword.Smtp.Password = "wrong";
    RecordingProgress progress;
    SendMailResult result =
        Run(wrongPassword, {person("山田", "太郎", "taro@example.jp")}, "s", "b", progress);
    const std::string message = sjis::toUtf8(CompletionMessage(result));
    EXPECT_EQ(message.rfind("接続中にエラーが発生しました\nサーバーの応答：535", 0), 0u) << message;
    EXPECT_EQ(result.Sent, 0);
    EXPECT_TRUE(Received().empty());
    EXPECT_EQ(progress.texts.back(), "接続中････");

    // Nobody listening any more.
    SendMailSettings settings = Settings();
    smtp->Stop();
    RecordingProgress again;
    result = Run(settings, {person("山田", "太郎", "taro@example.jp")}, "s", "b", again);
    EXPECT_EQ(sjis::toUtf8(CompletionMessage(result)).rfind("接続中にエラーが発生しました", 0), 0u);
}

TEST_F(MailSendTest, PopBeforeSmtpLogsInBeforeTheSmtpConnection) {
    StartSmtp();
    StartPop3();
    RecordingProgress progress;
    SendMailResult result = Run(Settings(), {person("山田", "太郎", "taro@example.jp")}, "s", "b", progress);
    EXPECT_TRUE(result.AllSent()) << sjis::toUtf8(CompletionMessage(result));
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"pop3 login popuser ok", "smtp connect 1", "smtp auth PLAIN ok"}));

    std::filesystem::remove(dir.File("events.log"));
    SendMailSettings wrongPop = Settings();
    wrongPop.Pop3.Password = "wrong";
    RecordingProgress again;
    result = Run(wrongPop, {person("山田", "太郎", "taro@example.jp")}, "s", "b", again);
    EXPECT_EQ(sjis::toUtf8(result.ErrorText).rfind("接続中にエラーが発生しました", 0), 0u);
    EXPECT_EQ(Events(), (std::vector<std::string>{"pop3 login refused"}));
    EXPECT_EQ(Received().size(), 1u);
}

TEST_F(MailSendTest, CancelStopsBeforeTheNextStep) {
    StartSmtp();
    std::vector<MailRecipient> three = {person("山田", "太郎", "taro@example.jp"),
                                        person("鈴木", "花子", "hanako@example.jp"),
                                        person("佐藤", "次郎", "jiro@example.com")};
    // Pressed while "初期化中････" shows: no connection at all.
    RecordingProgress early;
    early.cancelWhen = [](const std::vector<std::string>&) { return true; };
    SendMailResult result = Run(Settings(), three, "s", "b", early);
    EXPECT_TRUE(result.Cancelled);
    EXPECT_EQ(sjis::toUtf8(CompletionMessage(result)), "送信処理をキャンセルしました");
    EXPECT_EQ(early.texts, (std::vector<std::string>{"初期化中････"}));
    EXPECT_TRUE(Events().empty());

    // Pressed after the first mail: the mail in hand is finished, the rest is not sent.
    RecordingProgress later;
    later.cancelWhen = [](const std::vector<std::string>& texts) { return texts.back().ends_with("1/3"); };
    result = Run(Settings(), three, "s", "b", later);
    EXPECT_TRUE(result.Cancelled);
    EXPECT_EQ(result.Sent, 1);
    EXPECT_EQ(Received().size(), 1u);
    EXPECT_EQ(later.texts.back(), "切断中････");
}

TEST_F(MailSendTest, ARefusedRecipientEndsTheRunWithTheServersAnswer) {
    StartSmtp({"--reject", "hanako@example.jp"});
    RecordingProgress progress;
    SendMailResult result =
        Run(Settings(),
            {person("山田", "太郎", "taro@example.jp"), person("鈴木", "花子", "hanako@example.jp"),
             person("佐藤", "次郎", "jiro@example.com")},
            "s", "b", progress);
    EXPECT_FALSE(result.AllSent());
    EXPECT_EQ(result.Sent, 1);
    const std::string message = sjis::toUtf8(CompletionMessage(result));
    EXPECT_EQ(message.rfind(
                  "鈴木 花子 <hanako@example.jp> への送信でエラーが発生したため、送信を中止しました\n", 0),
              0u)
        << message;
    EXPECT_TRUE(message.ends_with("\nこの宛先から後の 2 件には送信していません")) << message;
    EXPECT_NE(message.find("550 5.1.1 <hanako@example.jp>: Recipient address rejected"), std::string::npos)
        << message;
    ASSERT_EQ(Received().size(), 1u);
    EXPECT_EQ(Received()[0]["to"], "taro@example.jp");
    EXPECT_EQ(progress.texts.back(), "切断中････");
}

TEST_F(MailSendTest, MissingAndImplausibleAddressesAreReportedNotSent) {
    StartSmtp();
    RecordingProgress progress;
    SendMailResult result = Run(Settings(),
                                {person("山田", "太郎", ""), person("鈴木", "花子", " \r\n"),
                                 person("田中", "一", "ichi@example.jp\r\nBcc: evil@attacker.example"),
                                 person("佐藤", "次郎", " jiro@example.com "),
                                 person("\x1B]0;owned\x07", "三郎", "saburo@example.jp\x07"),
                                 person("長井", "四郎", (std::string(65, 'a') + "@example.jp").c_str())},
                                "s", "b", progress);
    EXPECT_EQ(result.Sent, 2);
    EXPECT_EQ(result.WithoutAddress, 2);
    EXPECT_FALSE(result.AllSent());
    // Control characters in what is listed are shown, never passed on to a terminal.
    EXPECT_EQ(sjis::toUtf8(CompletionMessage(result)),
              "送信処理が完了しました\n"
              "メールアドレスが登録されていない 2 件には送信しませんでした\n"
              "メールアドレスが正しくないため、次の宛先には送信しませんでした：\n"
              "田中 一 <ichi@example.jp\\x0D\\x0ABcc: evil@attacker.example>\n"
              "長井 四郎 <" +
                  std::string(65, 'a') + "@example.jp>");
    ASSERT_EQ(Received().size(), 2u);
    EXPECT_EQ(Received()[0]["rcpt_tos"], nlohmann::json::array({"jiro@example.com"}));
    // A control character at the end is trimmed like a blank, and the name loses its own.
    EXPECT_EQ(Received()[1]["rcpt_tos"], nlohmann::json::array({"saburo@example.jp"}));
    EXPECT_EQ(progress.texts[2], "<jiro@example.com> に送信中････4/6");
    EXPECT_EQ(progress.positions, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(MailSendTest, AHeaderInjectionInARecordArrivesAsOneHarmlessHeader) {
    StartSmtp();
    RecordingProgress progress;
    SendMailResult result =
        Run(Settings(), {person("山田\r\nBcc: evil@attacker.example\r\n", "太郎", "taro@example.jp")},
            "[NAME]様", "b", progress);
    EXPECT_TRUE(result.AllSent());
    ASSERT_EQ(Received().size(), 1u);
    const nlohmann::json m = Received()[0];
    EXPECT_EQ(m["subject"], "山田Bcc: evil@attacker.example 太郎様");
    EXPECT_EQ(m["rcpt_tos"], nlohmann::json::array({"taro@example.jp"}));
    EXPECT_EQ(m["header_names"],
              nlohmann::json::array({"From", "To", "Subject", "Date", "Message-ID", "MIME-Version",
                                     "Content-Type", "Content-Transfer-Encoding", "X-Mailer"}));
}

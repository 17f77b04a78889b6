#include "MailMessage.h"

#include "UnitUserInfo.h"
#include "sjis.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

using sjis::fromUtf8;

namespace {

MailRecipient recipient(const char* name, const char* title, const char* address,
                        std::array<const char*, 4> inserts = {"", "", "", ""}) {
    MailRecipient r;
    r.MailAddress = address;
    r.Values = {fromUtf8(name),       fromUtf8(title),      fromUtf8(inserts[0]),
                fromUtf8(inserts[1]), fromUtf8(inserts[2]), fromUtf8(inserts[3])};
    return r;
}

const MailStamp kStamp{"Tue, 07 May 2024 10:00:00 +0900", "<20240507100000.0123456789abcdef@example.jp>"};

} // namespace

TEST(MailMessage, RecipientTakesTheAddressByUseTypeAndTheNameAlways) {
    TUserInfo office;
    office.PerSonalName_1 = fromUtf8("鈴木");
    office.PerSonalName_2 = fromUtf8("花子");
    office.PerSonalHonorificTitle = fromUtf8("様");
    office.PerSonalMail_1 = "hanako@home.example";
    office.OfficeMail_1 = "suzuki@office.example";
    office.CommonInsertStr_4 = "D";
    office.CommonUseTypePersonal = false;
    MailRecipient r = MailRecipientOf(office);
    EXPECT_EQ(r.MailAddress, "suzuki@office.example");
    EXPECT_EQ(r.Name(), fromUtf8("鈴木 花子"));
    EXPECT_EQ(r.Values[1], fromUtf8("様"));
    EXPECT_EQ(r.Values[5], "D");

    office.CommonUseTypePersonal = true;
    EXPECT_EQ(MailRecipientOf(office).MailAddress, "hanako@home.example");
}

TEST(MailMessage, PlaceholdersIgnoreCaseInTheirOrder) {
    const MailRecipient r = recipient("山田 太郎", "様", "t@example.jp", {"一", "二", "三", "四"});
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"[name]様へ", "山田 太郎様へ"},
        {"[NAME][Name_Title] [NAME]", "山田 太郎様 山田 太郎"},
        {"[STR_1][str_2][Str_3][sTR_4]", "一二三四"},
        {"[STR_5] [NAME ] NAME", "[STR_5] [NAME ] NAME"},
        // ゼ is 83 5B: its trail byte is "[", which must not start a placeholder.
        {"ゼNAME]", "ゼNAME]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sjis::toUtf8(ReplacePlaceholders(fromUtf8(c.in), r)), c.out) << c.in;
}

TEST(MailMessage, GoldenBytes) {
    const MailRecipient r =
        recipient("鈴木 一郎", "様", "ichiro@example.com", {"会員番号 A-123", "", "", ""});
    const MailMessage m = BuildMailMessage(
        fromUtf8("山田商店"), "shop@example.jp", r, fromUtf8("[name]様へのご案内"),
        fromUtf8("[NAME] [NAME_TITLE]\n\nご来店ありがとうございます。\r\n差込：[STR_1]"), kStamp);
    EXPECT_EQ(m.EnvelopeFrom, "shop@example.jp");
    EXPECT_EQ(m.EnvelopeTo, "ichiro@example.com");
    EXPECT_EQ(m.Bytes, "From: =?ISO-2022-JP?B?GyRCOzNFRD4mRTkbKEI=?=<shop@example.jp>\r\n"
                       "To: ichiro@example.com\r\n"
                       "Subject: =?ISO-2022-JP?B?GyRCTmtMWhsoQiAbJEIwbE86TU0kWCROJDQwRkZiGyhC?=\r\n"
                       "Date: Tue, 07 May 2024 10:00:00 +0900\r\n"
                       "Message-ID: <20240507100000.0123456789abcdef@example.jp>\r\n"
                       "MIME-Version: 1.0\r\n"
                       "Content-Type: text/plain;charset=\"iso-2022-jp\";\r\n"
                       "Content-Transfer-Encoding: 7bit\r\n"
                       "X-Mailer: Vantry2\r\n"
                       "\r\n"
                       "\x1b$BNkLZ\x1b(B \x1b$B0lO:\x1b(B \x1b$BMM\x1b(B\r\n"
                       "\r\n"
                       "\x1b$B$4MhE9$\"$j$,$H$&$4$6$$$^$9!#\x1b(B\r\n"
                       "\x1b$B:99~!'2q0wHV9f\x1b(B A-123\r\n");
}

TEST(MailMessage, AsciiTextsStayReadable) {
    const MailRecipient r = recipient("Taro", "", "taro@example.com");
    const MailMessage m = BuildMailMessage("Yamada, Inc.", "shop@example.jp", r, "Hello [NAME]", "", kStamp);
    EXPECT_NE(m.Bytes.find("\r\nSubject: Hello Taro\r\n"), std::string::npos);
    // A comma in a bare display name would split the From line into two addresses.
    EXPECT_EQ(m.Bytes.rfind("From: \"Yamada, Inc.\"<shop@example.jp>\r\n", 0), 0u);
    // No body: the message ends with the blank line after the headers.
    EXPECT_TRUE(m.Bytes.ends_with("X-Mailer: Vantry2\r\n\r\n"));

    const MailMessage lone = BuildMailMessage("Shop", "shop@example.jp", r, "s", "a\rb\n\nc\r\n", kStamp);
    EXPECT_TRUE(lone.Bytes.ends_with("\r\n\r\na\r\nb\r\n\r\nc\r\n"));
    EXPECT_EQ(lone.Bytes.find("From: Shop<shop@example.jp>\r\n"), 0u);
}

TEST(MailMessage, RecordDataCannotAddHeaders) {
    MailRecipient r = recipient("山田\r\nBcc: evil@attacker.example", "様", "taro@example.com");
    const MailMessage m =
        BuildMailMessage(fromUtf8("店\nReply-To: x@attacker.example"), "shop@example.jp\r\n", r,
                         fromUtf8("[NAME][NAME_TITLE]"), "body\r\nBcc: stays in the body", kStamp);
    const std::string headers = m.Bytes.substr(0, m.Bytes.find("\r\n\r\n") + 2);
    // Every header line is one of ours, each once.
    std::vector<std::string> names;
    for (std::size_t pos = 0; pos < headers.size();) {
        std::size_t end = headers.find("\r\n", pos);
        std::string line = headers.substr(pos, end - pos);
        names.push_back(line.substr(0, line.find(':')));
        EXPECT_EQ(line.find('\n'), std::string::npos);
        EXPECT_EQ(line.find('\r'), std::string::npos);
        pos = end + 2;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"From", "To", "Subject", "Date", "Message-ID", "MIME-Version",
                                               "Content-Type", "Content-Transfer-Encoding", "X-Mailer"}));
    EXPECT_EQ(m.EnvelopeFrom, "shop@example.jp");
}

TEST(MailMessage, PlausibleAddresses) {
    for (const char* good : {"a@b", "taro.yamada+news@mail.example.co.jp", "o'neil@example.com"})
        EXPECT_TRUE(IsPlausibleMailAddress(good)) << good;
    for (const char* bad :
         {"", "taro", "@example.jp", "taro@", "a@b@c", "a b@example.jp", "taro@example.jp, x@y",
          "Taro <taro@example.jp>", "taro@example.jpBcc: x@y", "\x82\xa0@example.jp"})
        EXPECT_FALSE(IsPlausibleMailAddress(bad)) << bad;
}

TEST(MailMessage, StampInLocalTimeWithTheSendersDomain) {
    const char* oldTz = std::getenv("TZ");
    const std::string saved = oldTz ? oldTz : "";
    ::setenv("TZ", "Asia/Tokyo", 1);
    ::tzset();
    const MailStamp a = MakeMailStamp(1715043600, "shop@mail.example.jp"); // 2024-05-07 01:00 UTC
    const MailStamp b = MakeMailStamp(1715043600, "bad address");
    oldTz ? ::setenv("TZ", saved.c_str(), 1) : ::unsetenv("TZ");
    ::tzset();

    EXPECT_EQ(a.Date, "Tue, 07 May 2024 10:00:00 +0900");
    EXPECT_TRUE(
        std::regex_match(a.MessageId, std::regex("<20240507100000\\.[0-9a-f]{16}@mail\\.example\\.jp>")))
        << a.MessageId;
    EXPECT_TRUE(b.MessageId.ends_with("@zorvane.invalid>")) << b.MessageId;
    EXPECT_NE(a.MessageId.substr(0, 32), b.MessageId.substr(0, 32));
}

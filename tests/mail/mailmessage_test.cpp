#include "MailMessage.h"

#include "PzConv.h"

#include "UnitUserInfo.h"
#include "sjis.h"

#include <gtest/gtest.h>

#include <algorithm>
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

TEST(MailMessage, WhatIso2022JpCarries) {
    struct Case {
        std::string text;
        bool fits;
    } cases[] = {
        {"", true},
        {"plain ASCII\r\n\x01", true},
        {fromUtf8("山田 太郎様"), true},
        {fromUtf8("ｶﾞｲﾄﾞ｡"), true},     // widened on the way
        {fromUtf8("凜熙"), true},       // the last two of row 84
        {fromUtf8("＼～－∥￢"), true},  // CP932 and JIS name these differently, but both have them
        {fromUtf8("高橋 髙橋"), false}, // IBM extension
        {fromUtf8("山﨑"), false},      // IBM extension
        {fromUtf8("①"), false},         // NEC row 13
        {fromUtf8("㈱"), false},        // NEC row 13
        {fromUtf8("㍻"), false},        // NEC row 13
        {fromUtf8("纊"), false},        // NEC-selected IBM extension
        {"\xF0\x40", false},            // user-defined area
        {"\x81\xAD", false},            // a hole in row 2
        {"\x85\x40", false},            // row 9: nothing there
        {"a\x80", false},               // no character at all
        {"a\xA0", false},
        {"\xFD", false},
        {"\x88", false},     // a lead byte at the end
        {"\x88\x0A", false}, // a lead byte before a line end
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitsIso2022Jp(c.text), c.fits) << sjis::toUtf8(c.text);
}

TEST(MailMessage, GoldenBytesInUtf8) {
    const MailRecipient r = recipient("髙橋 ｲﾁﾛｳ", "様", "ichiro@example.com", {"①番窓口", "", "", ""});
    const MailMessage m = BuildMailMessage(fromUtf8("山田商店"), "shop@example.jp", r, fromUtf8("[NAME]様"),
                                           fromUtf8("[NAME] [NAME_TITLE]\n[STR_1]"), kStamp);
    EXPECT_EQ(m.Charset, MailCharset::Utf8);
    EXPECT_EQ(m.Bytes, "From: =?UTF-8?B?5bGx55Sw5ZWG5bqX?=<shop@example.jp>\r\n"
                       "To: ichiro@example.com\r\n"
                       "Subject: =?UTF-8?B?6auZ5qmLIO+9su++ge++m++9s+anmA==?=\r\n"
                       "Date: Tue, 07 May 2024 10:00:00 +0900\r\n"
                       "Message-ID: <20240507100000.0123456789abcdef@example.jp>\r\n"
                       "MIME-Version: 1.0\r\n"
                       "Content-Type: text/plain;charset=\"UTF-8\";\r\n"
                       "Content-Transfer-Encoding: base64\r\n"
                       "X-Mailer: Vantry2\r\n"
                       "\r\n"
                       "6auZ5qmLIO+9su++ge++m++9syDmp5gNCuKRoOeVqueqk+WPow0K\r\n");
}

TEST(MailMessage, OneCharacterAnywhereMakesTheWholeMessageUtf8) {
    const MailRecipient plain = recipient("山田 太郎", "様", "t@example.jp", {"第2版", "", "", ""});
    const MailRecipient nec = recipient("山田 太郎", "様", "t@example.jp", {"㈱ヤマダ", "", "", ""});
    struct Case {
        const char* sender;
        const MailRecipient& who;
        const char* subject;
        const char* body;
        MailCharset charset;
    } cases[] = {
        {"山田商店", plain, "ご案内", "[STR_1]", MailCharset::Iso2022Jp},
        {"㈱山田商店", plain, "ご案内", "[STR_1]", MailCharset::Utf8},
        {"山田商店", plain, "ご案内 ①", "[STR_1]", MailCharset::Utf8},
        {"山田商店", plain, "ご案内", "[STR_1] ㍻", MailCharset::Utf8},
        {"山田商店", nec, "ご案内", "body", MailCharset::Iso2022Jp}, // the placeholder is not used
        {"山田商店", nec, "[STR_1]様", "body", MailCharset::Utf8},
    };
    for (const Case& c : cases) {
        const MailMessage m = BuildMailMessage(fromUtf8(c.sender), "shop@example.jp", c.who,
                                               fromUtf8(c.subject), fromUtf8(c.body), kStamp);
        EXPECT_EQ(m.Charset, c.charset) << c.sender << " " << c.subject << " " << c.body;
        const bool utf8 = m.Bytes.find("charset=\"UTF-8\"") != std::string::npos;
        EXPECT_EQ(utf8, c.charset == MailCharset::Utf8);
        EXPECT_EQ(m.Bytes.find("ISO-2022-JP?B?") == std::string::npos, utf8);
        // Every byte of every message is 7-bit.
        EXPECT_TRUE(std::all_of(m.Bytes.begin(), m.Bytes.end(),
                                [](char ch) { return static_cast<unsigned char>(ch) < 0x80; }));
    }
}

TEST(MailMessage, Utf8BodyInBase64LinesOf76) {
    const MailRecipient r = recipient("髙橋 一郎", "様", "t@example.jp");
    const MailMessage m = BuildMailMessage(fromUtf8("山田商店"), "shop@example.jp", r, "s",
                                           fromUtf8(std::string(100, 'x') + "\n①"), kStamp);
    const std::string body = m.Bytes.substr(m.Bytes.find("\r\n\r\n") + 4);
    EXPECT_EQ(body, "eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4\r\n"
                    "eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eA0K4pGgDQo=\r\n");
}

std::string repeated(std::string_view text, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += text;
    return out;
}

// Header lines that hold encoded words stay within 76 characters, every line within 998 bytes;
// a body line over 998 bytes sends the body as base64. The sender's name stays one word unless
// its line would pass 998 bytes.
TEST(MailMessage, LongTextsKeepEveryLineWithinTheLimits) {
    const std::string longKanji = fromUtf8(repeated("新製品のご案内", 120));
    const MailRecipient r = recipient("山田 太郎", "様", "t@example.jp");
    struct Case {
        std::string sender, subject, body;
        MailCharset charset;
        std::string transfer;
    } cases[] = {
        {fromUtf8("山田商店"), longKanji, fromUtf8("短い本文"), MailCharset::Iso2022Jp, "7bit"},
        {fromUtf8(repeated("山田商店", 100)), "s", fromUtf8(repeated("あ", 500)), MailCharset::Iso2022Jp,
         "base64"},
        {fromUtf8("山田商店"), fromUtf8("① ") + longKanji, "body", MailCharset::Utf8, "base64"},
        {"Shop", std::string(2000, 'x'), std::string(999, 'y'), MailCharset::Iso2022Jp, "base64"},
        // "Subject: " and 989 bytes make a line of exactly 998: it stays as it is.
        {"Shop", std::string(989, 'x'), std::string(998, 'y'), MailCharset::Iso2022Jp, "7bit"},
    };
    for (const Case& c : cases) {
        const MailMessage m = BuildMailMessage(c.sender, "shop@example.jp", r, c.subject, c.body, kStamp);
        SCOPED_TRACE(c.subject.substr(0, 20));
        EXPECT_EQ(m.Charset, c.charset);
        EXPECT_NE(m.Bytes.find("\r\nContent-Transfer-Encoding: " + c.transfer + "\r\n"), std::string::npos);
        const std::size_t headerEnd = m.Bytes.find("\r\n\r\n") + 2;
        for (std::size_t pos = 0; pos < m.Bytes.size();) {
            const std::size_t end = m.Bytes.find("\r\n", pos);
            ASSERT_NE(end, std::string::npos);
            const std::string line = m.Bytes.substr(pos, end - pos);
            EXPECT_LE(line.size(), 998u);
            const bool oneWordName = line.starts_with("From: ") && line.size() <= 998;
            if (pos < headerEnd && line.find("=?") != std::string::npos && !oneWordName) {
                EXPECT_LE(line.size(), 76u) << line;
                EXPECT_EQ(line.find("?= =?"), std::string::npos) << line; // one word on each line
            }
            pos = end + 2;
        }
    }
    // A sender name of 40 kanji is one word, unlike a subject of 40.
    const std::string forty = fromUtf8(repeated("山田商店", 10));
    const MailMessage name = BuildMailMessage(forty, "shop@example.jp", r, forty, "", kStamp);
    EXPECT_NE(name.Bytes.find("From: " + TPzConv().EncodeWord(forty) + "<shop@example.jp>\r\n"),
              std::string::npos);
    EXPECT_NE(name.Bytes.find("Subject: " + TPzConv().EncodeWords(forty, 67) + "\r\n"), std::string::npos);
    EXPECT_NE(TPzConv().EncodeWords(forty, 67).find("\r\n"), std::string::npos);
    // The subject of exactly 998 bytes went unchanged.
    const MailMessage edge =
        BuildMailMessage("Shop", "shop@example.jp", r, std::string(989, 'x'), "", kStamp);
    EXPECT_NE(edge.Bytes.find("\r\nSubject: " + std::string(989, 'x') + "\r\n"), std::string::npos);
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
    // Every header line is one of ours, each once; folded lines continue the one before.
    std::vector<std::string> names;
    for (std::size_t pos = 0; pos < headers.size();) {
        std::size_t end = headers.find("\r\n", pos);
        std::string line = headers.substr(pos, end - pos);
        if (!line.starts_with(' '))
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
    // SMTP's limits: 64 bytes before the at sign, 254 in all.
    const std::string local64 = std::string(64, 'a') + "@example.jp";
    const std::string total254 = "a@" + std::string(249, 'b') + ".jp";
    for (const std::string& good : {std::string("a@b"), std::string("taro.yamada+news@mail.example.co.jp"),
                                    std::string("o'neil@example.com"), local64, total254})
        EXPECT_TRUE(IsPlausibleMailAddress(good)) << good;
    for (const std::string& bad : {std::string(""), std::string("taro"), std::string("@example.jp"),
                                   std::string("taro@"), std::string("a@b@c"), std::string("a b@example.jp"),
                                   std::string("taro@example.jp, x@y"), std::string("Taro <taro@example.jp>"),
                                   std::string("taro@example.jpBcc: x@y"), std::string("\x82\xa0@example.jp"),
                                   std::string("ta\x07ro@example.jp"), "a" + local64, total254 + "p"})
        EXPECT_FALSE(IsPlausibleMailAddress(bad)) << bad;
}

// No control character reaches a header, in ASCII or encoded; a tab becomes a blank.
TEST(MailMessage, ControlCharactersNeverReachAHeader) {
    using namespace std::string_literals;
    const MailRecipient r = recipient("山田 太郎", "様", "t@example.jp");
    struct Case {
        std::string sender, subject;
        std::string from, subjectLine; // as they must arrive
    } cases[] = {
        {"Shop\x01\x7F", "Hello\x1B]0;owned\x07 World\0!"s, "Shop<shop@example.jp>", "Hello]0;owned World!"},
        {"Shop", "A\tB\r\nBcc: x@y", "Shop<shop@example.jp>", "A BBcc: x@y"},
        {fromUtf8("山田\x1B(B商店"), fromUtf8("ご案内\x1B$B\x00") + "\x1B(J"s,
         TPzConv().EncodeWord(fromUtf8("山田(B商店")) + "<shop@example.jp>",
         TPzConv().EncodeWord(fromUtf8("ご案内$B(J"))},
    };
    for (const Case& c : cases) {
        const MailMessage m = BuildMailMessage(c.sender, "shop@exam\x1Bple.jp", r, c.subject, "", kStamp);
        const std::string headers = m.Bytes.substr(0, m.Bytes.find("\r\n\r\n") + 2);
        EXPECT_NE(headers.find("\r\nSubject: " + c.subjectLine + "\r\n"), std::string::npos) << headers;
        EXPECT_EQ(headers.rfind("From: " + c.from + "\r\n", 0), 0u) << headers;
        std::string withoutLineEnds = headers;
        for (std::size_t at; (at = withoutLineEnds.find("\r\n")) != std::string::npos;)
            withoutLineEnds.erase(at, 2);
        EXPECT_TRUE(std::none_of(withoutLineEnds.begin(), withoutLineEnds.end(), [](char ch) {
            return static_cast<unsigned char>(ch) < 0x20 || ch == '\x7F';
        })) << headers;
        EXPECT_EQ(m.EnvelopeFrom, "shop@example.jp");
    }
}

// NUL and bytes that are no character never go in a body declared 7bit.
TEST(MailMessage, OnlyClean7BitBodiesGoAs7Bit) {
    using namespace std::string_literals;
    const MailRecipient r = recipient("山田 太郎", "様", "t@example.jp");
    struct Case {
        std::string body;
        MailCharset charset;
        std::string transfer, bytes;
    } cases[] = {
        {"a\x01\x1B\x7F\tb", MailCharset::Iso2022Jp, "7bit", "a\x01\x1B\x7F\tb\r\n"},
        {"a\0b"s, MailCharset::Iso2022Jp, "base64", "YQBiDQo=\r\n"},
        // A byte that is no CP932 character arrives as U+FFFD.
        {"a\x80", MailCharset::Utf8, "base64", "Ye+/vQ0K\r\n"},
    };
    for (const Case& c : cases) {
        const MailMessage m = BuildMailMessage("Shop", "shop@example.jp", r, "s", c.body, kStamp);
        EXPECT_EQ(m.Charset, c.charset) << c.bytes;
        EXPECT_NE(m.Bytes.find("\r\nContent-Transfer-Encoding: " + c.transfer + "\r\n"), std::string::npos);
        EXPECT_TRUE(m.Bytes.ends_with("\r\n\r\n" + c.bytes)) << c.bytes;
    }
}

TEST(MailMessage, ControlCharactersShownEscaped) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {"\x1B]0;title\x07", "\\x1B]0;title\\x07"},
        {std::string("a\0b\r\n\x7F", 6), "a\\x00b\\x0D\\x0A\\x7F"},
        {fromUtf8("表示 ｶﾅ"), fromUtf8("表示 ｶﾅ")}, // 表 ends in 0x5C: untouched
    };
    for (const Case& c : cases)
        EXPECT_EQ(EscapeControlCharacters(c.in), c.out);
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

#include "MailTemplate.h"

#include "sjis.h"

#include <gtest/gtest.h>

using sjis::fromUtf8;

TEST(MailTemplate, SubjectLineThenBodyLinesWithCrLf) {
    const MailTemplate t{fromUtf8("案内"), fromUtf8("一行目\n二行目\n")};
    const std::string text = MailTemplateText(t);
    EXPECT_EQ(text, fromUtf8("案内\r\n一行目\r\n二行目\r\n"));
    const MailTemplate back = ParseMailTemplate(text);
    EXPECT_EQ(back.Subject, t.Subject);
    EXPECT_EQ(back.Body, fromUtf8("一行目\r\n二行目\r\n"));
}

TEST(MailTemplate, ReadsAnyLineEndAndShortFiles) {
    struct Case {
        const char* text;
        const char* subject;
        const char* body;
    } cases[] = {
        {"", "", ""},
        {"only subject", "only subject", ""},
        {"s\nb1\rb2\r\n\r\nb4", "s", "b1\r\nb2\r\n\r\nb4\r\n"},
        // An empty body line in the middle survives a round trip.
        {"s\r\n\r\nafter blank\r\n", "s", "\r\nafter blank\r\n"},
    };
    for (const Case& c : cases) {
        const MailTemplate t = ParseMailTemplate(c.text);
        EXPECT_EQ(t.Subject, c.subject) << c.text;
        EXPECT_EQ(t.Body, c.body) << c.text;
    }
}

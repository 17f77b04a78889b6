#include "ConfigValidation.h"

#include <gtest/gtest.h>

#include <functional>

TEST(ConfigValidation, ProblemsComeInTheDialogsOrder) {
    // Everything wrong at once; each step mends the problem reported before it.
    ConfigInput in;
    in.SMTPPortNo = "25a";
    in.UseSmtpAuth = true;
    in.SMTPAccount = " \t";
    in.UsePopBeforeSMTP = true;
    in.POP3PortNo = "abc";
    in.UseSoftPassword = true;
    in.UseFilePassword = true;
    in.UseAutoLoadFile = true;
    const std::pair<ConfigProblem, std::function<void()>> steps[] = {
        {ConfigProblem::SmtpPortNotANumber, [&] { in.SMTPPortNo = " 587 "; }},
        {ConfigProblem::SmtpAccountMissing, [&] { in.SMTPAccount = "account"; }},
        {ConfigProblem::SmtpPasswordMissing, [&] { in.SMTPPassword = "pw"; }},
        {ConfigProblem::Pop3ServerMissing, [&] { in.POP3ServerAddress = "pop.example.jp"; }},
        {ConfigProblem::Pop3PortNotANumber, [&] { in.POP3PortNo = "110"; }},
        {ConfigProblem::Pop3AccountMissing, [&] { in.POP3Account = "account"; }},
        {ConfigProblem::Pop3PasswordMissing, [&] { in.Pop3Password = "pw"; }},
        {ConfigProblem::SoftPasswordMissing, [&] { in.HasSoftPassword = true; }},
        {ConfigProblem::FilePasswordMissing, [&] { in.HasFilePassword = true; }},
        {ConfigProblem::AutoLoadFileMissing, [&] { in.AutoLoadFile = "/home/u/book.ZVN"; }},
        {ConfigProblem::AutoLoadFileNotFound, [&] { in.AutoLoadFileExists = true; }},
    };
    for (const auto& [problem, mend] : steps) {
        EXPECT_EQ(ValidateConfigInput(in), problem) << ConfigProblemMessage(problem);
        EXPECT_FALSE(ConfigProblemMessage(problem).empty());
        mend();
    }
    EXPECT_EQ(ValidateConfigInput(in), ConfigProblem::None);

    // Switched off, their fields are not looked at.
    ConfigInput off;
    off.SMTPPortNo = "25";
    off.POP3PortNo = "abc";
    EXPECT_EQ(ValidateConfigInput(off), ConfigProblem::None);
}

TEST(ConfigValidation, PortNumbersAreHalfWidthDigits) {
    struct Case {
        const char* text;
        bool ok;
        int port = -1;
    } cases[] = {
        {"25", true, 25},      {" 110 ", true, 110}, {"0", true, 0}, {"2147483647", true, 2147483647},
        {"2147483648", false}, {"", false},          {"  ", false},  {"25a", false},
        {"-25", false},        {"+25", false},       {"2 5", false}, {"\x82\x51\x82\x54", false},
    };
    for (const Case& c : cases) {
        int port = -1;
        EXPECT_EQ(ParsePortNumber(c.text, port), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(port, c.port) << c.text;
        }
    }
}

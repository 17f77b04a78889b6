// The settings transaction: checked first, then every store written whether or not another failed.
#include "SettingsSave.h"

#include "CommonSettings.h"
#include "ListFile.h"
#include "ThMailConfig.h"
#include "UnitUserInfo.h"

#include <gtest/gtest.h>

#include "TempDir.h"

#include <filesystem>

namespace {

struct SettingsFolder {
    TempDir dir;
    TthMailConfig mail{dir.File("keys")};
    TUserInfoList book;

    SettingsEntry Entry() const {
        SettingsEntry e;
        e.input.SMTPPortNo = "587";
        e.input.POP3PortNo = "110";
        e.SenderName = "shop";
        e.lists = {{dir.File("category_1.dat"), {"a", "b"}}, {dir.File("nametitle.dat"), {"c"}}};
        e.mailFileName = dir.File("mail.dat");
        e.configFileName = dir.File("config.ini");
        return e;
    }
};

TEST(SettingsSaveTest, AProblemStopsBeforeAnythingIsWritten) {
    SettingsFolder f;
    SettingsEntry e = f.Entry();
    e.input.UseSmtpAuth = true; // without an account
    const SettingsSaveResult result = SaveSettings(e, f.mail, f.book);
    EXPECT_EQ(result.problem, ConfigProblem::SmtpAccountMissing);
    EXPECT_TRUE(result.failures.empty());
    EXPECT_EQ(f.mail.SenderName, "");
    for (const char* name : {"category_1.dat", "nametitle.dat", "mail.dat", "config.ini"})
        EXPECT_FALSE(std::filesystem::exists(f.dir.File(name))) << name;
}

TEST(SettingsSaveTest, WritesEveryStoreAndCorrectsTheUnusedFields) {
    SettingsFolder f;
    SettingsEntry e = f.Entry();
    e.input.POP3PortNo = "abc"; // not used, so not checked: it becomes the default
    e.input.AutoLoadFile = "old.dat";
    e.input.UseFilePassword = true;
    e.input.HasFilePassword = true;
    e.NewFilePassword = "secret";
    const SettingsSaveResult result = SaveSettings(e, f.mail, f.book);
    ASSERT_TRUE(result.Checked());
    EXPECT_TRUE(result.failures.empty());
    EXPECT_EQ(result.POP3PortNo, "110");
    EXPECT_EQ(result.AutoLoadFile, "");
    EXPECT_EQ(f.mail.SMTPPortNo, 587);
    EXPECT_EQ(f.mail.POP3PortNo, 110);
    EXPECT_FALSE(f.book.FilePassword.empty());
    EXPECT_NE(f.book.FilePassword, "secret"); // a verifier, never the password

    std::vector<std::string> items;
    ASSERT_TRUE(readListFile(f.dir.File("category_1.dat"), items));
    EXPECT_EQ(items, (std::vector<std::string>{"a", "b"}));
    TthMailConfig reread(f.dir.File("keys"));
    ASSERT_TRUE(reread.LoadFromFile(f.dir.File("mail.dat")));
    EXPECT_EQ(reread.SenderName, "shop");
    EXPECT_FALSE(ReadAutoOpen(f.dir.File("config.ini")).enabled);
}

TEST(SettingsSaveTest, AStoreThatCannotBeWrittenIsReportedAndTheOthersAreWritten) {
    SettingsFolder f;
    SettingsEntry e = f.Entry();
    e.lists[0].fileName = f.dir.File("missing/category_1.dat");
    const SettingsSaveResult result = SaveSettings(e, f.mail, f.book);
    ASSERT_TRUE(result.Checked());
    ASSERT_EQ(result.failures.size(), 1u);
    EXPECT_NE(result.failures[0].find("category_1.dat"), std::string::npos) << result.failures[0];
    EXPECT_TRUE(std::filesystem::exists(f.dir.File("nametitle.dat")));
    EXPECT_TRUE(std::filesystem::exists(f.dir.File("mail.dat")));
    EXPECT_TRUE(std::filesystem::exists(f.dir.File("config.ini")));
}

TEST(SettingsSaveTest, OpeningAListCreatesAMissingFileAndKeepsAnExistingOne) {
    TempDir dir;
    std::vector<std::string> items{"stale"};
    ASSERT_TRUE(OpenSettingsList(dir.File("category_2.dat"), items));
    EXPECT_TRUE(items.empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.File("category_2.dat")));

    ASSERT_TRUE(writeListFile(dir.File("nametitle.dat"), {"様", "殿"}));
    ASSERT_TRUE(OpenSettingsList(dir.File("nametitle.dat"), items));
    EXPECT_EQ(items, (std::vector<std::string>{"様", "殿"}));
}

} // namespace

#include "ThMailConfig.h"

#include "ByteReader.h"
#include "ByteWriter.h"
#include "PasswordVerifier.h"
#include "ThCommonUtils.h"
#include "fileio.h"
#include "sjis.h"

#include <gtest/gtest.h>

#include "TempDir.h"

#include <filesystem>
#include <stdlib.h>
#include <sys/stat.h>

namespace {

// A mail.dat as the fields lie in the file, written by hand.
struct RawMailFile {
    std::string senderName, senderAddress, smtpServer;
    std::int32_t smtpPort = 25;
    std::uint8_t smtpAuth = 0;
    std::string smtpAccount, smtpPassword;
    std::uint8_t popBeforeSmtp = 0;
    std::string pop3Server;
    std::int32_t pop3Port = 110;
    std::string pop3Account, pop3Password;
    std::uint8_t softSwitch = 0;
    std::string softPassword;

    std::string Bytes() const {
        ByteWriter out;
        auto str = [&](const std::string& s) {
            TthCommonUtils::WriteString(TthCommonUtils::Scramble(s), out);
        };
        str(senderName);
        str(senderAddress);
        str(smtpServer);
        out.WriteInt32(smtpPort);
        out.WriteByte(smtpAuth);
        str(smtpAccount);
        str(smtpPassword);
        out.WriteByte(popBeforeSmtp);
        str(pop3Server);
        out.WriteInt32(pop3Port);
        str(pop3Account);
        str(pop3Password);
        out.WriteByte(softSwitch);
        str(softPassword);
        return out.Take();
    }

    // Reads a file back field by field; false when the layout is not the fourteen fields exactly.
    static bool Parse(const std::string& data, RawMailFile& f) {
        ByteReader in(data);
        auto str = [&](std::string& s) {
            std::string scrambled;
            if (!TthCommonUtils::ReadString(in, scrambled))
                return false;
            s = TthCommonUtils::Scramble(scrambled);
            return true;
        };
        return str(f.senderName) && str(f.senderAddress) && str(f.smtpServer) && in.ReadInt32(f.smtpPort) &&
               in.ReadByte(f.smtpAuth) && str(f.smtpAccount) && str(f.smtpPassword) &&
               in.ReadByte(f.popBeforeSmtp) && str(f.pop3Server) && in.ReadInt32(f.pop3Port) &&
               str(f.pop3Account) && str(f.pop3Password) && in.ReadByte(f.softSwitch) &&
               str(f.softPassword) && in.Remaining() == 0;
    }
};

class MailConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = dir + "/mail.dat";
        keys = dir + "/keys";
    }

    void put(const std::string& data) { ASSERT_TRUE(writeFileAtomic(path, data)); }
    std::string contents() {
        std::string data;
        EXPECT_TRUE(readWholeFile(path, data));
        return data;
    }

    TempDir temp{"zorvane-mail"};
    std::string dir = temp.Str();
    std::string path, keys;
};

TEST_F(MailConfigTest, MissingFileKeepsTheDefaults) {
    TthMailConfig config(keys);
    ASSERT_TRUE(config.LoadFromFile(path));
    EXPECT_EQ(config.SMTPPortNo, 25);
    EXPECT_EQ(config.POP3PortNo, 110);
    EXPECT_FALSE(config.UseSmtpAuth);
    EXPECT_FALSE(config.UsePopBeforeSMTP);
    EXPECT_FALSE(config.UseSoftPassword);
    EXPECT_TRUE(config.SenderName.empty() && config.SMTPPassword.empty() && config.SoftPassword.empty());
    EXPECT_FALSE(config.IsConfigured());
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(MailConfigTest, EveryFieldRoundTripsAndPasswordsAreNeverInTheClear) {
    TthMailConfig config(keys);
    config.SenderName = sjis::fromUtf8("ブリムロウ商店 山田");
    config.SenderMailAddress = "yamada@example.jp";
    config.SMTPServerAddress = "smtp.example.jp";
    config.SMTPPortNo = 587;
    config.UseSmtpAuth = true;
    config.SMTPAccount = "yamada";
    config.SMTPPassword = sjis::fromUtf8("smtpひみつ");
    config.UsePopBeforeSMTP = true;
    config.POP3ServerAddress = "pop.example.jp";
    config.POP3PortNo = -1;
    config.POP3Account = ""; // empty strings are stored with length 0
    config.Pop3Password = "pop-pass";
    config.UseSoftPassword = true;
    config.SoftPassword = MakePasswordVerifier("start", 1000);
    const WriteResult written = config.SaveToFile(path);
    ASSERT_TRUE(written) << written.Text();

    RawMailFile raw;
    ASSERT_TRUE(RawMailFile::Parse(contents(), raw));
    EXPECT_EQ(raw.senderName, config.SenderName);
    EXPECT_EQ(raw.smtpPort, 587);
    EXPECT_EQ(raw.smtpAuth, 1);
    EXPECT_EQ(raw.pop3Port, -1);
    EXPECT_TRUE(SecretProtector::IsProtected(raw.smtpPassword));
    EXPECT_TRUE(SecretProtector::IsProtected(raw.pop3Password));
    EXPECT_EQ(raw.softPassword, config.SoftPassword);
    EXPECT_EQ(contents().find("pop-pass"), std::string::npos);
    EXPECT_EQ(contents().find(TthCommonUtils::Scramble("pop-pass")), std::string::npos);

    TthMailConfig back(keys);
    const ReadResult read = back.LoadFromFile(path);
    ASSERT_TRUE(read) << read.Text();
    EXPECT_EQ(back.SenderName, config.SenderName);
    EXPECT_EQ(back.SenderMailAddress, config.SenderMailAddress);
    EXPECT_EQ(back.SMTPServerAddress, config.SMTPServerAddress);
    EXPECT_EQ(back.SMTPPortNo, 587);
    EXPECT_TRUE(back.UseSmtpAuth);
    EXPECT_EQ(back.SMTPAccount, "yamada");
    EXPECT_EQ(back.SMTPPassword, config.SMTPPassword);
    EXPECT_TRUE(back.UsePopBeforeSMTP);
    EXPECT_EQ(back.POP3ServerAddress, "pop.example.jp");
    EXPECT_EQ(back.POP3PortNo, -1);
    EXPECT_EQ(back.POP3Account, "");
    EXPECT_EQ(back.Pop3Password, "pop-pass");
    EXPECT_TRUE(back.UseSoftPassword);
    EXPECT_EQ(back.SoftPassword, config.SoftPassword);
    EXPECT_TRUE(back.IsConfigured());

    // All empty and off: every string is a bare zero length.
    TthMailConfig blank(keys);
    blank.SMTPPortNo = 0;
    blank.POP3PortNo = 0;
    ASSERT_TRUE(blank.SaveToFile(path));
    EXPECT_EQ(contents(), std::string(3 * 4 + 4 + 1 + 2 * 4 + 1 + 4 + 4 + 2 * 4 + 1 + 4, '\0'));
}

TEST_F(MailConfigTest, LayoutOfAFileWrittenElsewhereIsReadFieldByField) {
    RawMailFile raw;
    raw.senderName = "A";
    raw.senderAddress = "a@example.jp";
    raw.smtpServer = "mx";
    raw.smtpPort = 2525;
    raw.smtpAuth = 7; // any non-zero byte is true
    raw.smtpAccount = "acc";
    raw.popBeforeSmtp = 1;
    raw.pop3Server = "pop";
    raw.pop3Port = 995;
    raw.pop3Account = "pacc";
    put(raw.Bytes() + "trailing bytes are not read");
    TthMailConfig config(keys);
    ASSERT_TRUE(config.LoadFromFile(path));
    EXPECT_EQ(config.SMTPPortNo, 2525);
    EXPECT_TRUE(config.UseSmtpAuth);
    EXPECT_EQ(config.SMTPAccount, "acc");
    EXPECT_TRUE(config.UsePopBeforeSMTP);
    EXPECT_EQ(config.POP3ServerAddress, "pop");
    EXPECT_EQ(config.POP3PortNo, 995);
    EXPECT_EQ(config.POP3Account, "pacc");
    EXPECT_FALSE(config.UseSoftPassword);
}

TEST_F(MailConfigTest, FileCutShortIsDamagedWhereverItEnds) {
    RawMailFile raw;
    raw.senderName = "name";
    raw.smtpServer = "smtp";
    raw.pop3Server = "pop";
    std::string full = raw.Bytes();
    // Field 10, the POP3 port, follows "name", "", "smtp", port, switch, "", "", switch and "pop".
    const std::size_t field10 = (4 + 4) + 4 + (4 + 4) + 4 + 1 + 4 + 4 + 1 + (4 + 3);
    ASSERT_EQ(full.substr(field10, 4), std::string("\x6E\x00\x00\x00", 4)); // 110
    for (std::size_t cut = 1; cut < full.size(); ++cut) {                   // an empty file: below
        put(full.substr(0, cut));
        TthMailConfig config(keys);
        EXPECT_FALSE(config.LoadFromFile(path)) << cut;
    }
    put(full.substr(0, field10 + 2));
    TthMailConfig config(keys);
    const ReadResult cut = config.LoadFromFile(path);
    EXPECT_EQ(cut.status, ReadResult::Status::Damaged);
    EXPECT_NE(cut.message.find("10 番目"), std::string::npos) << cut.Text();
    EXPECT_EQ(cut.offset, static_cast<std::int64_t>(field10)); // where field 10 begins
    EXPECT_EQ(contents(), full.substr(0, field10 + 2));
    put("");
    EXPECT_FALSE(TthMailConfig(keys).LoadFromFile(path));
}

TEST_F(MailConfigTest, ForeignFilesFailCleanly) {
    std::string huge = std::string("\xFF\xFF\xFF\x7F", 4) + "abc";
    std::string png = std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16);
    for (const std::string& data : {huge, png, std::string(1000, 'x'), std::string("[COMMON]\r\nA=1\r\n")}) {
        put(data);
        TthMailConfig config(keys);
        const ReadResult read = config.LoadFromFile(path);
        EXPECT_FALSE(read);
        EXPECT_FALSE(read.message.empty());
        EXPECT_EQ(contents(), data);
    }
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    TthMailConfig config(keys);
    EXPECT_EQ(config.LoadFromFile(path).status, ReadResult::Status::NotAFile);
    EXPECT_FALSE(config.SaveToFile(path));
    std::filesystem::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); // nobody writes to it: must not wait
    EXPECT_EQ(config.LoadFromFile(path).status, ReadResult::Status::NotAFile);
}

TEST_F(MailConfigTest, LegacyPlainPasswordsAreReadAndProtectedAtTheNextSave) {
    RawMailFile raw;
    raw.smtpPassword = "Smtp-Plain";
    raw.pop3Password = "Pop-Plain";
    raw.softSwitch = 1;
    raw.softPassword = "Start";
    put(raw.Bytes());

    TthMailConfig config(keys);
    const ReadResult read = config.LoadFromFile(path);
    ASSERT_TRUE(read) << read.Text();
    EXPECT_EQ(config.SMTPPassword, "Smtp-Plain");
    EXPECT_EQ(config.Pop3Password, "Pop-Plain");
    EXPECT_TRUE(IsPasswordVerifier(config.SoftPassword));
    EXPECT_TRUE(VerifyPassword("Start", config.SoftPassword));
    EXPECT_EQ(contents(), raw.Bytes()); // loading changes nothing on disk

    ASSERT_TRUE(config.SaveToFile(path));
    RawMailFile saved;
    ASSERT_TRUE(RawMailFile::Parse(contents(), saved));
    EXPECT_TRUE(SecretProtector::IsProtected(saved.smtpPassword));
    EXPECT_TRUE(SecretProtector::IsProtected(saved.pop3Password));
    EXPECT_EQ(saved.softPassword, config.SoftPassword);

    TthMailConfig back(keys);
    ASSERT_TRUE(back.LoadFromFile(path));
    EXPECT_EQ(back.SMTPPassword, "Smtp-Plain");
    EXPECT_EQ(back.Pop3Password, "Pop-Plain");
}

TEST_F(MailConfigTest, PlainStartupPasswordSetInMemoryIsSavedAsAVerifier) {
    TthMailConfig config(keys);
    config.UseSoftPassword = true;
    config.SoftPassword = "typed";
    ASSERT_TRUE(config.SaveToFile(path));
    RawMailFile saved;
    ASSERT_TRUE(RawMailFile::Parse(contents(), saved));
    EXPECT_TRUE(IsPasswordVerifier(saved.softPassword));
    EXPECT_EQ(contents().find(TthCommonUtils::Scramble("typed")), std::string::npos);
}

TEST_F(MailConfigTest, AnUnreadablePasswordIsBlankedAndEverythingElseKept) {
    TthMailConfig config(keys);
    config.SenderName = "shop";
    config.SMTPServerAddress = "smtp.example.jp";
    config.SMTPPortNo = 587;
    config.UseSmtpAuth = true;
    config.SMTPAccount = "account";
    config.SMTPPassword = "secret";
    config.Pop3Password = "pop-secret";
    ASSERT_TRUE(config.SaveToFile(path));
    EXPECT_FALSE(config.PasswordsUnreadable());
    RawMailFile raw;
    ASSERT_TRUE(RawMailFile::Parse(contents(), raw));

    // Only the SMTP password damaged: the POP3 one still opens.
    RawMailFile tampered = raw;
    tampered.smtpPassword[tampered.smtpPassword.size() - 2] ^= 0x01;
    put(tampered.Bytes());
    TthMailConfig loaded(keys);
    EXPECT_TRUE(loaded.LoadFromFile(path));
    EXPECT_TRUE(loaded.PasswordsUnreadable());
    EXPECT_EQ(loaded.SMTPPassword, "");
    EXPECT_EQ(loaded.Pop3Password, "pop-secret");
    EXPECT_EQ(loaded.SMTPAccount, "account");
    EXPECT_EQ(loaded.SMTPPortNo, 587);
    EXPECT_TRUE(loaded.UseSmtpAuth);
    EXPECT_EQ(contents(), tampered.Bytes());

    // The folder copied to another machine: no key there. Nothing is created while loading.
    put(raw.Bytes());
    TthMailConfig other(dir + "/other-keys");
    EXPECT_TRUE(other.LoadFromFile(path));
    EXPECT_TRUE(other.PasswordsUnreadable());
    EXPECT_EQ(other.SMTPPassword, "");
    EXPECT_EQ(other.Pop3Password, "");
    EXPECT_EQ(other.SMTPServerAddress, "smtp.example.jp");
    EXPECT_FALSE(std::filesystem::exists(dir + "/other-keys/secret.key"));

    // A load that opens everything clears the flag again.
    EXPECT_TRUE(loaded.LoadFromFile(path));
    EXPECT_FALSE(loaded.PasswordsUnreadable());
    EXPECT_EQ(loaded.SMTPPassword, "secret");
}

TEST(MailConfigConfigured, NeedsSenderAddressServerAndPort) {
    struct Case {
        const char* name;
        const char* address;
        const char* server;
        int port;
        bool expected;
    } cases[] = {
        {"n", "a@b", "smtp", 25, true}, {"n", "a@b", "smtp", 0, false}, {"", "a@b", "smtp", 25, false},
        {"n", "", "smtp", 25, false},   {"n", "a@b", "", 25, false},    {"n", "a@b", " \t", 25, false},
        {"n", "a@b", "smtp", -1, true},
    };
    for (const Case& c : cases) {
        TthMailConfig config("/nonexistent");
        config.SenderName = c.name;
        config.SenderMailAddress = c.address;
        config.SMTPServerAddress = c.server;
        config.SMTPPortNo = c.port;
        EXPECT_EQ(config.IsConfigured(), c.expected)
            << c.name << "|" << c.address << "|" << c.server << "|" << c.port;
    }
}

} // namespace

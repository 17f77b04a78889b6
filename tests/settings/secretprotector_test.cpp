#include "SecretProtector.h"

#include "fileio.h"

#include <gtest/gtest.h>

#include "TempDir.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

namespace {

class SecretProtectorTest : public ::testing::Test {
protected:
    TempDir temp{"zorvane-secret"};
    std::string dir = temp.Str();
};

TEST_F(SecretProtectorTest, KeyIsCreatedPrivatelyOnFirstProtect) {
    SecretProtector protector(dir + "/config/Brimlow/Zorvane");
    std::string plain;
    EXPECT_FALSE(protector.Unprotect(std::string(SecretProtector::Marker) + "AAAA", plain));
    EXPECT_FALSE(std::filesystem::exists(protector.KeyFileName())); // reading never creates a key

    std::string a, b;
    ASSERT_TRUE(protector.Protect("pass word", a));
    ASSERT_TRUE(protector.Protect("pass word", b));
    EXPECT_NE(a, b); // a fresh nonce every time
    EXPECT_TRUE(SecretProtector::IsProtected(a));
    EXPECT_EQ(a.find("pass"), std::string::npos);
    for (char c : a)
        EXPECT_TRUE(c > 0x20 && c < 0x7F);

    struct stat st {};
    ASSERT_EQ(::stat(protector.KeyFileName().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 32);
    ASSERT_EQ(::stat(protector.KeyFolder().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    ASSERT_TRUE(SecretProtector(protector.KeyFolder()).Unprotect(a, plain));
    EXPECT_EQ(plain, "pass word");
    std::string empty;
    ASSERT_TRUE(protector.Protect("", empty));
    ASSERT_TRUE(protector.Unprotect(empty, plain));
    EXPECT_EQ(plain, "");
}

TEST_F(SecretProtectorTest, ChangedTextOrAnotherUsersKeyIsRefused) {
    SecretProtector mine(dir + "/mine");
    SecretProtector theirs(dir + "/theirs");
    std::string stored, ignored;
    ASSERT_TRUE(mine.Protect("secret", stored));
    ASSERT_TRUE(theirs.Protect("x", ignored));

    std::string plain = "untouched";
    EXPECT_FALSE(theirs.Unprotect(stored, plain));
    std::string changed = stored;
    changed[changed.size() - 3] = changed[changed.size() - 3] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(mine.Unprotect(changed, plain));
    EXPECT_FALSE(mine.Unprotect(stored.substr(0, stored.size() - 4), plain));
    EXPECT_FALSE(mine.Unprotect(std::string(SecretProtector::Marker) + "not base64!", plain));
    EXPECT_FALSE(mine.Unprotect("secret", plain));
    EXPECT_EQ(plain, "untouched");
}

TEST_F(SecretProtectorTest, DamagedKeyFileIsReportedNotReplaced) {
    SecretProtector protector(dir);
    ASSERT_TRUE(writeFileAtomic(protector.KeyFileName(), "short"));
    std::string out, error;
    EXPECT_FALSE(protector.Protect("x", out, &error));
    EXPECT_NE(error.find("secret.key"), std::string::npos);
    std::string key;
    ASSERT_TRUE(readWholeFile(protector.KeyFileName(), key));
    EXPECT_EQ(key, "short");
}

TEST(SecretProtectorFolder, DefaultFollowsXdgConfigHome) {
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    std::string keep = saved ? saved : "";
    std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("XDG_CONFIG_HOME", "/x/cfg", 1);
    EXPECT_EQ(SecretProtector::DefaultKeyFolder(), "/x/cfg/Brimlow/Zorvane");
    ::setenv("XDG_CONFIG_HOME", "relative", 1); // not absolute: ignored
    ::setenv("HOME", "/home/u", 1);
    EXPECT_EQ(SecretProtector::DefaultKeyFolder(), "/home/u/.config/Brimlow/Zorvane");
    ::setenv("HOME", home.c_str(), 1);
    if (saved)
        ::setenv("XDG_CONFIG_HOME", keep.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

} // namespace

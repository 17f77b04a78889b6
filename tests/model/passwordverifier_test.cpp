// Password verifiers. The real iteration count makes one verification take a noticeable moment, so
// most cases use a small count; the count is read back from the verifier itself.
#include "PasswordVerifier.h"

#include "Base64.h"
#include "sjis.h"

#include <gtest/gtest.h>

namespace {

constexpr int kFast = 1000;

std::vector<std::string> fieldsOf(const std::string& verifier) {
    std::vector<std::string> parts;
    std::string rest = verifier.substr(PasswordVerifierMarker.size());
    for (std::size_t pos; (pos = rest.find('$')) != std::string::npos; rest.erase(0, pos + 1))
        parts.push_back(rest.substr(0, pos));
    parts.push_back(rest);
    return parts;
}

TEST(PasswordVerifierTest, TheDefaultVerifierIsStrongAndPrintable) {
    const std::string v = MakePasswordVerifier("secret");
    ASSERT_TRUE(IsPasswordVerifier(v));
    for (char c : v)
        EXPECT_TRUE(c > 0x20 && c < 0x7F) << v;
    const auto parts = fieldsOf(v);
    ASSERT_EQ(parts.size(), 3u) << v;
    EXPECT_GE(std::stoi(parts[0]), 600000);
    std::string salt, hash;
    ASSERT_TRUE(Base64Decode(parts[1], salt));
    ASSERT_TRUE(Base64Decode(parts[2], hash));
    EXPECT_GE(salt.size(), 16u);
    EXPECT_EQ(hash.size(), 32u);
    EXPECT_TRUE(VerifyPassword("secret", v));
}

TEST(PasswordVerifierTest, EachVerifierHasAFreshSaltAndAcceptsOnlyItsPassword) {
    const std::string password = sjis::fromUtf8("ひみつPass");
    const std::string a = MakePasswordVerifier(password, kFast);
    const std::string b = MakePasswordVerifier(password, kFast);
    EXPECT_NE(a, b);
    EXPECT_NE(fieldsOf(a)[1], fieldsOf(b)[1]);
    for (const std::string& v : {a, b}) {
        EXPECT_TRUE(VerifyPassword(password, v));
        EXPECT_FALSE(VerifyPassword(sjis::fromUtf8("ひみつpass"), v));  // letter case counts
        EXPECT_FALSE(VerifyPassword(sjis::fromUtf8("ひみつＰass"), v)); // so does width
        EXPECT_FALSE(VerifyPassword(password + " ", v));
        EXPECT_FALSE(VerifyPassword("", v));
        EXPECT_FALSE(VerifyPassword(v, v));
    }
    const std::string empty = MakePasswordVerifier("", kFast);
    EXPECT_TRUE(VerifyPassword("", empty));
    EXPECT_FALSE(VerifyPassword(" ", empty));
}

TEST(PasswordVerifierTest, TheStoredIterationCountIsTheOneUsed) {
    const std::string v = MakePasswordVerifier("pw", kFast);
    std::string other = v;
    other.replace(PasswordVerifierMarker.size(), 4, "1001");
    EXPECT_FALSE(VerifyPassword("pw", other));
}

TEST(PasswordVerifierTest, LegacyPasswordsCompareByteForByte) {
    EXPECT_TRUE(VerifyPassword("Secret", "Secret"));
    EXPECT_FALSE(VerifyPassword("secret", "Secret"));
    EXPECT_FALSE(VerifyPassword("Secre", "Secret"));
    EXPECT_FALSE(VerifyPassword("Secret ", "Secret"));
    EXPECT_FALSE(IsPasswordVerifier("Secret"));
    EXPECT_FALSE(IsPasswordVerifier("$zvpbkdf2-sha256")); // the marker must be complete
}

TEST(PasswordVerifierTest, ANewPasswordMayNotBeginWithTheMarker) {
    EXPECT_FALSE(IsAllowedNewPassword(std::string(PasswordVerifierMarker) + "1$x$y"));
    EXPECT_FALSE(IsAllowedNewPassword(PasswordVerifierMarker));
    EXPECT_TRUE(IsAllowedNewPassword("$zvpbkdf2-sha256")); // not the whole marker
    EXPECT_TRUE(IsAllowedNewPassword(" $zvpbkdf2-sha256$"));
    EXPECT_TRUE(IsAllowedNewPassword("Secret"));
}

TEST(PasswordVerifierTest, MalformedVerifiersAcceptNothing) {
    const std::string good = MakePasswordVerifier("pw", kFast);
    const auto parts = fieldsOf(good);
    const std::string m(PasswordVerifierMarker);
    const std::string salt = parts[1], hash = parts[2];
    const std::string cases[] = {
        m,
        m + "1000",
        m + "1000$" + salt,
        m + "1000$" + salt + "$",
        m + "$" + salt + "$" + hash,
        m + "0$" + salt + "$" + hash,
        m + "01000$" + salt + "$" + hash,
        m + "-1000$" + salt + "$" + hash,
        m + "1e3$" + salt + "$" + hash,
        m + "1800001$" + salt + "$" + hash, // above the limit: a crafted file must not stall us
        m + "10000000$" + salt + "$" + hash,
        m + "99999999999$" + salt + "$" + hash,
        m + "1000$$" + hash, // no salt
        m + "1000$" + salt + "!$" + hash,
        m + "1000$" + salt + "$" + hash.substr(4), // short hash
        m + "1000$" + salt + "$" + hash + "$extra",
    };
    for (const std::string& v : cases) {
        EXPECT_FALSE(VerifyPassword("pw", v)) << v;
        EXPECT_FALSE(VerifyPassword(v, v)) << v; // never compared as a legacy password
    }
    EXPECT_TRUE(VerifyPassword("pw", good));
}

TEST(PasswordVerifierTest, IterationCountsOutsideTheLimitsAreRefused) {
    EXPECT_THROW(MakePasswordVerifier("pw", 0), std::invalid_argument);
    EXPECT_THROW(MakePasswordVerifier("pw", MaxPasswordIterations + 1), std::invalid_argument);
    // A few times the count the program writes, so that no stored verifier makes a try slow.
    EXPECT_GE(MaxPasswordIterations, DefaultPasswordIterations);
    EXPECT_LE(MaxPasswordIterations, 4 * DefaultPasswordIterations);
}

} // namespace

#include "PasswordChecks.h"

#include <gtest/gtest.h>

#include <vector>

#include "PasswordVerifier.h"
#include "RecordedMessages.h"
#include "sjis.h"

namespace {

const QString Wrong = QStringLiteral("パスワードが違います");
const QString TooMany = QStringLiteral("規定の回数パスワードを間違えたため、ソフトを終了します");

// A user who types the given entries in turn; nullopt is "終了".
struct ScriptedUser {
    std::vector<std::optional<std::string>> entries;
    std::size_t asked = 0;

    PasswordPrompt prompt() {
        return [this]() -> std::optional<std::string> {
            if (asked >= entries.size()) {
                ADD_FAILURE() << "asked once too often";
                return std::nullopt;
            }
            return entries[asked++];
        };
    }
};

struct Case {
    const char* what;
    std::vector<std::optional<std::string>> entries;
    PasswordCheckResult expected;
    QStringList messages;
};

const std::optional<std::string> Quit = std::nullopt;

void run(const Case& c, const std::function<PasswordCheckResult(const PasswordPrompt&)>& check) {
    RecordedMessages messages;
    ScriptedUser user{c.entries};
    EXPECT_EQ(check(user.prompt()), c.expected) << c.what;
    EXPECT_EQ(user.asked, c.entries.size()) << c.what;
    EXPECT_EQ(messages.texts, c.messages) << c.what;
}

class PasswordChecksTest : public ::testing::Test {
protected:
    // Few iterations: the checks are the same, the test stays fast.
    static void SetUpTestSuite() { verifier = new std::string(MakePasswordVerifier("Secret", 1000)); }
    static void TearDownTestSuite() { delete verifier; }
    static std::string* verifier;
};
std::string* PasswordChecksTest::verifier = nullptr;

TEST_F(PasswordChecksTest, StartupPassword) {
    const Case cases[] = {
        {"right at once", {"Secret"}, PasswordCheckResult::Continue, {}},
        {"right at the third try",
         {"secret", "Secret ", "Secret"},
         PasswordCheckResult::Continue,
         {Wrong, Wrong}},
        {"three wrong",
         {"a", "", sjis::fromUtf8("Ｓｅｃｒｅｔ")},
         PasswordCheckResult::EndProgram,
         {Wrong, Wrong, Wrong, TooMany}},
        {"終了 at once", {Quit}, PasswordCheckResult::EndProgram, {}},
        {"終了 after a wrong one", {"x", Quit}, PasswordCheckResult::EndProgram, {Wrong}},
    };
    for (const Case& c : cases)
        run(c,
            [&](const PasswordPrompt& ask) { return CheckStartupPassword(true, *verifier, ask, nullptr); });

    run({"switched off", {}, PasswordCheckResult::Continue, {}},
        [&](const PasswordPrompt& ask) { return CheckStartupPassword(false, *verifier, ask, nullptr); });
}

TEST_F(PasswordChecksTest, FilePassword) {
    const Case cases[] = {
        {"right at once", {"Secret"}, PasswordCheckResult::Continue, {}},
        {"right at the second try", {"SECRET", "Secret"}, PasswordCheckResult::Continue, {Wrong}},
        {"three wrong", {"a", "b", "c"}, PasswordCheckResult::EndProgram, {Wrong, Wrong, Wrong, TooMany}},
        {"終了 at once", {Quit}, PasswordCheckResult::Cancelled, {}},
        {"終了 after two wrong", {"a", "b", Quit}, PasswordCheckResult::Cancelled, {Wrong, Wrong}},
        {"an empty entry is a wrong one", {"", Quit}, PasswordCheckResult::Cancelled, {Wrong}},
    };
    for (const Case& c : cases)
        run(c, [&](const PasswordPrompt& ask) { return CheckFilePassword(*verifier, ask, nullptr); });

    run({"no password field", {}, PasswordCheckResult::Continue, {}},
        [&](const PasswordPrompt& ask) { return CheckFilePassword("", ask, nullptr); });
    // A legacy field holds the password itself: exact bytes, letter case counts.
    run({"legacy right", {"Abc"}, PasswordCheckResult::Continue, {}},
        [&](const PasswordPrompt& ask) { return CheckFilePassword("Abc", ask, nullptr); });
    run({"legacy wrong case", {"abc", Quit}, PasswordCheckResult::Cancelled, {Wrong}},
        [&](const PasswordPrompt& ask) { return CheckFilePassword("Abc", ask, nullptr); });
}

} // namespace

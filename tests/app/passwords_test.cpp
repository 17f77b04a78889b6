// The main window's password checks: a protected book opened by the open command or from the
// command line, and the start-up password, with a scripted prompt.
#include "GuiTestSupport.h"

#include <QLabel>
#include <QSignalSpy>
#include <optional>

#include "CommonSettings.h"
#include "PasswordVerifier.h"
#include "ThMailConfig.h"
#include "UnitFormPasswordAuth.h"

namespace {

constexpr int kTestRounds = 1000;

class PasswordTest : public MainWindowTest {
protected:
    // Each prompt takes the next entry; nullopt is "終了".
    void script(std::initializer_list<std::optional<const char*>> entries) {
        for (const auto& entry : entries)
            this->entries.push_back(entry ? std::optional<std::string>(cp(*entry)) : std::nullopt);
    }
    void useScriptedPrompt(const QString& which) {
        form->SetPasswordPrompt([this, which]() -> std::optional<std::string> {
            prompts << which;
            asked << child<QLabel>(form->FormPasswordAuth(), "lblMsg")->text();
            if (entries.empty()) {
                ADD_FAILURE() << "unexpected password prompt";
                return std::nullopt;
            }
            std::optional<std::string> entry = entries.front();
            entries.pop_front();
            return entry;
        });
    }
    QString protectedBook() {
        TUserInfoList book;
        book.Add(makeRecord("ヒミツ", "秘密"));
        book.Add(makeRecord("カギ", "鍵"));
        // A verifier of few rounds keeps the test quick; it carries its own round count.
        book.UseFilePassword = true;
        book.FilePassword = MakePasswordVerifier(cp("Secret秘"), kTestRounds);
        return writeBook(book, "protected.ZVN");
    }
    QString plainBook() {
        TUserInfoList book;
        book.Add(makeRecord("アオキ", "青木"));
        return writeBook(book, "plain.ZVN");
    }

    std::deque<std::optional<std::string>> entries;
    QStringList prompts;
    QStringList asked; // what the prompt said it asks for
};

const QString kWrong = QString::fromUtf8("パスワードが違います");
const QString kTooMany = QString::fromUtf8("規定の回数パスワードを間違えたため、ソフトを終了します");

TEST_F(PasswordTest, OpenCommandWithTheFilePassword) {
    const QString locked = protectedBook();
    makeForm();
    useScriptedPrompt("file");
    QSignalSpy endRequests(form.get(), &TFormMain::programEndRequested);
    ASSERT_TRUE(form->OpenFromCommandLine(plainBook()));

    // "終了": the book that was open stays, and the open command ends as after a failed open.
    script({std::nullopt});
    dialogs.openAnswers = {locked};
    clickButton("pngBtnOpen");
    EXPECT_TRUE(messages.take().isEmpty());
    EXPECT_EQ(names(), QStringList{QString::fromUtf8("青木")});
    EXPECT_EQ(shownTitle(), "Hakumo - plain.ZVN");

    // A wrong case and the right entry: loaded.
    script({"secret秘", "Secret秘"});
    dialogs.openAnswers = {locked};
    clickButton("pngBtnOpen");
    EXPECT_EQ(messages.take(), QStringList{kWrong});
    EXPECT_EQ(countLabel(), QString::fromUtf8("2/2件該当"));
    EXPECT_EQ(shownTitle(), "Hakumo - protected.ZVN");
    EXPECT_TRUE(form->UserInfoList().UseFilePassword);

    // Three wrong entries: the program is to end and nothing is loaded.
    ASSERT_TRUE(form->OpenFromCommandLine(plainBook()));
    script({"x", "Ｓｅｃｒｅｔ秘", "Secret秘 "});
    dialogs.openAnswers = {locked};
    clickButton("pngBtnOpen");
    EXPECT_EQ(messages.take(), (QStringList{kWrong, kWrong, kWrong, kTooMany}));
    EXPECT_TRUE(form->ProgramEndRequested());
    EXPECT_EQ(endRequests.count(), 1);
    EXPECT_EQ(form->UserInfoList().Count(), 1);
    EXPECT_EQ(prompts.size(), 6);
    // Ending asks nothing about unsaved changes.
    EXPECT_TRUE(form->close());
}

TEST_F(PasswordTest, StartupPasswordAfterTheCommandLineFile) {
    TthMailConfig config;
    config.UseSoftPassword = true;
    config.SoftPassword = MakePasswordVerifier(cp("開けゴマ"), kTestRounds);
    ASSERT_TRUE(config.SaveToFile(toLocalPath(dataDir + "/mail.dat")));
    ASSERT_TRUE(WriteAutoOpen(toLocalPath(dataDir + "/config.ini"), fromQString(plainBook()), true));
    const QString locked = protectedBook();

    // "終了" at the start-up prompt ends at once: no message, no automatic open.
    makeForm();
    useScriptedPrompt("start");
    script({std::nullopt});
    EXPECT_FALSE(form->RunFirstShowSteps());
    EXPECT_TRUE(form->ProgramEndRequested());
    EXPECT_TRUE(messages.take().isEmpty());
    EXPECT_EQ(form->UserInfoList().Count(), 0);
    prompts.clear();

    // The command-line file's prompt comes first; a wrong start-up entry, then the right one.
    makeForm();
    useScriptedPrompt("file");
    script({"Secret秘"});
    ASSERT_TRUE(form->OpenFromCommandLine(locked));
    useScriptedPrompt("start");
    script({"開けごま", "開けゴマ"});
    EXPECT_TRUE(form->RunFirstShowSteps());
    EXPECT_EQ(prompts, (QStringList{"file", "start", "start"}));
    // Each prompt says which password it wants.
    const QString fileText = QString::fromUtf8("「protected.ZVN」のファイルのパスワードを入力してください");
    const QString startText = QString::fromUtf8("ソフト起動時のパスワードを入力してください");
    EXPECT_EQ(asked.mid(asked.size() - 3), (QStringList{fileText, startText, startText}));
    EXPECT_EQ(messages.take(), QStringList{kWrong});
    EXPECT_FALSE(form->ProgramEndRequested());
    EXPECT_EQ(form->UserInfoList().Count(), 2); // the command-line book, not the automatic one
}

} // namespace

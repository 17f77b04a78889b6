// zorvane-cli zip, called as the dispatcher calls it.
#include "CommandCapture.h"
#include "cmd_zip.h"

#include "fileio.h"
#include "sjis.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "TempDir.h"

namespace {

using Outcome = CommandOutcome;

Outcome run(std::vector<std::string> args) {
    return RunCommandInProcess(runZipCommand, std::move(args));
}

class ZipCommand : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(writeFileAtomic(dict, sjis::fromUtf8("1000004,東京都千代田区大手町\r\n"
                                                         "1000005,東京都千代田区丸の内\r\n"
                                                         "1006801,東京都千代田区大手町ＪＡビル１階\r\n")));
    }
    TempDir temp{"zorvane-cli-zip"};
    std::string dict = temp.File("zip.dat");
};

TEST_F(ZipCommand, PrintsEveryHitInFileOrder) {
    const std::string both = "100-0004,東京都千代田区大手町\n100-0005,東京都千代田区丸の内\n";
    const std::string all = both + "100-6801,東京都千代田区大手町ＪＡビル１階\n";
    struct Case {
        const char* key;
        std::string out;
    } cases[] = {{"100", all},
                 {"100-", all},
                 {"100-0", both},
                 {"1000", both},
                 {"1000005", "100-0005,東京都千代田区丸の内\n"},
                 {"100-0005", "100-0005,東京都千代田区丸の内\n"},
                 // As an input method in full-width mode types it.
                 {"１００－０００５", "100-0005,東京都千代田区丸の内\n"},
                 {"１００ー０００５", "100-0005,東京都千代田区丸の内\n"},
                 {"１０００００５", "100-0005,東京都千代田区丸の内\n"},
                 {"１００", all}};
    for (const Case& c : cases) {
        Outcome r = run({c.key, "--dict", dict});
        EXPECT_EQ(r.exit, 0) << c.key;
        EXPECT_EQ(r.out, c.out) << c.key;
        EXPECT_EQ(r.err, "");
    }
    Outcome r = run({"--address", "大手町", "--dict", dict});
    EXPECT_EQ(r.exit, 0);
    EXPECT_EQ(r.out, "100-0004,東京都千代田区大手町\n100-6801,東京都千代田区大手町ＪＡビル１階\n");
    EXPECT_EQ(run({"--address", "ｊａ", "--dict", dict}).out, "100-6801,東京都千代田区大手町ＪＡビル１階\n");
}

TEST_F(ZipCommand, BadKeysAndMissesSayWhyOnStderr) {
    struct Case {
        std::vector<std::string> args;
        const char* err;
    } cases[] = {
        {{"10"}, "郵便番号が不明です\n"},
        {{"1009"}, "郵便番号が不明です\n"},
        {{"100-9"}, "郵便番号が不明です\n"},
        {{"--address", "  "}, "住所が不明です\n"},
        {{"--address", "大阪"}, "住所が不明です\n"},
        {{"--address", "😀"}, "住所が不明です\n"}, // no character of code page 932
    };
    for (Case& c : cases) {
        c.args.insert(c.args.end(), {"--dict", dict});
        Outcome r = run(c.args);
        EXPECT_EQ(r.exit, 1) << c.args[0];
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.err) << c.args[0];
    }
    // A bad key is refused before the dictionary is looked at.
    EXPECT_EQ(run({"10", "--dict", temp.File("none.dat")}).exit, 1);
}

TEST_F(ZipCommand, AnUnreadableDictionaryGivesTheSystemsReason) {
    const std::string missing = temp.File("none.dat");
    Outcome r = run({"100", "--dict", missing});
    EXPECT_EQ(r.exit, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(missing), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("No such file"), std::string::npos) << r.err;
}

TEST_F(ZipCommand, RefusesBadUsage) {
    for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
             {}, {"100", "200"}, {"100", "--address", "x"}, {"--dict"}, {"--address"}, {"--bogus", "100"}}) {
        Outcome r = run(args);
        EXPECT_EQ(r.exit, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("使い方"), std::string::npos);
    }
}

TEST(ZipCommandProcess, WithoutDictReadsTheSeededDataFolder) {
    TempDir data("zorvane-cli-zip-data");
    const std::string out = data.File("out.txt");
    const std::string command =
        "ZORVANE_DATA_DIR='" + data.Str() + "' '" ZORVANE_CLI "' zip 100-0005 >'" + out + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::string text;
    ASSERT_TRUE(readWholeFile(out, text));
    EXPECT_EQ(text, "100-0005,東京都千代田区丸の内\n");
    EXPECT_TRUE(std::filesystem::exists(data.File("zip/zip.dat")));
}

} // namespace

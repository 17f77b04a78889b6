// zorvane-cli barcode ZIP ADDRESS [--map MAP], through runBarcodeCommand.
#include "CommandCapture.h"
#include "cmd_barcode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Outcome = CommandOutcome;

Outcome run(std::vector<std::string> args) {
    return RunCommandInProcess(runBarcodeCommand, std::move(args));
}

} // namespace

TEST(BarcodeCommand, PrintsTheStringForUtf8Input) {
    Outcome r = run({"100-0001", "千代田区千代田一丁目二番三号"});
    EXPECT_EQ(r.exit, 0);
    EXPECT_EQ(r.out, "(10000011-2-3DDDDDDDDB)\n");
    EXPECT_EQ(r.err, "");

    r = run({"1000001", "千代田１－２－３", "--map", "[]abcdefgh"});
    EXPECT_EQ(r.exit, 0);
    EXPECT_EQ(r.out, "[10000011-2-3ddddddddb]\n");

    // A map of half-width katakana is ten bytes in code page 932 and comes back as UTF-8.
    r = run({"--map=ｱｲｳｴｵｶｷｸｹｺ", "100-0000", ""});
    EXPECT_EQ(r.exit, 0);
    EXPECT_EQ(r.out, "ｱ1000000ｶｶｶｶｶｶｶｶｶｶｶｶｶ7ｲ\n");
}

TEST(BarcodeCommand, ReportsTheLibrarysResultOnStderr) {
    Outcome r = run({"000-0000", "1-2-3"});
    EXPECT_EQ(r.exit, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "error 1\n");

    r = run({"100-0001", "一〇〇〇〇〇〇〇兆番地"});
    EXPECT_EQ(r.exit, 1);
    EXPECT_EQ(r.err, "error 9\n");
}

TEST(BarcodeCommand, RefusesBadUsageAndUnconvertibleText) {
    for (std::vector<std::string> args :
         std::vector<std::vector<std::string>>{{},
                                               {"100-0001"},
                                               {"100-0001", "a", "b"},
                                               {"100-0001", "a", "--map"},
                                               {"100-0001", "a", "--mystery"}}) {
        Outcome r = run(args);
        EXPECT_EQ(r.exit, 1) << args.size();
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("zorvane-cli barcode"), std::string::npos);
    }
    Outcome r = run({"100-0001", "😀1-2"});
    EXPECT_EQ(r.exit, 2);
    EXPECT_EQ(r.out, "");

    r = run({"--help"});
    EXPECT_EQ(r.exit, 0);
    EXPECT_NE(r.out.find("zorvane-cli barcode"), std::string::npos);

    // After "--" an address may start with a hyphen.
    r = run({"100-0001", "--", "-1-2"});
    EXPECT_EQ(r.exit, 0);
    EXPECT_EQ(r.out, "(10000011-2DDDDDDDDDDF)\n");
}

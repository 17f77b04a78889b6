// zorvane-cli print-list, print-karute and print-fax: marked records in list order into A4 PDF
// files, read back with poppler's pdftotext and pdfinfo.
#include "CliRun.h"
#include "SenderFile.h"
#include "StandInLp.h"
#include "TempDir.h"
#include "UnitSenderInfo.h"
#include "UnitUserInfo.h"
#include "WriteTargets.h"
#include "fileio.h"
#include "sjis.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using sjis::fromUtf8;

class PrintReportsTest : public testing::Test {
protected:
    void SetUp() override {
        TSenderInfoList senders;
        TSenderInfo* s = senders.Add();
        s->SenderName_1 = fromUtf8("佐藤");
        s->SenderName_2 = fromUtf8("一郎");
        s->SenderTel_1.Content = "06-1111-2222";
        s->OfficeName.Content = fromUtf8("佐藤商店");
        senders.FillToDefaultCount();
        std::filesystem::create_directories(dir.File("data/CustomCfg"));
        ASSERT_TRUE(SaveSenderFile(dir.File("data/sender.dat"), senders));
    }

    // Three marked records whose kana order is the reverse of the book order, one unmarked.
    void writeBook(bool marked = true) {
        TUserInfoList book;
        auto add = [&](const char* kana, const char* family, bool check) {
            TUserInfo* r = book.Add(std::make_unique<TUserInfo>());
            r->CommonUseTypePersonal = true;
            r->CommonPrintCheck = check && marked;
            r->PerSonalKana_1 = fromUtf8(kana);
            r->PerSonalName_1 = fromUtf8(family);
            r->PerSonalName_2 = fromUtf8("様子");
            r->PerSonalTel_1 = "03-0000-000" + std::to_string(book.Count());
            r->CommonMemo = fromUtf8("一行目\r\n二行目");
            return r;
        };
        add("ワタナベ", "渡辺", true);
        add("ナカムラ", "中村", false);
        add("カトウ", "加藤", true);
        add("アオキ", "青木", true);
        ASSERT_TRUE(book.SaveToFile(dir.File("book.ZVN")));
    }

    CliResult run(std::vector<std::string> args) {
        return RunProgram(ZORVANE_CLI, args, dir.Str(), "",
                          "ZORVANE_DATA_DIR=" + ShellQuote(dir.File("data")) + " ");
    }
    // The text without blanks (pdftotext keeps narrow ones only sometimes).
    std::string text(const std::string& pdf) {
        std::string out;
        for (char c : RunProgram("pdftotext", {"-enc", "UTF-8", pdf, "-"}, dir.Str()).out)
            if (c != ' ')
                out += c;
        return out;
    }
    std::string info(const std::string& pdf) { return RunProgram("pdfinfo", {pdf}, dir.Str()).out; }

    TempDir dir{"zorvane-reports"};
};

TEST_F(PrintReportsTest, ListOfTheMarkedRecordsInKanaOrder) {
    writeBook();
    const std::string pdf = dir.File("list.pdf");
    const CliResult r = run({"print-list", dir.File("book.ZVN"), "--out", pdf});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "1\n");
    EXPECT_NE(info(pdf).find("842 x 595 pts"), std::string::npos) << info(pdf); // A4 landscape
    const std::string t = text(pdf);
    const std::size_t aoki = t.find("青木"), kato = t.find("加藤"), watanabe = t.find("渡辺");
    ASSERT_NE(watanabe, std::string::npos) << t;
    EXPECT_LT(aoki, kato);
    EXPECT_LT(kato, watanabe);
    EXPECT_EQ(t.find("中村"), std::string::npos);
    EXPECT_NE(t.find("分類2"), std::string::npos);
    EXPECT_NE(t.find("-1-"), std::string::npos);

    const CliResult portrait = run({"print-list", dir.File("book.ZVN"), "--out", pdf, "--layout", "2",
                                    "--portrait", "--no-page-numbers"});
    ASSERT_EQ(portrait.code, 0) << portrait.err;
    EXPECT_NE(info(pdf).find("595 x 842 pts"), std::string::npos);
    const std::string t2 = text(pdf);
    EXPECT_NE(t2.find("一行目二行目"), std::string::npos) << t2; // the memo on one line
    EXPECT_EQ(t2.find("-1-"), std::string::npos);
}

TEST_F(PrintReportsTest, UserLayoutsComeFromTheDataFolder) {
    writeBook();
    const std::string pdf = dir.File("custom.pdf");
    std::ofstream(dir.File("data/CustomCfg/custom2.dat"), std::ios::binary) << fromUtf8("電話｜名前｜\r\n");
    const CliResult r = run({"print-list", dir.File("book.ZVN"), "--out", pdf, "--layout", "7"});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string t = text(pdf);
    EXPECT_LT(t.find("03-0000-0003"), t.find("青木")) << t;

    // A data folder without the file gets the shipped layout, as when the program starts.
    const CliResult shipped = run({"print-list", dir.File("book.ZVN"), "--out", pdf, "--layout", "6"});
    ASSERT_EQ(shipped.code, 0) << shipped.err;
    EXPECT_NE(text(pdf).find("フリガナ"), std::string::npos);

    // An unset layout prints nothing and says why.
    std::ofstream(dir.File("data/CustomCfg/custom5.dat"), std::ios::binary).flush();
    const CliResult unset = run({"print-list", dir.File("book.ZVN"), "--out", pdf, "--layout", "10"});
    EXPECT_EQ(unset.code, 1);
    EXPECT_NE(unset.err.find("印刷する項目が設定されていません"), std::string::npos) << unset.err;
}

TEST_F(PrintReportsTest, RecordSheetsTwoToAPage) {
    writeBook();
    const std::string pdf = dir.File("karute.pdf");
    const CliResult r = run({"print-karute", dir.File("book.ZVN"), "--out", pdf});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "2\n");
    EXPECT_NE(info(pdf).find("595 x 842 pts"), std::string::npos);
    const std::string t = text(pdf);
    EXPECT_NE(t.find("会社情報"), std::string::npos);
    EXPECT_NE(t.find("-2-"), std::string::npos);
}

TEST_F(PrintReportsTest, FaxCoverPerMarkedRecordFromTheChosenSender) {
    writeBook();
    const std::string pdf = dir.File("fax.pdf");
    const CliResult r = run({"print-fax", dir.File("book.ZVN"), "--out", pdf, "--sender", "1", "--title",
                             "見積書の件", "--pages", "4", "--message", "一行目\\n二行目", "--tick", "1,4"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "3\n");
    const std::string t = text(pdf);
    EXPECT_NE(t.find("要件：見積書の件"), std::string::npos) << t;
    EXPECT_NE(t.find("送付枚数：4枚"), std::string::npos);
    EXPECT_NE(t.find("TEL:06-1111-2222"), std::string::npos);
    EXPECT_NE(t.find("佐藤商店"), std::string::npos);
    EXPECT_LT(t.find("一行目"), t.find("二行目"));
}

TEST_F(PrintReportsTest, NothingMarkedOrBadOptions) {
    writeBook(false);
    const std::string book = dir.File("book.ZVN"), pdf = dir.File("x.pdf");
    for (const std::string command : {"print-list", "print-karute", "print-fax"}) {
        std::vector<std::string> args = {command, book, "--out", pdf};
        if (command == "print-fax")
            args.insert(args.end(), {"--sender", "2"});
        const CliResult r = run(args);
        EXPECT_EQ(r.code, 1) << command;
        EXPECT_EQ(r.err, "印刷対象がありません\n") << command;
    }
    EXPECT_FALSE(std::filesystem::exists(pdf));

    writeBook();
    const std::vector<std::vector<std::string>> bad = {
        {"print-list", book, "--out", pdf, "--layout", "11"},
        {"print-list", book},
        {"print-fax", book, "--out", pdf},
        {"print-fax", book, "--out", pdf, "--sender", "6"},
        {"print-fax", book, "--out", pdf, "--sender", "1", "--tick", "5"},
        {"print-fax", book, "--out", pdf, "--sender", "1", "--pages", "0"},
        {"print-karute", book, "--out", pdf, "--layout", "1"},
    };
    for (const auto& args : bad) {
        const CliResult r = run(args);
        EXPECT_EQ(r.code, 1) << args.back();
        EXPECT_FALSE(r.err.empty());
    }
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

// --printer hands each report to lp (here a stand-in that keeps its arguments and the file) with
// the dialogs' job title and A4 in the report's orientation.
TEST_F(PrintReportsTest, ReportsGoToAPrinterAsA4WithTheirJobTitles) {
    writeBook();
    WriteStandInLp(dir.File("bin"));
    struct Case {
        std::vector<std::string> args;
        const char* title;
        const char* orientation;
        const char* pageSize;
    };
    const Case cases[] = {
        {{"print-list"}, "-住所録一覧印刷-", "orientation-requested=4", "842 x 595 pts"},
        {{"print-list", "--portrait"}, "-住所録一覧印刷-", "orientation-requested=3", "595 x 842 pts"},
        {{"print-karute"}, "-カルテ印刷-", "orientation-requested=3", "595 x 842 pts"},
        {{"print-fax", "--sender", "1"}, "-FAX送付状印刷-", "orientation-requested=3", "595 x 842 pts"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.begin() + 1, {dir.File("book.ZVN"), "--printer", "Office"});
        const CliResult r = RunProgram(ZORVANE_CLI, args, dir.Str(), "",
                                       "ZORVANE_DATA_DIR=" + ShellQuote(dir.File("data")) +
                                           " PATH=" + ShellQuote(dir.File("bin")) + ":\"$PATH\" ");
        ASSERT_EQ(r.code, 0) << c.args[0] << ": " << r.err;
        const std::string given = ReadFileBytes(dir.File("bin/args"));
        EXPECT_NE(given.find(std::string("-d\nOffice\n-t\n") + c.title + "\n"), std::string::npos) << given;
        EXPECT_NE(given.find("media=iso_a4_210x297mm\n"), std::string::npos) << given;
        EXPECT_NE(given.find(std::string(c.orientation) + "\n"), std::string::npos) << given;
        EXPECT_NE(info(dir.File("bin/spooled.pdf")).find(c.pageSize), std::string::npos) << c.args[0];
    }
    const CliResult both =
        run({"print-karute", dir.File("book.ZVN"), "--printer", "P", "--out", dir.File("x.pdf")});
    EXPECT_EQ(both.code, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.File("x.pdf")));
}

// The PDF goes only to a regular file or through a link to one; the page count on standard output
// is checked like any other output.
TEST_F(PrintReportsTest, WritesOnlyRegularFilesAndLinksToThem) {
    writeBook();
    const std::string book = dir.File("book.ZVN");
    struct Command {
        std::vector<std::string> args; // the command and its options after the book
        const char* pages;             // what it prints: the page count
    } commands[] = {
        {{"print-list"}, "1\n"}, {{"print-karute"}, "2\n"}, {{"print-fax", "--sender", "1"}, "3\n"}};
    for (const Command& command : commands) {
        const TempDir targets("zorvane-report-targets");
        for (const WriteTarget& t : MakeWriteTargets(targets)) {
            SCOPED_TRACE(command.args[0] + " " + t.path);
            std::vector<std::string> args = {command.args[0], book, "--out", t.path};
            args.insert(args.end(), command.args.begin() + 1, command.args.end());
            const CliResult r = run(args);
            if (t.accepted) {
                EXPECT_EQ(r.code, 0) << r.err;
                EXPECT_EQ(r.out, command.pages);
                std::ifstream pdf(t.holder, std::ios::binary);
                std::string head(5, '\0');
                pdf.read(head.data(), 5);
                EXPECT_EQ(head, "%PDF-");
                if (t.kind == S_IFLNK) {
                    EXPECT_EQ(WriteTarget::KindOf(t.path), S_IFLNK);
                }
            } else {
                EXPECT_EQ(r.code, 1);
                EXPECT_EQ(r.err, t.path + ": " +
                                     (t.dangling() ? DanglingLinkMessage : NotARegularFileMessage) + "\n");
                EXPECT_EQ(WriteTarget::KindOf(t.path), t.kind);
            }
        }
    }

    const std::string lost = "ZORVANE_DATA_DIR=" + ShellQuote(dir.File("data")) + " " +
                             ShellQuote(ZORVANE_CLI) + " print-karute " + ShellQuote(book) + " --out " +
                             ShellQuote(dir.File("k.pdf")) + " </dev/null >/dev/full 2>/dev/null";
    const int status = std::system(lost.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
}

} // namespace

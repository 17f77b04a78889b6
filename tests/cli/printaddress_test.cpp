// zorvane-cli print-address: marked records in list order into a PDF of the paper's size, read
// back with poppler's pdftotext and pdfinfo, and the barcode rasterised and decoded bar by bar.
#include "BookLock.h"
#include "CliRun.h"
#include "GreetingSeason.h"
#include "IniFile.h"
#include "LabelPaper.h"
#include "LayoutBoxes.h"
#include "PreviewGeometry.h"
#include "PrintLayoutConfig.h"
#include "SenderFile.h"
#include "StandInLp.h"
#include "TempDir.h"
#include "UnitSenderInfo.h"
#include "UnitUserInfo.h"
#include "WriteTargets.h"
#include "fileio.h"
#include "sjis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>

namespace {

using sjis::fromUtf8;

class PrintAddressTest : public testing::Test {
protected:
    void SetUp() override {
        TSenderInfoList senders;
        TSenderInfo* s = senders.Add();
        s->SenderName_1 = fromUtf8("佐藤");
        s->SenderName_2 = fromUtf8("一郎");
        s->SenderZip_1 = "530";
        s->SenderZip_2 = "0001";
        s->SenderAddress_1 = fromUtf8("大阪府大阪市北区梅田1-1-1");
        senders.FillToDefaultCount();
        std::filesystem::create_directories(dir.File("data"));
        ASSERT_TRUE(SaveSenderFile(dir.File("data/sender.dat"), senders));
    }

    // Two marked records whose kana order is the reverse of the book order, one unmarked.
    void writeBook(bool marked = true) {
        TUserInfoList book;
        auto add = [&](const char* kana, const char* family, const char* given, bool check) {
            TUserInfo* r = book.Add(std::make_unique<TUserInfo>());
            r->CommonUseTypePersonal = true;
            r->CommonPrintCheck = check && marked;
            r->PerSonalKana_1 = fromUtf8(kana);
            r->PerSonalName_1 = fromUtf8(family);
            r->PerSonalName_2 = fromUtf8(given);
            r->PerSonalHonorificTitle = fromUtf8("様");
            r->PerSonalZip_1 = "100";
            r->PerSonalZip_2 = "0001";
            r->PerSonalAddress_1 = fromUtf8("東京都千代田区千代田１―２―３");
            return r;
        };
        add("ワタナベ", "渡辺", "健", true);
        add("ナカムラ", "中村", "実", false);
        TUserInfo* first = add("アオキ", "青木", "花子", true);
        first->CommonJointNameObj_1 = {true, fromUtf8("一郎"), fromUtf8("様")};
        ASSERT_TRUE(book.SaveToFile(dir.File("book.ZVN")));
    }

    CliResult run(std::vector<std::string> args) {
        return RunProgram(ZORVANE_CLI, args, dir.Str(), "",
                          "ZORVANE_DATA_DIR=" + ShellQuote(dir.File("data")) + " ");
    }
    CliResult tool(const std::string& program, std::vector<std::string> args) {
        return RunProgram(program, args, dir.Str());
    }

    TempDir dir{"zorvane-print"};
};

// The text without blanks and line breaks; the embedded fonts map the horizontal bar to a dash.
std::string withoutBlanks(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\n' && c != '\f' && c != '\r')
            out += c;
    for (std::size_t at; (at = out.find("—")) != std::string::npos;)
        out.replace(at, std::string("—").size(), "―");
    return out;
}

// The page size pdfinfo reports, in millimetres. The PDF keeps whole points, so a size is within
// half a point (0.18 mm) of the paper's.
std::pair<double, double> pageSizeMm(const std::string& pdfinfo) {
    const auto at = pdfinfo.find("Page size:");
    double w = 0, h = 0;
    std::string x;
    std::istringstream(pdfinfo.substr(at + 10)) >> w >> x >> h;
    return {w * 25.4 / 72, h * 25.4 / 72};
}

TEST_F(PrintAddressTest, VerticalPostcardsInListOrderAtThePapersSize) {
    writeBook();
    const CliResult r =
        run({"print-address", dir.File("book.ZVN"), "--out", dir.File("cards.pdf"), "--sender", "1"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "2\n");

    const CliResult info = tool("pdfinfo", {dir.File("cards.pdf")});
    ASSERT_EQ(info.code, 0) << info.err;
    EXPECT_NE(info.out.find("Pages:           2"), std::string::npos) << info.out;
    EXPECT_NEAR(pageSizeMm(info.out).first, 100, 0.2) << info.out;
    EXPECT_NEAR(pageSizeMm(info.out).second, 148, 0.2) << info.out;

    const CliResult text = tool("pdftotext", {"-raw", "-enc", "UTF-8", dir.File("cards.pdf"), "-"});
    ASSERT_EQ(text.code, 0) << text.err;
    const std::string all = withoutBlanks(text.out);
    const auto aoki = all.find("青木"), watanabe = all.find("渡辺");
    ASSERT_NE(aoki, std::string::npos) << all;
    ASSERT_NE(watanabe, std::string::npos) << all;
    EXPECT_LT(aoki, watanabe); // アオキ before ワタナベ, as the list sorts them
    EXPECT_EQ(all.find("中村"), std::string::npos);
    for (const char* expected :
         {"花子", "一郎", "様", "東京都千代田区千代田一―二―三", "佐藤", "大阪府大阪市北区梅田一―一―一"})
        EXPECT_NE(all.find(expected), std::string::npos) << expected << " in " << all;
    // Postal-code digits one per frame, the sender's in its own frames.
    EXPECT_NE(all.find("1000001"), std::string::npos) << all;
    EXPECT_NE(all.find("5300001"), std::string::npos) << all;
}

// 年賀 leaves out who is in mourning for the greeted year and says how many; --record-sent writes
// the sent cards into the book under the shared-book rules.
TEST_F(PrintAddressTest, NewYearCardsLeaveOutTheMourningAndRecordTheSent) {
    writeBook();
    const std::string book = dir.File("book.ZVN");
    // The file keeps no order a test can count on: records are found by name.
    auto named = [](const TUserInfoList& records, const char* name) -> TUserInfo& {
        for (int i = 0; i < records.Count(); ++i)
            if (records.Items(i)->PerSonalName_1 == fromUtf8(name))
                return *records.Items(i);
        throw std::runtime_error(name);
    };
    auto mourn = [&](const char* name) {
        TUserInfoList records;
        ASSERT_TRUE(records.LoadFromFile(book));
        TDate day = 0;
        ASSERT_TRUE(tryEncodeDate(2025, 11, 20, day));
        GreetingSeason::AddMourning(named(records, name), day, "");
        ASSERT_TRUE(records.SaveToFile(book));
    };
    mourn("渡辺");
    auto printed = [&](const std::string& pdf) {
        return withoutBlanks(tool("pdftotext", {"-raw", "-enc", "UTF-8", dir.File(pdf), "-"}).out);
    };
    const std::vector<std::string> cards = {"print-address",       book,      "--out",
                                            dir.File("cards.pdf"), "--paper", "年賀"};
    auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = cards;
        args.insert(args.end(), extra.begin(), extra.end());
        return run(args);
    };

    struct Case {
        std::vector<std::string> extra;
        std::string out, err;
        bool watanabe;
    } cases[] = {
        {{"--greeting-year", "2026"}, "1\n", "喪中のため 1 件を除きました\n", false},
        {{"--greeting-year", "2027"}, "2\n", "", true},
        {{"--greeting-year", "2026", "--include-mourning"}, "2\n", "", true},
    };
    for (const Case& c : cases) {
        const CliResult r = with(c.extra);
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, c.out) << c.extra[1];
        EXPECT_EQ(r.err, c.err) << c.extra[1];
        EXPECT_EQ(printed("cards.pdf").find("渡辺") != std::string::npos, c.watanabe) << c.extra[1];
        EXPECT_NE(printed("cards.pdf").find("青木"), std::string::npos);
    }

    // Refusals: the options belong to 年賀, a year has four digits.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"print-address", book, "--out", dir.File("x.pdf"), "--include-mourning"},
          {"print-address", book, "--out", dir.File("x.pdf"), "--paper", "郵政", "--record-sent"},
          {"print-address", book, "--out", dir.File("x.pdf"), "--paper", "年賀", "--greeting-year", "26"}}) {
        const CliResult r = run(bad);
        EXPECT_EQ(r.code, 1) << bad.back();
        EXPECT_FALSE(r.err.empty());
        EXPECT_FALSE(std::filesystem::exists(dir.File("x.pdf")));
    }

    auto sentEntries = [&](const char* name) {
        TUserInfoList records;
        EXPECT_TRUE(records.LoadFromFile(book));
        int count = 0;
        const THistoryObjectList& history = named(records, name).CommonHistoryObjectList;
        for (int i = 0; i < history.Count(); ++i)
            if (sjis::toUtf8(history.Items(i)->HistoryTitle) == "年賀状送付" &&
                sjis::toUtf8(history.Items(i)->HistoryContent) == "2026年")
                ++count;
        return count;
    };
    // Somebody has the book open: nothing is printed and nothing written, unless --force.
    const std::string lock = book + ".lock";
    const std::string theirs = FormatBookLock("佐藤", "pc-02", 99, std::time(nullptr) - 60);
    std::ofstream(lock, std::ios::binary) << theirs;
    std::filesystem::remove(dir.File("cards.pdf"));
    CliResult r = with({"--greeting-year", "2026", "--record-sent"});
    EXPECT_EQ(r.code, 4);
    EXPECT_NE(r.err.find("佐藤さん（pc-02）が "), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir.File("cards.pdf")));
    EXPECT_EQ(sentEntries("青木"), 0);
    r = with({"--greeting-year", "2026", "--record-sent", "--force"});
    ASSERT_EQ(r.code, 0) << r.err;
    std::filesystem::remove(lock);

    // Recorded for the printed customer only, once however often the cards are printed.
    EXPECT_EQ(r.err, "喪中のため 1 件を除きました\n1 件の履歴に『年賀状送付 2026年』を記録しました\n");
    const auto written = std::filesystem::last_write_time(book);
    r = with({"--greeting-year", "2026", "--record-sent"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "1\n");
    // The second run says the entry was there, and leaves the file alone.
    EXPECT_EQ(r.err,
              "喪中のため 1 件を除きました\n印刷した 1 件の履歴には『年賀状送付 2026年』が記録済みです\n");
    EXPECT_EQ(std::filesystem::last_write_time(book), written);
    EXPECT_EQ(sentEntries("青木"), 1);
    EXPECT_EQ(sentEntries("渡辺"), 0); // in mourning
    EXPECT_EQ(sentEntries("中村"), 0); // not marked

    // Two printed, one of them recorded before: the count is the new entries.
    r = with({"--greeting-year", "2026", "--include-mourning", "--record-sent"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "1 件の履歴に『年賀状送付 2026年』を記録しました（1 件は記録済みでした）\n");
    EXPECT_EQ(sentEntries("渡辺"), 1);

    // Everybody marked in mourning: nothing to print.
    mourn("青木");
    r = with({"--greeting-year", "2026"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "喪中のため 2 件を除きました\n印刷対象がありません\n");
}

TEST_F(PrintAddressTest, WritesOnlyRegularFilesAndLinksToThem) {
    writeBook();
    for (const WriteTarget& t : MakeWriteTargets(dir)) {
        const CliResult r = run({"print-address", dir.File("book.ZVN"), "--out", t.path});
        if (t.accepted) {
            EXPECT_EQ(r.code, 0) << t.path << " " << r.err;
            EXPECT_NE(tool("pdfinfo", {t.holder}).out.find("Pages:           2"), std::string::npos)
                << t.path;
            if (t.kind == S_IFLNK) {
                EXPECT_EQ(WriteTarget::KindOf(t.path), S_IFLNK) << t.path;
            }
        } else {
            const char* why = t.path.ends_with("dangling") ? DanglingLinkMessage : NotARegularFileMessage;
            EXPECT_EQ(r.code, 1) << t.path;
            EXPECT_EQ(r.err, t.path + ": " + why + "\n");
            EXPECT_EQ(WriteTarget::KindOf(t.path), t.kind) << t.path;
        }
    }
}

TEST_F(PrintAddressTest, LabelsLayoutsFromConfigAndTheOffset) {
    writeBook();
    std::vector<std::string> lines;
    ASSERT_TRUE(
        AppendUserLabel(lines, NewLabel{false, "Small", "90", "40", "10", "10", "10", "10", "2", "1"}));
    ASSERT_TRUE(
        AppendUserLabel(lines, NewLabel{false, "Zero", "90", "40", "10", "10", "10", "10", "0", "1"}));
    ASSERT_TRUE(
        AppendUserLabel(lines, NewLabel{false, "Narrow", "60", "30", "10", "10", "10", "10", "3", "8"}));
    ASSERT_TRUE(
        AppendUserLabel(lines, NewLabel{false, "Broken", "inf", "30", "10", "10", "10", "10", "3", "8"}));
    ASSERT_TRUE(WritePaperFile(dir.File("data/paper.cfg"), lines));

    // two records on one A4 sheet of a 2 × 1 label: one page, both names; the title ignores case
    CliResult r = run({"print-address", dir.File("book.ZVN"), "--out", dir.File("labels.pdf"), "--label",
                       "オリジナル/SMALL", "--sender", "1"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "1\n");
    const CliResult info = tool("pdfinfo", {dir.File("labels.pdf")});
    EXPECT_NEAR(pageSizeMm(info.out).first, 210, 0.2) << info.out;
    const std::string all =
        withoutBlanks(tool("pdftotext", {"-raw", "-enc", "UTF-8", dir.File("labels.pdf"), "-"}).out);
    EXPECT_NE(all.find("青木"), std::string::npos) << all;
    EXPECT_NE(all.find("渡辺"), std::string::npos) << all;
    EXPECT_EQ(all.find("佐藤"), std::string::npos) << all; // labels print no sender

    for (const char* bad : {"オリジナル/Zero", "オリジナル/None", "Small"}) {
        r = run({"print-address", dir.File("book.ZVN"), "--out", dir.File("bad.pdf"), "--label", bad});
        EXPECT_EQ(r.code, 1) << bad;
        EXPECT_FALSE(r.err.empty()) << bad;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("bad.pdf")));
    // a damaged definition names its file and line (the width on line 33)
    r = run({"print-address", dir.File("book.ZVN"), "--out", dir.File("bad.pdf"), "--label",
             "オリジナル/Broken"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("paper.cfg 33行目"), std::string::npos) << r.err;

    // a 60 mm label has no room for the barcode: said once, the labels print without it
    r = run({"print-address", dir.File("book.ZVN"), "--out", dir.File("narrow.pdf"), "--label",
             "オリジナル/Narrow", "--barcode"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("幅 60mm"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("幅 60mm"), r.err.rfind("幅 60mm")) << r.err;

    // a saved horizontal layout with the sender on; the offset is checked by its range
    PrintLayout layout;
    layout.Vertical = false;
    layout.PrintSender = true;
    layout.Boxes = DefaultBoxes(1, false);
    IniFile ini(dir.File("data/config.ini"));
    ASSERT_TRUE(SavePrintLayout(ini, 1, layout));
    r = run({"print-address", dir.File("book.ZVN"), "--out", dir.File("saved.pdf"), "--layout-from-config",
             "--offset", "1.5,-2"});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string saved =
        withoutBlanks(tool("pdftotext", {"-raw", "-enc", "UTF-8", dir.File("saved.pdf"), "-"}).out);
    EXPECT_NE(saved.find("佐藤"), std::string::npos) << saved;
    EXPECT_NE(saved.find("東京都千代田区千代田１―２―３"), std::string::npos) << saved; // not kanji digits
    r = run({"print-address", dir.File("book.ZVN"), "--out", dir.File("bad.pdf"), "--offset", "11,0"});
    EXPECT_EQ(r.code, 1);
}

TEST_F(PrintAddressTest, HorizontalEnvelopeToACompanyDepartment) {
    TUserInfoList book;
    TUserInfo* r = book.Add(std::make_unique<TUserInfo>());
    r->CommonPrintCheck = true;
    r->OfficeName = fromUtf8("株式会社ABC");
    r->OfficePost = fromUtf8("営業部");
    r->OfficeZip_1 = "530";
    r->OfficeZip_2 = "0001";
    r->OfficeAddress_1 = fromUtf8("大阪府大阪市北区梅田2-4-9");
    ASSERT_TRUE(book.SaveToFile(dir.File("book.ZVN")));
    const CliResult out =
        run({"print-address", dir.File("book.ZVN"), "--out", dir.File("env.pdf"), "--paper", "長形3号(横)",
             "--horizontal", "--control", "会社部署御中", "--mark", "請求書在中"});
    ASSERT_EQ(out.code, 0) << out.err;
    const CliResult info = tool("pdfinfo", {dir.File("env.pdf")});
    EXPECT_NEAR(pageSizeMm(info.out).first, 235, 0.2) << info.out; // wider than high, not turned
    EXPECT_NEAR(pageSizeMm(info.out).second, 120, 0.2) << info.out;
    const std::string all =
        withoutBlanks(tool("pdftotext", {"-raw", "-enc", "UTF-8", dir.File("env.pdf"), "-"}).out);
    for (const char* expected :
         {"株式会社ＡＢＣ", "営業部", "御中", "大阪府大阪市北区梅田２―４―９", "請求書在中"})
        EXPECT_NE(all.find(expected), std::string::npos) << expected << " in " << all;
}

TEST_F(PrintAddressTest, RefusalsAndNothingMarked) {
    writeBook(false);
    CliResult r = run({"print-address", dir.File("book.ZVN"), "--out", dir.File("none.pdf")});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "印刷対象がありません\n");
    EXPECT_FALSE(std::filesystem::exists(dir.File("none.pdf")));

    writeBook();
    const std::vector<std::vector<std::string>> wrong = {
        {"--paper", "A4"},  {"--control", "社長"},      {"--sender", "6"},   {"--insert", "5"},
        {"--mark", "至急"}, {"--font", "No Such Font"}, {"--sender-office"}, {"--frobnicate"},
    };
    for (const auto& extra : wrong) {
        std::vector<std::string> args = {"print-address", dir.File("book.ZVN"), "--out", dir.File("x.pdf")};
        args.insert(args.end(), extra.begin(), extra.end());
        r = run(args);
        EXPECT_EQ(r.code, 1) << extra[0];
        EXPECT_FALSE(r.err.empty()) << extra[0];
        EXPECT_FALSE(std::filesystem::exists(dir.File("x.pdf"))) << extra[0];
    }
    r = run({"print-address", dir.File("book.ZVN"), "--out", dir.File("no/such/folder/x.pdf")});
    EXPECT_EQ(r.code, 1);
}

// --printer hands the PDF to CUPS's lp; a stand-in lp on PATH records what it was given.
TEST_F(PrintAddressTest, PrinterGetsThePdfThroughLp) {
    writeBook();
    WriteStandInLp(dir.File("bin"));
    auto print = [&](const std::string& env) {
        return RunProgram(ZORVANE_CLI, {"print-address", dir.File("book.ZVN"), "--printer", "Office-Printer"},
                          dir.Str(), "",
                          "ZORVANE_DATA_DIR=" + ShellQuote(dir.File("data")) +
                              " PATH=" + ShellQuote(dir.File("bin")) + ":\"$PATH\" " + env);
    };

    CliResult r = print("");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "2\n");
    std::istringstream args(ReadFileBytes(dir.File("bin/args")));
    std::vector<std::string> given;
    for (std::string line; std::getline(args, line);)
        given.push_back(line);
    // the job states the postcard's media, its orientation and a 100 % scale
    ASSERT_EQ(given.size(), 12u);
    EXPECT_EQ(std::vector<std::string>(given.begin(), given.begin() + 11),
              (std::vector<std::string>{"-d", "Office-Printer", "-t", "Hakumo 宛名印刷", "-o",
                                        "media=jpn_hagaki_100x148mm", "-o", "orientation-requested=3", "-o",
                                        "print-scaling=none", "--"}));
    EXPECT_FALSE(std::filesystem::exists(given[11])) << "the spool file is left behind";
    const CliResult info = tool("pdfinfo", {dir.File("bin/spooled.pdf")});
    EXPECT_NE(info.out.find("Pages:           2"), std::string::npos) << info.out;

    r = print("LP_EXIT=1 ");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("Office-Printer"), std::string::npos) << r.err;

    r = run({"print-address", dir.File("book.ZVN"), "--printer", "P", "--out", dir.File("x.pdf")});
    EXPECT_EQ(r.code, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.File("x.pdf")));
}

// A greyscale raster (binary PGM) of one page.
struct Raster {
    int width = 0, height = 0;
    std::string pixels;
    bool dark(int x, int y) const {
        return static_cast<unsigned char>(pixels[static_cast<std::size_t>(y) * width + x]) < 128;
    }
};

Raster readPgm(const std::string& path) {
    std::istringstream in(ReadFileBytes(path));
    std::string magic;
    int maxValue = 0;
    Raster r;
    in >> magic >> r.width >> r.height >> maxValue;
    in.get();
    r.pixels.assign(std::istreambuf_iterator<char>(in), {});
    return r;
}

TEST_F(PrintAddressTest, BarcodeDecodesBarByBarAt600Dpi) {
    writeBook();
    const std::string zip = "100-0001", address = "東京都千代田区千代田１―２―３";
    const CliResult expected = run({"barcode", zip, address});
    ASSERT_EQ(expected.code, 0) << expected.err;
    const std::string barcode = expected.out.substr(0, 23);

    ASSERT_EQ(run({"print-address", dir.File("book.ZVN"), "--out", dir.File("bar.pdf"), "--barcode"}).code,
              0);
    ASSERT_EQ(
        tool("pdftoppm", {"-r", "600", "-gray", "-f", "1", "-l", "1", dir.File("bar.pdf"), dir.File("page")})
            .code,
        0);
    const Raster page = readPgm(dir.File("page-1.pgm"));
    ASSERT_NEAR(page.width, 2362, 5);

    // The barcode box of the vertical 郵政 card, below the address and the sender's code frames.
    const RectDev boxMm = BoxMm(DefaultBoxes(1, true).Customer, PreviewScale(1, 100, 148), false);
    EXPECT_EQ(boxMm.left, 10);
    EXPECT_EQ(boxMm.top, 132);
    const double mm = 600 / 25.4;
    const int top = static_cast<int>(std::lround(boxMm.top * mm)),
              left = static_cast<int>(std::lround(boxMm.left * mm));
    const int bottom = top + static_cast<int>(std::lround(3.24 * mm));
    std::vector<std::pair<int, int>> bars; // first and last dark column
    for (int x = left - 10; x < page.width; ++x) {
        bool any = false;
        for (int y = top - 10; y <= bottom + 10; ++y)
            any = any || page.dark(x, y);
        if (any && (bars.empty() || bars.back().second != x - 1))
            bars.push_back({x, x});
        else if (any)
            bars.back().second = x;
    }
    ASSERT_EQ(bars.size(), 67u);
    std::string kinds;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const int centre = (bars[i].first + bars[i].second) / 2;
        // At the pitch of 1.08 mm, 0.54 mm wide.
        EXPECT_NEAR(bars[i].first - bars[0].first, i * 1.08 * mm, 1.5) << "bar " << i;
        EXPECT_NEAR(bars[i].second - bars[i].first + 1, 0.54 * mm, 2) << "bar " << i;
        int y0 = -1, y1 = -1;
        for (int y = top - 10; y <= bottom + 10; ++y)
            if (page.dark(centre, y)) {
                y0 = y0 < 0 ? y : y0;
                y1 = y;
            }
        const bool upper = y0<top + 0.54 * mm, lower = y1> bottom - 0.54 * mm;
        kinds += upper && lower ? 'L' : upper ? 'A' : lower ? 'D' : 'T';
        // Every bar spans a whole number of the three 1.08 mm zones.
        EXPECT_NEAR((y1 - y0 + 1) / (1.08 * mm), std::round((y1 - y0 + 1) / (1.08 * mm)), 0.1) << "bar " << i;
    }
    // Back from bars to characters with the table of the customer barcode.
    const std::map<std::string, char> table = {
        {"LLT", '1'}, {"LDA", '2'}, {"DLA", '3'}, {"LAD", '4'}, {"LTL", '5'}, {"DAL", '6'}, {"ALD", '7'},
        {"ADL", '8'}, {"TLL", '9'}, {"LTT", '0'}, {"TLT", '-'}, {"DAT", 'A'}, {"DTA", 'B'}, {"ADT", 'C'},
        {"TDA", 'D'}, {"ATD", 'E'}, {"TAD", 'F'}, {"TTL", 'G'}, {"LLL", 'H'}};
    ASSERT_EQ(kinds.substr(0, 2), "LD");
    ASSERT_EQ(kinds.substr(65), "DL");
    std::string decoded = "(";
    for (std::size_t i = 2; i + 2 < kinds.size(); i += 3) {
        const auto it = table.find(kinds.substr(i, 3));
        decoded += it == table.end() ? '?' : it->second;
    }
    decoded += ")";
    EXPECT_EQ(decoded, barcode);
}

} // namespace

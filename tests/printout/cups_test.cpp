// Printing through a real CUPS scheduler to a real IPP printer: zorvane-cli --printer and the print
// windows' job both state the sheet's media and orientation, the printer receives pages of the
// sheet's size, and a size the printer lacks is refused with a message before anything is sent.
#include "AddressPrintOptions.h"
#include "AddressSheets.h"
#include "CliRun.h"
#include "LabelPaper.h"
#include "LayoutBoxes.h"
#include "PrinterPageOutput.h"
#include "PrivateCups.h"
#include "QtPrinterChoice.h"
#include "RecordedMessages.h"
#include "SenderFile.h"
#include "UnitSenderInfo.h"
#include "UnitUserInfo.h"
#include "sjis.h"

#include <gtest/gtest.h>

#include <QPrinter>
#include <QPrinterInfo>

#include <map>
#include <regex>

namespace {

using sjis::fromUtf8;

// One job as the printer or the scheduler holds it.
struct ReceivedJob {
    int id = 0;
    std::string name;
    std::string media;       // the media keyword, or the size of media-col as a PWG name
    std::string orientation; // "portrait", "landscape"
    std::string scaling;     // print-scaling
    std::string state;
};

// The jobs of the IPP printer (resource "/ipp/print") or of the scheduler's queue.
std::vector<ReceivedJob> jobsAt(int port, const std::string& resource) {
    std::vector<ReceivedJob> jobs;
    http_t* http =
        httpConnect2("localhost", port, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1, 30000, nullptr);
    if (!http)
        return jobs;
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOBS);
    const std::string uri = "ipp://localhost:" + std::to_string(port) + resource;
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
    static const char* const wanted[] = {
        "job-id", "job-name", "media", "media-col", "orientation-requested", "print-scaling", "job-state"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 7, nullptr, wanted);
    ipp_t* response = cupsDoRequest(http, request, resource == "/ipp/print" ? "/ipp/print" : "/");
    ReceivedJob job;
    auto flush = [&] {
        if (job.id)
            jobs.push_back(job);
        job = {};
    };
    for (ipp_attribute_t* a = ippFirstAttribute(response); a; a = ippNextAttribute(response)) {
        const char* name = ippGetName(a);
        if (!name) { // between two jobs
            flush();
            continue;
        }
        const std::string n = name;
        if (n == "job-id")
            job.id = ippGetInteger(a, 0);
        else if (n == "job-name")
            job.name = ippGetString(a, 0, nullptr);
        else if (n == "media")
            job.media = ippGetString(a, 0, nullptr);
        else if (n == "media-col" && job.media.empty()) {
            ipp_t* col = ippGetCollection(a, 0);
            if (ipp_attribute_t* size = ippFindAttribute(col, "media-size", IPP_TAG_BEGIN_COLLECTION)) {
                ipp_t* dims = ippGetCollection(size, 0);
                const int w = ippGetInteger(ippFindAttribute(dims, "x-dimension", IPP_TAG_INTEGER), 0);
                const int h = ippGetInteger(ippFindAttribute(dims, "y-dimension", IPP_TAG_INTEGER), 0);
                if (pwg_media_t* pwg = pwgMediaForSize(w, h))
                    job.media = pwg->pwg;
            }
        } else if (n == "orientation-requested")
            job.orientation = ippEnumString("orientation-requested", ippGetInteger(a, 0));
        else if (n == "print-scaling")
            job.scaling = ippGetString(a, 0, nullptr);
        else if (n == "job-state")
            job.state = ippEnumString("job-state", ippGetInteger(a, 0));
    }
    flush();
    ippDelete(response);
    httpClose(http);
    std::sort(jobs.begin(), jobs.end(),
              [](const ReceivedJob& a, const ReceivedJob& b) { return a.id < b.id; });
    // ippeveprinter, busy, may list a job twice in one answer (seen: jobs 1 to 4 each twice while
    // job 5 was printed), which made the finished jobs seem complete before the last had come.
    jobs.erase(std::unique(jobs.begin(), jobs.end(),
                           [](const ReceivedJob& a, const ReceivedJob& b) { return a.id == b.id; }),
               jobs.end());
    return jobs;
}

std::vector<ReceivedJob> printerJobs(int port) {
    return jobsAt(port, "/ipp/print");
}

// Page sizes in points of a PDF, page by page, with poppler's pdfinfo.
std::vector<std::pair<double, double>> pageSizesPt(const std::string& pdf, const std::string& dir) {
    const CliResult info = RunProgram("pdfinfo", {"-f", "1", "-l", "99", pdf}, dir);
    std::vector<std::pair<double, double>> sizes;
    const std::regex line(R"(Page +\d+ size: +([\d.]+) x ([\d.]+) pts)");
    for (auto it = std::sregex_iterator(info.out.begin(), info.out.end(), line); it != std::sregex_iterator();
         ++it)
        sizes.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
    return sizes;
}

constexpr double kPtPerMm = 72 / 25.4;

class CupsPrintTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        cups = new PrivateCups;
        reason = new std::string(cups->Start());
    }
    static void TearDownTestSuite() {
        delete cups;
        delete reason;
        cups = nullptr;
    }

    void SetUp() override {
        if (!reason->empty())
            GTEST_SKIP() << "no CUPS here: " << *reason;
        TSenderInfoList senders;
        TSenderInfo* s = senders.Add();
        s->SenderName_1 = fromUtf8("佐藤");
        s->SenderZip_1 = "530";
        s->SenderZip_2 = "0001";
        s->SenderAddress_1 = fromUtf8("大阪府大阪市北区梅田1-1-1");
        senders.FillToDefaultCount();
        std::filesystem::create_directories(dir.File("data"));
        ASSERT_TRUE(SaveSenderFile(dir.File("data/sender.dat"), senders));
        for (const char* name : {"青木", "石田"}) {
            TUserInfo* r = book.Add(std::make_unique<TUserInfo>());
            r->CommonUseTypePersonal = true;
            r->CommonPrintCheck = true;
            r->PerSonalName_1 = fromUtf8(name);
            r->PerSonalHonorificTitle = fromUtf8("様");
            r->PerSonalZip_1 = "100";
            r->PerSonalZip_2 = "0001";
            r->PerSonalAddress_1 = fromUtf8("東京都千代田区千代田1-2-3");
        }
        ASSERT_TRUE(book.SaveToFile(dir.File("book.ZVN")));
        std::vector<std::string> lines;
        ASSERT_TRUE(AppendUserLabel(
            lines, NewLabel{false, "L24", "66", "33.9", "7", "12.9", "66", "33.9", "3", "8"}));
        ASSERT_TRUE(WritePaperFile(dir.File("data/paper.cfg"), lines));
    }

    CliResult cli(std::vector<std::string> args) {
        return RunProgram(ZORVANE_CLI, args, dir.Str(), "",
                          "ZORVANE_DATA_DIR=" + ShellQuote(dir.File("data")) + " ");
    }

    // Waits until the printer has finished `count` jobs in all (CUPS forwards them on its own time).
    std::vector<ReceivedJob> finishedJobs(std::size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        std::vector<ReceivedJob> jobs;
        while (std::chrono::steady_clock::now() < deadline) {
            jobs = printerJobs(cups->PrinterPort());
            std::size_t done = 0;
            for (const ReceivedJob& j : jobs)
                done += j.state == "completed" ? 1 : 0;
            if (done >= count)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return jobs;
    }

    // The document the printer kept for a job.
    std::string document(int jobId) {
        for (const auto& entry : std::filesystem::directory_iterator(cups->Received()))
            if (entry.path().filename().string().rfind(std::to_string(jobId) + "-", 0) == 0 &&
                entry.path().extension() == ".pdf")
                return entry.path().string();
        return {};
    }

    // The job as the scheduler took it (what was asked for) and as the printer received it: the
    // media it was told, and the document's pages. CUPS turns the pages itself for the orientation,
    // so the printer is told the media only.
    void expectReceived(const ReceivedJob& asked, const ReceivedJob& job, const std::string& media,
                        const std::string& orientation, double widthMm, double heightMm, std::size_t pages) {
        SCOPED_TRACE(job.name + " (job " + std::to_string(job.id) + ")");
        EXPECT_EQ(asked.media, media);
        EXPECT_EQ(asked.orientation, orientation);
        EXPECT_EQ(asked.scaling, "none");
        EXPECT_EQ(job.media, media);
        const std::string pdf = document(job.id);
        ASSERT_FALSE(pdf.empty()) << "no document kept; see " << cups->Log();
        const auto sizes = pageSizesPt(pdf, dir.Str());
        ASSERT_EQ(sizes.size(), pages);
        for (const auto& [w, h] : sizes) {
            EXPECT_NEAR(w / kPtPerMm, widthMm, 0.3);
            EXPECT_NEAR(h / kPtPerMm, heightMm, 0.3);
        }
    }

    static PrivateCups* cups;
    static std::string* reason;
    TempDir dir{"zorvane-cups-print"};
    TUserInfoList book;
    RecordedMessages messages;
};

PrivateCups* CupsPrintTest::cups = nullptr;
std::string* CupsPrintTest::reason = nullptr;

TEST_F(CupsPrintTest, TheCommandLineAndTheWindowsJobSendTheSheetsSizeAndOrientation) {
    const std::size_t before = printerJobs(cups->PrinterPort()).size();
    // zorvane-cli: postcards with sender and barcode, a turned envelope, an A4 sheet of 24 labels
    for (const std::vector<std::string>& paper :
         {std::vector<std::string>{"--paper", "年賀", "--sender", "1", "--barcode"},
          std::vector<std::string>{"--paper", "長形3号(横)"},
          std::vector<std::string>{"--label", "オリジナル/L24"}}) {
        std::vector<std::string> args = {"print-address", dir.File("book.ZVN"), "--printer",
                                         PrivateCups::Queue};
        args.insert(args.end(), paper.begin(), paper.end());
        const CliResult r = cli(args);
        ASSERT_EQ(r.code, 0) << r.err;
    }

    // The windows' job: the queue chosen in the list (through lp) and the queue of the system dialog
    // (a QPrinter), with the sheets the address print window makes.
    std::vector<const TUserInfo*> records = {book.Items(0), book.Items(1)};
    const AddressSheets postcards(records, DefaultAddressPrintOptions(1, true, 600));
    QtPrinterChoice printer;
    printer.Refresh();
    const int queue = static_cast<int>(printer.Names().indexOf(PrivateCups::Queue));
    ASSERT_GE(queue, 0) << printer.Names().join(", ").toStdString();
    printer.SetCurrent(queue);
    printer.SetPaper(postcards.SheetSizeMm(), false);
    EXPECT_EQ(printer.PaperWarning(), "");
    QString error;
    ASSERT_EQ(PrintSheets(
                  printer, nullptr, QStringLiteral("印刷"), postcards.Count(),
                  [&](int i, const PrinterMetrics& m) { return postcards.Sheet(i, m.dpiX, m.dpiY); }, &error),
              PrinterChoice::Outcome::Printed)
        << error.toStdString();

    // and an A4 sheet of 24 labels, as the window prints a label sheet
    LabelSheet labels;
    labels.WidthMm = 66;
    labels.HeightMm = 33.9;
    labels.TopMm = labels.BottomMm = 12.9;
    labels.LeftMm = labels.RightMm = 7;
    labels.Columns = 3;
    labels.Rows = 8;
    AddressPrintOptions labelOptions = DefaultAddressPrintOptions(1, false, 600);
    labelOptions.PaperKind = 0;
    labelOptions.PaperWidthMm = labels.WidthMm;
    labelOptions.PaperHeightMm = labels.HeightMm;
    labelOptions.Boxes = DefaultBoxes(0, false);
    const AddressSheets labelSheets(records, labelOptions, labels);
    printer.SetPaper(labelSheets.SheetSizeMm(), false);
    ASSERT_EQ(PrintSheets(
                  printer, nullptr, QStringLiteral("印刷"), labelSheets.Count(),
                  [&](int i, const PrinterMetrics& m) { return labelSheets.Sheet(i, m.dpiX, m.dpiY); },
                  &error),
              PrinterChoice::Outcome::Printed)
        << error.toStdString();

    QPrinter dialogPrinter(QPrinter::HighResolution);
    dialogPrinter.setPrinterName(PrivateCups::Queue);
    ASSERT_EQ(dialogPrinter.printerName(), PrivateCups::Queue);
    const AddressSheets envelopes(records, DefaultAddressPrintOptions(6, true, 600));
    std::unique_ptr<PrintJob> job =
        OpenPrinterOutput(dialogPrinter, QStringLiteral("封筒"), envelopes.SheetSizeMm(), &error);
    ASSERT_TRUE(job) << error.toStdString();
    ASSERT_TRUE(OutputSheets(
        *job, envelopes.Count(), [&](int i) { return envelopes.Sheet(i, 600, 600); }, &error))
        << error.toStdString();

    const std::vector<ReceivedJob> jobs = finishedJobs(before + 6);
    ASSERT_EQ(jobs.size(), before + 6) << "see " << cups->Log();
    const std::vector<ReceivedJob> asked =
        jobsAt(cups->SchedulerPort(), std::string("/printers/") + PrivateCups::Queue);
    ASSERT_EQ(asked.size(), jobs.size());
    expectReceived(asked[before + 0], jobs[before + 0], "jpn_hagaki_100x148mm", "portrait", 100, 148, 2);
    expectReceived(asked[before + 1], jobs[before + 1], "jpn_chou3_120x235mm", "landscape", 235, 120, 2);
    expectReceived(asked[before + 2], jobs[before + 2], "iso_a4_210x297mm", "portrait", 210, 297, 1);
    expectReceived(asked[before + 3], jobs[before + 3], "jpn_hagaki_100x148mm", "portrait", 100, 148, 2);
    expectReceived(asked[before + 4], jobs[before + 4], "iso_a4_210x297mm", "portrait", 210, 297, 1);
    // Qt's own CUPS path states the media by size (media-col); the page is the envelope's
    EXPECT_EQ(jobs[before + 5].media, "jpn_chou3_120x235mm");
    const auto sizes = pageSizesPt(document(jobs[before + 5].id), dir.Str());
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_NEAR(sizes[0].first / kPtPerMm, 120, 0.3);
    EXPECT_NEAR(sizes[0].second / kPtPerMm, 235, 0.3);
}

TEST_F(CupsPrintTest, ASizeThePrinterLacksIsNamedBeforeAnythingIsSent) {
    const std::size_t before = printerJobs(cups->PrinterPort()).size();
    // 長形2号 (119 × 277 mm) is none of the printer's sizes
    const CliResult r =
        cli({"print-address", dir.File("book.ZVN"), "--printer", PrivateCups::Queue, "--paper", "長形2号"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find(std::string("「") + PrivateCups::Queue + "」"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("119 × 277 mm"), std::string::npos) << r.err;

    QtPrinterChoice printer;
    printer.Refresh();
    printer.SetCurrent(static_cast<int>(printer.Names().indexOf(PrivateCups::Queue)));
    printer.SetPaper(QSizeF(119, 277), false);
    const QString warning = printer.PaperWarning();
    EXPECT_TRUE(warning.contains(QStringLiteral("119 × 277 mm"))) << warning.toStdString();
    messages.answers = {false}; // "このまま印刷しますか？" — No
    QString error;
    EXPECT_EQ(PrintSheets(
                  printer, nullptr, QStringLiteral("印刷"), 1,
                  [](int, const PrinterMetrics&) { return PagePicture{}; }, &error),
              PrinterChoice::Outcome::Cancelled);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].startsWith(warning)) << messages.texts[0].toStdString();
    EXPECT_EQ(printerJobs(cups->PrinterPort()).size(), before);
}

TEST_F(CupsPrintTest, PrintersListsTheQueueWithItsSizesAndTheListIsReadAgain) {
    const CliResult r = cli({"printers"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find(PrivateCups::Queue), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("jpn_hagaki_100x148mm"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("100 × 148 mm"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("119 × 277"), std::string::npos) << r.out;
    // The list lost to a full disk is a failure.
    const int lost =
        std::system((ShellQuote(ZORVANE_CLI) + " printers </dev/null >/dev/full 2>/dev/null").c_str());
    EXPECT_TRUE(WIFEXITED(lost) && WEXITSTATUS(lost) == 1) << lost;

    // A queue named "PDF", added while the choice exists, is a printer like any other; the built-in
    // writer stays its own last entry.
    QtPrinterChoice printer;
    ASSERT_EQ(cups->AddQueue("PDF"), "");
    printer.Refresh();
    const QStringList names = printer.Names();
    EXPECT_EQ(names.count(QStringLiteral("PDF")), 1);
    EXPECT_EQ(names.last(), QtPrinterChoice::PdfEntry);
    printer.SetCurrent(static_cast<int>(names.indexOf(QStringLiteral("PDF"))));
    EXPECT_EQ(printer.CurrentName(), QStringLiteral("PDF"));
    printer.SetPaper(QSizeF(100, 148), false);
    QString error;
    const std::size_t before = printerJobs(cups->PrinterPort()).size();
    ASSERT_EQ(PrintSheets(
                  printer, nullptr, QStringLiteral("印刷"), 1,
                  [](int, const PrinterMetrics&) { return PagePicture{}; }, &error),
              PrinterChoice::Outcome::Printed)
        << error.toStdString(); // no save dialog: the scripted file dialog was never asked
    EXPECT_EQ(finishedJobs(before + 1).size(), before + 1);
    std::system("lpadmin -x PDF");
}

} // namespace

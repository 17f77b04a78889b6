// 1,000 New Year postcards (vertical, sender block, customer barcode, 600 dpi) through the page
// output: into a PDF file, and to a CUPS queue until lp has handed the job to the scheduler.
// Target: spooling adds no more than 20 % to the PDF file's time. With no queue named, the
// benchmark runs a scheduler and an IPP printer of its own (as the CUPS tests do).
//   build/bench/printout/bench_cups_spool [CARDS] [QUEUE]
#include "AddressPrintOptions.h"
#include "AddressSheets.h"
#include "BenchTiming.h"
#include "PageOutput.h"
#include "PrintFonts.h"
#include "PrivateCups.h"
#include "SampleRecords.h"

#include <QGuiApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Seconds for all cards into the job until it is finished (written or handed over).
double print(PrintJob& job, const AddressSheets& sheets) {
    const auto start = Clock::now();
    QString error;
    if (!OutputSheets(
            job, sheets.Count(), [&](int i) { return sheets.Sheet(i, 600, 600); }, &error)) {
        std::fprintf(stderr, "%s\n", error.toStdString().c_str());
        std::exit(1);
    }
    return SecondsSince(start);
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    const int cards = argc > 1 ? std::atoi(argv[1]) : 1000;
    std::string queue = argc > 2 ? argv[2] : "";
    PrivateCups cups;
    if (queue.empty()) {
        if (const std::string reason = cups.Start(); !reason.empty()) {
            std::fprintf(stderr, "no CUPS: %s\n", reason.c_str());
            return 1;
        }
        queue = PrivateCups::Queue;
    }

    std::vector<TUserInfo> records(static_cast<std::size_t>(cards));
    std::vector<const TUserInfo*> list;
    for (int i = 0; i < cards; ++i) {
        SampleRecords::Fill(records[static_cast<std::size_t>(i)], i);
        list.push_back(&records[static_cast<std::size_t>(i)]);
    }
    const TSenderInfo sender = SampleRecords::Sender();
    AddressPrintOptions options = DefaultAddressPrintOptions(3, true, 600); // 年賀, vertical
    options.PrintSender = true;
    options.Sender = &sender;
    options.CustomerBarcode = true;

    PrintFonts fonts;
    const AddressSheets sheets(list, options, std::nullopt, &fonts);
    const QString path = QString::fromStdString(cups.Dir().File("cards.pdf"));
    QString error;
    print(*OpenPdfOutput(path, sheets.SheetSizeMm(), 600, &error, &fonts), sheets); // fonts warmed up

    double best[2] = {1e9, 1e9};
    for (int round = 0; round < 3; ++round) {
        std::unique_ptr<PrintJob> pdf = OpenPdfOutput(path, sheets.SheetSizeMm(), 600, &error, &fonts);
        best[0] = std::min(best[0], print(*pdf, sheets));
        std::unique_ptr<PrintJob> spool =
            OpenCupsOutput({queue, "Hakumo 年賀", 1, {}}, sheets.SheetSizeMm(), 600, &error, &fonts);
        if (!spool) {
            std::fprintf(stderr, "%s\n", error.toStdString().c_str());
            return 1;
        }
        best[1] = std::min(best[1], print(*spool, sheets));
    }
    std::printf("%d 年賀 cards with sender and barcode, best of 3:\n", cards);
    std::printf("  PDF file:          %.2f s\n", best[0]);
    std::printf("  CUPS queue %-6s  %.2f s until handed over (%+.1f %%, target: at most +20 %%)\n",
                (queue + ":").c_str(), best[1], 100 * (best[1] / best[0] - 1));
    return 0;
}

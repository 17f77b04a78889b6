// Address pages as a New Year mailing prints them: vertical postcards with the sender block, the
// customer barcode and two joint names, the address fitted from 100 points, at 600 dpi.
// Targets: 1,000 pages into page pictures under 5 s; zorvane-cli print-address of 1,000 marked
// records to PDF under 20 s as a whole process, the file under 30 KB a page. The time per page must
// stay flat from 100 to 10,000 pages.
#include "AddressPagePicture.h"
#include "AddressPrintOptions.h"
#include "BenchTiming.h"
#include "PrintFonts.h"
#include "SampleRecords.h"
#include "SenderFile.h"
#include "UnitSenderInfo.h"
#include "UnitUserInfo.h"
#include "sjis.h"

#include <QGuiApplication>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Renders `pages` pages into pictures and drops them; returns seconds.
double renderPages(int pages, const AddressPrintOptions& options, PrintFonts& fonts,
                   std::size_t* ops = nullptr) {
    TUserInfo record;
    const auto start = Clock::now();
    for (int i = 0; i < pages; ++i) {
        SampleRecords::Fill(record, i);
        const PagePicture page = RenderAddressPagePicture(record, options, &fonts);
        if (ops)
            *ops += page.ops.size();
    }
    return SecondsSince(start);
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    const int pages = argc > 1 ? std::atoi(argv[1]) : 1000;

    const TSenderInfo s = SampleRecords::Sender();
    AddressPrintOptions options = DefaultAddressPrintOptions(3, true, 600); // 年賀, vertical
    options.PrintSender = true;
    options.Sender = &s;
    options.CustomerBarcode = true;

    // Fonts: the first page builds them, the others find them in the cache.
    PrintFonts fonts;
    renderPages(1, options, fonts);
    const int firstPage = fonts.FontsCreated();
    std::size_t ops = 0;
    const double t = renderPages(pages, options, fonts, &ops);
    std::printf("render %d vertical postcards at 600 dpi: %.2f s (%.2f ms a page, target: 1,000 under 5 s)\n",
                pages, t, 1000 * t / pages);
    std::printf(
        "fonts created: %d for the first page, %.3f a page after it; %.0f drawing operations a page\n",
        firstPage, double(fonts.FontsCreated() - firstPage) / pages, double(ops) / pages);

    for (int n : {100, 1000, 10000}) {
        PrintFonts fresh;
        const double tn = renderPages(n, options, fresh);
        std::printf("  %5d pages: %6.2f s, %.3f ms a page\n", n, tn, 1000 * tn / n);
    }

    // zorvane-cli print-address as a whole process: load the book, render, write the PDF.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zorvane-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "data");
    TUserInfoList book;
    for (int i = 0; i < pages; ++i)
        SampleRecords::Fill(*book.Add(std::make_unique<TUserInfo>()), i);
    book.SaveToFile((dir / "book.ZVN").string());
    TSenderInfoList senders;
    *senders.Add() = s;
    senders.FillToDefaultCount();
    SaveSenderFile((dir / "data/sender.dat").string(), senders);
    const std::string command = "ZORVANE_DATA_DIR='" + (dir / "data").string() +
                                "' '" ZORVANE_CLI "' print-address '" + (dir / "book.ZVN").string() +
                                "' --out '" + (dir / "cards.pdf").string() +
                                "' --paper 年賀 --sender 1 --barcode >/dev/null";
    const auto start = Clock::now();
    const int status = std::system(command.c_str());
    const double tc = SecondsSince(start);
    const auto size =
        std::filesystem::exists(dir / "cards.pdf") ? std::filesystem::file_size(dir / "cards.pdf") : 0;
    std::printf("zorvane-cli print-address, %d records: %.2f s (target: 1,000 under 20 s), exit %d\n", pages,
                tc, status);
    std::printf("PDF: %.1f KB, %.2f KB a page (target: under 30 KB a page)\n", size / 1024.0,
                size / 1024.0 / pages);
    std::filesystem::remove_all(dir);
    return 0;
}

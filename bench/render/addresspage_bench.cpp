// Address pages as a New Year mailing prints them: vertical postcards with the sender block, the
// customer barcode and two joint names, the address fitted from 100 points, at 600 dpi.
// Targets: 1,000 pages into page pictures under 5 s; zorvane-cli print-address of 1,000 marked
// records to PDF under 20 s as a whole process, the file under 30 KB a page. The time per page must
// stay flat from 100 to 10,000 pages.
#include "AddressPagePicture.h"
#include "AddressPrintOptions.h"
#include "PrintFonts.h"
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

using sjis::fromUtf8;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

const char* const kFamilies[] = {"佐藤", "鈴木", "高橋", "田中", "伊藤",
                                 "渡辺", "山本", "中村", "小林", "長谷川"};
const char* const kKana[] = {"サトウ",   "スズキ",   "タカハシ", "タナカ",   "イトウ",
                             "ワタナベ", "ヤマモト", "ナカムラ", "コバヤシ", "ハセガワ"};
const char* const kGiven[] = {"太郎", "花子", "一郎", "美咲", "健太", "陽子", "翔太", "由美", "大輔", "恵子"};
const char* const kTowns[] = {"東京都千代田区千代田",           "東京都世田谷区桜新町",
                              "大阪府大阪市北区梅田",           "愛知県名古屋市中区栄",
                              "福岡県福岡市博多区博多駅前",     "北海道札幌市中央区大通西",
                              "神奈川県横浜市西区みなとみらい", "京都府京都市下京区四条通"};
const char* const kZips[] = {"100-0001", "154-0015", "530-0001", "460-0008",
                             "812-0011", "060-0042", "220-0012", "600-8001"};

void fillRecord(TUserInfo& r, int i) {
    r.CommonUseTypePersonal = true;
    r.CommonPrintCheck = true;
    r.PerSonalName_1 = fromUtf8(kFamilies[i % 10]);
    r.PerSonalKana_1 = fromUtf8(kKana[i % 10]);
    r.PerSonalName_2 = fromUtf8(kGiven[(i / 10) % 10]);
    r.PerSonalHonorificTitle = fromUtf8("様");
    const std::string zip = kZips[i % 8];
    r.PerSonalZip_1 = zip.substr(0, 3);
    r.PerSonalZip_2 = zip.substr(4);
    r.PerSonalAddress_1 = fromUtf8(kTowns[i % 8]) + std::to_string(1 + i % 9) + "-" +
                          std::to_string(1 + i % 23) + "-" + std::to_string(1 + i % 17);
    r.PerSonalAddress_2 =
        i % 3 ? fromUtf8("グランメゾン") + std::to_string(100 + i % 900) + fromUtf8("号室") : "";
    r.CommonJointNameObj_1 = {true, fromUtf8(kGiven[(i + 3) % 10]), fromUtf8("様")};
    r.CommonJointNameObj_2 = {true, fromUtf8(kGiven[(i + 7) % 10]), fromUtf8("ちゃん")};
}

TSenderInfo sender() {
    TSenderInfo s;
    s.SenderName_1 = fromUtf8("山田");
    s.SenderName_2 = fromUtf8("一郎");
    s.SenderZip_1 = "150";
    s.SenderZip_2 = "0002";
    s.SenderAddress_1 = fromUtf8("東京都渋谷区渋谷2-24-12");
    s.SenderAddress_2 = fromUtf8("渋谷ハイツ305");
    s.SenderTel_1 = {true, "03-1234-5678"};
    s.PersonalJointNameObj_1 = {true, fromUtf8("花子")};
    return s;
}

// Renders `pages` pages into pictures and drops them; returns seconds.
double renderPages(int pages, const AddressPrintOptions& options, PrintFonts& fonts,
                   std::size_t* ops = nullptr) {
    TUserInfo record;
    const auto start = Clock::now();
    for (int i = 0; i < pages; ++i) {
        fillRecord(record, i);
        const PagePicture page = RenderAddressPagePicture(record, options, &fonts);
        if (ops)
            *ops += page.ops.size();
    }
    return secondsSince(start);
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    const int pages = argc > 1 ? std::atoi(argv[1]) : 1000;

    const TSenderInfo s = sender();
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
        fillRecord(*book.Add(std::make_unique<TUserInfo>()), i);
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
    const double tc = secondsSince(start);
    const auto size =
        std::filesystem::exists(dir / "cards.pdf") ? std::filesystem::file_size(dir / "cards.pdf") : 0;
    std::printf("zorvane-cli print-address, %d records: %.2f s (target: 1,000 under 20 s), exit %d\n", pages,
                tc, status);
    std::printf("PDF: %.1f KB, %.2f KB a page (target: under 30 KB a page)\n", size / 1024.0,
                size / 1024.0 / pages);
    std::filesystem::remove_all(dir);
    return 0;
}

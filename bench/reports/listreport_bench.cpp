// The customer list with 10,000 marked customers (landscape, layout 1, ruled, numbered, 600 dpi).
// Targets: recorded and written to PDF under 10 s; the preview's first page (every page recorded,
// then the first one drawn at the preview's size) under 1 s. Run by hand, not by ctest:
//   build/bench/reports/bench_list_report [RECORDS]
#include "ListReport.h"
#include "PlayPage.h"
#include "PreviewScale.h"
#include "PrintFonts.h"
#include "ReportPages.h"
#include "UnitUserInfo.h"
#include "sjis.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using sjis::fromUtf8;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

const char* const kFamilies[] = {"佐藤", "鈴木", "高橋", "田中", "伊藤",
                                 "渡辺", "山本", "中村", "小林", "長谷川"};
const char* const kGiven[] = {"太郎", "花子", "一郎", "美咲", "健太", "陽子", "翔太", "由美", "大輔", "恵子"};
const char* const kTowns[] = {"東京都千代田区千代田", "大阪府大阪市北区梅田", "愛知県名古屋市中区栄",
                              "福岡県福岡市博多区博多駅前", "北海道札幌市中央区大通西"};

void fill(TUserInfoList& list, int count) {
    for (int i = 0; i < count; ++i) {
        auto r = std::make_unique<TUserInfo>();
        r->CommonPrintCheck = true;
        r->PerSonalName_1 = fromUtf8(kFamilies[i % 10]);
        r->PerSonalName_2 = fromUtf8(kGiven[(i / 10) % 10]);
        r->PerSonalTel_1 = "03-" + std::to_string(1000 + i % 9000) + "-" + std::to_string(1000 + i % 8999);
        r->PerSonalZip_1 = std::to_string(100 + i % 899);
        r->PerSonalZip_2 = std::to_string(1000 + i % 8999);
        r->PerSonalAddress_1 =
            fromUtf8(kTowns[i % 5]) + std::to_string(1 + i % 9) + "-" + std::to_string(1 + i % 23);
        r->PerSonalAddress_2 =
            i % 3 ? fromUtf8("グランメゾン") + std::to_string(100 + i % 900) + fromUtf8("号室") : "";
        r->CommonJointNameObj_1.PrintName = fromUtf8(kGiven[(i + 3) % 10]);
        r->CommonCategory_1 = fromUtf8(i % 2 ? "友人" : "取引先");
        r->CommonCategory_2 = fromUtf8("年賀状");
        list.Add(std::move(r));
    }
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
    TUserInfoList list;
    fill(list, count);
    const ReportDevice device = ReportDevice::A4(600, 600, true);

    {
        PrintFonts fonts;
        const auto start = Clock::now();
        ListReport report(list, ListPrintOptions{}, device);
        std::vector<PagePicture> pages = RecordReportPages(report, &fonts);
        const double recorded = secondsSince(start);
        const PagePicture& first = pages.front();
        const PreviewSize size = PreviewImageSize(first.widthDev, first.heightDev, 640, 439);
        QImage image(size.width, size.height, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(double(size.width) / first.widthDev, double(size.height) / first.heightDev);
        PlayPage(first, painter, {}, &fonts);
        painter.end();
        std::printf("preview: %d records, %zu pages recorded in %.2f s, first page shown after %.2f s\n",
                    count, pages.size(), recorded, secondsSince(start));
    }
    {
        PrintFonts fonts;
        const std::string path = (std::filesystem::temp_directory_path() / "zorvane-list-bench.pdf").string();
        const auto start = Clock::now();
        ListReport report(list, ListPrintOptions{}, device);
        QString error;
        if (!WriteReportPdf(report, 600, QString::fromStdString(path), &error, &fonts)) {
            std::fprintf(stderr, "%s\n", error.toStdString().c_str());
            return 1;
        }
        const double seconds = secondsSince(start);
        std::printf("pdf: %d pages in %.2f s, %.1f MB\n", report.PageCount(), seconds,
                    std::filesystem::file_size(path) / 1e6);
        std::filesystem::remove(path);
    }
    return 0;
}

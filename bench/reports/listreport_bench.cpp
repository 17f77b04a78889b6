// The customer list with 10,000 marked customers (landscape, layout 1, ruled, numbered, 600 dpi).
// Targets: recorded and written to PDF under 10 s; the preview's first page (every page recorded,
// then the first one drawn at the preview's size) under 1 s. Run by hand, not by ctest:
//   build/bench/reports/bench_list_report [RECORDS]
#include "BenchTiming.h"
#include "ListReport.h"
#include "PlayPage.h"
#include "PreviewScale.h"
#include "PrintFonts.h"
#include "ReportPages.h"
#include "SampleRecords.h"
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

using Clock = std::chrono::steady_clock;

void fill(TUserInfoList& list, int count) {
    for (int i = 0; i < count; ++i)
        SampleRecords::Fill(*list.Add(std::make_unique<TUserInfo>()), i);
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
        const double recorded = SecondsSince(start);
        const PagePicture& first = pages.front();
        const PreviewSize size = PreviewImageSize(first.widthDev, first.heightDev, 640, 439);
        QImage image(size.width, size.height, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(double(size.width) / first.widthDev, double(size.height) / first.heightDev);
        PlayPage(first, painter, {}, &fonts);
        painter.end();
        std::printf("preview: %d records, %zu pages recorded in %.2f s, first page shown after %.2f s\n",
                    count, pages.size(), recorded, SecondsSince(start));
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
        const double seconds = SecondsSince(start);
        std::printf("pdf: %d pages in %.2f s, %.1f MB\n", report.PageCount(), seconds,
                    std::filesystem::file_size(path) / 1e6);
        std::filesystem::remove(path);
    }
    return 0;
}

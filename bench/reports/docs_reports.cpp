// Writes the report PDFs shown in the README from the sample book, with the renderer the printer
// and zorvane-cli use; the README's pictures are their first pages:
//   cmake --build build --target make_docs_reports && build/bench/reports/make_docs_reports /tmp/docs
//   pdftoppm -r 110 -png -singlefile /tmp/docs/list.pdf docs/report-list   (and karute, fax)
#include "FaxCoverReport.h"
#include "KaruteReport.h"
#include "ListReport.h"
#include "PrintFonts.h"
#include "ReportPages.h"
#include "SampleRecords.h"
#include "UnitSenderInfo.h"
#include "UnitUserInfo.h"
#include "sjis.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using sjis::fromUtf8;

constexpr int kDpi = 600;

bool write(Report& report, const std::string& path, PrintFonts& fonts) {
    QString error;
    if (WriteReportPdf(report, kDpi, QString::fromStdString(path), &error, &fonts))
        return true;
    std::fprintf(stderr, "%s\n", error.toStdString().c_str());
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_docs_reports OUTDIR\n");
        return 1;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    const std::string out = argv[1];
    TUserInfoList book;
    if (!book.LoadFromFile(ZORVANE_SOURCE_DATA_DIR "/sample/sample.ZVN")) {
        std::fprintf(stderr, "cannot read the sample book\n");
        return 1;
    }
    PrintFonts fonts;

    for (int i = 0; i < book.Count(); ++i)
        book.Items(i)->CommonPrintCheck = true;
    ListReport list(book, ListPrintOptions{}, ReportDevice::A4(kDpi, kDpi, true));
    if (!write(list, out + "/list.pdf", fonts))
        return 1;

    for (int i = 0; i < book.Count(); ++i)
        book.Items(i)->CommonPrintCheck = i < 2;
    KaruteReport karute(book, true, ReportDevice::A4(kDpi, kDpi, false), QtPictureSizes());
    if (!write(karute, out + "/karute.pdf", fonts))
        return 1;

    int office = 0;
    while (office + 1 < book.Count() && book.Items(office)->CommonUseTypePersonal)
        ++office;
    for (int i = 0; i < book.Count(); ++i)
        book.Items(i)->CommonPrintCheck = i == office;
    TSenderInfo sender = SampleRecords::Sender();
    sender.SenderAddress_2 = fromUtf8("渋谷スクエアビル5階");
    sender.OfficeName.Content = fromUtf8("株式会社やまだ企画");
    sender.SenderFax_1.Content = "03-1234-5679";
    FaxCoverOptions options;
    options.title = fromUtf8("新商品カタログ送付のご案内");
    options.pages = 3;
    options.ticks = {false, true, false, true};
    options.message = fromUtf8("いつもお世話になっております。\r\n"
                               "ご依頼いただきました新商品のカタログをお送りいたします。\r\n"
                               "ご不明な点がございましたら、お気軽にお問い合わせください。\r\n"
                               "今後ともよろしくお願い申し上げます。");
    options.date = today();
    FaxCoverReport fax(book, &sender, options, ReportDevice::A4(kDpi, kDpi, false));
    if (!write(fax, out + "/fax.pdf", fonts))
        return 1;
    return 0;
}

// Draws the address print window offscreen for the README: a vertical 年賀 postcard with the
// sender, an envelope and a label sheet, from the sample book and the shipped label file; and a
// card as it prints, over its stationery with Japan Post's code frames:
//   cmake --build build --target make_docs_printwindow
//   build/bench/printforms/make_docs_printwindow docs
#include "AddressPagePicture.h"
#include "AddressPrintOptions.h"
#include "DocsPictures.h"
#include "PageCompose.h"
#include "PlayPage.h"
#include "StationeryPictures.h"
#include "UnitFormPrintAddress.h"
#include "UnitSenderInfo.h"
#include "UnitUserInfo.h"
#include "sjis.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <cstdio>
#include <cstdlib>

namespace {

// The first record on a 年賀 card with the sender and the barcode, as printed, over the card's
// picture at 10 pixels per millimetre (254 dpi).
bool saveCardOverStationery(const TUserInfo& record, const TSenderInfo& sender, const QString& path) {
    AddressPrintOptions o = DefaultAddressPrintOptions(3, true, 254);
    o.PrintSender = true;
    o.Sender = &sender;
    o.CustomerBarcode = true;
    QImage image = StationeryPicture(3, QSize(o.PageWidthDev(), o.PageHeightDev()));
    PagePicture page = RenderAddressPagePicture(record, o);
    DropPageFill(page);
    {
        QPainter p(&image);
        PlayPage(page, p);
    }
    return SavePicture(image, path);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_docs_printwindow OUTDIR\n");
        return 1;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const QString out = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir data;
    QFile::copy(QStringLiteral(ZORVANE_SOURCE_DATA_DIR "/paper.cfg"),
                data.filePath(QStringLiteral("paper.cfg")));
    TUserInfoList book;
    if (!book.LoadFromFile(ZORVANE_SOURCE_DATA_DIR "/sample/sample.ZVN")) {
        std::fprintf(stderr, "cannot read the sample book\n");
        return 1;
    }
    for (int i = 0; i < book.Count(); ++i)
        book.Items(i)->CommonPrintCheck = true;
    TSenderInfoList senders;
    senders.FillToDefaultCount();
    TSenderInfo& sender = *senders.Items(0);
    sender.SenderName_1 = sjis::fromUtf8("山田");
    sender.SenderName_2 = sjis::fromUtf8("太郎");
    sender.SenderZip_1 = "150";
    sender.SenderZip_2 = "0001";
    sender.SenderAddress_1 = sjis::fromUtf8("東京都渋谷区神宮前１－２－３");
    sender.SenderTel_1 = {true, "03-1234-5678"};

    if (!saveCardOverStationery(*book.Items(0), sender, out + QStringLiteral("/address-frames.png")))
        return 1;

    TFormPrintAddress window(DataFolder(data.path().toStdString()));
    window.Prepare(book, senders);
    window.show();
    window.findChild<QToolButton*>(QStringLiteral("SpeedButtonPaper3"))->click();
    window.findChild<QCheckBox*>(QStringLiteral("CheckBoxPrintSender"))->click();
    if (!SaveWindow(window, out + QStringLiteral("/printwindow-postcard.png")))
        return 1;
    window.findChild<QToolButton*>(QStringLiteral("SBTyou3"))->click();
    if (!SaveWindow(window, out + QStringLiteral("/printwindow-envelope.png")))
        return 1;
    window.findChild<QTabWidget*>(QStringLiteral("PCPrintType"))->setCurrentIndex(1);
    auto* labels = window.findChild<QTreeWidget*>(QStringLiteral("ListViewPaper"));
    if (labels->topLevelItemCount() > 6) // a 2 × 5 sheet of 86.4 × 50.8 mm labels
        labels->setCurrentItem(labels->topLevelItem(6));
    return SaveWindow(window, out + QStringLiteral("/printwindow-labels.png")) ? 0 : 1;
}

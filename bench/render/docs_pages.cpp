// Draws the address pages shown in the README (docs/address-*.png) with the renderer the printer
// and zorvane-cli use:
//   cmake --build build --target make_docs_pages && build/bench/render/make_docs_pages docs
#include "AddressPagePicture.h"
#include "AddressPrintOptions.h"
#include "PaperKind.h"
#include "PlayPage.h"
#include "StampMarks.h"
#include "UnitSenderInfo.h"
#include "UnitUserInfo.h"
#include "sjis.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using sjis::fromUtf8;

constexpr int kDpi = 150;

bool save(const TUserInfo& record, const AddressPrintOptions& options, const std::string& path) {
    const PagePicture page = RenderAddressPagePicture(record, options);
    QImage image(page.widthDev, page.heightDev, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PlayPage(page, painter);
    // The edge of the card, as it lies on the table.
    painter.setPen(QPen(QColor(170, 170, 170), 1));
    painter.drawRect(0, 0, page.widthDev - 1, page.heightDev - 1);
    painter.end();
    if (!image.save(QString::fromStdString(path))) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    const std::string dir = argc > 1 ? argv[1] : "docs";

    // A New Year card: vertical, two joint names, the sender block and the customer barcode.
    TUserInfo family;
    family.CommonUseTypePersonal = true;
    family.PerSonalName_1 = fromUtf8("長谷川");
    family.PerSonalName_2 = fromUtf8("健一");
    family.PerSonalHonorificTitle = fromUtf8("様");
    family.PerSonalZip_1 = "154";
    family.PerSonalZip_2 = "0015";
    family.PerSonalAddress_1 = fromUtf8("東京都世田谷区桜新町2-8-15");
    family.PerSonalAddress_2 = fromUtf8("グランメゾン桜新町305号");
    family.CommonJointNameObj_1 = {true, fromUtf8("由美子"), fromUtf8("様")};
    family.CommonJointNameObj_2 = {true, fromUtf8("さくら"), fromUtf8("ちゃん")};
    TSenderInfo sender;
    sender.SenderName_1 = fromUtf8("山田");
    sender.SenderName_2 = fromUtf8("一郎");
    sender.SenderZip_1 = "530";
    sender.SenderZip_2 = "0001";
    sender.SenderAddress_1 = fromUtf8("大阪府大阪市北区梅田1-3-1");
    sender.SenderAddress_2 = fromUtf8("梅田ハイツ1202");
    sender.SenderTel_1 = {true, "06-6345-1234"};
    sender.PersonalJointNameObj_1 = {true, fromUtf8("花子")};
    AddressPrintOptions card = DefaultAddressPrintOptions(PaperKindByName("年賀"), true, kDpi);
    card.PrintSender = true;
    card.Sender = &sender;
    card.CustomerBarcode = true;

    // A window envelope to a department of a company, horizontal.
    TUserInfo company;
    company.OfficeName = fromUtf8("株式会社みどり精機");
    company.OfficePost = fromUtf8("経理部");
    company.OfficeZip_1 = "460";
    company.OfficeZip_2 = "0008";
    company.OfficeAddress_1 = fromUtf8("愛知県名古屋市中区栄3-15-33");
    company.OfficeAddress_2 = fromUtf8("栄センタービル8F");
    AddressPrintOptions envelope = DefaultAddressPrintOptions(PaperKindByName("長形3号"), false, kDpi);
    envelope.Control = PrintControl::CompanyPostOnchu;
    envelope.CustomerBarcode = true;

    // A large envelope with a mark, to a person at a company.
    TUserInfo office;
    office.OfficeName = fromUtf8("有限会社東西物流");
    office.OfficePost = fromUtf8("総務課");
    office.OfficeOfficialPosition = fromUtf8("課長");
    office.PerSonalName_1 = fromUtf8("佐々木");
    office.PerSonalName_2 = fromUtf8("誠");
    office.PerSonalHonorificTitle = fromUtf8("様");
    office.OfficeZip_1 = "812";
    office.OfficeZip_2 = "0011";
    office.OfficeAddress_1 = fromUtf8("福岡県福岡市博多区博多駅前2-1-1");
    AddressPrintOptions large = DefaultAddressPrintOptions(PaperKindByName("角形2号"), true, kDpi);
    large.Control = PrintControl::CompanyPostPositionName;
    large.Stamp = StampByName("請求書在中", true);
    large.Boxes.Stamp = FitStampBox(large.Boxes.Stamp, large.Stamp);
    large.PrintSender = true;
    large.Sender = &sender;

    const bool ok = save(family, card, dir + "/address-nenga.png") &&
                    save(company, envelope, dir + "/address-envelope.png") &&
                    save(office, large, dir + "/address-kaku2.png");
    return ok ? 0 : 1;
}

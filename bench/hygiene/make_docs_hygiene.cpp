// Draws the address-check and duplicate windows over the sample book for the README.
#include <QApplication>
#include <QPixmap>

#include "UnitFormAddressCheck.h"
#include "UnitFormDuplicates.h"
#include "UnitUserInfo.h"
#include "datetime.h"
#include "sjis.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    TUserInfoList book;
    if (!book.LoadFromFile(std::string(ZORVANE_SOURCE_DATA_DIR) + "/sample/sample.ZVN"))
        return 1;
    AddressChecker checker;
    if (!checker.Load(std::string(ZORVANE_SOURCE_DATA_DIR) + "/zip/zip.dat"))
        return 1;
    // Two wrong codes, a town written otherwise, and one customer entered again from a phone.
    book.Items(0)->PerSonalZip_2 = "0099";
    book.Items(3)->PerSonalZip_1 = "999";
    book.Items(5)->PerSonalAddress_1 =
        sjis::replaceAll(book.Items(5)->PerSonalAddress_1, sjis::fromUtf8("区"), sjis::fromUtf8("区北"));
    TUserInfo* again = book.Add(std::make_unique<TUserInfo>());
    const TUserInfo& first = *book.Items(2);
    again->PerSonalName_1 = first.PerSonalName_1;
    again->PerSonalName_2 = first.PerSonalName_2;
    again->PerSonalKana_1 = first.PerSonalKana_1;
    again->PerSonalKana_2 = first.PerSonalKana_2;
    again->PerSonalTel_2 = first.PerSonalTel_1.empty() ? "090-1234-5678" : first.PerSonalTel_1;
    again->PerSonalTel_1 = first.PerSonalTel_1;
    again->PerSonalMail_1 = "new.address@example.jp";
    again->CommonRegistDate = nowDateTime();

    TFormAddressCheck check;
    check.SetTarget(book, checker, false, {});
    check.show();
    app.processEvents();
    check.grab().save(dir + QStringLiteral("/address-check.png"));

    TFormDuplicates duplicates;
    duplicates.SetTarget(book, {});
    duplicates.show();
    app.processEvents();
    duplicates.grab().save(dir + QStringLiteral("/duplicates.png"));
    return 0;
}

// Draws the main window offscreen for the README's card-season section: the sample book with sent,
// received and 喪中 entries of the greeted year as early January has them, the list scrolled to its 喪中
// column with a customer in mourning open, and the list under the filter 送ったが届いていない:
//   cmake --build build --target make_docs_cardseason
//   QT_QPA_PLATFORM=offscreen build/bench/app/make_docs_cardseason docs
#include "DataFolder.h"
#include "DocsPictures.h"
#include "GreetingSeason.h"
#include "UnitFormMain.h"
#include "UnitUserInfo.h"
#include "sjis.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>

namespace {

TUserInfo* named(TUserInfoList& book, const char* name) {
    for (int i = 0; i < book.Count(); ++i)
        if (book.Items(i)->PerSonalName_1 == sjis::fromUtf8(name))
            return book.Items(i);
    return nullptr;
}

TDate day(int year, int month, int d) {
    TDate value = 0;
    tryEncodeDate(year, month, d, value);
    return value;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Hakumo"));
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    QTemporaryDir dir;
    const QString source = QStringLiteral(ZORVANE_SOURCE_DATA_DIR);
    for (const char* file : {"category_1.dat", "category_2.dat", "nametitle.dat"})
        QFile::copy(source + "/" + file, dir.filePath(file));

    TUserInfoList book;
    if (!book.LoadFromFile((source + "/sample/sample.ZVN").toStdString())) {
        std::fprintf(stderr, "cannot read the sample book\n");
        return 1;
    }
    // The season as it stands in early January: cards sent in December, the first replies in.
    const int year = GreetingSeason::GreetedYear(today());
    for (int i = 0; i < book.Count(); ++i)
        GreetingSeason::RecordSent(*book.Items(i), year, day(year - 1, 12, 20));
    for (const char* name : {"山田", "青木", "加藤", "佐藤", "鈴木", "田中", "中村", "森"})
        if (TUserInfo* r = named(book, name))
            GreetingSeason::RecordReceived(*r, year, day(year, 1, 2));
    for (const auto& [name, note] : {std::pair{"井上", "祖父 逝去"}, {"高橋", "母 逝去"}})
        if (TUserInfo* r = named(book, name)) {
            r->CommonHistoryObjectList.Clear(); // no card went to them
            GreetingSeason::AddMourning(*r, day(year - 1, 11, 24), sjis::fromUtf8(note));
        }
    const QString bookPath = dir.filePath("card-season.ZVN");
    if (!book.SaveToFile(bookPath.toStdString()))
        return 1;

    TFormMain form{DataFolder(dir.path().toStdString())};
    form.resize(1180, 720);
    if (!form.OpenFromCommandLine(bookPath))
        return 1;
    form.show();
    QApplication::processEvents();
    auto* list = form.findChild<QTableView*>(QStringLiteral("LVAddressList"));
    for (int row = 0; row < form.ViewList().Count(); ++row)
        if (form.ViewList().Items(row)->PerSonalName_1 == sjis::fromUtf8("井上"))
            form.SelectRow(row);
    QApplication::processEvents();
    list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum());
    if (!SaveWindow(form, out + "/card-season-mourning.png"))
        return 1;

    form.findChild<QComboBox*>(QStringLiteral("CBGreetingCards"))->setCurrentIndex(1);
    form.SelectRow(0);
    QApplication::processEvents();
    list->horizontalScrollBar()->setValue(0);
    return SaveWindow(form, out + "/card-season-filter.png") ? 0 : 1;
}

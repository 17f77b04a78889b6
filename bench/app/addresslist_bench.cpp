// The main window with a book of 100,000 customers: open and show the sorted list, switch kana
// tabs and display filters, sort by header clicks, load records into the input area and type into
// it, and the memory the list view takes. Run it with 1,000 records as well: loading a record and
// storing a keystroke take the same time whatever the size of the book.
// Run: QT_QPA_PLATFORM=offscreen bench_address_list [records]
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>

#include "DataFolder.h"
#include "Messages.h"
#include "QtText.h"
#include "UnitFormMain.h"
#include "sjis.h"

namespace {

struct Name {
    const char* kanji;
    const char* kana;
};
const Name kFamily[] = {
    {"青木", "アオキ"},     {"井上", "イノウエ"}, {"上野", "ウエノ"},   {"小川", "オガワ"},
    {"加藤", "カトウ"},     {"木村", "キムラ"},   {"工藤", "クドウ"},   {"小林", "コバヤシ"},
    {"佐藤", "サトウ"},     {"鈴木", "スズキ"},   {"関", "セキ"},       {"田中", "タナカ"},
    {"高橋", "タカハシ"},   {"土屋", "ツチヤ"},   {"中村", "ナカムラ"}, {"西田", "ニシダ"},
    {"野口", "ノグチ"},     {"林", "ハヤシ"},     {"藤田", "フジタ"},   {"本田", "ホンダ"},
    {"松本", "マツモト"},   {"森", "モリ"},       {"村上", "ムラカミ"}, {"山田", "ヤマダ"},
    {"吉田", "ヨシダ"},     {"渡辺", "ワタナベ"}, {"和田", "ワダ"},     {"劉", "リュウ"},
    {"ABC", "ABC"},         {"ヴァン", "ヴァン"}, {"伊藤", "イトウ"},   {"山本", "ヤマモト"},
    {"斎藤", "サイトウ"},   {"清水", "シミズ"},   {"山口", "ヤマグチ"}, {"阿部", "アベ"},
    {"池田", "イケダ"},     {"橋本", "ハシモト"}, {"山崎", "ヤマザキ"}, {"石川", "イシカワ"},
    {"前田", "マエダ"},     {"藤井", "フジイ"},   {"岡田", "オカダ"},   {"後藤", "ゴトウ"},
    {"長谷川", "ハセガワ"}, {"近藤", "コンドウ"}, {"石井", "イシイ"},   {"坂本", "サカモト"},
    {"遠藤", "エンドウ"},   {"青山", "アオヤマ"}, {"藤原", "フジワラ"}, {"三浦", "ミウラ"},
    {"岡本", "オカモト"},   {"松田", "マツダ"},   {"中川", "ナカガワ"}, {"中野", "ナカノ"},
    {"原田", "ハラダ"},     {"小野", "オノ"},     {"田村", "タムラ"},   {"竹内", "タケウチ"},
};
const Name kGiven[] = {
    {"太郎", "タロウ"}, {"花子", "ハナコ"},   {"一郎", "イチロウ"}, {"美咲", "ミサキ"},
    {"健二", "ケンジ"}, {"裕子", "ユウコ"},   {"拓也", "タクヤ"},   {"誠", "マコト"},
    {"彩", "アヤ"},     {"大輔", "ダイスケ"}, {"さくら", "サクラ"}, {"浩", "ヒロシ"},
    {"恵子", "ケイコ"}, {"翔太", "ショウタ"}, {"淳", "ジュン"},     {"陽菜", "ヒナ"},
    {"蓮", "レン"},     {"結衣", "ユイ"},     {"湊", "ミナト"},     {"葵", "アオイ"},
    {"悠真", "ユウマ"}, {"莉子", "リコ"},     {"大和", "ヤマト"},   {"芽依", "メイ"},
    {"陸", "リク"},     {"美月", "ミツキ"},   {"颯太", "ソウタ"},   {"杏", "アン"},
    {"海斗", "カイト"}, {"凛", "リン"},       {"直樹", "ナオキ"},   {"由美", "ユミ"},
    {"修", "オサム"},   {"明美", "アケミ"},   {"隆", "タカシ"},     {"京子", "キョウコ"},
    {"茂", "シゲル"},   {"幸子", "サチコ"},   {"勇", "イサム"},     {"和子", "カズコ"},
};
const char* kAddresses[] = {
    "東京都千代田区千代田",         "大阪府大阪市北区梅田", "北海道札幌市中央区北一条西",
    "宮城県仙台市青葉区一番町",     "愛知県名古屋市中区栄", "福岡県福岡市博多区博多駅前",
    "京都府京都市下京区東塩小路町", "東京都渋谷区渋谷",
};
const char* kCategories[] = {"友人", "親戚", "会社", "取引先", "顧客"};

std::string cp(const char* utf8) {
    return sjis::fromUtf8(utf8);
}

void buildBook(TUserInfoList& book, int count) {
    std::mt19937 random(20240601);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int i = 0; i < count; ++i) {
        TUserInfo* r = book.Add(std::make_unique<TUserInfo>());
        const Name& family = kFamily[pick(std::size(kFamily))];
        const Name& given = kGiven[pick(std::size(kGiven))];
        r->PerSonalKana_1 = cp(family.kana);
        r->PerSonalKana_2 = cp(given.kana);
        r->PerSonalName_1 = cp(family.kanji);
        r->PerSonalName_2 = cp(given.kanji);
        r->PerSonalHonorificTitle = cp("様");
        r->PerSonalZip_1 = std::to_string(100 + pick(900));
        r->PerSonalZip_2 = std::to_string(1000 + pick(9000));
        r->PerSonalAddress_1 = cp(kAddresses[pick(std::size(kAddresses))]) + std::to_string(1 + pick(30)) +
                               "-" + std::to_string(1 + pick(20));
        r->PerSonalAddress_2 = cp("グリーンハイツ") + std::to_string(i) + cp("号室");
        r->PerSonalTel_1 =
            "03-" + std::to_string(1000 + pick(9000)) + "-" + std::to_string(1000 + pick(9000));
        r->PerSonalMail_1 = "user" + std::to_string(i) + "@example.com";
        r->PersonalSex = static_cast<TThSex>(pick(3));
        r->CommonBirthday = 20000 + pick(20000);
        r->CommonRegistDate = 44000 + pick(1500);
        r->CommonCategory_1 = cp(kCategories[pick(std::size(kCategories))]);
        r->CommonUseTypePersonal = pick(2) == 0;
        r->CommonPrintCheck = pick(4) == 0;
        for (int h = 0; h < 2; ++h) {
            THistoryObject* entry = r->CommonHistoryObjectList.Add();
            entry->HistoryDate = 44000 + pick(1500);
            entry->HistoryTitle = cp("来店");
            entry->HistoryContent = cp("カタログ請求と新商品の案内");
        }
    }
}

long memoryKb(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(std::string(key).size()));
    return -1;
}

class OneFile : public FileDialogs {
public:
    QString path;
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override { return path; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
};

class Quiet : public Messages {
public:
    void information(QWidget*, const QString& t) override { std::fprintf(stderr, "%s\n", qPrintable(t)); }
    void error(QWidget*, const QString& t) override { std::fprintf(stderr, "%s\n", qPrintable(t)); }
    bool question(QWidget*, const QString&) override { return true; }
};

// Runs f, paints the list at once, and gives the milliseconds.
template <class F> double timed(QTableView* list, F f) {
    QElapsedTimer timer;
    timer.start();
    f();
    list->viewport()->repaint();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void report(const char* what, double ms, double goalMs) {
    std::printf("%-44s %8.1f ms   (goal < %.0f ms)%s\n", what, ms, goalMs,
                ms < goalMs ? "" : "   ** over **");
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
    QTemporaryDir dir;
    const QString bookPath = dir.filePath("bench.ZVN");
    {
        TUserInfoList book;
        buildBook(book, count);
        if (!book.SaveToFile(toLocalPath(bookPath))) {
            std::fprintf(stderr, "cannot write the book\n");
            return 1;
        }
    }
    QDir().mkpath(dir.filePath("data"));
    {
        std::ofstream categories(toLocalPath(dir.filePath("data/category_1.dat")), std::ios::binary);
        for (const char* c : kCategories)
            categories << cp(c) << "\r\n";
    }
    Quiet quiet;
    OneFile files;
    files.path = bookPath;
    Messages::install(&quiet);
    FileDialogs::install(&files);

    TFormMain form(DataFolder(toLocalPath(dir.filePath("data"))));
    form.show();
    QApplication::processEvents();
    auto* list = form.findChild<QTableView*>("LVAddressList");
    auto* tabs = form.findChild<QTabBar*>("TCAddressList");
    auto* filter = form.findChild<QComboBox*>("CBDisplayCategory_1");
    auto* open = form.findChild<QToolButton*>("pngBtnOpen");
    const long rssEmpty = memoryKb("VmRSS:");

    std::printf("%d records, %d list columns\n", count, list->model()->columnCount());
    report("open and show the list sorted by reading",
           timed(list, [&] { QTest::mouseClick(open, Qt::LeftButton); }), 600);
    if (form.ViewList().Count() != count) {
        std::fprintf(stderr, "open failed: %d rows\n", form.ViewList().Count());
        return 1;
    }
    const long rssOpen = memoryKb("VmRSS:");

    auto pressTab = [&](int index) {
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    };
    report("kana tab カ", timed(list, [&] { pressTab(2); }), 300);
    report("kana tab ヤ", timed(list, [&] { pressTab(8); }), 300);
    report("kana tab 全 (all records)", timed(list, [&] { pressTab(0); }), 300);
    report("display filter 分類1 = 会社", timed(list, [&] { filter->setCurrentIndex(3); }), 300);
    report("display filter 分類1 = 指定なし", timed(list, [&] { filter->setCurrentIndex(0); }), 300);

    QHeaderView* header = list->horizontalHeader();
    auto clickHeader = [&](int column) {
        list->horizontalScrollBar()->setValue(header->sectionPosition(column));
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    };
    report("header click: フリガナ (descending)", timed(list, [&] { clickHeader(1); }), 500);
    report("header click: 住所１", timed(list, [&] { clickHeader(5); }), 500);
    report("header click: 住所２ (every text differs)", timed(list, [&] { clickHeader(6); }), 500);
    report("header click: 電話", timed(list, [&] { clickHeader(7); }), 500);
    report("header click: メール１ (every text differs)", timed(list, [&] { clickHeader(10); }), 500);
    report("header click: 年齢", timed(list, [&] { clickHeader(14); }), 500);
    report("header click: 登録日", timed(list, [&] { clickHeader(44); }), 500);
    report("header click: 印刷", timed(list, [&] { clickHeader(0); }), 500);

    // The input area touches only its own record: loading one and storing a keystroke (which also
    // repaints the list) cost the same for any size of book. The load is timed without painting the
    // list at its new place, which is the list's own cost (see the tab and sort lines).
    constexpr int kLoads = 200;
    auto* name = form.findChild<QLineEdit*>("EditPersonalName_1");
    double loadMs = 0;
    double keyMs = 0;
    for (int i = 0; i < kLoads; ++i) {
        const int row = static_cast<int>(static_cast<long long>(count - 1) * i / (kLoads - 1));
        QElapsedTimer timer;
        timer.start();
        form.SelectRow(row);
        loadMs += static_cast<double>(timer.nsecsElapsed()) / 1e6;
        list->viewport()->repaint();
        name->setFocus();
        name->end(false);
        keyMs += timed(list, [&] { QTest::keyClick(name, Qt::Key_A); });
    }
    if (!name->isEnabled() || !name->text().endsWith(QLatin1Char('a'))) {
        std::fprintf(stderr, "the input area did not take the keystroke\n");
        return 1;
    }
    report("input area: load a record (mean of 200)", loadMs / kLoads, 20);
    report("input area: store a keystroke (mean of 200)", keyMs / kLoads, 5);

    // Scrolling through the whole list paints rows on demand; nothing is kept per row or column.
    const long rssBeforeScroll = memoryKb("VmRSS:");
    for (int step = 0; step < 50; ++step) {
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum() * step / 49);
        list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum() * (step % 5) / 4);
        list->viewport()->repaint();
    }
    const long rssAfterScroll = memoryKb("VmRSS:");

    std::printf("memory: window with an empty book %ld MB; after the open %ld MB (book and list)\n",
                rssEmpty / 1024, rssOpen / 1024);
    std::printf(
        "memory: scrolling every row and column of the list adds %ld KB (rows are produced on demand)\n",
        rssAfterScroll - rssBeforeScroll);
    std::printf("memory: the view list holds %zu bytes per shown record, whatever the number of columns\n",
                sizeof(TUserInfo*));
    std::printf("peak memory: %ld MB\n", memoryKb("VmHWM:") / 1024);
    Messages::install(nullptr);
    FileDialogs::install(nullptr);
    return 0;
}

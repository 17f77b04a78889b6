// Saves and loads a book of realistic records and prints the time and the peak memory of each.
// Targets for 100,000 records: save and load each under a second, peak memory under four times the
// file size. Each step runs in a child process of its own, so that its peak memory is its own.
#include "UnitUserInfo.h"
#include "datetime.h"
#include "sjis.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<std::string> cp932(std::initializer_list<const char*> words) {
    std::vector<std::string> out;
    for (const char* w : words)
        out.push_back(sjis::fromUtf8(w));
    return out;
}

struct Words {
    std::vector<std::string> surnames =
        cp932({"佐藤", "鈴木", "高橋",   "田中", "伊藤", "渡辺", "山本", "中村", "小林", "加藤",
               "吉田", "山田", "佐々木", "山口", "松本", "井上", "木村", "林",   "斎藤", "清水"});
    std::vector<std::string> surnameKana =
        cp932({"サトウ",   "スズキ",   "タカハシ", "タナカ", "イトウ",   "ワタナベ", "ヤマモト",
               "ナカムラ", "コバヤシ", "カトウ",   "ヨシダ", "ヤマダ",   "ササキ",   "ヤマグチ",
               "マツモト", "イノウエ", "キムラ",   "ハヤシ", "サイトウ", "シミズ"});
    std::vector<std::string> givenNames =
        cp932({"太郎", "花子", "一郎", "美咲", "健太", "陽子", "翔太", "由美", "大輔", "恵子"});
    std::vector<std::string> givenKana = cp932({"タロウ", "ハナコ", "イチロウ", "ミサキ", "ケンタ", "ヨウコ",
                                                "ショウタ", "ユミ", "ダイスケ", "ケイコ"});
    std::vector<std::string> cities =
        cp932({"東京都千代田区丸の内", "東京都世田谷区桜新町", "大阪府大阪市北区梅田", "愛知県名古屋市中区栄",
               "福岡県福岡市博多区博多駅前", "北海道札幌市中央区大通西", "神奈川県横浜市西区みなとみらい",
               "京都府京都市下京区四条通", "宮城県仙台市青葉区一番町", "広島県広島市中区紙屋町"});
    std::vector<std::string> buildings =
        cp932({"サンハイツ", "グランメゾン", "コーポ緑", "パークサイド", "リバーテラス"});
    std::vector<std::string> companies =
        cp932({"株式会社山田商事", "有限会社田中工務店", "株式会社ソフトウェア開発", "合同会社みどり",
               "株式会社東西物流"});
    std::vector<std::string> companyKana =
        cp932({"ヤマダショウジ", "タナカコウムテン", "ソフトウェアカイハツ", "ミドリ", "トウザイブツリュウ"});
    std::vector<std::string> posts = cp932({"営業部", "総務部", "開発部", "経理課", "購買課"});
    std::vector<std::string> positions = cp932({"部長", "課長", "係長", "主任", ""});
    std::vector<std::string> categories = cp932({"得意先", "仕入先", "友人", "親戚", "会員"});
    std::vector<std::string> historyTitles = cp932({"年賀状", "暑中見舞い", "訪問", "電話", "見積書送付"});
    std::vector<std::string> historyTexts = cp932({"送付済み", "新商品の案内をした", "次回は来月に訪問予定",
                                                   "請求書の件で問い合わせあり", "担当者が変わった"});
    std::string sama = sjis::fromUtf8("様");
    std::string chome = sjis::fromUtf8("丁目");
    std::string memo = sjis::fromUtf8("お中元は毎年七月初旬に送付。\r\n奥様の誕生日は五月。");
};

std::unique_ptr<TUserInfo> makeRecord(std::mt19937& rng, const Words& w) {
    auto pick = [&](const std::vector<std::string>& list) -> std::size_t {
        return std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(rng);
    };
    auto digits = [&](int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += static_cast<char>('0' + rng() % 10);
        return s;
    };
    auto r = std::make_unique<TUserInfo>();
    const std::size_t surname = pick(w.surnames), given = pick(w.givenNames);
    r->PerSonalKana_1 = w.surnameKana[surname];
    r->PerSonalKana_2 = w.givenKana[given];
    r->PerSonalName_1 = w.surnames[surname];
    r->PerSonalName_2 = w.givenNames[given];
    r->PerSonalHonorificTitle = w.sama;
    r->PerSonalZip_1 = digits(3);
    r->PerSonalZip_2 = digits(4);
    r->PerSonalAddress_1 = w.cities[pick(w.cities)] + std::to_string(1 + rng() % 9) + w.chome +
                           std::to_string(1 + rng() % 30) + "-" + std::to_string(1 + rng() % 20);
    if (rng() % 2)
        r->PerSonalAddress_2 = w.buildings[pick(w.buildings)] + std::to_string(101 + rng() % 900);
    r->PerSonalTel_1 = "0" + digits(1) + "-" + digits(4) + "-" + digits(4);
    r->PerSonalTel_2 = "090-" + digits(4) + "-" + digits(4);
    r->PerSonalMail_1 = "user" + digits(6) + "@example.jp";
    r->PersonalSex = static_cast<TThSex>(rng() % 3);
    if (rng() % 2) {
        const std::size_t company = pick(w.companies);
        r->OfficeKana = w.companyKana[company];
        r->OfficeName = w.companies[company];
        r->OfficeZip_1 = digits(3);
        r->OfficeZip_2 = digits(4);
        r->OfficeAddress_1 = w.cities[pick(w.cities)] + std::to_string(1 + rng() % 9) + w.chome;
        r->OfficeTel_1 = "0" + digits(1) + "-" + digits(4) + "-" + digits(4);
        r->OfficeMail_1 = "info" + digits(4) + "@example.co.jp";
        r->OfficePost = w.posts[pick(w.posts)];
        r->OfficeOfficialPosition = w.positions[pick(w.positions)];
    }
    if (rng() % 4 == 0) {
        r->CommonJointNameObj_1.PrintData = true;
        r->CommonJointNameObj_1.PrintName = w.givenNames[pick(w.givenNames)];
        r->CommonJointNameObj_1.HonorificTitle = w.sama;
    }
    if (rng() % 5 == 0)
        r->CommonMemo = w.memo;
    r->CommonPrintCheck = rng() % 2;
    r->CommonUseTypePersonal = rng() % 3 != 0;
    r->CommonRegistDate = 43000 + rng() % 2500;
    r->CommonBirthday = 15000 + rng() % 23000;
    r->CommonCategory_1 = w.categories[pick(w.categories)];
    for (int h = 0; h < 2; ++h) {
        THistoryObject* entry = r->CommonHistoryObjectList.Add();
        entry->HistoryDate = 43000 + rng() % 2500;
        entry->HistoryTitle = w.historyTitles[pick(w.historyTitles)];
        entry->HistoryContent = w.historyTexts[pick(w.historyTexts)];
    }
    return r;
}

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0; // kilobytes on Linux
}

double fileMegabytes(const std::string& path) {
    return static_cast<double>(std::filesystem::file_size(path)) / (1024.0 * 1024.0);
}

int runSave(const std::string& path, int count) {
    std::mt19937 rng(20240601);
    const Words words;
    TUserInfoList book;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i)
        book.Add(makeRecord(rng, words));
    const double generated = seconds(start);
    const double before = peakMegabytes();
    start = std::chrono::steady_clock::now();
    if (!book.SaveToFile(path)) {
        std::fprintf(stderr, "save failed\n");
        return 1;
    }
    const double saved = seconds(start);
    const double file = fileMegabytes(path);
    std::printf("records         %d\n", count);
    std::printf("file size       %.1f MB\n", file);
    std::printf("generate        %.3f s (book in memory: peak %.1f MB)\n", generated, before);
    std::printf("save            %.3f s, peak memory %.1f MB = %.2f x file size\n", saved, peakMegabytes(),
                peakMegabytes() / file);
    return 0;
}

int runLoad(const std::string& path) {
    const double baseline = peakMegabytes();
    TUserInfoList book;
    auto start = std::chrono::steady_clock::now();
    if (!book.LoadFromFile(path)) {
        std::fprintf(stderr, "load failed\n");
        return 1;
    }
    const double loaded = seconds(start);
    const double file = fileMegabytes(path);
    std::printf("load            %.3f s, peak memory %.1f MB = %.2f x file size (process at start %.1f MB), "
                "%d records\n",
                loaded, peakMegabytes(), peakMegabytes() / file, baseline, book.Count());
    return 0;
}

int runChild(const char* self, std::vector<std::string> args) {
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv{const_cast<char*>(self)};
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv("/proc/self/exe", argv.data());
        std::_Exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == "--save")
        return runSave(argv[2], argc >= 4 ? std::atoi(argv[3]) : 100000);
    if (argc >= 3 && std::string(argv[1]) == "--load")
        return runLoad(argv[2]);

    const int count = argc >= 2 ? std::atoi(argv[1]) : 100000;
    const std::string dir =
        (std::filesystem::temp_directory_path() / ("zorvane-bench-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/bench.ZVN";
    int rc = runChild(argv[0], {"--save", path, std::to_string(count)});
    if (rc == 0)
        rc = runChild(argv[0], {"--load", path});
    std::filesystem::remove_all(dir);
    return rc;
}

// The book file against the disk: in one run, `cat` of a book to /dev/null and `cp` of it, then
// load and save of the same book, at 1,000, 100,000 and 300,000 realistic records, with the peak
// memory of each step and the ratios load/cat, save/cp and peak/file size, and the time to free a
// loaded book and to load one again into the memory it left.
// Goals on a 2-core machine: load within 10 x cat, save within 5 x cp, peak within 2.5 x the file,
// time and memory growing linearly with the records.
// Every load and save runs in a child process of its own, so that its peak memory is its own.
//   build/bench/model/bench_book_file [RECORDS...]
#include "BenchTiming.h"
#include "UnitUserInfo.h"
#include "datetime.h"
#include "sjis.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

// Kilobytes of a line of /proc/self/status ("VmRSS:", "VmHWM:").
long statusKb(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string k(key);
    while (std::getline(status, line))
        if (line.rfind(k, 0) == 0)
            return std::stol(line.substr(k.size()));
    return -1;
}

// Starts the peak (VmHWM) afresh at the present size; false where the system does not allow it.
bool resetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return clear.good();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

constexpr int kRuns = 3;

// Child: builds the book, then saves it kRuns times over the same file. Prints
// "<median seconds> <peak KB during the saves> <KB before the saves> <KB at start>".
int runSave(const std::string& path, int count) {
    const long atStart = statusKb("VmRSS:");
    std::mt19937 rng(20240601);
    const Words words;
    TUserInfoList book;
    for (int i = 0; i < count; ++i)
        book.Add(makeRecord(rng, words));
    const long before = statusKb("VmRSS:");
    resetPeak();
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        if (!book.SaveToFile(path)) {
            std::fprintf(stderr, "save failed\n");
            return 1;
        }
        times.push_back(SecondsSince(start));
    }
    std::printf("%.6f %ld %ld %ld\n", median(times), statusKb("VmHWM:"), before, atStart);
    std::fflush(stdout);
    std::_Exit(0); // freeing the book is not part of the save
}

// Child: loads the book, frees it and loads it again, as when one book is opened after another: a
// free that leaves work to the allocator shows in the second load. Prints "<seconds> <peak KB>
// <KB at start> <records> <seconds to free> <seconds of the second load>".
int runLoad(const std::string& path) {
    const long atStart = statusKb("VmRSS:");
    resetPeak();
    TUserInfoList book;
    auto start = std::chrono::steady_clock::now();
    if (!book.LoadFromFile(path)) {
        std::fprintf(stderr, "load failed\n");
        return 1;
    }
    const double loaded = SecondsSince(start);
    const long peak = statusKb("VmHWM:");
    const int records = book.Count();
    start = std::chrono::steady_clock::now();
    book.Clear();
    const double freed = SecondsSince(start);
    start = std::chrono::steady_clock::now();
    if (!book.LoadFromFile(path) || book.Count() != records) {
        std::fprintf(stderr, "second load failed\n");
        return 1;
    }
    const double again = SecondsSince(start);
    std::printf("%.6f %ld %ld %d %.6f %.6f\n", loaded, peak, atStart, records, freed, again);
    std::fflush(stdout);
    std::_Exit(0);
}

// Runs a program with its standard output into `out` (a file descriptor, or -1 for /dev/null),
// and gives the wall-clock seconds it took; negative when it failed.
double runProgram(std::vector<std::string> args, int out = -1) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = out >= 0 ? out : ::open("/dev/null", O_WRONLY);
        ::dup2(fd, 1);
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        std::_Exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const double took = SecondsSince(start);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? took : -1;
}

// Runs this program as a child with `args` and gives what it printed.
std::string runSelf(const std::string& self, std::vector<std::string> args) {
    std::fflush(stdout);
    const std::string result =
        std::filesystem::temp_directory_path() / ("zorvane-bench-result-" + std::to_string(getpid()));
    const int fd = ::open(result.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    args.insert(args.begin(), self);
    const bool ok = runProgram(args, fd) >= 0;
    ::close(fd);
    std::ifstream in(result);
    std::string line;
    std::getline(in, line);
    std::filesystem::remove(result);
    return ok ? line : std::string();
}

struct Figures {
    int records = 0;
    double fileMb = 0;
    double catS = 0, cpS = 0, loadS = 0, saveS = 0, freeS = 0, reloadS = 0;
    double loadPeakMb = 0, savePeakMb = 0, bookMb = 0;
};

bool measure(const std::string& self, const std::string& dir, int count, Figures& f) {
    const std::string path = dir + "/bench.ZVN";
    const std::string copy = dir + "/copy.ZVN";
    f.records = count;
    double seconds = 0;
    long peak = 0, before = 0, atStart = 0;
    if (std::sscanf(runSelf(self, {"--save", path, std::to_string(count)}).c_str(), "%lf %ld %ld %ld",
                    &seconds, &peak, &before, &atStart) != 4)
        return false;
    f.saveS = seconds;
    f.savePeakMb = (peak - atStart) / 1024.0;
    f.bookMb = (before - atStart) / 1024.0;
    f.fileMb = static_cast<double>(std::filesystem::file_size(path)) / (1024.0 * 1024.0);

    std::vector<double> cat, cp, load, freed, reload;
    double loadPeak = 0;
    runProgram({"cat", path}); // the book is in the page cache for every step alike
    for (int run = 0; run < kRuns; ++run) {
        cat.push_back(runProgram({"cat", path}));
        std::filesystem::remove(copy);
        cp.push_back(runProgram({"cp", path, copy}));
        int records = 0;
        double freeS = 0, reloadS = 0;
        if (std::sscanf(runSelf(self, {"--load", path}).c_str(), "%lf %ld %ld %d %lf %lf", &seconds, &peak,
                        &atStart, &records, &freeS, &reloadS) != 6 ||
            records != count)
            return false;
        load.push_back(seconds);
        freed.push_back(freeS);
        reload.push_back(reloadS);
        loadPeak = std::max(loadPeak, (peak - atStart) / 1024.0);
    }
    std::filesystem::remove(copy);
    if (*std::min_element(cat.begin(), cat.end()) < 0 || *std::min_element(cp.begin(), cp.end()) < 0)
        return false;
    f.catS = median(cat);
    f.cpS = median(cp);
    f.loadS = median(load);
    f.freeS = median(freed);
    f.reloadS = median(reload);
    f.loadPeakMb = loadPeak;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && std::string(argv[1]) == "--save")
        return runSave(argv[2], std::atoi(argv[3]));
    if (argc >= 3 && std::string(argv[1]) == "--load")
        return runLoad(argv[2]);

    std::vector<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.push_back(std::atoi(argv[i]));
    if (counts.empty())
        counts = {1000, 100000, 300000};
    const std::string dir =
        (std::filesystem::temp_directory_path() / ("zorvane-bench-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(dir);

    std::vector<Figures> all;
    for (int count : counts) {
        Figures f;
        if (!measure("/proc/self/exe", dir, count, f)) {
            std::fprintf(stderr, "%d records: a step failed\n", count);
            std::filesystem::remove_all(dir);
            return 1;
        }
        all.push_back(f);
    }
    std::filesystem::remove_all(dir);

    std::printf("medians of %d runs; peaks are above the process's size at start; the save's peak holds the "
                "book it saves\n\n",
                kRuns);
    std::printf("%9s %8s | %7s %8s %8s | %7s %8s %8s | %9s %6s | %9s %6s %9s | %8s %9s\n", "records",
                "file MB", "cat ms", "load ms", "load/cat", "cp ms", "save ms", "save/cp", "load peak",
                "/file", "save peak", "/file", "book MB", "free ms", "reload ms");
    for (const Figures& f : all)
        std::printf("%9d %8.1f | %7.1f %8.1f %7.1fx | %7.1f %8.1f %7.1fx | %6.1f MB %5.2fx | %6.1f MB %5.2fx "
                    "%9.1f | %8.1f %9.1f\n",
                    f.records, f.fileMb, f.catS * 1e3, f.loadS * 1e3, f.loadS / f.catS, f.cpS * 1e3,
                    f.saveS * 1e3, f.saveS / f.cpS, f.loadPeakMb, f.loadPeakMb / f.fileMb, f.savePeakMb,
                    f.savePeakMb / f.fileMb, f.bookMb, f.freeS * 1e3, f.reloadS * 1e3);
    std::printf("\nper record and per byte (linear growth keeps these flat):\n");
    std::printf("%9s %12s %12s %12s %12s %12s %14s\n", "records", "load us/rec", "save us/rec", "free us/rec",
                "load ns/B", "save ns/B", "book B/rec");
    for (const Figures& f : all) {
        const double bytes = f.fileMb * 1024 * 1024;
        std::printf("%9d %12.2f %12.2f %12.2f %12.2f %12.2f %14.0f\n", f.records, f.loadS * 1e6 / f.records,
                    f.saveS * 1e6 / f.records, f.freeS * 1e6 / f.records, f.loadS * 1e9 / bytes,
                    f.saveS * 1e9 / bytes, f.bookMb * 1024 * 1024 / f.records);
    }
    std::printf("\ngoals: load/cat <= 10, save/cp <= 5, peak/file <= 2.5\n");
    return 0;
}

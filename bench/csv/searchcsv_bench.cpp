// The search with three conditions, the CSV import and the CSV export over a book of realistic
// records, each beside a plain baseline. Goals for 100,000 records:
//   search   under 300 ms, within 3× of a loop that only reads the three item texts;
//   import   under 2 s (reading the CSV text and adding the records);
//   export   under 1 s, within 5× of writing the same bytes with one fwrite.
// Every figure is the median of the runs, in wall-clock and CPU time.
//
//     build/bench/csv/bench_search_csv [RECORDS] [RUNS] [search|export|import]
//
// A third argument runs one part alone (the import reads the exported text), for a profiler.
#include "BenchTiming.h"
#include "CsvExport.h"
#include "CsvImport.h"
#include "CsvReader.h"
#include "RecordItems.h"
#include "SearchPredicate.h"
#include "UnitUserInfo.h"
#include "datetime.h"
#include "kanarow.h"
#include "sjis.h"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

TDateTime makeDate(int year, int month, int day) {
    TDateTime value = 0;
    tryEncodeDate(year, month, day, value);
    return value;
}

std::vector<std::string> cp932(std::initializer_list<const char*> words) {
    std::vector<std::string> out;
    for (const char* w : words)
        out.push_back(sjis::fromUtf8(w));
    return out;
}

void fillBook(TUserInfoList& book, int count) {
    const auto surnames =
        cp932({"佐藤", "鈴木", "高橋", "田中", "伊藤", "渡辺", "山本", "中村", "小林", "加藤"});
    const auto surnameKana = cp932({"サトウ", "スズキ", "タカハシ", "タナカ", "イトウ", "ワタナベ",
                                    "ヤマモト", "ナカムラ", "コバヤシ", "カトウ"});
    const auto given = cp932({"太郎", "花子", "一郎", "美咲", "健太", "陽子"});
    const auto givenKana = cp932({"タロウ", "ハナコ", "イチロウ", "ミサキ", "ケンタ", "ヨウコ"});
    const auto cities =
        cp932({"東京都千代田区丸の内", "大阪府大阪市北区梅田", "北海道札幌市中央区北一条西",
               "福岡県福岡市博多区博多駅前", "東京都新宿区西新宿", "愛知県名古屋市中村区名駅"});
    const auto categories = cp932({"顧客", "友人", "取引先", "家族"});
    const auto companies = cp932({"株式会社ハクモ", "山田商事株式会社", "有限会社サンプル", ""});
    const std::string memo = sjis::fromUtf8("来店時に説明済み\r\n次回は秋に連絡");
    std::mt19937 random(12345);
    for (int i = 0; i < count; ++i) {
        auto r = std::make_unique<TUserInfo>();
        const int s = static_cast<int>(random() % surnames.size()),
                  g = static_cast<int>(random() % given.size());
        r->PerSonalName_1 = surnames[s];
        r->PerSonalName_2 = given[g];
        r->PerSonalKana_1 = surnameKana[s];
        r->PerSonalKana_2 = givenKana[g];
        r->PerSonalHonorificTitle = sjis::fromUtf8("様");
        r->PerSonalZip_1 = std::to_string(100 + random() % 900);
        r->PerSonalZip_2 = std::to_string(1000 + random() % 9000);
        r->PerSonalAddress_1 = cities[random() % cities.size()] + std::to_string(1 + random() % 9) + "-" +
                               std::to_string(1 + random() % 20);
        r->PerSonalTel_1 =
            "03-" + std::to_string(1000 + random() % 9000) + "-" + std::to_string(1000 + random() % 9000);
        r->PerSonalMail_1 = "user" + std::to_string(i) + "@example.jp";
        r->PerSonalHomePage = "http://";
        r->OfficeName = companies[random() % companies.size()];
        r->OfficeHomePage = "http://";
        r->CommonCategory_1 = categories[random() % categories.size()];
        r->CommonRegistDate = makeDate(2020, 1, 1) + static_cast<double>(random() % 1500);
        r->CommonBirthday = makeDate(1940, 1, 1) + static_cast<double>(random() % 25000);
        if (i % 10 == 0)
            r->CommonMemo = memo;
        book.Add(std::move(r));
    }
}

void report(const char* name, const Timing& t, const Timing* base, double goalMs, double goalRatio) {
    std::printf("%-34s %9.1f ms wall %9.1f ms cpu", name, t.wallMs, t.cpuMs);
    if (base)
        std::printf("   %.2f× of the baseline (goal ≤ %.0f×)", t.cpuMs / base->cpuMs, goalRatio);
    if (goalMs > 0)
        std::printf("   goal < %.0f ms", goalMs);
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    const std::string only = argc > 3 ? argv[3] : "";
    auto wanted = [&](const char* part) { return only.empty() || only == part; };
    TUserInfoList book;
    fillBook(book, count);
    const TDate day = today();
    std::printf("%d records, median of %d runs\n", count, runs);

    // Search: three conditions that each read a different item.
    SearchConditions search;
    auto item = [](const char* caption) { return SearchItems::IndexOf(sjis::fromUtf8(caption)); };
    search.conditions = {{item("個人住所１"), sjis::fromUtf8("東京"), sjis::fromUtf8("を含むﾃﾞｰﾀ")},
                         {item("分類１"), sjis::fromUtf8("顧客"), sjis::fromUtf8("と同じﾃﾞｰﾀ")},
                         {item("年齢"), "30", sjis::fromUtf8("よりも大きいﾃﾞｰﾀ")}};
    std::size_t hits = 0, bytes = 0;
    if (wanted("search")) {
        const Timing searched = Measure(runs, [&] {
            const SearchPredicate predicate(search);
            hits = 0;
            for (int i = 0; i < book.Count(); ++i) {
                const TUserInfo& r = *book.Items(i);
                hits += predicate.Matches(r, KanaRowOf(r.PerSonalKana_1));
            }
        });
        const Timing reading = Measure(runs, [&] {
            bytes = 0;
            for (int i = 0; i < book.Count(); ++i) {
                const TUserInfo& r = *book.Items(i);
                for (const SearchCondition& c : search.conditions)
                    bytes += SearchItems::ItemText(c.item, r).size();
                bytes += static_cast<std::size_t>(KanaRowOf(r.PerSonalKana_1));
            }
        });
        report("read the three item texts", reading, nullptr, 0, 0);
        report("search, 3 conditions", searched, &reading, 300, 3);
        std::printf("  (%zu hits, %zu bytes read)\n", hits, bytes);
    }

    // Export: the dialog's default columns plus the memo, streamed into the file in pieces as the
    // dialog and zorvane-cli write it (their fsync is left out: it measures the disk).
    const std::string path = (std::filesystem::temp_directory_path() / "zorvane-bench-export.csv").string();
    ExportOptions options;
    options.ticks[43] = true;
    auto openOutput = [&] {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) {
            std::perror(path.c_str());
            std::exit(1);
        }
        return f;
    };
    auto closeOutput = [&](std::FILE* f, bool written) {
        if (std::fclose(f) != 0 || !written) {
            std::perror(path.c_str());
            std::exit(1);
        }
    };
    const Timing exported = Measure(wanted("export") ? runs : 1, [&] {
        std::FILE* f = openOutput();
        const bool written = WriteExport(book, options, day, [&](std::string_view piece) {
            return std::fwrite(piece.data(), 1, piece.size(), f) == piece.size();
        });
        closeOutput(f, written);
    });
    const std::string text = BuildExportText(book, options, day);
    if (wanted("export")) {
        const Timing fwriteOnly = Measure(runs, [&] {
            std::FILE* f = openOutput();
            closeOutput(f, std::fwrite(text.data(), 1, text.size(), f) == text.size());
        });
        // What no export can go below: fetching the stored texts of the ticked columns from
        // 100,000 records spread over the heap.
        std::vector<const RecordItem*> stored;
        for (int c = 0; c < kExportColumnCount; ++c)
            if (const RecordItem& item = RecordItems::Of(ExportColumns::All()[c].item);
                options.ticks[c] && item.storedText)
                stored.push_back(&item);
        std::size_t touched = 0;
        const Timing readStored = Measure(runs, [&] {
            touched = 0;
            for (int i = 0; i < book.Count(); ++i)
                for (const RecordItem* item : stored) {
                    const std::string& cell = item->storedText(*book.Items(i));
                    touched += cell.size() + (cell.empty() ? 0 : cell[0] == '"');
                }
        });
        report("one fwrite of the same bytes", fwriteOnly, nullptr, 0, 0);
        report("read the stored cells only", readStored, nullptr, 0, 0);
        report("export", exported, &fwriteOnly, 1000, 5);
        std::printf("  (%.1f MB written, %zu bytes of stored cells read)\n",
                    static_cast<double>(text.size()) / 1e6, touched);
    }

    // Import: the exported text read back into a new book, every column mapped.
    ImportOptions import;
    for (const char* name : {"名前",
                             "フリガナ",
                             "敬称",
                             "郵便番号",
                             "住所１",
                             "住所２",
                             "電話",
                             "携帯電話",
                             "FAX",
                             "メール１",
                             "メール２",
                             "HP",
                             "",
                             "性別",
                             "会社名",
                             "会社フリガナ",
                             "会社郵便番号",
                             "会社住所１",
                             "会社住所２",
                             "会社電話",
                             "会社携帯電話",
                             "会社FAX",
                             "会社メール１",
                             "会社メール２",
                             "会社部署",
                             "会社役職",
                             "会社HP",
                             "",
                             "生年月日",
                             "分類１",
                             "分類２",
                             "連名１名前",
                             "連名２名前",
                             "連名３名前",
                             "連名４名前",
                             "連名１敬称",
                             "連名２敬称",
                             "連名３敬称",
                             "連名４敬称",
                             "差込１",
                             "差込２",
                             "差込３",
                             "差込４",
                             "備考"})
        import.assignments.push_back(sjis::fromUtf8(name));
    import.skipFirstLine = true;
    int added = 0;
    if (!wanted("import")) {
        std::filesystem::remove(path);
        return 0;
    }
    const Timing imported = Measure(runs, [&] {
        CsvTable table;
        ReadCsvBytes(text, TextEncoding::Auto, table);
        TUserInfoList target;
        added = ImportRecords(table, import, target);
    });
    report("import", imported, nullptr, 2000, 0);
    std::printf("  (%d records added)\n", added);
    std::filesystem::remove(path);
    return 0;
}

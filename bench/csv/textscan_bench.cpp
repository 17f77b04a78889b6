// Text scans over large input: each must stay linear in the size of its text. Goals: a 1 MB field,
// a 1 MB mail template and a 200,000-line file each import or expand in under 1 s. Every figure
// is the median of the runs, wall-clock and CPU time.
//
//     build/bench/csv/bench_text_scans [RUNS]
#include "BenchTiming.h"
#include "CsvImport.h"
#include "CsvReader.h"
#include "MailMessage.h"
#include "UnitUserInfo.h"
#include "sjis.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kMegabyte = 1 << 20;

std::string repeated(std::string_view piece, std::size_t bytes) {
    std::string out;
    out.reserve(bytes + piece.size());
    while (out.size() < bytes)
        out += piece;
    return out;
}

// A CSV line of one quoted field (quotes doubled), given to 名前, 備考 and 履歴 alike.
std::string fieldFile(const std::string& field) {
    const std::string quoted = "\"" + sjis::replaceAll(field, "\"", "\"\"") + "\"";
    return quoted + "," + quoted + "," + quoted + "\r\n";
}

ImportOptions threeColumns() {
    ImportOptions options;
    for (const char* name : {"名前", "備考", "履歴"})
        options.assignments.push_back(sjis::fromUtf8(name));
    return options;
}

// Reading the text and adding its records to an empty book.
std::function<void()> importOf(const std::string& text, ImportOptions options) {
    return [text, options] {
        TUserInfoList book;
        ImportRecords(ParseCsv(text), options, book);
    };
}

std::string linesFile(int lines) {
    std::string text = sjis::fromUtf8("フリガナ,名前,郵便番号,住所１,電話,備考\r\n");
    const std::string row = sjis::fromUtf8("ヤマダ　タロウ,山田　太郎,100-0001,東京都千代田区千代田1-1,03-"
                                           "1234-5678,来店時に説明#BR#次回は秋\r\n");
    for (int i = 0; i < lines; ++i)
        text += row;
    return text;
}

struct Step {
    const char* name;
    std::function<void()> work;
};

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const std::string marker = sjis::fromUtf8("[日付]2020/01/02[項目]a[内容]b");

    MailRecipient recipient;
    recipient.Values = {sjis::fromUtf8("山田 太郎"), sjis::fromUtf8("様"), "a", "b", "c", "d"};
    const std::string templ =
        repeated(sjis::fromUtf8("[name][NAME_TITLE]、いつもありがとうございます。[STR_1]\r\n"), kMegabyte);
    const std::string memo = repeated(sjis::fromUtf8("ソ\\#BR#"), 64 * 1024);

    ImportOptions withHeader = [] {
        ImportOptions o;
        for (const char* name : {"フリガナ", "名前", "郵便番号", "住所１", "電話", "備考"})
            o.assignments.push_back(sjis::fromUtf8(name));
        o.skipFirstLine = true;
        return o;
    }();

    const std::vector<Step> steps = {
        {"1 MB field of commas", importOf(fieldFile(repeated(",", kMegabyte)), threeColumns())},
        {"1 MB history entry of commas",
         importOf(fieldFile(marker + repeated(",", kMegabyte)), threeColumns())},
        {"1 MB field of \"a\" + CR", importOf(fieldFile(repeated("a\r", kMegabyte)), threeColumns())},
        {"1 MB field of #BR#", importOf(fieldFile(repeated("#BR#", kMegabyte)), threeColumns())},
        {"1 MB mail template", [&] { ReplacePlaceholders(templ, recipient); }},
        {"64 KB memo, #BR# replaced", [&] { sjis::replaceAllIgnoreCase(memo, "#br#", "\r\n"); }},
        {"200,000-line file", importOf(linesFile(200000), withHeader)},
    };
    std::printf("%-32s %10s %10s  %s\n", "step", "wall ms", "cpu ms", "under 1 s");
    bool allFast = true;
    for (const Step& step : steps) {
        const Timing t = Measure(runs, step.work);
        const bool fast = t.wallMs < 1000;
        allFast = allFast && fast;
        std::printf("%-32s %10.1f %10.1f  %s\n", step.name, t.wallMs, t.cpuMs, fast ? "yes" : "NO");
    }
    return allFast ? 0 : 1;
}

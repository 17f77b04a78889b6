// The two postal-code lookups over the shipped dictionary, side by side with `LC_ALL=C grep -F`
// for the same key over the same file: in the process (goal: within 2× of grep; an address lookup,
// which ignores the case of Latin letters, is also set against grep -F -i), and
// `zorvane-cli zip` as a whole process (goal: within 5× of grep as a whole process). grep's own
// scan is measured over twenty copies of the dictionary in one file, divided by twenty, so that
// its process start hardly counts. Every figure is the median of the runs, in
// wall-clock and in CPU time (user + system), since a busy machine stretches the first.
//
// Then two damaged dictionaries, each looked up as a whole process (goal: under 1 s each): one
// line of 10 MB and 1,000 lines of 10 KB, all of ア (whose trail byte is "A"), with the keys "A"
// and "アA", where every character is a place the key's bytes stand.
//
//     build/bench/postal/zip_lookup_bench [RUNS]
#include "BenchTiming.h"
#include "ZipLookup.h"
#include "sjis.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

extern char** environ;

namespace {

const std::string Dictionary = ZORVANE_SOURCE_DATA_DIR "/zip/zip.dat";
std::string OutputFile;

double ms(const timeval& tv) {
    return tv.tv_sec * 1e3 + tv.tv_usec / 1e3;
}

Timing inProcess(int runs, const std::function<std::size_t()>& lookup, std::size_t& hits) {
    return Measure(runs, [&] { hits = lookup(); });
}

// Runs the program with stdout to /dev/null; the child's CPU time comes from wait4.
Timing process(int runs, const std::vector<std::string>& argv, const std::vector<std::string>& env = {}) {
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<std::string> envStrings(env);
    for (char** e = environ; *e; ++e)
        envStrings.emplace_back(*e);
    std::vector<char*> envp;
    for (const std::string& e : envStrings)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Not /dev/null: GNU grep stops at the first hit when its output goes nowhere.
    posix_spawn_file_actions_addopen(&actions, 1, OutputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<Timing> t;
    for (int i = 0; i < runs; ++i) {
        const double w0 = NowMs(CLOCK_MONOTONIC);
        pid_t pid = 0;
        if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data()) != 0) {
            std::fprintf(stderr, "cannot start %s\n", args[0]);
            std::exit(1);
        }
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        t.push_back({NowMs(CLOCK_MONOTONIC) - w0, ms(usage.ru_utime) + ms(usage.ru_stime)});
    }
    posix_spawn_file_actions_destroy(&actions);
    return MedianTiming(t);
}

struct Key {
    const char* what;
    const char* utf8;
    bool byAddress;
};

void row(const char* name, Timing t, const Timing* reference = nullptr) {
    std::printf("  %-34s %8.2f ms wall %8.2f ms cpu", name, t.wallMs, t.cpuMs);
    if (reference)
        std::printf("   ×%.2f wall ×%.2f cpu", t.wallMs / reference->wallMs, t.cpuMs / reference->cpuMs);
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
    const Key keys[] = {
        {"code prefix", "100", false},
        {"town name in kanji", "大手町", true},
        {"Latin key in lower case", "ｊａ", true},
        {"ASCII key in lower case", "f", true},
    };
    std::printf("%s, %d runs each, medians\n", Dictionary.c_str(), runs);
    const std::vector<std::string> cEnv = {"LC_ALL=C"};
    constexpr int Copies = 20;
    char output[] = "/tmp/zip-lookup-bench-out-XXXXXX";
    close(mkstemp(output));
    OutputFile = output;
    char copies[] = "/tmp/zip-lookup-bench-XXXXXX";
    const int fd = mkstemp(copies);
    {
        std::string text;
        FILE* in = std::fopen(Dictionary.c_str(), "rb");
        char buf[65536];
        for (std::size_t n; in && (n = std::fread(buf, 1, sizeof buf, in)) > 0;)
            text.append(buf, n);
        if (in)
            std::fclose(in);
        for (int i = 0; i < Copies; ++i)
            if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
                std::exit(1);
        close(fd);
    }
    row("grep -F on an empty file", process(runs, {"grep", "-F", "x", "/dev/null"}, cEnv));
    for (const Key& key : keys) {
        const std::string cp = sjis::fromUtf8(key.utf8);
        std::size_t hits = 0;
        const Timing lookup = inProcess(
            runs,
            [&] {
                return key.byAddress ? ListByAddress(Dictionary, cp).Rows.size()
                                     : ListByZip(Dictionary, cp.substr(0, 3), cp.substr(3)).Rows.size();
            },
            hits);
        const Timing grep = process(runs, {"grep", "-F", cp, Dictionary}, cEnv);
        const Timing grepIgnoreCase = process(runs, {"grep", "-F", "-i", cp, Dictionary}, cEnv);
        std::vector<std::string> cli = {ZORVANE_CLI, "zip"};
        if (key.byAddress)
            cli.push_back("--address");
        cli.insert(cli.end(), {key.utf8, "--dict", Dictionary});
        const Timing cliTime = process(runs, cli);
        std::printf("\n%s \"%s\" (%s, %zu hits)\n", key.what, key.utf8,
                    key.byAddress ? "ListByAddress" : "ListByZip", hits);
        row("grep -F (process)", grep);
        row("grep -F -i (process)", grepIgnoreCase);
        Timing grepScan = process(runs, {"grep", "-F", cp, copies}, cEnv);
        grepScan = {grepScan.wallMs / Copies, grepScan.cpuMs / Copies};
        row("grep -F scan (20 copies ÷ 20)", grepScan);
        row("lookup in the process", lookup, &grepScan);
        // An address lookup ignores the case of Latin letters, as grep -i does.
        if (key.byAddress) {
            Timing grepScanIgnoreCase = process(runs, {"grep", "-F", "-i", cp, copies}, cEnv);
            grepScanIgnoreCase = {grepScanIgnoreCase.wallMs / Copies, grepScanIgnoreCase.cpuMs / Copies};
            row("grep -F -i scan (20 copies ÷ 20)", grepScanIgnoreCase);
            row("lookup against grep -F -i scan", lookup, &grepScanIgnoreCase);
        }
        row("zorvane-cli zip (process)", cliTime, &grep);
    }
    unlink(copies);

    std::printf("\ndamaged dictionaries, zorvane-cli zip as a whole process (goal: under 1000 ms each)\n");
    const std::string a = sjis::fromUtf8("ア");
    struct Damaged {
        const char* what;
        std::size_t lines;
        std::size_t lineBytes;
    } damaged[] = {{"one line of 10 MB", 1, 10'000'000}, {"1,000 lines of 10 KB", 1000, 10'000}};
    for (const Damaged& d : damaged) {
        char file[] = "/tmp/zip-lookup-bench-damaged-XXXXXX";
        const int out = mkstemp(file);
        std::string line = "0000999,";
        while (line.size() + a.size() <= d.lineBytes)
            line += a;
        line += "\r\n";
        for (std::size_t i = 0; i < d.lines; ++i)
            if (write(out, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
                std::exit(1);
        close(out);
        std::printf("%s\n", d.what);
        for (const char* key : {"A", "アA"}) {
            const std::string name = std::string("zip --address ") + key;
            row(name.c_str(),
                process(std::max(1, runs / 10), {ZORVANE_CLI, "zip", "--address", key, "--dict", file}));
        }
        row("zip 000", process(std::max(1, runs / 10), {ZORVANE_CLI, "zip", "000", "--dict", file}));
        unlink(file);
    }
    unlink(output);
    return 0;
}

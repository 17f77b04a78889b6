// A config.ini grown to a megabyte (many sections of other settings before the print layout) read
// the way `print-address --layout-from-config` reads it: one IniFile, every key of the layout.
// The baseline opens a fresh IniFile for every key, which reads and parses the whole file each
// time, as every read did before the file was kept between reads.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "BenchTiming.h"
#include "IniFile.h"
#include "PrintLayoutConfig.h"
#include "fileio.h"

namespace {

// The keys LoadPrintLayout reads for a postcard, for the baseline.
std::vector<std::string> layoutKeys() {
    std::vector<std::string> keys = {"VERTICAL",           "PRINT_SENDER",       "PRINT_COSTOM",
                                     "PRINT_INSERT_STR_1", "PRINT_INSERT_STR_2", "PRINT_INSERT_STR_3",
                                     "PRINT_INSERT_STR_4", "STAMP_NO",           "FONT",
                                     "ZIPPRINTSTATE",      "ATE_SIZE",           "SUSE_NO",
                                     "SUSE_TYPE",          "SPRINT_CONTROL"};
    for (const char* box : {"ZIP", "INSERT_STR_1", "INSERT_STR_2", "INSERT_STR_3", "INSERT_STR_4", "ADD",
                            "NAM", "CUS", "SEN", "SZIP"})
        for (const char* side : {"_LEFT", "_TOP", "_WID", "_HIG"})
            keys.push_back(std::string(box) + side);
    return keys;
}

} // namespace

int main(int argc, char** argv) {
    const double megabytes = argc > 1 ? std::atof(argv[1]) : 1.0;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    char folder[] = "/tmp/zorvane-inibench-XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    const std::string path = std::string(folder) + "/config.ini";

    std::string data;
    for (int n = 0; data.size() < static_cast<std::size_t>(megabytes * 1024 * 1024); ++n)
        data += "[OTHER_" + std::to_string(n) + "]\r\nWIDTH=1024\r\nHEIGHT=768\r\nNAME=setting number " +
                std::to_string(n) + "\r\n\r\n";
    data +=
        "[" + PrintLayoutSection(1) + "]\r\nVERTICAL=1\r\nPRINT_SENDER=1\r\nSTAMP_NO=2\r\nZIP_LEFT=120\r\n";
    if (!writeFileAtomic(path, data))
        return 1;

    int sink = 0;
    const Timing once = Measure(runs, [&] { sink += LoadPrintLayout(IniFile(path), 1).StampNo; });
    const std::vector<std::string> keys = layoutKeys();
    const Timing perKey = Measure(runs, [&] {
        for (const std::string& key : keys)
            sink += IniFile(path).ReadInteger(PrintLayoutSection(1), key, 0);
    });
    std::printf("config.ini of %zu bytes\n", data.size());
    std::printf("  whole layout, one IniFile:        %9.1f ms wall %9.1f ms cpu\n", once.wallMs, once.cpuMs);
    std::printf("  %zu keys, file read for each key: %9.1f ms wall %9.1f ms cpu\n", keys.size(),
                perKey.wallMs, perKey.cpuMs);
    std::remove(path.c_str());
    ::rmdir(folder);
    return sink == 0 ? 1 : 0;
}

// GetCBarString over every general code of data/zip/zip.dat, each with a realistic address:
// prefecture + city + town + "1丁目2番3号". Target: 500,000 calls per second or more.
#include "Kestrune.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Entry {
    std::string zip;
    std::string address;
};

const std::vector<Entry>& entries() {
    static const std::vector<Entry> all = [] {
        std::ifstream in(ZORVANE_SOURCE_DATA_DIR "/zip/zip.dat", std::ios::binary);
        if (!in)
            throw std::runtime_error("cannot read " ZORVANE_SOURCE_DATA_DIR "/zip/zip.dat");
        // "1丁目2番3号" in code page 932
        const std::string block = "1\x92\x9a\x96\xda"
                                  "2\x94\xd4"
                                  "3\x8d\x86";
        std::vector<Entry> v;
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            std::size_t comma = line.find(',');
            if (comma == std::string::npos)
                continue;
            std::string zip = line.substr(0, comma);
            if (!v.empty() && v.back().zip == zip)
                continue; // one address per code
            v.push_back({zip, line.substr(comma + 1) + block});
        }
        return v;
    }();
    return all;
}

void BM_GetCBarString(benchmark::State& state) {
    const std::vector<Entry>& all = entries();
    char out[24];
    std::size_t i = 0;
    int failures = 0;
    for (auto _ : state) {
        const Entry& e = all[i];
        failures += GetCBarString("()ABCDEFGH", e.zip.c_str(), e.address.c_str(), out) != 0;
        benchmark::DoNotOptimize(out);
        if (++i == all.size())
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["codes"] = static_cast<double>(all.size());
    if (failures != 0)
        state.SkipWithError("GetCBarString failed");
}
BENCHMARK(BM_GetCBarString)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();

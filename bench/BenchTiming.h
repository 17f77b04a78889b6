#pragma once
// Wall-clock and CPU time of a piece of work, the median of several runs: a machine shared with
// other work makes single runs noisy, and CPU time is the steadier figure there.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <vector>

struct Timing {
    double wallMs = 0;
    double cpuMs = 0;
};

inline double NowMs(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Seconds of wall-clock time since `start`, for steps measured once.
inline double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline Timing MedianTiming(const std::vector<Timing>& runs) {
    auto mid = [&](double Timing::*field) {
        std::vector<double> v;
        for (const Timing& t : runs)
            v.push_back(t.*field);
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    return {mid(&Timing::wallMs), mid(&Timing::cpuMs)};
}

inline Timing Measure(int runs, const std::function<void()>& work) {
    std::vector<Timing> t;
    for (int i = 0; i < runs; ++i) {
        const double w = NowMs(CLOCK_MONOTONIC), c = NowMs(CLOCK_PROCESS_CPUTIME_ID);
        work();
        t.push_back({NowMs(CLOCK_MONOTONIC) - w, NowMs(CLOCK_PROCESS_CPUTIME_ID) - c});
    }
    return MedianTiming(t);
}

// The counter every frame benchmark reports: the time of the work measured as a percentage of the
// 17 ms frame. Like the time Google Benchmark shows, it is the process's CPU time.
#pragma once

#include <benchmark/benchmark.h>

#include <ctime>

namespace zx::bench {

class FrameShare {
public:
    // Runs the work and adds its time.
    template <class Work>
    void time(Work&& work) {
        double start = now();
        work();
        seconds_ += now() - start;
    }
    // As a counter: the mean per iteration.
    benchmark::Counter percent() const {
        return benchmark::Counter(seconds_ / 0.017 * 100, benchmark::Counter::kAvgIterations);
    }

private:
    static double now() {
        timespec ts;
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
        return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
    }
    double seconds_ = 0;
};

}  // namespace zx::bench

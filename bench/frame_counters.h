// The counter every frame benchmark reports: the time of the work measured as a percentage of the
// 17 ms frame. Like the time Google Benchmark shows, it is the process's CPU time, unless it is
// made to read the wall clock (for work that waits on another process, as a display server).
#pragma once

#include <benchmark/benchmark.h>

#include <ctime>

namespace zx::bench {

class FrameShare {
public:
    explicit FrameShare(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID) : clock_(clock) {}

    // Runs the work and adds its time.
    template <class Work>
    void time(Work&& work) {
        double start = now();
        work();
        seconds_ += now() - start;
    }
    // Adds the time since the last lap (the first only starts the clock).
    void lap() {
        double t = now();
        if (laps_++ > 0) seconds_ += t - last_;
        last_ = t;
    }
    // As a counter: the mean per iteration.
    benchmark::Counter percent() const {
        return benchmark::Counter(seconds_ / 0.017 * 100, benchmark::Counter::kAvgIterations);
    }
    // The mean per lap.
    double lapPercent() const { return laps_ > 1 ? seconds_ / (laps_ - 1) / 0.017 * 100 : 0; }

private:
    double now() const {
        timespec ts;
        clock_gettime(clock_, &ts);
        return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
    }
    clockid_t clock_;
    double seconds_ = 0;
    double last_ = 0;
    int laps_ = 0;
};

}  // namespace zx::bench

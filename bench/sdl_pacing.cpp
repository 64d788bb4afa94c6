// Frame pacing on the SDL platform under a real (virtual) display: how evenly endFrame returns and
// what the waiting costs in CPU. Needs a display; without one it says so and exits cleanly.
#include "platform/platform.h"
#include "play/frame.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int FRAMES = 600;
constexpr int WARM_UP_FRAMES = 10;

double cpuMillis(int who) {
    rusage usage{};
    getrusage(who, &usage);
    auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double millisBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    size_t i = static_cast<size_t>(p * (values.size() - 1) + 0.5);
    return values[i];
}

// A light frame: what the game draws is measured by the render benchmarks, not here.
void drawSomething(int frame) {
    zx::drawBox(0, 0, zx::SCREEN_W, 40, zx::makeColor(20, 40, 90), 1);
    zx::drawCircle(frame % zx::SCREEN_W, 240, 30, zx::makeColor(250, 200, 40), 1);
}

void BM_EndFramePacing(benchmark::State& state) {
    for (auto _ : state) {
        for (int f = 0; f < WARM_UP_FRAMES; ++f) zx::endFrame();
        std::vector<double> intervals;
        intervals.reserve(FRAMES);
        double threadCpu = cpuMillis(RUSAGE_THREAD), processCpu = cpuMillis(RUSAGE_SELF);
        Clock::time_point start = Clock::now(), last = start;
        for (int f = 0; f < FRAMES; ++f) {
            drawSomething(f);
            zx::endFrame();
            Clock::time_point now = Clock::now();
            intervals.push_back(millisBetween(last, now));
            last = now;
        }
        double wall = millisBetween(start, last);
        state.counters["median_ms"] = percentile(intervals, 0.5);
        state.counters["p99_ms"] = percentile(intervals, 0.99);
        state.counters["max_ms"] = *std::max_element(intervals.begin(), intervals.end());
        state.counters["main_cpu_%"] = 100 * (cpuMillis(RUSAGE_THREAD) - threadCpu) / wall;
        state.counters["process_cpu_%"] = 100 * (cpuMillis(RUSAGE_SELF) - processCpu) / wall;
    }
}
BENCHMARK(BM_EndFramePacing)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The wait alone, as long as a typical frame leaves: the CPU it burns is the spin at its end.
void BM_WaitMillis(benchmark::State& state) {
    int ms = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::vector<double> lengths;
        double cpu = cpuMillis(RUSAGE_THREAD);
        Clock::time_point start = Clock::now();
        for (int i = 0; i < FRAMES / 2; ++i) {
            Clock::time_point before = Clock::now();
            zx::waitMillis(ms);
            lengths.push_back(millisBetween(before, Clock::now()));
        }
        double wall = millisBetween(start, Clock::now());
        state.counters["median_ms"] = percentile(lengths, 0.5);
        state.counters["p99_ms"] = percentile(lengths, 0.99);
        state.counters["cpu_%_of_wait"] = 100 * (cpuMillis(RUSAGE_THREAD) - cpu) / wall;
    }
}
BENCHMARK(BM_WaitMillis)->Arg(14)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    zx::setWindowTitle("ZEPHRONAX pacing");
    zx::useWindowedMode();
    zx::setWindowResizable(1, 1);
    if (zx::startKit() == -1) {
        std::puts("sdl_pacing: skipped, no display (make bench runs it under Xvfb)");
        return 0;
    }
    zx::setScreenMode(zx::SCREEN_W, zx::SCREEN_H, 32, 60);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    zx::endKit();
    return 0;
}

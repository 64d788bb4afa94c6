// One whole simulated frame (world update, every manager, the render pass into the headless
// platform, the frame end) on a busy stage-1 scene and around each golden's boss peak; and a
// replay played at full speed.
#include "busy_scene.h"
#include "frame_counters.h"
#include "peaks.h"

#include "platform/headless.h"
#include "play/replay_run.h"
#include "world/input.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zx;

void BM_BusyFrame(benchmark::State& state) {
    headless::reset();
    headless::setRequireFiles(false);
    headless::setFrameHook([](int) { headless::setPad(INPUT_FIRE | (INPUT_UP * ((stageFrame / 40) % 2))); });
    bench::startBusyScene();
    bench::FrameShare share;
    for (auto _ : state) {
        share.time(runFrame);
        state.PauseTiming();
        stageEnded = 0;
        hurtTimer = 1000000;
        bench::topUp();
        state.ResumeTiming();
    }
    state.counters["frame_percent"] = share.percent();
    clearAllLists();
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);

// The frames around a golden's boss peak, as the golden plays them.
void BM_BossFightFrame(benchmark::State& state, const bench::Golden& g, bench::Peak peak) {
    headless::reset();
    headless::setRequireFiles(false);
    bench::FrameShare share;
    bench::playGolden(g, [&](int32_t frame) {
        if (frame < peak.frame - state.max_iterations / 2) return true;
        for (auto _ : state) share.time(runFrame);
        return false;
    });
    state.counters["frame_percent"] = share.percent();
    state.counters["objects_at_peak"] = peak.objects;
    state.counters["peak_frame"] = peak.frame;
}

// The golden pilot's replay, simulated and rendered headless as zx_replay does.
void BM_ReplayFramesPerSecond(benchmark::State& state) {
    int32_t frames = 0;
    for (auto _ : state) {
        headless::reset();
        readReplayFile(ZX_BENCH_DATA "/pilot_normal.dat");
        ReplayRun run;
        run.difficulty = NORMAL;
        run.frameLimit = 3000;
        playReplay(run);
        frames += 3000;
    }
    state.counters["frames_per_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReplayFramesPerSecond)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    headless::setRequireFiles(false);
    bench::forEachPeak([](const bench::Golden& g, bench::Peak peak) {
        benchmark::RegisterBenchmark(("BM_BossFightFrame/" + g.name).c_str(), BM_BossFightFrame, g, peak)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(120);
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

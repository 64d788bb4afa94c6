// One whole simulated frame (world update, every manager, the render pass into the headless
// platform, the frame end) on a busy stage-1 scene and at the busiest moment of each boss fight
// that a golden replay clears; and a replay played at full speed.
#include "boss_scene.h"
#include "busy_scene.h"

#include "platform/headless.h"
#include "play/replay_run.h"
#include "world/input.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace zx;

void BM_BusyFrame(benchmark::State& state) {
    headless::reset();
    headless::setRequireFiles(false);
    headless::setFrameHook([](int) { headless::setPad(INPUT_FIRE | (INPUT_UP * ((stageFrame / 40) % 2))); });
    bench::startBusyScene();
    for (auto _ : state) {
        runFrame();
        state.PauseTiming();
        stageEnded = 0;
        hurtTimer = 1000000;
        bench::topUp();
        state.ResumeTiming();
    }
    clearAllLists();
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);

// The frames around a boss fight's busiest one, as the stage's golden replay plays them.
void BM_BossFightFrame(benchmark::State& state, const bench::StageGolden& g) {
    headless::reset();
    headless::setRequireFiles(false);
    int objects = 0;
    int32_t busiest = bench::busiestBossFrame(g, &objects);
    bench::replayStageTo(g, busiest - state.max_iterations / 2);
    for (auto _ : state) runFrame();
    state.counters["objects_at_peak"] = objects;
    state.counters["peak_frame"] = busiest;
    clearAllLists();
}

const bool bossFightsRegistered = [] {
    for (const bench::StageGolden& g : bench::stageGoldens()) {
        std::string name = "BM_BossFightFrame/stage" + std::to_string(g.stage);
        benchmark::RegisterBenchmark(name.c_str(), BM_BossFightFrame, g)->Unit(benchmark::kMicrosecond)->Iterations(120);
    }
    return true;
}();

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

BENCHMARK_MAIN();

// Each golden's boss peak (peaks.h) as the player's machine meets it: the render pass of that frame
// drawn through the SDL platform into its 640 x 480 picture, on the software renderer unless
// SDL_RENDER_DRIVER names another; and the simulation of the same frame. Both as a share of the
// 17 ms frame, with the objects on screen, the draws and the pixels blended. Run from the game
// folder (data/ below it).
#include "frame_counters.h"
#include "peaks.h"
#include "redraw.h"

#include "platform/platform.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

using namespace zx;

// Frames drawn through SDL before the peak, so that what the platform keeps between frames is as
// play leaves it.
constexpr int32_t FRAMES_DRAWN_BEFORE = 60;

// The peak frame drawn again and again; and the frames before it as played, whole (simulation,
// render pass and the frame end with its flip), with the turned pictures they made.
void BM_BossPeakRender(benchmark::State& state, const bench::Golden& g, bench::Peak peak) {
    bool drawing = false;
    bench::FrameShare played, playedWall(CLOCK_MONOTONIC);
    sdl::DrawCounts beforePeak;
    bench::playGolden(g, [&](int32_t frame) {
        if (frame == peak.frame - FRAMES_DRAWN_BEFORE) {
            drawing = bench::startDrawing();
            sdl::drawCounts = {};
        }
        if (frame < peak.frame) {
            if (drawing) {
                played.lap();
                playedWall.lap();
            }
            return true;
        }
        beforePeak = sdl::drawCounts;
        if (drawing) bench::redraw(state);
        return false;
    });
    if (!drawing) {
        state.SkipWithError("no display");
        for (auto _ : state) {
        }
    }
    endKit();
    state.counters["objects"] = peak.objects;
    state.counters["peak_frame"] = peak.frame;
    state.counters["played_frame_percent"] = played.lapPercent();
    state.counters["played_frame_wall_percent"] = playedWall.lapPercent();
    state.counters["played_turns_made"] = static_cast<double>(beforePeak.turnsMade) / FRAMES_DRAWN_BEFORE;
}

void BM_BossPeakSimulation(benchmark::State& state, const bench::Golden& g, bench::Peak peak) {
    bench::FrameShare share;
    for (auto _ : state) {
        state.PauseTiming();
        bench::playGolden(g, [&](int32_t frame) {
            if (frame < peak.frame - 1) return true;
            state.ResumeTiming();
            share.time(updateFrame);
            state.PauseTiming();
            return false;
        });
        state.ResumeTiming();
    }
    state.counters["frame_percent"] = share.percent();
    state.counters["objects"] = peak.objects;
    state.counters["peak_frame"] = peak.frame;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_RENDER_DRIVER", "software", 0);
    bench::forEachPeak([](const bench::Golden& g, bench::Peak peak) {
        benchmark::RegisterBenchmark(("BM_BossPeakRender/" + g.name).c_str(), BM_BossPeakRender, g, peak)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_BossPeakSimulation/" + g.name).c_str(), BM_BossPeakSimulation, g, peak)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(10);
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

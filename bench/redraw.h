// The frame as it stands drawn through SDL again and again, as it was (bench::DrawnState), with the
// flip that shows it each time. Reports per frame: the render pass's share of the 17 ms frame
// (frame_percent) and the flip's (flip_percent), the platform's draw calls, the SDL calls they
// made, the pixels they blended and the turned pictures made anew. An OpenGL renderer hands the
// drawing to its rasterizer, which finishes it when the picture is shown: there the flip holds
// most of the frame's cost.
#pragma once

#include "busy_scene.h"
#include "frame_counters.h"

#include "platform/platform.h"
#include "platform/sdl/sdl_kit.h"
#include "render/render.h"
#include "world/state.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace zx::bench {

inline void redraw(benchmark::State& state) {
    const DrawnState drawn;
    const uint64_t hash = stateHash();
    sdl::drawCounts = {};
    FrameShare share, shown;
    for (auto _ : state) {
        // A batching renderer only queues the draws; they are done when flushed.
        share.time([] {
            renderFrame();
            SDL_RenderFlush(sdl::renderer);
        });
        state.PauseTiming();
        drawn.restore();
        shown.time([] {
            flipScreen();
            clearScreen();
        });
        state.ResumeTiming();
    }
    if (stateHash() != hash) state.SkipWithError("the render pass changed state that the benchmark does not restore");
    auto perFrame = [](int64_t n) {
        return benchmark::Counter(static_cast<double>(n), benchmark::Counter::kAvgIterations);
    };
    state.counters["frame_percent"] = share.percent();
    state.counters["flip_percent"] = shown.percent();
    state.counters["draws"] = perFrame(sdl::drawCounts.draws);
    state.counters["sdl_calls"] = perFrame(sdl::drawCounts.sdlCalls);
    state.counters["pixels_blended"] = perFrame(sdl::drawCounts.pixelsBlended);
    state.counters["turns_made"] = perFrame(sdl::drawCounts.turnsMade);
}

}  // namespace zx::bench

// What a frame drawn through SDL asked of the platform, per iteration: the platform's draw calls,
// the SDL calls they made, the pixels they blended and the turned pictures made anew.
#pragma once

#include "platform/sdl/sdl_kit.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace zx::bench {

// Reports sdl::drawCounts as they stand (clear them before the timed loop).
inline void drawCounters(benchmark::State& state) {
    auto perFrame = [](int64_t n) {
        return benchmark::Counter(static_cast<double>(n), benchmark::Counter::kAvgIterations);
    };
    state.counters["draws"] = perFrame(sdl::drawCounts.draws);
    state.counters["sdl_calls"] = perFrame(sdl::drawCounts.sdlCalls);
    state.counters["pixels_blended"] = perFrame(sdl::drawCounts.pixelsBlended);
    state.counters["turns_made"] = perFrame(sdl::drawCounts.turnsMade);
}

}  // namespace zx::bench

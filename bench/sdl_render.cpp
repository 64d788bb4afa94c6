// The render pass of a busy stage-1 scene drawn through the SDL platform into its 640 x 480
// picture, on the software renderer unless SDL_RENDER_DRIVER names another, with the generated art.
// Run from the game folder (data/) with a display.
#include "busy_scene.h"
#include "draw_counters.h"
#include "frame_counters.h"

#include "gfx/sprites.h"
#include "platform/platform.h"
#include "render/render.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

using namespace zx;

// The scene's frame drawn again and again as it was, and the flip that shows it each time.
void BM_RenderPass(benchmark::State& state) {
    const bench::DrawnState drawn;
    sdl::drawCounts = {};
    bench::FrameShare share, shown;
    for (auto _ : state) {
        share.time(renderFrame);
        state.PauseTiming();
        drawn.restore();
        shown.time([] {
            flipScreen();
            clearScreen();
        });
        state.ResumeTiming();
    }
    bench::drawCounters(state);
    state.counters["frame_percent"] = share.percent();
    state.counters["flip_percent"] = shown.percent();
}
BENCHMARK(BM_RenderPass)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_RENDER_DRIVER", "software", 0);
    if (startKit() == -1) {
        std::printf("skipped: no display\n");
        return 0;
    }
    setScreenMode(SCREEN_W, SCREEN_H, 32, 60);
    loadSharedImages();
    bench::startBusyScene();
    for (int i = 0; i < 30; ++i) runFrame();  // let the scene fill with shots and explosions
    bench::topUp();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    endKit();
    return 0;
}

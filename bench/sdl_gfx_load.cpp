// Start-up and stage loading of the pictures on the SDL platform: loadSharedImages (every shared
// sheet decoded, uploaded and cut) and each stage's loadStageImages. Runs from the game folder
// (data/ below it) with the software renderer; without a display it uses the offscreen driver.
#include "gfx/sprites.h"
#include "platform/platform.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

void BM_LoadSharedImages(benchmark::State& state) {
    for (auto _ : state) {
        zx::loadSharedImages();
        state.PauseTiming();
        zx::freeAllImages();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadSharedImages)->Unit(benchmark::kMillisecond)->UseRealTime();

// Switching from no stage to stage n: the stage's sheets decoded, uploaded and cut.
void BM_LoadStageImages(benchmark::State& state) {
    int stage = static_cast<int>(state.range(0));
    for (auto _ : state) {
        zx::loadStageImages(stage);
        state.PauseTiming();
        zx::loadStageImages(0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadStageImages)->DenseRange(1, 6)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_RENDER_DRIVER", "software", 0);
    if (std::getenv("DISPLAY") == nullptr) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    zx::useWindowedMode();
    if (zx::startKit() == -1) {
        std::puts("sdl_gfx_load: skipped, no video driver");
        return 0;
    }
    zx::setScreenMode(zx::SCREEN_W, zx::SCREEN_H, 32, 60);
    if (zx::loadImage("data/jiki.dat") <= 0) {
        std::puts("sdl_gfx_load: run it from the game folder (data/ below it)");
        zx::endKit();
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    zx::endKit();
    return 0;
}

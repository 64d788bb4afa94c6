// The render pass of a busy stage-1 scene drawn through the SDL platform into its 640 x 480
// picture, on the software renderer unless SDL_RENDER_DRIVER names another, with the generated art.
// Run from the game folder (data/) with a display.
#include "busy_scene.h"
#include "redraw.h"

#include "gfx/sprites.h"
#include "platform/platform.h"
#include "render/render.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

using namespace zx;

void BM_RenderPass(benchmark::State& state) { bench::redraw(state); }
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

// Loading sound through the real mixer: the effect bank at start-up and one stage's music set at
// a stage start, both of which happen behind a loading picture. Run from the game folder (make
// bench does), so that data/ is found. Loading costs the same on any output, so without a chosen
// audio driver the silent one is used: the benchmark then runs on machines with no sound card.
#include "audio/music.h"
#include "platform/platform.h"
#include "world/cues.h"
#include "world/game_values.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

void BM_LoadSoundBank(benchmark::State& state) {
    for (auto _ : state) {
        zx::freeAllSounds();
        zx::loadSoundBank();
    }
}
BENCHMARK(BM_LoadSoundBank)->Unit(benchmark::kMillisecond)->UseRealTime();

// Stage 1's set: its theme, the warning, the boss theme and the clear jingle, decoded in full.
void BM_SelectStageMusic(benchmark::State& state) {
    for (auto _ : state) zx::selectMusicSet(1);
}
BENCHMARK(BM_SelectStageMusic)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    zx::useWindowedMode();
    if (zx::startKit() == -1) {
        std::puts("sdl_audio_load: skipped, no display (make bench runs it under Xvfb)");
        return 0;
    }
    zx::soundEnabled = 1;
    zx::loadSoundBank();
    if (zx::cueSound[1] <= 0) {
        std::puts("sdl_audio_load: skipped, no audio device or no data/ folder here");
        zx::endKit();
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    zx::endKit();
    return 0;
}

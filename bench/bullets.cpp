// The bullet manager's pass over a screen full of bullets, with and without every bomb row live
// (the worst case: each bullet is tested against all 41 cancelling rows and the ship).
#include "bullets/bullets.h"
#include "play/game.h"
#include "player/ship.h"
#include "player/shots.h"
#include "world/fixed.h"
#include "world/game_values.h"
#include "world/objects.h"
#include "world/spawn.h"

#include <benchmark/benchmark.h>

#include <iterator>

namespace {

using namespace zx;

void fillScreen(int count, bool bombs) {
    clearAllLists();
    buildTrigTables();
    soundEnabled = 0;
    stageNumber = 1;
    difficulty = EASY;
    ship().x = -240 * ONE_PIXEL;
    ship().hitHalfW = ship().hitHalfH = 6;
    ship().hp = 90;
    hurtTimer = deathTimer = 0;
    constexpr int32_t kinds[] = {1, 2, 3, 26, 27, 28, 30, 31, 32};
    for (int i = 0; i < count; ++i) {
        // Speed 0: they stay spread over the screen pass after pass.
        int32_t x = (i * 37 % 600 - 280) * ONE_PIXEL;
        int32_t y = (i * 53 % 440 - 220) * ONE_PIXEL;
        if (x < -200 * ONE_PIXEL) x += 120 * ONE_PIXEL;  // clear of the ship
        fireBulletFlatWide(enemyBulletList, x, y, 0, 512, kinds[i % std::size(kinds)], 1);
    }
    if (bombs) {
        // Every cancelling row live, far below the screen, so that none cancels and all are tested.
        shotType[44] = 18;
        shotStatus[44] = 6;
        for (int row = 76; row < SHOT_ROWS; ++row) {
            shotType[row] = 16;
            shotStatus[row] = 2;
        }
        for (int row = 0; row < SHOT_ROWS; ++row) {
            shotY[row] = 2000 * ONE_PIXEL;
            shotHalfW[row] = 30;
        }
    }
}

void BM_BulletPass(benchmark::State& state) {
    fillScreen(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        nearestBulletDist = 640;
        bulletManager();
        benchmark::DoNotOptimize(enemyBulletList.first);
    }
    clearAllLists();
}

BENCHMARK(BM_BulletPass)->Args({300, 0})->Args({300, 1})->Args({1000, 1});

}  // namespace

BENCHMARK_MAIN();

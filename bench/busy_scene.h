// A busy moment of stage 1 for the frame benchmarks: fighters across the screen, a screen full of
// bullets, explosions, and the ship firing with a part fitted. topUp() brings the lists back to
// their counts between timed frames, so every frame measured is as busy as the first.
#pragma once

#include "bosses/bosses.h"
#include "play/game.h"
#include "player/ship.h"
#include "render/render.h"
#include "stage/timeline.h"
#include "world/fixed.h"
#include "world/game_values.h"
#include "world/objects.h"
#include "world/spawn.h"

namespace zx::bench {

constexpr int ENEMIES = 60;
constexpr int BULLETS = 300;
constexpr int EFFECTS = 80;

inline int count(const ObjectList& l) {
    int n = 0;
    for (const GameObject* p = l.first; p != nullptr; p = p->next) ++n;
    return n;
}

inline void topUp() {
    static int seed = 0;
    for (int n = count(enemyList); n < ENEMIES; ++n, ++seed) {
        int32_t kind = seed % 2 == 0 ? 5 : 6;
        spawnObject(kind, enemyList, (100 + seed * 37 % 220) * ONE_PIXEL, (seed * 53 % 400 - 200) * ONE_PIXEL,
                    512 + (seed % 3 - 1));
    }
    for (int n = count(enemyBulletList); n < BULLETS; ++n, ++seed) {
        int32_t x = (seed * 37 % 500 - 180) * ONE_PIXEL;
        int32_t y = (seed * 53 % 440 - 220) * ONE_PIXEL;
        fireBulletFlatWide(enemyBulletList, x, y, 2, 512 + seed % 64, 1 + seed % 3, 0);
    }
    for (int n = count(effectList); n < EFFECTS; ++n, ++seed) {
        spawnEffect(effectList, (seed * 41 % 600 - 300) * ONE_PIXEL, (seed * 29 % 440 - 220) * ONE_PIXEL, 0, 0,
                    seed % 2);
    }
}

// Stage 1 past its lead-in, a rocket fitted and fire held; the ship kept alive.
inline void startBusyScene() {
    buildTrigTables();
    soundEnabled = 0;
    playMode = PLAY_PRACTICE;
    difficulty = NORMAL;
    stageNumber = 1;
    resetGame();
    startStage();
    weapon = WEAPON_ROCKET;
    stageFrame = 400;
    hurtTimer = 1000000;  // protected, so the ship stays in the scene
    topUp();
}

// What the render pass changes as it draws (the ship's aura, the flash, the results clock), so
// that one frame can be drawn again and again as it was.
struct DrawnState {
    GameObject ship = zx::ship();
    int32_t flash = flashAlpha;
    int32_t clearTimer = stageClearTimer;
    void restore() const {
        zx::ship() = ship;
        flashAlpha = flash;
        stageClearTimer = clearTimer;
    }
};

}  // namespace zx::bench

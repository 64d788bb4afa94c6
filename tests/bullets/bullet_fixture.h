// A stage-1 world with the ship at its start position and nothing that protects it or clears bullets.
#pragma once

#include "test_support.h"

#include "bullets/bullets.h"
#include "play/game.h"
#include "player/ship.h"
#include "player/shots.h"
#include "stage/timeline.h"
#include "world/cues.h"
#include "world/fixed.h"
#include "world/game_values.h"
#include "world/pressure.h"
#include "world/spawn.h"

#include <gtest/gtest.h>

namespace zx::test {

class BulletTest : public ::testing::Test {
protected:
    void SetUp() override {
        freshWorld();
        stageNumber = 1;
        difficulty = EASY;  // stepped spawns then keep the speed asked for
        stagePhase = PHASE_PLAY;
        pressure = 0;
        easyFireBan = 0;
        ceaseFireTimer = 0;
        hurtTimer = 0;
        deathTimer = 0;
        bulletCancelTimer = 0;
        bombTimer = bombKind = bombEffectTimer = 0;
        nearestBulletDist = 640;
        for (int32_t& block : spawnBlock) block = 0;
        clearShotTable();
        shipAtStart();
        for (int32_t& c : cueCooldown) c = 1;
    }

    void TearDown() override { clearAllLists(); }

    // A bullet as an enemy fires it, at pixel coordinates, with no muzzle flash.
    static GameObject* fire(int32_t kind, int32_t xPx, int32_t yPx, int32_t speed = 0, int32_t angle = 512) {
        GameObject* b = fireBulletFlatWide(enemyBulletList, xPx * ONE_PIXEL, yPx * ONE_PIXEL, speed, angle, kind, 1);
        EXPECT_NE(b, nullptr);
        return b;
    }

    static int count() { return countNodes(enemyBulletList); }

    static bool alive(const GameObject* b) { return inList(enemyBulletList, b); }

    // Passes of the manager until the bullet is gone; the pass that removed it counts.
    static int passesUntilGone(const GameObject* b, int limit = 200) {
        for (int i = 1; i <= limit; ++i) {
            bulletManager();
            if (!alive(b)) return i;
        }
        return -1;
    }
};

}  // namespace zx::test

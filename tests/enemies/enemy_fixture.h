// A stage in normal play with the ship at its start point, for the enemy tests.
#pragma once

#include "app/program.h"
#include "bosses/bosses.h"
#include "enemies/enemies.h"
#include "play/game.h"
#include "player/ship.h"
#include "stage/timeline.h"
#include "test_support.h"
#include "world/cues.h"
#include "world/objects.h"
#include "world/pressure.h"
#include "world/spawn.h"

#include <gtest/gtest.h>

namespace zx::test {

constexpr int32_t PX = 1024;

class EnemyTest : public ::testing::Test {
protected:
    void SetUp() override {
        freshWorld();
        stageNumber = 1;
        stagePhase = PHASE_PLAY;
        bossTimeLeft = 10000;
        score = 0;
        pressure = 0;
        easyFireBan = 0;
        ceaseFireTimer = 0;
        hurtTimer = 0;
        for (int16_t& a : weaponArmour) a = 36;
        cueCooldown[5] = 1;
        GameObject& s = ship();
        s.x = -240 * PX;
        s.y = 0;
        s.hp = 90;
        s.hitHalfW = s.hitHalfH = 6;
    }

    static GameObject& spawn(int32_t kind, int32_t x, int32_t y, int32_t param) {
        GameObject* e = spawnObject(kind, enemyList, x * PX, y * PX, param);
        EXPECT_NE(e, nullptr);
        return *e;
    }

    static int32_t count(const ObjectList& list) {
        int32_t n = 0;
        for (const GameObject* p = list.first; p != nullptr; p = p->next) ++n;
        return n;
    }

    static void frames(int32_t n) {
        for (int32_t i = 0; i < n; ++i) enemyManager();
    }
};

}  // namespace zx::test

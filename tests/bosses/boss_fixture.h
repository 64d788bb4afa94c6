// A stage-1 boss fight without the rest of the frame: the ship at its start point, the boss
// managers run by hand.
#pragma once

#include "app/program.h"
#include "bosses/bosses.h"
#include "bullets/bullets.h"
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

class BossTest : public ::testing::Test {
protected:
    void SetUp() override {
        freshWorld();
        stageNumber = 1;
        difficulty = NORMAL;
        fillBossMaxHp();
        stagePhase = PHASE_PLAY;
        bossTimeLeft = 10000;
        score = 0;
        pressure = 0;
        easyFireBan = 0;
        ceaseFireTimer = 0;
        hurtTimer = 0;
        timelineHold = 0;
        bulletCancelTimer = 0;
        for (int16_t& a : weaponArmour) a = 36;
        shipAtStart();
    }
    void TearDown() override { freshWorld(); }

    static GameObject& spawn(int32_t kind, int32_t x, int32_t y, int32_t param) {
        GameObject* b = spawnObject(kind, bossList, x * PX, y * PX, param);
        EXPECT_NE(b, nullptr);
        return *b;
    }

    static int32_t count(const ObjectList& list, int32_t kind = ANY_KIND) { return countNodes(list, kind); }

    static GameObject* find(const ObjectList& list, int32_t kind) {
        for (GameObject* p = list.first; p != nullptr; p = p->next) {
            if (p->kind == kind) return p;
        }
        return nullptr;
    }

    static bool contains(const ObjectList& list, const GameObject* node) { return inList(list, node); }

    // One frame of the two boss managers, in the frame's order.
    static void frame() {
        bossManager();
        bossPartManager();
    }

    static void frames(int32_t n) {
        for (int32_t i = 0; i < n; ++i) frame();
    }

    // Keeps the ship out of harm's way: bullets and bodies do not touch it.
    static void shieldShip() { hurtTimer = 1 << 20; }
};

}  // namespace zx::test

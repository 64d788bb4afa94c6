// A stage-1 boss fight without the rest of the frame: the ship at its start point, the boss
// managers run by hand.
#pragma once

#include "bosses/bosses.h"
#include "bullets/bullets.h"
#include "enemies/enemies.h"
#include "player/ship.h"
#include "stage/timeline.h"
#include "test_support.h"
#include "world/cues.h"
#include "world/game_values.h"
#include "world/objects.h"
#include "world/pressure.h"
#include "world/spawn.h"

#include <gtest/gtest.h>

#include <functional>

namespace zx::test {

constexpr int32_t PX = 1024;

class BossTest : public ::testing::Test {
protected:
    void SetUp() override {
        stageOneUnderWay();
        difficulty = NORMAL;
        stagePhase = PHASE_PLAY;
        timelineHold = 0;
        bulletCancelTimer = 0;
    }
    void TearDown() override { freshWorld(); }

    static GameObject& spawn(int32_t kind, int32_t x, int32_t y, int32_t param) {
        return spawnAt(bossList, kind, x, y, param);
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

    // Runs frames until done holds, at most limit; the frames run.
    static int32_t runUntil(const std::function<bool()>& done, int32_t limit = 5000) {
        int32_t n = 0;
        while (!done() && n < limit) {
            frame();
            ++n;
        }
        EXPECT_LT(n, limit);
        return n;
    }
};

}  // namespace zx::test

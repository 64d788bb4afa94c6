// A stage in normal play with the ship at its start point, for the enemy tests.
#pragma once

#include "bosses/bosses.h"
#include "enemies/enemies.h"
#include "play/game.h"
#include "player/carriers.h"
#include "player/ship.h"
#include "stage/timeline.h"
#include "test_support.h"
#include "world/cues.h"
#include "world/objects.h"
#include "world/pressure.h"
#include "world/spawn.h"

#include <gtest/gtest.h>

#include <vector>

namespace zx::test {

constexpr int32_t PX = 1024;

class EnemyTest : public ::testing::Test {
protected:
    void SetUp() override {
        stageOneUnderWay();
        startStageState();
        carrierPresence = 0;
        cueCooldown[CUE_DESTROYED] = 1;
    }

    static GameObject& spawn(int32_t kind, int32_t x, int32_t y, int32_t param) {
        return spawnAt(enemyList, kind, x, y, param);
    }

    static int32_t count(const ObjectList& list, int32_t kind = ANY_KIND) { return countNodes(list, kind); }

    static void frames(int32_t n) {
        for (int32_t i = 0; i < n; ++i) enemyManager();
    }

    // The objects of a list, or only those of one kind, oldest first.
    static std::vector<GameObject*> objects(const ObjectList& list, int32_t kind = ANY_KIND) {
        return nodesOf(list, kind);
    }

    // One manager pass; the bullets fired in it.
    static std::vector<GameObject*> firedInPass() {
        GameObject* last = enemyBulletList.last;
        enemyManager();
        std::vector<GameObject*> out;
        for (GameObject* p = last != nullptr ? last->next : enemyBulletList.first; p != nullptr; p = p->next) {
            out.push_back(p);
        }
        return out;
    }

    // Runs body(e), which makes a pass of its own, until it returns true or the limit passes.
    template <class Body>
    static void repeatUntil(GameObject& e, Body body, int32_t limit = 2000) {
        for (int32_t n = 0; n < limit && !body(e); ++n) {
        }
    }

    // Runs manager passes until done(e) holds or the limit passes; returns the passes run.
    template <class Done>
    static int32_t passUntil(GameObject& e, Done done, int32_t limit = 2000) {
        int32_t n = 0;
        while (!done(e) && n < limit) {
            enemyManager();
            ++n;
        }
        return n;
    }
};

}  // namespace zx::test

/*
 * Shared test set-up. freshWorld resets the headless platform and every global, then builds the
 * trig tables. stageOneUnderWay puts stage 1 values and the ship's start position on top of that.
 * The remaining helpers spawn objects at pixel coordinates and walk an object list's first/next
 * chain to count, collect or find nodes.
 */
#include "test_support.h"

#include "audio/music.h"
#include "bosses/bosses.h"
#include "platform/headless.h"
#include "play/frame.h"
#include "play/game.h"
#include "player/ship.h"
#include "player/shots.h"
#include "stage/timeline.h"
#include "world/cues.h"
#include "world/fixed.h"
#include "world/game_values.h"
#include "world/input.h"
#include "world/objects.h"
#include "world/pressure.h"
#include "world/random.h"
#include "world/spawn.h"

#include <gtest/gtest.h>

namespace zx::test {

void freshWorld() {
    headless::reset();
    resetAllState();
    buildTrigTables();
}

void shipAtStart() {
    GameObject& s = ship();
    // x is in position units: -240 pixels times ONE_PIXEL.
    s.x = -240 * ONE_PIXEL;
    s.y = 0;
    s.hp = 90;
    s.hitHalfW = s.hitHalfH = 6;
}

void stageOneUnderWay() {
    freshWorld();
    stageNumber = 1;
    bossTimeLeft = 10000;
    score = 0;
    pressure = 0;
    easyFireBan = 0;
    ceaseFireTimer = 0;
    hurtTimer = 0;
    // Every entry of weaponArmour is set to 36.
    for (int16_t& a : weaponArmour) a = 36;
    shipAtStart();
}

// Sets hurtTimer to 1 << 20 (1048576).
void shieldShip() { hurtTimer = 1 << 20; }

GameObject& spawnAt(ObjectList& list, int32_t kind, int32_t xPx, int32_t yPx, int32_t param) {
    // Pixel arguments are scaled by ONE_PIXEL before spawnObject places the object.
    GameObject* o = spawnObject(kind, list, xPx * ONE_PIXEL, yPx * ONE_PIXEL, param);
    EXPECT_NE(o, nullptr);
    return *o;
}

int32_t countNodes(const ObjectList& list, int32_t kind) {
    int32_t n = 0;
    // The bool adds 0 or 1. ANY_KIND counts every node.
    for (const GameObject* p = list.first; p != nullptr; p = p->next) n += kind == ANY_KIND || p->kind == kind;
    return n;
}

std::vector<GameObject*> nodesOf(const ObjectList& list, int32_t kind) {
    std::vector<GameObject*> out;
    for (GameObject* p = list.first; p != nullptr; p = p->next) {
        if (kind == ANY_KIND || p->kind == kind) out.push_back(p);
    }
    return out;
}

bool inList(const ObjectList& list, const GameObject* node) {
    for (const GameObject* p = list.first; p != nullptr; p = p->next) {
        if (p == node) return true;
    }
    return false;
}

}  // namespace zx::test

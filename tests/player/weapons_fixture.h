// A fresh world with the ship in the open, driven frame by frame through the weapons step and the
// shot manager, with targets placed by hand.
#pragma once

#include "test_support.h"

#include "play/game.h"
#include "player/ship.h"
#include "player/shots.h"
#include "player/weapons.h"
#include "stage/timeline.h"
#include "world/cues.h"
#include "world/game_values.h"
#include "world/input.h"
#include "world/objects.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zx::test {

constexpr int32_t PX = 1024;

class WeaponsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        freshWorld();
        stagePhase = PHASE_PLAY;
        ship().x = -240 * PX;
        ship().y = 0;
        ship().hp = 90;
        weapon = WEAPON_NONE;
        std::fill(std::begin(gunCooldown), std::end(gunCooldown), 0);
        chargeBlock = bombTimer = bombKind = bombEffectTimer = bombStock = 0;
    }
    void TearDown() override { clearAllLists(); }

    // One frame as the play loop runs it, as far as the weapons go: the ship's own timers at the top
    // of the world update, the weapons step with this frame's input, then the shot manager.
    static void frame(int32_t input) {
        GameObject& s = ship();
        stageFrame += 1;
        shipChargedGlow(s) = std::max(shipChargedGlow(s) - 1, 0);
        if (shipRelease(s) == 1) shipCharge(s) = 0;
        shipRelease(s) = std::max(shipRelease(s) - 1, 0);
        chargeBlock = std::max(chargeBlock - 1, 0);
        bombTimer = std::max(bombTimer - 1, 0);
        bombEffectTimer = std::max(bombEffectTimer - 1, 0);
        inputBits = input;
        updateWeapons();
        shotManager();
        tickCueCooldowns();
    }

    // An active, fully present target with a circular hit box.
    static GameObject& target(ObjectList& list, int32_t x, int32_t y, int32_t hp, int32_t radius) {
        GameObject& t = *newObject(list);
        t.state = STATE_ACTIVE;
        t.phase = 1;
        t.scale = 100;
        t.angle = 512;
        t.x = x;
        t.y = y;
        t.hp = hp;
        t.hitHalfW = t.hitHalfH = radius;
        return t;
    }

    static SceneryObject& piece(int32_t x, int32_t y, int32_t durability) {
        SceneryObject& p = *spawnScenery(x, y, 1);
        p.started = 1;
        p.hitHalfW = p.hitHalfH = 18;
        p.durability = durability;
        return p;
    }
};

} // namespace zx::test

#include "bullets/bullets.h"
#include "platform/headless.h"
#include "play/game.h"
#include "player/ship.h"
#include "stage/timeline.h"
#include "test_support.h"
#include "world/fixed.h"
#include "world/game_values.h"
#include "world/spawn.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

// In a real stage-1 game: a bullet standing 40 px from the ship is felt by the proximity aura, one
// fired onto the ship hits it.
TEST(BulletGameTest, ShipFeelsANearBulletAndTakesAHit) {
    test::freshWorld();
    playMode = PLAY_PRACTICE;
    practiceWeapon = WEAPON_NONE;
    practiceLevel = 0;
    stageNumber = 1;
    int32_t proximity = -1;
    int32_t hpAfterHit = -1;
    headless::setFrameHook([&](int) {
        const GameObject& s = ship();
        if (stageFrame == 200) {
            fireBulletFlatWide(enemyBulletList, s.x + 40 * ONE_PIXEL, s.y, 0, 512, NEEDLE, 1);
        }
        if (stageFrame == 201) proximity = shipAura(s);
        if (stageFrame == 210) fireBulletFlatWide(enemyBulletList, s.x, s.y, 0, 512, NEEDLE, 1);
        if (stageFrame == 211) hpAfterHit = s.hp;
    });
    headless::closeWindowAtFrame(400);
    runGame();
    headless::setFrameHook(nullptr);
    EXPECT_EQ(proximity, 120 - 40);
    EXPECT_EQ(hpAfterHit, 90 - 8);
}

}  // namespace
}  // namespace zx

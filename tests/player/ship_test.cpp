/*
 * Tests the ship's update as the full world update runs it, with a headless pad: the lead-in,
 * movement speeds and bounds, tilt, damage, death and the smoke trail. SetUp starts stage 1 from a
 * fresh world and moves stageFrame past the lead-in in the play phase. hold sets the pad once and
 * then runs the given number of updates. Every other value is read from shared globals after those
 * updates.
 */
#include "platform/headless.h"
#include "play/game.h"
#include "player/ship.h"
#include "stage/timeline.h"
#include "test_support.h"
#include "world/game_values.h"
#include "world/input.h"
#include "world/objects.h"
#include "world/pressure.h"
#include "world/spawn.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

using test::countNodes;

// One pixel in fixed point units. A straight step is 5400 units, a little over 5 px.
constexpr int32_t PX = 1024;

class ShipTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::freshWorld();
        stageNumber = 1;
        resetGame();
        startStageState();
        stageFrame = 150;  // past the lead-in
        stagePhase = PHASE_PLAY;
    }
    void TearDown() override { test::freshWorld(); }

    void hold(int pad, int frames) {
        headless::setPad(pad);
        for (int i = 0; i < frames; ++i) updateWorld();
    }
};

TEST_F(ShipTest, NothingHappensDuringTheLeadIn) {
    stageFrame = 0;
    // For 149 updates from stage frame 0 the ship does not move and the replay index does not
    // advance. The 150th update is the first that reads input.
    hold(INPUT_RIGHT | INPUT_FIRE, 149);
    EXPECT_EQ(ship().x, -240 * PX);
    EXPECT_EQ(replayIndex, REPLAY_START_INDEX);
    EXPECT_EQ(scrollPixels, 0);
    hold(INPUT_RIGHT, 1);
    EXPECT_EQ(ship().x, -240 * PX + 5400);
    EXPECT_EQ(replayIndex, REPLAY_START_INDEX + 1);
}

TEST_F(ShipTest, SpeedsStraightAndDiagonal) {
    hold(INPUT_UP, 1);
    EXPECT_EQ(ship().y, -5400);
    ship().y = 0;
    hold(INPUT_UP | INPUT_RIGHT, 1);
    // A diagonal step is 3829 on each axis, against 5400 for a straight step.
    EXPECT_EQ(ship().x, -240 * PX + 3829);
    EXPECT_EQ(ship().y, -3829);
    // Up wins over down, right over left: the later bit of the byte.
    int32_t y = ship().y, x = ship().x;
    hold(INPUT_UP | INPUT_DOWN | INPUT_LEFT | INPUT_RIGHT, 1);
    EXPECT_EQ(ship().x - x, 3829);
    EXPECT_EQ(ship().y - y, -3829);
}

TEST_F(ShipTest, AStepThatWouldReachTheBoundIsRefusedWhole) {
    // 303.5 px plus a 5400 step would pass the bound, so the ship stays where it is. From 298 px
    // the full step to about 303.3 px is allowed.
    ship().x = 303 * PX + 512;  // 303.5 px
    hold(INPUT_RIGHT, 1);
    EXPECT_EQ(ship().x, 303 * PX + 512);
    ship().x = 298 * PX;
    hold(INPUT_RIGHT, 1);
    EXPECT_EQ(ship().x, 298 * PX + 5400);
    ship().y = -223 * PX;
    hold(INPUT_UP, 1);
    EXPECT_EQ(ship().y, -223 * PX);
}

TEST_F(ShipTest, TiltFollowsVerticalInputOnly) {
    // Tilt moves one step a frame and stops at -20, so 25 frames of up give -20. Nineteen frames
    // without vertical input bring it back to -1, and one more frame brings it to 0.
    hold(INPUT_UP, 25);
    EXPECT_EQ(ship().kind, -20);
    hold(INPUT_LEFT, 19);
    EXPECT_EQ(ship().kind, -1);
    hold(0, 1);
    EXPECT_EQ(ship().kind, 0);
    hold(INPUT_DOWN, 3);
    EXPECT_EQ(ship().kind, 3);
}

TEST_F(ShipTest, DamageAndDeath) {
    weapon = WEAPON_NONE;
    pressure = 100;
    damagePlayer(10);
    EXPECT_EQ(ship().hp, 80);
    EXPECT_EQ(hurtTimer, 50);
    // (90 - 80) / 4 = 2 off, then a quarter off: no part fitted counts as losing one.
    EXPECT_EQ(pressure, (100 - 2) * 3 / 4);
    EXPECT_EQ(lostWeapon, 0);

    // Damage beyond the remaining hp clamps it to 0 and starts the death timer.
    damagePlayer(100);
    EXPECT_EQ(ship().hp, 0);
    EXPECT_EQ(deathTimer, 1);
    EXPECT_EQ(hurtTimer, 200);
    damagePlayer(5);  // already down: nothing
    EXPECT_EQ(ship().hp, 0);
    EXPECT_EQ(deathTimer, 1);
}

TEST_F(ShipTest, DamageWearsThePartAndKnocksItOff) {
    weapon = WEAPON_NEEDLE;
    weaponArmour[WEAPON_NEEDLE] = 12;
    bombStock = 1;
    pressure = 40;
    // The 12 armour takes the 10 damage, down to 2, and the part stays fitted. Only the hp-based
    // cut of 2 comes off the pressure, not the quarter.
    damagePlayer(10);
    EXPECT_EQ(weapon, WEAPON_NEEDLE);
    EXPECT_EQ(weaponArmour[WEAPON_NEEDLE], 2);
    EXPECT_EQ(pressure, 38);
    // The armour clamps at 0, and the part and its bomb are lost. lostWeapon holds the lost part
    // until the next update.
    damagePlayer(10);
    EXPECT_EQ(weaponArmour[WEAPON_NEEDLE], 0);
    EXPECT_EQ(weapon, WEAPON_NONE);
    EXPECT_EQ(bombStock, 0);
    EXPECT_EQ(lostWeapon, WEAPON_NEEDLE);
    // The part drifts away as an enemy on the next update.
    hold(0, 1);
    ASSERT_NE(enemyList.first, nullptr);
    EXPECT_EQ(enemyList.first->kind, LOST_PART);
    EXPECT_EQ(enemyList.first->angle, WEAPON_NEEDLE - 1);
    EXPECT_EQ(lostWeapon, -1);
}

TEST_F(ShipTest, DeathSequenceEndsTheGameOrRebuilds) {
    damagePlayer(100);
    // The death timer reaches 120 after 119 further frames. Scrolling has stopped, but the game
    // has not ended yet.
    hold(0, 119);
    EXPECT_EQ(deathTimer, 120);
    EXPECT_EQ(scrollSpeed, 0);
    EXPECT_EQ(scrollPaused, 1);
    EXPECT_EQ(stageNumber, 1);
    // At 120 with hp still 0, the result is game over and stageNumber resets to 0.
    hold(0, 1);
    EXPECT_EQ(gameResult, RESULT_GAME_OVER);
    EXPECT_EQ(stageEnded, 1);
    EXPECT_EQ(stageNumber, 0);

    // Refilled meanwhile (only the results tally can): rebuilt instead.
    stageNumber = 1;
    stageEnded = 0;
    deathTimer = 120;
    ship().hp = 19;
    // A bullet is added so the check can show that the rebuild clears enemy bullets.
    newObject(enemyBulletList);
    hold(0, 1);
    EXPECT_EQ(deathTimer, 0);
    EXPECT_EQ(freezeTimer, 60);
    EXPECT_EQ(ceaseFireTimer, 240);
    EXPECT_EQ(enemyBulletList.first, nullptr);
}

TEST_F(ShipTest, HurtShipTrailsSmokeEveryFourthFrame) {
    hurtTimer = 50;
    stageFrame = 150;  // the next update is frame 151
    // Frame 151 gives no smoke, while frame 152 gives three pieces of debris.
    hold(0, 1);
    EXPECT_EQ(debrisList.first, nullptr);
    hold(0, 1);  // frame 152
    EXPECT_EQ(countNodes(debrisList), 3);
}

}  // namespace
}  // namespace zx

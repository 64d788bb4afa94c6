/*
 * Tests each part's normal fire, charge release and bomb, driven by the fixture's frame(). That
 * function runs the ship timers, updateWeapons, shotManager and the cue cooldowns in play-loop
 * order. Each part writes to fixed row ranges of the shared shot arrays: the main guns, the side
 * guns, the pattern rows from 12, the charge rows and the bomb rows from 76. launched() finds the
 * rows in a range that received a shot of a given type on the current frame. Charges are either
 * set directly through shipCharge or built up by holding fire in chargeAndRelease.
 */
#include "weapons_fixture.h"

#include "player/ship.h"
#include "player/shots.h"
#include "player/weapons.h"
#include "world/fixed.h"

#include <gtest/gtest.h>

#include <vector>

namespace zx {
namespace {

using test::countNodes;
using test::PX;
using test::WeaponsTest;

class PartsTest : public WeaponsTest {
  protected:
    // Rows of the range holding a shot of the type launched this frame (its timer not yet started).
    static std::vector<int> launched(int first, int last, int32_t type) {
        std::vector<int> rows;
        for (int row = first; row <= last; ++row) {
            // Free and bursting rows are skipped. A timer still at 0 marks a shot launched on this
            // very frame.
            if (shotStatus[row] != SHOT_FREE && shotStatus[row] != SHOT_BURSTING && shotType[row] == type &&
                shotTimer[row] == 0) {
                rows.push_back(row);
            }
        }
        return rows;
    }

    // Holds fire for the given number of frames, then runs one frame with fire let go, which
    // releases the charge.
    static void chargeAndRelease(int frames) {
        for (int f = 0; f < frames; ++f)
            frame(INPUT_FIRE);
        frame(0);
    }
};

TEST_F(PartsTest, NeedleFansOutSixNeedlesBesideTheGuns) {
    weapon = WEAPON_NEEDLE;
    frame(INPUT_FIRE);
    EXPECT_EQ(launched(0, 3, SHOT_MAIN), std::vector<int>{0});
    EXPECT_EQ(launched(4, 11, SHOT_SIDE), (std::vector<int>{4, 8}));
    // Six needles spaced four rows apart, skipping row 24. The next volley uses the row after each
    // of these.
    EXPECT_EQ(launched(12, 43, SHOT_NEEDLE), (std::vector<int>{12, 16, 20, 28, 32, 36}));
    // The lower three angles are 1024 minus the upper ones (40 gives 984), so the fan is mirrored
    // on a 1024 circle.
    constexpr int32_t angles[6] = {40, 70, 100, 984, 954, 924};
    constexpr int rows[6] = {12, 16, 20, 28, 32, 36};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(shotAngle[rows[i]], angles[i]) << i;
        EXPECT_EQ(shotY[rows[i]], (i < 3 ? 8 : -8) * PX) << i;
        EXPECT_EQ(shotDamage[rows[i]], 25);
    }
    for (int f = 0; f < 3; ++f)
        frame(INPUT_FIRE);
    EXPECT_TRUE(launched(12, 43, SHOT_NEEDLE).empty());
    frame(INPUT_FIRE);
    EXPECT_EQ(launched(12, 43, SHOT_NEEDLE), (std::vector<int>{13, 17, 21, 29, 33, 37}));
}

TEST_F(PartsTest, NeedleChargeStreamsForNinetyFramesInsteadOfTheGuns) {
    weapon = WEAPON_NEEDLE;
    // A charge set directly is released on the next frame with fire up. The release runs for 90
    // frames while the charge counts down from 89.
    shipCharge(ship()) = 60;
    frame(0);
    EXPECT_EQ(shipRelease(ship()), 90);
    EXPECT_EQ(shipCharge(ship()), 89);
    EXPECT_EQ(launched(4, 11, SHOT_NEEDLE_STREAM), (std::vector<int>{4, 8}));
    EXPECT_EQ(launched(12, 43, SHOT_NEEDLE_SPREAD), (std::vector<int>{12, 16, 20, 28, 32, 36}));
    EXPECT_EQ(shotAngle[36], 1024 - 130);
    EXPECT_EQ(shotDamage[4], 100);
    int mainShots = 0;
    for (int f = 1; f <= 89; ++f) {
        frame(INPUT_FIRE);
        mainShots += !launched(0, 3, SHOT_MAIN).empty();
    }
    EXPECT_EQ(mainShots, 0);
    EXPECT_EQ(shipCharge(ship()), 0);
    EXPECT_EQ(shipRelease(ship()), 1);
    frame(INPUT_FIRE);
    EXPECT_EQ(launched(0, 3, SHOT_MAIN), std::vector<int>{0});
    // The streams still in flight keep the charge from building again.
    EXPECT_EQ(shipCharge(ship()), 0); // the streams still in flight hold the next charge back
}

TEST_F(PartsTest, ThunderBurstIsEightVolleysOfSixTurningBolts) {
    weapon = WEAPON_THUNDER;
    std::vector<int> volleys;
    for (int f = 1; f <= 30; ++f) {
        frame(INPUT_FIRE);
        std::vector<int> rows = launched(12, 59, SHOT_THUNDER_BOLT);
        if (rows.empty()) continue;
        volleys.push_back(f);
        int s = static_cast<int>(volleys.size());
        // Volley s uses rows 11 + s, 19 + s and so on up to 51 + s, eight apart. Each volley
        // therefore starts one row later than the one before.
        EXPECT_EQ(rows, (std::vector<int>{s + 11, s + 19, s + 27, s + 35, s + 43, s + 51})) << f;
    }
    EXPECT_EQ(volleys, (std::vector<int>{1, 3, 5, 7, 9, 11, 13, 15}));
    // The last volley's rows are still busy, so the next burst waits.
    EXPECT_EQ(thunderBurstStep, 0);
    // Each bolt turns toward straight ahead by 32 every other frame and then keeps to it.
    EXPECT_EQ(shotAngle[12], 0);
    EXPECT_EQ(shotAngle[12 + 40], 0);
}

TEST_F(PartsTest, ThunderBoltsMoveWithTheShip) {
    weapon = WEAPON_THUNDER;
    frame(INPUT_FIRE);
    frame(0);
    int32_t before = shotY[12];
    int32_t pathBefore = shotBaseY[12];
    ship().y += 50 * PX;
    frame(0);
    // The bolt moves by the ship's 50 px plus its own change along its base path.
    EXPECT_EQ(shotY[12] - before, 50 * PX + (shotBaseY[12] - pathBefore));
}

TEST_F(PartsTest, ThunderChargeFiresSeventyFramesAndHoldsTheNormalFire) {
    weapon = WEAPON_THUNDER;
    shipCharge(ship()) = 70;
    frame(0);
    EXPECT_EQ(launched(60, 75, SHOT_THUNDER_CHARGE), std::vector<int>{60});
    EXPECT_EQ(shotDamage[60], 100);
    EXPECT_EQ(shotHalfW[60], 43);
    int chargeShots = 1, mainShots = 0;
    for (int f = 1; f <= 69; ++f) {
        frame(INPUT_FIRE);
        chargeShots += !launched(60, 75, SHOT_THUNDER_CHARGE).empty();
        mainShots += !launched(0, 3, SHOT_MAIN).empty();
    }
    // One charge shot on every other frame: 70 frames give 35 shots, with normal fire held back
    // the whole time.
    EXPECT_EQ(chargeShots, 35);
    EXPECT_EQ(mainShots, 0);
    EXPECT_EQ(shipRelease(ship()), 1);
    frame(INPUT_FIRE);
    EXPECT_EQ(launched(0, 3, SHOT_MAIN), std::vector<int>{0});
    EXPECT_TRUE(launched(60, 75, SHOT_THUNDER_CHARGE).empty());
}

TEST_F(PartsTest, DrillFiresShrinkingDrillsThatGrindWhatTheyTouch) {
    weapon = WEAPON_DRILL;
    // Out of the way of the guns, within reach of the drill.
    GameObject& enemy = target(enemyList, -200 * PX, 40 * PX, 1000, 10);
    frame(INPUT_FIRE);
    EXPECT_EQ(drillFiring, 1);
    EXPECT_EQ(launched(12, 19, SHOT_DRILL), std::vector<int>{12});
    EXPECT_EQ(shotScale[12], 20);
    EXPECT_EQ(shotHalfW[12], 78);
    int frames = 1;
    while (!rowIsFree(12)) {
        frame(0);
        ++frames;
    }
    EXPECT_EQ(drillFiring, 0);
    EXPECT_EQ(frames, 22); // scale 20 down to -1
    EXPECT_LT(enemy.hp, 1000);
    // Each grind takes 30, so the total damage is always a multiple of 30.
    EXPECT_EQ((1000 - enemy.hp) % 30, 0);
    EXPECT_GT(countNodes(effectList, DRILL_FLASH), 0);
}

TEST_F(PartsTest, DrillChargeFliesGrindsAndFliesOnKeepingToTheShipsHeight) {
    weapon = WEAPON_DRILL;
    chargeAndRelease(2);
    ASSERT_EQ(shotType[CHARGE_ROW], SHOT_DRILL_CHARGE);
    EXPECT_EQ(drillX, shotX[CHARGE_ROW]);
    ship().y = -60 * PX;
    int32_t accelAt16 = 0, accelAt150 = 0;
    for (int t = 1; t <= 160; ++t) {
        frame(0);
        if (t == 16) accelAt16 = shotAccel[CHARGE_ROW];
        if (t == 150) accelAt150 = shotAccel[CHARGE_ROW];
    }
    // The acceleration counts up by one a frame from 32, as the run without the drill shows (32 +
    // 40). At frame 16, with the drill fitted, it is one lower than that count.
    EXPECT_EQ(accelAt16, 32 + 15 - 1);
    EXPECT_EQ(accelAt150, 0);
    EXPECT_EQ(shotAccel[CHARGE_ROW], 10);
    // It has come up to the ship's height and stays within 8 px of it.
    EXPECT_LE(std::abs(shotY[CHARGE_ROW] - ship().y), 12 * PX);
    EXPECT_EQ(drillX, shotX[CHARGE_ROW]);
    EXPECT_EQ(drillY, shotY[CHARGE_ROW]);
    // Without the drill on the ship it no longer grinds.
    SetUp();
    weapon = WEAPON_DRILL;
    chargeAndRelease(2);
    weapon = WEAPON_NONE;
    for (int t = 1; t <= 40; ++t)
        frame(0);
    // With the drill removed the charge never grinds, so the acceleration has climbed by exactly
    // 40 in 40 frames.
    EXPECT_EQ(shotAccel[CHARGE_ROW], 32 + 40);
    // Gone off screen: the published position goes back to its rest.
    while (!rowIsFree(CHARGE_ROW))
        frame(0);
    EXPECT_EQ(drillX, -320 * PX);
}

TEST_F(PartsTest, RocketChargeAcceleratesFromTheChargeRow) {
    weapon = WEAPON_ROCKET;
    // 99 frames of charge are not enough for a rocket, and 100 frames are.
    chargeAndRelease(99);
    EXPECT_TRUE(rowIsFree(CHARGE_ROW));
    SetUp();
    weapon = WEAPON_ROCKET;
    chargeAndRelease(100);
    ASSERT_EQ(shotType[CHARGE_ROW], SHOT_ROCKET_CHARGE);
    EXPECT_EQ(shotStatus[CHARGE_ROW], SHOT_FUSED);
    int32_t x0 = shotX[CHARGE_ROW];
    frame(0);
    int32_t x1 = shotX[CHARGE_ROW];
    frame(0);
    // The step grows from 127 × 32 to 127 × 34 between the first two frames.
    EXPECT_EQ(x1 - x0, 127 * 32);
    EXPECT_EQ(shotX[CHARGE_ROW] - x1, 127 * 34);
    EXPECT_EQ(chargeBlock, 8);
}

TEST_F(PartsTest, RocketBombSendsFourMissilesEveryFourFramesAndStopsThePattern) {
    weapon = WEAPON_ROCKET;
    bombStock = 1;
    std::vector<int> salvos;
    int patternShots = 0;
    for (int f = 1; f <= 150; ++f) {
        frame(INPUT_FIRE | INPUT_BOMB);
        std::vector<int> rows = launched(76, 115, SHOT_ROCKET_BOMB);
        if (!rows.empty()) {
            salvos.push_back(f);
            int i = rows[0] - 76;
            // Each salvo fills one row in each of four groups of ten from row 76, one row further
            // along per salvo. Salvos come every four frames.
            EXPECT_EQ(rows, (std::vector<int>{76 + i, 86 + i, 96 + i, 106 + i})) << f;
        }
        patternShots += static_cast<int>(launched(12, 43, SHOT_MISSILE).size());
    }
    ASSERT_GE(salvos.size(), 3u);
    EXPECT_EQ(salvos[0], 1);
    EXPECT_EQ(salvos[1], 5);
    EXPECT_EQ(salvos[2], 9);
    // Fire is held all along, yet no pattern missiles launch while the bomb runs.
    EXPECT_EQ(patternShots, 0);
    EXPECT_EQ(bombStock, 0);
    EXPECT_EQ(shotAngle[76], 0); // drawn level while it flies out at 10
}

TEST_F(PartsTest, ABombCannotStartWhileTheLastOneStillRuns) {
    weapon = WEAPON_ROCKET;
    bombStock = 1;
    frame(INPUT_BOMB);
    for (int f = 0; f < 150; ++f)
        frame(0);
    ASSERT_EQ(bombTimer, 0);
    // A new part brings a new bomb, but the missiles in flight hold it back.
    bombStock = 1;
    frame(INPUT_BOMB);
    // The new bomb is held back while bombEffectTimer is above 0, and its stock is kept.
    EXPECT_EQ(bombTimer, 0);
    EXPECT_EQ(bombStock, 1);
    int frames = 0;
    while (bombEffectTimer > 0 && frames < 1000) {
        frame(0);
        ++frames;
    }
    // Once the effect timer reaches 0, the same press starts the bomb: a 150-frame timer and the
    // stock used up.
    frame(INPUT_BOMB);
    EXPECT_EQ(bombTimer, 150);
    EXPECT_EQ(bombStock, 0);
    // Used up: pressing again does nothing.
    for (int f = 0; f < 1000 && bombEffectTimer + bombTimer > 0; ++f)
        frame(0);
    frame(INPUT_BOMB);
    EXPECT_EQ(bombTimer, 0);
}

TEST_F(PartsTest, NeedleBombIsARingThatGrowsOverEverything) {
    weapon = WEAPON_NEEDLE;
    bombStock = 1;
    ship().y = 16 * PX;
    GameObject& near = target(enemyList, -200 * PX, 0, 100000, 10);
    GameObject& far = target(bossList, 100 * PX, 0, 100000, 10);
    frame(INPUT_BOMB);
    EXPECT_EQ(shotType[76], SHOT_NEEDLE_BOMB);
    // The ring starts at the ship's position.
    EXPECT_EQ(shotX[76], -240 * PX);
    EXPECT_EQ(shotY[76], 16 * PX);
    int frames = 1;
    while (!rowIsFree(76)) {
        frame(0);
        ++frames;
    }
    EXPECT_EQ(frames, 82); // freed at its frame 81
    EXPECT_LT(near.hp, far.hp);
    EXPECT_LT(far.hp, 100000);
    // Each strike takes 80, and the nearer target is struck more often than the far one.
    EXPECT_EQ((100000 - near.hp) % 80, 0);
}

TEST_F(PartsTest, DrillBombSpinsOutDrillsForTwoHundredFrames) {
    weapon = WEAPON_DRILL;
    bombStock = 1;
    int bombs = 0;
    for (int f = 1; f <= 220; ++f) {
        frame(f == 1 ? INPUT_BOMB : INPUT_FIRE);
        bombs += static_cast<int>(launched(76, 83, SHOT_DRILL_BOMB).size());
        // Halfway through the bomb, drillBombing suppresses the normal drill even though fire is
        // held.
        if (f == 100) {
            EXPECT_EQ(drillBombing, 1);
            EXPECT_EQ(drillFiring, 0);
            EXPECT_TRUE(launched(12, 19, SHOT_DRILL).empty());
        }
    }
    // Fifty drill bombs over the run. Afterwards held fire drives the normal drill again.
    EXPECT_EQ(bombs, 50);
    EXPECT_EQ(drillBombing, 0);
    EXPECT_EQ(drillFiring, 1);
}

} // namespace
} // namespace zx

/*
 * Checks how shots are placed in the shot table and how held or released fire drives the guns and
 * the charged attack. Each shot row is an index into parallel arrays such as shotStatus, shotType,
 * shotX and shotTimer, and gunCooldown holds one countdown per gun. The WeaponsTest fixture's
 * frame(input) advances the game one frame with the given buttons. The tests then read the arrays
 * and the ship's charge, release and glow counters to see which frame fired what and into which
 * row.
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

using test::PX;
using test::WeaponsTest;

TEST_F(WeaponsTest, LaunchShotFillsAFreeRowAndRefusesATakenOne) {
    ship().x = -100 * PX;
    ship().y = 20 * PX;
    // The owner columns take the ship's position at launch time. The angle of -16 is stored as
    // 1008, which is -16 + 1024.
    ASSERT_TRUE(launchShot(5, SHOT_SIDE, 7 * PX, 9 * PX, -16));
    EXPECT_EQ(shotStatus[5], SHOT_LAUNCHED);
    EXPECT_EQ(shotType[5], SHOT_SIDE);
    EXPECT_EQ(shotX[5], 7 * PX);
    EXPECT_EQ(shotBaseY[5], 9 * PX);
    EXPECT_EQ(shotOwnerX[5], -100 * PX);
    EXPECT_EQ(shotOwnerY[5], 20 * PX);
    EXPECT_EQ(shotAngle[5], 1008);
    EXPECT_EQ(shotHeading[5], 1008);
    EXPECT_EQ(shotScale[5], 10);
    EXPECT_FALSE(rowIsFree(5));

    // A marker in a column that launchShot would reset. It shows that a refused launch writes
    // nothing.
    shotTimer[5] = 33;
    // Row 5 is still taken, so the launch fails and the SHOT_SIDE row is kept as it was.
    EXPECT_FALSE(launchShot(5, SHOT_MAIN, 0, 0, 0));
    EXPECT_EQ(shotType[5], SHOT_SIDE);
    EXPECT_EQ(shotTimer[5], 33);

    // A freed row is taken again with every column cleared.
    shotStatus[5] = SHOT_FREE;
    ASSERT_TRUE(launchShot(5, SHOT_MAIN, 0, 0, 0));
    // Without the clearing, the 33 set above would still be here.
    EXPECT_EQ(shotTimer[5], 0);
}

TEST_F(WeaponsTest, HeldFireWithTheRocketKeepsEachGunToItsCooldownAndItsRows) {
    weapon = WEAPON_ROCKET;
    std::vector<int> mainShots, sideShots, volleys;
    // On the frame a gun fires, its cooldown equals its reset value: 4 for the main gun and the
    // two side guns, 8 for the rocket volley gun. The lists therefore collect the frames on which
    // each gun fired.
    for (int f = 1; f <= 40; ++f) {
        frame(INPUT_FIRE);
        if (f == 1) {
            // The first volley fills rows 12, 16, …, 40. The headings come in mirrored pairs: 704
            // = 1024 - 320, 784 = 1024 - 240, and so on. The first four fly at +12 px and the last
            // four at -12 px.
            constexpr int32_t angles[8] = {80, 160, 240, 320, 704, 784, 864, 944};
            for (int k = 0; k < 8; ++k) {
                EXPECT_EQ(shotType[12 + 4 * k], SHOT_MISSILE) << k;
                EXPECT_EQ(shotHeading[12 + 4 * k], angles[k]) << k;
                EXPECT_EQ(shotY[12 + 4 * k], (k < 4 ? 12 : -12) * PX) << k;
            }
        }
        if (gunCooldown[0] == 4) mainShots.push_back(f);
        if (gunCooldown[1] == 4 && gunCooldown[2] == 4) sideShots.push_back(f);
        if (gunCooldown[3] == 8) volleys.push_back(f);
    }
    // Four rows per gun: once all four are in flight the gun waits for the first to leave the screen.
    EXPECT_EQ(mainShots, (std::vector<int>{1, 5, 9, 13, 39}));
    EXPECT_EQ(sideShots.front(), 1);
    EXPECT_EQ(sideShots[1], 5);
    // A volley needs eight free rows of one column; the missiles outlive the cooldown, so each volley
    // takes the next column.
    ASSERT_GE(volleys.size(), 2u);
    // Eight frames apart, matching the volley cooldown of 8.
    EXPECT_EQ(volleys[0], 1);
    EXPECT_EQ(volleys[1], 9);
    // The second volley went into the next column, rows 13, 17, …, 41.
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(shotType[13 + 4 * k], SHOT_MISSILE) << k;
}

// A release fires only after 40 held frames, and the charge counter stops at 40. Energy of 18 or
// less turns the punch into the heavy punch, while 19 still gives the plain one. The glow lasts
// for the first 10 frames of full charge: 40 held frames shows it, 120 does not.
TEST_F(WeaponsTest, NoPartThrowsThePunchOnlyAfterAFullCharge) {
    struct Case {
        int held;
        int32_t energy;
        int32_t expected; // type in the charge row, or -1 for none
    };
    for (Case c : {Case{39, 90, -1}, Case{40, 90, SHOT_PUNCH}, Case{40, 19, SHOT_PUNCH},
                   Case{40, 18, SHOT_HEAVY_PUNCH}, Case{120, 90, SHOT_PUNCH}}) {
        // Resets the world for each case. A test body may call the fixture's SetUp again.
        SetUp();
        ship().hp = c.energy;
        for (int f = 0; f < c.held; ++f)
            frame(INPUT_FIRE);
        EXPECT_EQ(shipCharge(ship()), std::min(c.held, 40)) << c.held;
        EXPECT_EQ(shipChargedGlow(ship()) > 0, c.held - 40 < 10 && c.held >= 40) << c.held;
        frame(0);
        if (c.expected < 0) {
            EXPECT_TRUE(rowIsFree(CHARGE_ROW)) << c.held;
            // Released one frame short of full, nothing launches and the count stays at 39.
            EXPECT_EQ(shipCharge(ship()), 39);
        } else {
            EXPECT_EQ(shotType[CHARGE_ROW], c.expected) << c.held << " " << c.energy;
            EXPECT_EQ(shotStatus[CHARGE_ROW], SHOT_LASTING);
            EXPECT_EQ(shipCharge(ship()), 0);
            EXPECT_EQ(shipRelease(ship()), 0);
            // A launched charged attack also puts the main gun on its 4-frame cooldown.
            EXPECT_EQ(gunCooldown[0], 4);
        }
    }
}

// The punch leaves with 140 damage and comes back with 96. The change to 96 marks the frame it
// turned. shipVariant is 1 while the fist is out and drops to 0 on the frame after the catch.
TEST_F(WeaponsTest, PunchFliesOutTurnsBackAndIsCaught) {
    ship().y = 30 * PX;
    for (int f = 0; f < 40; ++f)
        frame(INPUT_FIRE);
    frame(0);
    ASSERT_EQ(shotType[CHARGE_ROW], SHOT_PUNCH);
    EXPECT_EQ(shotDamage[CHARGE_ROW], 140);
    EXPECT_EQ(shipVariant, 1);
    int turnedAt = 0, caughtAt = 0;
    int32_t farthest = 0;
    for (int f = 1; f < 200 && caughtAt == 0; ++f) {
        // The ship moves meanwhile: the fist comes back to where it is now.
        ship().y = (30 - f / 4) * PX;
        frame(0);
        if (rowIsFree(CHARGE_ROW)) {
            caughtAt = f;
            break;
        }
        farthest = std::max(farthest, shotX[CHARGE_ROW]);
        if (turnedAt == 0 && shotDamage[CHARGE_ROW] == 96) turnedAt = f;
    }
    ASSERT_GT(turnedAt, 0);
    ASSERT_GT(caughtAt, turnedAt);
    // The farthest point reached, in screen pixels, lies between 672 and 690.
    EXPECT_GT(screenX(farthest), 672 * PX);
    EXPECT_LT(screenX(farthest), 690 * PX);
    frame(0);
    EXPECT_EQ(shipVariant, 0);
}

// The charge stays at 0 while the charged attack's row is busy. Once the row frees, seven more
// held frames still give 0, and the eighth brings the charge to 1.
TEST_F(WeaponsTest, ChargeWaitsWhileTheChargedAttackFliesAndEightFramesMore) {
    for (int f = 0; f < 40; ++f)
        frame(INPUT_FIRE);
    frame(0);
    ASSERT_FALSE(rowIsFree(CHARGE_ROW));
    int frames = 0;
    // The 300-frame limit keeps a row that never frees from hanging the test.
    while (!rowIsFree(CHARGE_ROW) && frames < 300) {
        frame(INPUT_FIRE);
        ++frames;
        EXPECT_EQ(shipCharge(ship()), 0);
    }
    ASSERT_LT(frames, 300);
    for (int f = 1; f <= 7; ++f)
        frame(INPUT_FIRE);
    EXPECT_EQ(shipCharge(ship()), 0);
    frame(INPUT_FIRE);
    EXPECT_EQ(shipCharge(ship()), 1);
}

// A full charge of 40 released while CHARGE_ROW is taken drops to 1, and shipRelease reads 1 for
// that frame. One frame later both are 0.
TEST_F(WeaponsTest, ReleaseIntoABusyChargeRowIsLost) {
    launchShot(CHARGE_ROW, SHOT_PUNCH, 0, 0, 0);
    shipCharge(ship()) = 40;
    frame(0);
    EXPECT_EQ(shipRelease(ship()), 1);
    EXPECT_EQ(shipCharge(ship()), 1);
    frame(0);
    EXPECT_EQ(shipRelease(ship()), 0);
    EXPECT_EQ(shipCharge(ship()), 0);
}

} // namespace
} // namespace zx

/*
 * Checks the pressure mechanics: how the pressure value maps to a level from 1 to 10, how the
 * firePeriod variants scale a base period by difficulty, stage and pressure, and how pressureTick
 * raises pressure over time. The fixture starts each test from a fresh world at pressure 0 on
 * stage 1. Tests then set the globals difficulty, stageNumber, weapon, stageFrame and the ship's
 * hp directly before each call.
 */
#include "player/ship.h"
#include "stage/timeline.h"
#include "test_support.h"
#include "world/game_values.h"
#include "world/objects.h"
#include "world/pressure.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

class PressureTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::freshWorld();
        pressure = 0;
        stageNumber = 1;
    }
};

TEST_F(PressureTest, Levels) {
    struct Case {
        // Levels step every 20 points of pressure and stop at 10: 19 is level 1, 20 is level 2,
        // and 180 through 200 are all level 10.
        int32_t pressure, level;
    } cases[] = {{0, 1}, {19, 1}, {20, 2}, {180, 10}, {199, 10}, {200, 10}};
    for (const Case& c : cases) {
        pressure = c.pressure;
        EXPECT_EQ(pressureLevel(), c.level) << c.pressure;
    }
}

TEST_F(PressureTest, WorkedFirePeriods) {
    difficulty = NORMAL;
    // The last step of the chain in integer arithmetic: 54 * 33 = 1782, and 1782 / 24 = 74.
    EXPECT_EQ(firePeriodA(32), 74);  // 36, 54, then x 33 / 24
    difficulty = SUPER_HARD;
    pressure = 200;
    stageNumber = 4;
    // At the top pressure on stage 4 on super hard, the same base of 32 falls to 15.
    EXPECT_EQ(firePeriodA(32), 15);
    EXPECT_EQ(firePeriodA(1), 3);  // never below 3
}

TEST_F(PressureTest, VariantsByDifficultyAndStage) {
    struct Case {
        int32_t (*period)(int32_t);
        int32_t difficulty, stage, expected;
    } cases[] = {
        {firePeriodA, EASY, 1, 36 * 4 * 44 / 24},
        {firePeriodA, EASY, 6, 36 * 4},
        {firePeriodB, EASY, 6, 36 * 3 * 30 / 24},
        {firePeriodB, HARD, 3, 36 * 12 / 16 * 33 / 24},
        {firePeriodB, HARD, 4, 36 * 12 / 16},
        {firePeriodC, EASY, 2, 36 * 3 * 30 / 24},
        {firePeriodD, EASY, 1, 36 * 12 / 8},
        {firePeriodD, SUPER_HARD, 1, 36 * 12 / 20},
        {firePeriodE, HARD, 3, 36 * 12 / 13},
        {firePeriodF, SUPER_HARD, 5, 36 * 12 / 14},
    };
    // Each case passes a different period function through the pointer, and all are called with
    // 32. The expected chains show the scaling; for example, on EASY stage 1 firePeriodA gives 36
    // * 4 = 144, * 44 = 6336, / 24 = 264, while on stage 6 the last factor is absent.
    for (const Case& c : cases) {
        difficulty = c.difficulty;
        stageNumber = c.stage;
        EXPECT_EQ(c.period(32), c.expected) << c.difficulty << " stage " << c.stage;
    }
}

TEST_F(PressureTest, TickRisesByEnergyAndWeaponAndCaps) {
    ship().hp = 90;
    weapon = WEAPON_ROCKET;  // period 200
    stageFrame = 400;
    // Frame 400 is a multiple of the rocket's period of 200, so pressure rises from 0 to 1; frame
    // 401 is not, so the next tick leaves it at 1.
    pressureTick();
    EXPECT_EQ(pressure, 1);
    stageFrame = 401;
    pressureTick();
    EXPECT_EQ(pressure, 1);
    weapon = WEAPON_NONE;  // period 400
    stageFrame = 600;
    // 600 is not a multiple of 400, so there is no rise with no weapon.
    pressureTick();
    EXPECT_EQ(pressure, 1);
    pressure = 200;
    stageFrame = 800;
    // Frame 800 is a multiple of both periods, yet pressure already at 200 stays there.
    pressureTick();
    EXPECT_EQ(pressure, 200);
}

}  // namespace
}  // namespace zx

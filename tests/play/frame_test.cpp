/*
 * Checks endFrame against the headless clock and window: how it paces frames, how it ticks cue
 * cooldowns, and how a closed window ends the game. SetUp rebuilds the world before each test, so
 * the first endFrame in a test is the first of its run.
 */
#include "platform/headless.h"
#include "platform/platform.h"
#include "play/frame.h"
#include "player/ship.h"
#include "test_support.h"
#include "world/cues.h"
#include "world/game_values.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override { test::freshWorld(); }
};

TEST_F(FrameTest, PacingHoldsSeventeenMilliseconds) {
    int start = nowMillis();
    ASSERT_EQ(endFrame(), 0);
    EXPECT_EQ(nowMillis(), start);  // the first call does not wait
    int first = lastFrameTime;
    ASSERT_EQ(endFrame(), 0);
    // The second call waits until at least FRAME_MILLIS have passed since the first frame's time.
    EXPECT_GE(lastFrameTime - first, FRAME_MILLIS);
    // A frame that already took long is not held further.
    waitMillis(40);
    // After 40 ms of work the frame is already late, so lastFrameTime becomes the time on entry
    // and nothing is added.
    int before = nowMillis();
    endFrame();
    EXPECT_EQ(lastFrameTime, before);
    EXPECT_EQ(headless::flips(), 3);
}

TEST_F(FrameTest, TicksCueCooldowns) {
    cueWait[CUE_DESTROYED] = 2;
    cueWait[CUE_BOSS_LASER] = 0;
    endFrame();
    // A cooldown of 2 drops to 1, while one already at 0 stays at 0.
    EXPECT_EQ(cueWait[CUE_DESTROYED], 1);
    EXPECT_EQ(cueWait[CUE_BOSS_LASER], 0);
}

TEST_F(FrameTest, ClosedWindowStopsEverythingWithoutPresenting) {
    stageNumber = 3;
    weapon = WEAPON_DRILL;
    bombStock = 1;
    headless::closeWindowAtFrame(2);
    // The window closes at the second frame, so the first call still presents and returns 0.
    EXPECT_EQ(endFrame(), 0);
    EXPECT_EQ(endFrame(), -1);
    EXPECT_EQ(endFrame(), -1);  // and every call after it
    // Only the first call flipped; the close also clears the stage, weapon and bombs and starts
    // the death timer.
    EXPECT_EQ(headless::flips(), 1);
    EXPECT_EQ(windowClosed, 1);
    EXPECT_EQ(stageEnded, 1);
    EXPECT_EQ(quitAll, 1);
    EXPECT_EQ(stageNumber, 0);
    EXPECT_EQ(deathTimer, 1);
    EXPECT_EQ(weapon, 0);
    EXPECT_EQ(bombStock, 0);
}

}  // namespace
}  // namespace zx

/*
 * Checks renderFrame's choices of image, scale, angle and frame, plus the few counters it updates
 * as it draws. RenderTest starts stage 1 under way with draw logging on, and each test puts marked
 * cuts in the boss, enemy, bullet or ship image tables. Tests then find those draws in the log by
 * id. TearDown zeroes the four tables, each walked as a flat array of handles, before freshWorld.
 */
#include "gfx/sprites.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "player/ship.h"
#include "player/shots.h"
#include "render/draw_fixture.h"
#include "render/render.h"
#include "stage/timeline.h"
#include "test_support.h"
#include "world/game_values.h"
#include "world/objects.h"
#include "world/spawn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace zx {
namespace {

class RenderTest : public test::DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        stageUnderWay();
        headless::setLogging(true);
    }
    void TearDown() override {
        std::fill(&bossImages[0][0], &bossImages[0][0] + sizeof bossImages / sizeof(ImageHandle), 0);
        std::fill(&enemyImages[0][0], &enemyImages[0][0] + sizeof enemyImages / sizeof(ImageHandle), 0);
        std::fill(&bulletImages[0][0], &bulletImages[0][0] + sizeof bulletImages / sizeof(ImageHandle), 0);
        std::fill(&shipImages[0][0][0], &shipImages[0][0][0] + sizeof shipImages / sizeof(ImageHandle), 0);
        test::freshWorld();
    }
};

// A boss at scale 98 is drawn at full size 1.0, while an enemy at the same scale is drawn at 0.98.
// The enemy's angle of 512 reaches the log as 0.0.
TEST_F(RenderTest, BossesNearFullScaleAreDrawnFullButEnemiesAreNot) {
    bossImages[3][0] = marked(1);
    enemyImages[5][0] = marked(2);
    GameObject* boss = newObject(bossList);
    boss->kind = 3;
    boss->scale = 98;
    boss->angle = 512;
    GameObject* enemy = newObject(enemyList);
    enemy->kind = 5;
    enemy->scale = 98;
    enemy->angle = 512;
    renderFrame();
    ASSERT_EQ(drawsOf(1).size(), 1u);
    EXPECT_DOUBLE_EQ(drawsOf(1)[0].scale, 1.0);
    ASSERT_EQ(drawsOf(2).size(), 1u);
    EXPECT_DOUBLE_EQ(drawsOf(2)[0].scale, 0.98);
    EXPECT_DOUBLE_EQ(drawsOf(2)[0].angle, 0.0);
}

// Objects in STATE_FINISHED or STATE_HIDDEN produce no draw.
TEST_F(RenderTest, FinishedAndHiddenObjectsAreNotDrawn) {
    enemyImages[5][0] = marked(2);
    GameObject* gone = newObject(enemyList);
    gone->kind = 5;
    gone->scale = 100;
    gone->state = STATE_FINISHED;
    GameObject* hidden = newObject(enemyList);
    hidden->kind = 5;
    hidden->scale = 100;
    hidden->state = STATE_HIDDEN;
    renderFrame();
    EXPECT_TRUE(drawsOf(2).empty());
}

// The ship's kind field acts as a tilt and picks one of five bank images, each with two frames. At
// or below -16 the bank is 0, from -15 to -11 it is 1, from -10 to 10 it is 2, from 11 to 19 it is
// 3, and from 20 up it is 4.
TEST_F(RenderTest, ShipBankAndBlinking) {
    for (int bank = 0; bank < 5; ++bank)
        for (int f = 0; f < 2; ++f) shipImages[0][bank][f] = marked(10 + bank * 2 + f);
    struct Case {
        int32_t tilt, bank;
    } cases[] = {{-20, 0}, {-15, 1}, {-11, 1}, {-10, 2}, {10, 2}, {11, 3}, {19, 3}, {20, 4}};
    for (const Case& c : cases) {
        headless::clearLog();
        ship().kind = c.tilt;
        renderFrame();
        EXPECT_EQ(drawsOf(10 + c.bank * 2).size(), 1u) << c.tilt;
    }
    // While hurt the ship shows on one frame in three.
    hurtTimer = 10;
    ship().kind = 0;
    int shown = 0;
    for (int i = 0; i < 6; ++i) {
        headless::clearLog();
        stageFrame = 400 + i;
        renderFrame();
        shown += static_cast<int>(drawsOf(14).size() + drawsOf(15).size());
    }
    // Over six consecutive frames, two draws of the level bank mean one frame in three.
    EXPECT_EQ(shown, 2);
}

// A bullet at animFrame 12 is drawn from its second image at a quarter scale.
TEST_F(RenderTest, CancelledBulletShrinks) {
    bulletImages[7][1] = marked(3);
    GameObject* b = newObject(enemyBulletList);
    b->kind = 7;
    b->animFrame = 12;
    renderFrame();
    ASSERT_EQ(drawsOf(3).size(), 1u);
    EXPECT_DOUBLE_EQ(drawsOf(3)[0].scale, 0.25);
}

// Nearest bullet distance 70 gives a proximity level of 50, and distance 10 gives 80. Once the
// phase is PHASE_OVER, the clear counter starts at 1. It does not advance while deathTimer runs.
TEST_F(RenderTest, ProximityLevelAndStageClearCounter) {
    nearestBulletDist = 70;
    renderFrame();
    EXPECT_EQ(ship().work4, 50);
    nearestBulletDist = 10;
    renderFrame();
    EXPECT_EQ(ship().work4, 80);

    stagePhase = PHASE_OVER;
    renderFrame();
    EXPECT_EQ(stageClearTimer, 1);
    deathTimer = 5;
    renderFrame();
    EXPECT_EQ(stageClearTimer, 1);
}

// On stage 6 the scroll keeps its speed at 3199 px and stops at 3200.
TEST_F(RenderTest, StageSixBackdropStopsTheScrollAtItsEnd) {
    stageNumber = 6;
    scrollSpeed = 512;
    scrollPixels = 3199;
    scrollHalfPixels = 1599;
    renderFrame();
    EXPECT_EQ(scrollSpeed, 512);
    scrollPixels = 3200;
    scrollHalfPixels = 1600;
    renderFrame();
    EXPECT_EQ(scrollSpeed, 0);
}

// The first draw sets a launched shot's animation frame: 1 for type 1 and 2 for type 16.
TEST_F(RenderTest, FirstDrawMarksShots) {
    shotStatus[3] = 2;
    shotType[3] = 1;
    shotStatus[50] = 2;
    shotType[50] = 16;
    renderFrame();
    EXPECT_EQ(shotAnimFrame[3], 1);
    EXPECT_EQ(shotAnimFrame[50], 2);
}

}  // namespace
}  // namespace zx

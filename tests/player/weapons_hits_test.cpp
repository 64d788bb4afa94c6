#include "weapons_fixture.h"

#include "player/ship.h"
#include "player/shots.h"
#include "player/weapons.h"
#include "stage/timeline.h"
#include "world/fixed.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

using test::countNodes;
using test::PX;
using test::WeaponsTest;

class ShotHitsTest : public WeaponsTest {
  protected:
    // A shot launched and run through its first manager pass, where it is tested where it stands.
    static void shoot(int row, int32_t type, int32_t x, int32_t y) {
        ASSERT_TRUE(launchShot(row, type, x, y, 0));
        shotManager();
    }
};

TEST_F(ShotHitsTest, AShotOverABossAndAnEnemyHitsOnlyTheBoss) {
    GameObject& enemy = target(enemyList, 0, 0, 500, 10);
    GameObject& boss = target(bossList, 0, 0, 500, 10);
    shoot(0, SHOT_MAIN, 0, 0);
    EXPECT_EQ(boss.hp, 470);
    EXPECT_EQ(enemy.hp, 500);
    EXPECT_EQ(shotStatus[0], SHOT_BURSTING);
    EXPECT_EQ(shotAnimFrame[0], 5);
    // The burst shows for 15 frames, then the row is free.
    for (int f = 1; f < 15; ++f)
        shotManager();
    EXPECT_EQ(shotAnimFrame[0], 7);
    EXPECT_FALSE(rowIsFree(0));
    shotManager();
    EXPECT_TRUE(rowIsFree(0));
    EXPECT_EQ(boss.hp, 470);
}

TEST_F(ShotHitsTest, ATargetIsDestroyedOnlyBelowZero) {
    struct Case {
        int32_t hp;
        int32_t state;
    };
    for (Case c : {Case{31, STATE_ACTIVE}, Case{30, STATE_ACTIVE}, Case{29, STATE_DYING}}) {
        SetUp();
        GameObject& enemy = target(enemyList, 0, 0, c.hp, 10);
        shoot(0, SHOT_MAIN, 0, 0);
        EXPECT_EQ(enemy.hp, c.hp - 30);
        EXPECT_EQ(enemy.state, c.state) << c.hp;
        TearDown();
    }
}

TEST_F(ShotHitsTest, FlyingShotsPassWhatIsNotFullyThere) {
    GameObject& fading = target(enemyList, 0, 0, 500, 10);
    fading.scale = 98;
    GameObject& waiting = target(enemyList, 0, 0, 500, 10);
    waiting.phase = 0;
    GameObject& fresh = target(enemyList, 0, 0, 500, 10);
    fresh.state = STATE_NEW;
    GameObject& dying = target(bossList, 0, 0, 500, 10);
    dying.state = STATE_DYING;
    shoot(0, SHOT_MAIN, 0, 0);
    EXPECT_EQ(shotStatus[0], SHOT_FLYING);
    // A lasting shot does not wait for the start delay to run out.
    shoot(CHARGE_ROW, SHOT_PUNCH, 0, 0);
    EXPECT_EQ(waiting.hp, 360);
    EXPECT_EQ(fading.hp, 500);
    EXPECT_EQ(fresh.hp, 500);
    EXPECT_EQ(dying.hp, 500);
}

TEST_F(ShotHitsTest, ShotsLeaveTheTable32PixelsBeyondTheScreen) {
    shoot(0, SHOT_MAIN, (320 + 32) * PX, 0);
    EXPECT_EQ(shotStatus[0], SHOT_FLYING);
    shoot(1, SHOT_MAIN, (320 + 33) * PX, 0);
    EXPECT_TRUE(rowIsFree(1));
    shoot(2, SHOT_MAIN, 0, (240 + 33) * PX);
    EXPECT_TRUE(rowIsFree(2));
    // Of the lasting shots only the drill charge is dropped off screen.
    shoot(CHARGE_ROW, SHOT_DRILL_CHARGE, 0, -(240 + 33) * PX);
    EXPECT_TRUE(rowIsFree(CHARGE_ROW));
    shoot(77, SHOT_NEEDLE_BOMB, 0, -(240 + 33) * PX);
    EXPECT_FALSE(rowIsFree(77));
}

TEST_F(ShotHitsTest, TheRocketChargeTurnsIntoABlastThatHitsEveryOtherFrame) {
    GameObject& enemy = target(enemyList, 0, 0, 100000, 10);
    GameObject& boss = target(bossList, 60 * PX, 0, 100000, 10);
    shoot(CHARGE_ROW, SHOT_ROCKET_CHARGE, 0, 0);
    EXPECT_EQ(shotType[CHARGE_ROW], SHOT_ROCKET_BLAST);
    EXPECT_EQ(shotStatus[CHARGE_ROW], SHOT_BLAST);
    EXPECT_EQ(shotScale[CHARGE_ROW], 5);
    EXPECT_EQ(enemy.hp, 100000);
    int frames = 0;
    while (!rowIsFree(CHARGE_ROW)) {
        shotManager();
        ++frames;
        if (frames == 1) {
            EXPECT_EQ(enemy.hp, 100000);
        }
        if (frames == 2) {
            EXPECT_EQ(enemy.hp, 100000 - 80);
        }
    }
    EXPECT_EQ(frames, 41);
    EXPECT_EQ(shotScale[CHARGE_ROW], 35);
    // Twenty strikes on the enemy; the boss 60 px away is reached once the blast has grown.
    EXPECT_EQ(enemy.hp, 100000 - 20 * 80);
    EXPECT_LT(boss.hp, 100000);
    EXPECT_GT(boss.hp, enemy.hp);
}

TEST_F(ShotHitsTest, ThePunchStrikesEveryTargetItOverlapsWithItsFlash) {
    GameObject& enemy = target(enemyList, 0, 0, 1000, 10);
    GameObject& boss = target(bossList, 0, 10 * PX, 1000, 10);
    shoot(CHARGE_ROW, SHOT_HEAVY_PUNCH, 0, 0);
    EXPECT_EQ(enemy.hp, 820);
    EXPECT_EQ(boss.hp, 820);
    EXPECT_EQ(countNodes(effectList, PUNCH_FLASH), 2);
    shotManager(); // odd frame: no strike
    EXPECT_EQ(enemy.hp, 820);
}

TEST_F(ShotHitsTest, SetPiecesWearDownAndAreSparedWhileALastingShotIsOnAnEnemy) {
    SceneryObject& wall = piece(0, 0, 35);
    shoot(0, SHOT_MAIN, 0, 0);
    EXPECT_EQ(wall.durability, 5);
    EXPECT_EQ(shotStatus[0], SHOT_BURSTING);
    shoot(1, SHOT_MAIN, 0, 0);
    EXPECT_EQ(wall.durability, -25);
    shoot(2, SHOT_MAIN, 0, 0);
    EXPECT_EQ(shotStatus[2], SHOT_FLYING); // a wreck is no target

    // The punch skips the set piece when the last enemy it looked at was a hit...
    SceneryObject& tower = piece(0, 0, 500);
    target(enemyList, 0, 0, 1000, 40);
    shoot(CHARGE_ROW, SHOT_PUNCH, 0, 0);
    EXPECT_EQ(tower.durability, 500);
    // ...and strikes it once another enemy further down the list is missed.
    target(enemyList, 200 * PX, 0, 1000, 40);
    shotManager();
    shotManager();
    EXPECT_EQ(tower.durability, 360);
}

TEST_F(ShotHitsTest, ThunderBombStrikesEveryEighthFrame) {
    weapon = WEAPON_THUNDER;
    bombStock = 1;
    GameObject& enemy = target(enemyList, 100 * PX, 40 * PX, 6, 10);
    GameObject& boss = target(bossList, 0, 0, 1000, 10);
    GameObject& faded = target(enemyList, 0, 0, 1000, 10);
    faded.scale = 98;
    SceneryObject& wall = piece(0, 0, 200);
    stageFrame = 6;
    frame(INPUT_BOMB); // stage frame 7
    EXPECT_EQ(bombEffectTimer, 50);
    EXPECT_EQ(bombStock, 0);
    EXPECT_EQ(boss.hp, 1000);
    frame(0); // stage frame 8
    EXPECT_EQ(boss.hp, 996);
    EXPECT_EQ(enemy.hp, 2);
    EXPECT_EQ(faded.hp, 1000);
    EXPECT_EQ(wall.durability, 196);
    for (int f = 0; f < 8; ++f)
        frame(0);
    EXPECT_EQ(boss.hp, 992);
    EXPECT_EQ(enemy.hp, -2);
    EXPECT_EQ(enemy.state, STATE_DYING);
    // Forty-nine more frames of the effect: strikes at stage frames 24 to 56.
    for (int f = 0; f < 60; ++f)
        frame(0);
    EXPECT_EQ(boss.hp, 1000 - 4 * 7);
    EXPECT_EQ(bombEffectTimer, 0);
}

} // namespace
} // namespace zx

/*
 * Checks the collision tests and the spawn and fire helpers: plain box and circle overlap with
 * their edge cases, screen-edge culling, the nearest-bullet distance tracker, body and bullet hit
 * tests against turned or offset hit areas, shot tests, and the conditions under which
 * spawnObject, fireBullet and spawnDebris return nullptr. The fixture places the ship 240 px left
 * of centre, clears pressure, the cease-fire timer and the EASY ban, sets the phase to play and
 * sets nearestBulletDist to 640. Each refusal test then changes one of these conditions. Positions
 * are fixed point at 1024 units per pixel, while radii and half sizes are passed in plain pixels.
 */
#include "player/ship.h"
#include "stage/timeline.h"
#include "test_support.h"
#include "world/game_values.h"
#include "world/objects.h"
#include "world/pressure.h"
#include "world/spawn.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

// One pixel in position units; positions are pixels times 1024.
constexpr int32_t PX = 1024;

class SpawnTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::freshWorld();
        stagePhase = PHASE_PLAY;
        pressure = 0;
        ceaseFireTimer = 0;
        easyFireBan = 0;
        ship().x = -240 * PX;
        ship().y = 0;
        nearestBulletDist = 640;
    }
    void TearDown() override { enemyBulletList.clear(); }
};

// Test helper: a body whose hit area has equal half width and height of radius pixels, placed
// hitOffX pixels from (x, y) along the object's angle. Only the position is converted to fixed
// point; the sizes are not.
GameObject circleObject(int32_t x, int32_t y, int32_t radius, int32_t offX, int32_t angle) {
    GameObject o;
    o.x = x * PX;
    o.y = y * PX;
    o.hitHalfW = o.hitHalfH = radius;
    o.hitOffX = offX;
    o.angle = angle;
    return o;
}

// A body with a box of half sizes hw by hh pixels, with no offset or angle set.
GameObject boxObject(int32_t x, int32_t y, int32_t hw, int32_t hh) {
    GameObject o;
    o.x = x * PX;
    o.y = y * PX;
    o.hitHalfW = hw;
    o.hitHalfH = hh;
    return o;
}

TEST_F(SpawnTest, PlainTestsEdges) {
    // With half sizes of 10, a gap of 9 on both axes is inside, while a gap of 10 on one axis is
    // not.
    EXPECT_EQ(boxHit(10, 0, 0, 0, 10, 10), 0);  // exactly on the edge misses
    EXPECT_EQ(boxHit(9, 9, 0, 0, 10, 10), 1);
    // This is a 3-4-5 triangle: a distance of 5 against radius 5 misses, and against radius 6 it
    // hits.
    EXPECT_EQ(circleHit(0, 0, 3, 4, 5), 0);  // strict
    EXPECT_EQ(circleHit(0, 0, 3, 4, 6), 1);
    // A centre exactly at halfWidth + size still tests; one pixel further does not.
    EXPECT_EQ(circleHitOnScreen(330, 0, 330, 0, 5, 10), 1);
    // 330 is the 320 px half screen width plus size 10, so x 330 still tests and 331 does not.
    EXPECT_EQ(circleHitOnScreen(331, 0, 331, 0, 5, 10), 0);
    // The vertical limit is the 240 px half height plus 10: y 250 still tests, and 251 does not.
    EXPECT_EQ(boxHitOnScreen(0, 250, 0, 250, 5, 5, 0, 10), 1);
    EXPECT_EQ(boxHitOnScreen(0, 251, 0, 251, 5, 5, 0, 10), 0);
}

TEST_F(SpawnTest, TrackedCircleLowersTheNearestDistance) {
    // An offset of 30 by 40 is 50 px away, below the fixture's 640, so 50 becomes the nearest
    // distance. An offset of 300 by 400 is 500 px away, which is larger and leaves 50.
    circleHitTracked(0, 0, 30, 40, 2);
    EXPECT_EQ(nearestBulletDist, 50);
    circleHitTracked(0, 0, 300, 400, 2);
    EXPECT_EQ(nearestBulletDist, 50);
}

TEST_F(SpawnTest, CircleBoxesTurnWithTheObject) {
    // Native angle 512: offset (10, 0) lies 10 px right; turned to 256 it lies 10 px up.
    GameObject native = circleObject(0, 0, 3, 10, 512);
    // At the native angle the circle centre is 10 px right. A ship 9 px right is 1 px away, within
    // 3 + 1, while (0, -9) is about 13.5 px away.
    EXPECT_EQ(bodyTouches(9 * PX, 0, 1, native), 1);
    EXPECT_EQ(bodyTouches(0, -9 * PX, 1, native), 0);
    GameObject turned = circleObject(0, 0, 3, 10, 256);
    // Turned to 256, the centre moves to about 10 px up, matching rotateOffsetY's -10160, so the
    // point above hits and the point to the right misses.
    EXPECT_EQ(bodyTouches(0, -9 * PX, 1, turned), 1);
    EXPECT_EQ(bodyTouches(9 * PX, 0, 1, turned), 0);
}

TEST_F(SpawnTest, BodyTouchesBoxIsNotGrownBySecondBoxCounts) {
    GameObject o = boxObject(100, 0, 20, 10);
    // A box of half width 20 around x 100 reaches 120, so x 119 is inside and x 121 misses, even
    // though the ship's radius of 6 would otherwise cover it.
    EXPECT_EQ(bodyTouches(119 * PX, 0, 6, o), 1);
    EXPECT_EQ(bodyTouches(121 * PX, 0, 6, o), 0);  // the ship's radius does not grow a box
    // The second box sits 30 px below the centre with half height 8, spanning 22 to 38, so y 35
    // touches it.
    o.hit2HalfW = 5;
    o.hit2HalfH = 8;
    o.hit2OffY = 30;
    EXPECT_EQ(bodyTouches(100 * PX, 35 * PX, 6, o), 1);
}

TEST_F(SpawnTest, BulletTouchesShapes) {
    GameObject round = circleObject(50, 0, 2, 0, 0);
    // A circle of radius 2 at x 50 plus the bullet radius of 6 gives a reach of 8: x 57 is 7 away
    // and hits, while x 58 is exactly 8 away and misses.
    EXPECT_EQ(bulletTouches(57 * PX, 0, 6, round, 0), 1);
    EXPECT_EQ(bulletTouches(58 * PX, 0, 6, round, 0), 0);

    // A box bullet is grown by r; with exact 1 its offsets are ignored.
    GameObject tall = boxObject(0, 0, 2, 10);
    tall.hitOffX = 40;
    // With exact 0 the box is centred 40 px right and grown by 6 to a half width of 8, so x 45 is
    // inside. With exact 1 the box stays at x 0, and x 45 misses.
    EXPECT_EQ(bulletTouches(45 * PX, 0, 6, tall, 0), 1);
    EXPECT_EQ(bulletTouches(45 * PX, 0, 6, tall, 1), 0);
    // The box at x 0, grown by 6 to a half width of 8, takes x 7 and rejects x 9.
    EXPECT_EQ(bulletTouches(7 * PX, 0, 6, tall, 1), 1);
    EXPECT_EQ(bulletTouches(9 * PX, 0, 6, tall, 1), 0);
}

TEST_F(SpawnTest, ShotHitsBandAndWideShapes) {
    GameObject target = boxObject(100, 0, 10, 10);
    // Narrow shot: grown box.
    EXPECT_EQ(shotHits(85 * PX, 0, 8, 8, target), 1);
    // A shot wider than long needs the band first.
    EXPECT_EQ(shotHits(75 * PX, 0, 4, 20, target), 0);
    // x 75 is 25 px from the target centre and misses, while x 87 is 13 px away and hits, although
    // both are within the 18 px that the narrow shot above could reach.
    EXPECT_EQ(shotHits(87 * PX, 0, 4, 20, target), 1);
    // Off screen targets are not hit.
    GameObject far = boxObject(400, 0, 10, 10);
    // The target centre at 400 px lies past the 320 px half screen width, so even a shot placed
    // exactly on it misses.
    EXPECT_EQ(shotHits(400 * PX, 0, 8, 8, far), 0);
    // Wide: the corner of a box is missed where a square would hit.
    EXPECT_EQ(shotHitsWide(79 * PX, 0, 12, target), 1);
    // dx 21 and dy 19 are each within 22 (half size 10 plus 12), but the point lies about 28 px
    // from the centre, so it misses.
    EXPECT_EQ(shotHitsWide(79 * PX, 19 * PX, 12, target), 0);
}

TEST_F(SpawnTest, ObjectSpawnsAreRefusedOnceTheStageIsOver) {
    // Argument 0 is refused even during play, while 5 with an hp creates an object in state new.
    EXPECT_EQ(spawnObject(0, enemyList, 0, 0, 512), nullptr);
    GameObject* o = spawnObjectHp(5, enemyList, 1, 2, 512, 77);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->state, STATE_NEW);
    EXPECT_EQ(o->hp, 77);
    // Once the phase is over, the same call with 5 that worked above is refused, and so is an
    // attached spawn into the enemy list.
    stagePhase = PHASE_OVER;
    EXPECT_EQ(spawnObject(5, enemyList, 0, 0, 512), nullptr);
    EXPECT_EQ(spawnAttachedAny(0, enemyList, 0, 0, 0, o), nullptr);
    stagePhase = PHASE_BOSS;
    // In the boss phase the attached-any form still creates into bossPartList, with the parent set
    // and vx taken from the third argument; spawnAttached with the same arguments returns nullptr.
    GameObject* child = spawnAttachedAny(0, bossPartList, 3, 4, 0, o);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->vx, 3);
    EXPECT_EQ(child->parent, o);
    EXPECT_EQ(spawnAttached(0, bossPartList, 3, 4, 0, o), nullptr);
    // These lists are cleared here because the fixture's teardown clears only enemyBulletList.
    enemyList.clear();
    bossPartList.clear();
}

TEST_F(SpawnTest, FireBulletScaling) {
    struct Case {
        int32_t pressure, difficulty, speed, expected;
    } cases[] = {
        {0, NORMAL, 70, 86},  // 70 x 90 / 82 = 76, x 16 / 14 = 86
        {200, EASY, 70, 70 * 90 / 73 * 16 / 15},
        {199, SUPER_HARD, 70, 70 * 90 / 73 * 16 / 12},
    };
    for (const Case& c : cases) {
        pressure = c.pressure;
        difficulty = c.difficulty;
        // The pressure divisor follows the level: pressure 200 and 199 are both level 10 and both
        // divide by 73, against 82 at pressure 0. The unscaled speed is kept in work3, and angle
        // -1 wraps to 1023.
        GameObject* b = fireBullet(enemyBulletList, 0, 0, c.speed, -1, 3, 0);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->speed, c.expected);
        EXPECT_EQ(b->work3, c.speed);
        EXPECT_EQ(b->angle, 1023);
        // vx is speed times cosTable[1023], which is 128.
        EXPECT_EQ(b->vx, c.expected * 128);
        EXPECT_EQ(b->flashTimer, 3);
        EXPECT_EQ(b->animFrame, 1);
    }
    difficulty = NORMAL;
    GameObject* flat = fireBulletFlat(enemyBulletList, 0, 0, 70, 0, 8, 1);
    // From a speed of 70 at pressure 0 on NORMAL, the flat form gives 72, not fireBullet's 86, and
    // it leaves flashTimer and auxX at 0.
    EXPECT_EQ(flat->speed, 72);
    EXPECT_EQ(flat->flashTimer, 0);
    EXPECT_EQ(flat->auxX, 0);
}

TEST_F(SpawnTest, FireBulletRefusals) {
    // Near the ship, in the left zone, off screen, during a cease-fire.
    EXPECT_EQ(fireBullet(enemyBulletList, -220 * PX, 0, 10, 0, 1, 0), nullptr);
    EXPECT_EQ(fireBullet(enemyBulletList, -81 * PX, 100 * PX, 10, 0, 1, 0), nullptr);
    EXPECT_EQ(fireBullet(enemyBulletList, 330 * PX, 0, 10, 0, 1, 0), nullptr);
    // The wide variant accepts both 330 px, past the 320 px edge, and -230 px, 10 px from the
    // ship, so neither the off-screen nor the near-ship refusal applies to it.
    EXPECT_NE(fireBulletWide(enemyBulletList, 330 * PX, 0, 10, 0, 1, 0), nullptr);
    EXPECT_NE(fireBulletWide(enemyBulletList, -230 * PX, 0, 10, 0, 1, 0), nullptr);
    ceaseFireTimer = 5;
    EXPECT_EQ(fireBullet(enemyBulletList, 0, 0, 10, 0, 1, 0), nullptr);
    EXPECT_EQ(fireBulletWide(enemyBulletList, 0, 0, 10, 0, 1, 0), nullptr);
    // During a cease-fire both aimed forms refuse, while the flat wide form still fires.
    EXPECT_NE(fireBulletFlatWide(enemyBulletList, 0, 0, 10, 0, 1, 0), nullptr);
    // Kind 10 ignores all of that and keeps its speed, but not the EASY ban.
    GameObject* special = fireBullet(enemyBulletList, -240 * PX, 0, 10, 0, 10, 0);
    // Kind 10 is created right at the ship's position and keeps its speed of 10 unscaled.
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->speed, 10);
    // Setting easyFireBan stops kind 10 as well, and fireBulletFrom with a null parent is refused
    // in the same way.
    easyFireBan = 1;
    EXPECT_EQ(fireBullet(enemyBulletList, -240 * PX, 0, 10, 0, 10, 0), nullptr);
    EXPECT_EQ(fireBulletFrom(enemyBulletList, 0, 0, 10, 0, 10, nullptr), nullptr);
}

TEST_F(SpawnTest, DebrisRefusedOffScreen) {
    // x -321 px lies just past the 320 px left edge.
    EXPECT_EQ(spawnDebris(debrisList, -321 * PX, 0, 1, 512, 1, 0), nullptr);
    GameObject* d = spawnDebris(debrisList, 0, 0, 2, -512, 1, 7);
    ASSERT_NE(d, nullptr);
    // Angle -512 wraps to 512, and vx is speed 2 times cosTable[512], which is -127.
    EXPECT_EQ(d->angle, 512);
    EXPECT_EQ(d->vx, 2 * -127);
    EXPECT_EQ(d->timer, 7);
    debrisList.clear();
}

}  // namespace
}  // namespace zx

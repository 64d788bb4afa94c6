/*
 * Checks, kind by kind, what bulletManager does to a freshly fired enemy bullet. The first pass
 * turns a STATE_NEW bullet ACTIVE and loads its per-kind hit box, hp, draw values and sound cue;
 * later passes run the kind's motion program. Each test fires through the fixture's fire helper,
 * runs a counted number of passes, and compares fields such as x, angle, work0 or animFrame with
 * values traced from the requested speed and angle. The same kind number can mean different
 * programs in different stages, so tests set stageNumber before firing. Loops clear
 * enemyBulletList between cases so each case sees only its own bullet.
 */
#include "bullet_fixture.h"
#include "world/game_values.h"
#include "world/random.h"

#include <utility>
#include <vector>

namespace zx::test {
namespace {

using BulletKindTest = BulletTest;

// A single pass promotes the bullet and copies its row. The table lists, per kind, the expected
// half-width, half-height, hp, scale, animSteps, partImage[0] and the cue it sounds; a cue of 0
// means no cue is checked.
TEST_F(BulletKindTest, FirstUpdateTakesTheKindsRow) {
    struct Case {
        int32_t stage, kind, hitW, hitH, hp, scale, animSteps, piercing, cue;
    };
    const Case cases[] = {
        {1, NEEDLE, 3, 3, 8, 0, 0, 0, CUE_ENEMY_SHOT},
        {1, BIG_ORB, 5, 5, 8, 8, 8, 0, CUE_ENEMY_SHOT},
        {1, HEAVY_BOLT, 5, 5, 10, 0, 0, 0, CUE_ENEMY_GUN},
        {1, SIDEWAYS_PELLET, 3, 3, 8, 8, 7, 0, CUE_ENEMY_SHOT},
        {1, stage1::LONG_BEAM_BOLT, 40, 4, 10, 23, 8, 0, CUE_ENEMY_SHOT},
        {4, stage4::WIDE_WAVE, 30, 30, 10, 0, 0, 1, CUE_BOSS_LASER},
        {1, TRAIL_PUFF, 3, 3, 8, 9, 9, 1, 0},
        {1, BLUE_BIG_ORB, 5, 5, 4, 8, 8, 0, CUE_ENEMY_SHOT},
        {1, stage1::SPINNING_BLADE, 12, 12, 8, 0, 0, 0, CUE_HEAVY_SHOT},
        {6, stage6::AIMED_SHOT, 4, 4, 6, 0, 0, 0, CUE_ENEMY_GUN},
        {1, BEAM_GUIDE, 30, 30, 0, 0, 0, 1, 0},
        {2, stage2::HOMING_PUFF, 14, 14, 10, 15, 15, 1, 0},
    };
    for (const Case& c : cases) {
        stageNumber = c.stage;
        // cueWait is zeroed before each fire so a cue sounded by the previous case cannot hide
        // whether this kind's first update set its own slot to 1.
        for (int32_t& w : cueWait) w = 0;
        GameObject* b = fire(c.kind, 100, 0);
        bulletManager();
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " stage " << c.stage);
        EXPECT_EQ(b->state, STATE_ACTIVE);
        EXPECT_EQ(b->hitHalfW, c.hitW);
        EXPECT_EQ(b->hitHalfH, c.hitH);
        EXPECT_EQ(b->hp, c.hp);
        EXPECT_EQ(b->scale, c.scale);
        EXPECT_EQ(b->animSteps, c.animSteps);
        EXPECT_EQ(b->partImage[0], c.piercing);
        if (c.cue != 0) {
            EXPECT_EQ(cueWait[c.cue], 1);
        }
        // Clearing the list keeps each case to one bullet, so the next fire starts from an empty
        // list.
        enemyBulletList.clear();
    }
}

// A kind with no program is never promoted. After five passes it is still STATE_NEW and stands at
// its firing point, even though it was fired at speed 40 and angle 300.
TEST_F(BulletKindTest, KindsWithoutABehaviourStayAsCreated) {
    // The anchored orb everywhere, and numbers that name no kind with a program in the stage.
    const int32_t anchored = ANCHORED_ORB;
    // Each pair is (stage, kind). Kind 18 has no program in stage 1, although
    // StageSelectsTheBehaviour gives it one in stages 2 and 3.
    for (auto [stage, kind] : {std::pair{1, anchored}, {2, 15}, {1, 18}, {1, 36}, {1, 60}}) {
        stageNumber = stage;
        GameObject* b = fire(kind, 100, 20, 40, 300);
        for (int i = 0; i < 5; ++i) bulletManager();
        EXPECT_EQ(b->state, STATE_NEW) << kind;
        EXPECT_EQ(b->x, 100 * ONE_PIXEL);
        EXPECT_EQ(b->y, 20 * ONE_PIXEL);
        enemyBulletList.clear();
    }
}

// At speed 16 and angle 512 the bullet moves 16 * cosTable[512] per pass, starting with the very
// first pass, so twelve passes give 12 * 16 * cosTable[512].
TEST_F(BulletKindTest, ConstantKindsMoveOnTheirFirstUpdateAndCycleTheirCells) {
    GameObject* b = fire(BOLT, 100, 0, 16, 512);  // 2 px a frame to the left
    std::vector<int32_t> cells;
    for (int i = 0; i < 12; ++i) {
        bulletManager();
        cells.push_back(b->animFrame);
    }
    EXPECT_EQ(b->x, 100 * ONE_PIXEL + 12 * 16 * cosTable[512]);
    // The cell sequence pins the kind's animation timing: cell 1 from the first update for four
    // passes, then five passes on cell 2, then cell 3.
    EXPECT_EQ(cells, (std::vector<int32_t>{1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3}));
}

// work0 holds the current speed. It rises by 1 per pass until it reaches the requested 3, and each
// pass moves by that pass's already-raised work0, so the steps along angle 0 are 1, 2, 3 and 3
// times cosTable[0].
TEST_F(BulletKindTest, RampGrowsToTheSpeed) {
    GameObject* b = fire(RAMPING_ORB, 100, 0, 3, 0);
    int32_t x = b->x;
    for (int32_t expected : {1, 2, 3, 3}) {
        bulletManager();
        EXPECT_EQ(b->work0, expected);
        EXPECT_EQ(b->x - x, expected * cosTable[0]);
        x = b->x;
    }
}

// A reaiming kind brakes until it stops. It then takes its twin's kind, aims at the ship and drops
// back to STATE_NEW, so the next pass runs first-update setup for the twin. framesToTurn is the
// number of passes until it stops; for the plain orb, 60 braked by 3 takes 20.
TEST_F(BulletKindTest, BrakingKindsReaimAsTheirTwin) {
    struct Case {
        int32_t kind, requested, framesToTurn, twin;
    };
    // The plain reaiming orb brakes from 60 by 3; the blue and the small one from the requested speed.
    for (const Case& c : {Case{REAIMING_ORB, 20, 20, REAIMED_ORB},
                          Case{BLUE_REAIMING_ORB, 9, 3, BLUE_REAIMED_ORB},
                          Case{SMALL_REAIMING_ORB, 10, 4, SMALL_REAIMED_ORB}}) {
        GameObject* b = fire(c.kind, 100, 100, c.requested, 0);
        for (int i = 0; i < c.framesToTurn - 1; ++i) bulletManager();
        EXPECT_EQ(b->kind, c.kind);
        bulletManager();
        EXPECT_EQ(b->kind, c.twin);
        EXPECT_EQ(b->state, STATE_NEW);
        // The twin's heading is measured from the point where the bullet stopped, so angleTo from
        // its current position must match it.
        EXPECT_EQ(b->angle, angleTo(b->x, b->y, ship().x, ship().y));
        // Zeroing the slot separates the twin's own first-update cue from the one the original
        // kind sounded.
        cueWait[CUE_ENEMY_SHOT] = 0;
        bulletManager();
        EXPECT_EQ(b->state, STATE_ACTIVE);
        EXPECT_EQ(cueWait[CUE_ENEMY_SHOT], 1);  // it sounds again as its twin
        EXPECT_EQ(b->work0, 1);    // and ramps up from 0
        enemyBulletList.clear();
    }
}

// DART flies at 60 whatever speed is requested, so six passes move it 6 * 60 * cosTable[0], after
// which it is a SEEKER_SHOT. As a seeker it holds angle 0 for seven passes. On the eighth it aims
// at the ship, measured from the position before that pass's move. Nine passes later work0 has
// caught up with the stored speed.
TEST_F(BulletKindTest, DartThenStopAimAndDash) {
    GameObject* b = fire(DART, 100, -100, 40, 0);
    for (int i = 0; i < 6; ++i) bulletManager();
    EXPECT_EQ(b->kind, SEEKER_SHOT);
    EXPECT_EQ(b->x, 100 * ONE_PIXEL + 6 * 60 * cosTable[0]);
    for (int i = 0; i < 7; ++i) bulletManager();
    EXPECT_EQ(b->angle, 0);
    bulletManager();  // its eighth frame as kind 13
    EXPECT_EQ(b->angle, angleTo(b->x - b->vx, b->y - b->vy, ship().x, ship().y));
    for (int i = 0; i < 9; ++i) bulletManager();
    EXPECT_EQ(b->work0, b->speed);
}

TEST_F(BulletKindTest, StageSelectsTheBehaviour) {
    // Kind 18 is a short puff in stage 2 and a ramping shot in stage 3.
    stageNumber = 2;
    GameObject* puff = fire(stage2::HOMING_PUFF, 100, 0, 30, 512);
    // The count includes the pass that removed the puff, and nothing else is left on the list.
    EXPECT_EQ(passesUntilGone(puff), 8);
    EXPECT_EQ(count(), 0);

    stageNumber = 3;
    GameObject* shot = fire(stage3::TRIPLE_RAMP_ORB, 100, 0, 30, 512);
    for (int i = 0; i < 3; ++i) bulletManager();
    // The same number in stage 3 ramps instead. After three passes work0 is 9 and the shot has
    // moved left along 512.
    EXPECT_EQ(shot->work0, 9);
    EXPECT_LT(shot->x, 100 * ONE_PIXEL);
}

// Only passes that leave the puff alive record a cell. The 16 entries show two passes on cell 0,
// three on each of cells 1 to 4 and two on cell 5 before removal.
TEST_F(BulletKindTest, TrailPuffOpensAndGoes) {
    GameObject* b = fire(TRAIL_PUFF, 100, 0);
    std::vector<int32_t> cells;
    while (alive(b)) {
        bulletManager();
        if (alive(b)) cells.push_back(b->animFrame);
    }
    EXPECT_EQ(cells, (std::vector<int32_t>{0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5}));
}

// hitHalfW grows by 2 per pass up to 20. work0 starts at 80 and falls by 4 per pass until it
// equals the requested 40, ten passes in. angle reads 512 and work6 is 100, while vx still follows
// the fired heading 300.
TEST_F(BulletKindTest, GrowingShellWidensItsHitAndBrakes) {
    stageNumber = 4;
    GameObject* b = fire(stage4::GROWING_SHELL, 0, 0, 40, 300);
    std::vector<int32_t> hits;
    for (int i = 0; i < 11; ++i) {
        bulletManager();
        hits.push_back(b->hitHalfW);
    }
    EXPECT_EQ(hits, (std::vector<int32_t>{2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 20}));
    EXPECT_EQ(b->work6, 100);
    EXPECT_EQ(b->angle, 512);
    EXPECT_EQ(b->work0, 80 - 4 * 10);  // stops braking at the speed
    EXPECT_EQ(b->vx, 40 * cosTable[300]);
}

// Fired rightward at speed 3 from 300 px, the shot has work0 0 and baseAngle 512 after six passes.
// Ninety passes later it has ramped to 40, moves at 40 * cosTable[512] and is still on the list.
TEST_F(BulletKindTest, SlowsThenComesBackLeft) {
    stageNumber = 4;
    GameObject* b = fire(stage4::SLOW_RETURN_SHOT, 300, 0, 3, 0);
    for (int i = 0; i < 6; ++i) bulletManager();
    EXPECT_EQ(b->baseAngle, 512);
    EXPECT_EQ(b->work0, 0);
    for (int i = 0; i < 90; ++i) bulletManager();
    ASSERT_TRUE(alive(b));
    EXPECT_EQ(b->work0, 40);
    EXPECT_EQ(b->vx, 40 * cosTable[512]);
}

// work0 holds the turn per pass: -16 here, so 511 becomes 495 after one pass. It eases to 0 within
// the next 60 passes, after which the angle stays fixed.
TEST_F(BulletKindTest, CurvingTurnEasesToStraight) {
    stageNumber = 5;
    GameObject* b = fire(stage5::CURVING_SHOT, 0, 0, 20, 511);  // odd: turns the negative way
    bulletManager();
    EXPECT_EQ(b->work0, -16);
    EXPECT_EQ(b->angle, 495);
    for (int i = 0; i < 60; ++i) bulletManager();
    EXPECT_EQ(b->work0, 0);
    int32_t angle = b->angle;
    bulletManager();
    EXPECT_EQ(b->angle, angle);
}

// Seeding twice with 7 lets the test read ahead the two draws the debris will make. The first sets
// speed and the second sets work1, so any extra rand call before or between them would shift both
// values.
TEST_F(BulletKindTest, FallingDebrisDrawsItsThrowFromTheGenerator) {
    stageNumber = 3;
    srand(7);
    int32_t first = zx::rand();
    int32_t second = zx::rand();
    srand(7);
    GameObject* b = fire(stage3::FALLING_DEBRIS, 0, 0, 10, 512);
    bulletManager();
    EXPECT_EQ(b->work1, second % 80);
    EXPECT_EQ(b->speed, (first % 100 + 60) / 2 - 1);
    EXPECT_EQ(b->vy, -127 * b->speed);
    EXPECT_EQ(b->vx, -127 * b->work1);
}

// The delayed shot lasts 79 passes. On the 80th it is swapped for an AIMED_SHOT, and the count
// stays 1. The new shot is already ACTIVE because bullets added during a pass are updated in that
// same pass. Its baseAngle aims from the delayed shot's point at the ship.
TEST_F(BulletKindTest, DelayedShotTurnsIntoOneAimedShot) {
    stageNumber = 6;
    fire(stage6::DELAYED_SHOT, 100, 0, 0, 512);
    for (int i = 0; i < 79; ++i) bulletManager();
    EXPECT_EQ(count(), 1);
    bulletManager();
    ASSERT_EQ(count(), 1);
    GameObject* shot = enemyBulletList.first;
    EXPECT_EQ(shot->kind, stage6::AIMED_SHOT);
    EXPECT_EQ(shot->state, STATE_ACTIVE);  // updated in the same pass
    EXPECT_EQ(shot->baseAngle, angleTo(100 * ONE_PIXEL, 0, ship().x, ship().y));
}

// Both kinds take their cell from the parity of stageFrame, not from their own frame count: at 6
// and 7 the laser shows 0 and 1 and the guide row 1 and 2. The row's y is pinned to spawnBlock[2]
// on every pass.
TEST_F(BulletKindTest, LaserSegmentsAndGuideRowFlickerWithTheStageClock) {
    GameObject* laser = fire(LASER, 100, 0, 0, 512);
    GameObject* row = fire(BEAM_GUIDE, 100, 0, 8, 512);
    spawnBlock[2] = 50 * ONE_PIXEL;
    for (int32_t frame : {6, 7}) {
        stageFrame = frame;
        bulletManager();
        EXPECT_EQ(laser->animFrame, frame % 2);
        EXPECT_EQ(row->animFrame, 1 + frame % 2);
        EXPECT_EQ(row->y, 50 * ONE_PIXEL);
    }
}

}  // namespace
}  // namespace zx::test

/*
 * Follows the kinds whose programs spawn other bullets or change shape over many passes: shells
 * that break into clusters, the laser emitter, formations, mines, bursts and held beams. A program
 * adds its children to the tail of enemyBulletList during a manager pass. The tests either watch
 * the tail pass by pass with createdByPass, or collect the children by kind with nodesOf once the
 * spawner is gone. Each child's baseAngle, work3 and position fields are then compared with traced
 * values. Holders sit on enemyList and stand in for the enemy or boss a bullet is attached to.
 */
#include "bullet_fixture.h"

#include <algorithm>
#include <vector>

namespace zx::test {
namespace {

// Adds helpers for running several passes, reading the kind a pass created, and making a parent
// for held bullets.
class BulletProgramTest : public BulletTest {
protected:
    static void passes(int n) {
        for (int i = 0; i < n; ++i) bulletManager();
    }

    // One pass; the kind of the bullet it created, 0 for none. New bullets go to the tail, and the
    // newest of the previous pass is still alive, so a new tail means a new bullet.
    static int32_t createdByPass() {
        // Comparing the tail before and after a pass catches a new bullet, but a pass that adds
        // several reports only the kind of the last one.
        GameObject* before = enemyBulletList.last;
        bulletManager();
        GameObject* now = enemyBulletList.last;
        // now is null only if the list is empty after the pass.
        return now != nullptr && now != before ? now->kind : 0;
    }

    // A stand-in for the enemy or boss a bullet is held by.
    static GameObject& holder(int32_t xPx, int32_t yPx, int32_t angle) {
        GameObject* p = newObject(enemyList);
        p->state = STATE_ACTIVE;
        p->x = xPx * ONE_PIXEL;
        p->y = yPx * ONE_PIXEL;
        p->angle = angle;
        return *p;
    }
};

// On EASY the shell's first update removes it and spawns 27 BLUE_RAMPING_ORBs in three tiers of
// nine. Each tier's centre has offset (0, 0) and work3 equal to 40 less 6 per tier; the other
// points carry 25 and 17 px offsets in auxX and auxY.
TEST_F(BulletProgramTest, HeavyShellOnEasyIsReplacedByItsClusterAtOnce) {
    GameObject* shell = fire(HEAVY_SHELL, 0, 0, 40, 512);
    bulletManager();
    EXPECT_FALSE(alive(shell));
    std::vector<GameObject*> cluster = nodesOf(enemyBulletList, BLUE_RAMPING_ORB);
    ASSERT_EQ(cluster.size(), 27u);
    // Three tiers of nine, slower by 6 each; each tier's centre first, then the cross turned with
    // the shell (at 512 an offset lands at 127/128 of itself).
    for (int tier = 0; tier < 3; ++tier) {
        const GameObject& centre = *cluster[9 * tier];
        EXPECT_EQ(centre.work3, 40 - 6 * tier);
        EXPECT_EQ(centre.auxX, 0);
        EXPECT_EQ(centre.auxY, 0);
        EXPECT_EQ(cluster[9 * tier + 1]->auxY, -25 * 1016);
        EXPECT_EQ(cluster[9 * tier + 4]->auxX, 25 * 1016);
        EXPECT_EQ(cluster[9 * tier + 8]->auxX, -17 * 1016);
    }
}

// Nine of the 27 points fall outside the wide area and are not created, leaving 18.
TEST_F(BulletProgramTest, HeavyShellClusterNearTheEdgeLosesThePointsOffScreen) {
    // 330 px right of centre: the points 17 and 25 px further right lie beyond the wide area.
    fire(HEAVY_SHELL, 330, 0, 40, 512);
    bulletManager();
    EXPECT_EQ(nodesOf(enemyBulletList, BLUE_RAMPING_ORB).size(), 18u);
}

// On NORMAL the shell lives on, and the requested 8 is stepped to 10 (work0 after 60 passes).
// While it slows it sheds eight pairs of BLUE_BIG_ORBs opening 32 per pair to either side of 512.
// The first three pairs get work3 8, 6 and 4, the rest stay at 4, and none has a muzzle flash.
TEST_F(BulletProgramTest, HeavyShellShedsEightOpeningPairsWhileItSlows) {
    difficulty = NORMAL;
    GameObject* shell = fire(HEAVY_SHELL, 200, 0, 8, 512);  // stepped: 10 on NORMAL
    passes(60);
    EXPECT_TRUE(alive(shell));
    std::vector<GameObject*> pairs = nodesOf(enemyBulletList, BLUE_BIG_ORB);
    ASSERT_EQ(pairs.size(), 16u);
    const int32_t speeds[] = {8, 6, 4, 4, 4, 4, 4, 4};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(pairs[2 * i]->baseAngle, 512 + 32 * i);
        EXPECT_EQ(pairs[2 * i + 1]->baseAngle, 512 - 32 * i);
        EXPECT_EQ(pairs[2 * i]->work3, speeds[i]);
        EXPECT_EQ(pairs[2 * i]->flashTimer, 0);
    }
    EXPECT_EQ(shell->work0, 10);
}

// The emitter's position is the parent's plus the offset (-118, 9) rotated by the parent's angle,
// recomputed each pass as the parent moves down one pixel. The laser cue sounds on pass 40, the
// pass that creates nothing between the two runs.
TEST_F(BulletProgramTest, LaserEmitterRidesItsParentAndFiresGuideWarningLaser) {
    ceaseFireTimer = 50;  // the laser's segments ignore it
    GameObject& parent = holder(200, -40, 512);
    GameObject* emitter = fireBulletFrom(enemyBulletList, -118, 9, 0, 512, LASER_EMITTER, &parent);
    std::vector<int32_t> created;
    for (int pass = 1; pass <= 60; ++pass) {
        parent.y += ONE_PIXEL;
        created.push_back(createdByPass());
        if (pass == 1) {
            EXPECT_EQ(emitter->x, rotateOffsetX(parent.x, -118, 9, 512));
            EXPECT_EQ(emitter->y, rotateOffsetY(parent.y, -118, 9, 512));
        }
        if (pass == 40) {
            EXPECT_EQ(cueWait[CUE_LASER], 1);
        }
    }
    EXPECT_FALSE(alive(emitter));
    // Expected tail kinds: 39 passes creating kind 10, one creating nothing, 19 creating kind 11,
    // then one creating nothing, after which the emitter is gone.
    std::vector<int32_t> expected(39, 10);
    expected.push_back(0);
    expected.insert(expected.end(), 19, 11);
    expected.push_back(0);
    EXPECT_EQ(created, expected);
}

// Four LASER segments exist after 44 passes. When the parent turns DYING the emitter goes on the
// next pass, but the segments carry on at 180 * cosTable[512] per pass.
TEST_F(BulletProgramTest, LaserEmitterEndsWithItsParentAndTheLaserFliesOn) {
    GameObject& parent = holder(200, 0, 512);
    GameObject* emitter = fireBulletFrom(enemyBulletList, -20, 0, 0, 512, LASER_EMITTER, &parent);
    passes(44);
    ASSERT_EQ(nodesOf(enemyBulletList, LASER).size(), 4u);
    parent.state = STATE_DYING;
    bulletManager();
    EXPECT_FALSE(alive(emitter));
    std::vector<GameObject*> laser = nodesOf(enemyBulletList, LASER);
    ASSERT_EQ(laser.size(), 4u);
    int32_t x = laser[0]->x;
    bulletManager();
    EXPECT_EQ(laser[0]->x, x + 180 * cosTable[512]);
}

// Fired at 530, the charge's angle closes on 512 by 3 per pass: 515 after five passes, 512 on the
// sixth, when work1 clears. Its speed is 0 ten passes later. It then stands for 19 passes on cells
// 5 to 7, and the next pass replaces it with one LONG_BAR at its x with work3 32.
TEST_F(BulletProgramTest, SwingingChargeLevelsOutStopsAndBecomesTheLongBar) {
    stageNumber = 6;
    GameObject* charge = fire(stage6::SWINGING_CHARGE, 100, 0, 16, 530);
    passes(5);
    EXPECT_EQ(charge->angle, 515);
    bulletManager();
    EXPECT_EQ(charge->angle, 512);
    EXPECT_EQ(charge->work1, 0);
    passes(10);
    EXPECT_EQ(charge->speed, 0);
    int32_t x = charge->x;
    passes(19);
    EXPECT_EQ(charge->x, x);
    EXPECT_GE(charge->animFrame, 5);
    EXPECT_LE(charge->animFrame, 7);
    EXPECT_TRUE(nodesOf(enemyBulletList, LONG_BAR).empty());
    bulletManager();
    EXPECT_FALSE(alive(charge));
    std::vector<GameObject*> bar = nodesOf(enemyBulletList, LONG_BAR);
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_EQ(bar[0]->auxX, x);
    EXPECT_EQ(bar[0]->work3, 32);
}

// A TRAIL_PUFF is laid on every second pass, five in ten, and work0 is 22 by then. Pass 32 aims
// the missile once at the ship, changing work1 from 0 to 1, and restarts work0 from 0, which then
// counts up by 1.
TEST_F(BulletProgramTest, TrailMissileCoastsAimsOnceAndLaysPuffs) {
    ship().y = 100 * ONE_PIXEL;
    GameObject* missile = fire(TRAIL_MISSILE, 100, -100, 40, 512);
    passes(10);
    EXPECT_EQ(nodesOf(enemyBulletList, TRAIL_PUFF).size(), 5u);  // on even frames
    EXPECT_EQ(missile->work0, 22);
    passes(21);
    EXPECT_EQ(missile->work1, 0);
    int32_t aim = headingToShip(*missile);
    bulletManager();
    EXPECT_EQ(missile->work1, 1);
    EXPECT_EQ(missile->angle, aim);
    EXPECT_EQ(missile->work0, 0);
    bulletManager();
    EXPECT_EQ(missile->work0, 1);
}

// In stage 2 homing starts on the first pass: work0 is already 1 and the angle has turned 4 from
// 512 toward the ship.
TEST_F(BulletProgramTest, TrailMissileOfStageTwoHomesFromTheStart) {
    stageNumber = 2;
    GameObject* missile = fire(TRAIL_MISSILE, 100, -100, 40, 512);
    bulletManager();
    EXPECT_EQ(missile->work0, 1);
    EXPECT_EQ(missile->angle, 512 - 4);  // the ship lies down-left
}

// Samples at passes 5, 14, 23 and so on show nine-pass legs that alternate moving and standing,
// with the heading mirrored to 1024 - angle after each moving-and-standing pair. Pass 54 replaces
// the zigzag with five NEEDLEs whose work3 falls by 2. The even angle bursts along 512 starting
// from 30; the odd one aims at the ship starting from 28.
TEST_F(BulletProgramTest, ZigZagMirrorsItsLegsThenBursts) {
    struct Case {
        int32_t angle;
        bool aimed;
    };
    for (Case c : {Case{300, false}, Case{301, true}}) {
        SCOPED_TRACE(c.angle);
        GameObject* zig = fire(ZIG_ZAG_BURST, 100, -50, 16, c.angle);
        std::vector<int32_t> angles;
        std::vector<bool> moved;
        for (int pass = 1; pass <= 53; ++pass) {
            int32_t x = zig->x;
            bulletManager();
            if (pass % 9 == 5) {
                angles.push_back(zig->angle);
                moved.push_back(zig->x != x);
            }
        }
        int32_t mirrored = 1024 - c.angle;
        EXPECT_EQ(angles, (std::vector<int32_t>{c.angle, c.angle, mirrored, mirrored, c.angle, c.angle}));
        EXPECT_EQ(moved, (std::vector<bool>{true, false, true, false, true, false}));
        int32_t aim = headingToShip(*zig);
        bulletManager();
        EXPECT_FALSE(alive(zig));
        std::vector<GameObject*> burst = nodesOf(enemyBulletList, NEEDLE);
        ASSERT_EQ(burst.size(), 5u);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(burst[i]->work3, (c.aimed ? 28 : 30) - 2 * i);
            EXPECT_EQ(burst[i]->baseAngle, c.aimed ? aim : 512);
        }
        enemyBulletList.clear();
    }
}

// The cap of 20 passes makes a bomb that never bursts fail the test instead of looping. The bomb
// lasts more than four passes before splitting into five SHRAPNEL fragments.
TEST_F(BulletProgramTest, RisingBombBurstsIntoFiveCodedFragments) {
    stageNumber = 5;
    GameObject* bomb = fire(stage5::RISING_BOMB, 0, -195, 0, 768);
    int n = passesUntilGone(bomb, 20);
    EXPECT_GT(n, 4);
    std::vector<GameObject*> fragments = nodesOf(enemyBulletList, stage5::SHRAPNEL);
    ASSERT_EQ(fragments.size(), 5u);
    // (angle code) -> drift and lift: 40 left at 12, 20 left at 16, straight up at 20, 20 right at
    // 16, 40 right at 12.
    const int32_t vx[] = {40 * cosTable[512], 20 * cosTable[512], 0, 20 * cosTable[0], 40 * cosTable[0]};
    const int32_t lift[] = {12, 16, 20, 16, 12};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(fragments[i]->vx, vx[i]);
        EXPECT_EQ(fragments[i]->speed, lift[i]);
        EXPECT_EQ(fragments[i]->vy, -127 * lift[i]);
    }
}

// Code 0 gives no sideways drift, so x stays 0 while the fragment climbs more than 50 px and falls
// back below its start within 130 passes.
TEST_F(BulletProgramTest, FragmentWithCodeZeroRisesAndFallsOnOneLine) {
    stageNumber = 5;
    GameObject* f = fire(stage5::SHRAPNEL, 0, 0, 0, 0);
    int32_t highest = 0;
    for (int i = 0; i < 130; ++i) {
        bulletManager();
        EXPECT_EQ(f->x, 0);
        highest = std::min(highest, f->y);
    }
    EXPECT_LT(highest, -50 * ONE_PIXEL);
    EXPECT_GT(f->y, 0);
}

// work1 counts legs. On odd legs the hunter stands with scale 8; on even legs it moves with scale
// 0. Each time it enters a new moving leg, angle is set to the heading measured before that pass.
// This happens only at passes 26, 52 and 78.
TEST_F(BulletProgramTest, HunterStandsReaimsAndGoesThreeTimes) {
    ship().y = 150 * ONE_PIXEL;
    GameObject* h = fire(THREE_STEP_HUNTER, 200, -100, 16, 512);
    std::vector<int32_t> aims;
    for (int pass = 1; pass <= 100; ++pass) {
        int32_t legBefore = h->work1;
        int32_t aim = headingToShip(*h);
        int32_t x = h->x;
        bulletManager();
        bool standing = h->work1 % 2 != 0;
        EXPECT_EQ(h->scale, standing ? 8 : 0) << pass;
        EXPECT_EQ(h->x == x, standing) << pass;
        if (h->work1 != legBefore && h->work1 % 2 == 0) {
            EXPECT_EQ(h->angle, aim);
            aims.push_back(pass);
        }
    }
    EXPECT_EQ(aims, (std::vector<int32_t>{26, 52, 78}));
}

// work0 is 56 after 18 passes, 53 after the nineteenth, and 0 after 40. The 41st pass replaces the
// bullet with eight BOLTs 128 apart, starting from its own 520 and wrapped, each with work3 16 and
// no flash.
TEST_F(BulletProgramTest, BrakeAndBurstOpensIntoEightAfterFrameForty) {
    GameObject* b = fire(BRAKE_AND_BURST, 100, 0, 0, 520);
    passes(18);
    EXPECT_EQ(b->work0, 56);
    bulletManager();
    EXPECT_EQ(b->work0, 53);
    passes(21);
    EXPECT_EQ(b->work0, 0);
    EXPECT_TRUE(nodesOf(enemyBulletList, BOLT).empty());
    bulletManager();
    EXPECT_FALSE(alive(b));
    std::vector<GameObject*> burst = nodesOf(enemyBulletList, BOLT);
    ASSERT_EQ(burst.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(burst[i]->baseAngle, wrapAngle(520 + 128 * i));
        EXPECT_EQ(burst[i]->work3, 16);
        EXPECT_EQ(burst[i]->flashTimer, 0);
    }
}

// With no signal the mine idles with work0 8 and work1 0. Once spawnBlock[3] is 3, it stays put
// from the next pass and is gone on the 21st pass run with the signal. It is replaced by 16
// GREEN_BIG_ORBs 64 apart with work3 alternating 16 and 12.
TEST_F(BulletProgramTest, MineLiesIdleUntilTheSignalThenDetonatesTwentyFramesLater) {
    GameObject* mine = fire(SPINNING_MINE, 100, 0, 0, 512);
    passes(100);
    EXPECT_EQ(mine->work0, 8);
    EXPECT_EQ(mine->work1, 0);
    spawnBlock[3] = 3;
    bulletManager();
    int32_t x = mine->x;
    passes(19);
    EXPECT_EQ(mine->x, x);
    EXPECT_TRUE(alive(mine));
    bulletManager();
    EXPECT_FALSE(alive(mine));
    std::vector<GameObject*> ring = nodesOf(enemyBulletList, GREEN_BIG_ORB);
    ASSERT_EQ(ring.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(ring[i]->baseAngle, 64 * i);
        EXPECT_EQ(ring[i]->work3, i % 2 == 0 ? 16 : 12);
    }
}

// A mine fired while the signal is already set never moves and is gone on its 20th pass.
TEST_F(BulletProgramTest, MineLaidWhileTheSignalRunsStopsAtOnce) {
    spawnBlock[3] = 3;
    GameObject* mine = fire(SPINNING_MINE, 100, 0, 0, 512);
    bulletManager();
    EXPECT_EQ(mine->x, 100 * ONE_PIXEL);
    EXPECT_EQ(passesUntilGone(mine), 20);
}

// The angle argument is a size class here. The first pass sets the angle to 512 and the hit box to
// 1 by 12. Forty passes later the box is 3 by 32 + 16 * class, capped at 96, as class 7 shows.
TEST_F(BulletProgramTest, WaveBarGrowsToTheCapOfItsClass) {
    stageNumber = 2;
    struct Case {
        int32_t sizeClass, fullHalfH;
    };
    for (Case c : {Case{1, 48}, Case{2, 64}, Case{3, 80}, Case{4, 96}, Case{7, 96}}) {
        GameObject* bar = fire(stage2::GROWING_WAVE_BAR, 100, 0, 8, c.sizeClass);
        bulletManager();
        EXPECT_EQ(bar->angle, 512);
        EXPECT_EQ(bar->hitHalfW, 1);
        EXPECT_EQ(bar->hitHalfH, 12);
        passes(40);
        EXPECT_EQ(bar->hitHalfW, 3) << c.sizeClass;
        EXPECT_EQ(bar->hitHalfH, c.fullHalfH) << c.sizeClass;
        enemyBulletList.clear();
    }
}

// The burst stops after 48 passes, holds its y for 18 more on cells 5 to 6, and the next pass
// replaces it with 32 GREEN_BIG_ORBs. The first two have work3 25 and 29, and the last has
// baseAngle 960.
TEST_F(BulletProgramTest, RisingBurstStopsThenOpensIntoThirtyTwo) {
    stageNumber = 5;
    GameObject* b = fire(stage5::RISING_BURST, 0, 100, 0, 512);
    passes(48);
    EXPECT_EQ(b->speed, 0);
    int32_t y = b->y;
    passes(18);
    EXPECT_EQ(b->y, y);
    EXPECT_GE(b->animFrame, 5);
    EXPECT_LE(b->animFrame, 6);
    EXPECT_EQ(b->work1, 0);
    bulletManager();
    EXPECT_FALSE(alive(b));
    std::vector<GameObject*> ring = nodesOf(enemyBulletList, GREEN_BIG_ORB);
    ASSERT_EQ(ring.size(), 32u);
    EXPECT_EQ(ring[0]->work3, 25);
    EXPECT_EQ(ring[1]->work3, 29);
    EXPECT_EQ(ring[31]->baseAngle, 960);
}

// The leader moves at 30 from the first pass for 9 passes, stands for 10, and on pass 20 is
// replaced by five LINE_MEMBER_LEFT and four LINE_MEMBER_RIGHT. Each left member's work3 packs an
// offset of 48000 - 12000 * i with the speed 30, and its vy spreads it by 48 - 12 * i along
// sinTable[256]. The right members spread 12 to 48 along sinTable[768]. Members stop by frame 40
// and set off at 40 by frame 70.
TEST_F(BulletProgramTest, LineFormationSpreadsIntoALineThenSetsOff) {
    stageNumber = 6;
    GameObject* leader = fire(stage6::LINE_FORMATION, 100, 0, 30, 512);
    passes(9);
    int32_t x = leader->x;
    EXPECT_EQ(x, 100 * ONE_PIXEL + 9 * 30 * cosTable[512]);
    passes(10);
    EXPECT_EQ(leader->x, x);
    bulletManager();
    EXPECT_FALSE(alive(leader));
    std::vector<GameObject*> outer = nodesOf(enemyBulletList, LINE_MEMBER_LEFT);
    std::vector<GameObject*> inner = nodesOf(enemyBulletList, LINE_MEMBER_RIGHT);
    ASSERT_EQ(outer.size(), 5u);
    ASSERT_EQ(inner.size(), 4u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(outer[i]->work3, 30 + 48000 - 12000 * i);
        EXPECT_EQ(outer[i]->speed, 40);  // 30 x 4 / 3
        EXPECT_EQ(outer[i]->vy, (48 - 12 * i) * sinTable[256]);
    }
    for (int i = 0; i < 4; ++i) EXPECT_EQ(inner[i]->vy, 12 * (i + 1) * sinTable[768]);
    passes(39);  // members at frame 40: stopped
    EXPECT_EQ(outer[0]->vy, 0);
    passes(30);  // frame 70: away along the heading at the final speed
    EXPECT_EQ(outer[0]->vx, 40 * cosTable[512]);
    EXPECT_EQ(inner[3]->vx, 40 * cosTable[512]);
}

// With speed 0, the centre member's work3 packs to 0, and it stays at the firing point for good.
TEST_F(BulletProgramTest, LineMemberWithPackedSpeedZeroNeverMoves) {
    stageNumber = 6;
    fire(stage6::LINE_FORMATION, 100, 0, 0, 512);
    passes(20);
    GameObject* centre = nodesOf(enemyBulletList, LINE_MEMBER_LEFT).at(4);
    EXPECT_EQ(centre->work3, 0);
    passes(100);
    EXPECT_EQ(centre->x, 100 * ONE_PIXEL);
    EXPECT_EQ(centre->y, 0);
}

// Members get speed 30 from the requested 20 and stand while baseAngle turns toward the ship: 504
// after 59 passes, equal to the heading after 108 with vx still 0. On the next pass they set off
// along it.
TEST_F(BulletProgramTest, AimingFormationTurnsTowardTheShipWhileItStands) {
    stageNumber = 6;
    ship().y = 200 * ONE_PIXEL;
    fire(stage6::AIMING_FORMATION, 100, -100, 20, 512);
    passes(20);
    std::vector<GameObject*> members = nodesOf(enemyBulletList, AIMING_LINE_MEMBER_LEFT);
    ASSERT_EQ(members.size(), 5u);
    GameObject* centre = members[4];
    EXPECT_EQ(centre->speed, 30);  // 20 x 3 / 2
    passes(39);
    EXPECT_EQ(centre->baseAngle, 512 - 8);
    passes(49);
    EXPECT_EQ(centre->baseAngle, headingToShip(*centre));
    EXPECT_EQ(centre->vx, 0);
    bulletManager();
    EXPECT_EQ(centre->angle, centre->baseAngle);
    EXPECT_EQ(centre->vx, 30 * cosTable[centre->baseAngle]);
    EXPECT_EQ(nodesOf(enemyBulletList, AIMING_LINE_MEMBER_RIGHT).size(), 4u);
}

// The layer turns for its first 24 passes, then holds its angle with work0 at 30, having laid
// HOMING_PUFFs.
TEST_F(BulletProgramTest, HomingPuffLayerTurnsForTwentyFourFrames) {
    stageNumber = 2;
    ship().y = 200 * ONE_PIXEL;
    GameObject* b = fire(stage2::PUFF_LAYER, 100, -100, 30, 0);
    passes(24);
    int32_t angle = b->angle;
    EXPECT_NE(angle, 0);
    passes(10);
    EXPECT_EQ(b->angle, angle);
    EXPECT_EQ(b->work0, 30);
    EXPECT_FALSE(nodesOf(enemyBulletList, stage2::HOMING_PUFF).empty());
}

// spawnBlock[0] to spawnBlock[2] hold the point the boss publishes. The stage-3 column beam takes
// x as spawnBlock[0] less 11 px (50 to 39) and moves only along y. The stage-5 row beam rereads y
// from spawnBlock[2] on every pass and moves along x.
TEST_F(BulletProgramTest, HeldBeamsFollowThePointTheBossPublishes) {
    spawnBlock[0] = 50 * ONE_PIXEL;
    spawnBlock[1] = -20 * ONE_PIXEL;
    spawnBlock[2] = 30 * ONE_PIXEL;

    stageNumber = 3;
    GameObject* column = fire(stage3::COLUMN_BEAM, 0, 0, 16, 256);
    bulletManager();
    EXPECT_EQ(column->x, 39 * ONE_PIXEL);
    EXPECT_EQ(column->y, 16 * sinTable[256]);
    enemyBulletList.clear();

    stageNumber = 5;
    GameObject* row = fire(stage5::ROW_BEAM, 0, 0, 16, 512);
    bulletManager();
    EXPECT_EQ(row->y, 30 * ONE_PIXEL);
    EXPECT_EQ(row->x, 16 * cosTable[512]);
    spawnBlock[2] = 35 * ONE_PIXEL;
    bulletManager();
    EXPECT_EQ(row->y, 35 * ONE_PIXEL);
}

// The block's x is spawnBlock[0] plus the negated speed argument (50 + 25 = 75), and its y is
// spawnBlock[1]. It gets hitHalfW 20 and cell 0 and is gone on the second pass.
TEST_F(BulletProgramTest, BeamBlockSitsAtThePointForTwoFrames) {
    spawnBlock[0] = 50 * ONE_PIXEL;
    spawnBlock[1] = -20 * ONE_PIXEL;
    bulletCancelTimer = 10;  // never cancelled
    GameObject* block = fire(BEAM_BLOCK, 0, 0, -25, 50);
    bulletManager();
    EXPECT_EQ(block->x, 75 * ONE_PIXEL);
    EXPECT_EQ(block->y, -20 * ONE_PIXEL);
    EXPECT_EQ(block->hitHalfW, 20);
    EXPECT_EQ(block->animFrame, 0);
    EXPECT_EQ(passesUntilGone(block), 2);
}

// The first pass sets angle 640 and work0 40. The saw crosses left until work1 changes, by which
// point it is past -290 px. It then brakes to work0 0 within 58 passes with work1 1. On the next
// pass it aims at the ship (work1 2) and ramps work0 by 1 per pass.
TEST_F(BulletProgramTest, SawCrossesBrakesAtTheLeftEdgeAndComesBackAtTheShip) {
    stageNumber = 5;
    ship().y = 150 * ONE_PIXEL;
    GameObject* saw = fire(stage5::SPINNING_SAW, -250, 0, 0, 512);
    bulletManager();
    EXPECT_EQ(saw->angle, 640);
    EXPECT_EQ(saw->work0, 40);
    int pass = 1;
    while (saw->work1 == 0 && pass < 100) {
        bulletManager();
        ++pass;
    }
    EXPECT_LT(saw->x, -290 * ONE_PIXEL);
    passes(58);
    EXPECT_EQ(saw->work1, 1);
    EXPECT_EQ(saw->work0, 0);
    int32_t aim = headingToShip(*saw);
    bulletManager();
    EXPECT_EQ(saw->work1, 2);
    EXPECT_EQ(saw->baseAngle, aim);
    passes(5);
    EXPECT_EQ(saw->work0, 5);
}

// A non-zero requested speed fans the four BOLTs up from 128 in steps of 40, and zero fans them
// down from 384. Either way the dropper is gone on pass 24, and the shots get work3 32, 30, 28 and
// 28.
TEST_F(BulletProgramTest, FanDropperSweepsFourShotsEitherWay) {
    stageNumber = 6;
    struct Case {
        int32_t requested;
        std::vector<int32_t> headings;
    };
    for (const Case& c : {Case{8, {128, 168, 208, 248}}, Case{0, {384, 344, 304, 264}}}) {
        GameObject* d = fire(stage6::FAN_DROPPER, 100, -100, c.requested, 256);
        EXPECT_EQ(passesUntilGone(d), 24);
        std::vector<GameObject*> shots = nodesOf(enemyBulletList, BOLT);
        ASSERT_EQ(shots.size(), 4u);
        const int32_t speeds[] = {32, 30, 28, 28};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(shots[i]->baseAngle, c.headings[i]);
            EXPECT_EQ(shots[i]->work3, speeds[i]);
        }
        enemyBulletList.clear();
    }
}

// The fired angle sets both the first step and the final heading. For example, 300 steps by +5
// toward 512, 297 by +6 toward 576, and 705 by -6 toward 448. vx follows the stepped angle, and 61
// passes bring the angle to its target.
TEST_F(BulletProgramTest, CurvingShotTurnsToTheTargetOfItsVariant) {
    stageNumber = 4;
    struct Case {
        int32_t angle, firstStep, target;
    };
    const Case cases[] = {
        {300, 305, 512}, {297, 303, 576}, {298, 302, 448},
        {700, 695, 512}, {705, 699, 448}, {706, 702, 576},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        GameObject* b = fire(stage4::CURVING_SHOT, 100, 0, 12, c.angle);
        bulletManager();
        EXPECT_EQ(b->angle, c.firstStep);
        EXPECT_EQ(b->vx, 12 * cosTable[c.firstStep]);
        passes(60);
        EXPECT_EQ(b->angle, c.target);
        enemyBulletList.clear();
    }
}

// The bar is forced to angle 512 and moves along it from the first pass. Its hit box starts at 9
// by 0 and reaches 92 by 7 after 24 passes.
TEST_F(BulletProgramTest, LongBarGrowsToItsFullSize) {
    GameObject* bar = fire(LONG_BAR, 100, 0, 8, 300);
    bulletManager();
    EXPECT_EQ(bar->angle, 512);
    EXPECT_EQ(bar->hitHalfW, 9);
    EXPECT_EQ(bar->hitHalfH, 0);
    EXPECT_EQ(bar->x, 100 * ONE_PIXEL + 8 * cosTable[512]);
    passes(23);
    EXPECT_EQ(bar->hitHalfW, 92);
    EXPECT_EQ(bar->hitHalfH, 7);
}

}  // namespace
}  // namespace zx::test

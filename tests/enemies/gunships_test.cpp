/*
 * Tests of the gunship, raider and cruiser kinds. In SetUp, hurtTimer is set very high so a craft
 * placed on the ship never rams it. `hold` pins a craft to a pixel position before a pass, so its
 * behaviour runs from known geometry whatever its own motion. `holdUntil` repeats hold and
 * firedInPass, collecting each pass's bullets until a condition holds. `muzzleX`/`muzzleY` place a
 * barrel tip from part 0's offset and angle. The tests read the step in work0, headings, speeds,
 * fire frames checked against firePeriodA/B, missile drops appended to bossList, and lane values
 * in spawnBlock.
 */
#include "enemies/enemy_fixture.h"
#include "player/carriers.h"
#include "world/fixed.h"

#include <cstdlib>

namespace zx::test {
namespace {

class GunshipTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        hurtTimer = 100000;  // no ramming: the tests place craft near the ship
    }

    // Only the position is set. Velocity and heading stay, so the next pass moves the craft from
    // here.
    static void hold(GameObject& e, int32_t x, int32_t y) {
        e.x = x * PX;
        e.y = y * PX;
    }

    // Passes with the craft held in place until done(e); the bullets fired on the way.
    template <class Done>
    static std::vector<GameObject*> holdUntil(GameObject& e, int32_t x, int32_t y, Done done) {
        std::vector<GameObject*> shots;
        // The condition is checked after each pass, so the pass that meets it is included and its
        // bullets are kept. The cap of 2000 passes matches passUntil.
        for (int32_t n = 0; n < 2000; ++n) {
            hold(e, x, y);
            for (GameObject* b : firedInPass()) shots.push_back(b);
            if (done(e)) break;
        }
        return shots;
    }

    // Part 0's offset is added to the body position, then (−barrel, 0) is rotated by part 0's
    // angle. The barrel is given in the same offset units as the other rotateOffsetX calls.
    static int32_t muzzleX(const GameObject& e, int32_t barrel) {
        return rotateOffsetX(e.x + e.partDx[0], -barrel, 0, e.partAngle[0]);
    }
    static int32_t muzzleY(const GameObject& e, int32_t barrel) {
        return rotateOffsetY(e.y + e.partDy[0], -barrel, 0, e.partAngle[0]);
    }
};

// The hit box is 22×44 and part 0 sits at (−10, −15) px. As the ship orbits at radius 150, the gun
// angle must stay within 256..768 and reach both ends.
TEST_F(GunshipTest, TurretGunNeverAimsBehindTheCraft) {
    GameObject& e = spawn(TURRET_GUNSHIP, 0, 0, 512);
    frames(1);
    EXPECT_EQ(e.hitHalfW, 22);
    EXPECT_EQ(e.hitHalfH, 44);
    EXPECT_EQ(e.partImage[0], 1);
    EXPECT_EQ(e.partDx[0], -10 * PX);
    EXPECT_EQ(e.partDy[0], -15 * PX);
    EXPECT_EQ(e.partFrame[1], 1);
    int32_t low = 512, high = 512;
    // The ship circles the craft twice, passing behind it.
    for (int32_t f = 0; f < 512; ++f) {
        // Index f*4 mod 1024 over 512 passes makes 2048 steps, so the ship goes round the
        // 1024-step table twice.
        ship().x = 150 * cosTable[(f * 4) % 1024] * 8;
        ship().y = 150 * sinTable[(f * 4) % 1024] * 8;
        hold(e, 0, 0);
        frames(1);
        low = std::min(low, e.partAngle[0]);
        high = std::max(high, e.partAngle[0]);
        EXPECT_GE(e.partAngle[0], 256);
        EXPECT_LE(e.partAngle[0], 768);
    }
    EXPECT_EQ(low, 256);
    EXPECT_EQ(high, 768);
}

// With a param of 480, both the hull and the heading start at 480. While closing in, the craft
// fires HEAVY_BOLT shots at speed 40 along the gun from its 60-px muzzle every firePeriodB(32)
// frames, cruising at 24 toward the ship. Once left of 200 it backs off (work0 1) for 121 frames,
// down to speed −4, firing every firePeriodB(25). It then breaks away (work0 2) on the reverse
// heading at speed 30, without firing.
TEST_F(GunshipTest, TurretGunshipClosesInBacksOffAndBreaksAway) {
    difficulty = SUPER_HARD;
    pressure = 200;
    GameObject& e = spawn(TURRET_GUNSHIP, 300, -100, 480);
    frames(1);
    EXPECT_EQ(e.angle, 480);
    EXPECT_EQ(e.baseAngle, 480);
    // Closing in: held far off, it fires every B(32) frames from the muzzle along the gun.
    auto check = [&](const std::vector<GameObject*>& shots, int32_t period) {
        for (GameObject* b : shots) {
            EXPECT_EQ(b->kind, HEAVY_BOLT);
            EXPECT_EQ(b->work3, 40);
            EXPECT_EQ(b->angle, e.partAngle[0]);
            EXPECT_EQ(b->x, muzzleX(e, 60));
            EXPECT_EQ(b->y, muzzleY(e, 60));
            EXPECT_EQ(e.frame % period, 0);
        }
    };
    for (int32_t f = 0; f < 100; ++f) {
        hold(e, 300, -100);
        check(firedInPass(), firePeriodB(32));
    }
    EXPECT_EQ(objects(enemyBulletList).size(), static_cast<size_t>(100 / firePeriodB(32)));
    EXPECT_EQ(e.speed, 24);
    EXPECT_EQ(e.baseAngle, angleTo(300 * PX, -100 * PX, ship().x, ship().y));
    // Backing off once left of 200.
    hold(e, 199, -100);
    frames(1);
    ASSERT_EQ(e.work0, 1);
    // Recorded so the length of the back-off can be measured: 120 held passes, then the one that
    // switches.
    int32_t backOffStart = e.frame;
    enemyBulletList.clear();
    int32_t lowest = e.speed;
    for (int32_t f = 0; f < 120; ++f) {
        hold(e, 150, -100);
        check(firedInPass(), firePeriodB(25));
        lowest = std::min(lowest, e.speed);
    }
    EXPECT_EQ(lowest, -4);
    EXPECT_GT(count(enemyBulletList), 0);
    EXPECT_EQ(e.work0, 1);
    int32_t heading = e.baseAngle;
    hold(e, 150, -100);
    frames(1);
    ASSERT_EQ(e.work0, 2);
    EXPECT_EQ(e.frame - backOffStart, 121);
    // Breaking away: no fire, the opposite of its heading, speed up to 30.
    enemyBulletList.clear();
    holdUntil(e, 150, -100, [](GameObject& f) { return f.frame > 600; });
    EXPECT_EQ(count(enemyBulletList), 0);
    EXPECT_EQ(e.baseAngle, wrapAngle(heading + 512));
    EXPECT_EQ(e.speed, 30);
    EXPECT_EQ(e.angle, 480);  // the hull sprite keeps the param
}

// Held for 300 frames at (250, −10), both kinds stay silent only in stage 1 on EASY. Stage 2, or
// NORMAL, makes them fire.
TEST_F(GunshipTest, TurretGunshipsHoldFireInStageOneOnEasyOnly) {
    struct Case {
        int32_t kind, stage, difficulty;
        bool fires;
    } cases[] = {
        {TURRET_GUNSHIP, 1, EASY, false},   {SWEEPING_GUNSHIP, 1, EASY, false},
        {TURRET_GUNSHIP, 2, EASY, true},    {SWEEPING_GUNSHIP, 2, EASY, true},
        {TURRET_GUNSHIP, 1, NORMAL, true},  {SWEEPING_GUNSHIP, 1, NORMAL, true},
    };
    for (const Case& c : cases) {
        enemyList.clear();
        stageNumber = c.stage;
        difficulty = c.difficulty;
        GameObject& e = spawn(c.kind, 250, -10, 512);
        auto shots = holdUntil(e, 250, -10, [](GameObject& f) { return f.frame > 300; });
        EXPECT_EQ(!shots.empty(), c.fires) << c.kind << " stage " << c.stage;
    }
}

// The spawn y, −10 × side, sets work1 to the side. Each case sets the heading 2 off the expected
// course, so one pass must turn it there. Side −1 mirrors side 1 as 1024 − course. Between x −160
// and 100, the side-1 course fits 2 × (x + 160) capped at 384: at x 0 that is 320, and at −150 it
// is 20.
TEST_F(GunshipTest, SweepingGunshipCourseBySideAndDistance) {
    struct Case {
        int32_t side, x, course;
    } cases[] = {
        {1, 330, 448},   {-1, 330, 576},  // in from the right on a slant
        {1, 300, 256},   {-1, 300, 768},  // the sharp turn
        {1, 100, 384},   {-1, 100, 640},  // far from the ship: the limits
        {1, 0, 320},     {-1, 0, 704},    // d = 160
        {1, -150, 20},   {-1, -150, 1004},
        {1, -160, 0},    {-1, -160, 0},  // d = 0
        {1, -200, 0},    {-1, -200, 0},  // behind the line: turn right
    };
    for (const Case& c : cases) {
        enemyList.clear();
        GameObject& e = spawn(SWEEPING_GUNSHIP, 400, -10 * c.side, 512);
        frames(1);
        EXPECT_EQ(e.work1, c.side);
        EXPECT_EQ(e.speed, 30);
        EXPECT_EQ(e.baseAngle, 512);
        EXPECT_EQ(e.angle, 512);
        hold(e, c.x, -10 * c.side);
        e.baseAngle = wrapAngle(c.course + 2);
        frames(1);
        EXPECT_EQ(e.baseAngle, c.course) << c.side << " at " << c.x;
    }
}

// After 200 held frames, the craft slows to 8 near the ship's height at x 0, to 16 with the ship
// 100 px away, and to 32 at x −200. It stays in work0 0 throughout.
TEST_F(GunshipTest, SweepingGunshipBrakesHarderNearTheShipsHeight) {
    struct Case {
        int32_t x, shipY, speed;
    } cases[] = {{0, 0, 8}, {0, 100, 16}, {-200, 0, 32}};
    for (const Case& c : cases) {
        enemyList.clear();
        ship().y = c.shipY * PX;
        GameObject& e = spawn(SWEEPING_GUNSHIP, 400, -10, 512);
        holdUntil(e, c.x, -10, [](GameObject& f) { return f.frame > 200; });
        EXPECT_EQ(e.work0, 0);
        EXPECT_EQ(e.speed, c.speed) << c.x << ", " << c.shipY;
    }
}

// One held pass past its line turns work0 to 1. The craft then settles on heading 448 (side 1) or
// 576 (side −1) at speed 45. At y 159 with the ship at 0 it keeps sweeping.
TEST_F(GunshipTest, SweepingGunshipBreaksAwayPastItsLine) {
    struct Case {
        int32_t side, y, shipY, heading;
    } cases[] = {{1, 161, 100, 448}, {1, 101, -60, 448}, {-1, -161, -100, 576}, {-1, -101, 60, 576}};
    for (const Case& c : cases) {
        enemyList.clear();
        ship().y = c.shipY * PX;
        GameObject& e = spawn(SWEEPING_GUNSHIP, 400, -10 * c.side, 512);
        frames(1);
        hold(e, 100, c.y);
        frames(1);
        ASSERT_EQ(e.work0, 1) << c.side << " at " << c.y;
        holdUntil(e, 100, c.y, [](GameObject& f) { return f.frame > 200; });
        EXPECT_EQ(e.baseAngle, c.heading);
        EXPECT_EQ(e.speed, 45);
    }
    // Short of the line it keeps sweeping.
    ship().y = 0;
    GameObject& e = spawn(SWEEPING_GUNSHIP, 400, -10, 512);
    frames(1);
    hold(e, 100, 159);
    frames(1);
    EXPECT_EQ(e.work0, 0);
}

// The hit box is 14×25, offset by (−3, −8). The craft flies in without firing and stops left of x
// 120, at speed 0 with heading 0. On station it fires NEEDLE shots at speed 29 from its 50-px
// muzzle on beats 2, 4 and 6 of firePeriodB(18), with the gun kept within 448..576. Later (work0
// 2) it leaves at speed 60 on heading 512 without firing, before frame 400.
TEST_F(GunshipTest, LightTurretShipStopsHoldsStationFiringBurstsAndLeaves) {
    ship().y = -50 * PX;
    GameObject& e = spawn(LIGHT_TURRET_SHIP, 300, -50, 512);
    frames(1);
    EXPECT_EQ(e.hitHalfW, 14);
    EXPECT_EQ(e.hitHalfH, 25);
    EXPECT_EQ(e.hitOffX, -3);
    EXPECT_EQ(e.hitOffY, -8);
    EXPECT_EQ(e.partDx[0], 5 * PX);
    EXPECT_EQ(e.partImage[1], 15);
    std::vector<GameObject*> shots;
    repeatUntil(e, [&](GameObject& f) {
        for (GameObject* b : firedInPass()) shots.push_back(b);
        return f.work0 == 1;
    });
    EXPECT_TRUE(shots.empty());  // no fire on the way in
    EXPECT_LT(e.x, 120 * PX);
    EXPECT_EQ(e.speed, 0);
    EXPECT_EQ(e.baseAngle, 0);
    // Holding station: it steers for the point 480 px ahead of the ship (at most x = 200) and
    // cruises at 36 level with the ship.
    int32_t bursts = 0;
    for (int32_t f = 0; f < 80; ++f) {
        hold(e, 0, -50);
        for (GameObject* b : firedInPass()) {
            ++bursts;
            int32_t beat = e.frame % firePeriodB(18);
            EXPECT_TRUE(beat == 2 || beat == 4 || beat == 6) << beat;
            EXPECT_EQ(b->kind, NEEDLE);
            EXPECT_EQ(b->work3, 29);
            EXPECT_EQ(b->x, muzzleX(e, 50));
            EXPECT_EQ(b->y, muzzleY(e, 50));
        }
        EXPECT_GE(e.partAngle[0], 448);
        EXPECT_LE(e.partAngle[0], 576);
    }
    EXPECT_GE(bursts, 3);
    EXPECT_EQ(e.speed, 36);
    EXPECT_EQ(e.baseAngle, angleTo(0, -50 * PX, 200 * PX, ship().y));
    // Far from the ship's height it cruises faster; right of the screen at 12.
    for (int32_t f = 0; f < 30; ++f) {
        hold(e, 0, 350);
        frames(1);
    }
    EXPECT_EQ(e.speed, 50);  // 400 px off: 400 / 8
    // Held right of the screen only while it is still on station, so the loop stops as soon as
    // work0 changes.
    for (int32_t f = 0; f < 80 && e.work0 == 1; ++f) {
        hold(e, 330, -50);
        frames(1);
    }
    EXPECT_EQ(e.speed, 12);
    // passUntil tests its condition before every pass, so the hold inside it pins the craft before
    // each one.
    passUntil(e, [](GameObject& f) {
        hold(f, 0, -50);
        return f.work0 == 2;
    });
    enemyBulletList.clear();
    holdUntil(e, 0, -50, [](GameObject& f) { return f.speed == 60 && f.baseAngle == 512; });
    EXPECT_EQ(count(enemyBulletList), 0);
    EXPECT_LT(e.frame, 400);
}

// The new headings of a raider's legs, caught as each pause ends.
std::vector<int32_t> legHeadings(GameObject& e, int32_t x, int32_t legs) {
    std::vector<int32_t> out;
    while (static_cast<int32_t>(out.size()) < legs && e.frame < 1000) {
        e.x = x * PX;
        e.y = 0;
        bool paused = e.work2 == 1;
        enemyManager();
        if (paused) {
            EXPECT_EQ(e.work1, 127 * e.speed);  // a fresh leg
            out.push_back(e.baseAngle);
        }
    }
    return out;
}

// The raider starts with hit half-width 32 at speed 40. It flies legs of 160 px (0x28000 = 160 ×
// PX), each heading toward the ship's part of the screen. After three legs it is at speed 30 and
// still in work0 0.
TEST_F(GunshipTest, RaiderFliesLegsOf160PixelsTowardTheShipsHalf) {
    struct Case {
        int32_t x, shipX, shipY;
        std::vector<int32_t> headings;
    } cases[] = {
        {100, -240, -100, {640, 896, 768}},  // ship up and to the left
        {100, 200, 100, {128, 128, 256}},    // down and to the right
        {330, 200, 100, {384, 384, 256}},    // the craft still right of the screen
        {330, 400, -100, {896, 640, 768}},
    };
    for (const Case& c : cases) {
        enemyList.clear();
        ship().x = c.shipX * PX;
        ship().y = c.shipY * PX;
        GameObject& e = spawn(RAIDER, c.x, 0, 512);
        frames(1);
        EXPECT_EQ(e.hitHalfW, 32);
        EXPECT_EQ(e.speed, 40);
        EXPECT_EQ(legHeadings(e, c.x, 3), c.headings) << c.x << ", " << c.shipX;
        EXPECT_EQ(e.speed, 30);
        EXPECT_EQ(e.work0, 0);
    }
}

// The last reading before the pause is within one step of 127×20 short of the leg length. During
// the pause, work2 counts from 20, the speed is 0, work1 is reset and the heading stays put for 19
// passes. The 20th pass starts a new leg at speed 30.
TEST_F(GunshipTest, RaiderStopsAfterEachLegFor20Frames) {
    GameObject& e = spawn(RAIDER, 100, 0, 512);
    frames(1);
    int32_t legBefore = 0;
    holdUntil(e, 100, 0, [&](GameObject& f) {
        if (f.work2 != 20) legBefore = f.work1;
        return f.work2 == 20;
    });
    EXPECT_LE(legBefore, 0x28000);
    EXPECT_GT(legBefore + 127 * 20, 0x28000);
    EXPECT_EQ(e.speed, 0);
    EXPECT_EQ(e.work1, 0);
    int32_t heading = e.baseAngle;
    for (int32_t f = 0; f < 19; ++f) {
        hold(e, 100, 0);
        frames(1);
        EXPECT_EQ(e.speed, 0);
        EXPECT_EQ(e.baseAngle, heading);
    }
    hold(e, 100, 0);
    frames(1);
    EXPECT_EQ(e.speed, 30);
}

// Setting bossApproach, carrierPresence or timelineHold to nonzero at frame 50 makes work0 leave 0
// on the very next pass. With no signal it leaves at frame 302. While leaving, the raider drops no
// missiles and fires nothing, and it ends at speed 40 on heading 512.
TEST_F(GunshipTest, RaiderWithdrawsWhenCalledOff) {
    struct Case {
        const char* name;
        int32_t* signal;
    } cases[] = {
        {"boss approach", &bossApproach}, {"carrier", &carrierPresence}, {"hold", &timelineHold}, {"time", nullptr}};
    for (const Case& c : cases) {
        enemyList.clear();
        GameObject& e = spawn(RAIDER, 100, 0, 512);
        frames(1);
        holdUntil(e, 100, 0, [](GameObject& f) { return f.frame == 50; });
        ASSERT_EQ(e.work0, 0) << c.name;
        // The signal is reset after the switch, so the next case starts with no trigger.
        if (c.signal != nullptr) *c.signal = 5;
        holdUntil(e, 100, 0, [](GameObject& f) { return f.work0 != 0; });
        if (c.signal != nullptr) {
            *c.signal = 0;
            EXPECT_EQ(e.frame, 51) << c.name;
        } else {
            EXPECT_EQ(e.frame, 302);
        }
        // Emptied so any drop or shot made while leaving would show.
        bossList.clear();
        enemyBulletList.clear();
        holdUntil(e, 100, 0, [](GameObject& f) { return f.work0 == 2; });
        EXPECT_EQ(e.baseAngle, 512);
        EXPECT_EQ(bossList.first, nullptr);  // no drops while it leaves
        EXPECT_EQ(enemyBulletList.first, nullptr);
        holdUntil(e, 100, 0, [](GameObject& f) { return f.frame > 600; });
        EXPECT_EQ(e.speed, 40);
        EXPECT_EQ(e.baseAngle, 512);
    }
}

// Called off with 15 frames of pause left, the raider sits out the pause in work0 1 without
// starting a leg. Only then does it switch to work0 2, on heading 512 from speed 0.
TEST_F(GunshipTest, RaiderCalledOffInAPauseSitsItOutFirst) {
    GameObject& e = spawn(RAIDER, 100, 0, 512);
    frames(1);
    holdUntil(e, 100, 0, [](GameObject& f) { return f.work2 == 15; });
    int32_t heading = e.baseAngle;
    bossApproach = 1;
    holdUntil(e, 100, 0, [](GameObject& f) { return f.work2 == 0; });
    EXPECT_EQ(e.work0, 1);
    EXPECT_EQ(e.speed, 0);
    EXPECT_EQ(e.baseAngle, heading);  // no new leg
    holdUntil(e, 100, 0, [](GameObject& f) { return f.work0 == 2; });
    EXPECT_EQ(e.baseAngle, 512);
    EXPECT_EQ(e.speed, 0);
}

// Missiles are appended to bossList at (x − 30 px, y) with angle 0, on frames that are multiples
// of 8. A RAIDER drops only when frame % firePeriodA(240) > 40, a BRAKING_RAIDER only below 200.
// On EASY no bullets are fired. Otherwise a pair of BLUE_BOLT shots at angle 512 comes from (−35,
// ∓22) every firePeriodA(30) frames.
TEST_F(GunshipTest, RaidersNeverFireOnEasyButStillDropMissiles) {
    struct Case {
        int32_t kind, stage, difficulty;
    } cases[] = {{RAIDER, 1, EASY},
               {RAIDER, 3, EASY},
               {BRAKING_RAIDER, 2, EASY},
               {RAIDER, 1, SUPER_HARD},
               {BRAKING_RAIDER, 1, SUPER_HARD}};
    for (const Case& c : cases) {
        enemyList.clear();
        bossList.clear();
        enemyBulletList.clear();
        stageNumber = c.stage;
        difficulty = c.difficulty;
        GameObject& e = spawn(c.kind, 100, 0, 512);
        frames(1);
        int32_t drops = 0;
        for (int32_t f = 0; f < 250; ++f) {
            hold(e, 100, 0);
            // The tail before the pass reveals whether this pass appended a drop.
            GameObject* lastDrop = bossList.last;
            auto shots = firedInPass();
            if (bossList.last != lastDrop) {
                ++drops;
                GameObject* m = bossList.last;
                EXPECT_EQ(m->kind, DROPPED_MISSILE);
                EXPECT_EQ(m->x, e.x - 30 * PX);
                EXPECT_EQ(m->y, e.y);
                EXPECT_EQ(m->angle, 0);
                EXPECT_EQ(e.frame % 8, 0);
                int32_t t = e.frame % firePeriodA(240);
                EXPECT_TRUE(c.kind == RAIDER ? t > 40 : t < 200) << t;
            }
            if (c.difficulty == EASY) {
                EXPECT_TRUE(shots.empty());
            }
            if (shots.empty()) continue;
            EXPECT_EQ(e.frame % firePeriodA(30), 0);
            ASSERT_EQ(shots.size(), 2u);
            EXPECT_EQ(shots[0]->x, rotateOffsetX(e.x, -35, -22, 512));
            EXPECT_EQ(shots[0]->y, rotateOffsetY(e.y, -35, -22, 512));
            EXPECT_EQ(shots[1]->y, rotateOffsetY(e.y, -35, 22, 512));
            EXPECT_EQ(shots[1]->kind, BLUE_BOLT);
            EXPECT_EQ(shots[1]->angle, 512);
        }
        EXPECT_GT(drops, 0);
        if (c.difficulty != EASY) {
            EXPECT_GT(count(enemyBulletList), 0);
        }
    }
}

// It keeps its param heading of 300, first at speed 30, then at 12 in work0 1. In work0 2, at
// frame 63, it halts on heading 512. It then leaves at speed 40 and drops no more missiles.
TEST_F(GunshipTest, BrakingRaiderSlowsToAHaltThenLeavesWhateverTheStage) {
    bossApproach = 1;  // no withdrawal trigger for this one
    GameObject& e = spawn(BRAKING_RAIDER, 100, 0, 300);
    frames(1);
    EXPECT_EQ(e.speed, 30);
    EXPECT_EQ(e.baseAngle, 300);
    holdUntil(e, 100, 0, [](GameObject& f) { return f.work0 == 1; });
    EXPECT_EQ(e.speed, 12);
    EXPECT_EQ(e.baseAngle, 300);
    holdUntil(e, 100, 0, [](GameObject& f) { return f.work0 == 2; });
    EXPECT_EQ(e.speed, 0);
    EXPECT_EQ(e.baseAngle, 512);
    int32_t stopFrame = e.frame;
    EXPECT_EQ(stopFrame, 63);
    int32_t drops = count(bossList);
    EXPECT_GT(drops, 0);
    holdUntil(e, 100, 0, [](GameObject& f) { return f.frame > 250; });
    EXPECT_EQ(e.speed, 40);
    EXPECT_EQ(count(bossList), drops);  // none once it leaves
}

// The stage-5 heavy raider has 600 hp and hit half-width 48, and each pass writes 10 into
// spawnBlock[1]. Its part frame alternates every 3 frames. A fan is five BOLT shots on headings
// 448..576 in steps of 32, with speeds 30, 31, 32, 31 and 30. Fans come only on volleys 0..5, and
// each one fires to the other side from the last. It drops nothing.
TEST_F(GunshipTest, HeavyRaiderFiresFansOnSixVolleysOfElevenAndHoldsItsLane) {
    stageNumber = 5;
    GameObject& e = spawn(stage5::HEAVY_RAIDER, 100, 0, 512);
    frames(1);
    EXPECT_EQ(e.hp, 600);
    EXPECT_EQ(e.hitHalfW, 48);
    EXPECT_EQ(e.partImage[0], 14);
    EXPECT_EQ(e.partDx[0], 45 * PX);
    EXPECT_EQ(spawnBlock[1], 10);
    bossList.clear();
    std::vector<int32_t> volleys;  // frame / period of each fan
    std::vector<int32_t> sides;
    for (int32_t f = 0; f < 22 * firePeriodA(40) && e.frame <= 800; ++f) {
        hold(e, 100, 0);
        // Cleared before each pass so the check afterwards proves the craft sets the block again
        // on every pass.
        spawnBlock[1] = 0;
        auto shots = firedInPass();
        EXPECT_EQ(spawnBlock[1], 10);
        EXPECT_EQ(e.partFrame[0], e.frame / 3 % 2);
        if (shots.empty()) continue;
        ASSERT_EQ(shots.size(), 5u);
        volleys.push_back(e.frame / firePeriodA(40) - 1);
        sides.push_back(shots[0]->y - e.y > 0 ? 1 : -1);
        int32_t headings[] = {448, 480, 512, 544, 576};
        int32_t speeds[] = {30, 31, 32, 31, 30};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(shots[i]->kind, BOLT);
            EXPECT_EQ(shots[i]->angle, headings[i]);
            EXPECT_EQ(shots[i]->work3, speeds[i]);
        }
    }
    EXPECT_EQ(volleys, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));  // volleys 6..10 hold fire
    EXPECT_EQ(sides, (std::vector<int32_t>{-1, 1, -1, 1, -1, 1}));
    EXPECT_EQ(bossList.first, nullptr);  // no drops
}

// Held in place, it leaves work0 0 at frame 802. Its death burst gives 7 effects, led by a
// LARGE_EXPLOSION.
TEST_F(GunshipTest, HeavyRaiderStaysUntilFrame800) {
    stageNumber = 5;
    GameObject& e = spawn(stage5::HEAVY_RAIDER, 100, 0, 512);
    frames(1);
    holdUntil(e, 100, 0, [](GameObject& f) { return f.work0 != 0 || f.frame > 900; });
    EXPECT_EQ(e.frame, 802);
    destroyEnemy(e, popupList);
    effectList.clear();
    frames(1);
    EXPECT_EQ(count(effectList), 7);  // burst (100, 2, 6)
    EXPECT_EQ(effectList.first->kind, LARGE_EXPLOSION);
}

TEST_F(GunshipTest, CruiserVanishesWhenTwoOfTheFirstThreeLanesAreHeld) {
    stageNumber = 6;
    struct Case {
        int32_t blocks[4];
        bool vanishes;
    } cases[] = {
        {{6, 6, 0, 0}, true}, {{6, 0, 6, 0}, true}, {{0, 9, 7, 0}, true},  {{6, 5, 5, 9}, false},
        {{6, 0, 0, 9}, false}, {{5, 5, 5, 0}, false}, {{6, 6, 6, 0}, true},
    };
    for (const Case& c : cases) {
        enemyList.clear();
        effectList.clear();
        score = 0;
        GameObject& e = spawn(stage6::TWIN_HULL_CRUISER, 200, -100, 512);
        frames(2);
        EXPECT_EQ(e.state, STATE_ACTIVE);
        for (int i = 0; i < 4; ++i) spawnBlock[i] = c.blocks[i];
        frames(1);
        EXPECT_EQ(enemyList.first == nullptr, c.vanishes);
        EXPECT_EQ(effectList.first, nullptr);
        EXPECT_EQ(score, 0);
        for (int32_t& b : spawnBlock) b = 0;
    }
}

// The cruiser starts with 1000 hp, hit half-width 56, work1 8, work2 1024 and hulls at ±38 px. In
// one circling pass, vx is cosTable[520] × 6/4, and x moves a further −1024 beyond vx. The hulls
// then swing ±(8 px + 256) while it fires VIOLET_HEAVY_BOLT shots at speed 48. Left of 280 it
// advances through work0 1 and 2, with the drift spent by frame 362, then 3 at speed 0. Finally it
// rams at speed 30 without firing, heading 512 plus a quarter of the ship's angle from 512.
TEST_F(GunshipTest, CruiserCirclesLeaningTowardTheShipThenRamsIt) {
    stageNumber = 6;
    GameObject& e = spawn(stage6::TWIN_HULL_CRUISER, 300, -100, 512);
    frames(1);
    EXPECT_EQ(e.hp, 1000);
    EXPECT_EQ(e.hitHalfW, 56);
    EXPECT_EQ(e.work1, 8);
    EXPECT_EQ(e.work2, 1024);
    EXPECT_EQ(e.partDx[0], -38 * PX);
    EXPECT_EQ(e.partDx[1], 38 * PX);
    // One circling frame: the ship is below and the heading turns down toward it.
    int32_t x = e.x;
    frames(1);
    EXPECT_EQ(e.baseAngle, 520);
    EXPECT_EQ(e.work4, 0);  // heading 520 climbs away from the ship below
    EXPECT_EQ(e.vx, cosTable[520] * 6 / 4);
    EXPECT_EQ(e.vy, 30 * 6 / 30 * sinTable[520]);
    EXPECT_EQ(e.x, x + e.vx - 1024);
    EXPECT_EQ(e.partDx[0], -256 - 38 * PX);
    // The hulls swing 8 px either way.
    int32_t lowSwing = 0, highSwing = 0;
    std::vector<GameObject*> shots;
    shots = holdUntil(e, 300, -100, [&](GameObject& f) {
        lowSwing = std::min(lowSwing, f.work3);
        highSwing = std::max(highSwing, f.work3);
        return f.frame > 200;
    });
    EXPECT_EQ(highSwing, 8 * PX + 256);
    EXPECT_EQ(lowSwing, -8 * PX - 256);
    EXPECT_EQ(e.work0, 0);  // right of 280
    ASSERT_FALSE(shots.empty());
    EXPECT_EQ(shots[0]->kind, VIOLET_HEAVY_BOLT);
    EXPECT_EQ(shots[0]->angle, 512);
    EXPECT_EQ(shots[0]->work3, 48);
    hold(e, 279, -100);
    frames(1);
    ASSERT_EQ(e.work0, 1);
    holdUntil(e, 200, -100, [](GameObject& f) { return f.work0 == 2; });
    EXPECT_EQ(e.work2, 0);  // the drift is spent
    EXPECT_EQ(e.frame, 362);
    holdUntil(e, 200, -100, [](GameObject& f) { return f.work0 == 3; });
    EXPECT_EQ(e.speed, 0);
    enemyBulletList.clear();
    holdUntil(e, 200, -100, [](GameObject& f) { return f.speed == 30; });
    EXPECT_EQ(count(enemyBulletList), 0);  // no fire once it rams
    EXPECT_EQ(e.baseAngle, (angleTo(200 * PX, -100 * PX, ship().x, ship().y) - 512) / 4 + 512);
}

// The first shot comes at frame firePeriodA(16), from the upper hull at part-0 x − 26 px and y −
// 20 px. Dying multiplies the size of the work5 step by 8. Over 30 dying passes the cruiser sinks
// 15 px and bursts on four frames. The next pass adds two bursts of five effects and unlinks it.
TEST_F(GunshipTest, CruiserFiresFromItsUpperHullAndSinksInItsOwnDeath) {
    stageNumber = 6;
    GameObject& e = spawn(stage6::TWIN_HULL_CRUISER, 200, -100, 512);
    frames(1);
    auto shots = holdUntil(e, 200, -100, [](GameObject& f) { return f.frame >= firePeriodA(16); });
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->x, e.x + e.partDx[0] - 26 * PX);
    EXPECT_EQ(shots[0]->y, e.y - 20 * PX);
    destroyEnemy(e, popupList);
    effectList.clear();
    int32_t y = e.y;
    int32_t step = e.work5;
    frames(1);
    EXPECT_EQ(std::abs(e.work5), std::abs(step) * 8);
    frames(29);
    EXPECT_EQ(count(effectList), 4 * 3);  // bursts (40, 9, 2) on death frames 1, 9, 17, 25
    EXPECT_EQ(e.y, y + 30 * PX / 2);
    frames(1);
    EXPECT_EQ(count(effectList), 4 * 3 + 2 * 5);
    EXPECT_EQ(enemyList.first, nullptr);
}

}  // namespace
}  // namespace zx::test

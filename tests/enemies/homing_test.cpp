/*
 * Tests homing and aiming enemies from several stages, each driven through the fixture's frame
 * stepping. Most tests pin the enemy's position before every pass with x/y writes, so its heading,
 * phase changes and firing depend only on its own timers and the ship, not on where it has
 * drifted. Phases are read from work0, and shots from what each pass adds to enemyBulletList.
 * Fixture globals such as stageNumber, difficulty, pressure, spawnBlock, randState and the object
 * lists are shared, so tests that loop over cases clear the lists between passes.
 */
#include "enemies/enemy_fixture.h"
#include "world/fixed.h"
#include "world/game_values.h"
#include "world/random.h"

#include <cstdlib>

namespace zx::test {
namespace {

class HomingTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        hurtTimer = 100000;  // the craft home on the ship: keep it from ramming them
    }

    // Draws of the random generator that lead from one state to another.
    static int32_t drawsBetween(uint32_t from, uint32_t to) {
        int32_t n = 0;
        // Steps a copy of the generator state with this multiply-add until it matches `to`,
        // counting the steps. The loop stops at 100, so a result of 100 means the states are not
        // linked within 100 draws, and matching states give 0.
        while (from != to && n < 100) {
            from = from * 214013u + 2531011u;
            ++n;
        }
        return n;
    }

    // Size of the turn between two headings whatever its direction, measured through angleDiff so
    // that wrap-around counts as the short way.
    static int32_t turned(int32_t from, int32_t to) { return std::abs(angleDiff(to, from)); }
};

TEST_F(HomingTest, StageOneCraftDrawTheirHeadingsAndWanderOnFreshDraws) {
    // Reads the two values rand will give after seeding with 5, then reseeds so the two craft draw
    // exactly those. Each heading is the bearing to the ship plus r % 256 - 128, an offset from
    // -128 to 127.
    srand(5);
    int32_t r1 = rand();
    int32_t r2 = rand();
    srand(5);
    GameObject& a = spawn(stage1::HOMING_CRAFT, 200, 0, 0);
    GameObject& b = spawn(stage1::HOMING_CRAFT, 200, 0, 0);
    frames(1);
    int32_t toShip = angleTo(200 * PX, 0, ship().x, ship().y);
    EXPECT_EQ(a.baseAngle, wrapAngle(toShip + r1 % 256 - 128));
    EXPECT_EQ(b.baseAngle, wrapAngle(toShip + r2 % 256 - 128));
    EXPECT_NE(a.baseAngle, b.baseAngle);
    EXPECT_EQ(a.hitHalfW, 12);
    EXPECT_EQ(a.hitHalfH, 27);
    std::vector<int32_t> steps;
    // Both craft are put back at (200, 0) every frame. The craft in phase 1 are counted before the
    // frame, and the generator must advance by exactly that count, so each wandering craft makes
    // one draw per frame and the others make none.
    for (int32_t f = 0; f < 200; ++f) {
        for (GameObject* c : {&a, &b}) {
            c->x = 200 * PX;
            c->y = 0;
        }
        uint32_t before = randState;
        int32_t wandering = (a.work0 == 1 ? 1 : 0) + (b.work0 == 1 ? 1 : 0);
        // Records craft a's phase only when it changes, so the expected list is the order of
        // phases, not their lengths.
        if (steps.empty() || steps.back() != a.work0) steps.push_back(a.work0);
        frames(1);
        EXPECT_EQ(drawsBetween(before, randState), wandering) << "frame " << a.frame;
    }
    EXPECT_EQ(steps, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(a.speed, 60);
}

TEST_F(HomingTest, StageOneCraftFireAheadWhileWanderingButNeverOnEasy) {
    // The same craft runs once on NORMAL and once on EASY; clearing the lists keeps the first
    // run's shots and craft out of the second.
    for (int32_t d : {NORMAL, EASY}) {
        enemyList.clear();
        enemyBulletList.clear();
        difficulty = d;
        GameObject& e = spawn(stage1::HOMING_CRAFT, 150, -100, 0);
        frames(1);
        int32_t fired = 0;
        // Both bounds start at 512 and track the extremes of the spin part's angle across all 150
        // frames.
        int32_t swingLow = 512, swingHigh = 512;
        for (int32_t f = 0; f < 150; ++f) {
            e.x = 150 * PX;
            e.y = -100 * PX;
            for (GameObject* b : firedInPass()) {
                ++fired;
                EXPECT_EQ(e.work0, 1);
                // Shots come only in the second half of each 80-frame cycle and only on multiples
                // of the difficulty-scaled period.
                EXPECT_GE(e.frame % 80, 40);
                EXPECT_EQ(e.frame % firePeriodA(16), 0);
                EXPECT_EQ(b->kind, BLUE_NEEDLE);
                EXPECT_EQ(b->angle, 512);
                EXPECT_EQ(b->x, e.x - 21 * PX);
                EXPECT_EQ(b->y, e.y - 21 * PX);
            }
            swingLow = std::min(swingLow, e.partAngle[1]);
            swingHigh = std::max(swingHigh, e.partAngle[1]);
        }
        if (d == EASY) {
            EXPECT_EQ(fired, 0);
        } else {
            EXPECT_GT(fired, 0);
        }
        // The spin part swings between its turning points.
        EXPECT_GE(swingHigh, 768);
        // The upper turning point may overshoot 768 by up to 15, and the lower one may undershoot
        // 448 by up to 31.
        EXPECT_LE(swingLow, 448);
        EXPECT_LT(swingHigh, 768 + 16);
        EXPECT_GT(swingLow, 448 - 32);
    }
}

TEST_F(HomingTest, StageFourMineKeepsItsHpScoresNothingAndThrowsTwoRings) {
    stageNumber = 4;
    // Given angle 300 and hp 77: the mine replaces the heading with 512 but keeps the hp it was
    // handed.
    GameObject& m = *spawnObjectHp(stage4::MINE, enemyList, 0, -100 * PX, 300, 77);
    frames(1);
    EXPECT_EQ(m.hp, 77);
    EXPECT_EQ(m.points, 0);
    EXPECT_EQ(m.scoreMultiplier, 1);
    EXPECT_EQ(m.baseAngle, 512);
    // Only x is reset, so the unchanged y afterwards shows the mine moved purely along x.
    passUntil(m, [](GameObject& f) {
        f.x = 0;
        return f.frame > 300;
    });
    EXPECT_EQ(m.speed, 25);
    EXPECT_EQ(m.y, -100 * PX);  // straight left
    passUntil(m, [](GameObject& f) {
        f.x = 0;
        return f.frame > 500;
    });
    EXPECT_EQ(m.speed, 50);

    // Destroying it adds no score and no popup. Its death throws two rings of 8 on consecutive
    // frames.
    destroyEnemy(m, popupList);
    EXPECT_EQ(score, 0);
    EXPECT_EQ(popupList.first, nullptr);
    frames(1);
    EXPECT_EQ(count(enemyBulletList), 8);
    frames(1);
    auto ring = objects(enemyBulletList);
    ASSERT_EQ(ring.size(), 16u);
    // Both rings share the same angles: i = 9 gives 64 + 128 * 1 = 192, the same as i = 1.
    for (size_t i = 0; i < ring.size(); ++i) {
        EXPECT_EQ(ring[i]->kind, BIG_ORB);
        EXPECT_EQ(ring[i]->angle, static_cast<int32_t>(64 + 128 * (i % 8)));
        EXPECT_EQ(ring[i]->work3, 12);
    }
    EXPECT_EQ(enemyList.first, nullptr);
}

TEST_F(HomingTest, PodMissileHomesOnlyBetweenItsRunUpAndFrame320) {
    stageNumber = 4;
    ship().y = 150 * PX;
    // The missile starts 300 pixels above the ship, which sits at y 150, with hp 55 passed in and
    // kept.
    GameObject& e = *spawnObjectHp(stage4::POD_MISSILE, enemyList, 200 * PX, -150 * PX, 0, 55);
    frames(1);
    EXPECT_EQ(e.hp, 55);
    EXPECT_EQ(e.points, 160);
    EXPECT_EQ(e.angle, 512);
    auto hold = [](GameObject& f) {
        f.x = 200 * PX;
        f.y = -150 * PX;
    };
    // During the run-up the heading stays 512 until speed reaches 25.
    passUntil(e, [&](GameObject& f) {
        hold(f);
        return f.speed == 25;
    });
    EXPECT_EQ(e.angle, 512);  // no turn during the run-up
    int32_t target = angleTo(200 * PX, -150 * PX, ship().x, ship().y);
    int32_t before = e.angle;
    hold(e);
    frames(1);
    // Once homing, it turns 6 per frame toward the ship.
    EXPECT_EQ(turned(before, e.angle), 6);
    // Held in place, it ends homing within one turn step of the bearing it chased.
    passUntil(e, [&](GameObject& f) {
        hold(f);
        return f.frame > 320;
    });
    EXPECT_EQ(e.speed, 25);
    EXPECT_NEAR(e.angle, target, 6);
    ship().y = -150 * PX;  // the ship moves: the missile no longer follows
    int32_t kept = e.angle;
    passUntil(e, [&](GameObject& f) {
        hold(f);
        return f.frame > 450;
    });
    EXPECT_EQ(e.angle, kept);
    EXPECT_EQ(e.speed, 50);
}

TEST_F(HomingTest, SpinningDasherBrakesHoversFiringThenDashesAtTheShip) {
    stageNumber = 6;
    // The dasher starts at (200, -100) heading 512.
    GameObject& e = spawn(stage6::SPINNING_DASHER, 200, -100, 512);
    frames(1);
    EXPECT_EQ(e.hp, 120);
    EXPECT_EQ(e.hitHalfW, 19);
    int32_t spin = e.angle;
    frames(1);
    // Its sprite spins 16 per frame, separately from its heading.
    EXPECT_EQ(e.angle, spin + 16);
    EXPECT_LE(e.baseAngle, 512);  // the biased turn toward the ship, down and left
    int32_t hoverStart = 0;
    std::vector<int32_t> fireSteps;
    repeatUntil(e, [&](GameObject& f) {
        for (GameObject* b : firedInPass()) {
            fireSteps.push_back(f.work0);
            EXPECT_EQ(b->kind, RAMPING_STAR);
            EXPECT_EQ(b->x, f.x);
        }
        if (f.work0 == 1 && hoverStart == 0) hoverStart = f.frame;
        return f.work0 == 2;
    });
    // The hover phase lasts 41 frames, counted from the first frame seen in phase 1.
    EXPECT_EQ(e.frame - hoverStart, 41);
    EXPECT_FALSE(fireSteps.empty());
    for (int32_t s : fireSteps) EXPECT_EQ(s, 1);
    EXPECT_EQ(e.work1, 32);
    // The dash heading is aimed from the position before the last move, (x - vx, y - vy), at the
    // ship.
    EXPECT_EQ(e.baseAngle, angleTo(e.x - e.vx, e.y - e.vy, ship().x, ship().y));
    // Pinned at the origin for 30 dash frames, it fires nothing and reaches speed 120.
    for (int32_t f = 0; f < 30; ++f) {
        e.x = 0;
        e.y = 0;
        EXPECT_TRUE(firedInPass().empty());
    }
    EXPECT_EQ(e.speed, 120);
}

TEST_F(HomingTest, CirclingSpinnerCirclesByItsSideAndFiresATurningCross) {
    stageNumber = 6;
    for (int32_t y : {-50, 50}) {
        enemyList.clear();
        enemyBulletList.clear();
        GameObject& e = spawn(stage6::CIRCLING_SPINNER, 100, y, 512);
        frames(1);
        // The circling direction comes from its side: y <= 0 gives -16 per frame, y > 0 gives +16.
        EXPECT_EQ(e.work1, y <= 0 ? -16 : 16);
        passUntil(e, [](GameObject& f) { return f.work0 == 1; });
        EXPECT_EQ(e.speed, 0);
        int32_t heading = e.baseAngle;
        int32_t x = e.x;
        int32_t angle = e.angle;
        frames(1);
        EXPECT_EQ(e.baseAngle, wrapAngle(heading + e.work1));
        EXPECT_EQ(e.x, x + e.vx - PX);  // drifts a pixel left besides its own motion
        EXPECT_EQ(e.angle, angle + 17);
        int32_t crosses = 0;
        repeatUntil(e, [&](GameObject& f) {
            f.x = 100 * PX;
            f.y = y * PX;
            auto shots = firedInPass();
            if (shots.empty()) return f.work0 == 2;
            ++crosses;
            EXPECT_EQ(f.work0, 1);
            EXPECT_GE(f.frame % 80, 40);
            // Each cross is four shots at the spinner's angle offset by -256, 0, 256 and -512, in
            // that order.
            EXPECT_EQ(f.frame % firePeriodE(8), 0);
            EXPECT_EQ(shots.size(), 4u);
            int32_t turns[] = {-256, 0, 256, -512};
            for (size_t i = 0; i < shots.size() && i < 4; ++i) {
                EXPECT_EQ(shots[i]->angle, wrapAngle(f.angle + turns[i]));
                EXPECT_EQ(shots[i]->kind, RAMPING_STAR);
            }
            return f.work0 == 2;
        });
        EXPECT_GT(crosses, 0);
        // It leaves the circling phase at frame 242, whichever side it started on.
        EXPECT_EQ(e.frame, 242);
        passUntil(e, [&](GameObject& f) {
            f.x = 100 * PX;
            f.y = y * PX;
            return f.frame > 600;
        });
        EXPECT_EQ(e.baseAngle, 512);
        EXPECT_EQ(e.speed, 60);
    }
}

TEST_F(HomingTest, CreepingGunshipFiresSpreadsFromItsNoseThenDashes) {
    // No stageNumber is set, so this gunship runs under the fixture's default stage.
    GameObject& e = spawn(CREEPING_GUNSHIP, 250, -150, 512);
    frames(1);
    EXPECT_EQ(e.hp, 180);
    EXPECT_EQ(e.angle, 512);
    int32_t spreads = 0;
    repeatUntil(e, [&](GameObject& f) {
        auto shots = firedInPass();
        if (!shots.empty()) {
            ++spreads;
            EXPECT_EQ(f.frame % firePeriodA(25), 0);
            EXPECT_EQ(shots.size(), 3u);
            for (size_t i = 0; i < shots.size(); ++i) {
                // Each spread is three shots at angle - 8, angle and angle + 8, all leaving from
                // the rotated offset (-14, 0).
                EXPECT_EQ(shots[i]->angle, wrapAngle(f.angle - 8 + 8 * static_cast<int32_t>(i)));
                EXPECT_EQ(shots[i]->x, rotateOffsetX(f.x, -14, 0, f.angle));
                EXPECT_EQ(shots[i]->kind, GREEN_BOLT);
            }
        }
        return f.work0 == 1;
    });
    EXPECT_GT(spreads, 0);
    EXPECT_EQ(e.speed, 24);
    int32_t heading = e.angle;
    frames(30);
    // After switching to phase 1 its heading is frozen, and within 30 frames it reaches speed 50
    // without firing.
    EXPECT_EQ(e.angle, heading);
    EXPECT_EQ(e.speed, 50);
    EXPECT_TRUE(firedInPass().empty());
}

TEST_F(HomingTest, SeekerKeepsItsCreatorsHpAndStopsTurningPastSpeed32) {
    // Spawned with hp 45 at angle 500; its points come out equal to that hp.
    GameObject& e = *spawnObjectHp(SEEKER, enemyList, 250 * PX, -150 * PX, 500, 45);
    frames(1);
    EXPECT_EQ(e.hp, 45);
    EXPECT_EQ(e.points, 45);
    EXPECT_EQ(e.angle, 500);
    int32_t shots = 0;
    repeatUntil(e, [&](GameObject& f) {
        int32_t before = f.angle;
        for (GameObject* b : firedInPass()) {
            ++shots;
            EXPECT_EQ(b->kind, BLUE_NEEDLE);
            EXPECT_EQ(b->angle, f.angle);
            EXPECT_EQ(b->x, rotateOffsetX(f.x, -11, -5, f.angle));
        }
        // While in phase 0, the seeker turns by at most 4 per frame.
        EXPECT_LE(turned(before, f.angle), 4);
        return f.work0 == 1;
    });
    EXPECT_GT(shots, 0);
    EXPECT_EQ(e.speed, 33);
    int32_t heading = e.angle;
    // Past speed 32 it keeps its heading even though it is moved away from its old line.
    passUntil(e, [](GameObject& f) {
        f.x = 0;
        f.y = -150 * PX;
        return f.speed == 60;
    });
    EXPECT_EQ(e.angle, heading);
}

TEST_F(HomingTest, HomingMissilesOfStagesThreeAndFive) {
    struct Case {
        int32_t stage, hp, points, multiplier, tailX, launch, top;
    } cases[] = {{3, 33, 120, 15, -14, 640, 80}, {5, 60, 0, 1, -10, 256, 60}};
    for (const Case& c : cases) {
        enemyList.clear();
        stageNumber = c.stage;
        // Both enumerators are converted to int32_t so that the conditional has a single type.
        const int32_t kind =
            c.stage == 3 ? int32_t{stage3::LAUNCHED_MISSILE} : int32_t{stage5::SMALL_MISSILE};
        // Both are given hp 33: the stage-3 missile keeps it, while the stage-5 one replaces it
        // with 60.
        GameObject& e = *spawnObjectHp(kind, enemyList, 100 * PX, 0, 512, 33);
        frames(1);
        EXPECT_EQ(e.hp, c.hp);
        EXPECT_EQ(e.points, c.points);
        EXPECT_EQ(e.scoreMultiplier, c.multiplier);
        EXPECT_EQ(e.hitHalfW, 8);
        EXPECT_EQ(e.hitOffX, c.tailX);
        EXPECT_EQ(e.hit2HalfW, 8);
        EXPECT_EQ(e.hit2OffX, 2);
        EXPECT_EQ(e.angle, c.launch);
        auto hold = [](GameObject& f) {
            f.x = 100 * PX;
            f.y = 0;
        };
        passUntil(e, [&](GameObject& f) {
            hold(f);
            return f.frame > 10;
        });
        EXPECT_EQ(e.angle, c.launch);  // flies straight out first
        int32_t before = e.angle;
        hold(e);
        frames(1);
        // After its straight launch lasting up to frame 10, it turns 6 per frame.
        EXPECT_EQ(turned(before, e.angle), 6);
        passUntil(e, [&](GameObject& f) {
            hold(f);
            return f.frame > 281;
        });
        // By frame 281 it has swung to 512. Moving the ship to y 200 afterwards no longer changes
        // that heading.
        EXPECT_EQ(e.angle, 512);
        ship().y = 200 * PX;
        passUntil(e, [&](GameObject& f) {
            hold(f);
            return f.frame > 600;
        });
        ship().y = 0;
        EXPECT_EQ(e.angle, 512);
        EXPECT_EQ(e.speed, c.top);
    }
}

TEST_F(HomingTest, StageThreeDropperFallsStopsAndDropsAtTheShipScoringNothing) {
    stageNumber = 3;
    GameObject& e = spawn(stage3::DROPPING_BOMB, 0, -200, 0);
    frames(1);
    // It first falls straight down at heading 256.
    EXPECT_EQ(e.baseAngle, 256);
    passUntil(e, [](GameObject& f) { return f.work0 == 1; });
    EXPECT_EQ(e.speed, 0);
    EXPECT_EQ(e.baseAngle, angleTo(e.x, e.y, ship().x, ship().y));
    passUntil(e, [](GameObject& f) {
        f.x = 0;
        f.y = -200 * PX;
        return f.frame > 400;
    });
    EXPECT_GT(e.speed, 100);  // no limit
    destroyEnemy(e, popupList);
    EXPECT_EQ(score, 0);
}

TEST_F(HomingTest, StageSixCraftTurnsBackBelow150AndFiresOnlyWhileSlow) {
    stageNumber = 6;
    GameObject& e = spawn(stage6::RECOILING_CRAFT, 250, -100, 512);
    frames(1);
    EXPECT_EQ(e.speed, 60);
    frames(40);
    EXPECT_EQ(e.work0, 0);
    EXPECT_EQ(e.speed, 40);
    // Hit so that its first slow frames include a fire frame.
    passUntil(e, [](GameObject& f) {
        f.x = 0;
        // Stops two frames before a fire frame, so the hit below lands just ahead of one.
        return (f.frame + 2) % firePeriodA(8) == 0;
    });
    // Dropping hp to 149 crosses the 150 threshold, which flips it to phase 2 with heading 0 and
    // speed 0.
    e.hp = 149;
    e.x = 0;
    frames(1);
    EXPECT_EQ(e.work0, 2);
    EXPECT_EQ(e.baseAngle, 0);
    EXPECT_EQ(e.speed, 0);
    int32_t spinStep = 16;
    int32_t fired = 0;
    for (int32_t f = 0; f < 70; ++f) {
        e.x = 0;
        int32_t angle = e.angle;
        for (GameObject* b : firedInPass()) {
            ++fired;
            EXPECT_LE(e.speed, 7);
            EXPECT_EQ(e.frame % firePeriodA(8), 0);
            EXPECT_EQ(b->kind, VIOLET_NEEDLE);
        }
        // Each frame's spin equals the previous frame's work1, starting from 16, so the spin step
        // grows as work1 does.
        EXPECT_EQ(e.angle, wrapAngle(angle + spinStep));
        spinStep = e.work1;
    }
    EXPECT_GT(fired, 0);
    EXPECT_EQ(e.speed, 60);
    EXPECT_GT(e.work1, 30);  // spinning ever faster

    destroyEnemy(e, popupList);
    effectList.clear();
    // While dying it drifts right by one pixel per frame for 99 frames at scale 2, and it is
    // removed on the 100th.
    int32_t x = e.x;
    frames(1);
    EXPECT_EQ(count(effectList), 3);  // one burst, on the first death frame only
    frames(98);
    EXPECT_EQ(e.x, x + 99 * PX);
    EXPECT_EQ(e.scale, 2);
    EXPECT_EQ(count(effectList), 3);
    frames(1);
    EXPECT_EQ(enemyList.first, nullptr);
}

TEST_F(HomingTest, RisingPodStopsToFireLeftThenRisesAgain) {
    stageNumber = 3;
    GameObject& e = spawn(stage3::RISING_POD, 100, 200, 0);
    frames(1);
    EXPECT_EQ(e.baseAngle, 768);
    EXPECT_EQ(e.scoreMultiplier, 1);
    int32_t shots = 0;
    repeatUntil(e, [&](GameObject& f) {
        f.y = 200 * PX;
        for (GameObject* b : firedInPass()) {
            ++shots;
            EXPECT_EQ(f.work0, 1);
            EXPECT_EQ(b->kind, stage3::WAITING_HUNTER);
            EXPECT_EQ(b->angle, 512);
            EXPECT_EQ(b->x, f.x);
            EXPECT_EQ(b->y, f.y + 12 * PX);
        }
        return f.frame > 300;
    });
    EXPECT_GT(shots, 0);
    EXPECT_EQ(e.work0, 1);
    EXPECT_GT(e.speed, 40);
    EXPECT_EQ(e.baseAngle, 768);
}

TEST_F(HomingTest, FanAimerFiresANarrowingFanBetweenItsStopAndItsDash) {
    stageNumber = 4;
    difficulty = SUPER_HARD;
    pressure = 200;  // short fire periods: several fans within the aim
    GameObject& e = spawn(FAN_AIMER, 150, -100, 600);
    frames(1);
    EXPECT_EQ(e.scale, 50);
    EXPECT_EQ(e.baseAngle, 600);
    // While alive the aimer holds spawn gate 3 at 8, and every pass checks that it still does.
    EXPECT_EQ(spawnBlock[3], 8);
    std::vector<int32_t> widths;
    repeatUntil(e, [&](GameObject& f) {
        auto shots = firedInPass();
        EXPECT_EQ(spawnBlock[3], 8);
        if (f.work0 == 0) {
            EXPECT_TRUE(shots.empty());
            EXPECT_EQ(f.baseAngle, 600);
        }
        if (!shots.empty()) {
            EXPECT_EQ(f.work0, 1);
            EXPECT_EQ(shots.size(), 3u);
            if (shots.size() != 3u) return true;
            widths.push_back(f.work3);
            EXPECT_EQ(shots[0]->angle, wrapAngle(f.angle + f.work3));
            EXPECT_EQ(shots[1]->angle, f.angle);
            EXPECT_EQ(shots[2]->angle, wrapAngle(f.angle - f.work3));
            // The middle shot's work3 is derived from the fan width: a width of 16 gives (16 + 80)
            // * 24 / 160 = 14.
            EXPECT_EQ(shots[1]->work3, (f.work3 + 80) * 24 / 160);
            EXPECT_EQ(shots[1]->x, rotateOffsetX(f.x, -13, 0, f.angle));
        }
        return f.work0 == 2;
    });
    EXPECT_EQ(e.scale, 100);
    EXPECT_GE(widths.size(), 2u);
    // Each fan is strictly narrower than the one before, and the last width left in work3 is 16.
    for (size_t i = 1; i < widths.size(); ++i) EXPECT_LT(widths[i], widths[i - 1]);
    EXPECT_EQ(e.work3, 16);
    int32_t aim = e.angle;
    frames(20);
    EXPECT_EQ(e.baseAngle, aim);  // races off along its last aim
    // Every fan's three shots are still in the list 20 frames after the aim ends.
    EXPECT_EQ(objects(enemyBulletList).size(), widths.size() * 3);
    destroyEnemy(e, popupList);
    frames(3);
    EXPECT_EQ(enemyList.first, nullptr);
    // The gate is cleared by hand once the aimer is gone, and it must stay clear, so nothing sets
    // it again.
    spawnBlock[3] = 0;
    frames(1);
    EXPECT_EQ(spawnBlock[3], 0);  // released once it is gone
}

}  // namespace
}  // namespace zx::test

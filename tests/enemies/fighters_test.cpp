/*
 * Tests of each fighter kind's own behaviour: the values set on its first update, its weaving,
 * turning, looping, swooping or chasing path, its speed changes, its fire frames and bullets, and
 * its death bursts. They use the plain EnemyTest fixture. Each fighter is spawned at a pixel
 * position, and its param mostly gives its heading (512 flies left). Fire frames are checked
 * against firePeriodA rather than fixed numbers, and the state-machine step is read from work0.
 */
#include "enemies/enemy_fixture.h"
#include "world/fixed.h"
#include "world/game_values.h"
#include "world/random.h"

#include <algorithm>
#include <vector>

namespace zx::test {
namespace {

using FighterTest = EnemyTest;

// A param of 512 or above weaves one way (work1 30, work2 −2) and 511 weaves the other way, with
// the signs flipped.
TEST_F(FighterTest, WeaverStartsItsWeaveByParam) {
    GameObject& up = spawn(WEAVING_FIGHTER, 300, 0, 512);
    GameObject& down = spawn(WEAVING_FIGHTER, 300, 0, 511);
    frames(1);
    EXPECT_EQ(up.work1, 30);
    EXPECT_EQ(up.work2, -2);
    EXPECT_EQ(down.work1, -30);
    EXPECT_EQ(down.work2, 2);
    EXPECT_EQ(up.angle, 512);
    EXPECT_EQ(up.x, 300 * PX);  // nothing moves on the first update
    frames(1);
    // The first moving pass steps the fighter 127×39 units left and 127×28 units vertically, with
    // the vertical sign following the param.
    EXPECT_EQ(up.y, 127 * 28);
    EXPECT_EQ(down.y, -127 * 28);
    EXPECT_EQ(up.x, 300 * PX - 127 * 39);
}

// Runs until the fighter dies or 400 passes go by. While weaving (work0 0) its speed falls to 10
// and it fires only when frame % firePeriodA(38) == 2. It breaks off (work0 1) when x, taken
// before that pass's move, is between 58 and 60 px. It is then at speed 29 or less and fires no
// more, giving two BLUE_NEEDLE shots at speed 30 in all.
TEST_F(FighterTest, WeaverSlowsFiresAndNeverFiresAgainPastSixty) {
    GameObject& e = spawn(WEAVING_FIGHTER, 300, 0, 512);
    frames(1);
    int32_t lowest = 40;
    int32_t breakFrame = -1;
    for (int32_t f = 0; f < 400 && e.state == STATE_ACTIVE; ++f) {
        size_t before = objects(enemyBulletList).size();
        enemyManager();
        if (e.work0 == 0) lowest = std::min(lowest, e.speed);
        if (e.work0 == 1 && breakFrame < 0) {
            // Only the first break is recorded.
            breakFrame = e.frame;
            int32_t before = e.x - e.vx;  // the step is chosen before the move
            EXPECT_LT(before, 60 * PX);
            EXPECT_GT(before, 58 * PX);
        }
        if (objects(enemyBulletList).size() > before) {
            EXPECT_EQ(e.work0, 0) << "fired at frame " << e.frame;
            EXPECT_EQ(e.frame % firePeriodA(38), 2);
        }
        EXPECT_TRUE(e.work0 == 0 || e.speed <= 29);
    }
    EXPECT_EQ(lowest, 10);
    ASSERT_GT(breakFrame, 0);
    EXPECT_GT(e.frame, breakFrame + firePeriodA(38));  // a fire frame passed after the break
    auto shots = objects(enemyBulletList);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0]->kind, BLUE_NEEDLE);
    EXPECT_EQ(shots[0]->work3, 30);
}

// Near the ship (x −150) it breaks off on its second pass, and the sign of work2 follows the sign
// of its own y.
TEST_F(FighterTest, WeaverBreaksOffNearTheShipAwayFromItsHeight) {
    for (int32_t y : {20, -20}) {
        enemyList.clear();
        GameObject& e = spawn(WEAVING_FIGHTER, -150, y, 512);
        frames(2);
        EXPECT_EQ(e.work0, 1);
        EXPECT_EQ(e.work2, y > 0 ? 2 : -2);
    }
}

// The ship's side shifts the weave range: with the ship at y 200 work1 swings over −10..30, and at
// y −200 over −30..10. After the break the fighter has speed 24 and is left of 0, then it speeds
// up to 30 and holds there.
TEST_F(FighterTest, SpawnedWeaverLeansItsWeaveTowardTheShip) {
    struct Case {
        int32_t shipY, param, low, high;
    } cases[] = {{200, 512, -10, 30}, {-200, 511, -30, 10}};
    for (const Case& c : cases) {
        enemyList.clear();
        ship().y = c.shipY * PX;
        GameObject& e = spawn(SPAWNED_WEAVER, 430, 0, c.param);
        frames(1);
        int32_t low = e.work1, high = e.work1;
        passUntil(e, [&](GameObject& f) {
            low = std::min(low, f.work1);
            high = std::max(high, f.work1);
            return f.work0 != 0;
        });
        EXPECT_EQ(low, c.low);
        EXPECT_EQ(high, c.high);
        EXPECT_EQ(e.speed, 24);
        EXPECT_LT(e.x, 0);
        // The state check stops the loop if the fighter is removed, and the assert after it tells
        // that case apart from reaching speed 30.
        passUntil(e, [](GameObject& f) { return f.speed == 30 || f.state != STATE_ACTIVE; });
        ASSERT_EQ(e.state, STATE_ACTIVE);
        frames(8);
        EXPECT_EQ(e.speed, 30);
    }
}

// The heavy fighter starts with 240 hp, hit half-width 38 and speed 0. Each pass it turns at most
// 5 toward the ship and gains 1 speed every third frame. At frame firePeriodA(20) it fires one
// GREEN_BOLT from (−14, 0) rotated by its angle. Once work0 is 1, its heading freezes and its
// speed rises by 1 per pass.
TEST_F(FighterTest, HeavyFighterTurnsToTheShipThenDashes) {
    GameObject& e = spawn(HEAVY_FIGHTER, 300, -100, 512);
    frames(1);
    EXPECT_EQ(e.hp, 240);
    EXPECT_EQ(e.hitHalfW, 38);
    EXPECT_EQ(e.speed, 0);
    frames(1);
    EXPECT_EQ(e.angle, 507);  // at most 5 toward the ship
    EXPECT_EQ(e.speed, 1);    // every third frame, from frame 0
    int32_t period = firePeriodA(20);
    passUntil(e, [&](GameObject& f) { return f.frame == period; });
    auto shots = objects(enemyBulletList);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->kind, GREEN_BOLT);
    EXPECT_EQ(shots[0]->angle, e.angle);
    EXPECT_EQ(shots[0]->x, rotateOffsetX(e.x, -14, 0, e.angle));
    EXPECT_EQ(shots[0]->y, rotateOffsetY(e.y, -14, 0, e.angle));
    EXPECT_EQ(e.speed, 15);
    passUntil(e, [](GameObject& f) { return f.work0 == 1; });
    int32_t heading = e.angle;
    int32_t speed = e.speed;
    frames(3);
    EXPECT_EQ(e.angle, heading);
    EXPECT_EQ(e.speed, speed + 3);
    destroyEnemy(e, popupList);
    // Cleared after the kill, so only the burst of the next dying pass is counted.
    effectList.clear();
    frames(1);
    EXPECT_EQ(count(effectList), 5);  // the large burst: a piece and four emitters
}

// Spawned at x 340, it keeps heading 512 until it passes 320, then turns away from its half of the
// screen: from y −100 to 256, from y 100 to 768. It then holds that heading and fires only
// BLUE_NEEDLE shots.
TEST_F(FighterTest, TurningFighterBendsAwayFromItsHalf) {
    struct Case {
        int32_t y, heading;
    } cases[] = {{-100, 256}, {100, 768}};
    for (const Case& c : cases) {
        enemyList.clear();
        enemyBulletList.clear();
        GameObject& e = spawn(TURNING_FIGHTER, 340, c.y, 512);
        frames(1);
        passUntil(e, [](GameObject& f) { return f.baseAngle != 512; });
        EXPECT_LT(e.x, 320 * PX);
        EXPECT_GE(e.x - e.vx, 320 * PX + 4 * e.vx);  // it began turning as soon as it passed 320
        passUntil(e, [&](GameObject& f) { return f.baseAngle == c.heading || f.state != STATE_ACTIVE; });
        ASSERT_EQ(e.state, STATE_ACTIVE);
        frames(8);
        EXPECT_EQ(e.baseAngle, c.heading);
        for (GameObject* b : objects(enemyBulletList)) EXPECT_EQ(b->kind, BLUE_NEEDLE);
    }
    GameObject& level = spawn(TURNING_FIGHTER, 300, 0, 512);
    frames(1);
    // A fighter level at y 0 still starts with a turn step of 4.
    EXPECT_EQ(level.work1, 4);
}

// Near the ship the step doubles from 4 to 8 within three passes, then stays at 8 instead of
// doubling again.
TEST_F(FighterTest, TurnStepDoublesOnceNearTheShip) {
    GameObject& e = spawn(TURNING_FIGHTER, -200, 30, 512);
    frames(3);
    EXPECT_EQ(e.work1, 8);
    frames(3);
    EXPECT_EQ(e.work1, 8);
    // A climbing fighter doubles too, but with the negative sign.
    GameObject& climber = spawn(CLIMBING_FIGHTER, -200, 30, 0);
    frames(2);
    EXPECT_EQ(climber.work1, -8);
}

// Params 256, 768, 300, 700 and 512 select variants 1, 2, 3, 4 and 0, and baseAngle copies the
// param. Earlier fighters stay linked and keep getting passes, but only the newest one is checked.
TEST_F(FighterTest, LoopingFighterVariantsByParam) {
    stageNumber = 2;
    struct Case {
        int32_t param, variant;
    } cases[] = {{256, 1}, {768, 2}, {300, 3}, {700, 4}, {512, 0}};
    for (const Case& c : cases) {
        GameObject& e = spawn(stage2::LOOPING_FIGHTER, 200, 0, c.param);
        frames(1);
        EXPECT_EQ(e.work1, c.variant) << c.param;
        EXPECT_EQ(e.baseAngle, c.param);
    }
}

// Launched with param 256 from y −100, the fighter steps through work0 0 → 4 in order. It is past
// y 40 px at the first turn and past −120 px at the third. It ends at heading 512 and speed 60.
TEST_F(FighterTest, LoopingFighterFliesItsLoop) {
    stageNumber = 2;
    GameObject& e = spawn(stage2::LOOPING_FIGHTER, 300, -100, 256);
    frames(1);
    std::vector<int32_t> steps{0};
    int32_t yAtFirstTurn = 0, yAtSecondTurn = 0;
    passUntil(e, [&](GameObject& f) {
        if (f.work0 != steps.back()) {
            steps.push_back(f.work0);
            if (f.work0 == 1) yAtFirstTurn = f.y;
            if (f.work0 == 3) yAtSecondTurn = f.y;
        }
        return f.work0 == 4 || f.state != STATE_ACTIVE;
    });
    EXPECT_EQ(steps, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_GT(yAtFirstTurn, 40 * PX);
    EXPECT_LT(yAtSecondTurn, -120 * PX);
    EXPECT_EQ(e.baseAngle, 512);
    frames(30);
    EXPECT_EQ(e.speed, 60);
}

// The stage-6 fading fighter starts at scale 90 and fires on frames 4, 8, 12 and 16 while it
// grows. By frame 19 it reaches scale 100, work0 becomes 1 and it fires no more. It then cruises
// at speed 60.
TEST_F(FighterTest, FadingFighterShootsOnlyWhileItFadesIn) {
    stageNumber = 6;
    GameObject& e = spawn(stage6::FADING_FIGHTER, 200, 0, 512);
    frames(1);
    EXPECT_EQ(e.scale, 90);
    // The first two rand() values after seed 11 give the expected angle and speed. Reseeding hands
    // the same values to the fighter's shot on frame 4.
    srand(11);
    int32_t r1 = rand();
    int32_t r2 = rand();
    srand(11);
    frames(3);
    EXPECT_EQ(objects(enemyBulletList).size(), 0u);
    // A hit box wide enough to cover the ship still does no damage below full scale.
    e.hitHalfW = e.hitHalfH = 500;  // reaches the ship: no contact until full scale
    frames(1);                        // frame 4
    EXPECT_EQ(ship().hp, 90);
    e.hitHalfW = e.hitHalfH = 14;
    auto shots = objects(enemyBulletList);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->kind, stage6::DELAYED_SHOT);
    // The angle is 640 − r1 % 256 and the speed (work3) is 6 + r2 % 4.
    EXPECT_EQ(shots[0]->angle, 640 - r1 % 256);
    EXPECT_EQ(shots[0]->work3, 6 + r2 % 4);
    EXPECT_EQ(shots[0]->x, e.x);
    passUntil(e, [](GameObject& f) { return f.work0 == 1; });
    EXPECT_EQ(e.scale, 100);
    EXPECT_EQ(e.frame, 19);
    size_t fired = objects(enemyBulletList).size();
    EXPECT_EQ(fired, 4u);  // frames 4, 8, 12, 16
    frames(20);
    EXPECT_EQ(objects(enemyBulletList).size(), fired);
    EXPECT_EQ(e.speed, 60);
    destroyEnemy(e, popupList);
    effectList.clear();
    frames(1);
    EXPECT_EQ(effectList.first->kind, PLAIN_EXPLOSION);
    EXPECT_EQ(effectList.last->kind, TINY_SPARKER);
}

// A param of 512 or above gives a turn step of −4 and any lower param +4. Each swooper ends at
// exactly heading 512 when work0 becomes 1, at speed 30 or more. After that it gains 1 speed per
// pass up to 90.
TEST_F(FighterTest, SwooperLevelsOutExactlyAtLeft) {
    for (int32_t param : {768, 256, 600, 512}) {
        enemyList.clear();
        GameObject& e = spawn(SWOOPING_FIGHTER, 300, param > 512 ? 200 : param < 512 ? -200 : 0, param);
        frames(1);
        EXPECT_EQ(e.work1, param >= 512 ? -4 : 4);
        passUntil(e, [](GameObject& f) { return f.work0 == 1 || f.state != STATE_ACTIVE; });
        ASSERT_EQ(e.state, STATE_ACTIVE) << param;
        EXPECT_EQ(e.baseAngle, 512) << param;
        int32_t speed = e.speed;
        EXPECT_GE(speed, 30);
        frames(5);
        EXPECT_EQ(e.baseAngle, 512);
        EXPECT_EQ(e.speed, std::min(speed + 5, 90));
    }
}

// The climber turns from 768 to 640 and the diver from 256 to 384. Both have 240 hp, reach speed
// 32 within 40 passes and never fire.
TEST_F(FighterTest, ClimberAndDiverHoldTheirFinalHeading) {
    struct Case {
        int32_t kind, start, final;
    } cases[] = {{CLIMBING_FIGHTER, 768, 640}, {DIVING_FIGHTER, 256, 384}};
    for (const Case& c : cases) {
        enemyList.clear();
        GameObject& e = spawn(c.kind, 300, 0, 0);
        frames(1);
        EXPECT_EQ(e.baseAngle, c.start);
        EXPECT_EQ(e.hp, 240);
        frames(40);
        EXPECT_EQ(e.baseAngle, c.final);
        EXPECT_EQ(e.speed, 32);
        EXPECT_EQ(objects(enemyBulletList).size(), 0u);
    }
}

// Param 512 flies straight left. Any other param aims at the ship from the spawn point, through
// angleTo.
TEST_F(FighterTest, HunterAimsAtStartUnlessSentLeft) {
    GameObject& straight = spawn(HUNTING_FIGHTER, 300, 100, 512);
    GameObject& aimed = spawn(HUNTING_FIGHTER, 300, 100, 300);
    frames(1);
    EXPECT_EQ(straight.angle, 512);
    EXPECT_EQ(aimed.angle, angleTo(300 * PX, 100 * PX, ship().x, ship().y));
}

// The hunter fires at frame 2 from nose offset (−11, −5). It holds heading 512 while at x 40 or
// more. The pass after it crosses 40, work0 becomes 1 and it turns toward the ship. Above speed 36
// it is in work0 2, still chasing.
TEST_F(FighterTest, HunterChasesPastFortyAndFiresFromItsNose) {
    GameObject& e = spawn(HUNTING_FIGHTER, 300, 100, 512);
    frames(1);
    passUntil(e, [](GameObject& f) { return f.frame == 2; });
    auto shots = objects(enemyBulletList);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->x, rotateOffsetX(e.x, -11, -5, 512));
    EXPECT_EQ(shots[0]->y, rotateOffsetY(e.y, -11, -5, 512));
    EXPECT_EQ(shots[0]->angle, 512);
    passUntil(e, [](GameObject& f) { return f.x < 40 * PX; });
    EXPECT_EQ(e.work0, 0);
    EXPECT_EQ(e.angle, 512);
    frames(1);
    EXPECT_EQ(e.work0, 1);
    EXPECT_GT(e.angle, 512);  // the ship lies up and to the left
    passUntil(e, [](GameObject& f) { return f.speed > 36; });
    EXPECT_EQ(e.work0, 2);
    // Still left of 40: the chase goes on, turning after the ship.
    ship().y = 200 * PX;
    // Moving the ship ensures there is a turn to see. turnToward with step 4 predicts the next
    // angle.
    int32_t turned = turnToward(angleTo(e.x, e.y, ship().x, ship().y), e.angle, 4);
    ASSERT_NE(turned, e.angle);
    frames(1);
    EXPECT_EQ(e.angle, turned);
}

}  // namespace
}  // namespace zx::test

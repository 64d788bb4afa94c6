// Stage 6's charger, rotating fortress and two-form mid-boss, and the falling wrecks.
#include "bullets/bullets.h"
#include "enemies/enemy_fixture.h"
#include "enemies/enemy_kinds.h"
#include "world/bullet_kinds.h"

namespace zx::test {
namespace {

// Fixture for the stage 6 enemies: each test starts from the EnemyTest set-up, with the stage
// number at 6 and the ship shielded so that enemy fire and collisions leave it alone.
class Stage6HeavyTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // The stage number picks which behaviours the kinds below get. The lint test's messages
        // show that an enemy kind with no behaviour in a stage sits inert.
        stageNumber = 6;
        shieldShip();
    }
};

// The charger brakes, rushes left and, 200 pixels on, curls toward the ship's height.
struct Curl {
    // y is the charger's spawn height in pixels, with the ship held at 0. turn is the per-frame
    // angle change expected once it curls. The pairs are y = -150 with turn -9 and y = 150 with
    // turn 9, so the sign of the turn follows which side of the ship it starts on.
    int32_t y, turn;
};

TEST_F(Stage6HeavyTest, ChargerRushesLeftThenCurlsTowardTheShipsHeight) {
    // SCOPED_TRACE labels each failure with the spawn height, so the two cases can be told apart.
    for (const Curl& c : {Curl{-150, -9}, Curl{150, 9}}) {
        SCOPED_TRACE(c.y);
        ship().y = 0;
        GameObject& e = spawn(stage6::CHARGER, 300, c.y, 0);
        frames(1);
        EXPECT_EQ(spawnBlock[3], 8);
        EXPECT_EQ(enemyMargin(stage6::CHARGER, 6), 320);
        const int32_t x0 = e.x;
        // work0 is the phase. 0 is braking, 1 is the rush at speed 2, 2 is the curl, and 3 (seen
        // in the next test) is leaving. passUntil steps frames until the predicate holds.
        passUntil(e, [](GameObject& g) { return g.work0 == 1; });
        EXPECT_EQ(e.speed, 2);
        passUntil(e, [](GameObject& g) { return g.work0 == 2; });
        // The curl starts only after at least 200 pixels of leftward travel from x0. PX scales
        // pixels to position units.
        EXPECT_LE(e.x, x0 - 200 * PX);
        EXPECT_EQ(e.work2, c.turn);
        const int32_t angle = e.angle;
        frames(1);
        // During the curl each frame adds work2 to the angle. For example, with turn -9 an angle a
        // becomes a - 9 one frame later.
        EXPECT_EQ(e.angle, angle + c.turn);
        // Clearing the list before the next case leaves its charger as the only enemy.
        enemyList.clear();
    }
}

TEST_F(Stage6HeavyTest, ChargerHurtWhileBrakingRushesAtOnceAndLeavesAfterFrame320) {
    GameObject& e = spawn(stage6::CHARGER, 300, 0, 512);
    frames(3);
    // After 3 frames it is still braking, so the rush that follows can only come from the damage
    // below.
    ASSERT_EQ(e.work0, 0);
    e.hp = 179;
    frames(1);
    EXPECT_EQ(e.work0, 1);
    // Forcing the frame past 320 makes the next frame move it to work0 3, the leaving phase.
    e.frame = 321;
    frames(1);
    EXPECT_EQ(e.work0, 3);
}

// The fortress materialises over 34 frames, turns the way the low bit of its param says, and is
// worth nothing.
struct Sense {
    // An even param (128) turns the fortress by -5 per step and an odd one (129) by +5.
    int32_t param, turn;
};

TEST_F(Stage6HeavyTest, FortressMaterialisesAndTurnsByItsParamsLowBit) {
    for (const Sense& s : {Sense{128, -5}, Sense{129, 5}}) {
        SCOPED_TRACE(s.param);
        // The param is also the starting baseAngle. After 34 frames the angle has moved 17 turn
        // steps: 128 + 17 * -5 = 43, and 129 + 17 * 5 = 214, each passed through wrapAngle.
        GameObject& e = spawn(ROTATING_FORTRESS, 0, -100, s.param);
        frames(1);
        EXPECT_EQ(e.points, 0);
        EXPECT_EQ(e.scale, 0);
        EXPECT_EQ(spawnBlock[3], 8);
        // 1 + 33 = 34 frames brings the scale to 99. The 35th frame gives the full 100.
        frames(33);
        EXPECT_EQ(e.scale, 99);  // shots hit it from here; it touches the ship only at 100
        frames(1);
        EXPECT_EQ(e.scale, 100);
        EXPECT_EQ(e.baseAngle, wrapAngle(s.param + 17 * s.turn));
        enemyList.clear();
    }
}

TEST_F(Stage6HeavyTest, FortressFiresOnlyWhileItTurnsFast) {
    GameObject& e = spawn(ROTATING_FORTRESS, 0, 0, 128);
    int32_t fired = 0;
    // Each firedInPass call counts as one pass. Its result's size is summed over 150 passes, so at
    // least one shot must fire while the fortress turns fast.
    for (int32_t i = 0; i < 150; ++i) fired += static_cast<int32_t>(firedInPass().size());
    EXPECT_GT(fired, 0);
    for (GameObject* b : objects(enemyBulletList)) EXPECT_EQ(b->kind, RAMPING_STAR);
    // Jumping the frame to 201 moves it to work0 1. From then on, 60 passes must fire nothing.
    e.frame = 201;
    frames(1);
    ASSERT_EQ(e.work0, 1);
    for (int32_t i = 0; i < 60; ++i) EXPECT_TRUE(firedInPass().empty());
}

TEST_F(Stage6HeavyTest, MidBossHoldsTheTimelineAndChangesFormInPlaceAt8000) {
    GameObject& e = spawn(stage6::MID_BOSS_CRAFT, 380, 0, 512);
    frames(2);
    // After two frames the mid-boss has set timelineHold to 40 and has 13000 hp.
    EXPECT_EQ(timelineHold, 40);
    EXPECT_EQ(e.hp, 13000);
    // 8001 is one above the threshold, so the kind stays. At exactly 8000 the form changes, so the
    // test is inclusive.
    e.hp = 8001;
    frames(1);
    EXPECT_EQ(e.kind, stage6::MID_BOSS_CRAFT);
    e.hp = 8000;
    const int32_t frame = e.frame;
    frames(1);
    EXPECT_EQ(e.kind, stage6::MID_BOSS_CRAFT_SECOND_FORM);
    EXPECT_EQ(e.hp, 8000);
    EXPECT_EQ(e.hitHalfW, 29);
    EXPECT_EQ(e.hitOffX, 0);
    // The frame count, hp and the single entry in enemyList all carry over. The second form is the
    // same object changed in place, not a new spawn.
    EXPECT_EQ(e.frame, frame);
    EXPECT_EQ(e.partImage[0], stage6::MID_BOSS_CRAFT_SECOND_FORM);
    EXPECT_EQ(e.state, STATE_ACTIVE);
    EXPECT_EQ(count(enemyList), 1);
}

// Changing form, a heading that leans up or down becomes straight up or down.
struct Heading {
    // The cases are 300 -> 256, 512 -> 768 and 700 -> 768. Headings 100 and 900 stay as they are.
    int32_t before, after;
};

TEST_F(Stage6HeavyTest, ChangingFormTurnsTheHeadingStraightUpOrDown) {
    for (const Heading& h : {Heading{300, 256}, Heading{512, 768}, Heading{700, 768}, Heading{100, 100},
                             Heading{900, 900}}) {
        SCOPED_TRACE(h.before);
        GameObject& e = spawn(stage6::MID_BOSS_CRAFT, 0, 0, 512);
        frames(1);
        e.baseAngle = h.before;
        e.speed = 0;
        // hp 100 is far below 8000, so the next frame changes form. Speed 0 beforehand shows that
        // the change itself sets speed 60.
        e.hp = 100;
        frames(1);
        EXPECT_EQ(e.baseAngle, h.after);
        EXPECT_EQ(e.speed, 60);
        enemyList.clear();
    }
}

TEST_F(Stage6HeavyTest, MidBossOutOfTimeLeavesUntouchableWithTheThreeSigns) {
    for (int32_t kind : {stage6::MID_BOSS_CRAFT, stage6::MID_BOSS_CRAFT_SECOND_FORM}) {
        SCOPED_TRACE(kind);
        // The sign count checked below is absolute, so signs left by the previous case must go.
        signList.clear();
        GameObject& e = spawn(kind, 200, 0, 512);
        passUntil(e, [](GameObject& g) { return g.work0 == 2; }, 1400);
        // Both forms reach work0 2 at frame 1282. Each is spawned fresh, so the limit counts from
        // spawn whatever the form.
        EXPECT_EQ(e.frame, 1282);
        EXPECT_EQ(e.scale, 98);
        EXPECT_EQ(countNodes(signList), 3);
        passUntil(e, [](GameObject& g) { return g.work0 == 3; });
        EXPECT_EQ(e.baseAngle, 578);
        enemyList.clear();
    }
}

TEST_F(Stage6HeavyTest, MidBossLeavesItsWreckWhichClearsTheBullets) {
    // Shot down outright in its first form, it passes through its second on the way.
    for (int32_t kind : {stage6::MID_BOSS_CRAFT, stage6::MID_BOSS_CRAFT_SECOND_FORM}) {
        SCOPED_TRACE(kind);
        signList.clear();
        GameObject& e = spawn(kind, 100, 0, 512);
        frames(5);
        e.hp = -1;
        // With hp at -1, destroyEnemy starts the death. A first-form craft needs extra frames to
        // pass through its second form, which is why the loop below waits up to 5 frames.
        destroyEnemy(e, popupList);
        constexpr int32_t WRECK = stage6::MID_BOSS_CRAFT_WRECK;
        for (int32_t i = 0; i < 5 && count(enemyList, WRECK) == 0; ++i) frames(1);
        ASSERT_EQ(count(enemyList, WRECK), 1);
        GameObject& w = *objects(enemyList, WRECK).front();
        EXPECT_EQ(bulletCancelTimer, 20);
        EXPECT_EQ(w.scale, 98);
        // No signs on the frame the wreck appears; three signs one frame later.
        EXPECT_EQ(countNodes(signList), 0);
        frames(1);
        EXPECT_EQ(countNodes(signList), 3);
        // Tossed up a little, then falling ever faster.
        const int32_t y = w.y;
        frames(10);
        // A smaller y means the wreck moved up, so the toss comes first. Thirty frames later it is
        // below its starting height.
        EXPECT_LT(w.y, y);
        frames(30);
        EXPECT_GT(w.y, y);
        enemyList.clear();
        // bulletCancelTimer is reset so the next case sees a fresh 20.
        bulletCancelTimer = 0;
    }
}

TEST_F(Stage6HeavyTest, KnockedOffPartShowsItsWeaponAndTrailsSmoke) {
    for (int32_t stage : {1, 6}) {
        SCOPED_TRACE(stage);
        stageNumber = stage;
        debrisList.clear();
        // Param 2 shows up as animFrame 2 in both stage 1 and stage 6.
        GameObject& e = spawn(LOST_PART, 0, 0, 2);
        frames(1);
        EXPECT_EQ(e.animFrame, 2);
        EXPECT_EQ(e.scale, 98);
        // With stageFrame at 4, the next frame adds exactly one debris node. The part also drifts
        // left by the scroll speed plus one pixel.
        stageFrame = 4;
        const int32_t x = e.x;
        frames(1);
        EXPECT_EQ(e.x, x - scrollSpeed - PX);
        EXPECT_EQ(count(debrisList), 1);
        enemyList.clear();
    }
}

}  // namespace
}  // namespace zx::test

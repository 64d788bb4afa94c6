// Stage 1's boss, its attachments and what it launches, and the mid-boss in both forms.
#include "bosses/boss_fixture.h"

#include <set>

#include <cstdlib>

namespace zx::test {
namespace {

// Values of the body's phase in work0, as these tests read them.
constexpr int32_t HOVERING = 1;
constexpr int32_t DIVING = 2;
constexpr int32_t LAUNCHING = 3;

class Stage1BossTest : public BossTest {
protected:
    // Tests that run several cases in a loop call SetUp again so each case starts from a new
    // fixture.
    void SetUp() override {
        BossTest::SetUp();
        shieldShip();
    }

    // The stage start sets the stage-1 boss's full hit points by difficulty.
    static void playOn(int32_t level) {
        // Slot 1 of bossMaxHp holds 35000 on easy and 50000 on any other level, so half health is
        // 17500 or 25000.
        difficulty = level;
        bossMaxHp[1] = level == EASY ? 35000 : 50000;
    }

    // Both look the object up by kind on each call and expect it to be there.
    static GameObject& body() { return *find(bossList, BOSS_BODY); }
    static GameObject& part(int32_t kind) { return *find(bossPartList, kind); }

    static std::set<int32_t> bulletKinds() {
        // Gathers the kinds of the enemy bullets in flight, so a test can tell which weapons have
        // fired.
        std::set<int32_t> kinds;
        for (const GameObject* b = enemyBulletList.first; b != nullptr; b = b->next) kinds.insert(b->kind);
        return kinds;
    }
};

TEST_F(Stage1BossTest, BodyRisesAndHoversWithItsBob) {
    GameObject& b = spawn(BOSS_BODY, -158, 496, 512);
    frame();
    // Hit points and score match the 50000 of the level left by the fixture, and the body brings
    // three attachments with it.
    EXPECT_EQ(b.hp, 50000);
    EXPECT_EQ(b.points, 50000);
    EXPECT_EQ(count(bossPartList), 3);
    runUntil([&] { return b.work0 == HOVERING; });
    // work4 holds the hover line: once hovering, x and that line stay fixed while y bobs between
    // the line and sinTable[256] * 80 beyond it.
    EXPECT_LE(b.work4, 120 * PX);
    const int32_t x = b.x;
    const int32_t path = b.work4;
    int32_t low = b.y, high = b.y;
    for (int32_t i = 0; i < 64; ++i) {
        frame();
        EXPECT_EQ(b.x, x);
        EXPECT_EQ(b.work4, path);
        low = std::min(low, b.y);
        high = std::max(high, b.y);
    }
    EXPECT_EQ(low, path);
    EXPECT_EQ(high, path + sinTable[256] * 80);  // 10 pixels, less the table's rounding
    // Both turrets picked their first pattern on arrival.
    EXPECT_EQ(part(stage1::LEFT_TURRET).work6, 1);
    EXPECT_EQ(part(stage1::RIGHT_TURRET).work6, 1);
}

TEST_F(Stage1BossTest, FourthSweepOfTheLeftTurretSendsTheBodyDivingToLaunchItsArm) {
    GameObject& b = spawn(BOSS_BODY, -158, 496, 512);
    runUntil([&] { return b.work0 == DIVING; });
    // The left turret's sweep count in work5 reads 4 when the body starts its dive.
    EXPECT_EQ(part(stage1::LEFT_TURRET).work5, 4);
    runUntil([&] { return b.work0 == LAUNCHING && b.work5 == 2; });
    const GameObject* missile = find(bossList, stage1::ARM_MISSILE);
    ASSERT_NE(missile, nullptr);
    // Once launching reaches work5 == 2 the arm missile exists, and the arm image of 0 and the
    // short box of 76 show the arm is gone.
    EXPECT_EQ(b.partImage[0], 0);
    EXPECT_EQ(b.hit2HalfH, 76);
    frame();
    // The frame after launch the missile is active and heads at angle 768.
    EXPECT_EQ(missile->state, STATE_ACTIVE);
    EXPECT_EQ(missile->angle, 768);
    // The body climbs back with its long box, and the arm grows back.
    runUntil([&] { return b.work0 == HOVERING; });
    // The climb restores the long box of 93, and the arm image returns with its offset at 0 or
    // less.
    EXPECT_EQ(b.hit2HalfH, 93);
    runUntil([&] { return b.partImage[0] == 1; });
    EXPECT_LE(b.partDy[0], 0);
    // Back to hovering, the fans come, then the turret starts a new cycle.
    runUntil([&] { return part(stage1::LEFT_TURRET).work5 == 5; });
    EXPECT_EQ(b.work0, HOVERING);
    runUntil([&] { return part(stage1::LEFT_TURRET).work5 == 0; });
}

TEST_F(Stage1BossTest, FrontMountBreaksOnceInTheFirstFrameBelowHalf) {
    for (int32_t level : {EASY, NORMAL, SUPER_HARD}) {
        SetUp();
        playOn(level);
        // Half of the level's full hit points; the mount breaks only below it.
        const int32_t half = level == EASY ? 17500 : 25000;
        GameObject& b = spawn(BOSS_BODY, -158, 496, 512);
        runUntil([&] { return b.work0 == HOVERING; });
        GameObject& mount = part(stage1::FRONT_MOUNT);
        b.hp = half;
        // At exactly half the mount holds for three frames.
        frames(3);
        EXPECT_EQ(b.partImage[2], 0) << "level " << level;
        b.hp = half - 1;
        const int32_t effects = count(effectList);
        // One point below, the mount breaks in the next frame and adds effects, and the effect
        // count stays put over the following 20 frames, so the break happens once.
        frame();
        EXPECT_EQ(b.partImage[2], 1) << "level " << level;
        EXPECT_EQ(mount.animFrame, 1);
        const int32_t afterBreak = count(effectList);
        EXPECT_GT(afterBreak, effects);
        frames(20);
        EXPECT_EQ(count(effectList), afterBreak) << "level " << level;
        // While the body hovers, the opening spits pods.
        runUntil([&] { return find(bossList, stage1::POD) != nullptr; }, 200);
    }
}

TEST_F(Stage1BossTest, TurretsSwitchToTheSecondPatternMidSweep) {
    GameObject& b = spawn(BOSS_BODY, -158, 496, 512);
    // In the middle of the second sweep: the counters have moved on.
    runUntil([&] {
        // Waits for a point inside the left turret's second sweep, where work3 has reached 4, so
        // the switch has live counters to reset.
        return b.work0 == HOVERING && part(stage1::LEFT_TURRET).work5 == 1 && part(stage1::LEFT_TURRET).work1 == 0 &&
               part(stage1::LEFT_TURRET).work0 < 100;
    });
    GameObject& left = part(stage1::LEFT_TURRET);
    ASSERT_EQ(left.work3, 4);
    // One below the normal half of 25000.
    b.hp = 24999;
    frame();
    // Pattern 2 is set on both turrets in the same frame, with the sweep counters back at zero.
    EXPECT_EQ(left.work6, 2);
    EXPECT_EQ(left.work5, 0);
    EXPECT_EQ(left.work3, 0);
    EXPECT_EQ(left.work1, 0);
    EXPECT_EQ(left.work0, 127);  // restarted, and this frame's sweep step taken
    EXPECT_EQ(part(stage1::RIGHT_TURRET).work6, 2);
    frames(5);
    EXPECT_EQ(left.work6, 2);  // chosen once
}

TEST_F(Stage1BossTest, OnEasyOnlyTheTurretsPausesAndSingleShotsFire) {
    playOn(EASY);
    GameObject& b = spawn(BOSS_BODY, -158, 496, 512);
    // Clearing the bullets between the two runs keeps the first pattern's kind out of the second
    // check.
    frames(1800);
    EXPECT_GT(count(enemyBulletList), 0);
    EXPECT_EQ(bulletKinds(), std::set<int32_t>{32});
    enemyBulletList.clear();
    // 17000 is below the easy half of 17500, which brings the second pattern.
    b.hp = 17000;
    frames(1800);
    EXPECT_GT(count(enemyBulletList), 0);
    EXPECT_EQ(bulletKinds(), std::set<int32_t>{8});
}

TEST_F(Stage1BossTest, OnNormalTheBodysGunAndTheFansFireToo) {
    spawn(BOSS_BODY, -158, 496, 512);
    // Without playOn the body fires three kinds over 1800 frames.
    frames(1800);
    std::set<int32_t> kinds = bulletKinds();
    EXPECT_TRUE(kinds.contains(35));  // the body's gun
    EXPECT_TRUE(kinds.contains(30));  // sweeps and fans
    EXPECT_TRUE(kinds.contains(32));  // pause volleys
}

TEST_F(Stage1BossTest, BeatenBodyEndsTheStageAndPassesThroughState4) {
    GameObject& b = spawn(BOSS_BODY, -158, 496, 512);
    runUntil([&] { return b.work0 == HOVERING; });
    // Setting hp below zero before destroyEnemy starts the body's death.
    b.hp = -1;
    destroyEnemy(b, popupList);
    const int32_t y = b.y;
    // After 80 frames the body is still dying, the stage is over and it has sunk 40 pixels.
    frames(80);
    EXPECT_EQ(b.state, STATE_DYING);
    EXPECT_EQ(stagePhase, PHASE_OVER);
    EXPECT_EQ(b.y, y + 40 * PX);
    // Then it spends two frames in STATE_BOSS_4 and is gone on the third.
    frame();
    EXPECT_EQ(b.state, STATE_BOSS_4);
    frame();
    EXPECT_EQ(b.state, STATE_BOSS_4);
    frame();
    EXPECT_EQ(find(bossList, BOSS_BODY), nullptr);
}

TEST_F(Stage1BossTest, ArmMissileClimbsStopsAndHomes) {
    // The ship is set apart from the launch point so the homing turn has somewhere to point.
    ship().y = -100 * PX;
    GameObject& m = spawn(stage1::ARM_MISSILE, 0, 100, 768);
    frame();
    EXPECT_EQ(m.hp, 1000);
    const int32_t y = m.y;
    runUntil([&] { return m.work0 == 2; });
    // Phase 2 comes after the missile has moved to a smaller y with its heading unchanged.
    EXPECT_LT(m.y, y);
    EXPECT_EQ(m.angle, 768);
    // It turns by 6 a frame: after 60 frames it points at the ship.
    frames(60);
    EXPECT_LE(std::abs(angleDiff(angleTo(m.x, m.y, ship().x, ship().y), m.angle)), 6);
    runUntil([&] { return m.work0 == 3; });
    // Phase 3 fixes the speed at 70.
    EXPECT_EQ(m.speed, 70);
}

TEST_F(Stage1BossTest, PodHomesThenFliesStraightAfterItsFrame600) {
    GameObject& pod = spawn(stage1::POD, 200, 0, 512);
    frame();
    // The pod takes 150 hit points on its first frame and homes in phase 1.
    EXPECT_EQ(pod.hp, 150);
    frames(100);
    EXPECT_EQ(pod.work0, 1);
    // A frame of exactly 600 leaves it homing; only the frame that goes past 600 switches it.
    pod.frame = 600;
    frame();
    EXPECT_EQ(pod.work0, 1);
    // The frame that passes 600 still homes once, then the pod flies straight.
    ship().y = 200 * PX;
    const int32_t homing = pod.angle;
    frame();
    EXPECT_EQ(pod.work0, 2);
    // That last turn is at most 6 toward the ship as seen from the pod's position before this
    // frame's move, x - vx and y - vy.
    EXPECT_EQ(pod.angle, turnToward(angleTo(pod.x - pod.vx, pod.y - pod.vy, ship().x, ship().y), homing, 6));
    EXPECT_NE(pod.angle, homing);
    const int32_t heading = pod.angle;
    // From then on the heading stays fixed and the speed stays above 25.
    frames(40);
    EXPECT_EQ(pod.angle, heading);
    EXPECT_GT(pod.speed, 25);
}

TEST_F(Stage1BossTest, MidBossKilledFromFullHealthTurnsIntoTheSecondFormAndLeavesAWreck) {
    GameObject& m = spawn(MID_BOSS, 380, 0, 512);
    frames(5);
    // A kill straight from the first form still switches the kind to 6, keeps the negative hit
    // points and sets it dying.
    m.hp = -10;
    destroyEnemy(m, popupList);
    frame();
    EXPECT_EQ(m.kind, 6);
    EXPECT_EQ(m.state, STATE_DYING);
    EXPECT_EQ(m.hp, -10);
    // Two frames later it has left the boss list and one RECEDING_WRECK stands in its place.
    frames(2);
    EXPECT_FALSE(contains(bossList, &m));
    EXPECT_EQ(count(bossList, RECEDING_WRECK), 1);
}

TEST_F(Stage1BossTest, MidBossTimedOutAtFullHealthLeavesNoWreck) {
    GameObject& m = spawn(MID_BOSS, 380, 0, 512);
    frames(5);
    // Running the time out instead removes it within three frames with no wreck.
    bossTimeLeft = 0;
    frames(3);
    EXPECT_FALSE(contains(bossList, &m));
    EXPECT_EQ(count(bossList, RECEDING_WRECK), 0);
}

TEST_F(Stage1BossTest, SecondFormKeepsPositionAndFrameAndFiresEverything) {
    GameObject& m = spawn(MID_BOSS, 380, 0, 300);
    frames(100);
    const int32_t x = m.x, y = m.y, f = m.frame;
    // Dropping hit points to 5000 switches form in one frame while keeping position and frame
    // count, with a box of 40 and speed 60.
    m.hp = 5000;
    frame();
    EXPECT_EQ(m.kind, 6);
    EXPECT_EQ(m.x, x);
    EXPECT_EQ(m.y, y);
    EXPECT_EQ(m.frame, f);
    EXPECT_EQ(m.hitHalfW, 40);
    EXPECT_EQ(m.speed, 60);
    enemyBulletList.clear();
    // Over 400 frames the second form fires its cannon, fan gun and side guns.
    frames(400);
    std::set<int32_t> kinds = bulletKinds();
    EXPECT_TRUE(kinds.contains(15));  // cannon
    EXPECT_TRUE(kinds.contains(30));  // fan gun
    EXPECT_TRUE(kinds.contains(28));  // side-gun sweeps
    EXPECT_EQ(m.partImage[0], 5);
}

TEST_F(Stage1BossTest, BothMidBossFormsShadowOnceMoreInTheFrameTheirTimeRunsOut) {
    for (bool second : {false, true}) {
        SetUp();
        // Each pass rebuilds the fixture and, for the second form, switches form first with 6000
        // hit points.
        GameObject& m = spawn(5, 380, 0, 512);
        frames(5);
        if (second) {
            m.hp = 6000;
            frame();
            ASSERT_EQ(m.kind, 6);
        }
        frames(300);
        ASSERT_EQ(m.work0, 1);
        // Frame 1281 makes the next frame the one that ends phase 1; with the ship off the
        // heading, the extra shadowing step must turn baseAngle, by no more than 8.
        m.frame = 1281;
        ship().y = m.y - 150 * PX;  // the target lies off its heading
        const int32_t heading = m.baseAngle;
        frame();
        EXPECT_EQ(m.work0, 2) << "form " << m.kind;
        EXPECT_NE(m.baseAngle, heading) << "form " << m.kind << ": its shadowing step ran once more";
        EXPECT_LE(std::abs(angleDiff(m.baseAngle, heading)), 8) << "form " << m.kind;
    }
}

TEST_F(Stage1BossTest, MidBossShadowsTheShipThenLeavesToTheLeft) {
    GameObject& m = spawn(MID_BOSS, 380, 0, 512);
    frames(400);
    // After 400 frames it is in phase 1 with work6 set, within 64 pixels of (80, 0), and firing
    // darts and sideways pellets.
    EXPECT_EQ(m.work0, 1);
    EXPECT_EQ(m.work6, 1);
    // It loiters about 320 pixels ahead of the ship, its least speed keeping it circling.
    EXPECT_NEAR(m.x / PX, 80, 64);
    EXPECT_NEAR(m.y / PX, 0, 64);
    EXPECT_GT(count(enemyBulletList, DART), 0);
    EXPECT_GT(count(enemyBulletList, SIDEWAYS_PELLET), 0);
    // In phase 3 work6 is cleared and the heading is 512 until it leaves the boss list.
    runUntil([&] { return m.work0 == 3; });
    EXPECT_EQ(m.work6, 0);
    EXPECT_EQ(m.baseAngle, 512);
    runUntil([&] { return !contains(bossList, &m); });
}

}  // namespace
}  // namespace zx::test

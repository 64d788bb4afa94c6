// Stage 2's boss through its four configurations, what it mounts and lets loose, the cruisers and the
// mid-boss in both forms.
#include "bosses/boss_fixture.h"
#include "bosses/boss_kinds.h"
#include "stages/stage2/stage2.h"
#include "world/bullet_kinds.h"

namespace zx::test {
namespace {

constexpr int32_t TRACKING = 1;
constexpr int32_t DIVING = 2;

class Stage2BossTest : public BossTest {
protected:
    void SetUp() override {
        BossTest::SetUp();
        stageNumber = 2;
        shieldShip();
    }

    static GameObject& body() { return *find(bossList, BOSS_BODY); }

    // The body in configuration c, back on screen with that configuration's parts mounted.
    static GameObject& bodyIn(int32_t configuration) {
        GameObject& b = spawn(BOSS_BODY, 300, 496, 512);
        constexpr int32_t HP[5] = {0, 60000, 44000, 37000, 20000};
        for (int32_t c = 2; c <= configuration; ++c) {
            frame();
            b.hp = HP[c];
            runUntil([&] { return b.work6 == c && b.work2 == 1; });
        }
        runUntil([&] { return step(b) == TRACKING; });
        return b;
    }
};

TEST_F(Stage2BossTest, BodyEntersFromTheBottomRightAndStartsTheFight) {
    GameObject& b = spawn(BOSS_BODY, 300, 496, 512);
    frame();
    EXPECT_EQ(stagePhase, PHASE_BOSS);
    EXPECT_EQ(b.hp, 60000);
    EXPECT_EQ(b.points, 60000);
    EXPECT_EQ(b.work6, 1);
    EXPECT_EQ(count(bossPartList), 1);
    EXPECT_EQ(find(bossPartList, stage2::ARMOUR_GUN)->vx, 17);
    frame();
    EXPECT_LT(b.y, 496 * PX);  // no start delay: it moves from its first active frame
    runUntil([&] { return step(b) == TRACKING; });
    EXPECT_LE(b.y, 112 * PX);
    EXPECT_EQ(b.speed, 0);
}

// One hit from 46000 to 37000 crosses two lines; the configuration follows one step per frame,
// and each change sends the body diving, untouchable, with the fanfare.
TEST_F(Stage2BossTest, CrossingTwoLinesAdvancesOneConfigurationPerFrame) {
    GameObject& b = bodyIn(1);
    b.hp = 37000;
    frame();
    EXPECT_EQ(b.work6, 2);
    EXPECT_EQ(step(b), DIVING);
    EXPECT_EQ(b.scale, 98);
    EXPECT_EQ(b.partImage[0], 0);
    frame();
    EXPECT_EQ(b.work6, 3);
    frame();
    EXPECT_EQ(b.work6, 3);
    // The armour gun broke away when the body fell below its line.
    EXPECT_EQ(count(bossPartList, stage2::ARMOUR_GUN), 0);
}

TEST_F(Stage2BossTest, DivingBodyCannotRamTheShip) {
    GameObject& b = bodyIn(1);
    hurtTimer = 0;
    b.hp = 44000;
    frame();
    ASSERT_EQ(b.scale, 98);
    ship().x = b.x;
    ship().y = b.y;
    const int32_t energy = ship().hp;
    frame();
    EXPECT_EQ(ship().hp, energy);
}

TEST_F(Stage2BossTest, EachConfigurationMountsItsPartsOnReentry) {
    struct Case {
        int32_t configuration;
        std::vector<int32_t> parts;
        int32_t box1W, box2W;
    };
    const Case cases[] = {
        {2, {stage2::FRONT_POD_MOUNT, stage2::REAR_POD_MOUNT, stage2::LOWER_POD_MOUNT}, 114, 44},
        {3, {stage2::CANNON}, 78, 0},
        {4, {stage2::LAUNCHER}, 14, 51},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.configuration);
        GameObject& b = bodyIn(c.configuration);
        EXPECT_EQ(b.scale, 100);
        EXPECT_EQ(b.hitHalfW, c.box1W);
        EXPECT_EQ(b.hit2HalfW, c.box2W);
        std::vector<int32_t> kinds;
        for (const GameObject* p : nodesOf(bossPartList)) kinds.push_back(p->kind);
        EXPECT_EQ(kinds, c.parts);
        TearDown();
        SetUp();
    }
}

// Below 41250 the three pods break away as free pods, which hold the body's speed down while they
// live; the cannon of configuration 3 sends them away.
TEST_F(Stage2BossTest, PodsBreakAwayAndTheCannonSendsThemOff) {
    GameObject& b = bodyIn(2);
    b.hp = 41000;
    frame();
    EXPECT_EQ(count(bossPartList), 0);
    EXPECT_EQ(count(bossList, stage2::FREE_FRONT_POD), 1);
    EXPECT_EQ(count(bossList, stage2::FREE_REAR_POD), 1);
    EXPECT_EQ(count(bossList, stage2::FREE_LOWER_POD), 1);
    EXPECT_EQ(b.hitHalfW, 35);  // the bare body's boxes
    frame();
    EXPECT_EQ(spawnBlock[0], 2);
    EXPECT_EQ(spawnBlock[1], 2);
    EXPECT_EQ(spawnBlock[2], 2);
    b.hp = 37000;
    runUntil([&] { return count(bossPartList, stage2::CANNON) == 1 && spawnBlock[3] == 200; });
    frame();
    for (int32_t kind : {stage2::FREE_FRONT_POD, stage2::FREE_REAR_POD, stage2::FREE_LOWER_POD}) {
        EXPECT_GE(step(*find(bossList, kind)), 2) << kind;  // sent off
    }
}

TEST_F(Stage2BossTest, LauncherFiresHomingMissilesWhileTheBodyTracks) {
    bodyIn(4);
    runUntil([] { return count(bossList, stage2::BOSS_MISSILE) > 0; });
    GameObject* missile = find(bossList, stage2::BOSS_MISSILE);
    frame();
    EXPECT_EQ(missile->hp, 600);
    EXPECT_EQ(body().partImage[1], 11);
}

TEST_F(Stage2BossTest, BodyDeathEndsTheStage) {
    GameObject& b = bodyIn(4);
    b.hp = -1;
    destroyEnemy(b, popupList);
    frame();
    EXPECT_EQ(stagePhase, PHASE_OVER);
    EXPECT_EQ(count(bossPartList), 0);
    runUntil([&] { return !contains(bossList, &b); }, 200);
}

// A cruiser that dies right of 160 pixels comes back from the edge on its side, with its band.
TEST_F(Stage2BossTest, CruiserIsReplacedOnlyRightOf160Pixels) {
    struct Case {
        int32_t x, y;
        bool replaced;
        int32_t fromY;
    };
    for (const Case& c : {Case{200, -100, true, -300}, Case{200, 100, true, 300}, Case{160, -100, false, 0}}) {
        SCOPED_TRACE(c.x);
        GameObject& cruiser = spawn(stage2::CRUISER, 280, 300, 140);
        frame();
        cruiser.x = c.x * PX;
        cruiser.y = cruiser.work4 = c.y * PX;
        cruiser.state = STATE_DYING;
        cruiser.phase = 0;
        // The sinking moves it down by 10 pixels; keep it where the case puts it until its last
        // frame, in which it is replaced and goes.
        for (int32_t i = 0; i < 20; ++i) {
            frame();
            cruiser.x = c.x * PX;
        }
        frame();
        EXPECT_EQ(bulletCancelTimer, 20);
        frame();
        GameObject* next = nullptr;
        for (GameObject* p : nodesOf(bossList, stage2::CRUISER)) {
            if (p != &cruiser) next = p;
        }
        EXPECT_EQ(next != nullptr, c.replaced);
        if (next != nullptr) {
            EXPECT_EQ(next->y, c.fromY * PX);
            EXPECT_EQ(next->work1, 140);  // the band
        }
        TearDown();
        SetUp();
    }
}

TEST_F(Stage2BossTest, CruiserRisesIntoItsBandAndFansTheScreen) {
    GameObject& c = spawn(stage2::CRUISER, 280, 300, 140);
    runUntil([&] { return step(c) == 1; });  // settled in its band
    EXPECT_LT(std::abs(c.work4), 140 * PX);
    runUntil([&] { return count(enemyBulletList, GREEN_BIG_ORB) > 0; });
    EXPECT_EQ(count(enemyBulletList, GREEN_BIG_ORB), 32);
}

// The mid-boss holds the timeline in both forms; at 7000 it turns into the second form with its two
// gun pods. Only the second form leaves a wreck.
TEST_F(Stage2BossTest, MidBossChangesFormAndOnlyTheSecondLeavesAWreck) {
    struct Case {
        bool secondForm;
        int32_t wrecks;
    };
    for (const Case& c : {Case{false, 0}, Case{true, 1}}) {
        SCOPED_TRACE(c.secondForm);
        GameObject& m = spawn(MID_BOSS, 380, 0, 512);
        frame();
        EXPECT_EQ(m.hp, 14000);
        EXPECT_EQ(timelineHold, 20);
        if (c.secondForm) {
            m.hp = 7000;
            frame();
            EXPECT_EQ(m.kind, MID_BOSS_SECOND_FORM);
            EXPECT_EQ(m.angle, 768);
            EXPECT_EQ(count(bossPartList, stage2::GUN_POD), 1);
            EXPECT_EQ(count(bossPartList, stage2::SECOND_GUN_POD), 1);
            frame();
            EXPECT_EQ(timelineHold, 20);
        }
        // Killed outright (by the time-out, say) with hit points still above the change.
        m.state = STATE_DYING;
        m.phase = 0;
        runUntil([&] { return !contains(bossList, &m); }, 10);
        EXPECT_EQ(count(bossList, RECEDING_WRECK), c.wrecks);
        TearDown();
        SetUp();
    }
}

TEST_F(Stage2BossTest, MidBossLeavesOnceItsTimeIsUp) {
    GameObject& m = spawn(MID_BOSS, 380, 0, 512);
    runUntil([&] { return step(m) == 1; });  // charging
    m.frame = 1281;
    frame();
    EXPECT_EQ(step(m), 2);
    runUntil([&] { return step(m) == 3; });
    EXPECT_EQ(m.work6, 0);
}

TEST_F(Stage2BossTest, SecondFormGunPodsFireOnlyWhileItShadowsTheShip) {
    GameObject& m = spawn(MID_BOSS, 200, 0, 512);
    frame();
    m.hp = 7000;
    frame();
    frames(50);
    EXPECT_EQ(m.work6, 0);
    EXPECT_EQ(count(enemyBulletList), 0);
    runUntil([&] { return m.work6 == 1; });
    runUntil([] {
        return count(enemyBulletList, ZIG_ZAG_BURST) + count(enemyBulletList, THREE_STEP_HUNTER) > 0;
    });
}

}  // namespace
}  // namespace zx::test

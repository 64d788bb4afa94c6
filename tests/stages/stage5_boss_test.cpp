// Stage 5's fortress, its guns, hatches and rotary gun; the mid-boss train and its front car; the
// battleships' runners.
#include "bosses/boss_fixture.h"
#include "world/fixed.h"

#include <functional>

namespace zx::test {
namespace {

constexpr int32_t GUNS = 2;  // the body's sub-sprite whose cell counts its guns
constexpr int32_t FIGHTING = 1;

class Stage5BossTest : public BossTest {
protected:
    void SetUp() override {
        BossTest::SetUp();
        stageNumber = 5;
        shieldShip();
    }

    static GameObject& body() { return *find(bossList, 1); }

    static void destroy(GameObject& o) { destroyEnemy(o, popupList); }

    // Destroys every fortress gun and runs their two death frames.
    static void shootOffTheGuns() {
        for (GameObject* g : nodesOf(bossList, 17)) destroy(*g);
        frames(2);
    }

    // Bullets of a kind fired in one frame.
    static int32_t firedIn(const std::function<void()>& step, int32_t kind) {
        const int32_t before = count(enemyBulletList, kind);
        step();
        return count(enemyBulletList, kind) - before;
    }
};

TEST_F(Stage5BossTest, FortressRisesWithItsMountsAndPublishesItsPosition) {
    GameObject& b = spawn(1, 280, 520, 512);
    frame();
    EXPECT_EQ(stagePhase, PHASE_BOSS);
    EXPECT_EQ(b.hp, 80000);
    EXPECT_EQ(count(bossPartList, 3), 3);
    EXPECT_EQ(count(bossPartList, 4), 1);
    EXPECT_EQ(count(bossList, 17), 3);
    EXPECT_EQ(b.partFrame[GUNS], 2);
    runUntil([&] { return b.partAngle[GUNS] == 1; });
    EXPECT_LT(b.y, 210 * PX);
    EXPECT_EQ(spawnBlock[0], b.x);
    EXPECT_EQ(spawnBlock[1], b.y);
    EXPECT_EQ(spawnBlock[2], b.y + 95 * PX);
    // The guns ride their mounts, turned with the body.
    for (const GameObject* g : nodesOf(bossList, 17)) {
        EXPECT_EQ(g->x, rotateOffsetX(b.x, g->vx, g->vy, b.angle));
        EXPECT_EQ(g->y, rotateOffsetY(b.y, g->vx, g->vy, b.angle));
    }
}

TEST_F(Stage5BossTest, ModesCycleEveryFourHundredFrames) {
    GameObject& b = spawn(1, 280, 520, 512);
    std::vector<int32_t> modes;
    for (int32_t i = 0; i < 5; ++i) {
        runUntil([&] { return b.frame == 400 * i + 1; });
        modes.push_back(b.work6);
    }
    EXPECT_EQ(modes, (std::vector<int32_t>{1, 2, 3, 4, 1}));
}

TEST_F(Stage5BossTest, TheGunCounterStopsAtZeroAndDoublesTheRotaryCross) {
    GameObject& b = spawn(1, 280, 520, 512);
    frame();
    GameObject& rotary = *find(bossPartList, 4);
    // One volley, fired with the fortress held in the middle of the screen so that no shot is
    // refused for being off it.
    auto volley = [&] {
        runUntil([&] { return rotary.work0 != 0 && (rotary.frame + 1) % firePeriodE(10) == 0; });
        b.x = b.y = 0;
        return firedIn(frame, 27);
    };
    EXPECT_EQ(volley(), 4);
    shootOffTheGuns();
    EXPECT_EQ(count(bossList, 17), 0);
    frame();
    EXPECT_EQ(b.partFrame[GUNS], 0);
    EXPECT_EQ(volley(), 8);
}

TEST_F(Stage5BossTest, UpperCannonChargesMoreOftenAsGunsFall) {
    GameObject& b = spawn(1, 280, 520, 512);
    frame();
    shootOffTheGuns();
    runUntil([&] { return b.partAngle[GUNS] == 1 && b.work3 == 0 && b.frame % firePeriodE(60) == 1; });
    // The next frame that is a multiple of the period starts a charge; four cells later it fires.
    runUntil([&] { return b.work3 == 1; });
    EXPECT_EQ(b.frame % firePeriodE(60), 0);
    const int32_t bursts = count(enemyBulletList, 22);
    EXPECT_GE(runUntil([&] { return b.work3 == 0; }), 8);
    EXPECT_EQ(count(enemyBulletList, 22), bursts + 1);
}

TEST_F(Stage5BossTest, AFortressGunScoresNothingAndCountsTheBodyDown) {
    GameObject& b = spawn(1, 280, 520, 512);
    frames(10);
    stagePhase = PHASE_PLAY;  // kills would score in normal play
    GameObject& gun = *find(bossList, 17);
    EXPECT_EQ(gun.scoreMultiplier, 1);
    EXPECT_EQ(gun.hp, 4800);
    destroy(gun);
    EXPECT_EQ(score, 0);
    EXPECT_EQ(countNodes(popupList), 0);
    frames(2);
    EXPECT_FALSE(contains(bossList, &gun));
    EXPECT_EQ(b.partFrame[GUNS], 1);
}

TEST_F(Stage5BossTest, HatchesReleaseMissilesInTheLaterModes) {
    GameObject& b = spawn(1, 280, 520, 512);
    ship().y = 240 * PX;  // below every hatch
    runUntil([&] { return b.work6 == 3; });
    runUntil([&] { return count(bossList, 9) > 0; }, 100);
    GameObject& release = *find(bossList, 9);
    frames(2);  // its start, then its first ride below the hatch
    EXPECT_EQ(release.x, spawnBlock[0] + (-141 + 34 * (release.work0 - 1)) * PX);
    EXPECT_EQ(release.y, spawnBlock[1] + 98 * PX);
    EXPECT_EQ(release.scale, 98);
    runUntil([&] { return count(enemyList, 25) > 0; }, 30);
    EXPECT_EQ(find(enemyList, 25)->angle, 256);
}

TEST_F(Stage5BossTest, BodyDyingEndsTheFightAndTakesItsGunsWithIt) {
    GameObject& b = spawn(1, 280, 520, 512);
    frames(10);
    destroy(b);
    frame();
    EXPECT_EQ(stagePhase, PHASE_OVER);
    EXPECT_EQ(bulletCancelTimer, 20);
    frame();
    EXPECT_EQ(count(bossList, 17), 0);
    EXPECT_EQ(count(bossPartList), 0);
    runUntil([&] { return !contains(bossList, &b); }, 100);
}

TEST_F(Stage5BossTest, TrainHoldsTheTimelineAndStopsOnceIn) {
    GameObject& t = spawn(5, -500, 172, 512);
    frame();
    EXPECT_EQ(timelineHold, 20);
    EXPECT_EQ(t.hp, 22000);
    EXPECT_EQ(count(bossPartList, 6), 9);
    EXPECT_EQ(count(bossPartList, 7), 9);
    EXPECT_EQ(count(bossPartList, 8), 9);
    EXPECT_EQ(count(bossPartList, 9), 1);
    EXPECT_EQ(count(bossPartList, 11), 1);
    runUntil([&] { return t.work0 == FIGHTING; });
    EXPECT_EQ(t.speed, 0);
    EXPECT_GT(t.x, 40 * PX);
}

TEST_F(Stage5BossTest, TrainLeavesNoWreckButItsFrontCarDoes) {
    GameObject& t = spawn(5, -500, 172, 512);
    runUntil([&] { return t.work0 == FIGHTING; });
    const int32_t frameAtDeath = t.frame;
    destroy(t);
    frames(3);
    EXPECT_FALSE(contains(bossList, &t));
    EXPECT_EQ(count(bossList, 12), 0);
    GameObject* car = find(bossList, 6);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->frame, frameAtDeath + 1);  // the train's count, one active frame on
    EXPECT_EQ(car->hp, 20000);
    destroy(*car);
    frames(3);
    EXPECT_EQ(count(bossList, 6), 0);
    EXPECT_EQ(count(bossList, 12), 1);
}

TEST_F(Stage5BossTest, FrontCarLoopsOutTurnsAboutAndComesBackToHunt) {
    GameObject& c = spawn(6, 59, 119, 512);
    frame();
    EXPECT_EQ(count(bossPartList, 10), 1);
    runUntil([&] { return c.work1 == 1; });
    EXPECT_GT(c.x, 450 * PX);
    frame();
    EXPECT_EQ(c.hitOffX, -26);
    EXPECT_EQ(c.hit2OffX, 36);
    EXPECT_EQ(count(bossPartList, 11), 1);
    runUntil([&] { return c.work0 == FIGHTING; });
    EXPECT_LT(c.x, 320 * PX);
    EXPECT_EQ(timelineHold, 20);
}

TEST_F(Stage5BossTest, BattleshipLaunchesRunnersAndBreaksInTwoHalvesThatSinkAtTheirOwnPace) {
    GameObject& s = spawn(13, 200, -350, 512);
    frame();
    EXPECT_EQ(count(bossList, 16), 3);
    EXPECT_EQ(count(bossPartList, 5), 1);
    EXPECT_EQ(spawnBlock[0], 20);
    runUntil([&] { return s.work0 == FIGHTING; });
    runUntil([&] { return count(bossList, 11) > 0; }, 200);
    EXPECT_EQ(count(bossList, 10), 2);  // two runners of kind 10 come first, then one of 11
    const int32_t x = s.x, y = s.y;
    destroy(s);
    frames(2);
    GameObject* bow = find(bossList, 14);
    GameObject* stern = find(bossList, 15);
    ASSERT_NE(bow, nullptr);
    ASSERT_NE(stern, nullptr);
    // Each has sunk in the frame it appeared, the stern two steps.
    EXPECT_EQ(bow->x, x - 130 * PX - PX / 4);
    EXPECT_EQ(bow->y, y + PX / 2);
    EXPECT_EQ(stern->x, x + 127 * PX - PX / 2);
    EXPECT_EQ(stern->y, y + PX);
    EXPECT_EQ(count(bossList, 16), 0);
    frames(40);
    EXPECT_EQ(count(bossList, 15), 0);
    EXPECT_EQ(count(bossList, 14), 1);
    frames(41);
    EXPECT_EQ(count(bossList, 14), 0);
}

TEST_F(Stage5BossTest, RunnerWaitsBeyondTheLeftEdgeAndReturnsAsADropIn) {
    struct Case {
        int32_t kind, param, enemy, y;
    };
    for (const Case& c : {Case{10, 0, 16, -232}, Case{10, 1, 16, -118}, Case{11, 512, 17, -232}}) {
        enemyList.clear();
        bossList.clear();
        GameObject& r = spawn(c.kind, 200, -100, c.param);
        runUntil([&] { return r.x < -400 * PX; });
        frame();
        const int32_t stoppedAt = r.x;
        for (int32_t i = 0; i < 80; ++i) {
            frame();
            EXPECT_EQ(r.x, stoppedAt);
        }
        runUntil([&] { return count(enemyList, c.enemy) > 0; }, 5);
        const GameObject& e = *find(enemyList, c.enemy);
        EXPECT_EQ(e.x, -400 * PX) << c.kind << " " << c.param;
        EXPECT_EQ(e.y, c.y * PX) << c.kind << " " << c.param;
        EXPECT_EQ(e.hp, 200);
    }
}

}  // namespace
}  // namespace zx::test

// Stage 5's fortress, its guns, hatches and rotary gun; the mid-boss train and its front car; the
// battleships' runners.
#include "bosses/boss_fixture.h"
#include "bosses/boss_kinds.h"
#include "enemies/enemy_kinds.h"
#include "stages/stage5/stage5.h"
#include "world/bullet_kinds.h"
#include "world/fixed.h"

#include <functional>

namespace zx::test {
namespace {

constexpr int32_t GUNS = 2;  // the body's sub-sprite whose cell counts its guns
// The train, the front car and the battleship all use work0 1 for the state these tests wait on.
constexpr int32_t FIGHTING = 1;

// Each stage 5 test starts from the base fixture with stageNumber set to 5 and the ship shielded.
class Stage5BossTest : public BossTest {
protected:
    void SetUp() override {
        BossTest::SetUp();
        stageNumber = 5;
        shieldShip();
    }

    // Dereferences without a check, so it may only be called while a BOSS_BODY is in bossList.
    static GameObject& body() { return *find(bossList, BOSS_BODY); }

    static void destroy(GameObject& o) { destroyEnemy(o, popupList); }

    // Destroys every fortress gun and runs their two death frames.
    static void shootOffTheGuns() {
        // The loop walks a vector snapshot taken by nodesOf, not bossList itself.
        for (GameObject* g : nodesOf(bossList, stage5::FORTRESS_GUN)) destroy(*g);
        frames(2);
    }

    // Bullets of a kind fired in one frame.
    static int32_t firedIn(const std::function<void()>& step, int32_t kind) {
        // This is a net count, so bullets of the kind removed during the step lower the result.
        const int32_t before = count(enemyBulletList, kind);
        step();
        return count(enemyBulletList, kind) - before;
    }
};

TEST_F(Stage5BossTest, FortressRisesWithItsMountsAndPublishesItsPosition) {
    GameObject& b = spawn(BOSS_BODY, 280, 520, 512);
    frame();
    EXPECT_EQ(stagePhase, PHASE_BOSS);
    EXPECT_EQ(b.hp, 80000);
    EXPECT_EQ(count(bossPartList, stage5::HATCH), 3);
    EXPECT_EQ(count(bossPartList, stage5::ROTARY_GUN), 1);
    EXPECT_EQ(count(bossList, stage5::FORTRESS_GUN), 3);
    // The cell holds the number of guns minus one, stopping at zero: 3 guns give 2, 2 give 1, and
    // none give 0.
    EXPECT_EQ(b.partFrame[GUNS], 2);
    // A value of 1 in partAngle[GUNS] marks the fortress as fully risen. By then it must be above
    // 210 pixels and publishing its position, with spawnBlock[2] 95 pixels below it.
    runUntil([&] { return b.partAngle[GUNS] == 1; });
    EXPECT_LT(b.y, 210 * PX);
    EXPECT_EQ(spawnBlock[0], b.x);
    EXPECT_EQ(spawnBlock[1], b.y);
    EXPECT_EQ(spawnBlock[2], b.y + 95 * PX);
    // The guns ride their mounts, turned with the body.
    for (const GameObject* g : nodesOf(bossList, stage5::FORTRESS_GUN)) {
        // A gun's vx and vy hold its mount offset, which is rotated by the body's angle around the
        // body's position.
        EXPECT_EQ(g->x, rotateOffsetX(b.x, g->vx, g->vy, b.angle));
        EXPECT_EQ(g->y, rotateOffsetY(b.y, g->vx, g->vy, b.angle));
    }
}

TEST_F(Stage5BossTest, ModesCycleEveryFourHundredFrames) {
    GameObject& b = spawn(BOSS_BODY, 280, 520, 512);
    std::vector<int32_t> modes;
    for (int32_t i = 0; i < 5; ++i) {
        // Frames 1, 401, 801, 1201 and 1601 fall into modes 1, 2, 3 and 4, then wrap back to 1.
        runUntil([&] { return b.frame == 400 * i + 1; });
        modes.push_back(b.work6);
    }
    EXPECT_EQ(modes, (std::vector<int32_t>{1, 2, 3, 4, 1}));
}

TEST_F(Stage5BossTest, TheGunCounterStopsAtZeroAndDoublesTheRotaryCross) {
    GameObject& b = spawn(BOSS_BODY, 280, 520, 512);
    frame();
    GameObject& rotary = *find(bossPartList, stage5::ROTARY_GUN);
    // One volley, fired with the fortress held in the middle of the screen so that no shot is
    // refused for being off it.
    auto volley = [&] {
        // Waits until the rotary gun is active and the next frame is a multiple of its firing
        // period, so that frame fires one volley.
        runUntil([&] { return rotary.work0 != 0 && (rotary.frame + 1) % firePeriodE(10) == 0; });
        b.x = b.y = 0;
        return firedIn(frame, GREEN_BOLT);
    };
    EXPECT_EQ(volley(), 4);
    shootOffTheGuns();
    EXPECT_EQ(count(bossList, stage5::FORTRESS_GUN), 0);
    // One more frame lets the counter cell drop to 0 before the doubled volley is measured: 4
    // shots become 8.
    frame();
    EXPECT_EQ(b.partFrame[GUNS], 0);
    EXPECT_EQ(volley(), 8);
}

TEST_F(Stage5BossTest, UpperCannonChargesMoreOftenAsGunsFall) {
    GameObject& b = spawn(BOSS_BODY, 280, 520, 512);
    frame();
    shootOffTheGuns();
    // With the guns gone, this waits for a risen, idle fortress one frame past a multiple of the
    // period. The next multiple must then start the charge, and the charge must last at least 8
    // frames before one RISING_BURST appears.
    runUntil([&] { return b.partAngle[GUNS] == 1 && b.work3 == 0 && b.frame % firePeriodE(60) == 1; });
    // The next frame that is a multiple of the period starts a charge; four cells later it fires.
    runUntil([&] { return b.work3 == 1; });
    EXPECT_EQ(b.frame % firePeriodE(60), 0);
    const int32_t bursts = count(enemyBulletList, stage5::RISING_BURST);
    EXPECT_GE(runUntil([&] { return b.work3 == 0; }), 8);
    EXPECT_EQ(count(enemyBulletList, stage5::RISING_BURST), bursts + 1);
}

TEST_F(Stage5BossTest, AFortressGunScoresNothingAndCountsTheBodyDown) {
    GameObject& b = spawn(BOSS_BODY, 280, 520, 512);
    frames(10);
    stagePhase = PHASE_PLAY;  // kills would score in normal play
    GameObject& gun = *find(bossList, stage5::FORTRESS_GUN);
    // The gun has multiplier 1 and 4800 hp, yet destroying it must add no score and no popup. Two
    // frames later it is gone and the counter has dropped from 2 to 1.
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
    GameObject& b = spawn(BOSS_BODY, 280, 520, 512);
    ship().y = 240 * PX;  // below every hatch
    runUntil([&] { return b.work6 == 3; });
    runUntil([&] { return count(bossList, stage5::HATCH_RELEASE) > 0; }, 100);
    GameObject& release = *find(bossList, stage5::HATCH_RELEASE);
    frames(2);  // its start, then its first ride below the hatch
    // The release's x depends on its hatch: work0 1 gives -141 pixels, 2 gives -107 and 3 gives
    // -73, each 98 pixels below the body.
    EXPECT_EQ(release.x, spawnBlock[0] + (-141 + 34 * (release.work0 - 1)) * PX);
    EXPECT_EQ(release.y, spawnBlock[1] + 98 * PX);
    EXPECT_EQ(release.scale, 98);
    runUntil([&] { return count(enemyList, stage5::SMALL_MISSILE) > 0; }, 30);
    // The missile must appear within 30 frames, heading at angle 256.
    EXPECT_EQ(find(enemyList, stage5::SMALL_MISSILE)->angle, 256);
}

TEST_F(Stage5BossTest, BodyDyingEndsTheFightAndTakesItsGunsWithIt) {
    GameObject& b = spawn(BOSS_BODY, 280, 520, 512);
    frames(10);
    destroy(b);
    frame();
    EXPECT_EQ(stagePhase, PHASE_OVER);
    // The guns and parts are gone one frame after the stage ends, and the body leaves within 100
    // frames.
    EXPECT_EQ(bulletCancelTimer, 20);
    frame();
    EXPECT_EQ(count(bossList, stage5::FORTRESS_GUN), 0);
    EXPECT_EQ(count(bossPartList), 0);
    runUntil([&] { return !contains(bossList, &b); }, 100);
}

TEST_F(Stage5BossTest, TrainHoldsTheTimelineAndStopsOnceIn) {
    // Spawned at x -500, the train must stop with speed 0 once it is past x 40 pixels.
    GameObject& t = spawn(stage5::TRAIN, -500, 172, 512);
    frame();
    EXPECT_EQ(timelineHold, 20);
    EXPECT_EQ(t.hp, 22000);
    // Nine each of wheels, pistons and rear wheels are mounted, with one set of rods and one
    // turret.
    EXPECT_EQ(count(bossPartList, stage5::WHEEL), 9);
    EXPECT_EQ(count(bossPartList, stage5::PISTON), 9);
    EXPECT_EQ(count(bossPartList, stage5::REAR_WHEEL), 9);
    EXPECT_EQ(count(bossPartList, stage5::RODS), 1);
    EXPECT_EQ(count(bossPartList, stage5::TURRET), 1);
    runUntil([&] { return t.work0 == FIGHTING; });
    EXPECT_EQ(t.speed, 0);
    EXPECT_GT(t.x, 40 * PX);
}

TEST_F(Stage5BossTest, TrainLeavesNoWreckButItsFrontCarDoes) {
    GameObject& t = spawn(stage5::TRAIN, -500, 172, 512);
    runUntil([&] { return t.work0 == FIGHTING; });
    const int32_t frameAtDeath = t.frame;
    destroy(t);
    frames(3);
    EXPECT_FALSE(contains(bossList, &t));
    EXPECT_EQ(count(bossList, RECEDING_WRECK), 0);
    GameObject* car = find(bossList, stage5::FRONT_CAR);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->frame, frameAtDeath + 1);  // the train's count, one active frame on
    // The front car takes over with its own 20000 hit points. Unlike the train, its death leaves a
    // RECEDING_WRECK within three frames.
    EXPECT_EQ(car->hp, 20000);
    destroy(*car);
    frames(3);
    EXPECT_EQ(count(bossList, stage5::FRONT_CAR), 0);
    EXPECT_EQ(count(bossList, RECEDING_WRECK), 1);
}

TEST_F(Stage5BossTest, FrontCarLoopsOutTurnsAboutAndComesBackToHunt) {
    GameObject& c = spawn(stage5::FRONT_CAR, 59, 119, 512);
    frame();
    EXPECT_EQ(count(bossPartList, stage5::WHEEL_SET), 1);
    // work1 becomes 1 once the car has looped out beyond x 450 pixels. On the next frame its hit
    // boxes are moved and its turret is mounted.
    runUntil([&] { return c.work1 == 1; });
    EXPECT_GT(c.x, 450 * PX);
    frame();
    EXPECT_EQ(c.hitOffX, -26);
    EXPECT_EQ(c.hit2OffX, 36);
    EXPECT_EQ(count(bossPartList, stage5::TURRET), 1);
    runUntil([&] { return c.work0 == FIGHTING; });
    // Back in FIGHTING, the car must be left of 320 pixels and holding the timeline again.
    EXPECT_LT(c.x, 320 * PX);
    EXPECT_EQ(timelineHold, 20);
}

TEST_F(Stage5BossTest, BattleshipLaunchesRunnersAndBreaksInTwoHalvesThatSinkAtTheirOwnPace) {
    GameObject& s = spawn(stage5::BATTLESHIP, 200, -350, 512);
    frame();
    EXPECT_EQ(count(bossList, stage5::BATTLESHIP_GUN), 3);
    EXPECT_EQ(count(bossPartList, stage5::LAUNCHER), 1);
    EXPECT_EQ(spawnBlock[0], 20);
    runUntil([&] { return s.work0 == FIGHTING; });
    runUntil([&] { return count(bossList, stage5::SECOND_RUNNER) > 0; }, 200);
    // Two RUNNERs must already be out when the first SECOND_RUNNER appears within 200 frames.
    EXPECT_EQ(count(bossList, stage5::RUNNER), 2);  // two first, then the second runner
    // The position is recorded before the destruction because the halves are placed from it: the
    // bow 130 pixels left and the stern 127 pixels right.
    const int32_t x = s.x, y = s.y;
    destroy(s);
    frames(2);
    GameObject* bow = find(bossList, stage5::SINKING_BOW);
    GameObject* stern = find(bossList, stage5::SINKING_STERN);
    ASSERT_NE(bow, nullptr);
    ASSERT_NE(stern, nullptr);
    // Each has sunk in the frame it appeared, the stern two steps.
    EXPECT_EQ(bow->x, x - 130 * PX - PX / 4);
    EXPECT_EQ(bow->y, y + PX / 2);
    EXPECT_EQ(stern->x, x + 127 * PX - PX / 2);
    EXPECT_EQ(stern->y, y + PX);
    EXPECT_EQ(count(bossList, stage5::BATTLESHIP_GUN), 0);
    // The stern is gone within 40 frames while the bow remains, and the bow is gone 41 frames
    // after that.
    frames(40);
    EXPECT_EQ(count(bossList, stage5::SINKING_STERN), 0);
    EXPECT_EQ(count(bossList, stage5::SINKING_BOW), 1);
    frames(41);
    EXPECT_EQ(count(bossList, stage5::SINKING_BOW), 0);
}

TEST_F(Stage5BossTest, RunnerWaitsBeyondTheLeftEdgeAndReturnsAsADropIn) {
    struct Case {
        int32_t kind, param, enemy, y;
    };
    // Params 0 and 1 of RUNNER bring a DROP_IN_BOMBER back at y -232 and -118 pixels.
    // SECOND_RUNNER brings a DROP_IN_GUNNER at -232. Each returns at x -400 pixels with 200 hp.
    for (const Case& c : {Case{stage5::RUNNER, 0, stage5::DROP_IN_BOMBER, -232},
                          Case{stage5::RUNNER, 1, stage5::DROP_IN_BOMBER, -118},
                          Case{stage5::SECOND_RUNNER, 512, stage5::DROP_IN_GUNNER, -232}}) {
        // Both lists are cleared so that each case's runner and enemy are the only ones found.
        enemyList.clear();
        bossList.clear();
        GameObject& r = spawn(c.kind, 200, -100, c.param);
        runUntil([&] { return r.x < -400 * PX; });
        // One extra frame lets the runner come to rest before the position it holds for 80 frames
        // is recorded.
        frame();
        const int32_t stoppedAt = r.x;
        for (int32_t i = 0; i < 80; ++i) {
            frame();
            EXPECT_EQ(r.x, stoppedAt);
        }
        // The enemy must appear within 5 frames after the 80-frame wait.
        runUntil([&] { return count(enemyList, c.enemy) > 0; }, 5);
        const GameObject& e = *find(enemyList, c.enemy);
        EXPECT_EQ(e.x, -400 * PX) << c.kind << " " << c.param;
        EXPECT_EQ(e.y, c.y * PX) << c.kind << " " << c.param;
        EXPECT_EQ(e.hp, 200);
    }
}

}  // namespace
}  // namespace zx::test

// Stage 4's boss with its arms and what it launches, the mid-boss in both forms, and the fleet of
// the boss list: battleships with their guns and halves, transports and drop pods.
#include "bosses/battleships.h"
#include "bosses/boss_fixture.h"
#include "bosses/boss_kinds.h"
#include "enemies/enemy_kinds.h"
#include "player/carriers.h"
#include "stages/stage4/stage4.h"
#include "world/bullet_kinds.h"

namespace zx::test {
namespace {

// These are the work0 values the body passes through in these tests. 0 is the value it holds again
// when a dive-out has finished.
constexpr int32_t FIGHTING = 1;
constexpr int32_t DIVING_OUT = 2;

// Each stage 4 test starts from the base fixture with stageNumber set to 4 and the ship shielded.
// Case loops rebuild the world with freshWorld() and SetUp().
class Stage4BossTest : public BossTest {
protected:
    void SetUp() override {
        BossTest::SetUp();
        stageNumber = 4;
        shieldShip();
    }

    // Frames of the boss managers with the enemy list too, for what the boss hands over to it.
    static void frameWithEnemies() {
        frame();
        // Runs after the boss managers, so objects they placed in enemyList this frame are also
        // stepped before the next check.
        enemyManager();
    }

    // Spawns the body at (480, 0) and runs frames until it reaches FIGHTING. The returned
    // reference stays valid only while the body remains in bossList.
    static GameObject& fightingBody() {
        GameObject& b = spawn(BOSS_BODY, 480, 0, 512);
        runUntil([&] { return b.work0 == FIGHTING; });
        return b;
    }
};

TEST_F(Stage4BossTest, BodyComesInFromTheRightAndStartsTheFight) {
    GameObject& b = spawn(BOSS_BODY, 480, 0, 512);
    frame();
    EXPECT_EQ(stagePhase, PHASE_BOSS);
    EXPECT_EQ(b.hp, 60000);
    EXPECT_EQ(b.work6, 1);
    ASSERT_NE(find(bossPartList, stage4::TWIN_BATTERY), nullptr);
    runUntil([&] { return b.work0 == FIGHTING; });
    EXPECT_LE(b.x, 280 * PX);
    EXPECT_EQ(b.speed, 0);
}

// Each configuration change dives the body out to the lower right; it comes back at (480, 120) with
// the next arms, and the last brings the twin warships.
struct Change {
    // Each hp is one below a line on the body's 60000 hit points: 44999 is below 45000 (three
    // quarters), 29999 below 30000 (half) and 14999 below 15000 (a quarter). Only the change into
    // configuration 2 shows 3 signs, and only the last brings 2 warships.
    int32_t hp, configuration, arm;
    int32_t signs, warships;
};

TEST_F(Stage4BossTest, ConfigurationChangesDiveOutAndMountTheNextArms) {
    for (const Change& c : {Change{44999, 2, stage4::FAN_BATTERY, 3, 0},
                            Change{29999, 3, stage4::EMITTER_LAUNCHER, 0, 0},
                            Change{14999, 4, stage4::FLAME_THROWER, 0, 2}}) {
        SCOPED_TRACE(c.configuration);
        freshWorld();
        SetUp();
        GameObject& b = fightingBody();
        // Starting from the previous configuration means crossing the line advances exactly one
        // step.
        b.work6 = c.configuration - 1;
        b.hp = c.hp;
        frame();
        EXPECT_EQ(b.work6, c.configuration);
        EXPECT_EQ(b.work0, DIVING_OUT);
        EXPECT_EQ(b.scale, 98);  // out of reach of the ship's shots while it changes
        runUntil([&] { return b.work0 == 0; });
        EXPECT_GE(b.x, 480 * PX);
        EXPECT_GE(b.y, 120 * PX);
        // The enemy manager must also run, so that the warships the body hands over are counted in
        // enemyList.
        frameWithEnemies();
        EXPECT_EQ(b.scale, 100);
        EXPECT_NE(find(bossPartList, c.arm), nullptr);
        EXPECT_EQ(countNodes(signList), c.signs);
        EXPECT_EQ(count(enemyList, stage4::LOWER_WARSHIP) + count(enemyList, stage4::UPPER_WARSHIP),
                  c.warships);
    }
}

TEST_F(Stage4BossTest, ArmsBreakAwayBelowTheirLinesWithThreeBursts) {
    GameObject& b = fightingBody();
    frame();
    ASSERT_NE(find(bossPartList, stage4::TWIN_BATTERY), nullptr);
    // The effect count is taken before the line is crossed, so at least three new effects must
    // come from the arm breaking away.
    int32_t effects = count(effectList);
    b.hp = 44999;
    frame();
    EXPECT_EQ(find(bossPartList, stage4::TWIN_BATTERY), nullptr);
    EXPECT_GE(count(effectList), effects + 3);
}

TEST_F(Stage4BossTest, BodyStandsStillWhileItDropsABombThatBecomesAMineWithItsHitPoints) {
    GameObject& b = fightingBody();
    runUntil([&] { return b.work5 > 0; });
    // The wanted speed is 0 while the attack runs.
    int32_t speed = b.speed;
    // The speed may never rise from one frame to the next until the BOMB appears, which must
    // happen within 40 frames.
    runUntil([&] {
        EXPECT_LE(b.speed, speed);
        speed = b.speed;
        return find(bossList, stage4::BOMB) != nullptr;
    }, 40);
    GameObject& bomb = *find(bossList, stage4::BOMB);
    frame();
    // The marker hp is set after the bomb's first frame, and the MINE found later must carry
    // exactly this value.
    bomb.hp = 123;
    runUntil([&] { return find(bossList, stage4::BOMB) == nullptr; }, 200);
    // One enemy-manager pass is needed before the mine can be found in enemyList.
    enemyManager();
    const GameObject* mine = find(enemyList, stage4::MINE);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->hp, 123);
}

TEST_F(Stage4BossTest, LastConfigurationRamsAcrossTheScreenAndBack) {
    GameObject& b = fightingBody();
    b.work6 = 4;
    // The peak speed starts at 0 and the leftmost x at the current x, so max and min capture the
    // extremes of the ram.
    int32_t top = 0, left = b.x;
    runUntil([&] { return b.work5 >= 20; }, 1000);
    runUntil([&] {
        top = std::max(top, b.speed);
        left = std::min(left, b.x);
        return b.work5 == 0;
    });
    EXPECT_EQ(top, 120);
    EXPECT_LT(left, -200 * PX);
    EXPECT_GE(b.x, 180 * PX);
}

TEST_F(Stage4BossTest, DeathEndsTheStageAndSinksTheBody) {
    GameObject& b = fightingBody();
    frame();
    // The death is started by setting state and phase directly instead of through destroyEnemy.
    b.state = STATE_DYING;
    b.phase = 0;
    frame();
    EXPECT_EQ(stagePhase, PHASE_OVER);
    EXPECT_EQ(count(bossPartList), 0);
    // The value runUntil returns is the number of frames run, so the body must take exactly 80
    // frames to sink.
    EXPECT_EQ(runUntil([&] { return count(bossList, BOSS_BODY) == 0; }), 80);
}

TEST_F(Stage4BossTest, TimeOutPutsTheBodyIntoItsDeath) {
    GameObject& b = fightingBody();
    // Runs out of time on the first frame, giving STATE_DYING, and only on the next frame ends the
    // stage.
    bossTimeLeft = 0;
    frame();
    EXPECT_EQ(b.state, STATE_DYING);
    frame();
    EXPECT_EQ(stagePhase, PHASE_OVER);
}

TEST_F(Stage4BossTest, FlameThrowerPublishesItsNozzleAndSpraysBlocksDuringTheRam) {
    GameObject& b = fightingBody();
    b.work6 = 4;
    // Mounted by hand at offset (-118, 3) on a body already in its last configuration. The two
    // frames that follow let the nozzle position be published as 72 pixels left of and 7 pixels
    // above the flame thrower.
    GameObject& flame = *spawnAttachedAny(stage4::FLAME_THROWER, bossPartList, -118, 3, 512, &b);
    frame();
    frame();
    EXPECT_EQ(spawnBlock[0], flame.x - 72 * PX);
    EXPECT_EQ(spawnBlock[1], flame.y - 7 * PX);
    runUntil([&] { return b.work5 >= 22; }, 1000);
    EXPECT_GT(count(enemyBulletList, BEAM_BLOCK), 0);
}

TEST_F(Stage4BossTest, EmitterFiresFourVolleysOfCurvingShotsAndGoes) {
    spawn(stage4::EMITTER, 0, 0, 1);
    frames(16);
    EXPECT_EQ(count(bossList, stage4::EMITTER), 1);
    frame();
    EXPECT_EQ(count(bossList, stage4::EMITTER), 0);
    // 24 shots make four volleys of six. The emitter is still there after 16 frames and gone on
    // the 17th.
    EXPECT_EQ(count(enemyBulletList, stage4::CURVING_SHOT), 24);
    for (const GameObject* s = enemyBulletList.first; s != nullptr; s = s->next) EXPECT_EQ(s->work3, 38);
}

// The mid-boss keeps its hit points when it unfolds, and the walker hunts only once it stands.
TEST_F(Stage4BossTest, MidBossUnfoldsIntoAWalkerThatHuntsOnlyOnceItStands) {
    GameObject& m = spawn(MID_BOSS, 380, 0, 512);
    frame();
    EXPECT_EQ(timelineHold, 20);
    m.hp = 9000;
    frame();
    EXPECT_EQ(m.kind, MID_BOSS_SECOND_FORM);
    EXPECT_EQ(m.hp, 9000);
    // Every frame of the unfolding, while animFrame is below 4, the walker must stay in work0 0.
    while (m.animFrame < 4) {
        EXPECT_EQ(m.work0, 0);
        frame();
    }
    EXPECT_EQ(m.partImage[1], 6);
    runUntil([&] { return m.work0 == 1; }, 200);
    m.state = STATE_DYING;
    m.phase = 0;
    frames(2);
    EXPECT_NE(find(bossList, RECEDING_WRECK), nullptr);
}

// Pods fall, slow down, and hand their hit points on to the enemy they carry.
struct Pod {
    // The hp is the pod's hit points after its first frame, and becomes is the enemy kind that
    // must replace it.
    int32_t kind, hp, becomes;
};

TEST_F(Stage4BossTest, DropPodsTurnIntoTheirEnemies) {
    for (const Pod& p :
         {Pod{stage4::DROP_POD, 160, stage4::POD_MISSILE}, Pod{stage4::SMALL_DROP_POD, 30, SEEKER}}) {
        SCOPED_TRACE(p.kind);
        GameObject& pod = spawn(p.kind, 0, -100, 512);
        frame();
        EXPECT_EQ(pod.hp, p.hp);
        // Lowering the hp by 5 shows the enemy inherits the pod's current hp: 160 becomes 155 and
        // 30 becomes 25.
        pod.hp -= 5;
        runUntil([&] { return count(bossList, p.kind) == 0; }, 200);
        enemyManager();
        const GameObject* e = find(enemyList, p.becomes);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->hp, p.hp - 5);
        // Clearing enemyList keeps the next case's find from returning the previous case's enemy.
        enemyList.clear();
    }
}

TEST_F(Stage4BossTest, UpperBattleshipHoldsTheTopLaneAndDropsPodsUntilItSinksInTwoHalves) {
    GameObject& s = spawn(stage4::BATTLESHIP, 200, -350, 512);
    frame();
    // The upper battleship sets spawnBlock[0] to 20 and spawnBlock[2] to 0, while the lower one
    // does the reverse.
    EXPECT_EQ(spawnBlock[0], 20);
    EXPECT_EQ(spawnBlock[2], 0);
    EXPECT_EQ(count(bossList, stage4::BATTLESHIP_GUN), 2);
    EXPECT_NE(find(bossPartList, stage4::ROTARY_GUN), nullptr);
    runUntil([&] { return count(bossList, stage4::SMALL_DROP_POD) > 0; }, 1000);
    s.state = STATE_DYING;
    s.phase = 0;
    frames(3);
    EXPECT_EQ(count(bossList, stage4::BATTLESHIP), 0);
    EXPECT_EQ(count(bossList, stage4::BATTLESHIP_GUN), 0);
    ASSERT_EQ(count(bossList, stage4::SINKING_BOW), 1);
    ASSERT_EQ(count(bossList, stage4::SINKING_STERN), 1);
    // The list is emptied so that each half can be timed on its own, without the original ship.
    bossList.clear();
    // Alone, each half sinks: the stern, run twice per frame, in half the time.
    for (int32_t kind : {stage4::SINKING_BOW, stage4::SINKING_STERN}) {
        spawn(kind, 0, 0, 512).state = STATE_DYING;
    }
    EXPECT_EQ(runUntil([&] { return count(bossList, stage4::SINKING_STERN) == 0; }), 41);
    // Counted from where the stern finished, so the bow sinks after 41 + 40 = 81 frames in all.
    EXPECT_EQ(runUntil([&] { return count(bossList, stage4::SINKING_BOW) == 0; }), 40);
}

TEST_F(Stage4BossTest, LowerBattleshipMountsAnAimedBatteryAndHoldsTheBottomLane) {
    spawn(stage4::BATTLESHIP, 200, 350, 0);
    frame();
    EXPECT_EQ(spawnBlock[2], 20);
    EXPECT_EQ(spawnBlock[0], 0);
    EXPECT_NE(find(bossPartList, stage4::AIMED_BATTERY), nullptr);
}

TEST_F(Stage4BossTest, BattleshipsAndTransportsLeaveAtOnceWhileACarrierIsOnTheField) {
    GameObject& s = spawn(stage4::BATTLESHIP, 200, -350, 512);
    GameObject& t = spawn(stage4::TRANSPORT, 480, 0, 512);
    runUntil([&] { return s.work0 == HOLDING && t.work0 == 1; }, 2000);
    // Both ships must react within two frames: the battleship to LEAVING and the transport to
    // work0 3.
    carrierPresence = 20;
    frames(2);
    EXPECT_EQ(s.work0, LEAVING);
    EXPECT_EQ(t.work0, 3);
}

TEST_F(Stage4BossTest, TransportFadesInAndHoldsTheLaneItSailsIn) {
    GameObject& t = spawn(stage4::TRANSPORT, 480, 0, 512);
    frame();
    // It starts at scale 50, reaches 100 within 200 frames, and mounts its TRANSPORT_MOUNT one
    // frame later.
    EXPECT_EQ(t.scale, 50);
    EXPECT_EQ(spawnBlock[1], 10);
    runUntil([&] { return t.scale == 100; }, 200);
    frame();
    EXPECT_NE(find(bossPartList, stage4::TRANSPORT_MOUNT), nullptr);
    runUntil([&] { return count(bossList, stage4::DROP_POD) > 0; }, 1000);
}

}  // namespace
}  // namespace zx::test

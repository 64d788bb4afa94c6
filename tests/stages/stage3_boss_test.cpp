// Stage 3's boss with its hatches and beam, the mid-boss in both forms, and the ground forces of the
// boss list: tanks, walkers and their shells, and the rubble generator.
#include "bosses/boss_fixture.h"
#include "bosses/boss_kinds.h"
#include "enemies/enemy_kinds.h"
#include "stages/stage3/stage3.h"
#include "world/bullet_kinds.h"

#include <initializer_list>

namespace zx::test {
namespace {

// Each stage 3 test starts from the base fixture's state with stageNumber set to 3 and
// shieldShip() applied. Tests that loop over cases call freshWorld() and then SetUp() again, so
// every case starts from that same state.
class Stage3BossTest : public BossTest {
protected:
    // The base setup runs first, and the stage number and ship shield are applied on top of
    // whatever state it prepares.
    void SetUp() override {
        BossTest::SetUp();
        stageNumber = 3;
        shieldShip();
    }

    // Dereferences the result of find without a check, so it may only be called while a BOSS_BODY
    // is in bossList.
    static GameObject& body() { return *find(bossList, BOSS_BODY); }

    // Counts the enemy bullets of one kind present at this moment, not a running total; callers
    // compare counts taken before and after.
    static int32_t bullets(int32_t kind) { return count(enemyBulletList, kind); }
};

TEST_F(Stage3BossTest, BodyComesDownPublishingItsPositionAndCyclesItsModes) {
    GameObject& b = spawn(BOSS_BODY, 280, -496, 512);
    frame();
    EXPECT_EQ(stagePhase, PHASE_BOSS);
    EXPECT_EQ(b.hp, 45000);
    EXPECT_EQ(count(bossPartList), 8);
    EXPECT_EQ(bossCharge, 0);
    struct Case {
        int32_t frame, mode;
    };
    // The cases must be in ascending frame order, because runUntil waits for the exact frame
    // counter. The mode steps every 300 frames: 300 gives 2, 600 gives 3, 900 gives 4 and 1200
    // gives 5, and 1500 wraps back to 1. Frame 299 checks the last frame before the first switch.
    for (Case c : {Case{1, 1}, {299, 1}, {300, 2}, {600, 3}, {900, 4}, {1200, 5}, {1500, 1}}) {
        runUntil([&] { return b.frame == c.frame; });
        EXPECT_EQ(b.work6, c.mode) << c.frame;
        EXPECT_EQ(spawnBlock[0], b.x);
        EXPECT_EQ(spawnBlock[1], b.y);
        EXPECT_LE(std::abs(b.x), 400 * PX);
        // Earlier frames are skipped because the body starts at y = -496 and is still descending.
        if (c.frame >= 300) {
            EXPECT_GT(b.y, -300 * PX) << c.frame;  // it has come down into the field
        }
    }
}

TEST_F(Stage3BossTest, BeamFiresOnlyAtFullChargeAndTheLampDrainsBetweenBeams) {
    GameObject& b = spawn(BOSS_BODY, 280, -496, 512);
    // Timing starts when mode 5 begins, and the first COLUMN_BEAM must come at least 48 frames
    // later, with bossCharge already at 3.
    runUntil([&] { return b.work6 == 5; });
    const int32_t start = b.frame;
    runUntil([&] { return bullets(stage3::COLUMN_BEAM) > 0; });
    EXPECT_EQ(bossCharge, 3);
    EXPECT_GE(b.frame - start, 48);
    // Every beam column sits 11 pixels left of the x the body publishes in spawnBlock[0].
    for (const GameObject* beam : nodesOf(enemyBulletList, stage3::COLUMN_BEAM)) EXPECT_EQ(beam->x, spawnBlock[0] - 11 * PX);
    runUntil([&] { return b.work5 == 0; });
    const int32_t ended = b.frame;
    runUntil([&] { return bossCharge == 0; });
    // A charge of 3 must drain in at most 3 steps of 8 frames, so 24 frames after work5 reaches 0.
    EXPECT_LE(b.frame - ended, 3 * 8);
    EXPECT_EQ(b.work4, 0);
}

// The lower hatches launch in mode 1, the upper ones in mode 3; a release rides the body for 20
// frames and becomes the craft it carries, in the place it rode to.
TEST_F(Stage3BossTest, HatchesLaunchReleasesThatTurnIntoCraft) {
    struct Case {
        int32_t mode, release, craft;
        int32_t dx[2], dy;
        int32_t door;  // the body's sub-sprite of the left hatch
    };
    // The mode 1 case checks the lower hatches, whose left release rides at (-123, 29) pixels from
    // the body. The mode 3 case checks the upper hatches, whose left release rides at (-106, -51),
    // using door sub-sprites 2 and 3.
    for (Case c : {Case{1, stage3::HATCH_RELEASE, stage3::DROPPING_BOMB, {-123, 121}, 29, 0},
                   Case{3, stage3::SECOND_HATCH_RELEASE, stage3::RISING_POD, {-106, 106}, -51, 2}}) {
        // TEST_F ran SetUp only once, so each case rebuilds the world and reapplies the stage
        // setup before spawning.
        freshWorld();
        SetUp();
        GameObject& b = spawn(BOSS_BODY, 280, -496, 512);
        // Releases launched while the body is still coming down from above the field leave it at once.
        runUntil([&] { return b.work6 == c.mode && b.y > -300 * PX && count(bossList, c.release) == 2; });
        std::vector<GameObject*> releases = nodesOf(bossList, c.release);
        const int32_t craftBefore = count(enemyList, c.craft);
        // Angle 0 marks the left release and angle 1 the right one, which is the order that dx is
        // indexed in below.
        EXPECT_EQ(releases[0]->angle, 0);
        EXPECT_EQ(releases[1]->angle, 1);
        frames(2);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(releases[i]->x, spawnBlock[0] + c.dx[i] * PX) << c.mode;
            EXPECT_EQ(releases[i]->y, spawnBlock[1] + c.dy * PX) << c.mode;
        }
        // The door pair animates in step: the left door's sub-sprite at cell 3 goes with the right
        // door at cell 7 while open, and 0 goes with 4 once closed again.
        runUntil([&] { return b.partFrame[c.door] == 3; });
        EXPECT_EQ(b.partFrame[c.door + 1], 7);
        // Compared against the count taken earlier, so craft of the same kind already in enemyList
        // do not satisfy the wait.
        runUntil([&] { return count(enemyList, c.craft) == craftBefore + 2; });
        EXPECT_EQ(count(bossList, c.release), 0);
        runUntil([&] { return b.partFrame[c.door] == 0; });
        EXPECT_EQ(b.partFrame[c.door + 1], 4);
    }
}

TEST_F(Stage3BossTest, DyingBodyEndsTheStageLosesItsPartsAndSinks) {
    GameObject& b = spawn(BOSS_BODY, 280, -496, 512);
    runUntil([&] { return b.frame == 100; });
    destroyEnemy(b, popupList);
    frame();
    EXPECT_EQ(stagePhase, PHASE_OVER);
    EXPECT_EQ(count(bossPartList), 0);
    EXPECT_EQ(bulletCancelTimer, 20);
    // The y is recorded at death because the last position the sinking body publishes is 80 * PX /
    // 2, that is 40 pixels, below it.
    const int32_t y = b.y;
    runUntil([&] { return !contains(bossList, &b); });
    EXPECT_EQ(spawnBlock[1], y + 80 * PX / 2);
}

TEST_F(Stage3BossTest, MidBossHoldsTheTimelineAndKeepsToItsRow) {
    GameObject& m = spawn(MID_BOSS, 380, 126, 512);
    frame();
    EXPECT_EQ(timelineHold, 20);
    EXPECT_EQ(m.hp, 18000);
    // Each of the three first-form parts must exist exactly once after the first frame.
    for (int32_t kind : {stage3::HULL_PLATE, stage3::MID_TURRET, stage3::MINE_LAYER}) {
        EXPECT_EQ(count(bossPartList, kind), 1) << kind;
    }
    // After 400 frames the mid-boss is still exactly on its 126-pixel row, and its x has stayed
    // between -80 and 280 pixels.
    frames(400);
    EXPECT_EQ(m.y, 126 * PX);
    EXPECT_GE(m.x, -80 * PX);
    EXPECT_LE(m.x, 280 * PX);
    EXPECT_GT(count(enemyBulletList), 0);
}

TEST_F(Stage3BossTest, MidBossChangesFormAtHalfItsHitPoints) {
    GameObject& m = spawn(MID_BOSS, 380, 126, 512);
    frames(100);
    // Setting hp to 9000, half of the 18000 it starts with, triggers the form change on the next
    // frame.
    m.hp = 9000;
    frame();
    EXPECT_EQ(m.kind, MID_BOSS_SECOND_FORM);
    EXPECT_EQ(m.hitHalfW, 38);
    EXPECT_EQ(m.partImage[1], 0);
    for (int32_t kind : {stage3::HULL_PLATE, stage3::MID_TURRET, stage3::MINE_LAYER}) {
        EXPECT_EQ(count(bossPartList, kind), 0) << kind;
    }
    for (int32_t kind : std::initializer_list<int32_t>{stage3::SHIELD, stage3::LOWER_MOUNT, stage3::ARM,
                                                       stage3::UPPER_MOUNT, stage3::SPINNER}) {
        EXPECT_EQ(count(bossPartList, kind), 1) << kind;
    }
    // The shield is gone while the form stalks and grows while it charges, raising its ram's cost.
    GameObject& shield = *find(bossPartList, stage3::SHIELD);
    // The extra frame after work0 becomes 1 lets the stalking state take effect before the
    // shield's scale is checked.
    runUntil([&] { return m.work0 == 1; });
    frame();
    EXPECT_EQ(shield.scale, 0);
    EXPECT_EQ(m.auxY, 0);
    runUntil([&] { return m.work6 == 1; });
    frames(9);
    EXPECT_EQ(shield.scale, 100);
    EXPECT_EQ(m.auxY, 2);
    EXPECT_EQ(m.partDy[0], -44 * PX);
}

TEST_F(Stage3BossTest, MidBossFormsLeaveWhenTheirTimeIsUpAndTheSecondLeavesAWreck) {
    struct Case {
        int32_t kind, leavingHeading;
    };
    for (Case c : {Case{MID_BOSS, 0}, Case{MID_BOSS_SECOND_FORM, 512}}) {
        freshWorld();
        SetUp();
        GameObject& m = spawn(MID_BOSS, 380, 126, 512);
        frame();
        // The hp is set only after the first frame, because that frame is when the mid-boss
        // receives its 18000 hit points, as the earlier test shows.
        if (c.kind == MID_BOSS_SECOND_FORM) m.hp = 9000;
        runUntil([&] { return m.work0 == 3; });
        EXPECT_EQ(m.kind, c.kind);
        EXPECT_GT(m.frame, 1280);
        EXPECT_EQ(m.baseAngle, c.leavingHeading);
    }
    // After the loop, the world left by the second case still holds the second form, which is
    // found again here.
    GameObject& m = *find(bossList, MID_BOSS_SECOND_FORM);
    destroyEnemy(m, popupList);
    frames(2);
    EXPECT_EQ(count(bossList, RECEDING_WRECK), 1);
}

TEST_F(Stage3BossTest, TankHoldsTheFourthGateAndFiresWideningVolleysWithItsTurretStill) {
    GameObject& t = spawn(stage3::TANK, 380, 107, 512);
    runUntil([&] { return t.work0 == 1; });
    EXPECT_LE(t.x, 280 * PX);
    EXPECT_EQ(spawnBlock[3], 10);
    // Volley k, counted in work1, must add k + 1 RAMPING_ORB bullets while k is below 6, giving 1,
    // 2, 3, 4, 5 and 6. From k = 6 on, it adds none. The turret angle must not change through k =
    // 6. Each count is a difference, so orbs still in flight from earlier volleys do not matter.
    const int32_t period = firePeriodA(6);
    for (int32_t volley = 0; volley < 24; ++volley) {
        const int32_t v = t.work1;
        const int32_t turret = t.partAngle[0];
        const int32_t before = bullets(RAMPING_ORB);
        runUntil([&] { return t.work1 != v; }, period + 1);
        EXPECT_EQ(bullets(RAMPING_ORB) - before, v < 6 ? v + 1 : 0) << volley;
        if (v <= 6) {
            EXPECT_EQ(t.partAngle[0], turret) << volley;
        }
    }
    // Setting bossApproach switches the tank to work0 2 at speed 20 within a single frame.
    bossApproach = 1;
    frame();
    EXPECT_EQ(t.work0, 2);
    EXPECT_EQ(t.speed, 20);
}

TEST_F(Stage3BossTest, WalkerStandsAndLobsShellsThatBecomeMissiles) {
    GameObject& w = spawn(stage3::WALKER, 380, 130, 512);
    runUntil([&] { return count(bossList, stage3::SHELL) > 0; });
    EXPECT_EQ(w.speed, 0);
    EXPECT_EQ(w.animFrame, 6);
    EXPECT_EQ(find(bossPartList, stage3::WALKER_LAUNCHER)->animFrame, 1);
    GameObject& s = *find(bossList, stage3::SHELL);
    frame();
    EXPECT_EQ(s.angle, 640);
    // The value 77 is a marker: the LAUNCHED_MISSILE must carry the shell's current hp, not a
    // fixed value.
    s.hp = 77;
    runUntil([&] { return count(enemyList, stage3::LAUNCHED_MISSILE) > 0; });
    EXPECT_EQ(find(enemyList, stage3::LAUNCHED_MISSILE)->hp, 77);
    // Passes if the shell has left bossList or is still there but already finished.
    EXPECT_FALSE(contains(bossList, &s) && s.state != STATE_FINISHED);
    runUntil([&] { return w.speed == 50; });
    frames(4);
    EXPECT_LT(w.animFrame, 6);
}

// The generator must leave exactly 12 pieces before it removes itself. Pair n shows pictures (n
// mod 4, n mod 4 + 4): (0,4), (1,5), (2,6), (3,7), (0,4), (1,5). The even pieces move at speed 18
// and the odd ones at 20. The check relies on nodesOf returning pieces in list order.
TEST_F(Stage3BossTest, RubbleGeneratorRollsSixPairsAndEnds) {
    GameObject& g = spawn(stage3::SCENERY_GENERATOR, 350, 130, 0);
    runUntil([&] { return !contains(bossList, &g); });
    std::vector<GameObject*> pieces = nodesOf(bossList, stage3::SCENERY_PIECE);
    ASSERT_EQ(pieces.size(), 12U);
    const int32_t pictures[] = {0, 4, 1, 5, 2, 6, 3, 7, 0, 4, 1, 5};
    for (size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i]->animFrame, pictures[i]) << i;
        EXPECT_EQ(pieces[i]->speed, i % 2 == 0 ? 18 : 20) << i;
        EXPECT_EQ(pieces[i]->scale, 98);
    }
}

}  // namespace
}  // namespace zx::test

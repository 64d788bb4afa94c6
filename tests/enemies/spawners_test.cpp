/*
 * Tests the enemy kinds that release other objects: formation spawners, carrier drop points,
 * streams, the circling launcher, stage-5 drop-ins and bombs, and thrown rocks. Each test spawns
 * one such object, steps the enemy manager a frame or a pass at a time, and reads back the enemy,
 * bullet, effect, sign and carrier lists. SpawnerTest stops scrolling and clears carrier presence
 * and every spawn-block slot first, so only what a test sets changes the outcome. fresh() lets
 * several tests tie each release to the exact update that made it. Tests that loop over cases in
 * one fixture clear the lists themselves between cases.
 */
#include "effects/markers.h"
#include "enemies/enemy_fixture.h"
#include "player/carriers.h"
#include "world/fixed.h"
#include "world/game_values.h"
#include "world/random.h"

#include <vector>

namespace zx::test {
namespace {

class SpawnerTest : public EnemyTest {
protected:
    // Scrolling is off here so exact x/y checks see only the enemy's own motion. Tests that want
    // the ground to move set scrollSpeed afterwards.
    void SetUp() override {
        EnemyTest::SetUp();
        scrollSpeed = 0;
        scrollPaused = 0;
        carrierPresence = 0;
        // Every slot starts at 0, so a lane test can tell which slot a launcher wrote in a pass.
        for (int32_t& b : spawnBlock) b = 0;
    }

    // Objects of a kind released during the last pass: started, not yet acted.
    static std::vector<GameObject*> fresh(int32_t kind) {
        std::vector<GameObject*> out;
        for (GameObject* p : objects(enemyList, kind)) {
            // Phase 0 means started but not yet acted. An object therefore matches in only one
            // pass, which keeps the release counts below exact.
            if (p->state == STATE_ACTIVE && p->phase == 0) out.push_back(p);
        }
        return out;
    }
};

TEST_F(SpawnerTest, FormationSpawnerReleasesAVByParamThenVanishes) {
    // Stage 5 has no kind 13 of its own, so the released craft keep their param where it can be read.
    stageNumber = 5;
    struct Member {
        int32_t kind, dx, dy;
    };
    struct Case {
        int32_t param;
        Member members[3];
    } cases[] = {{0, {{10, 0, 0}, {10, 40, -120}, {10, 40, 120}}}, {512, {{13, 0, 0}, {13, 80, -150}, {13, 80, 150}}}};
    for (const Case& c : cases) {
        enemyList.clear();
        GameObject& s = spawn(FORMATION_SPAWNER, 200, 20, c.param);
        ship().x = 200 * PX;  // right on it: at scale 10 it cannot touch the ship
        ship().y = 20 * PX;
        frames(1);
        // One pass in, the spawner is at scale 10 with a hit half-width of 64, yet the ship on top
        // of it loses no hp.
        EXPECT_EQ(s.scale, 10);
        EXPECT_EQ(s.hitHalfW, 64);
        EXPECT_EQ(ship().hp, 90);
        // The ship is moved far left before the second pass, in which the spawner starts dying and
        // releases its members.
        ship().x = -240 * PX;
        ship().y = 0;
        frames(1);
        EXPECT_EQ(s.state, STATE_DYING);
        auto all = objects(enemyList);
        // Four objects: the dying spawner first, then the three members in table order, hence
        // index i + 1.
        ASSERT_EQ(all.size(), 4u);
        for (int i = 0; i < 3; ++i) {
            const GameObject& m = *all[i + 1];
            EXPECT_EQ(m.kind, c.members[i].kind);
            EXPECT_EQ(m.x, (200 + c.members[i].dx) * PX);
            EXPECT_EQ(m.y, (20 + c.members[i].dy) * PX);
            // SPAWNED_WEAVER carries the param in baseAngle; the other kinds carry it in angle.
            EXPECT_EQ(m.kind == SPAWNED_WEAVER ? m.baseAngle : m.angle, c.param);
        }
        // Two more passes remove the spawner alone: three members remain, no kind 12 appears, and
        // it leaves no effect behind.
        frames(2);
        EXPECT_EQ(objects(enemyList).size(), 3u);
        EXPECT_EQ(objects(enemyList, 12).size(), 0u);
        EXPECT_EQ(effectList.first, nullptr);
    }
}

TEST_F(SpawnerTest, SpawnerAfterTheBossDiedReleasesNothingAndStillVanishes) {
    GameObject& s = spawn(FORMATION_SPAWNER, 200, 0, 0);
    frames(1);
    // The stage is marked over only after the first pass, so the second pass still makes the
    // spawner start dying but adds nothing after it.
    stagePhase = PHASE_OVER;
    frames(1);
    EXPECT_EQ(s.state, STATE_DYING);
    EXPECT_EQ(enemyList.first->next, nullptr);
    frames(2);
    EXPECT_EQ(enemyList.first, nullptr);
    EXPECT_EQ(effectList.first, nullptr);
}

// A drop point goes in the pass it arrives in, placing the carrier its param calls for where it
// stood, unless the ship carries that part or the part is destroyed.
TEST_F(SpawnerTest, DropPointsCallCarriersByPartOrByOffer) {
    // In each row one armour slot is zeroed, the weapon and both next-carrier counters are set,
    // and the carrier kind (or -1) and counters after one pass are given. Params 0–2 give a fixed
    // kind unless the weapon or a broken part rules it out. For params 100–102 the counters
    // decide: param 101 with counters 1, 2 places kind 1 and leaves them at 3, 4. Param 50 places
    // nothing and leaves the counters as they were.
    struct Case {
        int32_t param, weapon, brokenPart, next, next2;
        int32_t carried;           // the carrier's kind, -1 for none
        int32_t nextAfter, next2After;
    } cases[] = {
        {2, 0, 0, 1, 2, 2, 1, 2},       {2, 3, 0, 1, 2, -1, 1, 2},     {1, 0, 2, 1, 2, -1, 1, 2},
        {0, 2, 0, 1, 2, 0, 1, 2},       {100, 0, 0, 3, 4, 2, 3, 4},    {100, 0, 3, 3, 4, -1, 3, 4},
        {100, 0, 0, 0, 0, -1, 0, 0},    {101, 0, 0, 1, 2, 1, 3, 4},    {101, 0, 0, 2, 2, -1, 3, 4},
        {101, 0, 2, 1, 2, -1, 3, 4},    {102, 0, 0, 1, 2, 0, 2, 3},    {102, 1, 0, 2, 3, 1, 3, 4},
        {50, 0, 0, 1, 2, -1, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "param " << c.param << " weapon " << c.weapon);
        carrierList.clear();
        enemyList.clear();
        weapon = static_cast<int16_t>(c.weapon);
        // All armour is filled to 36, then only the row's brokenPart slot is emptied.
        for (int16_t& a : weaponArmour) a = 36;
        weaponArmour[c.brokenPart] = 0;
        nextCarrier = static_cast<int16_t>(c.next);
        nextCarrier2 = static_cast<int16_t>(c.next2);
        spawn(CARRIER_DROP, -380, 60, c.param);
        frames(1);
        // Whatever the row, the drop point is gone after its first pass.
        EXPECT_EQ(enemyList.first, nullptr);
        if (c.carried < 0) {
            EXPECT_EQ(carrierList.first, nullptr);
        } else {
            ASSERT_NE(carrierList.first, nullptr);
            EXPECT_EQ(carrierList.first->next, nullptr);
            EXPECT_EQ(carrierList.first->kind, c.carried);
            // The carrier appears exactly where the drop point stood.
            EXPECT_EQ(carrierList.first->x, -380 * PX);
            EXPECT_EQ(carrierList.first->y, 60 * PX);
        }
        EXPECT_EQ(nextCarrier, c.nextAfter);
        EXPECT_EQ(nextCarrier2, c.next2After);
    }
    weapon = 0;
}

TEST_F(SpawnerTest, LoopStreamReleasesSixteenFightersEightFramesApart) {
    stageNumber = 2;
    GameObject& s = spawn(stage2::LOOP_STREAM, 380, -100, 256);
    frames(1);
    std::vector<int32_t> releaseUpdates;
    // The loop stops as soon as the stream is no longer active. The 140-update cap lies above the
    // 128 that sixteen releases need.
    for (int32_t update = 1; update <= 140 && s.state == STATE_ACTIVE; ++update) {
        frames(1);
        auto fighters = fresh(13);
        if (fighters.empty()) continue;
        ASSERT_EQ(fighters.size(), 1u);
        releaseUpdates.push_back(update);
        EXPECT_EQ(fighters[0]->x, 380 * PX);
        EXPECT_EQ(fighters[0]->baseAngle, 256);
    }
    ASSERT_EQ(releaseUpdates.size(), 16u);
    // Release i comes at update 8(i+1): the first at 8, the sixteenth at 128.
    for (size_t i = 0; i < 16; ++i) EXPECT_EQ(releaseUpdates[i], 8 * static_cast<int32_t>(i + 1));
    EXPECT_EQ(s.state, STATE_DYING);
    frames(2);
    // Two passes after the stream starts dying, no kind-14 object is on the list.
    EXPECT_EQ(objects(enemyList, 14).size(), 0u);
}

TEST_F(SpawnerTest, SwoopStreamFansOrAlternatesByParamAndSide) {
    stageNumber = 3;
    struct Case {
        int32_t param, y;
        std::vector<int32_t> first;  // headings of the first two releases
        size_t total;
    } cases[] = {
        {0, 100, {640, 704, 768, 832, 640, 704, 768, 832}, 20},
        {0, -100, {192, 256, 320, 384, 192, 256, 320, 384}, 20},
        {1, 100, {672, 640}, 10},
        {1, -100, {352, 384}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "param " << c.param << " y " << c.y);
        enemyList.clear();
        GameObject& s = spawn(stage3::SWOOP_STREAM, 300, c.y, c.param);
        frames(1);
        std::vector<int32_t> headings;
        std::vector<int32_t> updates;
        for (int32_t update = 1; update <= 100 && s.state == STATE_ACTIVE; ++update) {
            frames(1);
            // One update may release several fighters, so all of them are recorded in list order.
            for (GameObject* p : fresh(18)) {
                headings.push_back(p->baseAngle);
                updates.push_back(update);
            }
        }
        EXPECT_EQ(headings.size(), c.total);
        EXPECT_EQ(std::vector<int32_t>(headings.begin(), headings.begin() + c.first.size()), c.first);
        // Heading i must equal first[i % size]. With param 1, for example, headings alternate 672,
        // 640, 672, ...
        for (size_t i = 0; i < headings.size(); ++i) EXPECT_EQ(headings[i], c.first[i % c.first.size()]);
        // Every release falls on an update that is a multiple of 8.
        for (int32_t u : updates) EXPECT_EQ(u % 8, 0);
        EXPECT_EQ(s.state, STATE_DYING);
    }
}

TEST_F(SpawnerTest, CirclingLauncherHoldsItsLaneWhileItLives) {
    stageNumber = 6;
    for (int32_t lane : {1, 2, 3}) {
        enemyList.clear();
        GameObject& e = spawn(stage6::CIRCLING_LAUNCHER, 300, -100, lane);
        for (int32_t f = 0; f < 5; ++f) {
            // The slots are cleared before every frame, so a nonzero value proves this pass wrote
            // it: 10 in slot lane - 1 and 0 in the others.
            for (int32_t& b : spawnBlock) b = 0;
            frames(1);
            for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(spawnBlock[i], i == lane - 1 ? 10 : 0) << lane;
        }
        destroyEnemy(e, popupList);
        // The slot is cleared right after destruction, so the check below shows the dying launcher
        // writes it again.
        spawnBlock[lane - 1] = 0;
        frames(1);
        EXPECT_EQ(spawnBlock[lane - 1], 10);  // still while dying
    }
}

TEST_F(SpawnerTest, CirclingLauncherStopsCirclesLaunchingThenHunts) {
    stageNumber = 6;
    GameObject& e = spawn(stage6::CIRCLING_LAUNCHER, 250, 50, 1);
    frames(1);
    // The first pass sets hp 720, a turn step of 6 in work1, a drift of PX in work2 and heading
    // 512.
    EXPECT_EQ(e.hp, 720);
    EXPECT_EQ(e.work1, 6);
    EXPECT_EQ(e.work2, PX);
    EXPECT_EQ(e.baseAngle, 512);
    // Twenty more frames bring it to a stop while still in step 0 of work0.
    frames(20);
    EXPECT_EQ(e.work0, 0);
    EXPECT_EQ(e.speed, 0);
    frames(1);
    EXPECT_EQ(e.work0, 1);
    int32_t heading = e.baseAngle;
    frames(1);
    // Circling turns the heading by work1 each frame: 512 + 6 = 518 here.
    EXPECT_EQ(e.baseAngle, wrapAngle(heading + 6));
    int32_t launches = 0;
    while (e.work0 == 1) {
        int32_t drift = e.work2;
        enemyManager();
        // The drift in work2 shrinks by 8 each pass and is held at 0.
        EXPECT_EQ(e.work2, std::max(drift - 8, 0));
        auto launched = fresh(13);
        if (launched.empty()) continue;
        ++launches;
        ASSERT_EQ(launched.size(), 1u);
        const GameObject& f = *launched[0];
        EXPECT_EQ(f.x, e.x);
        EXPECT_EQ(f.y, e.y);
        // Launches come only in the second half of each 80-frame cycle and on multiples of
        // firePeriodA(16); each fighter starts at the launcher's position.
        EXPECT_GE(e.frame % 80, 40);
        EXPECT_EQ(e.frame % firePeriodA(16), 0);
    }
    EXPECT_GT(launches, 0);
    EXPECT_EQ(e.frame, 642);  // step 2 from the update after frame 640
    // On leaving the circle it hunts at speed 20, reaching 45 within 100 frames.
    EXPECT_EQ(e.speed, 20);
    for (int32_t f = 0; f < 100; ++f) {
        frames(1);
        EXPECT_TRUE(fresh(13).empty());  // no launches while it hunts
    }
    EXPECT_EQ(e.speed, 45);
}

TEST_F(SpawnerTest, CirclingLauncherCirclesAwayFromItsHalf) {
    stageNumber = 6;
    for (int32_t y : {0, -50, 50}) {
        enemyList.clear();
        GameObject& e = spawn(stage6::CIRCLING_LAUNCHER, 250, y, 2);
        frames(1);
        // The turn sign depends on the start height: y at or above the middle (y <= 0) gives -6,
        // below gives 6.
        EXPECT_EQ(e.work1, y <= 0 ? -6 : 6) << y;
    }
}

// Drop-ins of stage 5 keep the runner's hp and come only when no carrier is about.
TEST_F(SpawnerTest, DropInsGiveWayToACarrierOrAnnounceThemselves) {
    stageNumber = 5;
    for (int32_t kind : {16, 17}) {
        SCOPED_TRACE(kind);
        enemyList.clear();
        signList.clear();
        // While carrierPresence is nonzero, the drop-in is removed in its first pass and puts up
        // no sign.
        carrierPresence = 3;
        ASSERT_NE(spawnObjectHp(kind, enemyList, -400 * PX, -118 * PX, 512, 777), nullptr);
        frames(1);
        EXPECT_EQ(enemyList.first, nullptr);
        EXPECT_EQ(countNodes(signList), 0);

        carrierPresence = 0;
        // The hp argument, 777, must survive the kind's own setup.
        GameObject& e = *spawnObjectHp(kind, enemyList, -400 * PX, -118 * PX, 512, 777);
        frames(1);
        EXPECT_EQ(e.hp, 777);
        // The drop-in is worth 320 points at multiplier 1, has timer 30 and keeps its heading of
        // 512.
        EXPECT_EQ(e.points, 320);
        EXPECT_EQ(e.scoreMultiplier, 1);
        EXPECT_EQ(e.timer, 30);
        EXPECT_EQ(e.angle, 512);
        ASSERT_EQ(countNodes(signList), 1);
        // Its sign has value 9 and sits 142 pixels right of and 2 below the spawn point: (-258,
        // -116) against (-400, -118).
        EXPECT_EQ(signList.first->value, 9);
        EXPECT_EQ(signList.first->x, -258 * PX);
        EXPECT_EQ(signList.first->y, -116 * PX);
        frames(31);
        EXPECT_GT(e.x, -400 * PX);  // in from the left
        // The score is zeroed so the gain can be compared: exactly its 320 points, with no popup.
        score = 0;
        destroyEnemy(e, popupList);
        EXPECT_EQ(score, 320);
        EXPECT_EQ(popupList.first, nullptr);
    }
}

TEST_F(SpawnerTest, BomberSlowsOverTheLeftHalfThenSpeedsOffDroppingBombs) {
    stageNumber = 5;
    GameObject& e = *spawnObjectHp(stage5::DROP_IN_BOMBER, enemyList, -400 * PX, -118 * PX, 512, 480);
    frames(1);
    // After the first pass the bomber's hitbox is a half-width of 15 at offset (13, -6).
    EXPECT_EQ(e.hitHalfW, 15);
    EXPECT_EQ(e.hitOffX, 13);
    EXPECT_EQ(e.hitOffY, -6);
    frames(30);
    int32_t slowest = e.speed;
    int32_t bombs = 0;
    // While the bomber is over the left half (x <= 0), its height stays at -118 pixels. Each
    // kind-19 bomb starts 15 pixels right of and 5 below it, on a multiple of firePeriodA(48).
    while (e.x <= 0) {
        enemyManager();
        slowest = std::min(slowest, e.speed);
        EXPECT_EQ(e.y, -118 * PX);
        auto dropped = fresh(19);
        if (dropped.empty()) continue;
        ++bombs;
        ASSERT_EQ(dropped.size(), 1u);
        const GameObject& b = *dropped[0];
        EXPECT_EQ(b.x, e.x + 15 * PX);
        EXPECT_EQ(b.y, e.y + 5 * PX);
        EXPECT_EQ(e.frame % firePeriodA(48), 0);
    }
    EXPECT_GT(bombs, 0);
    // The bomber's lowest speed over the left half is 15.
    EXPECT_EQ(slowest, 15);
    frames(1);
    // One frame after crossing the middle it is still at 15; forty frames later it runs at 25 with
    // heading 0.
    EXPECT_EQ(e.speed, 15);
    frames(40);
    EXPECT_EQ(e.speed, 25);
    EXPECT_EQ(e.baseAngle, 0);
}

TEST_F(SpawnerTest, SweepingGunnerDivesBrakesSpraysAndTurnsBack) {
    stageNumber = 5;
    ship().y = 0;
    GameObject& e = *spawnObjectHp(stage5::DROP_IN_GUNNER, enemyList, -400 * PX, -232 * PX, 512, 480);
    frames(1);
    // Integer division: 232 / 30 = 7. The ship's later move does not change it.
    EXPECT_EQ(e.work1, 7);  // 232 / 30, fixed at the start
    EXPECT_EQ(e.hitHalfH, 24);
    EXPECT_EQ(e.hitOffX, -9);
    ship().y = -200 * PX;
    frames(31);
    // After the dive starts, vy is 127 times work1 and vx is 127 times 40.
    EXPECT_EQ(e.vy, 127 * 7);
    EXPECT_EQ(e.vx, 127 * 40);
    int32_t volleys = 0;
    // The loop ends once the gunner has reversed to speed -40 or below.
    while (e.speed > -40) {
        size_t before = objects(enemyBulletList).size();
        enemyManager();
        // The animation frame stays at 1 or below in step 0 and at 6 or below in step 1. On step-1
        // frames that are a multiple of 4 it is at least 5.
        EXPECT_LE(e.animFrame, e.work0 == 0 ? 1 : 6);
        if (e.work0 == 1 && e.frame % 4 == 0) {
            EXPECT_GE(e.animFrame, 5);
        }
        auto shots = objects(enemyBulletList);
        if (shots.size() == before) continue;
        ++volleys;
        // Each volley is six bullets, fired only while braked (speed between -10 and 10) and on
        // multiples of firePeriodA(12).
        ASSERT_EQ(shots.size(), before + 6);
        EXPECT_GT(e.speed, -10);
        EXPECT_LT(e.speed, 10);
        EXPECT_EQ(e.frame % firePeriodA(12), 0);
        struct Shot {
            int32_t dy, angle, kind;
        } expected[] = {{-10, 352, 1}, {-10, 432, 1}, {-10, 512, 2}, {10, 512, 2}, {10, 592, 1}, {10, 672, 1}};
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(shots[before + i]->y, e.y + expected[i].dy * PX);
            EXPECT_EQ(shots[before + i]->angle, expected[i].angle);
            EXPECT_EQ(shots[before + i]->kind, expected[i].kind);
        }
    }
    EXPECT_GT(volleys, 0);
    // Volleys over, it is right of 80 pixels and moving left.
    EXPECT_GT(e.x, 80 * PX);
    EXPECT_LT(e.vx, 0);  // flying back left
}

TEST_F(SpawnerTest, FallingBombGrowsInTiltingThenFallsEverFaster) {
    stageNumber = 5;
    GameObject& b = spawn(stage5::FALLING_BOMB, 0, -340, 512);
    frames(1);
    // The bomb starts unscaled and untilted, worth 120 points with hp 0.
    EXPECT_EQ(b.scale, 0);
    EXPECT_EQ(b.angle, 0);
    EXPECT_EQ(b.points, 120);
    EXPECT_EQ(b.hp, 0);
    frames(9);
    // The scale grows by 10 per frame while x stays put: 90 after nine more frames.
    EXPECT_EQ(b.scale, 90);
    EXPECT_EQ(b.x, 0);  // still growing in place
    frames(1);
    // At scale 100 it starts moving, by vx = 254 (127 * 2) per frame.
    EXPECT_EQ(b.scale, 100);
    EXPECT_EQ(b.x, 127 * 2);
    int32_t vy = b.vy;
    frames(20);
    // Twenty frames later vy is positive and still rising, and the tilt has reached 30. After 120
    // more it is at 128.
    EXPECT_GT(b.vy, vy);
    EXPECT_GT(b.vy, 0);
    EXPECT_EQ(b.vx, 254);
    EXPECT_EQ(b.angle, 30);
    frames(120);
    EXPECT_EQ(b.angle, 128);
}

TEST_F(SpawnerTest, RockTakesThreeDrawsForItsThrow) {
    stageNumber = 3;
    for (int32_t param : {1, 2}) {
        enemyList.clear();
        // The three draws are read ahead, then the seed is reset so the rock's setup makes the
        // same three.
        srand(77);
        int32_t r1 = rand();
        int32_t r2 = rand();
        int32_t r3 = rand();
        srand(77);
        GameObject& r = spawn(stage3::ROCK, 0, 0, param);
        frames(1);
        // Param 1 gives speed r1 % 40 + 40 (40 to 79) and param 2 gives r1 % 100 + 60 (60 to 159).
        // work1 is r2 % 80, and heading is 0 when r3 is odd, otherwise 512.
        EXPECT_EQ(r.speed, param == 1 ? r1 % 40 + 40 : r1 % 100 + 60);
        EXPECT_EQ(r.work1, r2 % 80);
        EXPECT_EQ(r.baseAngle, r3 % 2 != 0 ? 0 : 512);
        EXPECT_EQ(r.scale, 10);
    }
}

TEST_F(SpawnerTest, RockThrownAtFortyRisesTwentyFramesThenFalls) {
    stageNumber = 3;
    scrollSpeed = 300;
    GameObject& r = spawn(stage3::ROCK, 0, 100, 1);
    frames(1);
    // The random throw is overwritten after setup so the trace below is exact.
    r.speed = 40;
    r.work1 = 10;
    r.baseAngle = 0;
    std::vector<int32_t> vys;
    for (int32_t f = 1; f <= 22; ++f) {
        int32_t x = r.x;
        frames(1);
        // Each frame x gains cosTable[0] * work1 and loses 600 with scrollSpeed at 300.
        EXPECT_EQ(r.x, x + cosTable[0] * 10 - 600);
        vys.push_back(r.vy);
    }
    // A throw at 40 has vy below 0 for 19 frames, exactly 0 on the 20th, and above 0 after that,
    // by which point the scale has reached 100.
    for (int32_t f = 0; f < 19; ++f) EXPECT_LT(vys[f], 0) << f;
    EXPECT_EQ(vys[19], 0);
    EXPECT_GT(vys[20], 0);
    EXPECT_EQ(r.scale, 100);
}

}  // namespace
}  // namespace zx::test

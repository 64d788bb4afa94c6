// Stage 6's boss with its cores and corner lights, and the background pieces of the boss list:
// directors, floor machinery, the fleet and what flies past it.
#include "bosses/boss_fixture.h"
#include "bosses/boss_kinds.h"
#include "enemies/enemy_kinds.h"
#include "player/weapons.h"
#include "stages/stage6/stage6.h"
#include "world/bullet_kinds.h"

#include <set>

namespace zx::test {
namespace {

constexpr int32_t FIGHTING = 1;
constexpr int32_t RECOILING = 2;

class Stage6BossTest : public BossTest {
protected:
    void SetUp() override {
        BossTest::SetUp();
        stageNumber = 6;
        shieldShip();
    }

    static GameObject& fightingBody() {
        GameObject& b = spawn(BOSS_BODY, 448, 0, 512);
        runUntil([&] { return b.work0 == FIGHTING; });
        return b;
    }

    // The boss managers with the enemy list, for the fortresses the last core releases.
    static void frameWithEnemies() {
        frame();
        enemyManager();
    }
};

TEST_F(Stage6BossTest, BodyComesInAndMountsItsFirstCoreWhenTheFightBegins) {
    GameObject& b = spawn(BOSS_BODY, 448, 0, 512);
    frame();
    EXPECT_EQ(stagePhase, PHASE_BOSS);
    EXPECT_EQ(b.hp, 150000);
    EXPECT_EQ(count(bossPartList), 0);
    runUntil([&] { return b.work0 == FIGHTING; });
    EXPECT_LE(b.x, 300 * PX);
    frame();
    ASSERT_NE(find(bossPartList, stage6::SPIRAL_CORE), nullptr);
    EXPECT_EQ(spawnBlock[3], 239);
}

// Each line crossed sends the body recoiling to the right with the bullets cancelled and the
// clearing circle widened; the old core breaks away at once and the next is mounted when the recoil
// ends.
struct Change {
    int32_t hp, configuration, radius, core, lights;
};

TEST_F(Stage6BossTest, ConfigurationChangesRecoilAndMountTheNextCore) {
    for (const Change& c :
         {Change{112499, 2, 90, stage6::FAN_CORE, 0}, Change{74999, 3, 180, stage6::RING_CORE, 0},
          Change{37499, 4, 270, stage6::FORTRESS_CORE, 4}}) {
        SCOPED_TRACE(c.configuration);
        freshWorld();
        SetUp();
        GameObject& b = fightingBody();
        b.work6 = c.configuration - 1;
        frame();
        const int32_t effects = count(effectList);
        b.hp = c.hp;
        frame();
        EXPECT_EQ(b.work6, c.configuration);
        EXPECT_EQ(b.work0, RECOILING);
        EXPECT_EQ(sceneryClearRadius, c.radius);
        EXPECT_EQ(bulletCancelTimer, 20);
        EXPECT_EQ(count(bossPartList), 0);
        EXPECT_GT(count(effectList), effects);  // the old core's five bursts
        runUntil([&] { return b.work0 == FIGHTING; });
        frame();
        EXPECT_NE(find(bossPartList, c.core), nullptr);
        EXPECT_EQ(count(bossPartList, stage6::CORNER_LIGHT), c.lights);
    }
}

TEST_F(Stage6BossTest, TwoLinesCrossedAtOncePassThroughBothConfigurationsOnConsecutiveFrames) {
    GameObject& b = fightingBody();
    frame();
    b.hp = 70000;
    frame();
    EXPECT_EQ(b.work6, 2);
    frame();
    EXPECT_EQ(b.work6, 3);
    EXPECT_EQ(b.speed, 20);
    EXPECT_EQ(sceneryClearRadius, 180);
}

TEST_F(Stage6BossTest, DrillNearTheStationPointDrivesTheBodyBackFast) {
    GameObject& b = fightingBody();
    frames(200);
    const int32_t settled = b.speed;
    // The station is 380 pixels ahead of the ship, clamped to 192.
    drillX = 192 * PX;
    drillY = std::clamp(ship().y, -112 * PX, 112 * PX);
    int32_t top = 0;
    for (int32_t i = 0; i < 60; ++i) {
        frame();
        drillX = 192 * PX;
        top = std::max(top, b.speed);
    }
    EXPECT_GT(top, settled + 10);
    EXPECT_LT(b.x, 150 * PX);
}

TEST_F(Stage6BossTest, CornerVolleysComeOnceTheFightHasRunAWhile) {
    GameObject& b = fightingBody();
    runUntil([&] { return count(enemyBulletList, RAMPING_STAR) > 0; }, 2000);
    EXPECT_GT(b.work1, 74);
    // Three shots from each of the four corners.
    EXPECT_EQ(count(enemyBulletList, RAMPING_STAR), 12);
}

// Beaten, it blows up the whole lattice; out of time, its blast takes the ship and the lattice
// stays.
struct Ending {
    int32_t hp;
    int32_t radius;
    bool blast;
};

TEST_F(Stage6BossTest, DyingBeatenOrTimedOut) {
    for (const Ending& e : {Ending{-5, 480, false}, Ending{120000, 0, true}}) {
        SCOPED_TRACE(e.hp);
        freshWorld();
        SetUp();
        GameObject& b = fightingBody();
        b.hp = e.hp;
        if (e.hp > 0) {
            bossTimeLeft = 0;
        } else {
            destroyEnemy(b, popupList);
        }
        frame();
        frame();
        EXPECT_EQ(b.state, STATE_DYING);
        EXPECT_EQ(stagePhase, PHASE_OVER);
        EXPECT_EQ(sceneryClearRadius, e.radius);
        EXPECT_EQ(blastX < 10000, e.blast);
        EXPECT_EQ(count(bossPartList), 0);
        runUntil([&] { return !contains(bossList, &b); });
    }
}

// The first core opens over its 240-frame countdown, starts its spiral at frame 100 and its rings
// at frame 200.
TEST_F(Stage6BossTest, SpiralCoreOpensThenFiresArmsAndRings) {
    GameObject& b = fightingBody();
    frame();
    GameObject& core = *find(bossPartList, stage6::SPIRAL_CORE);
    EXPECT_GE(core.animFrame, 12);
    EXPECT_EQ(core.scale, 299);
    int32_t arms = 0, rings = 0;
    while (core.frame < 300) {
        frame();
        b.hp = 150000;
        spawnBlock[3] = std::max(spawnBlock[3] - 1, 0);
        const int32_t a = count(enemyBulletList, ORANGE_BIG_ORB), r = count(enemyBulletList, CYAN_BOLT);
        if (a > 0) {
            EXPECT_GE(core.frame, 120);
        }
        if (r > 0) {
            EXPECT_GE(core.frame, 200);
        }
        arms = std::max(arms, a);
        rings = std::max(rings, r);
        enemyBulletList.clear();
    }
    EXPECT_EQ(arms, 80);
    EXPECT_EQ(rings, 32);
    EXPECT_LT(core.animFrame, 4);
    EXPECT_GE(core.scale, 99);
    EXPECT_LE(core.scale, 201);
}

// The last core releases fortresses at the eight multiples of 128, stepping by 384; in its second
// mode they turn the other way.
TEST_F(Stage6BossTest, FortressCoreReleasesFortressesRoundTheCompass) {
    GameObject& b = fightingBody();
    b.hp = 37000;
    b.work6 = 3;
    runUntil([&] { return find(bossPartList, stage6::FORTRESS_CORE) != nullptr; });
    GameObject& core = *find(bossPartList, stage6::FORTRESS_CORE);
    std::vector<int32_t> params;
    while (core.frame < 100 + 520) {
        GameObject* last = enemyList.last;
        frame();
        for (GameObject* p = last != nullptr ? last->next : enemyList.first; p != nullptr; p = p->next) {
            if (p->kind == ROTATING_FORTRESS) params.push_back(p->angle);
        }
        enemyList.clear();
    }
    ASSERT_GE(params.size(), 8u);
    std::set<int32_t> headings;
    for (size_t i = 0; i < 8; ++i) headings.insert(params[i] & ~1);
    EXPECT_EQ(headings, (std::set<int32_t>{0, 128, 256, 384, 512, 640, 768, 896}));
    EXPECT_EQ(params[1] & ~1, wrapAngle(params[0] + 384));
    EXPECT_EQ(params.front() % 2, 0);
    EXPECT_EQ(params.back() % 2, 1);
}

// What each director lays out, and the fleet that the last one brings in three waves.
struct Director {
    int32_t param;
    int32_t objects;
};

TEST_F(Stage6BossTest, DirectorsLayOutMachineryAndEndAtOnce) {
    for (const Director& d :
         {Director{1, 7}, Director{2, 7}, Director{3, 7}, Director{4, 4}, Director{5, 6}}) {
        SCOPED_TRACE(d.param);
        bossList.clear();
        fleetTimer = 0;
        spawn(stage6::DIRECTOR, 0, 0, d.param);
        frame();
        EXPECT_EQ(fleetTimer, 300);
        EXPECT_EQ(count(bossList, stage6::DIRECTOR), 0);
        EXPECT_EQ(count(bossList), d.objects);
        for (GameObject* p = bossList.first; p != nullptr; p = p->next) {
            EXPECT_EQ(p->scale, 98);
            EXPECT_EQ(p->state, STATE_ACTIVE);
        }
    }
}

TEST_F(Stage6BossTest, FleetDirectorSendsThreeWavesOfShips) {
    spawn(stage6::DIRECTOR, 0, 0, stage6::FLEET);
    frame();
    EXPECT_EQ(count(bossList, stage6::BACKGROUND_SHIP), 9);
    frames(20);
    EXPECT_EQ(count(bossList, stage6::BACKGROUND_SHIP), 13);
    frames(20);
    EXPECT_EQ(count(bossList, stage6::BACKGROUND_SHIP), 20);
    frames(2);
    EXPECT_EQ(count(bossList, stage6::DIRECTOR), 0);
}

// At fleetTimer 100 cruising ships are hit after a few incoming shots: far and middle ships burn
// out, near ones sink with a smoke trail; ships still slowing down are never hit.
struct ShipCase {
    int32_t param;
    bool cruising;
    int32_t finalStep;  // -1: burnt out and gone; 2 sinking; 1 cruising on
};

TEST_F(Stage6BossTest, FleetShipsAreShotDownOnlyOnceCruising) {
    for (const ShipCase& s : {ShipCase{501, true, -1}, ShipCase{753, true, -1}, ShipCase{985, true, 2},
                              ShipCase{985, false, 1}}) {
        SCOPED_TRACE(s.param);
        bossList.clear();
        debrisList.clear();
        GameObject& fleetShip = spawn(stage6::BACKGROUND_SHIP, -300, 0, s.param);
        frames(s.cruising ? 130 : 2);
        EXPECT_EQ(fleetShip.work0, s.cruising ? 1 : 0);
        fleetTimer = 100;
        frame();
        fleetTimer = 99;
        int32_t shots = 0, sinking = 0;
        for (int32_t i = 0; i < 200 && contains(bossList, &fleetShip) && sinking < 8; ++i) {
            frame();
            // A shot fired this frame has only been started.
            for (GameObject* p = bossList.first; p != nullptr; p = p->next) {
                shots += p->kind == stage6::INCOMING_SHOT && p->phase == 0;
            }
            if (contains(bossList, &fleetShip) && fleetShip.work0 == 2) ++sinking;
        }
        // The fire that finds it: at most two shots before the hit, none for a ship not yet cruising.
        EXPECT_LE(shots, s.cruising ? 2 : 0);
        if (s.finalStep < 0) {
            EXPECT_FALSE(contains(bossList, &fleetShip));
        } else {
            ASSERT_TRUE(contains(bossList, &fleetShip));
            EXPECT_EQ(fleetShip.work0, s.finalStep);
            EXPECT_EQ(fleetShip.state, STATE_ACTIVE);
        }
        if (s.finalStep == 2) {
            EXPECT_GT(count(debrisList), 0);
        }
    }
}

// Nothing in the background can be shot or hurt the ship, wherever it is.
TEST_F(Stage6BossTest, BackgroundPiecesAreOutOfReach) {
    hurtTimer = 0;
    const int32_t energy = ship().hp;
    using namespace stage6;
    const int32_t kinds[] = {
        LAUNCHED_CRAFT,   INCOMING_SHOT,        FLOOR_MACHINE_1,      FLOOR_MACHINE_2,     FLOOR_MACHINE_3,
        TOGGLING_LAMP,    BLINKING_LAMP_1,      BLINKING_LAMP_2,      BLINKING_LAMP_3,     BACKGROUND_SHIP,
        FOREGROUND_PIECE, FOREGROUND_PIECE + 1, FOREGROUND_PIECE + 2, FOREGROUND_PIECE + 3};
    for (int32_t kind : kinds) {
        SCOPED_TRACE(kind);
        bossList.clear();
        const int32_t param = kind == BACKGROUND_SHIP ? 985 : kind == INCOMING_SHOT ? 98 : 0;
        GameObject& p = spawn(kind, ship().x / PX, ship().y / PX, param);
        frame();
        EXPECT_LE(p.scale, 98);
        EXPECT_EQ(ship().hp, energy);
        EXPECT_EQ(hurtTimer, 0);
    }
}

}  // namespace
}  // namespace zx::test

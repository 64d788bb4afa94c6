// The heavy enemies: the lanes they hold, how they open up, fire and charge.
#include "enemy_fixture.h"

namespace zx::test {
namespace {

class FanCruiserTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        stageNumber = 2;
        // Keeps the fan cruiser's volleys apart from the ship's nearness rules.
        ship().x = -300 * PX;
    }
};

// It closes the timeline gate of the third of the screen it flies in.
TEST_F(FanCruiserTest, HoldsTheLaneItFliesIn) {
    struct Case {
        int32_t y;
        int gate;
    };
    for (const Case& c : {Case{-100, 0}, Case{-60, 1}, Case{60, 1}, Case{61, 2}, Case{200, 2}}) {
        SCOPED_TRACE(c.y);
        for (int32_t& b : spawnBlock) b = 0;
        enemyList.clear();
        spawn(stage2::FAN_CRUISER, 380, c.y, 512);
        frames(2);
        for (int g = 0; g < 3; ++g) EXPECT_EQ(spawnBlock[g], g == c.gate ? 10 : 0) << g;
    }
}

// Brakes left of 240 pixels, drifts back while its volleys widen from one shot to five, then four
// single shots and silence; after 100 frames it leaves toward the ship.
TEST_F(FanCruiserTest, FansWideningVolleysThenLeavesTowardTheShip) {
    // Short fire periods, so the whole series of volleys fits into the 100 frames.
    difficulty = SUPER_HARD;
    GameObject& e = spawn(stage2::FAN_CRUISER, 380, 0, 512);
    passUntil(e, [](GameObject& c) { return c.work0 == 1; });
    EXPECT_EQ(e.speed, -4);
    std::vector<int> volleys;
    while (e.work0 == 1) {
        std::vector<GameObject*> fired = firedInPass();
        if (!fired.empty()) volleys.push_back(static_cast<int>(fired.size()));
    }
    EXPECT_EQ(volleys, (std::vector<int>{1, 2, 3, 4, 5, 1, 1, 1, 1}));
    // Toward the ship, far to the left.
    EXPECT_GT(e.baseAngle, 384);
    EXPECT_LT(e.baseAngle, 640);
    EXPECT_LT(passUntil(e, [](GameObject& c) { return c.speed == 40; }), 2000);
}

class HeavyTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        shieldShip();
    }
};

TEST_F(HeavyTest, CannonShipHoldsTheLaneItFliesIn) {
    stageNumber = 3;
    struct Case {
        int32_t y, gate;
    };
    for (Case c : {Case{-150, 0}, {-61, 0}, {-60, 1}, {60, 1}, {61, 2}, {150, 2}}) {
        spawnBlock[0] = spawnBlock[1] = spawnBlock[2] = 0;
        GameObject& e = spawn(stage3::CANNON_SHIP, 380, c.y, 512);
        enemyManager();
        for (int32_t g = 0; g < 3; ++g) EXPECT_EQ(spawnBlock[g], g == c.gate ? 10 : 0) << c.y << " gate " << g;
        e.state = STATE_FINISHED;
        enemyManager();
    }
}

// It fires its five heavy shells only with the hull fully open, drifts back and then charges the
// ship with the hull closed.
TEST_F(HeavyTest, CannonShipFiresFiveShellsOnlyWhenOpenThenCharges) {
    stageNumber = 3;
    GameObject& e = spawn(stage3::CANNON_SHIP, 380, 0, 512);
    int32_t shells = 0;
    repeatUntil(e, [&](GameObject& s) {
        for (GameObject* b : firedInPass()) {
            EXPECT_EQ(b->kind, stage3::REAIMING_BLAST);
            EXPECT_EQ(s.partAngle[1], 384);
            EXPECT_EQ(s.partAngle[0], 612);
            EXPECT_EQ(b->x, s.x - 38 * PX);
            ++shells;
        }
        return s.work0 == 2;
    });
    EXPECT_EQ(shells, 5);
    EXPECT_EQ(e.speed, -4);
    passUntil(e, [](const GameObject& s) { return s.partAngle[0] == 512 && s.partAngle[1] == 512; }, 20);
    EXPECT_EQ(e.partAngle[2], 512);
    EXPECT_EQ(e.partAngle[3], 512);
    EXPECT_EQ(count(enemyBulletList), 5);
    passUntil(e, [](const GameObject& s) { return s.speed == 80; }, 200);
    EXPECT_EQ(e.speed, 80);
}

}  // namespace
}  // namespace zx::test

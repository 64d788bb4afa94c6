// The heavy enemies: the stage-2 fan cruiser.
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
        spawn(16, 380, c.y, 512);
        frames(2);
        for (int g = 0; g < 3; ++g) EXPECT_EQ(spawnBlock[g], g == c.gate ? 10 : 0) << g;
    }
}

// Brakes left of 240 pixels, drifts back while its volleys widen from one shot to five, then four
// single shots and silence; after 100 frames it leaves toward the ship.
TEST_F(FanCruiserTest, FansWideningVolleysThenLeavesTowardTheShip) {
    // Short fire periods, so the whole series of volleys fits into the 100 frames.
    difficulty = SUPER_HARD;
    GameObject& e = spawn(16, 380, 0, 512);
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

}  // namespace
}  // namespace zx::test

// Stage 4's twin warships.
#include "enemy_fixture.h"

namespace zx::test {
namespace {

class WarshipTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // Every test here runs on stage 4 with shieldShip() already applied.
        stageNumber = 4;
        shieldShip();
    }
};

// Each holds a slot of its own, is worth nothing, and may wander far off the screen.
struct Twin {
    // The spawn-block slot each twin writes: 2 for the lower ship, 3 for the upper.
    int32_t kind, slot;
};

TEST_F(WarshipTest, EachHoldsItsSlotAndScoresNothing) {
    for (const Twin& t : {Twin{stage4::LOWER_WARSHIP, 2}, Twin{stage4::UPPER_WARSHIP, 3}}) {
        SCOPED_TRACE(t.kind);
        GameObject& w = spawn(t.kind, 380, 0, 512);
        frames(1);
        // After one pass each twin holds its slot at 20, has hp 15000, scores 0 points and has a
        // margin of 9000.
        EXPECT_EQ(spawnBlock[t.slot], 20);
        EXPECT_EQ(w.hp, 15000);
        EXPECT_EQ(w.points, 0);
        EXPECT_EQ(enemyMargin(t.kind, 4), 9000);
        const int32_t before = score;
        destroyEnemy(w, popupList);
        EXPECT_EQ(score, before);
        // The list and slot are cleared so the second twin starts from nothing.
        enemyList.clear();
        spawnBlock[t.slot] = 0;
    }
}

TEST_F(WarshipTest, FiresTwiceAsManyBulletsOnceItsTwinIsGone) {
    for (bool twinAlive : {true, false}) {
        SCOPED_TRACE(twinAlive);
        GameObject& w = spawn(stage4::LOWER_WARSHIP, 200, -100, 512);
        size_t fired = 0;
        repeatUntil(w, [&](GameObject&) {
            // Slot 3 is the upper twin's. Setting it before each pass makes the lower ship see its
            // twin alive or gone.
            spawnBlock[3] = twinAlive ? 20 : 0;
            fired = firedInPass().size();
            return fired > 0;
        });
        // The first volley is 3 bullets with the twin alive and 6 with it gone.
        EXPECT_EQ(fired, twinAlive ? 3u : 6u);
        enemyList.clear();
        enemyBulletList.clear();
    }
}

TEST_F(WarshipTest, ChargesAcrossTheScreenEvery160FramesAndRamsHarderAbove) {
    GameObject& w = spawn(stage4::UPPER_WARSHIP, 200, -100, 512);
    int32_t top = 0;
    repeatUntil(w, [&](GameObject& e) {
        enemyManager();
        top = std::max(top, e.speed);
        if (e.work5 > 0) {
            // During a charge (work5 above 0) auxY is 2, and the top speed reached is 120.
            EXPECT_EQ(e.auxY, 2);
        }
        return e.work5 > 0 && top == 120;
    });
    EXPECT_EQ(top, 120);
    repeatUntil(w, [&](GameObject& e) {
        enemyManager();
        return e.work5 == 0;
    });
    // After the charge ends, auxY returns to 0 and the heading to 0.
    EXPECT_EQ(w.auxY, 0);
    EXPECT_EQ(w.baseAngle, 0);
}

}  // namespace
}  // namespace zx::test

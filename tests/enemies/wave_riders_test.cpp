/*
 * Tests the riders that glide in from the top or bottom edge to a band, bob on a sine wave, act
 * while settled and leave once carried left of the middle. Also covered: their return from the
 * edge after being destroyed, and the carrier that splits into fighters. RiderTest stops
 * scrolling; SETTLED and LEAVING name the work0 steps the tests read. settle() runs passes until a
 * rider settles. Most tests call enemyManager() one pass at a time, keeping the value a check
 * needs from before the pass, so each result can be tied to that exact pass.
 */
#include "enemies/enemy_fixture.h"
#include "world/fixed.h"
#include "world/game_values.h"
#include "world/random.h"

#include <cstdlib>
#include <vector>

namespace zx::test {
namespace {

// work0 step values as the rider code sets them: 1 while settled, 2 once leaving.
constexpr int32_t SETTLED = 1;
constexpr int32_t LEAVING = 2;

class RiderTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        scrollSpeed = 0;
        scrollPaused = 0;
    }

    static int32_t settle(GameObject& e) {
        // It also stops when the rider is no longer active, so a destroyed rider does not run all
        // 3000 passes.
        return passUntil(e, [](GameObject& f) { return f.work0 == SETTLED || f.state != STATE_ACTIVE; }, 3000);
    }
};

struct RiderCase {
    // band is the expected work1: the rider settles once its baseline is within band pixels of the
    // middle. delay is the frames it waits in place first, and amplitude scales the sine bob.
    int32_t kind, stage, y, param, band, delay, amplitude;
};
// Some kinds take the band from the param and others do not: kind 17 with param 180 gets 180, but
// kind 7 with 512 gets 140.
constexpr RiderCase RIDERS[] = {
    {7, 1, -300, 512, 140, 40, 200},  {7, 1, 300, 512, 140, 40, 200},   {17, 2, -300, 80, 80, 60, 200},
    {17, 2, 300, 180, 180, 60, 200}, {13, 3, 300, 40, 40, 100, 40},    {29, 4, -300, 512, 160, 60, 200},
};

TEST_F(RiderTest, RidersGlideFromTheirEdgeToTheirBandWhileBobbing) {
    for (const RiderCase& c : RIDERS) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " y " << c.y);
        enemyList.clear();
        stageNumber = c.stage;
        GameObject& e = spawn(c.kind, 200, c.y, c.param);
        frames(1);
        // Heading 256 when starting above the middle and 768 below; the baseline work4 starts at
        // the spawn height.
        EXPECT_EQ(e.baseAngle, c.y < 0 ? 256 : 768);
        EXPECT_EQ(e.work1, c.band);
        EXPECT_EQ(e.work4, c.y * PX);
        EXPECT_EQ(e.angle, 512);
        frames(c.delay);
        EXPECT_EQ(e.y, c.y * PX);  // still waiting out its start delay
        int32_t settledAt = -1;
        for (int32_t f = 0; f < 200 && settledAt < 0; ++f) {
            int32_t baseline = e.work4;
            enemyManager();
            bool inside = std::abs(baseline) < c.band * PX;
            EXPECT_EQ(e.work0 == SETTLED, inside);  // the step follows the baseline of the frame before
            // Every pass, y is the baseline plus sinTable[work3] times the amplitude.
            EXPECT_EQ(e.y, e.work4 + sinTable[e.work3] * c.amplitude);
            if (e.work0 == SETTLED) settledAt = f;
        }
        ASSERT_GE(settledAt, 0);
        // It settles on the same side of the middle it came from.
        EXPECT_EQ(e.work4 < 0, c.y < 0);
    }
}

TEST_F(RiderTest, SettledRiderStopsAndLeavesOnlyOnceTheGroundHasCarriedItLeft) {
    scrollSpeed = PX;
    // Scrolling is set but paused, so once stopped the rider keeps its place right of the middle.
    scrollPaused = 1;
    GameObject& e = spawn(WAVE_RIDER, 100, 300, 512);
    frames(1);
    settle(e);
    passUntil(e, [](GameObject& f) { return f.speed == 0; }, 3000);
    frames(200);  // the ground holds still, so it hovers right of the middle
    EXPECT_EQ(e.work0, SETTLED);
    EXPECT_GT(e.x, 0);
    scrollPaused = 0;
    int32_t x = e.x;
    frames(1);
    // Unpaused, one frame moves it by its own vx minus PX of scroll.
    EXPECT_EQ(e.x, x - PX + e.vx);
    passUntil(e, [](GameObject& f) { return f.work0 == LEAVING; }, 3000);
    // It switches to leaving only once carried left of the middle, heading 512 at speed 0, and is
    // at speed 40 forty-five frames later.
    EXPECT_LT(e.x, 0);
    EXPECT_EQ(e.baseAngle, 512);
    EXPECT_EQ(e.speed, 0);
    frames(45);
    EXPECT_EQ(e.speed, 40);
}

TEST_F(RiderTest, WaveRiderFiresUpAndDownOnlyWhileSettled) {
    // Half-speed scroll carries the settled rider left, which ends the loop.
    scrollSpeed = PX / 2;
    GameObject& e = spawn(WAVE_RIDER, 200, -300, 512);
    frames(1);
    int32_t volleys = 0;
    while (e.work0 != LEAVING) {
        size_t before = objects(enemyBulletList).size();
        enemyManager();
        auto shots = objects(enemyBulletList);
        if (shots.size() == before) continue;
        ++volleys;
        // Each volley is a pair fired while settled, on passes where frame % firePeriodA(25) is 2.
        // One DART goes up (768) from 22 pixels above, and the other goes down (256) from 22 below
        // with work3 32.
        ASSERT_EQ(shots.size(), before + 2);
        EXPECT_EQ(e.work0, SETTLED);
        EXPECT_EQ(e.frame % firePeriodA(25), 2);
        const GameObject& up = *shots[before];
        const GameObject& down = *shots[before + 1];
        EXPECT_EQ(up.kind, DART);
        EXPECT_EQ(up.angle, 768);
        EXPECT_EQ(up.y, e.y - 22 * PX);
        EXPECT_EQ(down.angle, 256);
        EXPECT_EQ(down.y, e.y + 22 * PX);
        EXPECT_EQ(down.work3, 32);
    }
    EXPECT_GT(volleys, 0);
    size_t fired = objects(enemyBulletList).size();
    frames(100);
    // Once leaving it fires nothing more over 100 frames.
    EXPECT_EQ(objects(enemyBulletList).size(), fired);
}

// Destroyed right of its line, a rider comes back from the edge it was nearer, with its band.
TEST_F(RiderTest, RidersDestroyedRightOfTheirLineReturnFromTheSameEdge) {
    struct Case {
        // line is the x at or left of which no rider returns. deathFrames is how many passes the
        // rider spends dying: 2 for most, 21 for kind 13.
        int32_t kind, stage, param, line, band, deathFrames;
    } cases[] = {{7, 1, 512, 120, 140, 2}, {17, 2, 80, 200, 80, 2}, {29, 1, 512, 140, 160, 2}, {13, 3, 40, 60, 40, 21}};
    for (const Case& c : cases) {
        stageNumber = c.stage;
        for (int32_t x : {c.line, c.line + 1}) {
            for (int32_t y : {-100, 100}) {
                SCOPED_TRACE(testing::Message() << "kind " << c.kind << " x " << x << " y " << y);
                enemyList.clear();
                GameObject& e = spawn(c.kind, x, y, c.param);
                frames(1);
                destroyEnemy(e, popupList);
                frames(c.deathFrames - 1);
                EXPECT_EQ(e.state, STATE_DYING);
                frames(1);
                auto back = objects(enemyList);
                // At exactly x == line nothing comes back; one pixel right, the same kind returns
                // active at the same x.
                if (x == c.line) {
                    EXPECT_TRUE(back.empty());
                    continue;
                }
                ASSERT_EQ(back.size(), 1u);
                EXPECT_EQ(back[0]->kind, c.kind);
                EXPECT_EQ(back[0]->state, STATE_ACTIVE);
                EXPECT_EQ(back[0]->x, x * PX);
                // It returns from the edge nearer its y (-300 or 300), with the band from the
                // table.
                EXPECT_EQ(back[0]->y, (y < 0 ? -300 : 300) * PX);
                EXPECT_EQ(back[0]->work1, c.band);
            }
        }
    }
}

TEST_F(RiderTest, RidersStopReturningOnceTheBossIsDestroyed) {
    GameObject& e = spawn(WAVE_RIDER, 200, 100, 512);
    frames(1);
    destroyEnemy(e, popupList);
    // With the stage over, the destroyed rider is removed and nothing replaces it within three
    // frames.
    stagePhase = PHASE_OVER;
    frames(3);
    EXPECT_EQ(enemyList.first, nullptr);
}

TEST_F(RiderTest, StackedRiderAimsAtTheShipWithARandomSpread) {
    stageNumber = 2;
    GameObject& e = spawn(stage2::STACKED_RIDER, 200, 300, 100);
    frames(1);
    EXPECT_EQ(e.hitHalfW, 19);
    settle(e);
    // Stops on the pass before one whose frame % firePeriodA(16) is 2, so the next frame fires.
    passUntil(e, [](GameObject& f) { return (f.frame + 1) % firePeriodA(16) == 2; }, 3000);
    // The next random value is read ahead and the state restored, so the rider draws the same r.
    uint32_t saved = randState;
    int32_t r = rand();
    randState = saved;
    frames(1);
    auto shots = objects(enemyBulletList);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->kind, GREEN_BIG_ORB);
    // The orb aims at the ship, offset by r % 32 - 16.
    EXPECT_EQ(shots[0]->angle, wrapAngle(angleTo(e.x, e.y, ship().x, ship().y) + r % 32 - 16));
    // The state advanced exactly one step of this generator, so the shot drew only once.
    EXPECT_EQ(randState, (saved * 214013u + 2531011u));
}

// Settled, the stage-3 rider throws rocks from its deck in two rounds of bursts of up to four
// frames: first from 45 pixels above every A(10) frames, then from 34 above every A(5).
TEST_F(RiderTest, RockRiderThrowsRocksInRoundsWhileSettled) {
    stageNumber = 3;
    GameObject& e = spawn(stage3::ROCK_RIDER, 200, 300, 200);
    frames(1);
    EXPECT_EQ(e.hp, 2800);
    EXPECT_EQ(e.hitHalfH, 27);
    EXPECT_EQ(e.hitOffY, -14);
    EXPECT_EQ(e.hit2HalfW, 86);
    EXPECT_EQ(e.hit2OffY, -10);
    settle(e);
    // No rocks (kind 14) are thrown before settling.
    EXPECT_TRUE(objects(enemyList, 14).empty());
    std::vector<int32_t> counters;
    int32_t run = 0;
    int32_t longestRun = 0;
    for (int32_t f = 0; f < 320; ++f) {
        // The value work5 will take in this pass; rock positions and timing are judged by it.
        int32_t counter = e.work5 + 1;
        enemyManager();
        // A rock thrown this frame has started but not yet acted.
        std::vector<GameObject*> thrown;
        for (GameObject* p : objects(enemyList, 14)) {
            // A frame of 0 marks a rock thrown in this pass.
            if (p->frame == 0) thrown.push_back(p);
        }
        if (thrown.empty()) {
            run = 0;
            continue;
        }
        longestRun = std::max(longestRun, ++run);
        ASSERT_EQ(thrown.size(), 1u);
        // Counter 79 and below is the first round, 45 pixels above; later rocks come from 34
        // above, within the first four frames of each period.
        bool firstRound = counter <= 79;
        EXPECT_EQ(thrown[0]->x, e.x);
        EXPECT_EQ(thrown[0]->y, e.y - (firstRound ? 45 : 34) * PX);
        EXPECT_LE(e.frame % firePeriodA(firstRound ? 10 : 5), 3);
        counters.push_back(counter);
    }
    ASSERT_FALSE(counters.empty());
    // Bursts run at most four passes in a row, and at least one reaches four.
    EXPECT_EQ(longestRun, 4);
    EXPECT_GE(counters.front(), 61);
    // Rocks come only at counter 61 to 79 or above 100, never between 80 and 100.
    for (int32_t c : counters) EXPECT_TRUE((c >= 61 && c <= 79) || c > 100) << c;
    EXPECT_LT(e.work5, 30);  // the counter restarted after 300
}

TEST_F(RiderTest, RockRiderSinksUnderScatteredBurstsThenBreaksApart) {
    stageNumber = 3;
    GameObject& e = spawn(stage3::ROCK_RIDER, 0, 100, 40);
    frames(1);
    destroyEnemy(e, popupList);
    int32_t y = e.y;
    for (int32_t f = 1; f <= 21; ++f) {
        // Effects are cleared each frame, so the counts below are for a single pass.
        effectList.clear();
        frames(1);
        // Dying, the rider sinks half a pixel each pass.
        y += PX / 2;
        if (f < 21) {
            EXPECT_EQ(e.state, STATE_DYING);
            EXPECT_EQ(e.y, y);
        }
        auto pieces = objects(effectList, 0);
        auto wide = objects(effectList, 4);
        // One scattered piece (kind 0) comes on frames 1, 5, 9, ..., 21, within 64 pixels across
        // and 32 up or down of its height.
        EXPECT_EQ(pieces.size(), f % 4 == 1 ? 1u : 0u) << f;
        for (const GameObject* p : pieces) {
            EXPECT_LE(std::abs(p->x), 64 * PX);
            EXPECT_LE(std::abs(p->y - y), 32 * PX);
        }
        // On frame 21 it breaks apart: two kind-4 effects at x -50 and 50 pixels, and the rider is
        // gone.
        ASSERT_EQ(wide.size(), f == 21 ? 2u : 0u) << f;
        if (f == 21) {
            EXPECT_EQ(wide[0]->x, -50 * PX);
            EXPECT_EQ(wide[1]->x, 50 * PX);
            EXPECT_EQ(wide[0]->y, y);
        }
    }
    EXPECT_EQ(enemyList.first, nullptr);
}

TEST_F(RiderTest, LaunchingRiderFansItsReleasesAwayFromItsEdge) {
    struct Case {
        int32_t y;
        std::vector<int32_t> headings;
    } cases[] = {{300, {128, 896, 640, 384, 128}}, {-300, {896, 128, 384, 640, 896}}};
    for (const Case& c : cases) {
        enemyList.clear();
        GameObject& e = spawn(LAUNCHING_RIDER, 250, c.y, 512);
        frames(1);
        // After the first pass, part 0 shows image 29.
        EXPECT_EQ(e.partImage[0], 29);
        settle(e);
        int32_t period = firePeriodE(50);
        // The heading in work5 at settling counts as the first entry.
        std::vector<int32_t> headings{e.work5};
        int32_t lastStart = -1;
        while (headings.size() < c.headings.size() && e.frame < 2000) {
            int32_t heading = e.work5;
            enemyManager();
            // lastStart records each settled pass on a multiple of firePeriodE(50); a release
            // follows 12 to 15 frames later.
            if (e.work0 == SETTLED && e.frame % period == 0) lastStart = e.frame;
            // Part 0 cycles four frames, changing every 4 frames.
            EXPECT_EQ(e.partFrame[0], e.frame / 4 % 4);
            if (e.work5 == heading) {
                EXPECT_LT(e.animFrame, 4);
                continue;
            }
            headings.push_back(e.work5);
            EXPECT_EQ(e.animFrame, 0);
            EXPECT_GE(e.frame - lastStart, 12);
            EXPECT_LE(e.frame - lastStart, 15);
            const GameObject& craft = *enemyList.last;  // released during the pass
            EXPECT_EQ(craft.kind, FAN_AIMER);
            EXPECT_EQ(craft.x, e.x);
            // FAN_AIMER starts 4 pixels above the rider.
            EXPECT_EQ(craft.y, e.y - 4 * PX);
        }
        EXPECT_EQ(headings, c.headings);
    }
}

TEST_F(RiderTest, SplittingCarrierGivesNoBonusAndSplitsIntoThreeFighters) {
    score = 0;
    GameObject& e = spawn(SPLITTING_CARRIER, 300, -100, 0);
    frames(1);
    // After one pass: hp 480, hit half-width 40, multiplier 1 and timer 0.
    EXPECT_EQ(e.hp, 480);
    EXPECT_EQ(e.hitHalfW, 40);
    EXPECT_EQ(e.scoreMultiplier, 1);
    EXPECT_EQ(e.timer, 0);
    destroyEnemy(e, popupList);
    // Destroying it adds exactly 480 points and makes no popup.
    EXPECT_EQ(score, 480);
    EXPECT_EQ(popupList.first, nullptr);
    int32_t x = e.x, y = e.y;
    frames(1);
    EXPECT_EQ(e.state, STATE_DYING);
    // In the first dying pass only the carrier is on the list; the three fighters appear in the
    // next, with no effect.
    EXPECT_EQ(enemyList.first->next, nullptr);
    frames(1);
    EXPECT_EQ(effectList.first, nullptr);
    auto fighters = objects(enemyList);
    ASSERT_EQ(fighters.size(), 3u);
    struct Expected {
        int32_t kind, dx, dy;
    } expected[] = {{2, -5, 0}, {20, -13, -15}, {21, -13, 15}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(fighters[i]->kind, expected[i].kind);
        EXPECT_EQ(fighters[i]->state, STATE_ACTIVE);
        EXPECT_EQ(fighters[i]->x, x + expected[i].dx * PX);
        EXPECT_EQ(fighters[i]->y, y + expected[i].dy * PX);
    }
}

TEST_F(RiderTest, SplittingCarrierSteersForTheShipsHeightAndBobsByItsSide) {
    struct Case {
        int32_t y, heading;
    } cases[] = {{-100, 506}, {100, 518}, {8, 512}, {-8, 512}};
    for (const Case& c : cases) {
        enemyList.clear();
        GameObject& e = spawn(SPLITTING_CARRIER, 300, c.y, 0);
        frames(2);
        EXPECT_EQ(e.baseAngle, c.heading) << c.y;
        // The bob phase starts at 1008 above the middle and at 16 otherwise.
        EXPECT_EQ(e.work3, c.y < 0 ? 1008 : 16);  // the bob turns the other way above the middle
    }
}

TEST_F(RiderTest, SplittingCarrierBobsWiderAsItComesLeftThenLeaves) {
    GameObject& e = spawn(SPLITTING_CARRIER, 430, -20, 0);
    frames(1);
    int32_t slowest = e.speed;
    int32_t volleys = 0;
    while (e.work0 == 0 && e.state == STATE_ACTIVE) {
        int32_t xPixels = e.x / PX;
        size_t before = objects(enemyBulletList).size();
        enemyManager();
        // No bob right of 390 pixels; left of it the amplitude is 390 minus x, capped at 350. At x
        // 300 that gives 90.
        int32_t a = xPixels > 390 ? 0 : std::min(390 - xPixels, 350);
        EXPECT_EQ(e.y, e.work4 + sinTable[e.work3] * a);
        slowest = std::min(slowest, e.speed);
        auto shots = objects(enemyBulletList);
        if (shots.size() > before) {
            // Each volley is three GREEN_BOLTs at 480, 512 and 544 from 20 pixels left, fired when
            // frame % firePeriodA(60) is 2.
            ASSERT_EQ(shots.size(), before + 3);
            ++volleys;
            EXPECT_EQ(e.frame % firePeriodA(60), 2);
            for (size_t i = 0; i < 3; ++i) {
                EXPECT_EQ(shots[before + i]->kind, GREEN_BOLT);
                EXPECT_EQ(shots[before + i]->angle, 480 + 32 * static_cast<int32_t>(i));
                EXPECT_EQ(shots[before + i]->x, e.x - 20 * PX);
            }
        }
    }
    EXPECT_GT(volleys, 0);
    // Its lowest speed is 8; it leaves the loop left of 60 pixels.
    EXPECT_EQ(slowest, 8);
    EXPECT_LT(e.x, 60 * PX);
    int32_t heading = e.baseAngle;
    size_t fired = objects(enemyBulletList).size();
    frames(40);
    // Once leaving it holds its heading, runs at 40 and fires nothing over 40 frames.
    EXPECT_EQ(e.baseAngle, heading);
    EXPECT_EQ(e.speed, 40);
    EXPECT_EQ(objects(enemyBulletList).size(), fired);
}

}  // namespace
}  // namespace zx::test

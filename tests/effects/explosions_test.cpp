/*
 * Tests the explosion and debris effects. spawnExplosion, spawnHitFlash, spawnEffect, spawnSparks
 * and spawnDebris put objects on effectList or debrisList. Each call to effectManager or
 * debrisManager then moves every object on its list on by one frame. Each test starts from
 * test::freshWorld, so results depend only on the spawn arguments, the random seed and how many
 * manager calls are made. Several tests reseed with srand and replay the same draws to predict
 * what the spawn code picks.
 */
#include "effects/effects.h"
#include "test_support.h"
#include "world/cues.h"
#include "world/fixed.h"
#include "world/objects.h"
#include "world/random.h"
#include "world/spawn.h"

#include <gtest/gtest.h>

#include <vector>

namespace zx {
namespace {

using test::countNodes;
using test::nodesOf;

// Positions are fixed point, with this many units to the pixel, so 10 * PX is ten pixels.
constexpr int32_t PX = 1024;

class ExplosionTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::freshWorld();
        // DelayedPieceWaitsThenStartsLoud reads this cooldown back: cueWait becomes 1 when a
        // waiting piece starts.
        cueCooldown[CUE_DELAYED_EXPLOSION] = 1;
    }
};

TEST_F(ExplosionTest, SinglePieceSitsAtTheCentreAfterFourFrames) {
    // With a count of 1 the lone piece sits on the centre, whatever the radius of 70.
    spawnExplosion(effectList, 10 * PX, 20 * PX, 1, 70, 5, MEDIUM_EXPLOSION, 0);
    auto pieces = nodesOf(effectList);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0]->x, 10 * PX);
    EXPECT_EQ(pieces[0]->y, 20 * PX);
    EXPECT_EQ(pieces[0]->timer, 4);
    EXPECT_EQ(pieces[0]->angle, 256);
    EXPECT_EQ(pieces[0]->state, STATE_NEW);
}

TEST_F(ExplosionTest, RingOfEightPlacesEvenPiecesAtQuarterTurnsWithGrowingDelays) {
    // A count of 8 gives only four pieces. The piece at table index 384 gets angle (384 + 896) %
    // 1024 = 256, and its timer is 4. With delay argument 3, each later timer is 6 higher.
    spawnExplosion(effectList, 0, 0, 8, 30, 3, LARGE_EXPLOSION, 0);
    auto pieces = nodesOf(effectList);
    ASSERT_EQ(pieces.size(), 4u);
    const int32_t around[4] = {384, 640, 896, 128};
    const int32_t timers[4] = {4, 10, 16, 22};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pieces[i]->kind, LARGE_EXPLOSION);
        EXPECT_EQ(pieces[i]->x, cosTable[around[i]] * 30 * 4) << i;
        EXPECT_EQ(pieces[i]->y, sinTable[around[i]] * 30 * 4) << i;
        EXPECT_EQ(pieces[i]->angle, (around[i] + 896) % 1024) << i;  // o + 256
        EXPECT_EQ(pieces[i]->timer, timers[i]) << i;
    }
}

TEST_F(ExplosionTest, SparkEmittersDrawTimerThenAngleAndPickTheirKindByType) {
    struct Case {
        int32_t type, emitter;
    } cases[] = {{MEDIUM_EXPLOSION, SMALL_SPARKER},
                 {LARGE_EXPLOSION, SMALL_SPARKER},
                 {BOSS_EXPLOSION, PLAIN_SPARKER},
                 {PLAIN_EXPLOSION, TINY_SPARKER}};
    for (const Case& c : cases) {
        effectList.clear();
        // Replaying seed 7 shows the order of draws: each emitter takes its timer (rand() % 4)
        // before its angle (rand() % 1024).
        srand(7);
        int32_t timers[3], angles[3];
        for (int i = 0; i < 3; ++i) {
            timers[i] = rand() % 4;
            angles[i] = rand() % 1024;
        }
        srand(7);
        spawnExplosion(effectList, 0, 0, 1, 45, 0, c.type, 3);
        auto all = nodesOf(effectList);
        ASSERT_EQ(all.size(), 4u);
        for (int i = 0; i < 3; ++i) {
            // all[0] is the central piece; the three emitters follow it.
            const GameObject& e = *all[i + 1];
            EXPECT_EQ(e.kind, c.emitter);
            EXPECT_EQ(e.timer, timers[i]);
            EXPECT_EQ(e.angle, angles[i]);
            EXPECT_EQ(e.x, 45 * cosTable[angles[i]] * 4);
            // Integer division: 180 / 15 is exactly 12.
            EXPECT_EQ(e.speed, 12);  // 45 x 4 / 15
            EXPECT_EQ(e.vy, 12 * sinTable[angles[i]]);
        }
    }
}

TEST_F(ExplosionTest, NoEmittersWithoutRadiusOrSparks) {
    spawnExplosion(effectList, 0, 0, 1, 0, 0, MEDIUM_EXPLOSION, 4);
    spawnExplosion(effectList, 0, 0, 1, 40, 0, MEDIUM_EXPLOSION, 0);
    EXPECT_EQ(countNodes(effectList), 2);
    // randState is still 1, as freshWorld left it, so a zero radius or zero spark count skips
    // every draw.
    EXPECT_EQ(randState, 1u);  // nothing drawn
}

TEST_F(ExplosionTest, MediumExplosionLastsFortyFrames) {
    spawnHitFlash(effectList, 0, 0, MEDIUM_EXPLOSION);
    // These are 39 updates; the flash is still alive on the last frame of its cell run, and the
    // 40th update removes it.
    for (int f = 1; f < 40; ++f) effectManager();
    ASSERT_EQ(countNodes(effectList), 1);
    EXPECT_EQ(effectList.first->animFrame, 9);
    EXPECT_EQ(effectList.first->hitHalfW, 40);
    effectManager();
    EXPECT_EQ(countNodes(effectList), 0);
}

TEST_F(ExplosionTest, DelayedPieceWaitsThenStartsLoud) {
    spawnExplosion(effectList, 0, 0, 1, 0, 0, LARGE_EXPLOSION, 0);
    // A piece with timer 4 stays new with age 0 for four updates. The fifth makes it active and
    // starts the cue's wait.
    for (int f = 0; f < 4; ++f) {
        effectManager();
        EXPECT_EQ(effectList.first->state, STATE_NEW);
        EXPECT_EQ(effectList.first->age, 0);
    }
    EXPECT_EQ(cueWait[CUE_DELAYED_EXPLOSION], 0);
    effectManager();
    EXPECT_EQ(effectList.first->state, STATE_ACTIVE);
    EXPECT_EQ(effectList.first->age, 1);
    EXPECT_EQ(cueWait[CUE_DELAYED_EXPLOSION], 1);
}

TEST_F(ExplosionTest, EmitterLeavesAFlashEveryEightFramesAndSlows) {
    GameObject* e = spawnEffect(effectList, 0, 0, 10, 0, PLAIN_SPARKER);
    auto flashes = [] { return countNodes(effectList, PLAIN_EXPLOSION); };
    // Flashes come on updates 8 and 16.
    for (int f = 1; f <= 7; ++f) effectManager();
    EXPECT_EQ(flashes(), 0);
    effectManager();
    EXPECT_EQ(flashes(), 1);
    for (int f = 9; f <= 17; ++f) effectManager();
    EXPECT_EQ(flashes(), 2);
    EXPECT_EQ(e->hitHalfW, 0);  // invisible
    EXPECT_EQ(e->speed, 2);     // one slower per step, never below 2
    // The emitter is still the first node, so each flash is added after it.
    EXPECT_EQ(effectList.first, e);
    // This is the 18th update, and it removes the emitter.
    effectManager();
    // Nine steps: gone after 18 frames.
    for (GameObject* p : nodesOf(effectList)) EXPECT_NE(p->kind, PLAIN_SPARKER);
}

TEST_F(ExplosionTest, UnknownKindEndsAfterOneStep) {
    // Kind 57 has no update of its own here, so the first update removes it.
    spawnHitFlash(effectList, 0, 0, 57);
    effectManager();
    EXPECT_EQ(countNodes(effectList), 0);
}

TEST_F(ExplosionTest, SparksFlyOutLeftward) {
    // A fixed seed keeps the four random angles and speeds the same on every run.
    srand(3);
    spawnSparks(effectList, PX, PX);
    auto sparks = nodesOf(effectList);
    ASSERT_EQ(sparks.size(), 4u);
    for (GameObject* s : sparks) {
        EXPECT_EQ(s->kind, SPARK);
        EXPECT_GE(s->angle, 300);
        EXPECT_LT(s->angle, 900);
        EXPECT_GE(s->speed, 4);
        EXPECT_LT(s->speed, 36);
        EXPECT_EQ(s->vx, s->speed * cosTable[s->angle]);
    }
}

TEST_F(ExplosionTest, SmokePuffDriftsLeftAndFades) {
    GameObject* d = spawnDebris(debrisList, 0, 0, 1, 0, SMOKE_PUFF, 0);
    ASSERT_NE(d, nullptr);
    // The first update only makes the puff active and gives it speed 40. Movement starts on the
    // second update.
    debrisManager();
    EXPECT_EQ(d->state, STATE_ACTIVE);
    EXPECT_EQ(d->x, 0);  // the first update only sets it up
    EXPECT_EQ(d->speed, 40);
    debrisManager();
    EXPECT_EQ(d->x, 40 * cosTable[512]);
    // This brings the total to 32 updates, ending on cell 7. The 33rd update removes the puff.
    for (int f = 2; f < 32; ++f) debrisManager();
    ASSERT_EQ(countNodes(debrisList), 1);
    EXPECT_EQ(d->animFrame, 7);
    debrisManager();
    EXPECT_EQ(countNodes(debrisList), 0);
}

TEST_F(ExplosionTest, BlastRingGrowsAndEndsAfterFrameFifty) {
    GameObject* d = spawnDebris(debrisList, 0, 0, 0, 0, BLAST_RING, 0);
    ASSERT_NE(d, nullptr);
    struct Cell {
        int32_t frame, cell;
    } cells[] = {{35, 0}, {36, 1}, {40, 1}, {41, 2}, {45, 2}, {46, 3}, {50, 3}};
    int32_t f = 0;
    for (const Cell& c : cells) {
        // Run the manager until f updates have been made in total, then check that checkpoint's
        // cell.
        while (f < c.frame) {
            debrisManager();
            ++f;
        }
        EXPECT_EQ(d->animFrame, c.cell) << f;
    }
    // At frame 50 the ring has reached half-width 180 and work0 40. The 51st update removes it.
    EXPECT_EQ(d->hitHalfW, 180);
    EXPECT_EQ(d->work0, 40);
    debrisManager();
    EXPECT_EQ(countNodes(debrisList), 0);
}

}  // namespace
}  // namespace zx

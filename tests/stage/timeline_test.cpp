/*
 * Tests the scroll clock and the timeline it drives. Each stepStageScript adds scrollSpeed to a
 * fraction of 1024 units and moves scrollPixels on by at most one pixel. It fires the records
 * whose due pixel, 8 * time - 640, has been reached, moving timelineCursor past a record whether
 * it spawned or not. fireTimelineRecord decodes a kind into a boss, enemy, sign or boss approach,
 * and spawnBlock, timelineHold and stagePhase can each stop the spawn. The fixture starts stage 1,
 * and startStageState puts these values back.
 */
#include "play/game.h"
#include "stage/timeline.h"
#include "test_support.h"
#include "world/fixed.h"
#include "world/game_values.h"
#include "world/objects.h"

#include <gtest/gtest.h>

#include <vector>

namespace zx {
namespace {

using test::countNodes;
using test::nodesOf;

class TimelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::freshWorld();
        stageNumber = 1;
        startStageState();
    }

    // Steps until the clock reaches pixel p; stops on the step that advanced it.
    static void stepToPixel(int32_t p) {
        while (scrollPixels < p) stepStageScript();
    }

    // The pixel at which a record of this time is due.
    static int32_t dueAt(int32_t time) { return 8 * time - 640; }
};

TEST_F(TimelineTest, ScrollAddsAtMostOnePixelPerFrame) {
    struct Case {
        int32_t speed;
        int frames;
        int32_t pixels, halfPixels, fraction;
    };
    // The fraction keeps (fraction + speed) mod 1024 and the pixel moves once per frame however
    // large the speed: at 100000 the fraction runs 672, 320, 992 over three frames with one pixel
    // each; scrollHalfPixels comes out as the pixels halved and rounded down in these cases.
    const Case cases[] = {
        {512, 1, 0, 0, 512},  {512, 2, 1, 0, 0},   {512, 8, 4, 2, 0},      {1024, 5, 5, 2, 0},
        {1025, 4, 4, 2, 4},   {2048, 10, 10, 5, 0}, {100000, 3, 3, 1, 992}, {1, 1023, 0, 0, 1023},
    };
    for (const Case& c : cases) {
        startStageState();
        stageNumber = 0;  // an empty script: only the clock runs
        scrollSpeed = c.speed;
        for (int i = 0; i < c.frames; ++i) stepStageScript();
        EXPECT_EQ(scrollPixels, c.pixels) << "speed " << c.speed;
        EXPECT_EQ(scrollHalfPixels, c.halfPixels) << "speed " << c.speed;
        EXPECT_EQ(scrollFraction, c.fraction) << "speed " << c.speed;
    }
}

TEST_F(TimelineTest, PausedOrStoppedScrollStandsStill) {
    // Both a pause at the normal speed and a zero speed must leave the clock, cursors and lists
    // untouched even with records already due.
    for (int paused = 0; paused <= 1; ++paused) {
        startStageState();
        scrollPaused = paused;
        scrollSpeed = paused ? 512 : 0;
        scrollPixels = dueAt(85);  // the opening signs would be due
        for (int i = 0; i < 10; ++i) stepStageScript();
        EXPECT_EQ(scrollPixels, dueAt(85));
        EXPECT_EQ(scrollFraction, 0);
        EXPECT_EQ(timelineCursor, 0);
        EXPECT_EQ(columnWarmup, 0);
        EXPECT_EQ(countNodes(signList), 0);
        EXPECT_EQ(countNodes(sceneryList), 0);
    }
}

TEST_F(TimelineTest, RecordFiresOnceOverTheTwoFramesOfItsPixel) {
    // At the start speed each pixel lasts two frames; time 85 is due at pixel 8 * 85 - 640 = 40.
    stepToPixel(dueAt(85) - 1);
    EXPECT_EQ(countNodes(signList), 0);
    stepStageScript();
    EXPECT_EQ(scrollPixels, dueAt(85) - 1);
    EXPECT_EQ(countNodes(signList), 0);
    // The records fire on the first frame of pixel 40 and not on the second, leaving the cursor
    // past the three opening records.
    stepStageScript();
    EXPECT_EQ(scrollPixels, dueAt(85));
    EXPECT_EQ(countNodes(signList), 3);
    stepStageScript();
    EXPECT_EQ(scrollPixels, dueAt(85));
    EXPECT_EQ(countNodes(signList), 3);
    EXPECT_EQ(timelineCursor, 3);
}

TEST_F(TimelineTest, RecordsSharingATimeFireInTableOrder) {
    // All four drop points share time 130 and each takes its record's param as its angle, so their
    // order in enemyList shows the table order.
    stepToPixel(dueAt(130));
    std::vector<const GameObject*> dropPoints;
    for (const GameObject* e : nodesOf(enemyList)) {
        if (e->kind == CARRIER_DROP) dropPoints.push_back(e);
    }
    ASSERT_EQ(dropPoints.size(), 4u);
    const int32_t ys[] = {-180, -60, 60, 180};
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(dropPoints[n]->angle, n);
        EXPECT_EQ(dropPoints[n]->x, -380 * ONE_PIXEL);
        EXPECT_EQ(dropPoints[n]->y, ys[n] * ONE_PIXEL);
        EXPECT_EQ(dropPoints[n]->state, STATE_NEW);
    }
}

TEST_F(TimelineTest, GatedRecordIsLostNotPostponed) {
    auto upperFighters = [] {
        int n = 0;
        for (const GameObject* p = enemyList.first; p != nullptr; p = p->next) {
            n += p->kind == TURNING_FIGHTER && p->y == -200 * ONE_PIXEL;
        }
        return n;
    };
    stepToPixel(dueAt(144) - 1);
    const int before = upperFighters();  // the opening's upper stream
    // The record at 144 has kind 1106, whose gate 1 reads slot 0 of spawnBlock.
    spawnBlock[0] = 1;
    stepToPixel(dueAt(144));
    EXPECT_EQ(upperFighters(), before);
    // The gate opens one frame later: the dropped record does not come back, the next one fires.
    spawnBlock[0] = 0;
    stepToPixel(dueAt(145));
    EXPECT_EQ(upperFighters(), before);
    // The record at 146 is the next 1106 and spawns now that the slot is clear.
    stepToPixel(dueAt(146));
    EXPECT_EQ(upperFighters(), before + 1);
    // Only gate 1 guards these records.
    spawnBlock[1] = spawnBlock[2] = spawnBlock[3] = 5;
    stepToPixel(dueAt(148));
    EXPECT_EQ(upperFighters(), before + 2);
}

TEST_F(TimelineTest, HoldDropsEverythingButTheMidBoss) {
    stepToPixel(dueAt(228) - 1);
    const int signsBefore = countNodes(signList);
    const int enemiesBefore = countNodes(enemyList);
    timelineHold = 20;  // never counted down here: the hold lasts through the mid-boss's time
    // Signs and enemies due in between are dropped, yet the kind 5 record at time 240 still places
    // the mid-boss.
    stepToPixel(dueAt(240));
    EXPECT_EQ(countNodes(signList), signsBefore);
    EXPECT_EQ(countNodes(enemyList), enemiesBefore);
    ASSERT_NE(bossList.last, nullptr);
    EXPECT_EQ(bossList.last->kind, MID_BOSS);
    EXPECT_EQ(bossList.last->x, 380 * ONE_PIXEL);
    EXPECT_EQ(bossList.last->angle, 512);
    // The dropped records were consumed: releasing the hold does not bring them back.
    timelineHold = 0;
    // A full pixel of further steps shows the cursor does not go back.
    stepStageScript();
    stepStageScript();
    EXPECT_EQ(countNodes(signList), signsBefore);
}

TEST_F(TimelineTest, RecordKindsDecode) {
    enum Where { NOTHING, BOSS, ENEMY, SIGN, APPROACH };
    struct Case {
        int32_t kind;
        int gate;  // the spawnBlock slot closed for this case, -1 for none
        Where where;
        int32_t spawnedKind;
    };
    // Each case closes the slot in gate with the value 3: 1106 is blocked only by slot 0, 2003 by
    // slot 1, 3112 by slot 2 and 4009 by slot 3; kinds whose object number is 0, kinds from 5000
    // to 99999, 200001 and negatives spawn nothing.
    const Case cases[] = {
        {5, -1, BOSS, 5},          {99, -1, BOSS, 99},         {106, -1, ENEMY, 6},
        {999, -1, ENEMY, 899},     {1106, -1, ENEMY, 6},       {1106, 0, NOTHING, 0},
        {1106, 1, ENEMY, 6},       {2003, 1, NOTHING, 0},      {3112, 2, NOTHING, 0},
        {4009, -1, BOSS, 9},       {4009, 3, NOTHING, 0},      {100, -1, NOTHING, 0},
        {1000, -1, NOTHING, 0},    {1100, -1, NOTHING, 0},     {5000, -1, NOTHING, 0},
        {99999, -1, NOTHING, 0},   {100007, -1, SIGN, 7},      {199999, -1, SIGN, 99999},
        {200000, -1, APPROACH, 0}, {200001, -1, NOTHING, 0},   {-106, -1, NOTHING, 0},
    };
    for (const Case& c : cases) {
        test::freshWorld();
        startStageState();
        if (c.gate >= 0) spawnBlock[c.gate] = 3;
        // x and y become fixed-point positions and param the angle, while a sign takes only the
        // position and its decoded value.
        fireTimelineRecord({c.kind, -12, 34, 640, 100});
        const int bosses = countNodes(bossList), enemies = countNodes(enemyList), signs = countNodes(signList);
        EXPECT_EQ(bosses, c.where == BOSS) << c.kind;
        EXPECT_EQ(enemies, c.where == ENEMY) << c.kind;
        EXPECT_EQ(signs, c.where == SIGN) << c.kind;
        EXPECT_EQ(bossApproach, c.where == APPROACH) << c.kind;
        const GameObject* o = c.where == BOSS ? bossList.first : c.where == ENEMY ? enemyList.first : nullptr;
        if (o != nullptr) {
            EXPECT_EQ(o->kind, c.spawnedKind) << c.kind;
            EXPECT_EQ(o->x, -12 * ONE_PIXEL) << c.kind;
            EXPECT_EQ(o->y, 34 * ONE_PIXEL) << c.kind;
            EXPECT_EQ(o->angle, 640) << c.kind;
            EXPECT_EQ(o->state, STATE_NEW) << c.kind;
        }
        if (c.where == SIGN) {
            EXPECT_EQ(signList.first->value, c.spawnedKind);
            EXPECT_EQ(signList.first->x, -12 * ONE_PIXEL);
            EXPECT_EQ(signList.first->y, 34 * ONE_PIXEL);
        }
    }
}

TEST_F(TimelineTest, NothingSpawnsOnceTheStageIsOver) {
    // Once the phase is over, neither enemy nor boss records spawn.
    stagePhase = PHASE_OVER;
    fireTimelineRecord({ENEMY + TURNING_FIGHTER, 380, 0, 512, 100});
    fireTimelineRecord({BOSS_BODY, 0, 0, 512, 100});
    EXPECT_EQ(enemyList.first, nullptr);
    EXPECT_EQ(bossList.first, nullptr);
}

TEST_F(TimelineTest, ResetRestoresTheStageStart) {
    scrollPixels = 77;
    scrollHalfPixels = 38;
    scrollSpeed = 0;
    scrollFraction = 9;
    scrollPaused = 1;
    timelineCursor = columnCursor = columnWarmup = 8;
    spawnBlock[2] = 4;
    timelineHold = 12;
    bossApproach = 1;
    stagePhase = PHASE_OVER;
    // The speed comes back as 512, half a pixel a frame, and the phase as PHASE_PLAY.
    startStageState();
    EXPECT_EQ(scrollPixels, 0);
    EXPECT_EQ(scrollHalfPixels, 0);
    EXPECT_EQ(scrollSpeed, 512);
    EXPECT_EQ(scrollFraction, 0);
    EXPECT_EQ(scrollPaused, 0);
    EXPECT_EQ(timelineCursor, 0);
    EXPECT_EQ(columnCursor, 0);
    EXPECT_EQ(columnWarmup, 0);
    EXPECT_EQ(spawnBlock[2], 0);
    EXPECT_EQ(timelineHold, 0);
    EXPECT_EQ(bossApproach, 0);
    EXPECT_EQ(stagePhase, PHASE_PLAY);
}

TEST_F(TimelineTest, TimelineEndsAfterTheBossRecord) {
    // At pixel 3160 the last record, the boss at 475, has fired, leaving the cursor on the
    // terminator; it stays there up to time 600.
    stepToPixel(dueAt(475));
    const TimelineRow& row = stageTimeline(1);
    EXPECT_EQ(row[timelineCursor].kind, 0);
    EXPECT_EQ(bossList.last->kind, BOSS_BODY);
    EXPECT_EQ(bossList.last->y, 496 * ONE_PIXEL);
    const int32_t cursor = timelineCursor;
    stepToPixel(dueAt(600));
    EXPECT_EQ(timelineCursor, cursor);
}

}  // namespace
}  // namespace zx

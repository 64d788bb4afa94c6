/*
 * Tests popups, signs and scenery pieces. spawnPopup, spawnSign and spawnScenery add markers to
 * popupList, signList and sceneryList, and each call to popupManager, signManager or
 * sceneryManager moves its list on by one frame. Scenery behaviour reads shared globals that SetUp
 * fixes and tests change between calls: stageNumber, scrollSpeed, scrollPaused, stage1BossX,
 * sceneryClearRadius and sceneryBehindBosses. TearDown clears every list and puts the boss globals
 * back. One test reads the headless platform's log and replays the random state to check a sound
 * cue and smoke placement.
 */
#include "audio/music.h"
#include "bosses/bosses.h"
#include "effects/markers.h"
#include "platform/headless.h"
#include "play/game.h"
#include "stage/timeline.h"
#include "test_support.h"
#include "world/cues.h"
#include "world/fixed.h"
#include "world/game_values.h"
#include "world/objects.h"
#include "world/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace zx {
namespace {

using test::countNodes;

constexpr int32_t PX = ONE_PIXEL;

class MarkerTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::freshWorld();
        stageNumber = 1;
        // The scenery speeds in MovesAndMarginsByStageAndImage assume this value.
        scrollSpeed = 512;
        scrollPaused = 0;
        // This boss position is far from the waiting piece. The falling test shows that a piece at
        // 200 px only falls once this value drops below 290 px.
        stage1BossX = -600 * PX;
        sceneryClearRadius = 0;
        sceneryBehindBosses = 0;
    }
    void TearDown() override {
        clearAllLists();
        // Back to the program's start values: the boss subsystem owns these.
        stage1BossX = 0;
        sceneryClearRadius = 0;
        sceneryBehindBosses = 0;
    }
};

TEST_F(MarkerTest, PopupLives61FramesAndFadesThroughThreeColours) {
    Marker& p = *spawnPopup(0, 0, 5, 0);
    std::vector<int32_t> cells;  // [age - 1]
    int updates = 0;
    // The cap of 100 updates ends the loop if the popup never expires.
    while (popupList.first != nullptr && updates < 100) {
        popupManager();
        ++updates;
        if (popupList.first != nullptr) cells.push_back(p.cell);
    }
    // Ages 0 to 60 are drawn; the update that makes it 61 removes it.
    EXPECT_EQ(updates, 61);
    ASSERT_EQ(cells.size(), 60u);
    // The popup shows cell 0 up to age 50, cell 1 for ages 51 to 55, and cell 2 for ages 56 to 60.
    EXPECT_EQ(cells[49], 0);  // age 50
    EXPECT_EQ(cells[50], 1);  // age 51
    EXPECT_EQ(cells[54], 1);  // age 55
    EXPECT_EQ(cells[55], 2);  // age 56
    EXPECT_EQ(cells[59], 2);  // age 60
}

TEST_F(MarkerTest, SignsBlinkAnimateAndExpire) {
    struct Case {
        int32_t value, width, height, frames;
    } cases[] = {{PILOT_PORTRAIT, 30, 32, 150},
                 {OPERATOR_PORTRAIT, 30, 32, 150},
                 {NAME_PLATE, 72, 32, 150},
                 {BLINKING_ARROW, 57, 17, 60},
                 {ESCAPED_MESSAGE, 0, 0, 150}};
    for (const Case& c : cases) {
        signList.clear();
        Marker& m = *spawnSign(0, 0, c.value);
        int frames = 0;
        std::vector<int32_t> values, cells;
        // Each sign keeps a fixed size for its whole life. The removing update is counted too, so
        // frames ends at lifetime + 1.
        while (signList.first != nullptr && frames < 400) {
            signManager();
            ++frames;
            if (signList.first == nullptr) break;
            EXPECT_EQ(m.width, c.width) << c.value;
            EXPECT_EQ(m.height, c.height) << c.value;
            values.push_back(m.value);
            cells.push_back(m.cell);
        }
        EXPECT_EQ(frames, c.frames + 1) << c.value;
        if (c.value == 9) {
            // Ages 1, 2, 3, 4, 5: 9, then 10 and 9 by turns every two frames.
            EXPECT_EQ(values[0], 9);
            EXPECT_EQ(values[1], 10);
            EXPECT_EQ(values[2], 10);
            EXPECT_EQ(values[3], 9);
            EXPECT_EQ(values[4], 9);
            EXPECT_EQ(values[5], 10);
        }
        if (c.value == 3) {
            // Still through ages 0..10 of every 16, then flicker through cells 1 and 2 on every
            // third frame.
            EXPECT_EQ(cells[9], 0);   // age 10
            EXPECT_EQ(cells[10], 0);  // age 11: not a third frame
            EXPECT_EQ(cells[11], 1);  // age 12
            EXPECT_EQ(cells[14], 2);  // age 15
            EXPECT_EQ(cells[15], 0);  // age 16
            EXPECT_EQ(cells[26], 1);  // age 27
            EXPECT_EQ(cells[29], 2);  // age 30
            EXPECT_EQ(cells[31], 0);  // age 32
        }
    }
}

TEST_F(MarkerTest, StageFourBossAheadMessageTurnsOverAfter70Frames) {
    stageNumber = 4;
    Marker& m = *spawnSign(0, 0, BOSS_AHEAD_MESSAGE);
    // On stage 4 the sign shows cell 0 for 70 updates and turns to cell 1 on the 71st.
    for (int i = 0; i < 70; ++i) signManager();
    EXPECT_EQ(m.cell, 0);
    signManager();
    EXPECT_EQ(m.cell, 1);
    stageNumber = 3;
    // Back on stage 3 it returns to cell 0, so the stage is read on every update.
    signManager();
    EXPECT_EQ(m.cell, 0);
}

TEST_F(MarkerTest, DestructiblePieceBecomesItsWreckAndKeepsScrolling) {
    SceneryObject& s = *spawnScenery(100 * PX, 204 * PX, 5);
    // The first update starts image 5: it gets durability 200, an 18 by 18 hit box 7 px low, and
    // one step of -1024.
    sceneryManager();
    EXPECT_EQ(s.started, 1);
    EXPECT_EQ(s.durability, 200);
    EXPECT_EQ(s.hitHalfW, 18);
    EXPECT_EQ(s.hitHalfH, 18);
    EXPECT_EQ(s.hitOffY, 7);
    EXPECT_EQ(s.drawOffX, 24);
    EXPECT_EQ(s.drawOffY, 36);
    EXPECT_EQ(s.x, 100 * PX - 1024);
    s.durability = 0;
    // At zero durability the next update swaps in wreck image 6. The wreck keeps moving 1024 per
    // frame, so after three updates x is 100 px - 3072.
    sceneryManager();
    EXPECT_EQ(s.image, 6);
    sceneryManager();
    EXPECT_EQ(s.image, 6);
    EXPECT_EQ(s.x, 100 * PX - 3 * 1024);
    // Hit box offsets by image.
    struct Case {
        int32_t image, offY;
    } cases[] = {{1, -14}, {3, 0}, {11, 0}, {7, 7}, {15, 7}};
    for (const Case& c : cases) {
        SceneryObject& t = *spawnScenery(0, 0, c.image);
        sceneryManager();
        EXPECT_EQ(t.hitOffY, c.offY) << c.image;
    }
}

TEST_F(MarkerTest, PausedScrollStopsEveryPieceButNotItsAnimation) {
    stageNumber = 6;
    SceneryObject& plain = *spawnScenery(0, 0, 1);
    SceneryObject& cycling = *spawnScenery(0, 100 * PX, 21);
    scrollPaused = 1;
    // While scrolling is paused, neither piece moves in 8 frames, but the cycling one still steps
    // from image 21 to 22.
    for (int i = 0; i < 8; ++i) sceneryManager();
    EXPECT_EQ(plain.x, 0);
    EXPECT_EQ(cycling.x, 0);
    EXPECT_EQ(cycling.image, 22);  // frame 8: one step within its group
    scrollPaused = 0;
    // Once scrolling resumes, one update moves the plain piece 2048 and the cycling one 256. The
    // same update sets sceneryBehindBosses on stage 6.
    sceneryManager();
    EXPECT_EQ(plain.x, -4 * 512);
    EXPECT_EQ(cycling.x, -256);
    EXPECT_EQ(sceneryBehindBosses, 1);
}

TEST_F(MarkerTest, MovesAndMarginsByStageAndImage) {
    struct Case {
        int32_t stage, image;
        int32_t dx;  // per frame at scroll speed 512
        int32_t offX, offY, margin;
    } cases[] = {
        {1, 4, -1024, 24, 36, 360},  {3, 2, -1024, 80, 30, 800},  {3, 3, -1024, 80, 30, 400},
        {4, 2, -768, 58, 57, 400},   {4, 1, -768, 200, 106, 600}, {4, 3, 768, 111, 64, 600},
        {2, 1, -2048, 80, 30, 400},  {5, 6, -2048, 80, 30, 400},  {1, 19, -1024, 45, 59, 360},
        {6, 33, -256, 40, 40, 360},
    };
    for (const Case& c : cases) {
        sceneryList.clear();
        stageNumber = c.stage;
        // Right at the margin: it stays; one step past it: removed.
        int32_t startX = -c.margin * PX - c.dx;
        // For stage 1 image 4, the piece starts at -368640 + 1024. One update leaves it at
        // -368640, exactly on the 360 px margin, and the next update removes it.
        SceneryObject& s = *spawnScenery(startX, 0, c.image);
        sceneryManager();
        ASSERT_EQ(countNodes(sceneryList), 1) << c.stage << "/" << c.image;
        EXPECT_EQ(s.x, startX + c.dx) << c.stage << "/" << c.image;
        EXPECT_EQ(s.drawOffX, c.offX) << c.stage << "/" << c.image;
        EXPECT_EQ(s.drawOffY, c.offY) << c.stage << "/" << c.image;
        // Only pieces that move left are checked for removal at the left margin.
        if (c.dx < 0) {
            sceneryManager();
            EXPECT_EQ(countNodes(sceneryList), 0) << c.stage << "/" << c.image;
        }
    }
}

TEST_F(MarkerTest, WaitingPieceFallsWhenTheBossComesNearAndSmokes) {
    // With no files required and logging on, loadSoundBank succeeds and every play call is
    // recorded.
    headless::setRequireFiles(false);
    headless::setLogging(true);
    loadSoundBank();
    scrollPaused = 1;
    SceneryObject& s = *spawnScenery(200 * PX, 204 * PX, 19);
    stage1BossX = 290 * PX;
    // The boss at exactly 290 px leaves the piece waiting; one unit less turns it into falling
    // image 20 and plays cue 16 once.
    sceneryManager();
    EXPECT_EQ(s.image, 19);
    stage1BossX = 290 * PX - 1;
    sceneryManager();
    EXPECT_EQ(s.image, 20);
    int cue16 = 0;
    for (const headless::LogEntry& e : headless::log()) cue16 += e.op == "play" && e.sheet == soundBank[16].path;
    EXPECT_EQ(cue16, 1);

    // Falling: 10 px every 8 frames and smoke every 4, two random numbers each.
    s.frame = 0;
    uint32_t seed = randState;
    int32_t y0 = s.y;
    for (int i = 0; i < 8; ++i) sceneryManager();
    EXPECT_EQ(s.y, y0 + 10 * PX);
    EXPECT_EQ(countNodes(effectList, SMOKE), 2);
    // Restoring the seed and drawing twice gives the first smoke's numbers: the first draw sets
    // its angle and the second its offset of up to 45 px either side.
    randState = seed;
    int32_t r1 = rand();
    int32_t r2 = rand();
    GameObject* smoke = effectList.first;
    ASSERT_NE(smoke, nullptr);
    EXPECT_EQ(smoke->x, s.x + (r2 % 90) * PX - 45 * PX);
    EXPECT_EQ(smoke->y, 240 * PX);
    EXPECT_EQ(smoke->angle, r1 % 64 + 736);
    // Once below 300 px it is sent out of play and removed.
    s.y = 295 * PX;
    for (int i = 0; i < 8; ++i) sceneryManager();
    EXPECT_EQ(countNodes(sceneryList), 0);
}

TEST_F(MarkerTest, CrawlersCycleAndLeaveOnTheRight) {
    stageNumber = 4;
    SceneryObject& s = *spawnScenery(-440 * PX, 0, 3);
    s.frame = 0;
    std::vector<int32_t> images;
    // The crawler steps one image every 12 frames through images 3 to 8, then wraps back to 3.
    for (int i = 0; i < 12 * 7; ++i) {
        sceneryManager();
        if ((i + 1) % 12 == 0) images.push_back(s.image);
    }
    EXPECT_EQ(images, (std::vector<int32_t>{4, 5, 6, 7, 8, 3, 4}));
    s.x = 0x6DFFF;
    // At this x the piece survives one more rightward step, and the step after that removes it.
    sceneryManager();
    EXPECT_EQ(countNodes(sceneryList), 1);
    sceneryManager();
    EXPECT_EQ(countNodes(sceneryList), 0);
}

TEST_F(MarkerTest, CyclingPiecesStepInTheirGroupAndExplodeInTheClearingCircle) {
    stageNumber = 6;
    SceneryObject& s = *spawnScenery(100 * PX, 0, 23);
    SceneryObject& far = *spawnScenery(300 * PX, 0, 21);
    s.frame = far.frame = 0;
    scrollPaused = 1;
    std::vector<int32_t> images;
    // Image 23 steps every 8 frames through 24, 21, 22 and back to 23, staying in its group of
    // four.
    for (int i = 0; i < 32; ++i) {
        sceneryManager();
        if ((i + 1) % 8 == 0) images.push_back(s.image);
    }
    EXPECT_EQ(images, (std::vector<int32_t>{24, 21, 22, 23}));
    EXPECT_EQ(s.durability, 0);
    EXPECT_EQ(s.hitHalfW, 18);
    // A clearing radius of 101 blows up the piece at 100 px and spawns boss explosions, but keeps
    // the piece at 300 px.
    sceneryClearRadius = 101;
    sceneryManager();
    EXPECT_EQ(countNodes(sceneryList), 1);
    EXPECT_EQ(sceneryList.first, &far);
    EXPECT_GT(countNodes(effectList, BOSS_EXPLOSION), 0);
}

}  // namespace
}  // namespace zx

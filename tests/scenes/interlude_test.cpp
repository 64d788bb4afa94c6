/*
 * Checks how the stage interlude picks its message rows, how many frames it runs, how a Fire press
 * moves its clock, and how the final-stage interlude paces its five pictures and cues. The first
 * test calls interludeMessages directly from a table of cases. The other tests drive
 * runStageInterlude and runFinalStageInterlude through the fixture's run, whose frames record the
 * clock and everything logged. Each frame's clock is its index plus one unless a press has moved
 * it.
 */
#include "play/game.h"
#include "scene_fixture.h"
#include "scenes/scenes.h"

#include <vector>

namespace zx {
namespace {

using test::fireBetween;
using test::SceneFrame;

// Indexed by the same part numbers the tests pass as WEAPON_ values, so rowShown(f, WEAPON_NEEDLE)
// looks at the needle's sheet.
constexpr Sheet MESSAGE_SHEET[5] = {Sheet::mesH, Sheet::mesR, Sheet::mesN, Sheet::mesT, Sheet::mesD};
// Height of one message row on the sheet: a source y of 351 gives row 3.
constexpr int ROW_STEP = 117;

// The message row drawn in a frame, or -1.
int rowShown(const SceneFrame& f, int part) {
    // Takes the first image drawn from the part's sheet; none means no message was shown that
    // frame.
    const headless::LogEntry* e = f.find("image", MESSAGE_SHEET[part]);
    if (e == nullptr) return -1;
    // Every message is drawn at (0, 362), whatever its row.
    EXPECT_EQ(e->x, 0);
    EXPECT_EQ(e->y, 362);
    return e->srcY / ROW_STEP;
}

TEST(InterludeMessages, ChosenByPartStageIntactPartsAndClears) {
    struct Case {
        int part, stage, intact, clears;
        InterludeMessages rows;
    };
    // In every case the second row is nonzero only at stage 6; the warning test shows the scene
    // moving from the first row to the second. A part with zero clears gets the same row as one
    // clear.
    const Case cases[] = {
        // The pilot alone: by the stage, and whether every part is intact.
        {0, 2, 4, 1, {0, 0}},  {0, 2, 3, 1, {1, 0}},  {0, 3, 4, 2, {3, 0}},  {0, 3, 0, 2, {4, 0}},
        {0, 4, 4, 3, {5, 0}},  {0, 4, 1, 3, {6, 0}},  {0, 5, 4, 4, {7, 0}},  {0, 5, 2, 4, {8, 0}},
        {0, 6, 4, 5, {9, 10}}, {0, 6, 0, 5, {11, 12}}, {0, 6, 3, 5, {13, 14}}, {0, 6, 1, 0, {13, 14}},
        // A part: by its own clears, whatever the stage.
        {1, 2, 4, 1, {0, 0}},  {2, 5, 4, 1, {0, 0}},  {3, 3, 2, 2, {3, 0}},  {4, 5, 4, 2, {3, 0}},
        {1, 4, 4, 3, {4, 0}},  {2, 5, 0, 4, {5, 0}},  {3, 4, 4, 0, {0, 0}},
        {4, 6, 4, 1, {6, 7}},  {1, 6, 4, 2, {6, 7}},  {2, 6, 4, 3, {8, 9}},  {3, 6, 1, 4, {8, 9}},
        {4, 6, 4, 5, {10, 11}}, {1, 6, 4, 6, {10, 11}},
    };
    for (const Case& c : cases) {
        InterludeMessages got = interludeMessages(c.part, c.stage, c.intact, c.clears);
        // The case's inputs are streamed so a failure names the row of the table that broke.
        EXPECT_EQ(got.first, c.rows.first) << c.part << " " << c.stage << " " << c.intact << " " << c.clears;
        EXPECT_EQ(got.second, c.rows.second) << c.part << " " << c.stage << " " << c.intact << " " << c.clears;
    }
}

class InterludeTest : public test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Normal play is needed because practice draws no frame at all.
        playMode = PLAY_NORMAL;
        // Nonzero armour counts a part as intact; setting one part to zero is how a test loses it.
        for (int16_t& a : weaponArmour) a = 36;
        for (int16_t& c : clearCounts) c = 0;
    }
};

TEST_F(InterludeTest, CountsTheClearFirstThenShowsThePartsCharacterAndItsRow) {
    weapon = WEAPON_NEEDLE;
    stageNumber = 3;
    // The clear is counted before the row is chosen: 1 becomes 2, and part 1 at stage 3 with 2
    // clears shows row 3.
    clearCounts[WEAPON_NEEDLE] = 1;  // one stage cleared with the needle before this one
    std::vector<SceneFrame> frames = run(runStageInterlude);
    EXPECT_EQ(clearCounts[WEAPON_NEEDLE], 2);
    // 1800 frames of the interlude, then one more that is only black.
    ASSERT_EQ(frames.size(), 1801u) << "1800 frames, then one black frame";
    const SceneFrame& f = frames[100];
    EXPECT_EQ(rowShown(f, WEAPON_NEEDLE), 3);
    const headless::LogEntry* portrait = f.find("image", Sheet::face2);
    ASSERT_NE(portrait, nullptr);
    EXPECT_TRUE(frames[0].sounded("loop", "data/mes2.ogg"));
    EXPECT_TRUE(frames.back().black());
    // The closing frame logs nothing but its black box.
    EXPECT_EQ(frames.back().log.size(), 1u);
}

TEST_F(InterludeTest, PracticeShowsNothingButStillCounts) {
    playMode = PLAY_PRACTICE;
    weapon = WEAPON_THUNDER;
    stageNumber = 4;
    std::vector<SceneFrame> frames = run(runStageInterlude);
    // No frame at all is drawn, yet the clear is still counted, from 0 to 1.
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(clearCounts[WEAPON_THUNDER], 1);
}

TEST_F(InterludeTest, APressInTheOpeningOrClosingSixteenFramesIsIgnored) {
    weapon = WEAPON_NONE;
    stageNumber = 2;
    // Held from the 8th frame past the 16th: begun while closed, it never counts. Then the last 16
    // frames, which would jump back to 1784 if a press counted there.
    auto input = [](int32_t s) { return (s >= 7 && s <= 24) || s >= 1786 ? INPUT_FIRE : 0; };
    std::vector<SceneFrame> frames = run(runStageInterlude, input);
    ASSERT_EQ(frames.size(), 1801u);
    // If any press had counted, some frame's clock would differ from its index plus one; the final
    // black frame is left out of the check.
    for (size_t i = 0; i + 1 < frames.size(); ++i) EXPECT_EQ(frames[i].clock, static_cast<int32_t>(i + 1));
}

TEST_F(InterludeTest, APressOnceOpenSkipsToTheClosingWipe) {
    weapon = WEAPON_ROCKET;
    stageNumber = 2;
    // The pad set after the frame ending at clock 40 is read in frame 40, which jumps to 1784.
    // Sixteen frames then reach 1800, and one black frame follows: 41 + 16 + 1.
    std::vector<SceneFrame> frames = run(runStageInterlude, fireBetween(40, 40));
    ASSERT_EQ(frames[40].clock, 1784);
    EXPECT_EQ(frames.size(), 41u + 16u + 1u);
}

TEST_F(InterludeTest, BeforeTheLastStageAPressJumpsToTheWarningAndTheSecondMessage) {
    weapon = WEAPON_NONE;
    stageNumber = 6;
    // With the drill lost, three parts are intact, so the pilot's rows at stage 6 are 13 then 14.
    weaponArmour[WEAPON_DRILL] = 0;  // one part lost
    std::vector<SceneFrame> frames = run(runStageInterlude, fireBetween(100, 100));
    ASSERT_EQ(frames[100].clock, 899);
    EXPECT_EQ(rowShown(frames[100], WEAPON_NONE), 13);
    EXPECT_EQ(rowShown(frames[101], WEAPON_NONE), 13);
    EXPECT_EQ(rowShown(frames[102], WEAPON_NONE), 13);
    EXPECT_TRUE(frames[102].sounded("play", "data/warning.ogg")) << "on frame 900";
    EXPECT_EQ(rowShown(frames[103], WEAPON_NONE), 14);
    // From 899 the clock runs to 1800, which is 901 frames after frames[100], plus the black
    // frame.
    EXPECT_EQ(frames.size(), 101u + 901u + 1u);

    // A second press goes on to the closing wipe.
    frames = run(runStageInterlude, [](int32_t s) { return s == 100 || s == 950 ? INPUT_FIRE : 0; });
    // After the jump, frame i has clock 799 + i, so the second press at clock 950 is read in frame
    // 152.
    ASSERT_EQ(frames[152].clock, 1784);
}

// The pre-final pictures: the picture shown in each frame (1 to 5, 0 none).
std::vector<int> picturesShown(const std::vector<SceneFrame>& frames) {
    constexpr Sheet pictures[5] = {Sheet::gogo01, Sheet::gogo02, Sheet::gogo03, Sheet::gogo04, Sheet::gogo05};
    std::vector<int> shown;
    for (const SceneFrame& f : frames) {
        int k = 0;
        for (int i = 0; i < 5; ++i) {
            if (f.drew(pictures[i])) k = i + 1;
        }
        shown.push_back(k);
    }
    return shown;
}

TEST_F(InterludeTest, TheFinalPicturesRunTheirCourseWithTheFortressCue) {
    std::vector<SceneFrame> frames = run(runFinalStageInterlude);
    // Picture 1 holds through frame 489, which is blacked out. Picture 2 starts at 490 and picture
    // 4 is showing by 710, with the fortress cue one frame later.
    ASSERT_EQ(frames.size(), 1251u);
    std::vector<int> shown = picturesShown(frames);
    EXPECT_EQ(shown[0], 1);
    EXPECT_EQ(shown[489], 1);
    EXPECT_EQ(shown[490], 2);
    EXPECT_EQ(shown[710], 4);
    EXPECT_EQ(shown[1249], 5);
    EXPECT_TRUE(frames[489].blackedOut()) << "each picture closes on black";
    EXPECT_TRUE(frames[0].sounded("play", "data/gogohdemo.ogg"));
    EXPECT_TRUE(frames[711].sounded("play", "data/gogohcome.wav"));
}

TEST_F(InterludeTest, APressOnTheFirstFinalPictureMovesOnAndALaterOneClosesWhileThePicturesGoOn) {
    std::vector<SceneFrame> frames = run(runFinalStageInterlude, fireBetween(100, 100));
    // The jump lands late in the first picture, so 17 frames on, at clock 491, the second picture
    // is up.
    ASSERT_EQ(frames[100].clock, 474);
    EXPECT_EQ(picturesShown(frames)[117], 2) << "the pictures follow the jump";

    frames = run(runFinalStageInterlude, fireBetween(550, 550));
    // From 1234, 16 frames reach 1250, then the black frame ends the scene.
    ASSERT_EQ(frames[550].clock, 1234);
    ASSERT_EQ(frames.size(), 551u + 16u + 1u);
    std::vector<int> shown = picturesShown(frames);
    EXPECT_EQ(shown[560], 2) << "the picture clock runs on under the closing wipe";
}

}  // namespace
}  // namespace zx

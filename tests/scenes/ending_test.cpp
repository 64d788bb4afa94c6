/*
 * Checks the two ending scenes, runEnding and runStaffRoll. SceneTest's run plays a scene to its
 * end with an optional per-clock input function, such as fireBetween. It returns one SceneFrame
 * per frame with that frame's draw and sound log and its clock. The tests read those frames to
 * check timing, random draws, what is drawn where and how a fire press cuts a half short.
 */
#include "play/game.h"
#include "world/random.h"
#include "scene_fixture.h"
#include "scenes/scenes.h"

#include <utility>
#include <vector>

namespace zx {
namespace {

using test::fireBetween;
using test::SceneFrame;

class EndingTest : public test::SceneTest {};

// Rotated draws of a sheet's cell at (srcX, srcY), as (x, y) in drawing order.
std::vector<std::pair<int, int>> drawsOf(const std::vector<SceneFrame>& frames, Sheet sheet, int srcX, int srcY) {
    std::vector<std::pair<int, int>> at;
    for (const SceneFrame& f : frames) {
        for (const headless::LogEntry& e : f.log) {
            if (e.op == "rotated" && e.sheet == sheetPath(sheet) && e.srcX == srcX && e.srcY == srcY) at.emplace_back(e.x, e.y);
        }
    }
    return at;
}

// The ending's storm draws from randState starting where play left it. The helper replays two
// draws per storm restart from afterTheGame and must arrive at exactly the state the ending left.
TEST_F(EndingTest, TheStormTakesItsPlacesFromTheGamesGeneratorWhereTheGameLeftIt) {
    weapon = WEAPON_ROCKET;
    const uint32_t afterTheGame = 0x2468ace1;
    randState = afterTheGame;
    std::vector<SceneFrame> frames = run(runEnding);
    ASSERT_EQ(frames.size(), 801u);
    const uint32_t afterTheEnding = randState;

    std::vector<std::pair<int, int>> restarts = test::stormRestarts(frames);
    ASSERT_GT(restarts.size(), 30u);
    EXPECT_EQ(test::expectStormDrawnFrom(afterTheGame, restarts), afterTheEnding)
        << "two draws for each restart and no others";
}

TEST_F(EndingTest, ThePressSkipsOnlyTheHalfItIsMadeIn) {
    weapon = WEAPON_NONE;
    std::vector<SceneFrame> frames = run(runEnding, fireBetween(100, 100));
    // A press at clock 100 jumps the first half to clock 384. That leaves 16 frames of closing
    // wipe, then the full 400-frame second half, plus one final frame.
    ASSERT_EQ(frames[100].clock, 384) << "on to the closing wipe of the first half";
    ASSERT_EQ(frames.size(), 101u + 16u + 400u + 1u);
    EXPECT_TRUE(frames[117].drew(Sheet::end02)) << "the second half still runs";
    EXPECT_TRUE(frames[117].sounded("play", "data/allclear.ogg"));

    frames = run(runEnding, [](int32_t clock) { return clock == 100 || clock == 500 ? INPUT_FIRE : 0; });
    // A second press at clock 500 skips the second half to 784 the same way, so each half loses
    // the same span.
    ASSERT_EQ(frames[117 + 100].clock, 784);
    EXPECT_EQ(frames.size(), 101u + 16u + 101u + 16u + 1u);
}

// With no part, one figure from end01 is drawn: the character at x 320, from cell row 284. With
// the thunder part, the partner's cells appear and the character moves to (539, 437), which is 740
// - 201 by 638 - 201.
TEST_F(EndingTest, TheCharacterLeavesAloneAndCentredWithoutAPartOrBesideItsPartner) {
    weapon = WEAPON_NONE;
    std::vector<SceneFrame> frames = run(runEnding);
    const SceneFrame& early = frames[401];  // second half, clock b = 1: the second frame
    const headless::LogEntry* character = early.find("rotated", Sheet::end01);
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->x, 320);
    EXPECT_EQ(character->srcY, 284);
    int figures = 0;
    for (const headless::LogEntry& e : early.log) figures += e.sheet == sheetPath(Sheet::end01);
    EXPECT_EQ(figures, 1);

    weapon = WEAPON_THUNDER;
    frames = run(runEnding);
    EXPECT_EQ(drawsOf({frames[400]}, Sheet::end01, 201, 293).size(), 1u) << "the thunder partner";
    EXPECT_EQ(drawsOf({frames[401]}, Sheet::end01, 201, 366).size(), 1u);
    auto at = drawsOf({frames[400]}, Sheet::end01, 1, 129);
    ASSERT_EQ(at.size(), 1u);
    EXPECT_EQ(at[0], std::make_pair(740 - 201, 638 - 201));
    // Later the ship grows in at the centre.
    EXPECT_FALSE(drawsOf({frames[700]}, Sheet::end01, 1, 1).empty());
}

// The staff roll runs four 300-frame segments. Each background starts at scale 4 and has settled
// to 1 by its 75th frame, and the staff lines appear only once it has settled. Segment 3 shows two
// lines and the others one. After the last segment, frame 1221 draws the closing picture at y 148.
TEST_F(EndingTest, TheStaffRollShowsItsFourBackgroundsWithTheirLinesThenTheClosingPicture) {
    std::vector<SceneFrame> frames = run(runStaffRoll);
    ASSERT_EQ(frames.size(), 1500u);
    EXPECT_TRUE(frames[0].sounded("play", "data/ending.ogg"));
    constexpr Sheet backgrounds[4] = {Sheet::endbg1, Sheet::endbg2, Sheet::endbg3, Sheet::endbg4};
    const int lineY[4][2] = {{408, -1}, {14, -1}, {408, -1}, {418, 5}};
    for (int seg = 0; seg < 4; ++seg) {
        const SceneFrame& zooming = frames[300 * seg + 74];
        const SceneFrame& settled = frames[300 * seg + 75];
        ASSERT_TRUE(settled.drew(backgrounds[seg])) << seg;
        EXPECT_DOUBLE_EQ(frames[300 * seg].find("rotated", backgrounds[seg])->scale, 4.0);
        EXPECT_DOUBLE_EQ(settled.find("rotated", backgrounds[seg])->scale, 1.0);
        EXPECT_FALSE(zooming.drew(Sheet::staff)) << seg;
        std::vector<int> ys;
        for (const headless::LogEntry& e : settled.log) {
            if (e.sheet == sheetPath(Sheet::staff)) ys.push_back(e.y);
        }
        std::vector<int> expected{lineY[seg][0]};
        if (lineY[seg][1] >= 0) expected.push_back(lineY[seg][1]);
        EXPECT_EQ(ys, expected) << seg;
    }
    EXPECT_FALSE(frames[1220].drew(Sheet::staff));
    const headless::LogEntry* closing = frames[1221].find("image", Sheet::staff);
    ASSERT_NE(closing, nullptr);
    EXPECT_EQ(closing->srcY, 285);
    EXPECT_EQ(closing->y, 148);
}

// A press at clock 3 ends the roll after three frames and plays the exit cue.
TEST_F(EndingTest, OnePressLeavesTheStaffRollAtOnce) {
    std::vector<SceneFrame> frames = run(runStaffRoll, fireBetween(3, 3));
    EXPECT_EQ(frames.size(), 3u);
    bool cue = false;
    for (const headless::LogEntry& e : headless::log()) cue |= e.op == "play" && e.sheet == "data/RocketPanchi.wav";
    EXPECT_TRUE(cue);
}

}  // namespace
}  // namespace zx

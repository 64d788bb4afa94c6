/*
 * Checks the opening: three pictures each spin in from 4 percent scale, settle upright on their
 * 32nd frame and end on black, over 1500 frames. It also checks that a skip needs Fire released
 * and pressed again, plays a cue and leaves the title music running.
 */
#include "scene_fixture.h"
#include "scenes/scenes.h"

#include <vector>

namespace zx {
namespace {

using test::SceneFrame;

class OpeningTest : public test::SceneTest {};

TEST_F(OpeningTest, ThreePicturesSpinInAndCloseOnBlack) {
    std::vector<SceneFrame> frames = run(runOpening);
    ASSERT_EQ(frames.size(), 1500u);
    EXPECT_TRUE(frames[0].sounded("play", "data/title.ogg"));
    const struct {
        Sheet picture;
        int from, to;
    } segments[] = {{Sheet::op1, 0, 460}, {Sheet::op2, 460, 1210}, {Sheet::op3, 1210, 1500}};
    for (const auto& s : segments) {
        const headless::LogEntry* first = frames[s.from].find("rotated", s.picture);
        ASSERT_NE(first, nullptr);
        EXPECT_DOUBLE_EQ(first->scale, 0.04) << "the first frame shows it at 4 percent";
        EXPECT_TRUE(frames[s.to - 1].black()) << "its last frame is black";
        // Upright and whole from its 32nd frame.
        const headless::LogEntry* settled = frames[s.from + 31].find("rotated", s.picture);
        ASSERT_NE(settled, nullptr);
        EXPECT_DOUBLE_EQ(settled->scale, 1.0);
        EXPECT_DOUBLE_EQ(settled->angle, 0.0);
        // One frame before settling the picture is still turned.
        EXPECT_NE(frames[s.from + 30].find("rotated", s.picture)->angle, 0.0);
    }
    EXPECT_FALSE(frames[1300].find("rotated", Sheet::op3val) == nullptr) << "the emblem grows over the last picture";
    EXPECT_EQ(frames[1000].find("rotated", Sheet::op3val), nullptr);
}

TEST_F(OpeningTest, AButtonHeldFromBeforeMustBeReleasedAndPressedAgainToSkip) {
    // Fire held through clock 50 is ignored; it is up from 51 to 59, and the press at 60 ends the
    // scene after 60 frames.
    std::vector<SceneFrame> frames = run(runOpening, [](int32_t clock) { return clock <= 50 || clock >= 60 ? INPUT_FIRE : 0; });
    EXPECT_EQ(frames.size(), 60u);
    bool cue = false, musicStopped = false;
    // The hook clears the log at each frame end, so this log holds what the scene did after its
    // last frame, where the skip's cue lands.
    for (const headless::LogEntry& e : headless::log()) {
        cue |= e.op == "play" && e.sheet == "data/RocketPanchi.wav";
        musicStopped |= e.op == "stop" && e.sheet == "data/title.ogg";
    }
    EXPECT_TRUE(cue);
    EXPECT_FALSE(musicStopped);
    EXPECT_EQ(musicSet, 0) << "the title music plays on into the title";
    EXPECT_EQ(currentSlot, 0);
}

}  // namespace
}  // namespace zx

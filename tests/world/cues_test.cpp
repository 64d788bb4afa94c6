/*
 * Tests the sound cue layer against the headless platform's log. playCue returns the cue number it
 * was given and starts that cue's sound at most once per frame, and then a per-cue wait, advanced
 * by endFrame, delays the next start. stopCue clears the wait at once. With sound switched off or
 * cue numbers out of range, nothing reaches the log.
 */
#include "audio/music.h"
#include "platform/headless.h"
#include "play/frame.h"
#include "test_support.h"
#include "world/cues.h"
#include "world/game_values.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zx {
namespace {

class CueTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::freshWorld();
        headless::setRequireFiles(false);
        headless::setLogging(true);
    }

    // Counts logged "play" entries whose sheet is the cue's path in soundBank.
    static int starts(int cue) {
        int count = 0;
        for (const headless::LogEntry& e : headless::log()) {
            if (e.op == "play" && e.sheet == soundBank[cue].path) ++count;
        }
        return count;
    }
};

struct CooldownCase {
    int cue;
    std::vector<int> soundingFrames;  // of frames 0..16, each requesting the cue three times
};

TEST_F(CueTest, CooldownLimitsHowOftenACueStarts) {
    // Cue 5 may sound on every frame, cue 24 every 4th, and cues 11 and 29 every 8th, each counted
    // from frame 0.
    const CooldownCase cases[] = {
        {5, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {24, {0, 4, 8, 12, 16}},
        {11, {0, 8, 16}},
        {29, {0, 8, 16}},
    };
    for (const CooldownCase& c : cases) {
        // Each case starts from a fresh world so waits left by the previous cue cannot carry over.
        test::freshWorld();
        headless::setRequireFiles(false);
        headless::setLogging(true);
        loadSoundBank();
        std::vector<int> sounding;
        for (int frame = 0; frame <= 16; ++frame) {
            int before = starts(c.cue);
            // Three requests per frame, of which only the first may start the sound.
            for (int i = 0; i < 3; ++i) EXPECT_EQ(playCue(c.cue), c.cue);
            if (starts(c.cue) > before) sounding.push_back(frame);
            EXPECT_LE(starts(c.cue) - before, 1);
            endFrame();
        }
        EXPECT_EQ(sounding, c.soundingFrames) << "cue " << c.cue;
    }
}

TEST_F(CueTest, TwentyDestructionsInOneFrameStartTheSoundOnce) {
    loadSoundBank();
    for (int i = 0; i < 20; ++i) playCue(5);
    EXPECT_EQ(starts(5), 1);
}

TEST_F(CueTest, StopFreesTheCueAtOnce) {
    loadSoundBank();
    playCue(11);
    stopCue(11);
    // The wait is zeroed, so the next play starts again and the count reaches 2.
    EXPECT_EQ(cueWait[11], 0);
    EXPECT_EQ(headless::log().back().op, "stop");
    playCue(11);
    EXPECT_EQ(starts(11), 2);
}

TEST_F(CueTest, SwitchedOffNothingPlaysAndNoWaitIsSet) {
    soundEnabled = 0;
    loadSoundBank();
    // With sound off, loadSoundBank loads nothing.
    EXPECT_EQ(headless::loadCalls(), 0);
    for (int n = 1; n < CUE_COUNT; ++n) EXPECT_EQ(playCue(n), n);
    cueWait[12] = 3;
    stopCue(12);
    EXPECT_EQ(cueWait[12], 3);  // stopping is switched off too
    // The wait set by hand is cleared so the all-zero check below holds.
    cueWait[12] = 0;
    EXPECT_TRUE(headless::log().empty());
    for (int32_t wait : cueWait) EXPECT_EQ(wait, 0);

    // Switched on later, every cue is free at once.
    soundEnabled = 1;
    loadSoundBank();
    for (int n = 1; n < CUE_COUNT; ++n) playCue(n);
    for (int n = 1; n < CUE_COUNT; ++n) EXPECT_EQ(starts(n), 1) << "cue " << n;
}

TEST_F(CueTest, MissingSoundsPlayNothingButStillCoolDown) {
    std::filesystem::path here = std::filesystem::current_path();
    // With files required and none present, no sound is loaded.
    std::filesystem::current_path(std::filesystem::temp_directory_path());  // no data folder there
    headless::setRequireFiles(true);
    loadSoundBank();
    std::filesystem::current_path(here);
    EXPECT_EQ(headless::liveSounds(), 0);
    playCue(11);
    EXPECT_TRUE(headless::log().empty());
    // 8 frames, the same spacing cue 11 shows in the cooldown test, even though nothing played.
    EXPECT_EQ(cueWait[11], 8);
}

TEST_F(CueTest, OutOfRangeCuesAreIgnored) {
    loadSoundBank();
    // Clearing the log drops the entries from loading, so only the calls below count.
    headless::clearLog();
    EXPECT_EQ(playCue(0), 0);
    // Valid cues run from 1 to CUE_COUNT - 1. Values outside that are returned unchanged and log
    // nothing.
    EXPECT_EQ(playCue(CUE_COUNT), CUE_COUNT);
    EXPECT_EQ(playCue(-1), -1);
    stopCue(CUE_COUNT);
    stopCue(-1);
    EXPECT_TRUE(headless::log().empty());
}

}  // namespace
}  // namespace zx

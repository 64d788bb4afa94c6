/*
 * Checks how the game picks and plays music sets and loads its sound bank, using the headless
 * platform's call log in place of real audio. SetUp gives each test a fresh world, lets loads
 * succeed without files on disk, and turns on logging. Each test selects a set with
 * selectMusicSet, then drives slots with playMusicSlot as the game loop would. It then compares
 * the logged play, loop and stop calls, together with musicSet, currentSlot and musicMode, against
 * what should happen.
 */
#include "audio/music.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "test_support.h"
#include "world/game_values.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zx {
namespace {

class MusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::freshWorld();
        // Lets sounds load with no data folder present; the missing-files test turns this back on
        // to see what happens when loads fail.
        headless::setRequireFiles(false);
        headless::setLogging(true);
    }

    // The sound calls since the last clear, as "op file" lines, volumes left out.
    static std::vector<std::string> calls() {
        std::vector<std::string> out;
        for (const headless::LogEntry& e : headless::log()) {
            // Loading a set or the bank logs a volume entry for each sound; dropping those leaves
            // only the order of play, loop and stop calls.
            if (e.op != "volume") out.push_back(e.op + " " + e.sheet);
        }
        return out;
    }

    // The play loop from the boss announcement on: slot 1 then slot 2, every frame.
    static void bossFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Slot 1 is called again on every frame, but the warning never restarts, and slot 2
            // starts nothing until musicMode[1] reads MUSIC_FINISHED.
            playMusicSlot(1);
            playMusicSlot(2);
        }
    }
};

TEST_F(MusicTest, BankLoadsEveryCueWithItsVolumeAndCooldown) {
    // Loading the bank logs nothing but volume entries, and the asserts below expect one entry and
    // one live sound for each of the 33 cues.
    loadSoundBank();
    std::vector<std::string> volumes;
    for (const headless::LogEntry& e : headless::log()) {
        ASSERT_EQ(e.op, "volume");
        volumes.push_back(e.sheet + " " + std::to_string(e.value));
    }
    ASSERT_EQ(volumes.size(), 33u);
    EXPECT_EQ(volumes.front(), "data/hit.wav 8700");
    EXPECT_EQ(volumes[29], "data/RocketPanchi.wav 9000");
    EXPECT_EQ(volumes.back(), "data/gogohdeath.wav 8300");
    EXPECT_EQ(headless::liveSounds(), 33);
    EXPECT_EQ(cueCooldown[24], 4);
    EXPECT_EQ(cueCooldown[27], 8);
    EXPECT_EQ(cueCooldown[28], 1);
}

TEST_F(MusicTest, StageMusicRunsThemeWarningBossAndClear) {
    selectMusicSet(3);
    EXPECT_EQ(musicSet, 3);
    // Selecting a set loads it but plays nothing, so no slot is current yet.
    EXPECT_EQ(currentSlot, -1);
    playMusicSlot(0);
    bossFrames(1);
    // Slot 1 stops the looping theme and plays the warning once; the slot 2 call in the same frame
    // logs nothing, because the warning has not ended.
    EXPECT_EQ(calls(), (std::vector<std::string>{"loop data/stage3.ogg", "stop data/stage3.ogg",
                                                  "play data/warning.ogg"}));
    headless::clearLog();

    bossFrames(300);  // the warning plays on, uncut
    EXPECT_TRUE(calls().empty());
    // The warning ends here, so the next slot 1 call marks it finished and the slot 2 call that
    // follows starts the boss loop.
    headless::finishSound("data/warning.ogg");
    bossFrames(1);
    EXPECT_EQ(musicMode[1], MUSIC_FINISHED);
    EXPECT_EQ(calls(), (std::vector<std::string>{"loop data/boss1.ogg"}));
    headless::clearLog();

    bossFrames(300);  // the boss theme is never interrupted and the warning never comes back
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(currentSlot, 2);

    // Ten calls log one stop and one play, so repeated calls to the slot already current do
    // nothing.
    for (int i = 0; i < 10; ++i) playMusicSlot(3);
    EXPECT_EQ(calls(), (std::vector<std::string>{"stop data/boss1.ogg", "play data/clear.ogg"}));
}

TEST_F(MusicTest, ANewSetCutsAPlayingWarning) {
    selectMusicSet(6);
    playMusicSlot(0);
    playMusicSlot(1);
    headless::clearLog();
    // Set 7 loads a single sound of its own, which is why one live sound remains after the switch.
    selectMusicSet(7);
    EXPECT_EQ(calls(), (std::vector<std::string>{"stop data/warning.ogg"}));
    EXPECT_EQ(headless::liveSounds(), 1);  // the old set is released
    playMusicSlot(0);
    EXPECT_EQ(calls().back(), "play data/gameover.ogg");
}

TEST_F(MusicTest, ReselectingTheSameSetStopsItsMusic) {
    selectMusicSet(14);
    playMusicSlot(0);
    headless::clearLog();
    // Selecting set 14 again stops its own music, and slot 1 then plays from a clean start.
    selectMusicSet(14);
    playMusicSlot(1);
    EXPECT_EQ(calls(), (std::vector<std::string>{"stop data/allclear.ogg", "play data/ending.ogg"}));
}

TEST_F(MusicTest, SwitchedOffSetsAreLoadedButNothingPlays) {
    // With sound off the set still loads its four sounds, but no call is logged. currentSlot stays
    // -1 and musicMode[1] stays MUSIC_TO_END, so the boss slot is never reached.
    soundEnabled = 0;
    selectMusicSet(1);
    EXPECT_EQ(musicSet, 1);
    EXPECT_EQ(headless::liveSounds(), 4);
    for (int i = 0; i < 5; ++i) {
        playMusicSlot(0);
        playMusicSlot(1);
        playMusicSlot(2);
    }
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(currentSlot, -1);
    EXPECT_EQ(musicMode[1], MUSIC_TO_END);
}

TEST_F(MusicTest, EmptyAndUnknownSets) {
    // These are an empty set and two numbers outside the table. musicSet keeps each value as
    // given, nothing is loaded, and the only call logged is the stop of the previous stage-1
    // theme.
    const int sets[] = {15, 99, -1};
    for (int set : sets) {
        selectMusicSet(1);
        playMusicSlot(0);
        headless::clearLog();
        selectMusicSet(set);
        EXPECT_EQ(musicSet, set);
        EXPECT_EQ(headless::liveSounds(), 0) << "set " << set;
        for (int s = 0; s < MUSIC_SLOTS; ++s) playMusicSlot(s);
        EXPECT_EQ(calls(), (std::vector<std::string>{"stop data/stage1.ogg"})) << "set " << set;
    }
    // The pre-final set's slot 0 is empty: starting it starts nothing.
    selectMusicSet(13);
    headless::clearLog();
    // Slot 0 logs nothing and slot 2 plays its file, so an empty slot does not block later ones.
    playMusicSlot(0);
    playMusicSlot(2);
    EXPECT_EQ(calls(), (std::vector<std::string>{"play data/gogohdemo.ogg"}));
}

TEST_F(MusicTest, MissingFilesNeitherPlayNorHoldUpTheBossTheme) {
    std::filesystem::path here = std::filesystem::current_path();
    // With files required and no data folder in the temporary directory, every load of set 1
    // fails.
    std::filesystem::current_path(std::filesystem::temp_directory_path());  // no data folder there
    headless::setRequireFiles(true);
    selectMusicSet(1);
    std::filesystem::current_path(here);
    playMusicSlot(0);
    bossFrames(1);
    // A warning that failed to load counts as finished on the first boss frame, so slot 2 becomes
    // current even though nothing plays.
    EXPECT_EQ(musicMode[1], MUSIC_FINISHED);
    EXPECT_EQ(currentSlot, 2);
    EXPECT_TRUE(calls().empty());
}

}  // namespace
}  // namespace zx

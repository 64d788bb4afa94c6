// The real outer loop with the headless platform: a player presses through the title and plays
// with live input, and the record files come out as they should.
//
// The games are played with the golden replay that clears stage 1 on NORMAL (see the golden
// replay test on how it is recorded).
#include "app/program.h"
#include "app/records.h"
#include "audio/music.h"
#include "gfx/layout.h"
#include "gfx/sprites.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "player/ship.h"
#include "scenes/scenes.h"
#include "scratch_folder.h"
#include "stage/timeline.h"
#include "test_support.h"
#include "world/game_values.h"
#include "world/input.h"
#include "world/objects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>

namespace zx {
namespace {

using test::fileExists;
using test::readFile;
using test::writeFile;

constexpr int PRESS_ESCAPE = 1 << 20;
constexpr int32_t STAGE2_HIT_FRAME = 200;  // past the lead-in

std::string committedReplay() { return std::string(ZX_TEST_DATA) + "/stage1_clear_normal.dat"; }

// The player at the keys. On the title it presses and releases, one input at a time, once the
// menu reads input; during play it holds the bytes of a replay as live input.
struct Player {
    std::deque<int> presses;
    bool holding = false;
    std::string replay;       // played as live input in every game that records
    bool abandonStage1 = false;
    bool hitInStage2 = false;  // nothing in stage 2 can end a game yet: a hit of the ship's whole energy does
    int titleFrames = 0;
    int titleVisits = 0;
    bool wasOnTitle = false;
    int soundsPlayed = 0;
    int32_t replayStageReached = 0;
    size_t recordedUpTo = 0;  // replay bytes the recorded game has surely stored

    static bool titleDrawn() {
        for (const headless::LogEntry& e : headless::log()) {
            if (e.sheet == sheetPath(Sheet::space)) return true;
        }
        return false;
    }

    void frame() {
        bool onTitle = titleDrawn();
        for (const headless::LogEntry& e : headless::log()) {
            if (e.op == "play" || e.op == "loop") ++soundsPlayed;
        }
        headless::clearLog();
        if (onTitle && !wasOnTitle) ++titleVisits;
        wasOnTitle = onTitle;
        headless::setKey(KEY_SPACE, false);
        if (onTitle) {
            ++titleFrames;
            menu();
        } else {
            play();
        }
    }

    void menu() {
        headless::setPad(0);
        if (stageFrame < 70) return;  // the menu reads nothing until the animation has run
        if (holding) {
            holding = false;
            return;
        }
        if (presses.empty()) return;
        int p = presses.front();
        presses.pop_front();
        if (p == PRESS_ESCAPE) headless::setKey(KEY_ESCAPE, true);
        else headless::setPad(p);
        holding = true;
    }

    void play() {
        if (playMode == PLAY_REPLAY && stageNumber > replayStageReached) replayStageReached = stageNumber;
        size_t next = static_cast<size_t>(replayIndex) + 1;
        if (playMode == PLAY_NORMAL) recordedUpTo = std::max(recordedUpTo, static_cast<size_t>(replayIndex));
        headless::setPad(next < replay.size() ? static_cast<uint8_t>(replay[next]) : 0);
        if (abandonStage1 && stageNumber == 1 && stageFrame == 300) headless::setKey(KEY_SPACE, true);
        if (hitInStage2 && stageNumber == 2 && stageFrame == STAGE2_HIT_FRAME) damagePlayer(ship().hp);
    }
};

class OuterLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::freshWorld();
        headless::setRequireFiles(false);
        headless::setLogging(true);
        for (int d = 0; d < 4; ++d) hiScores[d] = reachedStages[d] = 0;
        titleState = 0;
        practiceLevel = 0;
        practiceWeapon = 0;
    }
    void TearDown() override { loadedStage = 0; }

    int run(Player& player) {
        static Player* current = nullptr;
        current = &player;
        headless::setFrameHook([](int) { current->frame(); });
        int code = runProgram();
        headless::setFrameHook(nullptr);
        return code;
    }

    test::ScratchFolder folder;
};

TEST_F(OuterLoopTest, TheSoundSwitchTurnsEverySoundOff) {
    writeFile("soundon.txt", "0\n");
    Player player;
    player.presses = {INPUT_DOWN, INPUT_UP, PRESS_ESCAPE};
    EXPECT_EQ(run(player), 0);
    EXPECT_EQ(soundEnabled, 0);
    EXPECT_EQ(player.titleVisits, 1);
    EXPECT_EQ(player.soundsPlayed, 0);
    EXPECT_EQ(musicSet, 0) << "the title music is still selected";
    EXPECT_EQ(headless::freeAllSoundsCalls(), 0);
}

TEST_F(OuterLoopTest, AGameAbandonedWithSpaceWritesNoRecord) {
    writeFile("score1.dat", "-1");  // any score beats it
    Player player;
    player.presses = {INPUT_FIRE, INPUT_FIRE, PRESS_ESCAPE};
    player.abandonStage1 = true;
    EXPECT_EQ(run(player), 0);
    EXPECT_EQ(player.titleVisits, 2) << "back to the opening and the title";
    EXPECT_EQ(hiScores[NORMAL], -1);
    EXPECT_EQ(readFile("score1.dat"), "-1");
    EXPECT_FALSE(fileExists("replay_normal.dat"));
    EXPECT_FALSE(fileExists("start1.dat"));
}

TEST_F(OuterLoopTest, ANormalGameIsRecordedAndReplayedFromTheTitle) {
    Player player;
    player.replay = readFile(committedReplay());
    player.hitInStage2 = true;
    // Play on NORMAL; after the game, replay NORMAL; then quit.
    player.presses = {INPUT_FIRE, INPUT_FIRE, INPUT_DOWN, INPUT_DOWN, INPUT_FIRE, INPUT_FIRE, PRESS_ESCAPE};
    EXPECT_EQ(run(player), 0);
    EXPECT_EQ(player.titleVisits, 3);
    EXPECT_TRUE(player.presses.empty());

    // The recorded game: its best score, its replay and the stage it reached.
    int32_t best = hiScores[NORMAL];
    EXPECT_GT(best, 0);
    EXPECT_EQ(readFile("score1.dat"), std::to_string(best) + "\n");
    EXPECT_EQ(readFile("start1.dat"), "2\n");
    EXPECT_EQ(reachedStages[NORMAL], 2);
    std::string stored = readFile("replay_normal.dat");
    ASSERT_EQ(stored.size(), size_t{REPLAY_BUFFER_SIZE});
    size_t firstFrame = REPLAY_START_INDEX + 1;
    ASSERT_GT(player.recordedUpTo, firstFrame);
    size_t played = player.recordedUpTo - firstFrame;
    EXPECT_EQ(stored.substr(firstFrame, played), player.replay.substr(firstFrame, played));

    // The replay from the title played the same game, and stored nothing.
    EXPECT_EQ(player.replayStageReached, 2);
    EXPECT_EQ(score, best);
    EXPECT_EQ(hiScores[NORMAL], best);
    EXPECT_EQ(readFile("replay_normal.dat"), stored);
}

}  // namespace
}  // namespace zx

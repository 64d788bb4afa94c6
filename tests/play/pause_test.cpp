// Pausing holds play between two frames: nothing of the game moves while it lasts, and a game paused
// now and then is the same game, recorded the same, as one never paused.
#include "pilot.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "play/game.h"
#include "play/replay_run.h"
#include "test_support.h"
#include "world/game_values.h"
#include "world/input.h"
#include "world/state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace zx {
namespace {

constexpr int FRAMES = 1200;
constexpr int HASH_EVERY = 25;

// Each pause starts at a pump of play and lasts that many further pumps; the last is resumed by Escape.
struct Pause {
    int at, pumps;
};
constexpr Pause PAUSES[] = {{150, 40}, {151 + 40 + 60, 1}, {700, 300}};

// What the paused pumps saw: the state hash, the replay index, the flips and the held sound at each.
struct PausedPumps {
    std::vector<uint64_t> hashes;
    std::vector<int32_t> indexes;
    std::vector<int> flips;
    int soundHeld = 0, pumps = 0;
};

// The pilot flies by the world update it is in, so pauses, which take no input byte, shift nothing.
void scriptFlight(bool withPauses, PausedPumps& seen) {
    headless::setFrameHook([withPauses, &seen](int pump) {
        headless::setPad(test::pilotInput(replayIndex));
        if (!withPauses) return;
        for (const Pause& p : PAUSES) {
            if (pump == p.at) headless::pressPause();
            if (pump > p.at && pump <= p.at + p.pumps) {
                ++seen.pumps;
                seen.hashes.push_back(stateHash());
                seen.indexes.push_back(replayIndex);
                seen.flips.push_back(headless::flips());
                if (headless::soundsPaused()) ++seen.soundHeld;
                if (pump == p.at + p.pumps) headless::pressPause();
            }
        }
    });
}

test::HashWatch flyNormalGame(bool withPauses, PausedPumps& seen) {
    test::freshWorld();
    scriptFlight(withPauses, seen);
    stageNumber = 1;
    playMode = PLAY_NORMAL;
    test::HashWatch flight(FRAMES, HASH_EVERY);
    playOneGame(&flight);
    return flight;
}

int totalPausedPumps() {
    int n = 0;
    for (const Pause& p : PAUSES) n += p.pumps;
    return n;
}

TEST(PauseTest, NothingMovesWhilePausedAndThePausedGameIsTheSameGame) {
    PausedPumps none;
    test::HashWatch plain = flyNormalGame(false, none);
    std::vector<uint8_t> plainReplay(replayBuffer, replayBuffer + REPLAY_BUFFER_SIZE);
    int32_t plainScore = score;

    PausedPumps seen;
    test::HashWatch paused = flyNormalGame(true, seen);
    ASSERT_EQ(seen.pumps, totalPausedPumps());
    EXPECT_EQ(seen.soundHeld, seen.pumps);
    EXPECT_FALSE(headless::soundsPaused());
    // Within each pause the hash and the replay index stand still, and the paused picture, shown
    // once, is left as it is.
    size_t k = 0;
    for (const Pause& p : PAUSES) {
        for (int i = 1; i < p.pumps; ++i) {
            EXPECT_EQ(seen.hashes[k + i], seen.hashes[k]) << "pause at pump " << p.at << ", paused pump " << i;
            EXPECT_EQ(seen.indexes[k + i], seen.indexes[k]) << "pause at pump " << p.at << ", paused pump " << i;
            EXPECT_EQ(seen.flips[k + i], seen.flips[k]) << "pause at pump " << p.at << ", paused pump " << i;
        }
        k += p.pumps;
    }

    ASSERT_EQ(paused.hashes.size(), static_cast<size_t>(FRAMES / HASH_EVERY));
    EXPECT_EQ(paused.hashes, plain.hashes);
    EXPECT_EQ(score, plainScore);
    EXPECT_TRUE(std::equal(plainReplay.begin(), plainReplay.end(), replayBuffer));
}

TEST(PauseTest, AReplayPausedWhileItPlaysEndsTheSame) {
    PausedPumps none;
    test::HashWatch recorded = flyNormalGame(false, none);
    std::vector<uint8_t> buffer(replayBuffer, replayBuffer + REPLAY_BUFFER_SIZE);

    test::freshWorld();
    std::memcpy(replayBuffer, buffer.data(), buffer.size());
    PausedPumps seen;
    scriptFlight(true, seen);
    ReplayRun run;
    run.difficulty = NORMAL;
    run.hashEvery = HASH_EVERY;
    run.frameLimit = FRAMES;
    ReplayOutcome played = playReplay(run);
    EXPECT_EQ(seen.pumps, totalPausedPumps());
    std::vector<uint64_t> hashes;
    for (const auto& [frame, hash] : played.hashes) hashes.push_back(hash);
    EXPECT_EQ(hashes, recorded.hashes);
}

TEST(PauseTest, EscapeEndsAPauseAndTheGame) {
    test::freshWorld();
    headless::setFrameHook([](int pump) {
        if (pump == 100) headless::pressPause();
        if (pump == 130) headless::setKey(KEY_ESCAPE, true);
    });
    stageNumber = 1;
    playMode = PLAY_NORMAL;
    playOneGame();
    EXPECT_EQ(escapeRequested, 1);
    EXPECT_EQ(headless::framesPumped(), 130);
    EXPECT_FALSE(headless::soundsPaused());
}

TEST(PauseTest, ClosingTheWindowWhilePausedEndsTheProgram) {
    test::freshWorld();
    headless::setFrameHook([](int pump) {
        if (pump == 100) headless::pressPause();
    });
    headless::closeWindowAtFrame(140);
    stageNumber = 1;
    playMode = PLAY_NORMAL;
    playOneGame();
    EXPECT_EQ(windowClosed, 1);
    EXPECT_EQ(quitAll, 1);
    EXPECT_EQ(headless::framesPumped(), 140);
}

}  // namespace
}  // namespace zx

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

#include <cstring>
#include <vector>

namespace zx {
namespace {

constexpr int FRAMES = 1500;
constexpr int HASH_EVERY = 50;

using test::HashWatch;

// A NORMAL game flown by the pilot for FRAMES frames, then abandoned.
HashWatch flyNormalGame() {
    test::freshWorld();
    headless::setFrameHook([](int frame) { headless::setPad(test::pilotInput(frame)); });
    stageNumber = 1;
    playMode = PLAY_NORMAL;
    HashWatch watch(FRAMES, HASH_EVERY);
    playOneGame(&watch);
    return watch;
}

TEST(DeterminismTest, TheSameInputGivesTheSameGame) {
    HashWatch first = flyNormalGame();
    HashWatch second = flyNormalGame();
    ASSERT_EQ(first.hashes.size(), static_cast<size_t>(FRAMES / HASH_EVERY));
    EXPECT_EQ(first.hashes, second.hashes);
    // The pilot really moved the game along.
    EXPECT_NE(first.hashes.front(), first.hashes.back());
}

TEST(DeterminismTest, ARecordedGamePlaysBackTheSame) {
    HashWatch recorded = flyNormalGame();
    int32_t recordedScore = score;
    std::vector<uint8_t> buffer(replayBuffer, replayBuffer + REPLAY_BUFFER_SIZE);

    test::freshWorld();
    std::memcpy(replayBuffer, buffer.data(), buffer.size());
    ReplayRun run;
    run.difficulty = NORMAL;
    run.hashEvery = HASH_EVERY;
    run.frameLimit = FRAMES;
    ReplayOutcome played = playReplay(run);
    std::vector<uint64_t> hashes;
    for (const auto& [frame, hash] : played.hashes) hashes.push_back(hash);
    EXPECT_EQ(hashes, recorded.hashes);
    EXPECT_EQ(played.score, recordedScore);
    EXPECT_EQ(played.stages.size(), 1u);
}

}  // namespace
}  // namespace zx

#include "pilot.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "play/game.h"
#include "play/replay_run.h"
#include "player/carriers.h"
#include "player/ship.h"
#include "render/hud.h"
#include "test_support.h"
#include "world/fixed.h"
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

// The replay buffer as it stands, played on NORMAL for FRAMES frames.
ReplayOutcome replayTheBuffer() {
    ReplayRun run;
    run.difficulty = NORMAL;
    run.hashEvery = HASH_EVERY;
    run.frameLimit = FRAMES;
    return playReplay(run);
}

std::vector<uint64_t> hashesOf(const ReplayOutcome& played) {
    std::vector<uint64_t> hashes;
    for (const auto& [frame, hash] : played.hashes) hashes.push_back(hash);
    return hashes;
}

// What a game may leave behind when it ends: the part it handed over at its last docking, and the
// bonuses and tally counts of its last stage results.
void endAfterADockingAndAStageResults() {
    weapon = WEAPON_NEEDLE;
    GameObject& c = *spawnCarrier(carrierList, -200 * ONE_PIXEL, 0, 0);
    for (int i = 0; i < 400 && c.flashTimer != 1; ++i) carrierManager();
    ship().x = c.x;
    ship().y = c.y;
    carrierManager();
    ASSERT_EQ(previousWeapon, WEAPON_NEEDLE);
    stageClearTimer = RESULTS_START + 1;
    while (!stageCleared()) drawResults();
    ASSERT_NE(tallyCount, 0);
    clearAllLists();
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
    ReplayOutcome played = replayTheBuffer();
    EXPECT_EQ(hashesOf(played), recorded.hashes);
    EXPECT_EQ(played.score, recordedScore);
    EXPECT_EQ(played.stages.size(), 1u);
}

// As the soak run and the program itself do: the replay follows its game in the same process, with
// nothing but the game's own resets in between, whatever that game left behind.
TEST(DeterminismTest, AReplayRightAfterItsGamePlaysBackTheSame) {
    HashWatch recorded = flyNormalGame();
    endAfterADockingAndAStageResults();
    headless::setFrameHook(nullptr);
    headless::setKey(KEY_SPACE, false);
    EXPECT_EQ(hashesOf(replayTheBuffer()), recorded.hashes);
}

}  // namespace
}  // namespace zx

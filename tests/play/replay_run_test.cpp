// Playing a replay back to its end: a game whose replay buffer is used up stops there and its stage
// in progress is reported as ended, instead of running on without input.
#include "platform/headless.h"
#include "play/game.h"
#include "play/replay_run.h"
#include "test_support.h"
#include "world/game_values.h"
#include "world/input.h"

#include <gtest/gtest.h>

#include <cstring>

namespace zx {
namespace {

TEST(ReplayRunTest, AReplayStopsWhereItsBufferIsUsedUp) {
    test::freshWorld();
    std::memset(replayBuffer, 0, sizeof replayBuffer);
    // Past the lead-in, jump to the buffer's last bytes rather than play a whole hour of frames.
    constexpr int32_t BYTES_LEFT = 40;
    headless::setFrameHook([](int) {
        if (replayIndex == REPLAY_START_INDEX + 1) replayIndex = REPLAY_BUFFER_SIZE - BYTES_LEFT;
    });
    ReplayRun run;
    run.difficulty = NORMAL;
    ReplayOutcome played = playReplay(run);
    ASSERT_EQ(played.stages.size(), 1u);
    EXPECT_STREQ(played.stages[0].how, "ended");
    EXPECT_STREQ(played.result, "abandoned");
    EXPECT_EQ(replayIndex, REPLAY_BUFFER_SIZE - 1);
    EXPECT_LT(played.frames, 150 + BYTES_LEFT + 5);
    EXPECT_EQ(stageNumber, 0);
}

TEST(ReplayRunTest, AFrameLimitEndsTheStageInProgress) {
    test::freshWorld();
    std::memset(replayBuffer, 0, sizeof replayBuffer);
    ReplayRun run;
    run.difficulty = EASY;
    run.frameLimit = 500;
    ReplayOutcome played = playReplay(run);
    ASSERT_EQ(played.stages.size(), 1u);
    EXPECT_STREQ(played.stages[0].how, "ended");
    EXPECT_EQ(played.stages[0].frames, 500);
    EXPECT_EQ(played.frames, 500);
}

}  // namespace
}  // namespace zx

#include "platform/headless.h"
#include "test_support.h"
#include "world/game_values.h"
#include "world/input.h"
#include "world/random.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { test::freshWorld(); }
};

TEST_F(InputTest, ExtraPadButtonsBomb) {
    headless::setPad(0x40);  // pad button 3
    EXPECT_EQ(readFrameInput(), 0x40 | INPUT_BOMB);
    headless::setPad(INPUT_UP | 0x800);
    EXPECT_EQ(readFrameInput(), INPUT_UP | 0x800 | INPUT_BOMB);
    // Menus see the pad as it is.
    EXPECT_EQ(readMenuInput(), INPUT_UP | 0x800);
}

TEST_F(InputTest, MouseButtonsFireAndBomb) {
    headless::setMouse(1);
    EXPECT_EQ(readFrameInput(), INPUT_FIRE);
    headless::setMouse(2);
    EXPECT_EQ(readFrameInput(), INPUT_BOMB);
    EXPECT_EQ(readMenuInput(), INPUT_BOMB);
}

TEST_F(InputTest, RecordingAndItsByteRule) {
    struct Case {
        int pad;
        uint8_t recorded;
    } cases[] = {
        {0, 0},
        {INPUT_FIRE | INPUT_RIGHT, 0x14},
        {0xFF, 0},         // every low bit held wraps to 0 and replays as no input
        {0x40, 0x60},      // button 3 also sets the bomb bit
        {0x100 | 1, 0x21}, // high bits are not recorded, the bomb bit they set is
    };
    for (const Case& c : cases) {
        headless::setPad(c.pad);
        replayIndex = 100;
        takeFrameInput();
        EXPECT_EQ(replayIndex, 101);
        EXPECT_EQ(replayBuffer[101], c.recorded) << c.pad;
    }
}

TEST_F(InputTest, PracticeAndReplayDoNotRecord) {
    replayBuffer[41] = 7;
    headless::setPad(INPUT_FIRE);
    playMode = PLAY_PRACTICE;
    replayIndex = 40;
    takeFrameInput();
    EXPECT_EQ(inputBits, INPUT_FIRE);
    EXPECT_EQ(replayBuffer[41], 7);

    playMode = PLAY_REPLAY;
    replayIndex = 40;
    replayBuffer[41] = 0xB0;  // a signed byte, of which the game reads the low six bits
    takeFrameInput();
    EXPECT_EQ(inputBits, INPUT_FIRE | INPUT_BOMB);
}

TEST_F(InputTest, TheEndOfTheBufferStopsRecordingAndPlayback) {
    headless::setPad(INPUT_FIRE);
    replayIndex = REPLAY_BUFFER_SIZE - 1;
    takeFrameInput();
    EXPECT_EQ(inputBits, INPUT_FIRE);  // still live, just not recorded
    playMode = PLAY_REPLAY;
    takeFrameInput();
    EXPECT_EQ(inputBits, 0);
}

TEST_F(InputTest, RandomSequence) {
    srand(1);
    EXPECT_EQ(rand(), 41);
    EXPECT_EQ(rand(), 18467);
    EXPECT_EQ(rand(), 6334);

    uint64_t state = 1;
    int32_t expected = 0;
    for (int i = 0; i < 10000; ++i) {
        state = (state * 214013 + 2531011) % (1ull << 32);
        expected = static_cast<int32_t>((state >> 16) & 0x7FFF);
    }
    srand(1);
    int32_t value = 0;
    for (int i = 0; i < 10000; ++i) value = rand();
    EXPECT_EQ(value, expected);
}

}  // namespace
}  // namespace zx

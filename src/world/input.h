// The input byte of a frame and the replay buffer it is recorded into or played back from, and the
// menu input with its latches. A game is a pure function of its input bytes, its difficulty and
// mode, and the random generator (world/random.h).
#pragma once

#include "world/state.h"

#include <cstdint>

namespace zx {

constexpr int32_t INPUT_DOWN = 0x01;
constexpr int32_t INPUT_LEFT = 0x02;
constexpr int32_t INPUT_RIGHT = 0x04;
constexpr int32_t INPUT_UP = 0x08;
constexpr int32_t INPUT_FIRE = 0x10;
constexpr int32_t INPUT_BOMB = 0x20;
// The only bits of the input the game reads, and the only ones inputBits keeps: a replay gives back
// the recorded byte, not every pad bit of the live frame, so that a game and its replay hold the
// same inputBits.
constexpr int32_t INPUT_READ = INPUT_DOWN | INPUT_LEFT | INPUT_RIGHT | INPUT_UP | INPUT_FIRE | INPUT_BOMB;

constexpr int REPLAY_BUFFER_SIZE = 216000;
constexpr int32_t REPLAY_START_INDEX = 32;

inline int32_t inputBits = 0;
ZX_STATE(inputBits, perGame);  // no input left over from an earlier game
inline uint8_t replayBuffer[REPLAY_BUFFER_SIZE];
inline int32_t replayIndex = REPLAY_START_INDEX;
ZX_STATE(replayIndex, perGame);

// Menu latches: 1 while the input is held; a press counts only when the latch is clear.
inline int32_t confirmLatch = 0;
ZX_UNHASHED_STATE(confirmLatch, never);
inline int32_t upLatch = 0;
ZX_UNHASHED_STATE(upLatch, never);
inline int32_t downLatch = 0;
ZX_UNHASHED_STATE(downLatch, never);
inline int32_t leftLatch = 0;
ZX_UNHASHED_STATE(leftLatch, never);
inline int32_t rightLatch = 0;
ZX_UNHASHED_STATE(rightLatch, never);

// Live input of one simulated frame; in normal play it is also recorded at replayIndex.
int32_t readFrameInput();
// Live input for menus, scenes and the results tally; never recorded.
int32_t readMenuInput();
// A press of input: down in bits while its latch is clear. Sets the latch, so a held input
// counts once.
bool pressed(int32_t bits, int32_t input, int32_t& latch);
// The world update's input step: advances replayIndex and sets inputBits from the pad or from the
// replay buffer, by playMode. Past the end of the buffer nothing is recorded and no input is played.
void takeFrameInput();
// Records this frame's input at replayIndex: for tools that keep a practice game, which the game
// itself does not record.
void recordFrameInput();
// A replay whose last buffer byte has been played: the game stops there instead of running on
// without input.
bool replayUsedUp();

}  // namespace zx

// The input byte of a frame, the replay buffer it is recorded into or played back from, and the
// game's random generator. A game is a pure function of these and of its difficulty and mode.
#pragma once

#include <cstdint>

namespace zx {

constexpr int32_t INPUT_DOWN = 0x01;
constexpr int32_t INPUT_LEFT = 0x02;
constexpr int32_t INPUT_RIGHT = 0x04;
constexpr int32_t INPUT_UP = 0x08;
constexpr int32_t INPUT_FIRE = 0x10;
constexpr int32_t INPUT_BOMB = 0x20;

constexpr int REPLAY_BUFFER_SIZE = 216000;
constexpr int32_t REPLAY_START_INDEX = 32;

inline int32_t inputBits = 0;
inline uint8_t replayBuffer[REPLAY_BUFFER_SIZE];
inline int32_t replayIndex = REPLAY_START_INDEX;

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

// Fills the whole buffer with 48 (fire and bomb held), then reads the file over it, up to the
// buffer's length. False when the file cannot be opened (the buffer is filled all the same).
bool readReplayFile(const char* path);
// Writes the whole buffer; through a temporary file renamed over the old one, so a failed write
// never loses the previous replay. False when it could not be written.
bool writeReplayFile(const char* path);

// The game's generator: state = state * 214013 + 2531011, result bits 16 to 30.
inline uint32_t randState = 1;
void srand(uint32_t seed);
int32_t rand();

}  // namespace zx

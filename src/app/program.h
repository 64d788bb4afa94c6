// Program-wide flags and the program itself: start-up, the outer scene loop and shutdown.
#pragma once

#include <cstdint>

namespace zx {

constexpr int32_t PLAY_NORMAL = 0;    // input read live and recorded
constexpr int32_t PLAY_REPLAY = 1;    // input taken from the replay buffer
constexpr int32_t PLAY_PRACTICE = 2;  // input read live, not recorded

constexpr int32_t RESULT_ABANDONED = 0;
constexpr int32_t RESULT_GAME_OVER = 1;
constexpr int32_t RESULT_ALL_CLEAR = 2;

constexpr int32_t EASY = 0;
constexpr int32_t NORMAL = 1;
constexpr int32_t HARD = 2;
constexpr int32_t SUPER_HARD = 3;

inline int32_t windowClosed = 0;
inline uint8_t escapeRequested = 0;
inline int32_t quitAll = 0;
inline int32_t stageNumber = 0;
inline int32_t playMode = PLAY_NORMAL;
inline int32_t gameResult = RESULT_ABANDONED;
inline int16_t lastStage = 6;
inline int32_t difficulty = NORMAL;
inline int32_t soundEnabled = 1;
inline int32_t titleState = 0;

// Menu latches: 1 while the input is held; a press counts only when the latch is clear.
inline int32_t confirmLatch = 0, upLatch = 0, downLatch = 0, leftLatch = 0, rightLatch = 0;

// True when Escape is down or the window is closed; sets escapeRequested. Scenes test it every frame.
bool escapePressed();

// The whole program; returns the exit code (-1 when the kit cannot start).
int runProgram();

}  // namespace zx

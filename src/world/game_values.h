// The game-wide values every layer reads: the program's flags, the game chosen on the title
// (difficulty, mode, start stage, practice settings) and the progress of the game being played
// (stage, phase, score, result).
#pragma once

#include "world/state.h"

#include <cstdint>

namespace zx {

constexpr int32_t EASY = 0;
constexpr int32_t NORMAL = 1;
constexpr int32_t HARD = 2;
constexpr int32_t SUPER_HARD = 3;

constexpr int32_t PLAY_NORMAL = 0;    // input read live and recorded
constexpr int32_t PLAY_REPLAY = 1;    // input taken from the replay buffer
constexpr int32_t PLAY_PRACTICE = 2;  // input read live, not recorded

constexpr int32_t RESULT_ABANDONED = 0;
constexpr int32_t RESULT_GAME_OVER = 1;
constexpr int32_t RESULT_ALL_CLEAR = 2;

constexpr int32_t STAGE_COUNT = 6;

// The stage's phase: normal play, the boss fight, or over once the boss is destroyed.
constexpr int32_t PHASE_PLAY = 10;
constexpr int32_t PHASE_BOSS = 9;
constexpr int32_t PHASE_OVER = 0;

// The results begin after this many frames of stageClearTimer; the stage ends once it passes
// RESULTS_END.
constexpr int32_t RESULTS_START = 200;
constexpr int32_t RESULTS_END = 600;

// The program's flags, tested by every loop.
inline int32_t windowClosed = 0;
ZX_UNHASHED_STATE(windowClosed, never);
inline uint8_t escapeRequested = 0;
ZX_UNHASHED_STATE(escapeRequested, never);
inline int32_t quitAll = 0;
ZX_UNHASHED_STATE(quitAll, never);
inline int32_t soundEnabled = 1;
ZX_UNHASHED_STATE(soundEnabled, never);

// The game chosen on the title.
inline int32_t difficulty = NORMAL;
ZX_STATE(difficulty, never);
inline int32_t playMode = PLAY_NORMAL;
ZX_UNHASHED_STATE(playMode, never);
inline int16_t lastStage = 6;
ZX_STATE(lastStage, never);
constexpr int32_t MAX_PRACTICE_LEVEL = 100;
inline int32_t practiceLevel = 0;
ZX_UNHASHED_STATE(practiceLevel, never);
inline int16_t practiceWeapon = 0;
ZX_UNHASHED_STATE(practiceWeapon, never);
// Set to play a recorded practice game back: the practice start values with replayed input.
inline bool replayingPractice = false;
ZX_UNHASHED_STATE(replayingPractice, never);

// The game being played.
inline int32_t stageNumber = 0;
ZX_STATE(stageNumber, never);
inline int32_t stagePhase = PHASE_PLAY;
ZX_STATE(stagePhase, perStage);
inline int32_t score = 0;
ZX_STATE(score, perGame);
inline int32_t stageEnded = 0;
ZX_STATE(stageEnded, perStage);
inline int32_t stageClearTimer = 0;
ZX_STATE(stageClearTimer, perStage);
inline int32_t gameResult = RESULT_ABANDONED;
ZX_STATE(gameResult, perStage);
inline int16_t clearCounts[5] = {};  // stages cleared per weapon (0 none, 1..4)
ZX_STATE(clearCounts, perGame);

inline bool stageCleared() { return stageClearTimer > RESULTS_END; }
// A practice game, played live or from its replay: the practice rules apply.
inline bool practiceGame() { return playMode == PLAY_PRACTICE || replayingPractice; }

// True when Escape is down or the window is closed; sets escapeRequested. Scenes test it every frame.
bool escapePressed();

}  // namespace zx

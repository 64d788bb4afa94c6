// One game: the reset at its start, then stage after stage, each with its frame loop.
#pragma once

#include "app/program.h"

#include <cstdint>

namespace zx {

inline int32_t score = 0;
inline int32_t stageEnded = 0;
inline int32_t stageClearTimer = 0;
// The results begin after this many frames of stageClearTimer; the stage ends once it passes
// RESULTS_END.
constexpr int32_t RESULTS_START = 200;
constexpr int32_t RESULTS_END = 600;
inline bool stageCleared() { return stageClearTimer > RESULTS_END; }
inline int16_t clearCounts[5] = {};  // stages cleared per weapon (0 none, 1..4)
inline int32_t bossMaxHp[7] = {};    // full hit points of each stage's boss
inline uint8_t easyFireBan = 0;
inline int32_t dockTimer = 0;
inline int32_t blastX = 10000, blastY = 10000, blastRadius = 0;

// The practice settings chosen on the title.
inline int32_t practiceLevel = 0;
inline int16_t practiceWeapon = 0;

void fillBossMaxHp();
// Set to play a recorded practice game back: the practice start values with replayed input.
inline bool replayingPractice = false;
// A practice game, played live or from its replay: the practice rules apply.
inline bool practiceGame() { return playMode == PLAY_PRACTICE || replayingPractice; }

// Watchers for tools and tests: called after every pass of the frame loop and when a stage's
// frame loop ends.
struct GameWatch {
    virtual ~GameWatch() = default;
    virtual void frameDone() {}
    virtual void stageDone(int32_t stage) { (void)stage; }
};

// The per-game reset and the stage loop; the outer loop reads gameResult afterwards.
void runGame(GameWatch* watch = nullptr);
// What the outer loop does to play one game: the last stage of the mode, the generator reseeded
// with 1, the start cue, then runGame.
void playOneGame(GameWatch* watch = nullptr);
// The pieces of runGame, for tests and tools that drive frames themselves.
void resetGame();
// Stage set-up through the loading screen and the stage's images and music; false when the window closed.
bool startStage();
// One pass of the frame loop; the loop runs while stageEnded is 0.
void runFrame();
// Empties every object list, in the order a stage start uses.
void clearAllLists();

}  // namespace zx

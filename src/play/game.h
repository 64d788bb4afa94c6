// One game: the reset at its start, then stage after stage, each with its frame loop.
#pragma once

#include <cstdint>

namespace zx {

inline int32_t score = 0;
inline int32_t stageEnded = 0;
inline int32_t stageClearTimer = 0;
inline int16_t clearCounts[5] = {};  // stages cleared per weapon (0 none, 1..4)
inline int32_t bossMaxHp[7] = {};    // full hit points of each stage's boss
inline uint8_t easyFireBan = 0;
inline int32_t dockTimer = 0;
inline int32_t blastX = 10000, blastY = 10000, blastRadius = 0;

// The practice settings chosen on the title.
inline int32_t practiceLevel = 0;
inline int16_t practiceWeapon = 0;

void fillBossMaxHp();
// The per-game reset and the stage loop; the outer loop reads gameResult afterwards.
void runGame();
// The pieces of runGame, for tests and tools that drive frames themselves.
void resetGame();
// Stage set-up through the loading screen and the stage's images and music; false when the window closed.
bool startStage();
// One pass of the frame loop; false when the loop is to stop.
bool runFrame();
// Empties every object list, in the order a stage start uses.
void clearAllLists();

}  // namespace zx

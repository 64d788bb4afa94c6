// The stage clock and the stage script: a timeline of timed spawn records and a column pattern of
// set pieces, read against the scroll counter once per frame.
#pragma once

#include <cstdint>

namespace zx {

inline int32_t scrollPixels = 0;
inline int32_t scrollHalfPixels = 0;
inline int32_t scrollSpeed = 0;
inline int32_t scrollFraction = 0;
inline int32_t scrollPaused = 0;
inline int32_t timelineCursor = 0;
inline int32_t columnCursor = 0;
inline int32_t columnWarmup = 0;
inline int32_t spawnBlock[4] = {};
inline int32_t timelineHold = 0;
inline int32_t bossApproach = 0;
// 10 in normal play, 9 once the boss fight begins, 0 once the boss is destroyed.
inline int32_t stagePhase = 10;

constexpr int32_t PHASE_PLAY = 10;
constexpr int32_t PHASE_BOSS = 9;
constexpr int32_t PHASE_OVER = 0;

// The stage-start values of the script state.
void resetStageScript();
// One step of the scroll, the timeline and the column feed.
void stepStageScript();

}  // namespace zx

// The record files in the working folder: best scores, reached stages, best replays, sound switch.
#pragma once

#include <cstdint>

namespace zx {

inline int32_t hiScores[4] = {};
inline int32_t reachedStages[4] = {};

void readRecords();
void readSoundSwitch();
void storeBest();
void storeReachedStage();
void loadReplay(int difficulty);

}  // namespace zx

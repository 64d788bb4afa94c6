// The ship's guns, charged attacks and bombs, and the manager of the shot table.
#pragma once

#include <cstdint>

namespace zx {

// Set while the rocket punch is out, so the ship is drawn without its fist; cleared every update.
inline int32_t shipVariant = 0;
// Set by the weapons step while the drill fires or the drill bomb runs, for the drill drawn on the nose.
inline int32_t drillFiring = 0;
inline int32_t drillBombing = 0;

// The weapons step of the world update: gun cooldowns, bomb, charged shot, normal fire, thunder burst.
void updateWeapons();
// Launches a shot into a free row; false when the row is taken.
bool launchShot(int row, int32_t type, int32_t x, int32_t y, int32_t angle);
bool rowIsFree(int row);
void shotManager();

}  // namespace zx

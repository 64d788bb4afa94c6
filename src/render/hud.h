// The HUD during play, the stage results after a beaten boss, and the docking pictures.
#pragma once

#include "world/state.h"

#include <cstdint>

namespace zx {

// The bonuses of the results screen now shown.
inline int32_t energyBonus = 0;
ZX_STATE(energyBonus, never);
inline int32_t partBonus[4] = {};
ZX_STATE(partBonus, never);
// Repair steps left in the results tally: energy, then part armour.
inline int32_t tallyCount = 0;
ZX_STATE(tallyCount, never);
inline int32_t armourTally = 0;
ZX_STATE(armourTally, never);

// Score, boss time and bar, and the ship's gauges (hidden while a docking runs).
void drawHud();
// Draws the results instead of the play screen and runs their tally; advances stageClearTimer.
void drawResults();
// The combining sequence, while the docking countdown is above 19.
void drawDocking();
// The label shown when the boss time has run out.
void drawTimeUp();

}  // namespace zx

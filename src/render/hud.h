// The HUD during play, the stage results after a beaten boss, and the docking pictures.
#pragma once

#include "world/state.h"

#include <cstdint>

namespace zx {

// The bonuses of the results screen now shown, and the repair steps left in its tally: energy, then
// part armour. Kept from stage to stage, but cleared with each game: a game left during its results
// would otherwise carry them into the next game's hashes, and its unfinished tally would keep that
// game from skipping a time-up screen.
inline int32_t energyBonus = 0;
ZX_STATE(energyBonus, perGame);
inline int32_t partBonus[4] = {};
ZX_STATE(partBonus, perGame);
inline int32_t tallyCount = 0;
ZX_STATE(tallyCount, perGame);
inline int32_t armourTally = 0;
ZX_STATE(armourTally, perGame);

// Score, boss time and bar, and the ship's gauges (hidden while a docking runs).
void drawHud();
// Draws the results instead of the play screen and runs their tally; advances stageClearTimer.
void drawResults();
// The combining sequence, while the docking countdown is above 19.
void drawDocking();
// The label shown when the boss time has run out.
void drawTimeUp();

}  // namespace zx

// The ship's guns, charged attacks and bombs, and the manager of the shot table.
#pragma once

#include "world/state.h"

#include <cstdint>

namespace zx {

// Shot types, by what makes them.
constexpr int32_t SHOT_SIDE = 0;
constexpr int32_t SHOT_MAIN = 1;
constexpr int32_t SHOT_ROCKET_CHARGE = 2;
constexpr int32_t SHOT_ROCKET_BLAST = 3;
constexpr int32_t SHOT_NEEDLE = 4;
constexpr int32_t SHOT_NEEDLE_SPREAD = 5;
constexpr int32_t SHOT_MISSILE = 6;
constexpr int32_t SHOT_PUNCH = 7;
constexpr int32_t SHOT_THUNDER_BOLT = 8;
constexpr int32_t SHOT_THUNDER_CHARGE = 9;
constexpr int32_t SHOT_DRILL = 10;
constexpr int32_t SHOT_DRILL_CHARGE = 11;
constexpr int32_t SHOT_NONE = 12;
constexpr int32_t SHOT_NEEDLE_BOMB = 13;
constexpr int32_t SHOT_ROCKET_BOMB = 14;
constexpr int32_t SHOT_BOMB_BLAST = 15;
constexpr int32_t SHOT_DRILL_BOMB = 16;
constexpr int32_t SHOT_NEEDLE_STREAM = 17;
constexpr int32_t SHOT_HEAVY_PUNCH = 18;
constexpr int32_t SHOT_TYPE_COUNT = 19;

// Shot status: what the manager does with a row.
constexpr int32_t SHOT_FREE = 0;
constexpr int32_t SHOT_LAUNCHED = 1; // initialised by its type on the next manager pass
constexpr int32_t SHOT_FLYING = 2;   // consumed by its first hit
constexpr int32_t SHOT_FUSED = 3;    // turns into a blast at its first hit
constexpr int32_t SHOT_BLAST = 4;    // lasting, drawn additive
constexpr int32_t SHOT_BURSTING = 5; // hit animation, then free
constexpr int32_t SHOT_LASTING = 6;  // lasting, drawn as it is

// Frames of charge each weapon needs (none, rocket, needle, thunder, drill), and how long its
// charged attack runs once released; the HUD's charge bar is measured against them.
constexpr int32_t chargeTime[5] = {40, 100, 60, 70, 2};
constexpr int32_t releaseTime[5] = {1, 1, 90, 70, 1};

// The row of the one-at-a-time charged attacks (punch, rocket charge, drill charge).
constexpr int CHARGE_ROW = 44;
// Bombs take the rows from here to the end of the table.
constexpr int FIRST_BOMB_ROW = 76;

// Set while the rocket punch is out, so the ship is drawn without its fist; cleared every update.
inline int32_t shipVariant = 0;
ZX_STATE(shipVariant, perStage);
// Set by the weapons step while the drill fires or the drill bomb runs, for the drill drawn on the nose.
inline int32_t drillFiring = 0;
ZX_STATE(drillFiring, perStage);
inline int32_t drillBombing = 0;
ZX_STATE(drillBombing, perStage);
// Volley of the thunder part's burst, 1 to 9 while it runs, else 0.
inline int32_t thunderBurstStep = 0;
ZX_STATE(thunderBurstStep, perStage);
// Where the drill charge is, for the bosses that shy away from it; x = -320 px when there is none.
inline int32_t drillX = -320 * 1024;
ZX_STATE(drillX, perStage);
inline int32_t drillY = 0;
ZX_STATE(drillY, perStage);

// The weapons step of the world update: gun cooldowns, bomb, charged shot, normal fire, thunder burst.
void updateWeapons();
// Launches a shot into a free row; false when the row is taken.
bool launchShot(int row, int32_t type, int32_t x, int32_t y, int32_t angle);
bool rowIsFree(int row);
// Moves every live shot, applies the thunder bomb and the hits on bosses, enemies and set pieces.
void shotManager();

} // namespace zx

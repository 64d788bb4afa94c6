// The player's projectiles: a fixed table of 116 rows stored column by column.
#pragma once

#include "world/state.h"

#include <cstdint>

namespace zx {

// Fixed row ranges hold each weapon's shots; the charge row is 44, and bombs take rows 76 to 115.
constexpr int SHOT_ROWS = 116;

// Each field is one column indexed by row, so a shot has the same index in every array. launchShot
// zeroes every column of a row before filling it.
struct ShotTable {
    int32_t x[SHOT_ROWS], y[SHOT_ROWS];
    int32_t vx[SHOT_ROWS], vy[SHOT_ROWS];
    // Base positions carry the path of shots that move with the ship; owner positions hold the
    // ship's position at launch.
    int32_t baseX[SHOT_ROWS], baseY[SHOT_ROWS];
    int32_t halfW[SHOT_ROWS], halfH[SHOT_ROWS];
    // A SHOT_* status; the manager updates only rows above 0.
    int32_t status[SHOT_ROWS];
    int32_t timer[SHOT_ROWS];
    int32_t damage[SHOT_ROWS];
    int32_t type[SHOT_ROWS];
    int32_t angle[SHOT_ROWS];
    int32_t animCounter[SHOT_ROWS], animFrame[SHOT_ROWS];
    int32_t speed[SHOT_ROWS];
    int32_t ownerX[SHOT_ROWS], ownerY[SHOT_ROWS];
    int32_t scale[SHOT_ROWS];
    int32_t heading[SHOT_ROWS];
    int32_t accel[SHOT_ROWS];
};

inline ShotTable shotTable;
ZX_STATE(shotTable, perStage);

// The columns under the names every behaviour uses.
inline int32_t (&shotX)[SHOT_ROWS] = shotTable.x;
inline int32_t (&shotY)[SHOT_ROWS] = shotTable.y;
inline int32_t (&shotVx)[SHOT_ROWS] = shotTable.vx;
inline int32_t (&shotVy)[SHOT_ROWS] = shotTable.vy;
inline int32_t (&shotBaseX)[SHOT_ROWS] = shotTable.baseX;
inline int32_t (&shotBaseY)[SHOT_ROWS] = shotTable.baseY;
inline int32_t (&shotHalfW)[SHOT_ROWS] = shotTable.halfW;
inline int32_t (&shotHalfH)[SHOT_ROWS] = shotTable.halfH;
inline int32_t (&shotStatus)[SHOT_ROWS] = shotTable.status;
inline int32_t (&shotTimer)[SHOT_ROWS] = shotTable.timer;
inline int32_t (&shotDamage)[SHOT_ROWS] = shotTable.damage;
inline int32_t (&shotType)[SHOT_ROWS] = shotTable.type;
inline int32_t (&shotAngle)[SHOT_ROWS] = shotTable.angle;
inline int32_t (&shotAnimCounter)[SHOT_ROWS] = shotTable.animCounter;
inline int32_t (&shotAnimFrame)[SHOT_ROWS] = shotTable.animFrame;
inline int32_t (&shotSpeed)[SHOT_ROWS] = shotTable.speed;
inline int32_t (&shotOwnerX)[SHOT_ROWS] = shotTable.ownerX;
inline int32_t (&shotOwnerY)[SHOT_ROWS] = shotTable.ownerY;
inline int32_t (&shotScale)[SHOT_ROWS] = shotTable.scale;
inline int32_t (&shotHeading)[SHOT_ROWS] = shotTable.heading;
inline int32_t (&shotAccel)[SHOT_ROWS] = shotTable.accel;

// Assigning a value-initialised table zeroes every column in place, which frees every row; the
// reference names stay bound to the same arrays.
inline void clearShotTable() { shotTable = ShotTable{}; }

}  // namespace zx

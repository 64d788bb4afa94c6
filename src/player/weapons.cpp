#include "player/weapons.h"

#include "player/shots.h"

namespace zx {

void updateWeapons() {}

bool rowIsFree(int row) { return shotStatus[row] == 0; }

bool launchShot(int row, int32_t, int32_t, int32_t, int32_t) { return rowIsFree(row); }

void shotManager() {}

}  // namespace zx

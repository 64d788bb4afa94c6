// The hidden pressure value (0..200) that rises while the player does well, and the fire periods
// that enemies derive from it, the difficulty and the stage.
#pragma once

#include "world/state.h"

#include <cstdint>

namespace zx {

inline int32_t pressure = 0;
ZX_STATE(pressure, perGame);

// 1..10.
int32_t pressureLevel();

int32_t firePeriodA(int32_t base);
int32_t firePeriodB(int32_t base);
int32_t firePeriodC(int32_t base);
int32_t firePeriodD(int32_t base);
int32_t firePeriodE(int32_t base);
int32_t firePeriodF(int32_t base);

}  // namespace zx

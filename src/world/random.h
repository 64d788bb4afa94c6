// The game's random generator. Every call is part of what a replay relies on: draw only where the
// game draws, in its order.
#pragma once

#include "world/state.h"

#include <cstdint>

namespace zx {

// state = state * 214013 + 2531011; a draw is bits 16 to 30 of the new state.
inline uint32_t randState = 1;
ZX_STATE(randState, never);
void srand(uint32_t seed);
int32_t rand();

}  // namespace zx

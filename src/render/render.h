// The render pass of the play screen, drawn after the world update and the managers.
#pragma once

#include "world/state.h"

#include <cstdint>

namespace zx {

// Strength of a full-screen white flash, lowered by 8 per drawn frame.
inline int32_t flashAlpha = 0;
ZX_UNHASHED_STATE(flashAlpha, perStage);

void renderFrame();

}  // namespace zx

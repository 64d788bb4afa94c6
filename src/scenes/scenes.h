// The scenes around play. Each runs its own frames and returns when done, or at once when
// Escape is pressed or the window closes (escapeRequested or windowClosed set).
#pragma once

#include "world/state.h"

#include <cstdint>

namespace zx {

// The title's page: the main menu, the difficulty or the practice settings.
inline int32_t titleState = 0;
ZX_UNHASHED_STATE(titleState, never);

void runOpening();
void runTitle();
// Between stages; also counts the cleared stage for the current weapon.
void runStageInterlude();
// Between stages 5 and 6.
void runFinalStageInterlude();
void runEnding();
void runStaffRoll();
void runScoreScreen();

}  // namespace zx

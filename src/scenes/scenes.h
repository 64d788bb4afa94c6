// The scenes around play. Each runs its own frames and returns when done, or at once when
// Escape is pressed or the window closes (escapeRequested or windowClosed set).
#pragma once

#include "world/state.h"

#include <cstdint>

namespace zx {

// The title's page: the main menu, the difficulty or the practice settings.
inline int32_t titleState = 0;
ZX_UNHASHED_STATE(titleState, never);

// The message rows of a stage interlude: the first, and the second shown from its 900th frame (0
// for none). Chosen by the part fitted, the stage about to start, the parts still intact and the
// stages this part has cleared.
struct InterludeMessages {
    int first, second;
};
InterludeMessages interludeMessages(int32_t partFitted, int32_t stage, int32_t intact, int32_t clears);

void runOpening();
void runTitle();
// Between stages; also counts the cleared stage for the current weapon, in practice too.
void runStageInterlude();
// Between stages 5 and 6.
void runFinalStageInterlude();
void runEnding();
void runStaffRoll();
void runScoreScreen();

}  // namespace zx

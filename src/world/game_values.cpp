/*
 * Escape or a closed window sets escapeRequested, and nothing here clears it again.
 */
#include "world/game_values.h"

#include "platform/platform.h"

namespace zx {

bool escapePressed() {
    if (isKeyDown(KEY_ESCAPE) || windowClosed == 1) escapeRequested = 1;
    return escapeRequested == 1;
}

}  // namespace zx

// What every scene shares: menu input read through the latches, and the end of a scene frame,
// which stops the scene when Escape is down or the window has closed.
#pragma once

#include <cstdint>

namespace zx {

// The menu input of this frame; clears the latch of every input that is up.
int32_t readLatchedInput();
// endFrame, then the Escape test. False when the scene must stop: the window closed, or Escape
// is down (escapeRequested is then 1 and stageNumber 0).
bool endSceneFrame();

}  // namespace zx

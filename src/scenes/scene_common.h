// What every scene shares: menu input read through the latches, and the end of a scene frame,
// which stops the scene when Escape is down or the window has closed.
#pragma once

#include <cstdint>

namespace zx {

// The menu input of this frame; clears the latch of every input that is up.
int32_t readLatchedInput();
// A press of input: down in bits while its latch is clear. Sets the latch, so a held input
// counts once.
bool pressed(int32_t bits, int32_t input, int32_t& latch);
// endFrame, then the Escape test. False when the scene must stop: the window closed, or Escape
// is down (escapeRequested is then 1 and stageNumber 0).
bool endSceneFrame();

}  // namespace zx

// The end of every frame: cue cooldowns, the window's events, presenting, and the 17 ms pace; and
// the pause that can hold play still between two frames.
#pragma once

#include "world/state.h"

#include <cstdint>

namespace zx {

constexpr int FRAME_MILLIS = 17;

inline int32_t lastFrameTime = 0;
ZX_UNHASHED_STATE(lastFrameTime, never);

// 0, or -1 once the window has been closed; every caller stops its loop on -1.
int endFrame();

// Called between two frames of play. When the pause key was pressed the game holds still until it
// is pressed again: no world update, no input byte taken, no random number drawn, no cue cooldown
// ticked, the sounds held; the last picture stays with a PAUSED mark. Escape ends the pause as well,
// for the caller to act on. 0, or -1 when the window was closed meanwhile.
int holdWhilePaused();

}  // namespace zx

// The end of every frame: cue cooldowns, the window's events, presenting, and the 17 ms pace.
#pragma once

#include <cstdint>

namespace zx {

constexpr int FRAME_MILLIS = 17;

inline int32_t lastFrameTime = 0;

// 0, or -1 once the window has been closed; every caller stops its loop on -1.
int endFrame();

}  // namespace zx

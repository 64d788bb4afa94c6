// Sound effects by number, each with a retrigger cooldown in frames so that a sound fired by many
// objects in one frame starts once.
#pragma once

#include <cstdint>

#include "platform/platform.h"
#include "world/state.h"

namespace zx {

constexpr int CUE_COUNT = 34;  // cues 1 to 33; 0 is never used

inline SoundHandle cueSound[CUE_COUNT];
ZX_UNHASHED_STATE(cueSound, never);
inline int32_t cueCooldown[CUE_COUNT];
ZX_UNHASHED_STATE(cueCooldown, never);
inline int32_t cueWait[CUE_COUNT];
ZX_UNHASHED_STATE(cueWait, never);

int playCue(int n);
void stopCue(int n);
void tickCueCooldowns();

}  // namespace zx

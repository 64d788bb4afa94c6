// Score-multiplier popups, timed signs and background set pieces.
#pragma once

#include "world/state.h"

#include <cstdint>

namespace zx {

// Set by the cycling set pieces so that they are drawn behind the bosses.
inline int32_t sceneryBehindBosses = 0;
ZX_STATE(sceneryBehindBosses, perStage);

// Popups rise through three colours and go after POPUP_LIFE frames.
constexpr int32_t POPUP_LIFE = 60;

void popupManager();
void signManager();
void sceneryManager();

}  // namespace zx

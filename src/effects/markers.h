// Score-multiplier popups, timed signs and background set pieces.
#pragma once

#include "world/state.h"

#include <cstdint>

namespace zx {

// Set by the cycling set pieces so that they are drawn behind the bosses.
inline int32_t sceneryBehindBosses = 0;
ZX_STATE(sceneryBehindBosses, perStage);

// What a sign shows, by its value. The messages are each stage's own pictures.
enum SignValue : int32_t {
    PILOT_PORTRAIT = 1,
    COMMANDER_PORTRAIT = 2,
    OPERATOR_PORTRAIT = 3,  // talking
    NAME_PLATE = 4,
    MISSION_MESSAGE = 5,
    ESCAPED_MESSAGE = 6,
    BOSS_AHEAD_MESSAGE = 7,
    WARNING_SIGN = 8,
    BLINKING_ARROW = 9,  // takes turns with BLINKING_ARROW_OFF
    BLINKING_ARROW_OFF = 10,
};

// Popups rise through three colours and go after POPUP_LIFE frames.
constexpr int32_t POPUP_LIFE = 60;

void popupManager();
void signManager();
void sceneryManager();

}  // namespace zx

// A scripted pilot for game-level tests: deterministic input by frame number that flies around,
// fires, charges and releases, and bombs now and then.
#pragma once

#include "play/input.h"

namespace zx::test {

inline int pilotInput(int frame) {
    constexpr int moves[8] = {INPUT_UP | INPUT_RIGHT, INPUT_DOWN, INPUT_DOWN | INPUT_RIGHT, INPUT_LEFT,
                              INPUT_UP, INPUT_UP | INPUT_LEFT, INPUT_DOWN | INPUT_LEFT, INPUT_RIGHT};
    int bits = moves[(frame / 37) % 8];
    if (frame % 90 < 60) bits |= INPUT_FIRE;
    if (frame % 700 == 0) bits |= INPUT_BOMB;
    return bits;
}

}  // namespace zx::test

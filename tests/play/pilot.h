// A scripted pilot for game-level tests: deterministic input by frame number that flies around,
// fires, charges and releases, and bombs now and then; and a watch that hashes the game it flies.
#pragma once

#include "platform/headless.h"
#include "platform/platform.h"
#include "play/game.h"
#include "world/input.h"
#include "world/state.h"

#include <cstdint>
#include <vector>

namespace zx::test {

inline int pilotInput(int frame) {
    constexpr int moves[8] = {INPUT_UP | INPUT_RIGHT, INPUT_DOWN, INPUT_DOWN | INPUT_RIGHT, INPUT_LEFT,
                              INPUT_UP, INPUT_UP | INPUT_LEFT, INPUT_DOWN | INPUT_LEFT, INPUT_RIGHT};
    int bits = moves[(frame / 37) % 8];
    if (frame % 90 < 60) bits |= INPUT_FIRE;
    if (frame % 700 == 0) bits |= INPUT_BOMB;
    return bits;
}

// Hashes the state every `every` frames, and abandons the game with Space after `frames` frames.
struct HashWatch : GameWatch {
    int frames, every;
    std::vector<uint64_t> hashes;
    int frame = 0;
    HashWatch(int frames, int every) : frames(frames), every(every) {}
    void frameDone() override {
        if (++frame % every == 0) hashes.push_back(stateHash());
        if (frame == frames) headless::setKey(KEY_SPACE, true);
    }
};

}  // namespace zx::test

// A fingerprint of the whole simulation state, to prove that the same inputs give the same game.
#pragma once

#include <cstdint>

namespace zx {

uint64_t stateHash();

}  // namespace zx

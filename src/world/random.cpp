/*
 * A linear congruential generator whose whole state is randState. srand sets it, and each rand
 * advances it exactly once.
 */
#include "world/random.h"

namespace zx {

void srand(uint32_t seed) { randState = seed; }

int32_t rand() {
    randState = randState * 214013u + 2531011u;
    return static_cast<int32_t>((randState >> 16) & 0x7FFF);
}

}  // namespace zx

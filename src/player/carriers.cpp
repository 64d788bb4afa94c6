#include "player/carriers.h"

#include "player/ship.h"
#include "world/objects.h"

namespace zx {

namespace {

// The first of four parts from start on (wrapping after 4) that the ship does not carry and that
// still has armour; 0 when none.
int16_t firstOfferable(int32_t start) {
    int32_t part = start;
    for (int tries = 0; tries < 4; ++tries, ++part) {
        if (part > 4) part = 1;
        if (part != weapon && weaponArmour[part] > 0) return static_cast<int16_t>(part);
    }
    return 0;
}

}  // namespace

void pickNextCarriers(int32_t mode) {
    if (nextCarrier == 0) return;
    int32_t start = mode == 0 ? nextCarrier2 + 1 : mode == 10000 ? nextCarrier + 1 : weapon + 1;
    nextCarrier = firstOfferable(start);
    nextCarrier2 = nextCarrier > 0 ? firstOfferable(nextCarrier + 1) : 0;
}

void carrierManager() {
    walkList(carrierList, [](GameObject& c) { return c.state == 3; });
}

}  // namespace zx

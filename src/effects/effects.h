// The managers of explosions, sparks and their emitters (effectList) and of smoke, blast rings and
// debris (debrisList); the spawns are in world/spawn.h. They only move and animate; they never touch
// the play.
#pragma once

#include "world/objects.h"

#include <cstdint>

namespace zx {

void effectManager();
void debrisManager();

}  // namespace zx

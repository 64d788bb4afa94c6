// Explosions, sparks and their emitters (effectList); smoke, blast rings and debris (debrisList).
// They only move and animate; they never touch the play.
#pragma once

#include "world/objects.h"

#include <cstdint>

namespace zx {

GameObject* spawnEffect(ObjectList& list, int32_t x, int32_t y, int32_t speed, int32_t angle, int32_t kind);
GameObject* spawnHitFlash(ObjectList& list, int32_t x, int32_t y, int32_t kind);
void spawnSparks(ObjectList& list, int32_t x, int32_t y);
void spawnExplosion(ObjectList& list, int32_t x, int32_t y, int32_t count, int32_t radius, int32_t delayStep,
                    int32_t type, int32_t sparks);

void effectManager();
void debrisManager();

}  // namespace zx

#include "effects/effects.h"

namespace zx {

GameObject* spawnEffect(ObjectList& list, int32_t x, int32_t y, int32_t speed, int32_t angle, int32_t kind) {
    GameObject* e = newObject(list);
    e->x = x;
    e->y = y;
    e->speed = speed;
    e->angle = angle;
    e->kind = kind;
    return e;
}

GameObject* spawnHitFlash(ObjectList& list, int32_t x, int32_t y, int32_t kind) {
    return spawnEffect(list, x, y, 0, 512, kind);
}

void spawnSparks(ObjectList&, int32_t, int32_t) {}
void spawnExplosion(ObjectList&, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}

void effectManager() {
    walkList(effectList, [](GameObject& e) { return e.state == STATE_FINISHED; });
}

void debrisManager() {
    walkList(debrisList, [](GameObject& d) { return d.state == STATE_FINISHED; });
}

}  // namespace zx

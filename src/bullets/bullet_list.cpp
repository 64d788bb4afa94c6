#include "bullets/bullets.h"

#include "player/ship.h"
#include "player/shots.h"
#include "player/weapons.h"
#include "world/bullet_kinds.h"
#include "world/fixed.h"
#include "world/spawn.h"

#include <cstdint>

namespace zx {

namespace {

constexpr int32_t VANISHED = 16;

// The guide line and the laser emitter stand apart from every rule; the beam block is never
// cancelled but hurts; the beam guide row is cancelled by clearing events but touches nothing.
bool clearedByEvents(int32_t kind) { return kind != LASER_EMITTER && kind != LASER_GUIDE && kind != BEAM_BLOCK; }
bool touchesAnything(int32_t kind) { return kind != LASER_EMITTER && kind != LASER_GUIDE && kind != BEAM_GUIDE; }
bool cancelledByShots(int32_t kind) { return kind != BEAM_BLOCK; }

bool clearingEventRuns() {
    return bulletCancelTimer > 0 || (bombEffectTimer > 0 && bombKind == WEAPON_THUNDER);
}

// The player projectiles that cancel bullets: a type in a status range.
struct Canceller {
    int32_t type, minStatus, maxStatus;
};

constexpr Canceller cancellers[] = {
    {SHOT_ROCKET_BOMB, SHOT_FUSED, SHOT_FUSED},  // the missile before it bursts
    {SHOT_DRILL_BOMB, SHOT_FLYING, INT32_MAX},      {SHOT_NEEDLE_BOMB, SHOT_BLAST, SHOT_BLAST},
    {SHOT_BOMB_BLAST, SHOT_BLAST, SHOT_BLAST},      {SHOT_DRILL_CHARGE, SHOT_LASTING, SHOT_LASTING},
    {SHOT_HEAVY_PUNCH, SHOT_LASTING, SHOT_LASTING},
};

bool cancelsBullets(int row) {
    for (const Canceller& c : cancellers) {
        if (shotType[row] == c.type && shotStatus[row] >= c.minStatus && shotStatus[row] <= c.maxStatus) return true;
    }
    return false;
}

bool touchedByCanceller(const GameObject& b) {
    auto touches = [&b](int row) {
        return cancelsBullets(row) && bulletTouches(shotX[row], shotY[row], shotHalfW[row], b, 1) != 0;
    };
    if (touches(CHARGE_ROW)) return true;
    for (int row = FIRST_BOMB_ROW; row < SHOT_ROWS; ++row) {
        if (touches(row)) return true;
    }
    return false;
}

bool touchesShip(const GameObject& b) {
    const GameObject& s = ship();
    return bulletTouches(s.x + s.hitOffX * ONE_PIXEL, s.y + s.hitOffY * ONE_PIXEL, s.hitHalfW, b, 0) != 0;
}

// More than 128 pixels beyond any screen edge.
bool farOffScreen(const GameObject& b) {
    return screenX(b.x) < -128 * ONE_PIXEL || screenX(b.x) > 768 * ONE_PIXEL || screenY(b.y) < -128 * ONE_PIXEL ||
           screenY(b.y) > 608 * ONE_PIXEL;
}

// A cancelled bullet: harmless, drawn as the fading cancel sprite, drifting with its last velocity.
void vanish(GameObject& b) {
    b.state = STATE_ACTIVE;
    b.hitHalfW = b.hitHalfH = 5;
    b.hp = 0;
    b.scale = b.animSteps = fadesRotated(b.kind) ? 0 : 15;
    advanceFrame(b);
    if (b.frame % 4 == 0 && ++b.animFrame >= VANISHED) b.state = STATE_FINISHED;
    moveOn(b);
}

void updateBullet(GameObject& b) {
    if (clearingEventRuns() && b.animFrame < BULLET_CANCELLED && clearedByEvents(b.kind)) {
        b.animFrame = BULLET_CANCELLED;
    }
    if (b.animFrame < BULLET_CANCELLED) {
        runBulletBehaviour(b);
    } else {
        vanish(b);
    }
    if (b.flashTimer > 0) --b.flashTimer;

    bool live = b.state == STATE_ACTIVE && b.animFrame < BULLET_CANCELLED;
    if (live && touchesAnything(b.kind)) {
        if (cancelledByShots(b.kind) && touchedByCanceller(b)) {
            b.animFrame = BULLET_CANCELLED;
        } else if (deathTimer == 0 && hurtTimer == 0 && touchesShip(b)) {
            damagePlayer(b.hp);
            if (b.partImage[0] == 0) b.state = STATE_FINISHED;
        }
    }
    if (b.state == STATE_ACTIVE && b.animFrame < BULLET_CANCELLED && (parentLeaving(b) || farOffScreen(b))) {
        b.state = STATE_FINISHED;
    }
}

}  // namespace

void bulletManager() {
    walkList(enemyBulletList, [](GameObject& b) {
        updateBullet(b);
        return b.state == STATE_FINISHED;
    });
}

}  // namespace zx

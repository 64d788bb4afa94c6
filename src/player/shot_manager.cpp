// The shot manager: moves every live shot and lets it hit bosses, enemies and set pieces.
#include "enemies/enemies.h"
#include "player/ship.h"
#include "player/shot_rules.h"
#include "player/shots.h"
#include "player/weapons.h"
#include "stage/timeline.h"
#include "world/cues.h"
#include "world/fixed.h"
#include "world/objects.h"
#include "world/spawn.h"

#include <algorithm>

namespace zx {

namespace {

struct Point {
    int32_t x, y;
};

int32_t px(int32_t fixed) {
    return fixed / ONE_PIXEL;
}

// 32 pixels beyond the screen on every side.
bool offScreen(int row) {
    int32_t sx = screenX(shotX[row]);
    int32_t sy = screenY(shotY[row]);
    return sx < -0x8000 || sx > 0xA8000 || sy < -0x8000 || sy > 0x80000;
}

// Both hit passes skip any object that is not active or whose scale is 98 or less.
bool targetable(const GameObject& target) {
    return target.state == STATE_ACTIVE && target.scale > 98;
}

// Equal half sizes select a circle test. Its radius is the piece's half size plus the shot's half
// width. Otherwise the half sizes are summed per axis for a box test.
bool overlapsPiece(int row, const SceneryObject& piece) {
    int32_t sx = px(shotX[row]), sy = px(shotY[row]);
    int32_t cx = px(piece.x) + piece.hitOffX, cy = px(piece.y) + piece.hitOffY;
    if (piece.hitHalfW == piece.hitHalfH)
        return circleHit(sx, sy, cx, cy, piece.hitHalfW + shotHalfW[row]) != 0;
    return boxHit(sx, sy, cx, cy, piece.hitHalfW + shotHalfW[row], piece.hitHalfH + shotHalfH[row]) != 0;
}

// Sparks fly from halfway to the target, but never from outside the shot's own hit box.
Point sparkPoint(int row, int32_t targetX, int32_t targetY) {
    // With a half width of 4 px and the target 80 px to the right, the midpoint 40 px away is
    // clamped to 4 px from the shot.
    auto towards = [](int32_t shot, int32_t target, int32_t half) {
        return std::clamp((shot + target) / 2, shot - half * ONE_PIXEL, shot + half * ONE_PIXEL);
    };
    return {towards(shotX[row], targetX, shotHalfW[row]), towards(shotY[row], targetY, shotHalfH[row])};
}

void becomeBlast(int row) {
    // Relies on each fused type being followed by its blast type: 2 becomes 3, and 14 becomes 15.
    // flyShot fills in the blast's damage on its next pass.
    shotType[row] += 1;
    shotStatus[row] = SHOT_BLAST;
    shotTimer[row] = 0;
    shotScale[row] = 5;
    shotAnimFrame[row] = 0;
    shotDamage[row] = 0;
    playCue(CUE_BLAST);
}

// A consumed shot bursts where it hit and throws sparks; the caller applies its damage.
void burst(int row, int32_t targetX, int32_t targetY) {
    playCue(CUE_HIT);
    Point spark = sparkPoint(row, targetX, targetY);
    shotStatus[row] = SHOT_BURSTING;
    shotAnimCounter[row] = 0;
    // animateBurst steps this from 5 to 8, then frees the row; updateRow no longer moves a
    // bursting row.
    shotAnimFrame[row] = 5;
    spawnSparks(effectList, spark.x, spark.y);
}

void consumeOn(int row, GameObject& target) {
    // A fused shot deals nothing with the hit itself; only its blast does damage, in later passes.
    if (shotStatus[row] == SHOT_FUSED) return becomeBlast(row);
    burst(row, target.x, target.y);
    woundTarget(target, shotDamage[row]);
}

void consumeOn(int row, SceneryObject& piece) {
    if (shotStatus[row] == SHOT_FUSED) return becomeBlast(row);
    burst(row, piece.x, piece.y);
    wearPiece(piece, shotDamage[row]);
}

GameObject* firstHitIn(ObjectList& list, int row) {
    for (GameObject* p = list.first; p != nullptr; p = p->next) {
        if (targetable(*p) && p->phase != 0 &&
            shotHits(shotX[row], shotY[row], shotHalfW[row], shotHalfH[row], *p)) {
            return p;
        }
    }
    return nullptr;
}

// A flying shot meets bosses first, then enemies, then set pieces, and stops at the first hit.
void hitFirst(int row) {
    for (ObjectList* list : {&bossList, &enemyList}) {
        if (GameObject* target = firstHitIn(*list, row)) return consumeOn(row, *target);
    }
    for (SceneryObject* p = sceneryList.first; p != nullptr; p = p->next) {
        if (p->durability > 0 && overlapsPiece(row, *p)) return consumeOn(row, *p);
    }
}

// A lasting shot is not used up: sparks, and the flash of the punch or the drills.
void strikeFrom(int row, int32_t targetX, int32_t targetY) {
    playCue(CUE_HIT);
    Point spark = sparkPoint(row, targetX, targetY);
    spawnSparks(effectList, spark.x, spark.y);
    if (int32_t flash = shotHitFlash(shotType[row]); flash > 0)
        spawnHitFlash(effectList, spark.x, spark.y, flash);
}

// Every boss and enemy it overlaps; a set piece only when the last one it looked at was missed.
void hitEverything(int row) {
    // This reflects only the last targetable object checked. A boss hit followed by a missed enemy
    // leaves it false, and the set-piece pass still runs.
    bool lastWasHit = false;
    for (ObjectList* list : {&bossList, &enemyList}) {
        for (GameObject* p = list->first; p != nullptr; p = p->next) {
            if (!targetable(*p)) continue;
            lastWasHit = shotHitsWide(shotX[row], shotY[row], shotHalfW[row], *p) != 0;
            if (!lastWasHit) continue;
            strikeFrom(row, p->x, p->y);
            woundTarget(*p, shotDamage[row]);
        }
    }
    if (lastWasHit) return;
    for (SceneryObject* p = sceneryList.first; p != nullptr; p = p->next) {
        if (p->durability <= 0 || !overlapsPiece(row, *p)) continue;
        strikeFrom(row, p->x, p->y);
        wearPiece(*p, shotDamage[row]);
        return;
    }
}

void holdWhileAlive(int row) {
    // Runs every pass for every live row, bursting ones included, so these stay set while the shot
    // exists.
    int holds = shotHolds(shotType[row]);
    if (holds & HOLDS_CHARGE) chargeBlock = 8;
    if (holds & HOLDS_FIST) shipVariant = 1;
    if (holds & HOLDS_BOMB) bombEffectTimer = 2;
}

// Cells 5 to 7, five frames each.
void animateBurst(int row) {
    // Five passes per cell: the frame goes 5, 6, 7, and reaching 8 frees the row, so a burst lasts
    // 15 passes.
    if (++shotAnimCounter[row] < 5) return;
    shotAnimCounter[row] = 0;
    if (++shotAnimFrame[row] >= 8) shotStatus[row] = SHOT_FREE;
}

void updateRow(int row) {
    holdWhileAlive(row);
    if (shotStatus[row] == SHOT_LAUNCHED) {
        startShot(row);
    } else if (shotStatus[row] != SHOT_BURSTING) {
        flyShot(row);
    }
    // Reads the status left by startShot or flyShot, so a row freed or turned into a blast this
    // pass is handled under its new status.
    switch (shotStatus[row]) {
    case SHOT_FLYING:
    case SHOT_FUSED:
        shotAnimCounter[row] = 0;
        if (offScreen(row)) {
            shotStatus[row] = SHOT_FREE;
        } else {
            hitFirst(row);
        }
        break;
    case SHOT_BLAST:
    case SHOT_LASTING:
        // The drill charge is the only lasting shot freed off screen here. Lasting hits land only
        // on even timer values, every other pass.
        if (shotType[row] == SHOT_DRILL_CHARGE && offScreen(row)) {
            shotStatus[row] = SHOT_FREE;
        } else if (shotTimer[row] % 2 == 0) {
            hitEverything(row);
        }
        break;
    case SHOT_BURSTING: animateBurst(row); break;
    default: break;
    }
    if (shotType[row] == SHOT_DRILL_CHARGE && shotStatus[row] != SHOT_FREE) {
        drillX = shotX[row];
        drillY = shotY[row];
    }
}

} // namespace

void woundTarget(GameObject& target, int32_t damage) {
    // Destroyed only below 0: a target with 40 hp survives one 40-damage side shot at 0 and is
    // destroyed by the second.
    target.hp -= damage;
    if (target.hp < 0) destroyEnemy(target, popupList);
}

void wearPiece(SceneryObject& piece, int32_t damage) {
    piece.durability -= damage;
    if (piece.durability >= 1) return;
    // Offsets are in pixels, scaled to fixed units to place the explosion. Callers skip pieces at
    // 0 or below afterwards.
    spawnExplosion(effectList, piece.x + piece.hitOffX * ONE_PIXEL, piece.y + piece.hitOffY * ONE_PIXEL, 1, 40, 0,
                   MEDIUM_EXPLOSION, 2);
    playCue(CUE_DESTROYED);
}

void shotManager() {
    // Applied before any shot moves, every 8th stage frame while a thunder bomb's effect runs.
    if (bombEffectTimer > 0 && bombKind == WEAPON_THUNDER && stageFrame % 8 == 0) strikeThunderBomb();
    // Reset every frame; updateRow sets them again only while a live drill charge or a
    // fist-holding shot keeps them up.
    drillX = -320 * ONE_PIXEL;
    drillY = 0;
    shipVariant = 0;
    for (int row = 0; row < SHOT_ROWS; ++row) {
        if (shotStatus[row] > 0) updateRow(row);
    }
}

} // namespace zx

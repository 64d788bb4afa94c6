// Spawning and hit testing. The spawn helpers enforce the global rules (nothing appears once the
// stage is over; enemy bullets never appear on the ship, during a cease-fire or off screen) and the
// speed scaling of enemy bullets. The hit tests define the shapes: up to two boxes per object,
// each a circle that turns with the object (equal half sizes) or an axis-aligned box.
#pragma once

#include "world/objects.h"
#include "world/state.h"
#include <cstdint>

namespace zx {

// While set (a game begun on stage 1 on EASY, until the stage-1 mid-boss or boss appears) no enemy
// bullet is fired at all.
inline uint8_t easyFireBan = 0;
ZX_STATE(easyFireBan, never);
// While above 0 (after the ship is rebuilt) no enemy bullet is fired but the guide lines and lasers.
inline int32_t ceaseFireTimer = 0;
ZX_STATE(ceaseFireTimer, perGame);
// The distance in pixels of the nearest bullet to the ship this frame, lowered by circleHitTracked;
// the ship's aura shows it.
inline int32_t nearestBulletDist = 640;
ZX_STATE(nearestBulletDist, never);

// Plain tests, in whole pixels; 1 for a hit.
int circleHit(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t r);
// As circleHit; also lowers nearestBulletDist to the distance found.
int circleHitTracked(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t r);
int boxHit(int32_t px, int32_t py, int32_t cx, int32_t cy, int32_t hw, int32_t hh);
int circleHitOnScreen(int32_t ax, int32_t ay, int32_t cx, int32_t cy, int32_t r, int32_t size);
int boxHitOnScreen(int32_t ax, int32_t ay, int32_t cx, int32_t cy, int32_t hw, int32_t hh, int32_t sw, int32_t sh);

// Object tests; x, y in fixed point, radii in pixels.
int bulletTouches(int32_t x, int32_t y, int32_t r, const GameObject& obj, int exact);
int bodyTouches(int32_t x, int32_t y, int32_t r, const GameObject& obj);
int shotHits(int32_t x, int32_t y, int32_t r1, int32_t r2, const GameObject& obj);
int shotHitsWide(int32_t x, int32_t y, int32_t r, const GameObject& obj);

// Object spawns: a fresh node in state 1 appended to the list, or nullptr when refused.
GameObject* spawnObject(int32_t kind, ObjectList& list, int32_t x, int32_t y, int32_t angle);
GameObject* spawnObjectAt(int32_t kind, ObjectList& list, int32_t x, int32_t y, int32_t angle, int32_t frame);
GameObject* spawnObjectHp(int32_t kind, ObjectList& list, int32_t x, int32_t y, int32_t angle, int32_t hp);
GameObject* spawnAttached(int32_t kind, ObjectList& list, int32_t dx, int32_t dy, int32_t angle, GameObject* parent);
// As spawnAttached, but kind 0 is allowed.
GameObject* spawnAttachedAny(int32_t kind, ObjectList& list, int32_t dx, int32_t dy, int32_t angle,
                             GameObject* parent);
GameObject* spawnDebris(ObjectList& list, int32_t x, int32_t y, int32_t speed, int32_t angle, int32_t kind,
                        int32_t timer);

// Enemy bullets. All are refused while easyFireBan is set; kinds 9, 10 and 11 keep their speed and
// skip the refusal tests.
GameObject* fireBullet(ObjectList& list, int32_t x, int32_t y, int32_t speed, int32_t angle, int32_t kind,
                       int noOrigin);
// Speed raised by the difficulty only, not by pressure.
GameObject* fireBulletFlat(ObjectList& list, int32_t x, int32_t y, int32_t speed, int32_t angle, int32_t kind,
                           int noOrigin);
// A wider area (20 px beyond the screen) and only the cease-fire test.
GameObject* fireBulletWide(ObjectList& list, int32_t x, int32_t y, int32_t speed, int32_t angle, int32_t kind,
                           int noOrigin);
// The flat speed and the wider area, without the cease-fire, ship-distance or left-zone tests.
GameObject* fireBulletFlatWide(ObjectList& list, int32_t x, int32_t y, int32_t speed, int32_t angle,
                               int32_t kind, int noOrigin);
// No scaling and no range tests; the behaviour sets the velocity.
GameObject* fireBulletFrom(ObjectList& list, int32_t x, int32_t y, int32_t speed, int32_t angle, int32_t kind,
                           GameObject* parent);

// Effects: explosions, sparks and hit flashes (effectList), which only move and animate.
enum EffectKind : int32_t {
    MEDIUM_EXPLOSION = 0,
    SMALL_EXPLOSION = 1,
    LARGE_EXPLOSION = 2,
    SPARK = 3,
    HUGE_EXPLOSION = 4,
    PUNCH_FLASH = 5,
    DRILL_FLASH = 6,
    SMOKE = 7,
    BOSS_EXPLOSION = 8,
    PLAIN_EXPLOSION = 9,
    TINY_EXPLOSION = 10,
    // Emitters, not drawn: every 8 frames a flash of medium, small, plain or tiny explosion.
    MEDIUM_SPARKER = 100,
    SMALL_SPARKER = 101,
    PLAIN_SPARKER = 102,
    TINY_SPARKER = 103,
};
// What spawnDebris makes (debrisList).
enum DebrisKind : int32_t {
    SMOKE_PUFF = 1,
    BLAST_RING = 2,
    DEBRIS_CHUNK = 3,
};

GameObject* spawnEffect(ObjectList& list, int32_t x, int32_t y, int32_t speed, int32_t angle, int32_t kind);
GameObject* spawnHitFlash(ObjectList& list, int32_t x, int32_t y, int32_t kind);
void spawnSparks(ObjectList& list, int32_t x, int32_t y);
// count pieces on a ring of the radius (one piece and no ring for a count of 1), each delayed by
// delayStep more, and sparks emitters of the type's sparks around it.
void spawnExplosion(ObjectList& list, int32_t x, int32_t y, int32_t count, int32_t radius, int32_t delayStep,
                    int32_t type, int32_t sparks);

}  // namespace zx

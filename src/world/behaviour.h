// The skeleton every behaviour of the enemies, the bosses and the bullets follows, and the small
// steps they share: start values, the start delay, the death burst, aiming at the ship and firing
// on a period.
#pragma once

#include "world/fixed.h"
#include "world/objects.h"
#include "world/random.h"
#include "world/spawn.h"
#include "world/work.h"

#include <concepts>
#include <cstdint>

namespace zx {

constexpr int32_t px(int32_t pixels) { return pixels * ONE_PIXEL; }

// The values a behaviour sets on its first update; the rest of the start is common.
struct EnemyStart {
    int32_t hp = 0;
    int32_t radius = 0;  // hit box 1 as a circle centred on the object
    int32_t speed = 0;
    int32_t timer = 0;   // start delay
    int32_t scale = 100;
    int32_t points = -1;  // -1: the starting hp
    // Kinds made by another object keep the hp their creator passed.
    bool keepsHp = false;
    // Most behaviours keep the spawn's param as their heading in baseAngle and draw the sprite
    // facing left; the rest turn the sprite itself and keep the param in angle.
    bool turnsSprite = false;
};

// First update (state 1): every field the common code relies on, then state 2. Nothing moves.
inline void startEnemy(GameObject& e, const EnemyStart& s) {
    e.state = STATE_ACTIVE;
    if (!s.keepsHp) e.hp = s.hp;
    e.points = s.points < 0 ? e.hp : s.points;
    e.timer = s.timer;
    e.hitHalfW = e.hitHalfH = s.radius;
    e.hitOffX = e.hitOffY = 0;
    e.auxX = 8;
    e.auxY = 0;
    e.vx = e.vy = 0;
    e.scale = s.scale;
    e.flashTimer = e.animCounter = e.animFrame = e.frame = e.phase = 0;
    e.speed = s.speed;
    e.work0 = e.work1 = e.work2 = e.work3 = e.work4 = e.work5 = 0;
    if (!s.turnsSprite) {
        e.baseAngle = e.angle;
        e.angle = 512;
    }
}

// Hit boxes in whole pixels; equal half sizes make a circle whose offset turns with the object.
struct HitBox {
    int32_t halfW, halfH, offX = 0, offY = 0;
};

inline void setHitBox(GameObject& e, const HitBox& b) {
    e.hitHalfW = b.halfW;
    e.hitHalfH = b.halfH;
    e.hitOffX = b.offX;
    e.hitOffY = b.offY;
}

inline void setHitBox2(GameObject& e, const HitBox& b) {
    e.hit2HalfW = b.halfW;
    e.hit2HalfH = b.halfH;
    e.hit2OffX = b.offX;
    e.hit2OffY = b.offY;
}

// Sub-sprite i: image row, cell and angle, drawn at (dx, dy) pixels from the object.
inline void setPart(GameObject& e, int i, int32_t image, int32_t cell, int32_t angle, int32_t dx, int32_t dy) {
    e.partImage[i] = image;
    e.partFrame[i] = cell;
    e.partAngle[i] = angle;
    e.partDx[i] = px(dx);
    e.partDy[i] = px(dy);
}

// Start delay (state 2, phase 0): true once the behaviour may act this frame.
inline bool startDelayOver(GameObject& e) {
    if (e.phase == 0) {
        if (--e.timer >= 0) return false;
        e.phase = 1;
    }
    return true;
}

// One ring, no delay: an explosion of type t with k spark emitters.
struct Burst {
    int32_t radius, type, sparks;
};
constexpr Burst SMALL_BURST{40, MEDIUM_EXPLOSION, 2};
constexpr Burst LARGE_BURST{70, MEDIUM_EXPLOSION, 4};
constexpr Burst SPARK_BURST{40, PLAIN_EXPLOSION, 2};
constexpr Burst LARGE_SPARK_BURST{70, PLAIN_EXPLOSION, 4};
constexpr Burst SCATTER_BURST{70, MEDIUM_EXPLOSION, 2};
constexpr Burst BODY_BURST{100, LARGE_EXPLOSION, 6};
constexpr Burst HUGE_BURST{100, HUGE_EXPLOSION, 6};
// One flash without sparks: a ring of radius 0 throws none.
constexpr Burst BARE_BURST{0, MEDIUM_EXPLOSION, 8};

inline void burstAt(int32_t x, int32_t y, const Burst& b) {
    spawnExplosion(effectList, x, y, 1, b.radius, 0, b.type, b.sparks);
}

// A behaviour ending itself: the death sequence without the destroy rule's score.
inline void beginDeath(GameObject& e) {
    e.state = STATE_DYING;
    e.phase = 0;
}

// A wreck sinking under bursts scattered within 64 x 32 pixels, one every 4th frame (each point:
// the y draw, then the x draw). True once it has sunk for 21 frames; the caller sets off the end.
inline bool sinkUnderBursts(GameObject& e) {
    e.y += ONE_PIXEL / 2;
    ++e.phase;
    if (e.phase % 4 == 1) {
        int32_t dy = rand() % 64 - 32;
        int32_t dx = rand() % 128 - 64;
        burstAt(e.x + px(dx), e.y + px(dy), SCATTER_BURST);
    }
    return e.phase > 20;
}

// The two frames of the standard death sequence, then state 0. True on the last frame, where some
// kinds leave followers behind.
inline bool deathOver(GameObject& e) {
    if (++e.phase < 2) return false;
    e.state = STATE_FINISHED;
    return true;
}

// Death sequence (state 3): a burst on each of its two frames.
inline bool deathBurst(GameObject& e, const Burst& b) {
    burstAt(e.x, e.y, b);
    return deathOver(e);
}

// One update of the standard skeleton: start, wait out the delay, act, die by a death step of the
// kind's own.
template <class Start, class Act, std::invocable<GameObject&> Die>
void runEnemy(GameObject& e, Start start, Act act, Die die) {
    switch (e.state) {
    case STATE_NEW:
        start(e);
        break;
    case STATE_ACTIVE:
        if (startDelayOver(e)) act(e);
        break;
    case STATE_DYING:
        die(e);
        break;
    default:
        break;
    }
}

// The same, dying with a burst.
template <class Start, class Act>
void runEnemy(GameObject& e, Start start, Act act, const Burst& death) {
    runEnemy(e, start, act, [&death](GameObject& d) { deathBurst(d, death); });
}

inline void advanceFrame(GameObject& e) { e.frame = (e.frame + 1) % 65535; }

// animFrame through 0..cells-1, one cell on every frame that is a multiple of every.
inline void animateOnFrame(GameObject& e, int32_t every, int32_t cells) {
    if (e.frame % every == 0) e.animFrame = (e.animFrame + 1) % cells;
}

inline void moveBy(GameObject& e, int32_t vx, int32_t vy) {
    e.vx = vx;
    e.vy = vy;
    e.x += vx;
    e.y += vy;
}

inline int32_t headingToShip(const GameObject& e) { return angleTo(e.x, e.y, ship().x, ship().y); }

// Turns the sprite's angle toward the ship by at most maxStep.
inline void turnToShip(GameObject& e, int32_t maxStep) { e.angle = turnToward(headingToShip(e), e.angle, maxStep); }

// Kinds that give no bonus keep their multiplier at 1 on every update.
inline void pinMultiplier(GameObject& e) { e.scoreMultiplier = 1; }

// A heading with its deviation from straight left (512) divided: 2 half-biases it, 4 quarter-biases.
constexpr int32_t biasedHeading(int32_t heading, int32_t divisor) { return (heading - 512) / divisor + 512; }

// The circling kinds' first leg: slows by 4 a frame, half-turned toward the ship, and moves on to
// its next leg (work0 = 1) once stopped.
inline void brakeTowardShip(GameObject& e) {
    e.speed -= 4;
    if (e.speed < 0) {
        e.speed = 0;
        e.work0 = 1;
    }
    e.baseAngle = turnToward(biasedHeading(headingToShip(e), 2), e.baseAngle, 2);
}

// One step of speed up toward top on the frames that are a multiple of every. True when the step
// would have passed top, where the speed stays: the end of a leg that gathers speed.
inline bool speedUpTo(GameObject& e, int32_t top, int32_t every = 1) {
    if (e.frame % every != 0 || ++e.speed <= top) return false;
    e.speed = top;
    return true;
}

// The same braking: true when the step would have gone below floor, where the speed stays.
inline bool slowDownTo(GameObject& e, int32_t floor, int32_t every = 1) {
    if (e.frame % every != 0 || --e.speed >= floor) return false;
    e.speed = floor;
    return true;
}

// Another enemy at (dx, dy) pixels from the object, unturned; refused once the stage is over.
inline GameObject* releaseEnemy(const GameObject& e, int32_t kind, int32_t dx, int32_t dy, int32_t param) {
    return spawnObject(kind, enemyList, e.x + px(dx), e.y + px(dy), param);
}

// Moves value toward wanted by at most up (rising) or down (falling) per call, never past it.
inline void approachBy(int32_t& value, int32_t wanted, int32_t up, int32_t down) {
    if (value < wanted) {
        value = value + up < wanted ? value + up : wanted;
    } else if (value > wanted) {
        value = value - down > wanted ? value - down : wanted;
    }
}

// Moves value by 1 toward wanted.
inline void approach(int32_t& value, int32_t wanted) { approachBy(value, wanted, 1, 1); }

// Distance in whole pixels between the object and a fixed-point target.
inline int32_t distanceTo(const GameObject& o, int32_t x, int32_t y) {
    return distance(o.x / ONE_PIXEL, o.y / ONE_PIXEL, x / ONE_PIXEL, y / ONE_PIXEL);
}

// Distance to the ship in whole pixels.
inline int32_t shipDistance(const GameObject& e) { return distanceTo(e, ship().x, ship().y); }

inline bool shipNearer(const GameObject& e, int32_t pixels) { return shipDistance(e) < pixels; }

// Fire patterns run on the object's own frame counter.
inline bool firesNow(const GameObject& e, int32_t period, int32_t remainder) {
    return e.frame % period == remainder;
}

// A bullet from the object's centre, aimed at the ship.
inline GameObject* fireAtShip(const GameObject& e, int32_t speed, int32_t kind) {
    return fireBullet(enemyBulletList, e.x, e.y, speed, headingToShip(e), kind, 0);
}

// A bullet from a point (dx, dy) pixels in the sprite's own frame, turned with the object.
inline GameObject* fireFromPoint(const GameObject& e, int32_t dx, int32_t dy, int32_t speed, int32_t heading,
                                 int32_t kind) {
    return fireBullet(enemyBulletList, rotateOffsetX(e.x, dx, dy, e.angle), rotateOffsetY(e.y, dx, dy, e.angle),
                      speed, heading, kind, 0);
}

}  // namespace zx

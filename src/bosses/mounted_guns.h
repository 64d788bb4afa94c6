// Guns that ride on a larger boss-list object as objects of their own, so that they can be shot
// off: the battleship guns and the stage-5 fortress guns. The barrel is sub-sprite 0; it turns
// toward the ship within an arc and fires from a point along itself.
#pragma once

#include "bosses/boss_steps.h"

#include <algorithm>

namespace zx {

// Headings in which the ship may be fired at, and the arc the barrel is kept in.
struct GunArc {
    int32_t fireLow, fireHigh;
    int32_t aimLow, aimHigh;
};

// The start of a gun: the boss start, which would clear the velocity that holds the mount offset.
inline void startMountedGun(GameObject& g, const BossStart& start) {
    const int32_t mountX = g.vx, mountY = g.vy;
    startBoss(g, start);
    g.vx = mountX;
    g.vy = mountY;
}

// The mount turns with its parent, whatever the gun's own state.
inline void rideParent(GameObject& g) {
    if (g.parent != nullptr) followParent(g);
}

inline int32_t barrelX(const GameObject& g) { return g.x + g.partDx[0]; }
inline int32_t barrelY(const GameObject& g) { return g.y + g.partDy[0]; }

// Turns the barrel toward the ship, kept in the arc, by at most 4; true while the ship lies in the
// headings the gun may fire at.
inline bool aimBarrel(GameObject& g, const GunArc& arc) {
    const int32_t d = aimFrom(barrelX(g), barrelY(g));
    g.partAngle[0] = turnToward(std::clamp(d, arc.aimLow, arc.aimHigh), g.partAngle[0], 4);
    return d >= arc.fireLow && d <= arc.fireHigh;
}

using BulletSpawn = GameObject* (*)(ObjectList&, int32_t, int32_t, int32_t, int32_t, int32_t, int);

// A shot along the barrel from the point length pixels along it.
inline void fireAlongBarrel(const GameObject& g, BulletSpawn fire, int32_t length, int32_t speed, int32_t kind) {
    const int32_t angle = g.partAngle[0];
    fire(enemyBulletList, rotateOffsetX(barrelX(g), -length, 0, angle), rotateOffsetY(barrelY(g), -length, 0, angle),
         speed, angle, kind, 0);
}

}  // namespace zx

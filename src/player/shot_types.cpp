// The nineteen shot types: their starting values and how each one moves and animates.
#include "player/ship.h"
#include "player/shot_rules.h"
#include "player/shots.h"
#include "player/weapons.h"
#include "world/cues.h"
#include "world/fixed.h"
#include "world/spawn.h"

#include <algorithm>
#include <cstdlib>

namespace zx {

namespace {

using Flight = void (*)(int row);

struct ShotKind {
    int32_t launchCue; // 0: silent
    int32_t status;    // after the first update
    int32_t damage;
    int32_t halfSize;     // hit box half size in pixels
    int32_t halfPerScale; // when above 0 the half size follows shotScale: scale x this / 10
    int32_t startScale;   // 0 keeps the launch scale
    int32_t speed;        // velocity multiplier
    int32_t accel;        // starting speed of the types whose speed changes
    bool fixedVelocity;   // velocity set once, at the first update
    bool drawnLevel;      // drawn at angle 0 while it moves along shotHeading
    int holds;
    int32_t hitFlash; // effect kind shown where a lasting shot strikes; 0: none
    Flight fly;
};

int32_t tick(int row, int32_t period = 65535) {
    shotTimer[row] = (shotTimer[row] + 1) % period;
    return shotTimer[row];
}

void freeRow(int row) {
    shotStatus[row] = SHOT_FREE;
}

void aim(int row, int32_t angle, int32_t speed) {
    shotVx[row] = cosTable[angle] * speed;
    shotVy[row] = sinTable[angle] * speed;
}

void moveFree(int row) {
    shotX[row] += shotVx[row];
    shotY[row] += shotVy[row];
}

// The path is kept in the base; the shot is drawn and hits where the ship's movement since the
// launch carries it.
void moveWithShip(int row) {
    shotBaseX[row] += shotVx[row];
    shotBaseY[row] += shotVy[row];
    shotX[row] = shotBaseX[row] + ship().x - shotOwnerX[row];
    shotY[row] = shotBaseY[row] + ship().y - shotOwnerY[row];
}

// Cells first .. first + count - 1, one step every period frames of the shot's timer.
void cycle(int row, int32_t first, int32_t count, int32_t period) {
    shotAnimFrame[row] = first + shotTimer[row] / period % count;
}

void flyStraight(int row) {
    tick(row);
    moveFree(row);
}

void flyRocketCharge(int row) {
    tick(row);
    aim(row, shotAngle[row], shotAccel[row]);
    moveFree(row);
    shotAccel[row] += 2;
    cycle(row, 1, 3, 3);
}

void flyRocketBlast(int row) {
    int32_t t = tick(row);
    if (t > 40) return freeRow(row);
    shotScale[row] = std::min(shotScale[row] + 1, 35);
    int32_t cell = 0;
    if (t > 25) cell = 1;
    if (t > 30) cell = 2;
    if (t >= 36) cell = 3;
    if (t >= 31 && t % 2 == 0) cell = 4;
    shotAnimFrame[row] = cell;
}

// Missiles fly out along their launch heading, slowing, then turn level and speed up.
void flyMissile(int row, int32_t slowing, int32_t rising) {
    tick(row);
    aim(row, shotHeading[row], shotAccel[row]);
    moveFree(row);
    if (shotHeading[row] != 0) {
        shotAccel[row] -= slowing;
        if (shotAccel[row] < 0) shotHeading[row] = 0;
    } else {
        shotAccel[row] = std::min(shotAccel[row] + rising, 192);
    }
    cycle(row, shotHeading[row] != 0 ? 1 : 3, 2, 2);
}

void flyPatternMissile(int row) {
    flyMissile(row, 6, 4);
}
void flyBombMissile(int row) {
    flyMissile(row, 12, 8);
}

// The fist flies out, turns back beyond the right edge and homes on the ship until it is caught.
void flyPunch(int row, int32_t returnDamage) {
    constexpr int32_t OUTWARD_SPEED = 128;
    constexpr int32_t RETURN_SPEED = 96;
    tick(row);
    bool returning = shotSpeed[row] != OUTWARD_SPEED;
    if (returning) shotAngle[row] = angleTo(shotX[row], shotY[row], ship().x, ship().y);
    aim(row, shotAngle[row], shotSpeed[row]);
    moveFree(row);
    cycle(row, 0, 3, 4);
    if (!returning && screenX(shotX[row]) > 672 * ONE_PIXEL) {
        shotAngle[row] = 512;
        shotSpeed[row] = RETURN_SPEED;
        shotDamage[row] = returnDamage;
    }
    if (returning && circleHit(shotX[row] / ONE_PIXEL, shotY[row] / ONE_PIXEL, ship().x / ONE_PIXEL,
                               ship().y / ONE_PIXEL, 36)) {
        freeRow(row);
    }
}

void flyLightPunch(int row) {
    flyPunch(row, 96);
}
void flyHeavyPunch(int row) {
    flyPunch(row, 128);
}

void flyBolt(int row) {
    int32_t t = tick(row);
    if (t % 2 == 0) shotAngle[row] = turnToward(0, shotAngle[row], 32);
    aim(row, shotAngle[row], shotSpeed[row]);
    moveWithShip(row);
    cycle(row, 1, 4, 2);
}

void flyThunderCharge(int row) {
    tick(row);
    moveWithShip(row);
    cycle(row, 1, 4, 2);
}

void flyDrill(int row) {
    tick(row);
    if (--shotScale[row] < 0) return freeRow(row);
    moveWithShip(row);
    shotAnimFrame[row] = 4;
}

// The drill charge flies, grinds in place from its 16th to its 150th frame while the ship still
// carries the drill and it has not reached the right edge, then flies on; it keeps to the ship's height.
void flyDrillCharge(int row) {
    int32_t t = tick(row, 255);
    bool flying = t < 16 || t > 150 || shotX[row] > 0x4FFFF || weapon != WEAPON_DRILL;
    moveFree(row);
    if (flying) {
        cycle(row, 0, 4, 6);
        shotAccel[row] += 1;
    } else {
        cycle(row, 0, 4, 3);
        shotAccel[row] = std::max(shotAccel[row] - 1, 0);
    }
    shotVx[row] = cosTable[shotAngle[row]] * shotAccel[row];
    int32_t below = shotY[row] - ship().y;
    int32_t& vy = shotVy[row];
    if (below > 8 * ONE_PIXEL) {
        vy = std::max(vy - 512, -4096);
    } else if (below < -8 * ONE_PIXEL) {
        vy = std::min(vy + 512, 4096);
    } else if (std::abs(vy) > 512) {
        vy += vy > 0 ? -512 : 512;
    }
}

void flyNeedleBomb(int row) {
    int32_t t = tick(row);
    if (t >= 81) return freeRow(row);
    shotScale[row] += 1;
    shotAnimFrame[row] = t > 50 && t % 2 == 1 ? 1 : 0;
}

void flyBombBlast(int row) {
    int32_t t = tick(row);
    if (t >= 7) return freeRow(row);
    shotScale[row] = std::min(shotScale[row] + 1, 10);
    if (t >= 4) shotAnimFrame[row] = t - 3;
}

void flyDrillBomb(int row) {
    int32_t t = tick(row);
    if (t % 2 == 0) shotScale[row] -= 3;
    if (shotScale[row] < 0) return freeRow(row);
    moveWithShip(row);
    shotAnimFrame[row] = 4;
}

// Type 12 is never made; a row launched with it is freed at its first update.
void neverFlies(int) {}

constexpr int CHARGE = HOLDS_CHARGE;
constexpr int BOMB = HOLDS_BOMB;
constexpr int FIST = HOLDS_CHARGE | HOLDS_FIST; // the punch holds the charge back too

// launch cue, status, damage, half, half per scale, start scale, speed, accel, fixed velocity, level,
// holds, hit flash, flight
constexpr ShotKind shotKinds[SHOT_TYPE_COUNT] = {
    {CUE_GUN, SHOT_FLYING, 40, 4, 0, 0, 128, 0, true, false, 0, 0, flyStraight},                              // 0 side guns
    {CUE_GUN, SHOT_FLYING, 30, 4, 0, 0, 128, 0, true, false, 0, 0, flyStraight},                              // 1 main gun
    {CUE_ROCKET_CHARGE, SHOT_FUSED, 0, 20, 0, 0, 0, 32, false, false, CHARGE, 0, flyRocketCharge},            // 2 rocket charge
    {0, SHOT_BLAST, 80, 0, 45, 0, 0, 0, false, false, 0, 0, flyRocketBlast},                                  // 3 its blast
    {CUE_NEEDLE_SHOT, SHOT_FLYING, 25, 4, 0, 0, 128, 0, true, false, 0, 0, flyStraight},                      // 4 needle pattern
    {CUE_NEEDLE_SHOT, SHOT_FLYING, 50, 4, 0, 0, 256, 0, true, false, CHARGE, 0, flyStraight},                 // 5 needle spread
    {CUE_ROCKET_SHOT, SHOT_FLYING, 40, 4, 0, 0, 0, 64, false, true, 0, 0, flyPatternMissile},                 // 6 rocket pattern
    {CUE_ROCKET_PUNCH, SHOT_LASTING, 140, 22, 0, 0, 128, 0, false, false, FIST, PUNCH_FLASH, flyLightPunch},  // 7 punch
    {CUE_THUNDER_SHOT, SHOT_FLYING, 25, 4, 0, 0, 128, 0, false, false, 0, 0, flyBolt},                        // 8 thunder burst
    {CUE_THUNDER_CHARGE, SHOT_FLYING, 100, 43, 0, 0, 192, 0, true, false, CHARGE, 0, flyThunderCharge},       // 9 thunder charge
    {CUE_DRILL_CHARGE, SHOT_LASTING, 30, 0, 39, 20, 72, 0, true, false, 0, DRILL_FLASH, flyDrill},            // 10 drill pattern
    {CUE_DRILL_SHOT, SHOT_LASTING, 30, 36, 0, 0, 0, 32, false, false, CHARGE, DRILL_FLASH, flyDrillCharge},   // 11 drill charge
    {0, SHOT_FREE, 0, 0, 0, 0, 0, 0, false, false, 0, 0, neverFlies},                                         // 12 never made
    {CUE_NEEDLE_BOMB, SHOT_BLAST, 80, 0, 45, 5, 0, 0, false, false, BOMB, 0, flyNeedleBomb},                  // 13 needle bomb
    {CUE_ROCKET_BOMB, SHOT_FUSED, 0, 8, 0, 0, 0, 128, false, true, BOMB, 0, flyBombMissile},                  // 14 rocket bomb
    {0, SHOT_BLAST, 16, 0, 45, 0, 0, 0, false, false, BOMB, 0, flyBombBlast},                                 // 15 its blast
    {CUE_DRILL_BOMB, SHOT_LASTING, 40, 0, 42, 30, 144, 0, true, false, BOMB, DRILL_FLASH, flyDrillBomb},      // 16 drill bomb
    {CUE_NEEDLE_CHARGE, SHOT_FLYING, 100, 8, 0, 0, 278, 0, true, false, CHARGE, 0, flyStraight},              // 17 needle streams
    {CUE_ROCKET_PUNCH, SHOT_LASTING, 180, 22, 0, 0, 128, 0, false, false, FIST, PUNCH_FLASH, flyHeavyPunch},  // 18 heavy punch
};

void sizeByScale(int row, const ShotKind& kind) {
    if (kind.halfPerScale > 0) shotHalfW[row] = shotHalfH[row] = shotScale[row] * kind.halfPerScale / 10;
}

} // namespace

void startShot(int row) {
    const ShotKind& kind = shotKinds[shotType[row]];
    shotStatus[row] = kind.status;
    shotDamage[row] = kind.damage;
    shotHalfW[row] = shotHalfH[row] = kind.halfSize;
    if (kind.startScale > 0) shotScale[row] = kind.startScale;
    sizeByScale(row, kind);
    shotSpeed[row] = kind.speed;
    shotAccel[row] = kind.accel;
    if (kind.fixedVelocity) aim(row, shotAngle[row], kind.speed);
    if (kind.drawnLevel) shotAngle[row] = 0;
}

void flyShot(int row) {
    const ShotKind& kind = shotKinds[shotType[row]];
    // A blast starts with no damage; it deals its own from its first frame.
    if (shotStatus[row] == SHOT_BLAST) shotDamage[row] = kind.damage;
    kind.fly(row);
    sizeByScale(row, kind);
}

int shotHolds(int32_t type) {
    return shotKinds[type].holds;
}

int shotLaunchCue(int32_t type) {
    return shotKinds[type].launchCue;
}

int32_t shotHitFlash(int32_t type) {
    return shotKinds[type].hitFlash;
}

} // namespace zx

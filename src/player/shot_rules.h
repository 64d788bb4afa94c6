// What the weapon files share among themselves: guns, the shot types and the damage rules.
// Other subsystems use weapons.h.
#pragma once

#include "world/objects.h"

#include <cstdint>
#include <span>

namespace zx {

// A gun fires one shot into the first free row of its range when its cooldown is 0, then waits.
struct Gun {
    int firstRow, lastRow;
    int cooldown; // index into gunCooldown
    int32_t type;
    int32_t dx, dy; // muzzle, pixels from the ship
    int32_t angle;
    int32_t period; // cooldown set after a shot
};

bool fireGun(const Gun& gun);

// One shot of a salvo: muzzle in pixels from the ship, and angle.
struct Muzzle {
    int32_t dx, dy, angle;
};

// A salvo fills one row of each group at once: group k of column i is row firstRow + i + k x rowStep.
// The first column whose rows are all free fires, while the cooldown is 0.
struct Salvo {
    int firstRow, rowStep, columns;
    int cooldown;
    int32_t period;
    int32_t type;
    std::span<const Muzzle> muzzles;
};

bool fireSalvo(const Salvo& salvo);

// Bomb start and the bomb of each part while its timer runs (the weapons step).
void startBomb();
void runBomb();
// The thunder bomb's strike on every target (the shot manager, every 8 frames while it runs).
void strikeThunderBomb();

// The first update of a launched shot, and its motion afterwards.
void startShot(int row);
void flyShot(int row);

// What a live shot of the type holds back while it exists.
constexpr int HOLDS_CHARGE = 1; // the charge counter
constexpr int HOLDS_FIST = 2;   // the fist on the ship
constexpr int HOLDS_BOMB = 4;   // the next bomb
int shotHolds(int32_t type);
int shotLaunchCue(int32_t type);
int32_t shotHitFlash(int32_t type);

// Damage on a target: hit points (destroyed below 0) or a set piece's durability (wrecked below 1).
void woundTarget(GameObject& target, int32_t damage);
void wearPiece(SceneryObject& piece, int32_t damage);

} // namespace zx

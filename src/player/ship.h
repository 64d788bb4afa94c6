// The player ship: its record is playerList.self; these are the globals around it.
#pragma once

#include "world/state.h"
#include "world/work.h"

#include <cstdint>

namespace zx {

constexpr int16_t WEAPON_NONE = 0;
constexpr int16_t WEAPON_ROCKET = 1;
constexpr int16_t WEAPON_NEEDLE = 2;
constexpr int16_t WEAPON_THUNDER = 3;
constexpr int16_t WEAPON_DRILL = 4;

inline int16_t weapon = WEAPON_NONE;
ZX_STATE(weapon, perGame);
inline int16_t weaponArmour[5] = {36, 36, 36, 36, 36};  // [1..4]; 0 = part destroyed
ZX_STATE(weaponArmour, perGame);
inline int32_t bombStock = 0;
ZX_STATE(bombStock, perGame);
inline int32_t bombTimer = 0;
ZX_STATE(bombTimer, perStage);
inline int32_t bombKind = 0;
ZX_STATE(bombKind, perStage);
inline int32_t bombEffectTimer = 0;
ZX_STATE(bombEffectTimer, perStage);
inline int32_t chargeBlock = 0;
ZX_STATE(chargeBlock, perStage);
inline int32_t gunCooldown[11] = {};
ZX_STATE(gunCooldown, perGame);
inline int32_t hurtTimer = 0;
ZX_STATE(hurtTimer, perStage);
inline int32_t deathTimer = 0;
ZX_STATE(deathTimer, perGame);
inline int32_t freezeTimer = 0;
ZX_STATE(freezeTimer, perGame);
inline int32_t lostWeapon = -1;
ZX_STATE(lostWeapon, perGame);

// What the ship's record keeps in its work registers.
constexpr Work<&GameObject::work0> shipCharge;       // frames charged; while a stream runs, its frames left
constexpr Work<&GameObject::work1> shipChargedGlow;  // 10 when the charge completes, fading to 0
constexpr Work<&GameObject::work2> shipRelease;      // frames left of the charged attack
constexpr Work<&GameObject::work4> shipAura;         // how near bullets are, 0 to 80, set as it is drawn

// The ship's record at the start of a game and of a stage (the globals around it are registered).
void resetShipForGame();
void resetShipForStage();
// The per-frame update: the ship, the shared timers, the stage script, the weapons and pressure.
void updateWorld();
// The rise of pressure at the end of the world update: the more energy the ship has, the faster;
// slower without a part.
void pressureTick();
// Damage from enemies, bullets and bosses; nothing while the ship is already down.
void damagePlayer(int32_t amount);

}  // namespace zx

// The player ship: its record is playerList.self; these are the globals around it.
#pragma once

#include <cstdint>

namespace zx {

constexpr int16_t WEAPON_NONE = 0;
constexpr int16_t WEAPON_ROCKET = 1;
constexpr int16_t WEAPON_NEEDLE = 2;
constexpr int16_t WEAPON_THUNDER = 3;
constexpr int16_t WEAPON_DRILL = 4;

inline int16_t weapon = WEAPON_NONE;
inline int16_t weaponArmour[5] = {};  // [1..4]; 0 = part destroyed
inline int32_t bombStock = 0;
inline int32_t bombTimer = 0;
inline int32_t bombKind = 0;
inline int32_t bombEffectTimer = 0;
inline int32_t chargeBlock = 0;
inline int32_t gunCooldown[11] = {};
inline int32_t hurtTimer = 0;
inline int32_t deathTimer = 0;
inline int32_t freezeTimer = 0;
inline int32_t lostWeapon = -1;

// The ship's start values of a game and of a stage.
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

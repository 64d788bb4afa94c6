// The boss list and boss attachments, with the globals of the boss fight.
#pragma once

#include <cstdint>

namespace zx {

// The boss body of every stage is kind 1 of the boss list.
constexpr int32_t BOSS_BODY = 1;
// stage1BossX when stage 1 has no boss body.
constexpr int32_t NO_STAGE1_BOSS = -600 * 1024;

inline int32_t bossTimeLeft = 10000;
// The boss body's hit points after its last update, for the HUD bar.
inline int32_t bossHpShown = 0;
inline int32_t fleetTimer = 0;
inline int32_t sceneryClearRadius = 0;
// The stage-1 boss body's x, for the set piece that waits for it.
inline int32_t stage1BossX = NO_STAGE1_BOSS;
inline int32_t bossCharge = 0;
// Full hit points of each stage's boss [1..6].
inline int32_t bossMaxHp[7] = {};
// A blast that spreads from (blastX, blastY) pixels and destroys the ship it reaches; blastX
// 10000 and above: none.
inline int32_t blastX = 10000;
inline int32_t blastY = 10000;
inline int32_t blastRadius = 0;

// The full hit points of every stage's boss, at program start.
void fillBossMaxHp();

void bossManager();
void bossPartManager();

// Pixels beyond the play area at which a boss-list object of this kind is dropped in this stage;
// 10000 and above: never.
int32_t bossMargin(int32_t kind, int32_t stage);

}  // namespace zx

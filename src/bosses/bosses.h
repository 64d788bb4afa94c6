// The boss list and boss attachments, with the globals of the boss fight.
#pragma once

#include "bosses/boss_kinds.h"
#include "world/state.h"

#include <cstdint>

namespace zx {

// stage1BossX when stage 1 has no boss body.
constexpr int32_t NO_STAGE1_BOSS = -600 * 1024;

inline int32_t bossTimeLeft = 10000;
ZX_STATE(bossTimeLeft, perStage);
// The boss body's hit points after its last update, for the HUD bar.
inline int32_t bossHpShown = 0;
ZX_STATE(bossHpShown, perStage);
inline int32_t fleetTimer = 0;
ZX_STATE(fleetTimer, perStage);
inline int32_t sceneryClearRadius = 0;
ZX_STATE(sceneryClearRadius, perStage);
// The stage-1 boss body's x, for the set piece that waits for it.
inline int32_t stage1BossX = NO_STAGE1_BOSS;
ZX_STATE(stage1BossX, never);
inline int32_t bossCharge = 0;
ZX_STATE(bossCharge, perStage);
// Full hit points of each stage's boss [1..6]; a stage start sets stage 1's by the difficulty.
inline int32_t bossMaxHp[7] = {0, 50000, 60000, 45000, 60000, 80000, 150000};
ZX_STATE(bossMaxHp, never);
// A blast that spreads from (blastX, blastY) pixels and destroys the ship it reaches; blastX
// 10000 and above: none.
inline int32_t blastX = 10000;
ZX_STATE(blastX, perStage);
inline int32_t blastY = 10000;
ZX_STATE(blastY, perStage);
inline int32_t blastRadius = 0;
ZX_STATE(blastRadius, perStage);

void bossManager();
void bossPartManager();

// Pixels beyond the play area at which a boss-list object of this kind is dropped in this stage;
// 10000 and above: never.
int32_t bossMargin(int32_t kind, int32_t stage);
// Whether a boss-list kind has a behaviour in a stage; one without stays inert where it was spawned.
bool bossActs(int32_t kind, int32_t stage);

}  // namespace zx

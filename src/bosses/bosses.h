// The boss list and boss attachments, with the globals of the boss fight.
#pragma once

#include <cstdint>

namespace zx {

inline int32_t bossTimeLeft = 10000;
inline int32_t bossHpShown = 0;
inline int32_t fleetTimer = 0;
inline int32_t sceneryClearRadius = 0;
inline int32_t stage1BossX = 0;
inline int32_t bossCharge = 0;

void bossManager();
void bossPartManager();

}  // namespace zx

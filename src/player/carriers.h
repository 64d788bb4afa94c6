// Weapon carriers and docking.
#pragma once

#include <cstdint>

namespace zx {

inline int32_t carrierPresence = 0;
inline int16_t nextCarrier = 1;
inline int16_t nextCarrier2 = 2;

// Chooses the parts the next carriers offer: mode 0 after nextCarrier2, 1..9999 after the ship's
// weapon, 10000 after nextCarrier.
void pickNextCarriers(int32_t mode);
void carrierManager();

}  // namespace zx

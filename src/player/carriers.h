// Weapon carriers and docking.
#pragma once

#include <cstdint>

namespace zx {

inline int32_t carrierPresence = 0;
inline int32_t nextCarrier = 1;
inline int32_t nextCarrier2 = 2;

void carrierManager();

}  // namespace zx

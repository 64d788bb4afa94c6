// The enemy bullet list.
#pragma once

#include <cstdint>

namespace zx {

// While above 0 every bullet is cancelled.
inline int32_t bulletCancelTimer = 0;

void bulletManager();

}  // namespace zx

// What boss-list kinds release, for the stage lint: the boss list's counterpart of releasedBy.
#pragma once

#include "enemies/enemies.h"

#include <cstdint>
#include <vector>

namespace zx {

// What a boss-list object of a kind releases in a stage (through its attachments too, and the kind
// it turns into): the kinds the stage lint must find behaviours for, besides the timeline's own.
std::vector<Released> releasedByBoss(int32_t kind, int32_t stage);

}  // namespace zx

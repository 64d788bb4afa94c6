// The behaviours of the boss-list and attachment kinds that are not a stage's own, and the handlers
// of the dispatch tables in boss_list.cpp and boss_parts.cpp. A stage's boss, mid-boss and heavies
// live in its home, stages/stageN/.
#pragma once

#include "enemies/enemies.h"
#include "world/objects.h"

namespace zx {

using BossBehaviour = void (*)(GameObject&);

// What runs for one boss-list kind in one stage, how often per frame, and its margin. A kind with
// no behaviour there only gets the common checks.
struct BossHandler {
    BossBehaviour run = nullptr;
    int32_t margin = DEFAULT_MARGIN;
    int32_t runs = 1;
};

// What runs for one attachment kind in one stage. Most attachments vanish with their parent the
// moment it starts dying; those that keep the link end themselves once it is gone.
struct PartHandler {
    BossBehaviour run = nullptr;
    bool keepsParent = false;
};

// Attachments of several stages (boss_parts.cpp).
void plainMount(GameObject& p);

}  // namespace zx

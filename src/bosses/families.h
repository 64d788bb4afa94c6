// The behaviour of each boss-list kind and each attachment kind, one file per stage (and one for
// the kinds every stage shares); the dispatch tables of boss_list.cpp and boss_parts.cpp pick one by
// kind and stage.
#pragma once

#include "world/objects.h"

namespace zx {

using BossBehaviour = void (*)(GameObject&);

// Attachments of several stages (boss_parts.cpp).
void plainMount(GameObject& p);

}  // namespace zx

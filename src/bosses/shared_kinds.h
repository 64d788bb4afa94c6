// The boss-list kinds that behave the same in every stage: the approaching gunship and escort that
// the timeline places, the missile the enemy gunships drop and the wreck a mid-boss leaves.
#pragma once

#include "world/objects.h"

namespace zx {

void approachingGunship(GameObject& g);  // APPROACHING_GUNSHIP
void approachingEscort(GameObject& e);   // APPROACHING_ESCORT
void droppedMissile(GameObject& m);      // DROPPED_MISSILE
void recedingWreck(GameObject& w);       // RECEDING_WRECK

}  // namespace zx

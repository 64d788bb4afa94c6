// The boss-list kinds that behave the same in every stage: the approaching gunship and escort that
// the timeline places, the missile the enemy gunships drop and the wreck a mid-boss leaves.
#pragma once

#include "world/objects.h"

namespace zx {

void approachingGunship(GameObject& g);  // kind 3
void approachingEscort(GameObject& e);   // kind 4
void droppedMissile(GameObject& m);      // kind 7
void recedingWreck(GameObject& w);       // kind 12

}  // namespace zx

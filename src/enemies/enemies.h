// The enemy list: dispatch by kind and stage, and the life cycle every enemy shares.
#pragma once

#include "world/objects.h"

namespace zx {

void enemyManager();
// Finishes an enemy or boss object: cue 5, the death sequence, and its score with a multiplier
// popup while the stage is in normal play.
void destroyEnemy(GameObject& target, MarkerList& popups);

}  // namespace zx

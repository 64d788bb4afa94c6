// The enemy list: dispatch by kind and stage, and the life cycle every enemy shares.
#pragma once

#include "world/objects.h"

#include <cstdint>
#include <vector>

namespace zx {

// Pixels beyond the play area at which an enemy is dropped; 10000 and above: never.
constexpr int32_t DEFAULT_MARGIN = 120;
constexpr int32_t NEVER_LEAVES = 10000;

void enemyManager();
// The margin of a kind in a stage.
int32_t enemyMargin(int32_t kind, int32_t stage);
// Whether a kind has a behaviour in a stage; one without stays inert where it was spawned.
bool enemyActs(int32_t kind, int32_t stage);

// What an enemy of a kind releases in a stage, given its param: the kinds the stage lint must find
// behaviours for, besides the timeline's own.
struct Released {
    bool bossList = false;
    int32_t kind = 0;
};
std::vector<Released> releasedBy(int32_t kind, int32_t stage, int32_t param);

// Finishes an enemy or boss object: cue 5, the death sequence, and its score with a multiplier
// popup while the stage is in normal play. popups is the caller's popup list, always popupList.
void destroyEnemy(GameObject& target, MarkerList& popups);

// What ramming the ship costs it: 5 to 10 energy, the heavier the body the more.
int32_t contactDamage(const GameObject& body);
// An enemy or boss body in state 1 or 2 at full scale against an unprotected ship: the ship takes
// the contact damage and a body of 100 hp or less is destroyed.
void ramShip(GameObject& body);
bool outsidePlayArea(const GameObject& o, int32_t margin);

// The rules the enemy and boss lists share after a behaviour has run.
// Everything new or active starts dying once the stage is over or the boss time has run out.
void dieAtStageEnd(GameObject& o);
// One step of the bonus on each of the object's own frames 0, 10, 20, ... while it is active, its
// start delay is over and its scale is at least fullScale.
void decayMultiplier(GameObject& o, int32_t fullScale);

}  // namespace zx

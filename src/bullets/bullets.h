// The enemy bullet list: every shot of an enemy or a boss, its behaviour by kind (and for some
// kinds by stage), cancelling by clearing events and by the player's bombs, and hits on the ship.
#pragma once

#include "world/behaviour.h"
#include "world/objects.h"
#include "world/state.h"
#include <cstdint>

namespace zx {

// While above 0 every bullet that can be cancelled is cancelled.
inline int32_t bulletCancelTimer = 0;
ZX_STATE(bulletCancelTimer, perStage);

// animFrame from here on marks a cancelled bullet playing its vanishing animation (8..15).
constexpr int32_t BULLET_CANCELLED = 8;

void bulletManager();

// One update of a bullet kind. The manager has already applied the kind's table row (hit size,
// damage, draw mode, piercing, activation cue) when first is set, on the bullet's first update.
using BulletStep = void (*)(GameObject& b, bool first);

// Runs the behaviour of the bullet's kind in the current stage; a kind with none stays as it was
// created.
void runBulletBehaviour(GameObject& b);
// Whether a cancelled bullet of this kind keeps its rotated sprite while it fades.
bool fadesRotated(int32_t kind);

// Shared pieces of the behaviours, besides advanceFrame and headingToShip of the enemy skeleton.
// animFrame 1..n, one step every fifth frame.
void cycleEvery5(GameObject& b, int32_t n);
// animFrame 1..n, one step whenever frame is a multiple of 3 (frame already advanced).
void cycleEvery3(GameObject& b, int32_t n);
// vx, vy = speed along heading, then one step.
void moveAt(GameObject& b, int32_t heading, int32_t speed);
// One step with the velocity the bullet has.
void moveOn(GameObject& b);

}  // namespace zx

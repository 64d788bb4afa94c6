// The bullet kinds that run small programs of their own: bursts, trails, zig-zags, lasers on a
// parent, mines, line formations and the beams that follow a point a boss publishes. The kind table
// (bullet_kinds.cpp) names them as the steps of their rows.
#pragma once

#include "world/objects.h"
#include "world/work.h"

namespace zx {

// The registers most bullet kinds use alike.
constexpr Work<&GameObject::work0> pace;       // the speed it moves at, where that is not its speed
constexpr Work<&GameObject::work3> requested;  // the speed it was fired with, before any scaling
constexpr Work<&GameObject::work6> growth;     // its size in percent

void heavyShell(GameObject& b, bool first);         // kind 8
void laserEmitter(GameObject& b, bool first);       // kind 9
void swingingCharge(GameObject& b, bool first);     // kind 15, stage 6
void trailMissile(GameObject& b, bool first);       // kind 16
void zigZagBurst(GameObject& b, bool first);        // kind 17
void risingBomb(GameObject& b, bool first);         // kind 18, stage 5
void threeStepHunter(GameObject& b, bool first);    // kind 19
void brakeAndBurst(GameObject& b, bool first);      // kind 20
void spinningMine(GameObject& b, bool first);       // kind 21
void growingWaveBar(GameObject& b, bool first);     // kind 22, stage 2
void risingBurst(GameObject& b, bool first);        // kind 22, stage 5
void lineFormation(GameObject& b, bool first);      // kind 22, stage 6
void aimingFormation(GameObject& b, bool first);    // kind 24, stage 6
void homingPuffLayer(GameObject& b, bool first);    // kind 24, stage 2
void shrapnelFragment(GameObject& b, bool first);   // kind 24, stage 5
void columnBeam(GameObject& b, bool first);         // kind 35, stage 3
void spinningSaw(GameObject& b, bool first);        // kind 35, stage 5
void fanDropper(GameObject& b, bool first);         // kind 35, stage 6
void rowBeam(GameObject& b, bool first);            // kind 36, stage 5
void curvingShot(GameObject& b, bool first);        // kind 37, stage 4
void lineMember(GameObject& b, bool first);         // kinds 38, 39
void aimingLineMember(GameObject& b, bool first);   // kinds 40, 41
void growingLongBar(GameObject& b, bool first);     // kind 42
void beamBlock(GameObject& b, bool first);          // kind 50

}  // namespace zx

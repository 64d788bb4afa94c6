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

void heavyShell(GameObject& b, bool first);         // HEAVY_SHELL
void laserEmitter(GameObject& b, bool first);       // LASER_EMITTER
void swingingCharge(GameObject& b, bool first);     // stage6::SWINGING_CHARGE
void trailMissile(GameObject& b, bool first);       // TRAIL_MISSILE
void zigZagBurst(GameObject& b, bool first);        // ZIG_ZAG_BURST
void risingBomb(GameObject& b, bool first);         // stage5::RISING_BOMB
void threeStepHunter(GameObject& b, bool first);    // THREE_STEP_HUNTER
void brakeAndBurst(GameObject& b, bool first);      // BRAKE_AND_BURST
void spinningMine(GameObject& b, bool first);       // SPINNING_MINE
void growingWaveBar(GameObject& b, bool first);     // stage2::GROWING_WAVE_BAR
void risingBurst(GameObject& b, bool first);        // stage5::RISING_BURST
void lineFormation(GameObject& b, bool first);      // stage6::LINE_FORMATION
void aimingFormation(GameObject& b, bool first);    // stage6::AIMING_FORMATION
void homingPuffLayer(GameObject& b, bool first);    // stage2::PUFF_LAYER
void shrapnelFragment(GameObject& b, bool first);   // stage5::SHRAPNEL
void columnBeam(GameObject& b, bool first);         // stage3::COLUMN_BEAM
void spinningSaw(GameObject& b, bool first);        // stage5::SPINNING_SAW
void fanDropper(GameObject& b, bool first);         // stage6::FAN_DROPPER
void rowBeam(GameObject& b, bool first);            // stage5::ROW_BEAM
void curvingShot(GameObject& b, bool first);        // stage4::CURVING_SHOT
void lineMember(GameObject& b, bool first);         // LINE_MEMBER_LEFT and LINE_MEMBER_RIGHT
void aimingLineMember(GameObject& b, bool first);   // AIMING_LINE_MEMBER_LEFT and AIMING_LINE_MEMBER_RIGHT
void growingLongBar(GameObject& b, bool first);     // LONG_BAR
void beamBlock(GameObject& b, bool first);          // BEAM_BLOCK

}  // namespace zx

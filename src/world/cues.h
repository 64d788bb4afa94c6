// Sound effects by number, each with a retrigger cooldown in frames so that a sound fired by many
// objects in one frame starts once.
#pragma once

#include <cstdint>

#include "platform/platform.h"
#include "world/state.h"

namespace zx {

constexpr int CUE_COUNT = 34;  // cues 1 to 33; 0 is never used

// What each cue sounds for (the sound files are in audio/music.h).
enum Cue : int32_t {
    CUE_HIT = 1,            // a target hit; a tick of the stage-clear tally
    CUE_SHIP_HIT = 2,       // the ship hit or lost
    CUE_ENEMY_SHOT = 3,     // an ordinary enemy bullet
    CUE_HEAVY_SHOT = 4,     // the heavier bullets and bars
    CUE_DESTROYED = 5,      // an enemy destroyed, a small explosion
    CUE_BIG_EXPLOSION = 6,  // a game starts; a boss or a mount blows up
    CUE_CURSOR = 7,         // a menu cursor moves
    CUE_GUN = 8,            // the main and side guns
    CUE_BLAST = 9,          // a charged shot turns into a blast
    CUE_CHARGED = 10,       // the charge is complete
    CUE_BOSS_LASER = 11,    // a wide beam
    CUE_BOSS_DRILL = 12,
    CUE_ENEMY_GUN = 13,     // the heavy bolts and the formations
    CUE_DOCKING = 14,       // the docking flash
    CUE_LASER = 15,         // a laser fires after its guide line
    CUE_ALARM = 16,         // a set piece's alarm
    CUE_DELAYED_EXPLOSION = 17,
    CUE_ROCKET_SHOT = 18,
    CUE_ROCKET_CHARGE = 19,
    CUE_ROCKET_BOMB = 20,
    CUE_NEEDLE_SHOT = 21,
    CUE_NEEDLE_CHARGE = 22,
    CUE_NEEDLE_BOMB = 23,
    CUE_THUNDER_SHOT = 24,
    CUE_THUNDER_CHARGE = 25,
    CUE_THUNDER_BOMB = 26,
    CUE_DRILL_SHOT = 27,
    CUE_DRILL_CHARGE = 28,
    CUE_DRILL_BOMB = 29,
    CUE_ROCKET_PUNCH = 30,
    CUE_CONFIRM = 31,       // a menu choice confirmed
    CUE_FORTRESS_WAKES = 32,
    CUE_FORTRESS_FALLS = 33,
};

inline SoundHandle cueSound[CUE_COUNT];
ZX_UNHASHED_STATE(cueSound, never);
inline int32_t cueCooldown[CUE_COUNT];
ZX_UNHASHED_STATE(cueCooldown, never);
inline int32_t cueWait[CUE_COUNT];
ZX_UNHASHED_STATE(cueWait, never);

int playCue(int n);
void stopCue(int n);
void tickCueCooldowns();

}  // namespace zx

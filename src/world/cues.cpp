/*
 * Plays and stops numbered sound cues, each only while sound is on and the cue's wait in frames is
 * zero; tickCueCooldowns lowers every wait by one per call.
 */
#include "world/cues.h"
#include "world/game_values.h"

namespace zx {

namespace {
bool validCue(int n) { return n > 0 && n < CUE_COUNT; }
}  // namespace

int playCue(int n) {
    if (soundEnabled > 0 && validCue(n) && cueWait[n] == 0) {
        playSound(cueSound[n], PLAY_ONCE);
        // Later calls for this cue do nothing until the wait is counted back down to 0.
        cueWait[n] = cueCooldown[n];
    }
    return n;
}

void stopCue(int n) {
    if (soundEnabled > 0 && validCue(n)) {
        cueWait[n] = 0;
        stopSound(cueSound[n]);
    }
}

void tickCueCooldowns() {
    for (int32_t& wait : cueWait) {
        if (wait > 0) --wait;
    }
}

}  // namespace zx

/*
 * Loads the cue sounds and drives the music. selectMusicSet swaps the loaded set and resets
 * currentSlot to -1. playMusicSlot may be called freely; it starts a slot only when the slot modes
 * allow it and remembers it in currentSlot.
 */
#include "audio/music.h"
#include "world/game_values.h"

namespace zx {

namespace {

bool soundOn() { return soundEnabled > 0; }

void stopIfPlaying(int slot) {
    if (slot >= 0 && isSoundPlaying(musicSound[slot])) stopSound(musicSound[slot]);
}

}  // namespace

void loadSoundBank() {
    if (!soundOn()) return;
    // Starts at cue 1, since cue 0 holds no sound.
    for (int n = 1; n < CUE_COUNT; ++n) {
        cueSound[n] = loadSound(soundBank[n].path, 3);
        setSoundVolume(soundBank[n].volume, cueSound[n]);
        cueCooldown[n] = soundBank[n].cooldown;
    }
}

void selectMusicSet(int set) {
    stopIfPlaying(currentSlot);
    // A negative set would index outside the table: it loads nothing, like one above 14.
    const MusicSet* chosen = set >= 0 && set < MUSIC_SET_COUNT ? &musicSets[set] : nullptr;
    for (int s = 0; s < MUSIC_SLOTS; ++s) {
        freeSound(musicSound[s]);
        musicSound[s] = 0;
        musicMode[s] = MUSIC_ONCE;
        if (chosen == nullptr) continue;
        musicMode[s] = chosen->modes[s];
        if (chosen->files[s] == nullptr) continue;
        musicSound[s] = loadSound(chosen->files[s], 3);
        setSoundVolume(MUSIC_VOLUME, musicSound[s]);
    }
    musicSet = set;
    currentSlot = -1;
}

void playMusicSlot(int slot) {
    if (!soundOn() || slot < 0 || slot >= MUSIC_SLOTS || musicMode[slot] == MUSIC_FINISHED) return;
    // A MUSIC_TO_END slot blocks every request while it plays and becomes MUSIC_FINISHED once it
    // stops. In a stage set, asking for slot 2 during the warning returns each frame until the
    // warning ends, then the boss theme loops.
    if (currentSlot >= 0 && musicMode[currentSlot] == MUSIC_TO_END) {
        if (isSoundPlaying(musicSound[currentSlot])) return;
        musicMode[currentSlot] = MUSIC_FINISHED;
    }
    if (slot == currentSlot) return;
    stopIfPlaying(currentSlot);
    playSound(musicSound[slot], musicMode[slot] == MUSIC_LOOP ? PLAY_LOOP : PLAY_ONCE);
    currentSlot = slot;
}

}  // namespace zx

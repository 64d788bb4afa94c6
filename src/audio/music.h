// The sound-effect bank and the music sets with their four slots. Music runs under a small rule:
// a set holds up to four slots, each played once, looped, or played to its end before any other
// slot may start.
#pragma once

#include <cstdint>

#include "platform/platform.h"
#include "world/cues.h"
#include "world/state.h"

namespace zx {

struct BankEntry {
    const char* path;  // nullptr for cue 0, which holds no sound
    int32_t volume;
    int32_t cooldown;
};

// Indexed by cue number.
constexpr BankEntry soundBank[CUE_COUNT] = {
    {nullptr, 0, 0},
    {"data/hit.wav", 8700, 1},
    {"data/bak1.wav", 8600, 1},
    {"data/tekitama.wav", 8300, 1},
    {"data/tekitama2.wav", 8500, 1},
    {"data/bak2.wav", 8550, 1},
    {"data/bak3.wav", 8600, 1},
    {"data/cursol.wav", 8300, 1},
    {"data/shot.wav", 8200, 1},
    {"data/gure.wav", 8200, 1},
    {"data/charge.wav", 8500, 1},
    {"data/boss_laser.wav", 8500, 8},
    {"data/boss_drill.wav", 8500, 8},
    {"data/gun.wav", 8400, 1},
    {"data/gattai.wav", 8500, 1},
    {"data/laser.wav", 8500, 1},
    {"data/baku4.wav", 8600, 1},
    {"data/baku5.wav", 8600, 1},
    {"data/RocketSht.wav", 8000, 1},
    {"data/RocketCrg.wav", 8000, 1},
    {"data/RocketBom.wav", 8000, 1},
    {"data/needleSht.wav", 8000, 1},
    {"data/needleCrg.wav", 8000, 1},
    {"data/needleBom.wav", 8000, 1},
    {"data/thunderSht.wav", 8000, 4},
    {"data/thunderCrg.wav", 8000, 4},
    {"data/thunderBom.wav", 8000, 1},
    {"data/drillSht.wav", 8000, 8},
    {"data/drillCrg.wav", 8000, 1},
    {"data/drillBom.wav", 8000, 8},
    {"data/RocketPanchi.wav", 9000, 1},
    {"data/decide.wav", 8300, 1},
    {"data/gogohcome.wav", 8300, 1},
    {"data/gogohdeath.wav", 8300, 1},
};

constexpr int MUSIC_SLOTS = 4;
constexpr int MUSIC_SET_COUNT = 15;
constexpr int32_t MUSIC_VOLUME = 10000;

// Slot play modes.
constexpr int32_t MUSIC_ONCE = 0;
constexpr int32_t MUSIC_LOOP = 1;
constexpr int32_t MUSIC_TO_END = 2;    // plays once; no other slot may start while it plays
constexpr int32_t MUSIC_FINISHED = 3;  // a MUSIC_TO_END slot that has ended: never starts again

struct MusicSet {
    const char* files[MUSIC_SLOTS];  // nullptr: an empty slot
    int32_t modes[MUSIC_SLOTS];
};

constexpr MusicSet stageSet(const char* theme, const char* boss) {
    return {{theme, "data/warning.ogg", boss, "data/clear.ogg"}, {MUSIC_LOOP, MUSIC_TO_END, MUSIC_LOOP, MUSIC_ONCE}};
}

constexpr MusicSet interludeSet(const char* theme) {
    return {{theme, nullptr, nullptr, nullptr}, {MUSIC_LOOP, MUSIC_ONCE, MUSIC_ONCE, MUSIC_ONCE}};
}

constexpr MusicSet musicSets[MUSIC_SET_COUNT] = {
    {{"data/title.ogg", nullptr, nullptr, nullptr}, {}},
    stageSet("data/stage1.ogg", "data/boss1.ogg"),
    stageSet("data/stage2.ogg", "data/boss1.ogg"),
    stageSet("data/stage3.ogg", "data/boss1.ogg"),
    stageSet("data/stage4.ogg", "data/boss1.ogg"),
    stageSet("data/stage5.ogg", "data/boss1.ogg"),
    stageSet("data/stage6.ogg", "data/stage6boss.ogg"),
    {{"data/gameover.ogg", nullptr, nullptr, nullptr}, {}},
    interludeSet("data/mes0.ogg"),
    interludeSet("data/mes1.ogg"),
    interludeSet("data/mes2.ogg"),
    interludeSet("data/mes3.ogg"),
    interludeSet("data/mes4.ogg"),
    {{nullptr, "data/warning.ogg", "data/gogohdemo.ogg", nullptr}, {}},
    {{"data/allclear.ogg", "data/ending.ogg", nullptr, nullptr}, {}},
};

inline SoundHandle musicSound[MUSIC_SLOTS];
ZX_UNHASHED_STATE(musicSound, never);
inline int32_t musicMode[MUSIC_SLOTS];
ZX_UNHASHED_STATE(musicMode, never);
inline int32_t currentSlot = -1;  // the slot last started; -1 = none
ZX_UNHASHED_STATE(currentSlot, never);
inline int32_t musicSet = -1;     // the set last selected; -1 = none
ZX_UNHASHED_STATE(musicSet, never);

// Loads every cue's sound with its volume and cooldown; only with the sound switch on.
void loadSoundBank();
// Stops and frees the old set and loads the new one, whatever the switch says, so that turning
// sound on never finds a stale set. A set outside 0..14 leaves every slot empty.
void selectMusicSet(int set);
// Safe to call every frame: starting the slot that already plays does nothing.
void playMusicSlot(int slot);

}  // namespace zx

// Weapon carriers and docking: a carrier flies in with one part, stops for a while and leaves;
// touching it while it stands still swaps parts in a short frozen combining sequence.
#pragma once

#include "world/objects.h"
#include "world/state.h"
#include <cstdint>

namespace zx {

// Above 0 while a carrier is on the field and for 20 frames after; things that give way to
// carriers read it.
inline int32_t carrierPresence = 0;
ZX_STATE(carrierPresence, perStage);
// The parts (1..4, 0 none) the next two called carriers offer.
inline int16_t nextCarrier = 1;
ZX_STATE(nextCarrier, perGame);
inline int16_t nextCarrier2 = 2;
ZX_STATE(nextCarrier2, perGame);
// The part the ship had when it last docked (0 none), shown handed over in the docking pictures.
// Hashed, so back to none with each game: an earlier game's docking must not reach this one's hashes.
inline int16_t previousWeapon = 0;
ZX_STATE(previousWeapon, perGame);

// Frames a docking lasts; the world stays frozen while dockTimer is DOCK_RESUME or more.
constexpr int32_t DOCK_FRAMES = 190;
constexpr int32_t DOCK_RESUME = 20;
// Frames left of the docking under way; 0 when none.
inline int32_t dockTimer = 0;
ZX_STATE(dockTimer, perGame);

// A carrier of part kind + 1 at (x, y), fixed point; its first update sets it going.
GameObject* spawnCarrier(ObjectList& list, int32_t x, int32_t y, int32_t kind);
// What a carrier drop point asks for by its param: 0..3 that part, unless the ship carries it or
// it is destroyed; 100 the first offered part; 101 the second (when it differs from the first),
// then a new offer after it; 102 the first, then a new offer after it.
void callCarrier(int32_t x, int32_t y, int32_t param);
// Chooses the parts the next carriers offer: mode 0 after nextCarrier2, 1..9999 after the ship's
// weapon, 10000 after nextCarrier. A destroyed part or the one the ship carries is never offered.
void pickNextCarriers(int32_t mode);
void carrierManager();

}  // namespace zx

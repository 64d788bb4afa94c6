/*
 * Folds the simulation state into one 64-bit FNV-1a value. Every object list, marker list and the
 * scenery list goes in record by record, followed by the shot table and a fixed run of global
 * counters, timers and cursors. Records are hashed as raw bytes from a chosen field to the end of
 * the struct, so the layout and field types are part of the hash. The order of the calls is part
 * of the result, so reordering or adding a value changes every hash and every saved golden series.
 */
#include "play/state_hash.h"

#include "bosses/bosses.h"
#include "bullets/bullets.h"
#include "effects/markers.h"
#include "player/carriers.h"
#include "player/ship.h"
#include "player/shots.h"
#include "player/weapons.h"
#include "stage/timeline.h"
#include "world/game_values.h"
#include "world/input.h"
#include "world/objects.h"
#include "world/pressure.h"
#include "world/random.h"
#include "world/spawn.h"

#include <cstddef>
#include <initializer_list>

namespace zx {

namespace {

// FNV-1a, 64-bit.
struct Hasher {
    // FNV-1a xors each byte in and then multiplies, so the same bytes in a different order give a
    // different hash.
    uint64_t h = 14695981039346656037ull;

    void bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            h ^= p[i];
            h *= 1099511628211ull;
        }
    }

    // Hashes the object's bytes as they are in memory, so changing a field's type changes the hash
    // even when its value stays the same.
    template <class T>
    void value(const T& v) {
        bytes(&v, sizeof v);
    }

    // The record's data after its links; for the parent only whether there is one.
    void object(const GameObject& o) {
        // The parent is a pointer, which need not be the same in a recording and its replay, so
        // only whether there is one goes in.
        value(static_cast<int32_t>(o.parent != nullptr));
        // Covers everything from x to the end of GameObject; a field declared before x is not
        // hashed.
        bytes(&o.x, sizeof(GameObject) - offsetof(GameObject, x));
    }

    void list(const ObjectList& l) {
        int32_t count = 0;
        for (const GameObject* p = l.first; p != nullptr; p = p->next, ++count) object(*p);
        // The count goes in after the records, so two lists with the same content but a different
        // length still hash apart.
        value(count);
    }

    template <class T, class Field>
    void records(const NodeList<T>& l, Field first) {
        int32_t count = 0;
        for (const T* p = l.first; p != nullptr; p = p->next, ++count) {
            const auto* start = reinterpret_cast<const unsigned char*>(p);
            size_t offset = reinterpret_cast<const unsigned char*>(&(p->*first)) - start;
            bytes(start + offset, sizeof(T) - offset);
        }
        value(count);
    }
};

}  // namespace

// The play mode is left out: a recorded game and its replay must hash alike.
uint64_t stateHash() {
    Hasher h;
    // The ship is hashed first, from its own slot in playerList.
    h.object(playerList.self);
    for (const ObjectList* l : {&bossList, &bossPartList, &enemyList, &enemyBulletList, &effectList, &carrierList,
                                &debrisList}) {
        h.list(*l);
    }
    // Markers are hashed from x onward and scenery from started onward; the fields before those
    // are left out.
    h.records(signList, &Marker::x);
    h.records(popupList, &Marker::x);
    h.records(sceneryList, &SceneryObject::started);
    h.value(shotTable);

    h.value(stageNumber);
    h.value(difficulty);
    h.value(gameResult);
    h.value(score);
    h.value(stageEnded);
    h.value(stageClearTimer);
    h.value(clearCounts);
    h.value(easyFireBan);
    h.value(dockTimer);
    h.value(blastX);
    h.value(blastY);
    h.value(blastRadius);
    // inputBits, replayIndex and randState are included so that a drift in the input read or the
    // random sequence shows up at the frame where it starts.
    h.value(inputBits);
    h.value(replayIndex);
    h.value(randState);

    h.value(stageFrame);
    h.value(weapon);
    h.value(weaponArmour);
    h.value(bombStock);
    h.value(bombTimer);
    h.value(bombKind);
    h.value(bombEffectTimer);
    h.value(chargeBlock);
    h.value(gunCooldown);
    h.value(hurtTimer);
    h.value(deathTimer);
    h.value(freezeTimer);
    h.value(ceaseFireTimer);
    h.value(lostWeapon);
    h.value(nearestBulletDist);
    h.value(pressure);
    h.value(shipVariant);
    h.value(thunderBurstStep);
    h.value(drillX);
    h.value(drillY);
    h.value(drillFiring);
    h.value(drillBombing);

    h.value(scrollPixels);
    h.value(scrollHalfPixels);
    h.value(scrollSpeed);
    h.value(scrollFraction);
    h.value(scrollPaused);
    h.value(timelineCursor);
    h.value(columnCursor);
    h.value(columnWarmup);
    h.value(spawnBlock);
    h.value(timelineHold);
    h.value(bossApproach);
    h.value(stagePhase);

    h.value(bulletCancelTimer);
    h.value(bossTimeLeft);
    h.value(bossHpShown);
    h.value(fleetTimer);
    h.value(sceneryClearRadius);
    h.value(stage1BossX);
    h.value(bossCharge);
    h.value(carrierPresence);
    h.value(nextCarrier);
    h.value(nextCarrier2);
    h.value(sceneryBehindBosses);
    return h.h;
}

}  // namespace zx

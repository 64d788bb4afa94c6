// Shared set-up for tests: a fresh headless platform and fresh game globals.
#pragma once

#include "bosses/boss_kinds.h"
#include "effects/markers.h"
#include "enemies/enemy_kinds.h"
#include "world/bullet_kinds.h"
#include "world/cues.h"
#include "world/objects.h"
#include "world/spawn.h"

#include <cstdint>
#include <vector>

namespace zx::test {

constexpr int32_t ANY_KIND = -1;

// Resets the headless platform and puts every registered global back to its value at program start
// (world/state.h); builds the trigonometry tables.
void freshWorld();

// The player ship whole at its start point, as a stage begins.
void shipAtStart();

// A fresh world in stage 1 under way: the ship at its start point with no protection, no pressure
// or fire ban, a long boss time and every part's armour full.
void stageOneUnderWay();

// Keeps the ship out of harm's way: bullets and bodies do not touch it.
void shieldShip();

// An object spawned into a list at pixel coordinates; the test fails if the list refuses it.
GameObject& spawnAt(ObjectList& list, int32_t kind, int32_t xPx, int32_t yPx, int32_t param);

// Nodes of a list, or only those of one kind.
int32_t countNodes(const ObjectList& list, int32_t kind = ANY_KIND);

// Nodes of a marker or scenery list; object lists take the overload above.
template <class T>
int32_t countNodes(const NodeList<T>& list) {
    int32_t n = 0;
    for (const T* p = list.first; p != nullptr; p = p->next) ++n;
    return n;
}

// The nodes of a list, or only those of one kind, oldest first.
std::vector<GameObject*> nodesOf(const ObjectList& list, int32_t kind = ANY_KIND);

// Whether the node is still linked in the list.
bool inList(const ObjectList& list, const GameObject* node);

}  // namespace zx::test

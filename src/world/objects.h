// The one game-object record, the two small marker and set-piece records, and the doubly linked
// lists that hold every moving thing of a stage.
#pragma once

#include "world/state.h"

#include <cstdint>

namespace zx {

// Life states shared by every list of GameObject.
constexpr int32_t STATE_FINISHED = 0;
constexpr int32_t STATE_NEW = 1;
constexpr int32_t STATE_ACTIVE = 2;
constexpr int32_t STATE_DYING = 3;
constexpr int32_t STATE_BOSS_4 = 4;
constexpr int32_t STATE_HIDDEN = 5;

struct GameObject {
    GameObject* prev = nullptr;
    GameObject* next = nullptr;
    GameObject* parent = nullptr;
    // Everything from here on is plain 32-bit data (hashed as one block by stateHash).
    int32_t x = 0, y = 0;
    int32_t vx = 0, vy = 0;
    int32_t auxX = 0, auxY = 0;
    int32_t hitHalfW = 0, hitHalfH = 0, hitOffX = 0, hitOffY = 0;
    int32_t hit2HalfW = 0, hit2HalfH = 0, hit2OffX = 0, hit2OffY = 0;
    int32_t scale = 0;
    int32_t state = 0;
    int32_t phase = 0;
    int32_t frame = 0;
    int32_t hp = 0;
    int32_t flashTimer = 0;
    int32_t points = 0;
    int32_t kind = 0;
    int32_t angle = 0;
    int32_t baseAngle = 0;
    int32_t animCounter = 0, animFrame = 0, animSteps = 0;
    int32_t age = 0;
    int32_t speed = 0;
    int32_t timer = 0;
    int32_t work0 = 0, work1 = 0, work2 = 0, work3 = 0, work4 = 0, work5 = 0, work6 = 0;
    int32_t scoreMultiplier = 16;
    int32_t partImage[4] = {};
    int32_t partFrame[4] = {};
    int32_t partAngle[4] = {};
    int32_t partDx[4] = {};
    int32_t partDy[4] = {};
};

// Score popups and on-screen signs.
struct Marker {
    Marker* prev = nullptr;
    Marker* next = nullptr;
    Marker* parent = nullptr;  // never used by markers
    int32_t x = 0, y = 0;
    int32_t big = 0;
    int32_t width = 0, height = 0;
    int32_t cell = 0;
    int32_t age = 0;
    int32_t value = 0;
};

// Background set pieces.
struct SceneryObject {
    SceneryObject* prev = nullptr;
    SceneryObject* next = nullptr;
    int32_t started = 0;
    int32_t x = 0, y = 0;
    int32_t hitHalfW = 0, hitHalfH = 0, hitOffX = 0, hitOffY = 0;
    int32_t durability = 0;
    int32_t drawOffX = 0, drawOffY = 0;
    int32_t frame = 0;
    int32_t image = 0;
};

// A list owns its nodes: append takes a node made with new, remove and clear delete them.
template <class T>
struct NodeList {
    T* first = nullptr;
    T* last = nullptr;

    T* append(T* node) {
        node->prev = last;
        node->next = nullptr;
        if (last != nullptr) {
            last->next = node;
        } else {
            first = node;
        }
        last = node;
        return node;
    }

    // Unlinks and frees the node; returns the one that followed it, which is how walks go on.
    T* remove(T* node) {
        T* following = node->next;
        if (node->prev != nullptr) {
            node->prev->next = following;
        } else {
            first = following;
        }
        if (following != nullptr) {
            following->prev = node->prev;
        } else {
            last = node->prev;
        }
        delete node;
        return following;
    }

    void freeNodes() {
        T* p = first;
        while (p != nullptr) {
            T* following = p->next;
            delete p;
            p = following;
        }
        first = last = nullptr;
    }

    void clear() { freeNodes(); }
};

struct ObjectList;
// Points the children of a node about to be removed from the list at removedParent.
void orphanChildren(const ObjectList& list, const GameObject& node);

struct ObjectList : NodeList<GameObject> {
    // Only playerList uses it: the player ship's record.
    GameObject self;

    static void resetNode(GameObject& node) { node = GameObject{}; }

    // As NodeList::remove; the objects attached to the node or fired from it keep a valid parent.
    GameObject* remove(GameObject* node) {
        orphanChildren(*this, *node);
        return NodeList::remove(node);
    }

    void clear() {
        resetNode(self);
        freeNodes();
    }
};

using MarkerList = NodeList<Marker>;
using SceneryList = NodeList<SceneryObject>;

inline ObjectList playerList;
ZX_STATE(playerList, perGame);
inline ObjectList bossList;
ZX_STATE(bossList, perStage);
inline ObjectList bossPartList;
ZX_STATE(bossPartList, perStage);
inline ObjectList enemyList;
ZX_STATE(enemyList, perStage);
inline ObjectList enemyBulletList;
ZX_STATE(enemyBulletList, perStage);
inline ObjectList effectList;
ZX_STATE(effectList, perStage);
inline ObjectList carrierList;
ZX_STATE(carrierList, perStage);
inline ObjectList debrisList;
ZX_STATE(debrisList, perStage);
inline MarkerList signList;
ZX_STATE(signList, perStage);
inline MarkerList popupList;
ZX_STATE(popupList, perStage);
inline SceneryList sceneryList;
ZX_STATE(sceneryList, perStage);

// What children see in place of a parent that has been removed from its list: a finished record,
// so that the rule "parent in state 0" holds without reading freed memory.
inline GameObject removedParent;

// Runs step on every node from first to last and removes each node for which it returns true.
// Nodes appended during the walk are visited in the same walk.
template <class List, class Step>
void walkList(List& list, Step step) {
    auto* p = list.first;
    while (p != nullptr) p = step(*p) ? list.remove(p) : p->next;
}

// A finished, dying or hidden object: what it carries or fired no longer belongs to anything.
constexpr bool isLeaving(const GameObject& o) {
    return o.state == STATE_FINISHED || o.state == STATE_DYING || o.state == STATE_HIDDEN;
}

// An object without a parent has none to lose.
constexpr bool parentLeaving(const GameObject& o) { return o.parent != nullptr && isLeaving(*o.parent); }

// The ship is the record embedded in playerList.
inline GameObject& ship() { return playerList.self; }

// A fresh node in state 1, appended to the list; the caller sets the spawn fields.
GameObject* newObject(ObjectList& list);

void stepAnimation(GameObject& obj, int32_t period);

Marker* spawnPopup(int32_t x, int32_t y, int32_t value, int32_t big);
Marker* spawnSign(int32_t x, int32_t y, int32_t kind);
SceneryObject* spawnScenery(int32_t x, int32_t y, int32_t image);

}  // namespace zx

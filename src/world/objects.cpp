/*
 * Creates nodes for the object, marker and scenery lists, and keeps children valid when a parent
 * leaves. Every node comes from new and is handed to its list, which deletes it on remove or
 * clear. ObjectList::remove calls orphanChildren before the delete, so no child keeps a pointer to
 * freed memory.
 */
#include "world/objects.h"

#include <initializer_list>

namespace zx {

GameObject* newObject(ObjectList& list) {
    auto* node = new GameObject;
    // Puts every field back to the GameObject defaults, including scoreMultiplier 16.
    ObjectList::resetNode(*node);
    node->state = STATE_NEW;
    return list.append(node);
}

void orphanChildren(const ObjectList& list, const GameObject& node) {
    // Only bosses, their attachments and enemies carry attachments or fire linked bullets.
    if (&list != &bossList && &list != &bossPartList && &list != &enemyList) return;
    for (ObjectList* children : {&bossList, &bossPartList, &enemyList, &enemyBulletList}) {
        for (GameObject* p = children->first; p != nullptr; p = p->next) {
            // Walks all four lists in full for each removal from the three parent lists.
            if (p->parent == &node) p->parent = &removedParent;
        }
    }
}

void stepAnimation(GameObject& obj, int32_t period) {
    ++obj.animCounter;
    // The frame advances once the counter exceeds period, so a period of 3 steps the frame every 4
    // calls.
    if (obj.animCounter > period) {
        ++obj.animFrame;
        obj.animCounter = 0;
    }
}

Marker* spawnPopup(int32_t x, int32_t y, int32_t value, int32_t big) {
    auto* m = new Marker;
    m->x = x;
    m->y = y;
    m->value = value;
    m->big = big;
    return popupList.append(m);
}

Marker* spawnSign(int32_t x, int32_t y, int32_t kind) {
    auto* m = new Marker;
    m->x = x;
    m->y = y;
    m->value = kind;
    return signList.append(m);
}

SceneryObject* spawnScenery(int32_t x, int32_t y, int32_t image) {
    auto* s = new SceneryObject;
    s->x = x;
    s->y = y;
    s->frame = 1;
    s->image = image;
    return sceneryList.append(s);
}

}  // namespace zx

/*
 * Checks the intrusive doubly linked object list: fresh nodes from newObject, unlinking at the
 * head, tail, middle and sole node, appending while a walk is under way, and clear resetting both
 * the links and the embedded self record. It also checks animation stepping and the popup, sign
 * and scenery spawn helpers. Each test that leaves nodes in a list clears it before returning, so
 * no later test starts with leftover nodes, including in the global popup, sign and scenery lists.
 */
#include "world/objects.h"

#include <gtest/gtest.h>

#include <vector>

namespace zx {
namespace {

// Follows next from first, so the result shows the forward order and would miss any node whose
// next link was broken.
std::vector<int32_t> kinds(const ObjectList& l) {
    std::vector<int32_t> out;
    for (const GameObject* p = l.first; p != nullptr; p = p->next) out.push_back(p->kind);
    return out;
}

// newObject already links the node into l (later tests find it through first and next), so this
// only tags it with the kind the other tests compare.
GameObject* add(ObjectList& l, int32_t kind) {
    GameObject* o = newObject(l);
    o->kind = kind;
    return o;
}

TEST(ObjectListTest, FreshNodes) {
    ObjectList l;
    GameObject* o = newObject(l);
    EXPECT_EQ(o->state, STATE_NEW);
    EXPECT_EQ(o->scoreMultiplier, 16);
    EXPECT_EQ(o->hp, 0);
    l.clear();
}

TEST(ObjectListTest, RemoveAtHeadTailAndOnly) {
    ObjectList l;
    GameObject* a = add(l, 1);
    add(l, 2);
    GameObject* c = add(l, 3);

    // remove returns the node that followed the removed one; removing the head must also move
    // first and clear the new head's prev.
    GameObject* after = l.remove(a);
    EXPECT_EQ(after->kind, 2);
    EXPECT_EQ(l.first, after);
    EXPECT_EQ(after->prev, nullptr);

    // Removing the tail returns nullptr because nothing follows it, and last falls back to the
    // node before it.
    EXPECT_EQ(l.remove(c), nullptr);
    EXPECT_EQ(l.last, after);
    EXPECT_EQ(after->next, nullptr);

    // With one node left, removing it empties both ends, so this test needs no clear.
    EXPECT_EQ(l.remove(after), nullptr);
    EXPECT_EQ(l.first, nullptr);
    EXPECT_EQ(l.last, nullptr);
}

TEST(ObjectListTest, RemoveInTheMiddleKeepsOrder) {
    ObjectList l;
    add(l, 1);
    GameObject* b = add(l, 2);
    add(l, 3);
    l.remove(b);
    EXPECT_EQ(kinds(l), (std::vector<int32_t>{1, 3}));
    // Checks the back link across the gap: after b is removed, the prev of kind 3 must be kind 1.
    EXPECT_EQ(l.last->prev, l.first);
    l.clear();
}

// A behaviour that spawns into its own list during the walk: the new node is visited in the same
// pass, in state 1; a node set to 0 is gone before the next one is visited.
TEST(ObjectListTest, SpawningDuringTheWalk) {
    ObjectList l;
    add(l, 1);
    add(l, 2);
    std::vector<int32_t> visited;
    // The next node is taken only after the behaviour has run, so a node appended while kind 1 is
    // visited is reached in this same pass. Finished nodes advance through remove's return value
    // instead of through their own next.
    GameObject* p = l.first;
    while (p != nullptr) {
        // Encodes each visit as kind * 10 + state, so 21 is kind 2 seen in state 1, before it is
        // marked finished.
        visited.push_back(p->kind * 10 + p->state);
        if (p->kind == 1) add(l, 7);
        if (p->kind == 2) p->state = STATE_FINISHED;
        p = p->state == STATE_FINISHED ? l.remove(p) : p->next;
    }
    // Kind 2 is removed after its visit, but kind 7 was appended behind it and is still visited,
    // giving 11, 21, 71.
    EXPECT_EQ(visited, (std::vector<int32_t>{11, 21, 71}));
    EXPECT_EQ(kinds(l), (std::vector<int32_t>{1, 7}));
    l.clear();
}

TEST(ObjectListTest, ClearResetsSelf) {
    ObjectList l;
    l.self.hp = 90;
    l.self.scoreMultiplier = 3;
    add(l, 1);
    add(l, 2);
    l.clear();
    EXPECT_EQ(l.first, nullptr);
    EXPECT_EQ(l.last, nullptr);
    EXPECT_EQ(l.self.hp, 0);
    EXPECT_EQ(l.self.scoreMultiplier, 16);
}

TEST(ObjectListTest, StepAnimation) {
    GameObject o;
    for (int i = 0; i < 3; ++i) stepAnimation(o, 2);
    EXPECT_EQ(o.animFrame, 1);
    EXPECT_EQ(o.animCounter, 0);
}

TEST(ObjectListTest, MarkersAndScenery) {
    // spawnPopup and spawnSign put the value into a Marker whose age starts at 0, and scenery
    // starts at frame 1 with started 0. All three go into global lists, which are cleared at the
    // end.
    Marker* m = spawnPopup(5, 6, 12, 1);
    EXPECT_EQ(m->value, 12);
    EXPECT_EQ(m->age, 0);
    Marker* s = spawnSign(1, 2, 8);
    EXPECT_EQ(s->value, 8);
    SceneryObject* piece = spawnScenery(3, 4, 9);
    EXPECT_EQ(piece->frame, 1);
    EXPECT_EQ(piece->started, 0);
    EXPECT_EQ(piece->image, 9);
    popupList.clear();
    signList.clear();
    sceneryList.clear();
}

}  // namespace
}  // namespace zx

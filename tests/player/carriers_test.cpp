/*
 * Tests the carrier that flies in, stops, offers a weapon part for docking and leaves, and the
 * calls that choose which part it carries. Every function here works on shared globals:
 * carrierList, the two offer slots nextCarrier and nextCarrier2, weapon, weaponArmour, dockTimer
 * and carrierPresence. SetUp resets these and parks the ship away from the carriers, and TearDown
 * empties the lists. The tests call carrierManager once per frame and treat a flashTimer of 1 as
 * "dockable". Two case tables check how callCarrier and pickNextCarriers move the offer slots.
 */
#include "play/game.h"
#include "player/carriers.h"
#include "player/ship.h"
#include "test_support.h"
#include "world/fixed.h"
#include "world/objects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace zx {
namespace {

using test::countNodes;

// Positions are fixed point, so a pixel coordinate is always multiplied by this.
constexpr int32_t PX = ONE_PIXEL;

class CarrierTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::freshWorld();
        ship().x = -240 * PX;
        ship().y = 200 * PX;  // out of the carriers' way unless a test moves it
        // The ship's half box of 6 joins the carrier's half width of 32 in the docking overlap
        // tested below.
        ship().hitHalfW = ship().hitHalfH = 6;
        ship().hp = 90;
        std::fill(std::begin(weaponArmour), std::end(weaponArmour), int16_t{36});
        // Known starting offers, which the expected slot values in the docking test depend on.
        nextCarrier = 1;
        nextCarrier2 = 2;
        previousWeapon = 0;
        dockTimer = 0;
        carrierPresence = 0;
    }
    void TearDown() override { clearAllLists(); }

    // Runs the manager until the carrier stands still and can be docked with.
    static GameObject& waitUntilDockable(GameObject& c) {
        // The 400-frame bound turns a carrier that never becomes dockable into a failed
        // expectation instead of an endless loop.
        for (int i = 0; i < 400 && c.flashTimer != 1; ++i) carrierManager();
        EXPECT_EQ(c.flashTimer, 1);
        return c;
    }

    // 10 px right of and 20 px above the centre falls well inside the overlap, which reaches 37 px
    // sideways.
    static void shipOnto(const GameObject& c) {
        ship().x = c.x + 10 * PX;
        ship().y = c.y - 20 * PX;
    }
};

TEST_F(CarrierTest, StopsThenIsDockableFor150FramesThenLeavesToTheRight) {
    GameObject& c = *spawnCarrier(carrierList, -380 * PX, 0, 2);
    EXPECT_EQ(c.state, STATE_NEW);
    EXPECT_EQ(c.hitHalfW, 32);
    int stoppedAt = -1;
    std::vector<int> dockableFrames;
    int frame = 0;
    for (; frame < 1000 && carrierList.first != nullptr; ++frame) {
        // The presence is cleared before each pass so the check shows that the manager itself sets
        // it to 20 while a carrier exists.
        carrierPresence = 0;
        carrierManager();
        // Once the list is empty, c refers to a removed node and must not be read.
        if (carrierList.first == nullptr) break;
        EXPECT_EQ(carrierPresence, 20);
        EXPECT_EQ(c.y, 0);
        if (c.speed == 0 && stoppedAt < 0) stoppedAt = frame;
        if (c.flashTimer == 1) dockableFrames.push_back(frame);
    }
    ASSERT_GE(stoppedAt, 0);
    ASSERT_EQ(dockableFrames.size(), 150u);
    // The carrier is dockable for exactly 150 frames, starting on the frame after the one where
    // its speed first reads 0.
    EXPECT_EQ(dockableFrames.front(), stoppedAt + 1);
    EXPECT_EQ(dockableFrames.back(), stoppedAt + 150);
    // It braked from about 160 px left of the centre and went off 30 px past the right edge.
    EXPECT_LT(frame, 1000);
    // Presence is still set on the pass in which the carrier leaves the list.
    EXPECT_EQ(carrierPresence, 20);
}

TEST_F(CarrierTest, DockingWithNoPartTakesThePartAndTheCarrierVanishes) {
    GameObject& c = waitUntilDockable(*spawnCarrier(carrierList, -200 * PX, 0, 2));
    // The charge, glow, release and bomb timer are all made nonzero so the check after docking
    // shows that each one is cleared.
    shipCharge(ship()) = 30;
    shipChargedGlow(ship()) = 4;
    shipRelease(ship()) = 1;
    bombTimer = 5;
    shipOnto(c);
    carrierManager();
    EXPECT_EQ(countNodes(carrierList), 0);
    EXPECT_EQ(weapon, WEAPON_THUNDER);
    EXPECT_EQ(previousWeapon, WEAPON_NONE);
    EXPECT_EQ(bombStock, 1);
    EXPECT_EQ(dockTimer, DOCK_FRAMES);
    EXPECT_EQ(shipCharge(ship()) + shipChargedGlow(ship()) + shipRelease(ship()) + bombTimer, 0);
    // The offer moves on past the new part.
    EXPECT_EQ(nextCarrier, 4);
    EXPECT_EQ(nextCarrier2, 1);
}

TEST_F(CarrierTest, DockingWithAPartSwapsAndTheCarrierLeavesWithTheOldOne) {
    weapon = WEAPON_NEEDLE;
    bombStock = 1;  // an unused bomb: the docking still leaves exactly one
    GameObject& c = waitUntilDockable(*spawnCarrier(carrierList, -200 * PX, 0, 0));
    shipOnto(c);
    carrierManager();
    ASSERT_EQ(countNodes(carrierList), 1);
    EXPECT_EQ(weapon, WEAPON_ROCKET);
    EXPECT_EQ(previousWeapon, WEAPON_NEEDLE);
    EXPECT_EQ(bombStock, 1);
    // The carrier keeps the ship's old part as its kind, stored as part number minus one. A work0
    // of 2 and a flashTimer of 0 mark it as leaving.
    EXPECT_EQ(c.kind, WEAPON_NEEDLE - 1);
    EXPECT_EQ(c.work0, 2);
    EXPECT_EQ(c.flashTimer, 0);
    // While a docking runs nothing else docks, and every carrier heads off.
    dockTimer = 0;
    // Moved away so that the second carrier can become dockable without docking while the test
    // waits.
    ship().y = 200 * PX;
    GameObject& other = waitUntilDockable(*spawnCarrier(carrierList, -200 * PX, 0, 3));
    EXPECT_EQ(other.flashTimer, 1);
    // A docking still in progress blocks the new docking and sends the dockable carrier off.
    dockTimer = 5;
    shipOnto(other);
    carrierManager();
    EXPECT_EQ(weapon, WEAPON_ROCKET);
    EXPECT_EQ(other.flashTimer, 0);
    EXPECT_EQ(other.work0, 2);
}

TEST_F(CarrierTest, NoDockingWhileMovingOrWithTheShipDown) {
    GameObject& c = *spawnCarrier(carrierList, -200 * PX, 0, 1);
    // One pass, so the carrier is still moving when the ship reaches it.
    carrierManager();
    shipOnto(c);
    carrierManager();
    EXPECT_EQ(weapon, WEAPON_NONE);  // still flying in
    waitUntilDockable(c);
    deathTimer = 3;
    shipOnto(c);
    carrierManager();
    EXPECT_EQ(weapon, WEAPON_NONE);
    deathTimer = 0;
    // The half widths add to 32 + 6 = 38 px, so the boxes must be strictly closer than that: 38
    // misses and 37 docks.
    ship().x = c.x + 38 * PX;  // the boxes just miss
    carrierManager();
    EXPECT_EQ(weapon, WEAPON_NONE);
    ship().x = c.x + 37 * PX;
    carrierManager();
    EXPECT_EQ(weapon, WEAPON_NEEDLE);
}

// A param below 100 asks for a part by number, and 100, 101 and 102 go through the offer slots, as
// the case names show. carried is the kind of the carrier expected in the list, or -1 when none is
// spawned.
struct CallCase {
    const char* name;
    int16_t weapon;
    int16_t destroyed;  // a part with 0 armour, or 0
    int16_t first, second;
    int32_t param;
    int32_t carried;  // the kind of the carrier placed, -1 none
    int16_t firstAfter, secondAfter;
};

TEST_F(CarrierTest, DropPointCalls) {
    // Example, "second offer, then renewed after it": the slots are 1 and 2 and the param is 101.
    // A kind 1 carrier spawns for part 2, and both slots move on to 3 and 4.
    const CallCase cases[] = {
        {"part asked by number", 0, 0, 1, 2, 2, 2, 1, 2},
        {"part the ship carries", 3, 0, 1, 2, 2, -1, 1, 2},
        {"destroyed part", 0, 3, 1, 2, 2, -1, 1, 2},
        {"first offer", 0, 0, 3, 4, 100, 2, 3, 4},
        {"first offer, destroyed since", 0, 3, 3, 4, 100, -1, 3, 4},
        {"second offer, then renewed after it", 0, 0, 1, 2, 101, 1, 3, 4},
        {"second offer equal to the first", 0, 0, 2, 2, 101, -1, 3, 4},
        {"first offer, then renewed after it", 2, 0, 1, 3, 102, 0, 3, 4},
        {"nothing left to offer", 0, 0, 0, 0, 101, -1, 0, 0},
    };
    for (const CallCase& k : cases) {
        // Each case starts with empty lists, because a carrier spawned by the previous case would
        // otherwise be counted.
        clearAllLists();
        std::fill(std::begin(weaponArmour), std::end(weaponArmour), int16_t{36});
        if (k.destroyed > 0) weaponArmour[k.destroyed] = 0;
        weapon = k.weapon;
        nextCarrier = k.first;
        nextCarrier2 = k.second;
        callCarrier(-380 * PX, 60 * PX, k.param);
        if (k.carried < 0) {
            EXPECT_EQ(countNodes(carrierList), 0) << k.name;
        } else {
            ASSERT_EQ(countNodes(carrierList), 1) << k.name;
            EXPECT_EQ(carrierList.first->kind, k.carried) << k.name;
            EXPECT_EQ(carrierList.first->x, -380 * PX) << k.name;
            EXPECT_EQ(carrierList.first->y, 60 * PX) << k.name;
        }
        EXPECT_EQ(nextCarrier, k.firstAfter) << k.name;
        EXPECT_EQ(nextCarrier2, k.secondAfter) << k.name;
    }
}

struct PickCase {
    const char* name;
    int16_t weapon;
    std::vector<int16_t> destroyed;
    int16_t first, second;
    int32_t mode;
    int16_t firstAfter, secondAfter;
};

TEST_F(CarrierTest, PickNextCarriersSkipsTheShipsPartAndDestroyedParts) {
    // Example, "skips destroyed parts": the mode is 10000, so the slots move on from the first
    // offer, 1. Parts 2 and 3 have no armour, so the first slot becomes 4 and the second wraps to
    // 1.
    const PickCase cases[] = {
        {"after the second", 0, {}, 1, 2, 0, 3, 4},
        {"after the second, wrapping", 0, {}, 3, 4, 0, 1, 2},
        {"after the ship's new part", 2, {}, 1, 3, 2, 3, 4},
        {"after the first", 0, {}, 2, 3, 10000, 3, 4},
        {"skips the ship's part", 4, {}, 1, 3, 0, 1, 2},
        {"skips destroyed parts", 0, {2, 3}, 1, 4, 10000, 4, 1},
        {"one part left: both slots offer it", 1, {3, 4}, 1, 2, 0, 2, 2},
        {"no part left", 0, {1, 2, 3, 4}, 1, 2, 0, 0, 0},
        {"an empty offer stays empty", 0, {}, 0, 3, 0, 0, 3},
    };
    for (const PickCase& k : cases) {
        // Armour is refilled on every case so that parts destroyed in one case do not carry into
        // the next.
        std::fill(std::begin(weaponArmour), std::end(weaponArmour), int16_t{36});
        for (int16_t part : k.destroyed) weaponArmour[part] = 0;
        weapon = k.weapon;
        nextCarrier = k.first;
        nextCarrier2 = k.second;
        pickNextCarriers(k.mode);
        EXPECT_EQ(nextCarrier, k.firstAfter) << k.name;
        EXPECT_EQ(nextCarrier2, k.secondAfter) << k.name;
    }
}

}  // namespace
}  // namespace zx

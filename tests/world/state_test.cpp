/*
 * Checks the state registry, whose entries describe a global by kind, address, size, starting
 * bytes, whether it feeds stateHash, and which reset scope restores it. The tests disturb each
 * registered variable in turn. They check that only hashed variables move the hash, that
 * resetState for one scope restores exactly that scope's variables, and that names are unique and
 * sorted. The fixture rebuilds a fresh world before and after each test, since the tests write
 * straight into the globals.
 */
#include "world/state.h"

#include "test_support.h"
#include "world/game_values.h"
#include "world/objects.h"
#include "world/pressure.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace zx {
namespace {

class StateTest : public ::testing::Test {
protected:
    void SetUp() override { test::freshWorld(); }
    void TearDown() override { test::freshWorld(); }
};

// Changes the variable: every byte of plain data flipped, one record added to a list.
void disturb(const StateVar& v) {
    // Plain data has each byte XORed with a non-zero mask, so every byte differs from its start
    // value whatever that was; each list gets one new empty record appended.
    switch (v.kind) {
    case StateKind::plain:
        for (size_t i = 0; i < v.size; ++i) static_cast<unsigned char*>(v.address)[i] ^= 0x5A;
        break;
    case StateKind::objects:
        static_cast<ObjectList*>(v.address)->append(new GameObject{});
        break;
    case StateKind::markers:
        static_cast<MarkerList*>(v.address)->append(new Marker{});
        break;
    case StateKind::scenery:
        static_cast<SceneryList*>(v.address)->append(new SceneryObject{});
        break;
    }
}

// A list counts as at its start when it is empty, and plain data when its bytes match the copy
// kept in initial.
bool atProgramStart(const StateVar& v) {
    switch (v.kind) {
    case StateKind::plain:
        return std::memcmp(v.address, v.initial.data(), v.size) == 0;
    case StateKind::objects:
        return static_cast<ObjectList*>(v.address)->first == nullptr;
    case StateKind::markers:
        return static_cast<MarkerList*>(v.address)->first == nullptr;
    case StateKind::scenery:
        return static_cast<SceneryList*>(v.address)->first == nullptr;
    }
    // Reached only if kind holds a value outside the four listed kinds.
    return false;
}

TEST_F(StateTest, EveryHashedVariableMovesTheHashAndNothingElseDoes) {
    // The hash of the fresh world is taken once, and every pass must return to it after
    // resetAllState.
    const uint64_t fresh = stateHash();
    for (const StateVar& v : registeredState()) {
        disturb(v);
        if (v.hashed) {
            EXPECT_NE(stateHash(), fresh) << v.name;
        } else {
            EXPECT_EQ(stateHash(), fresh) << v.name;
        }
        // The disturbance must be undone before the next variable is tried, or a later unhashed
        // variable would be compared against a hash that has already moved.
        resetAllState();
        EXPECT_EQ(stateHash(), fresh) << v.name << " back at its start value";
    }
}

TEST_F(StateTest, TheSameChangeToTwoVariablesHashesApart) {
    // The same value 5 placed in two different variables must give different hashes, so the hash
    // depends on which variable changed and not only on the value.
    score = 5;
    const uint64_t scored = stateHash();
    score = 0;
    pressure = 5;
    EXPECT_NE(stateHash(), scored);
}

TEST_F(StateTest, EachScopeResetsItsOwnVariablesOnly) {
    for (Reset scope : {Reset::perGame, Reset::perStage}) {
        for (const StateVar& v : registeredState()) disturb(v);
        // After everything is disturbed, resetting one scope must restore exactly the variables
        // whose reset field equals that scope, and all others must still read as changed.
        resetState(scope);
        for (const StateVar& v : registeredState()) {
            EXPECT_EQ(atProgramStart(v), v.reset == scope) << v.name;
        }
        resetAllState();
    }
}

TEST_F(StateTest, NamesAreUniqueAndInOrder) {
    std::set<std::string> seen;
    std::string previous;
    for (const StateVar& v : registeredState()) {
        EXPECT_TRUE(seen.insert(v.name).second) << v.name;
        // Strict less-than against the previous name requires the registry to be listed in
        // ascending order.
        EXPECT_LT(previous, v.name);
        previous = v.name;
    }
}

}  // namespace
}  // namespace zx

/*
 * Plays a whole practice game of stage 1 through runGame once for each part, with a frame hook
 * that feeds a scripted pad. The hook records whether any charged shot or bomb shot was in the
 * table, and saves a state hash every 100 frames. Each part is played twice from the same seed,
 * and the two hash lists must match.
 */
#include "platform/headless.h"
#include "play/game.h"
#include "player/ship.h"
#include "player/shots.h"
#include "player/weapons.h"
#include "test_support.h"
#include "world/game_values.h"
#include "world/input.h"
#include "world/random.h"
#include "world/state.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace zx {
namespace {

struct Seen {
    bool charged = false;
    bool bomb = false;
    std::vector<uint64_t> hashes;
};

// A practice game of stage 1 with the part fitted: charges, releases, taps and one bomb, moving up
// and down, until the window closes.
Seen playWith(int16_t part) {
    test::freshWorld();
    playMode = PLAY_PRACTICE;
    practiceWeapon = part;
    practiceLevel = 0;
    stageNumber = 1;
    // The fixed seed lets the two runs of one part be compared hash by hash.
    srand(1);
    Seen seen;
    headless::setFrameHook([&seen](int n) {
        int f = n % 400;
        // In each 400-frame cycle fire is held for 150 frames, which builds a charge. It is then
        // let go for 50 frames and tapped four frames on, four off. Up and down alternate every 60
        // frames, and the bomb is pressed once, at frame 620.
        int input = f < 150 || (f >= 200 && f % 8 < 4) ? INPUT_FIRE : 0;
        if (n == 620) input |= INPUT_BOMB;
        input |= (n / 60) % 2 == 0 ? INPUT_UP : INPUT_DOWN;
        headless::setPad(input);
        for (int row = 0; row < SHOT_ROWS; ++row) {
            if (shotStatus[row] == SHOT_FREE) continue;
            int32_t t = shotType[row];
            seen.charged |= t == SHOT_PUNCH || t == SHOT_HEAVY_PUNCH || t == SHOT_ROCKET_CHARGE ||
                            t == SHOT_NEEDLE_STREAM || t == SHOT_THUNDER_CHARGE || t == SHOT_DRILL_CHARGE;
            seen.bomb |= t >= SHOT_NEEDLE_BOMB && t <= SHOT_DRILL_BOMB;
        }
        // The thunder bomb is detected by its effect timer and bomb kind, not by a row in the shot
        // table.
        seen.bomb |= bombEffectTimer > 0 && bombKind == WEAPON_THUNDER;
        if (n % 100 == 0) seen.hashes.push_back(stateHash());
    });
    headless::closeWindowAtFrame(1400);
    runGame();
    headless::setFrameHook(nullptr);
    return seen;
}

TEST(WeaponsGameTest, EveryPartChargesAndBombsInAStageAndReplaysTheSame) {
    for (int16_t part = WEAPON_NONE; part <= WEAPON_DRILL; ++part) {
        Seen first = playWith(part);
        EXPECT_TRUE(first.charged) << part;
        // Only WEAPON_NONE has no bomb to show.
        EXPECT_EQ(first.bomb, part != WEAPON_NONE) << part;
        Seen second = playWith(part);
        EXPECT_EQ(first.hashes, second.hashes) << part;
        EXPECT_GE(first.hashes.size(), 10u) << part;
    }
}

} // namespace
} // namespace zx

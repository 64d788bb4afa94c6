// What each boss-list kind releases, as data, beside the enemies' table: the stage lint follows
// both from the timeline's records to every kind a stage can hold. A kind releases what it spawns
// itself, what its attachments spawn, and the kind it turns into. A test runs every kind and checks
// that it releases nothing else.
#include "bosses/boss_releases.h"

#include <array>

namespace zx {

namespace {

constexpr int32_t ANY_STAGE = 0;

struct BossRelease {
    int32_t kind;
    int32_t stage;
    Released released;
};

constexpr std::array BOSS_RELEASES{
    // Stage 1: the body launches its arm and, opened, pods; the mid-boss changes form and the
    // second form leaves a wreck.
    BossRelease{1, 1, {true, 8}},
    BossRelease{1, 1, {true, 9}},
    BossRelease{5, 1, {true, 6}},
    BossRelease{6, 1, {true, 12}},
    // Stage 2: the body's pods break free and its launcher fires homing missiles; a cruiser that
    // leaves is replaced.
    BossRelease{1, 2, {true, 2}},
    BossRelease{1, 2, {true, 8}},
    BossRelease{1, 2, {true, 9}},
    BossRelease{1, 2, {true, 11}},
    BossRelease{5, 2, {true, 6}},
    BossRelease{6, 2, {true, 12}},
    BossRelease{10, 2, {true, 10}},
    // Stage 3: the fortress's hatches release craft, the walker fires shells that land as enemies,
    // the generator rolls rubble.
    BossRelease{1, 3, {true, 13}},
    BossRelease{1, 3, {true, 14}},
    BossRelease{13, 3, {false, 27}},
    BossRelease{14, 3, {false, 28}},
    BossRelease{5, 3, {true, 6}},
    BossRelease{6, 3, {true, 12}},
    BossRelease{9, 3, {true, 10}},
    BossRelease{10, 3, {false, 25}},
    BossRelease{20, 3, {true, 19}},
    // Stage 4: the body calls two craft, drops bombs that settle as mines and launches emitters;
    // battleships carry guns, drop small pods and sink in two halves; transports drop pods.
    BossRelease{1, 4, {false, 27}},
    BossRelease{1, 4, {false, 28}},
    BossRelease{1, 4, {true, 8}},
    BossRelease{1, 4, {true, 9}},
    BossRelease{8, 4, {false, 13}},
    BossRelease{5, 4, {true, 6}},
    BossRelease{6, 4, {true, 12}},
    BossRelease{13, 4, {true, 14}},
    BossRelease{13, 4, {true, 15}},
    BossRelease{13, 4, {true, 16}},
    BossRelease{13, 4, {true, 18}},
    BossRelease{17, 4, {true, 11}},
    BossRelease{11, 4, {false, 16}},
    // A small drop pod lands as the craft it carries, wherever it falls.
    BossRelease{18, ANY_STAGE, {false, 24}},
    // Stage 5: the fortress carries guns and its hatches release craft; the train sends its front
    // car, which leaves a wreck; battleships carry guns, launch runners that come back as drop-ins
    // and sink in two halves.
    BossRelease{1, 5, {true, 9}},
    BossRelease{1, 5, {true, 17}},
    BossRelease{9, 5, {false, 25}},
    BossRelease{5, 5, {true, 6}},
    BossRelease{6, 5, {true, 12}},
    BossRelease{13, 5, {true, 10}},
    BossRelease{13, 5, {true, 11}},
    BossRelease{13, 5, {true, 14}},
    BossRelease{13, 5, {true, 15}},
    BossRelease{13, 5, {true, 16}},
    BossRelease{10, 5, {false, 16}},
    BossRelease{11, 5, {false, 17}},
    // Stage 6: the round machine's last core releases rotating fortresses; the director lays out
    // the floor machinery (carts, piston, lamps) or brings the fleet, whose near ships launch craft
    // and draw fire from off screen.
    BossRelease{1, 6, {false, 31}},
    BossRelease{5, 6, {true, 19}},
    BossRelease{5, 6, {true, 20}},
    BossRelease{5, 6, {true, 21}},
    BossRelease{5, 6, {true, 22}},
    BossRelease{5, 6, {true, 23}},
    BossRelease{5, 6, {true, 24}},
    BossRelease{5, 6, {true, 25}},
    BossRelease{5, 6, {true, 26}},
    BossRelease{26, ANY_STAGE, {true, 16}},
    BossRelease{26, ANY_STAGE, {true, 17}},
};

}  // namespace

std::vector<Released> releasedByBoss(int32_t kind, int32_t stage) {
    std::vector<Released> out;
    for (const BossRelease& r : BOSS_RELEASES) {
        if (r.kind == kind && (r.stage == ANY_STAGE || r.stage == stage)) out.push_back(r.released);
    }
    return out;
}

}  // namespace zx

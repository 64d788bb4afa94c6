// What each boss-list kind releases, as data, beside the enemies' table: the stage lint follows
// both from the timeline's records to every kind a stage can hold. A kind releases what it spawns
// itself, what its attachments spawn, and the kind it turns into. A test runs every kind and checks
// that it releases nothing else.
#include "bosses/boss_releases.h"

#include "bosses/boss_kinds.h"
#include "enemies/enemy_kinds.h"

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
    BossRelease{BOSS_BODY, 1, {true, stage1::ARM_MISSILE}},
    BossRelease{BOSS_BODY, 1, {true, stage1::POD}},
    BossRelease{MID_BOSS, 1, {true, MID_BOSS_SECOND_FORM}},
    BossRelease{MID_BOSS_SECOND_FORM, 1, {true, RECEDING_WRECK}},
    // Stage 2: the body's pods break free and its launcher fires homing missiles; a cruiser that
    // leaves is replaced.
    BossRelease{BOSS_BODY, 2, {true, stage2::FREE_FRONT_POD}},
    BossRelease{BOSS_BODY, 2, {true, stage2::FREE_REAR_POD}},
    BossRelease{BOSS_BODY, 2, {true, stage2::FREE_LOWER_POD}},
    BossRelease{BOSS_BODY, 2, {true, stage2::BOSS_MISSILE}},
    BossRelease{MID_BOSS, 2, {true, MID_BOSS_SECOND_FORM}},
    BossRelease{MID_BOSS_SECOND_FORM, 2, {true, RECEDING_WRECK}},
    BossRelease{stage2::CRUISER, 2, {true, stage2::CRUISER}},
    // Stage 3: the fortress's hatches release craft, the walker fires shells that land as enemies,
    // the generator rolls rubble.
    BossRelease{BOSS_BODY, 3, {true, stage3::HATCH_RELEASE}},
    BossRelease{BOSS_BODY, 3, {true, stage3::SECOND_HATCH_RELEASE}},
    BossRelease{stage3::HATCH_RELEASE, 3, {false, stage3::DROPPING_BOMB}},
    BossRelease{stage3::SECOND_HATCH_RELEASE, 3, {false, stage3::RISING_POD}},
    BossRelease{MID_BOSS, 3, {true, MID_BOSS_SECOND_FORM}},
    BossRelease{MID_BOSS_SECOND_FORM, 3, {true, RECEDING_WRECK}},
    BossRelease{stage3::WALKER, 3, {true, stage3::SHELL}},
    BossRelease{stage3::SHELL, 3, {false, stage3::LAUNCHED_MISSILE}},
    BossRelease{stage3::SCENERY_GENERATOR, 3, {true, stage3::SCENERY_PIECE}},
    // Stage 4: the body calls two craft, drops bombs that settle as mines and launches emitters;
    // battleships carry guns, drop small pods and sink in two halves; transports drop pods.
    BossRelease{BOSS_BODY, 4, {false, stage4::LOWER_WARSHIP}},
    BossRelease{BOSS_BODY, 4, {false, stage4::UPPER_WARSHIP}},
    BossRelease{BOSS_BODY, 4, {true, stage4::BOMB}},
    BossRelease{BOSS_BODY, 4, {true, stage4::EMITTER}},
    BossRelease{stage4::BOMB, 4, {false, stage4::MINE}},
    BossRelease{MID_BOSS, 4, {true, MID_BOSS_SECOND_FORM}},
    BossRelease{MID_BOSS_SECOND_FORM, 4, {true, RECEDING_WRECK}},
    BossRelease{stage4::BATTLESHIP, 4, {true, stage4::SINKING_BOW}},
    BossRelease{stage4::BATTLESHIP, 4, {true, stage4::SINKING_STERN}},
    BossRelease{stage4::BATTLESHIP, 4, {true, stage4::BATTLESHIP_GUN}},
    BossRelease{stage4::BATTLESHIP, 4, {true, stage4::SMALL_DROP_POD}},
    BossRelease{stage4::TRANSPORT, 4, {true, stage4::DROP_POD}},
    BossRelease{stage4::DROP_POD, 4, {false, stage4::POD_MISSILE}},
    // A small drop pod lands as the craft it carries, wherever it falls.
    BossRelease{stage4::SMALL_DROP_POD, ANY_STAGE, {false, SEEKER}},
    // Stage 5: the fortress carries guns and its hatches release craft; the train sends its front
    // car, which leaves a wreck; battleships carry guns, launch runners that come back as drop-ins
    // and sink in two halves.
    BossRelease{BOSS_BODY, 5, {true, stage5::HATCH_RELEASE}},
    BossRelease{BOSS_BODY, 5, {true, stage5::FORTRESS_GUN}},
    BossRelease{stage5::HATCH_RELEASE, 5, {false, stage5::SMALL_MISSILE}},
    BossRelease{stage5::TRAIN, 5, {true, stage5::FRONT_CAR}},
    BossRelease{stage5::FRONT_CAR, 5, {true, RECEDING_WRECK}},
    BossRelease{stage5::BATTLESHIP, 5, {true, stage5::RUNNER}},
    BossRelease{stage5::BATTLESHIP, 5, {true, stage5::SECOND_RUNNER}},
    BossRelease{stage5::BATTLESHIP, 5, {true, stage5::SINKING_BOW}},
    BossRelease{stage5::BATTLESHIP, 5, {true, stage5::SINKING_STERN}},
    BossRelease{stage5::BATTLESHIP, 5, {true, stage5::BATTLESHIP_GUN}},
    BossRelease{stage5::RUNNER, 5, {false, stage5::DROP_IN_BOMBER}},
    BossRelease{stage5::SECOND_RUNNER, 5, {false, stage5::DROP_IN_GUNNER}},
    // Stage 6: the round machine's last core releases rotating fortresses; the director lays out
    // the floor machinery (carts, piston, lamps) or brings the fleet, whose near ships launch craft
    // and draw fire from off screen.
    BossRelease{BOSS_BODY, 6, {false, ROTATING_FORTRESS}},
    BossRelease{stage6::DIRECTOR, 6, {true, stage6::FLOOR_MACHINERY}},
    BossRelease{stage6::DIRECTOR, 6, {true, stage6::FLOOR_MACHINERY + 1}},
    BossRelease{stage6::DIRECTOR, 6, {true, stage6::FLOOR_MACHINERY + 2}},
    BossRelease{stage6::DIRECTOR, 6, {true, stage6::FLOOR_MACHINERY + 3}},
    BossRelease{stage6::DIRECTOR, 6, {true, stage6::FLOOR_MACHINERY + 4}},
    BossRelease{stage6::DIRECTOR, 6, {true, stage6::FLOOR_MACHINERY + 5}},
    BossRelease{stage6::DIRECTOR, 6, {true, stage6::FLOOR_MACHINERY + 6}},
    BossRelease{stage6::DIRECTOR, 6, {true, stage6::BACKGROUND_SHIP}},
    BossRelease{stage6::BACKGROUND_SHIP, ANY_STAGE, {true, stage6::LAUNCHED_CRAFT}},
    BossRelease{stage6::BACKGROUND_SHIP, ANY_STAGE, {true, stage6::INCOMING_SHOT}},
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

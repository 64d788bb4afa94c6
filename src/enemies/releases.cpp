// What each enemy kind releases, as data: the stage lint follows it from the timeline's records to
// every kind a stage can hold. A test runs every kind and checks that it releases nothing else.
#include "enemies/enemies.h"

#include "bosses/boss_kinds.h"
#include "enemies/enemy_kinds.h"

#include <array>

namespace zx {

namespace {

constexpr int32_t ANY_STAGE = 0;

// Which params release: the formation spawner sends homing craft for a param above 0.
enum class Params : int32_t { ANY, POSITIVE, NOT_POSITIVE };

struct Release {
    int32_t kind;
    int32_t stage;
    Params params;
    Released released;
};

constexpr std::array RELEASES{
    Release{FORMATION_SPAWNER, ANY_STAGE, Params::NOT_POSITIVE, {false, SPAWNED_WEAVER}},
    Release{FORMATION_SPAWNER, ANY_STAGE, Params::POSITIVE, {false, stage1::HOMING_CRAFT}},
    Release{stage2::LOOP_STREAM, 2, Params::ANY, {false, stage2::LOOPING_FIGHTER}},
    Release{stage3::SWOOP_STREAM, 3, Params::ANY, {false, SWOOPING_FIGHTER}},
    Release{stage5::DROP_IN_BOMBER, 5, Params::ANY, {false, stage5::FALLING_BOMB}},
    Release{stage6::CIRCLING_LAUNCHER, 6, Params::ANY, {false, stage6::FADING_FIGHTER}},
    Release{stage3::ROCK_RIDER, 3, Params::ANY, {false, stage3::ROCK}},
    Release{LAUNCHING_RIDER, ANY_STAGE, Params::ANY, {false, FAN_AIMER}},
    // The stage-6 mid-boss turns into its second form, which leaves its wreck.
    Release{stage6::MID_BOSS_CRAFT, 6, Params::ANY, {false, stage6::MID_BOSS_CRAFT_SECOND_FORM}},
    Release{stage6::MID_BOSS_CRAFT_SECOND_FORM, ANY_STAGE, Params::ANY,
            {false, stage6::MID_BOSS_CRAFT_WRECK}},
    Release{SPLITTING_CARRIER, ANY_STAGE, Params::ANY, {false, HEAVY_FIGHTER}},
    Release{SPLITTING_CARRIER, ANY_STAGE, Params::ANY, {false, CLIMBING_FIGHTER}},
    Release{SPLITTING_CARRIER, ANY_STAGE, Params::ANY, {false, DIVING_FIGHTER}},
    // Raiders drop missiles into the boss list.
    Release{RAIDER, ANY_STAGE, Params::ANY, {true, DROPPED_MISSILE}},
    Release{BRAKING_RAIDER, ANY_STAGE, Params::ANY, {true, DROPPED_MISSILE}},
};

bool paramsMatch(Params params, int32_t param) {
    switch (params) {
    case Params::POSITIVE:
        return param > 0;
    case Params::NOT_POSITIVE:
        return param <= 0;
    case Params::ANY:
        break;
    }
    return true;
}

}  // namespace

std::vector<Released> releasedBy(int32_t kind, int32_t stage, int32_t param) {
    std::vector<Released> out;
    for (const Release& r : RELEASES) {
        if (r.kind == kind && (r.stage == ANY_STAGE || r.stage == stage) && paramsMatch(r.params, param)) {
            out.push_back(r.released);
        }
    }
    return out;
}

}  // namespace zx

// What each enemy kind releases, as data: the stage lint follows it from the timeline's records to
// every kind a stage can hold. A test runs every kind and checks that it releases nothing else.
#include "enemies/enemies.h"

#include "bosses/boss_kinds.h"
#include "enemies/enemy_kinds.h"
#include "stage/stage_content.h"

#include <array>

namespace zx {

namespace {

// Which params release: the formation spawner sends homing craft for a param above 0.
enum class Params : int32_t { ANY, POSITIVE, NOT_POSITIVE };

struct Release {
    int32_t kind;
    Params params;
    Released released;
};

// What a kind releases in every stage; each stage's home lists what its own kinds release.
constexpr std::array RELEASES{
    Release{FORMATION_SPAWNER, Params::NOT_POSITIVE, {false, SPAWNED_WEAVER}},
    Release{FORMATION_SPAWNER, Params::POSITIVE, {false, stage1::HOMING_CRAFT}},
    Release{LAUNCHING_RIDER, Params::ANY, {false, FAN_AIMER}},
    // The stage-6 mid-boss's second form leaves its wreck.
    Release{stage6::MID_BOSS_CRAFT_SECOND_FORM, Params::ANY,
            {false, stage6::MID_BOSS_CRAFT_WRECK}},
    Release{SPLITTING_CARRIER, Params::ANY, {false, HEAVY_FIGHTER}},
    Release{SPLITTING_CARRIER, Params::ANY, {false, CLIMBING_FIGHTER}},
    Release{SPLITTING_CARRIER, Params::ANY, {false, DIVING_FIGHTER}},
    // Raiders drop missiles into the boss list.
    Release{RAIDER, Params::ANY, {true, DROPPED_MISSILE}},
    Release{BRAKING_RAIDER, Params::ANY, {true, DROPPED_MISSILE}},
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
        if (r.kind == kind && paramsMatch(r.params, param)) {
            out.push_back(r.released);
        }
    }
    for (const StageRelease& r : stageContent(stage).enemyReleases) {
        if (r.kind == kind) out.push_back(r.released);
    }
    return out;
}

}  // namespace zx

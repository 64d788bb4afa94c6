// What each boss-list kind releases, as data, beside the enemies' table: the stage lint follows
// both from the timeline's records to every kind a stage can hold. A kind releases what it spawns
// itself, what its attachments spawn, and the kind it turns into. A test runs every kind and checks
// that it releases nothing else.
#include "bosses/boss_releases.h"

#include "bosses/boss_kinds.h"
#include "enemies/enemy_kinds.h"
#include "stage/stage_content.h"

#include <array>

namespace zx {

namespace {

// What a kind releases in every stage; each stage's home lists what its own kinds release.
constexpr std::array BOSS_RELEASES{
    // A small drop pod lands as the craft it carries, wherever it falls.
    StageRelease{stage4::SMALL_DROP_POD, {false, SEEKER}},
    StageRelease{stage6::BACKGROUND_SHIP, {true, stage6::LAUNCHED_CRAFT}},
    StageRelease{stage6::BACKGROUND_SHIP, {true, stage6::INCOMING_SHOT}},
};

}  // namespace

std::vector<Released> releasedByBoss(int32_t kind, int32_t stage) {
    std::vector<Released> out;
    for (const StageRelease& r : BOSS_RELEASES) {
        if (r.kind == kind) out.push_back(r.released);
    }
    for (const StageRelease& r : stageContent(stage).bossReleases) {
        if (r.kind == kind) out.push_back(r.released);
    }
    return out;
}

}  // namespace zx

// What a stage brings of its own: its timeline, what its own kinds release, and the handlers of the
// kinds that only it gives a behaviour, which stand in for the shared dispatch tables' cells of that stage. Each stage's home
// (stages/stageN/) fills one in and stages/stages.cpp lists them, so the simulation reaches a stage
// without including its home.
#pragma once

#include "bosses/boss_behaviours.h"
#include "enemies/enemy_behaviours.h"
#include "stage/timeline.h"
#include "world/kind_table.h"

#include <cstdint>
#include <span>

namespace zx {

// What one of the stage's kinds releases: the stage lint follows these from the timeline's records
// to every kind the stage can hold.
struct StageRelease {
    int32_t kind;
    Released released;
};

struct StageContent {
    const TimelineRow* timeline;
    std::span<const StageKind<EnemyHandler>> enemies;
    std::span<const StageKind<BossHandler>> bosses;
    std::span<const StageKind<PartHandler>> parts;  // boss attachments
    std::span<const StageRelease> enemyReleases;
    std::span<const StageRelease> bossReleases;  // through its attachments too, and the kind it turns into
};

// The content of stage 1..6; for any other number, a stage with an empty timeline and nothing of
// its own.
const StageContent& stageContent(int32_t stage);

}  // namespace zx

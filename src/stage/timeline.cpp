#include "stage/timeline.h"

#include "stage/columns.h"
#include "stage/scripts.h"
#include "world/fixed.h"
#include "world/game_values.h"
#include "world/objects.h"
#include "world/spawn.h"

namespace zx {

namespace {

// Stages 2 to 6 have no script yet: an empty row ends at once.
constexpr TimelineRow emptyTimeline{};
constexpr std::array<const TimelineRow*, STAGE_COUNT> timelines{
    &stage1Timeline, &emptyTimeline, &emptyTimeline, &emptyTimeline, &emptyTimeline, &emptyTimeline,
};

constexpr int32_t GATE_COUNT = 4;
// Mid-bosses hold the timeline while they live; only this record kind (the boss-list kind that
// starts them, and stage 6's director) gets through.
constexpr int32_t HOLD_PASSES = 5;

// A record is due when its place on the stage, time x 8 pixels, reaches the screen's right edge.
constexpr int32_t TIME_UNIT = 8;
constexpr int32_t TIME_OFFSET = 640;

void advanceScroll() {
    scrollFraction += scrollSpeed;
    if (scrollFraction >= 1024) {
        // One pixel at most, whatever the speed.
        ++scrollPixels;
        if (scrollPixels % 2 == 0) ++scrollHalfPixels;
        scrollFraction %= 1024;
    }
}

// kind is a boss-list kind below 100, an enemy kind plus 100 above; spawnObject refuses kind 0.
void spawnListed(int32_t kind, const TimelineRecord& r) {
    const int32_t x = r.x * ONE_PIXEL;
    const int32_t y = r.y * ONE_PIXEL;
    if (kind < RECORD_ENEMY) {
        spawnObject(kind, bossList, x, y, r.param);
    } else {
        spawnObject(kind - RECORD_ENEMY, enemyList, x, y, r.param);
    }
}

}  // namespace

void fireTimelineRecord(const TimelineRecord& r) {
    if (r.kind >= 1 && r.kind < (GATE_COUNT + 1) * RECORD_GATE) {
        const int32_t gate = r.kind / RECORD_GATE;
        if (gate > 0 && spawnBlock[gate - 1] != 0) return;
        spawnListed(r.kind % RECORD_GATE, r);
    } else if (r.kind >= RECORD_SIGN && r.kind < 2 * RECORD_SIGN) {
        spawnSign(r.x * ONE_PIXEL, r.y * ONE_PIXEL, r.kind - RECORD_SIGN);
    } else if (r.kind == RECORD_BOSS_APPROACH) {
        bossApproach = 1;
    }
}

namespace {

// Fires every record due at this pixel, in table order. A record is consumed when due even if
// a gate or the hold drops it: it is never fired late.
void readTimeline() {
    const TimelineRow& row = stageTimeline(stageNumber);
    for (;;) {
        const TimelineRecord& r = row[timelineCursor];
        if (r.kind == 0 || TIME_UNIT * r.time != scrollPixels + TIME_OFFSET) return;
        ++timelineCursor;
        if (timelineHold > 0 && r.kind != HOLD_PASSES) continue;
        fireTimelineRecord(r);
    }
}

}  // namespace

const TimelineRow& stageTimeline(int32_t stage) {
    if (stage < 1 || stage > STAGE_COUNT) return emptyTimeline;
    return *timelines[stage - 1];
}

void stepStageScript() {
    if (scrollPaused == 1 || scrollSpeed == 0) return;
    advanceScroll();
    readTimeline();
    feedColumns();
}

}  // namespace zx

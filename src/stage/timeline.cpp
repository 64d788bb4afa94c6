#include "stage/timeline.h"

#include "bosses/boss_kinds.h"
#include "stage/columns.h"
#include "stage/stage_content.h"
#include "world/fixed.h"
#include "world/game_values.h"
#include "world/objects.h"
#include "world/spawn.h"

namespace zx {

namespace {

// A record is due when its place on the stage, time x 8 pixels, reaches the screen's right edge.
constexpr int32_t TIME_UNIT = 8;
constexpr int32_t TIME_OFFSET = FIRST_TIME * TIME_UNIT;

void advanceScroll() {
    scrollFraction += scrollSpeed;
    if (scrollFraction >= 1024) {
        // One pixel at most, whatever the speed.
        ++scrollPixels;
        if (scrollPixels % 2 == 0) ++scrollHalfPixels;
        scrollFraction %= 1024;
    }
}

void spawnListed(const RecordMeaning& m, const TimelineRecord& r) {
    ObjectList& list = m.what == RecordMeaning::BOSS_LIST ? bossList : enemyList;
    spawnObject(m.kind, list, r.x * ONE_PIXEL, r.y * ONE_PIXEL, r.param);
}

}  // namespace

RecordMeaning recordMeaning(int32_t recordKind) {
    if (recordKind >= 1 && recordKind < (GATE_COUNT + 1) * GATE_1) {
        const int32_t listed = recordKind % GATE_1;
        const int32_t gate = recordKind / GATE_1;
        if (listed < ENEMY) return {RecordMeaning::BOSS_LIST, listed, gate};
        return {RecordMeaning::ENEMY_LIST, listed - ENEMY, gate};
    }
    if (recordKind >= SIGN && recordKind < 2 * SIGN) {
        return {RecordMeaning::SIGN_VALUE, recordKind - SIGN, 0};
    }
    if (recordKind == BOSS_APPROACH) return {RecordMeaning::APPROACH, 0, 0};
    return {};
}

void fireTimelineRecord(const TimelineRecord& r) {
    const RecordMeaning m = recordMeaning(r.kind);
    if (m.gate > 0 && spawnBlock[m.gate - 1] != 0) return;
    switch (m.what) {
    case RecordMeaning::BOSS_LIST:
    case RecordMeaning::ENEMY_LIST:
        // spawnObject refuses kind 0.
        spawnListed(m, r);
        break;
    case RecordMeaning::SIGN_VALUE:
        spawnSign(r.x * ONE_PIXEL, r.y * ONE_PIXEL, m.kind);
        break;
    case RecordMeaning::APPROACH:
        bossApproach = 1;
        break;
    case RecordMeaning::NOTHING:
        break;
    }
}

namespace {

// Fires every record due at this pixel, in table order. A record is consumed when due even if
// a gate or the hold drops it: it is never fired late.
void readTimeline() {
    const TimelineRow& row = stageTimeline(stageNumber);
    // A row with no kind 0 ends at its last record (zx_stage check reports it).
    while (timelineCursor < TIMELINE_LENGTH) {
        const TimelineRecord& r = row[timelineCursor];
        if (r.kind == 0 || TIME_UNIT * r.time != scrollPixels + TIME_OFFSET) return;
        ++timelineCursor;
        // Mid-bosses hold the timeline while they live; only the record of the boss-list kind that
        // starts them (stage 6's director is the same kind) gets through.
        if (timelineHold > 0 && r.kind != MID_BOSS) continue;
        fireTimelineRecord(r);
    }
}

}  // namespace

const TimelineRow& stageTimeline(int32_t stage) { return *stageContent(stage).timeline; }

void stepStageScript() {
    if (scrollPaused == 1 || scrollSpeed == 0) return;
    advanceScroll();
    readTimeline();
    feedColumns();
}

}  // namespace zx

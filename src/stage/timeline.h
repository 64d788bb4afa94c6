// The stage clock and the stage script: a timeline of timed spawn records and a column pattern of
// set pieces, read against the scroll counter once per frame.
#pragma once

#include "world/game_values.h"
#include "world/state.h"

#include <array>
#include <cstdint>

namespace zx {

// Frames since the stage began.
inline int32_t stageFrame = 0;
ZX_STATE(stageFrame, perStage);
// The stage clock: pixels scrolled since the stage began.
inline int32_t scrollPixels = 0;
ZX_STATE(scrollPixels, perStage);
inline int32_t scrollHalfPixels = 0;
ZX_STATE(scrollHalfPixels, perStage);
// 1/1024 pixel per frame; 0 stops the scroll, the timeline and the column feed.
inline int32_t scrollSpeed = 0;
ZX_STATE(scrollSpeed, perStage);
inline int32_t scrollFraction = 0;
ZX_STATE(scrollFraction, perStage);
inline int32_t scrollPaused = 0;
ZX_STATE(scrollPaused, perStage);
inline int32_t timelineCursor = 0;
ZX_STATE(timelineCursor, perStage);
inline int32_t columnCursor = 0;
ZX_STATE(columnCursor, perStage);
inline int32_t columnWarmup = 0;
ZX_STATE(columnWarmup, perStage);
inline int32_t spawnBlock[4] = {};
ZX_STATE(spawnBlock, perStage);
inline int32_t timelineHold = 0;
ZX_STATE(timelineHold, perStage);
inline int32_t bossApproach = 0;
ZX_STATE(bossApproach, perStage);

// Kinds that ride the scenery drift left with the ground unless the scroll is paused.
inline void scrollWithGround(int32_t& x) {
    if (scrollPaused == 0) x -= scrollSpeed;
}

// The scroll speed at every stage start.
constexpr int32_t STAGE_SCROLL_SPEED = 512;

// One timed spawn. x and y are whole pixels; the record fires when 8 x time = scrollPixels + 640.
struct TimelineRecord {
    int32_t kind = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t param = 0;  // the spawned object's angle
    int32_t time = 0;
};

// What a record kind means:
//   1..99             boss-list object of that kind: {MID_BOSS, 380, 0, 512, 240}
//   ENEMY + kind      enemy of that kind: {ENEMY + TURNING_FIGHTER, 380, 200, 512, 90}
//   GATE_1 + either   the same, dropped while spawnBlock[0] is not 0 (GATE_2 to GATE_4: [1] to [3])
//   SIGN + value      a sign: {SIGN + COMMANDER_PORTRAIT, -100, -74, 0, 85}
//   BOSS_APPROACH     the boss approaches
// Anything else does nothing.
constexpr int32_t ENEMY = 100;
constexpr int32_t GATE_1 = 1000;
constexpr int32_t GATE_2 = 2000;
constexpr int32_t GATE_3 = 3000;
constexpr int32_t GATE_4 = 4000;
constexpr int32_t SIGN = 100000;
constexpr int32_t BOSS_APPROACH = 200000;

// What a record kind asks for, read the same way by the timeline and by the stage tools.
struct RecordMeaning {
    enum What : int32_t { NOTHING, BOSS_LIST, ENEMY_LIST, SIGN_VALUE, APPROACH };
    What what = NOTHING;
    int32_t kind = 0;  // the boss-list or enemy kind (0 creates nothing), or the sign's value
    int32_t gate = 0;  // 1..4 for a gated record, else 0
};
RecordMeaning recordMeaning(int32_t recordKind);

// The gates of spawnBlock[0..3], and the earliest time a record can have: it is due on the first
// step of the stage.
constexpr int32_t GATE_COUNT = 4;
constexpr int32_t FIRST_TIME = 80;

// A stage's records in time order; the first of kind 0 ends the list.
constexpr int32_t TIMELINE_LENGTH = 300;
using TimelineRow = std::array<TimelineRecord, TIMELINE_LENGTH>;

// The timeline of stage 1..6; any other stage has an empty one.
const TimelineRow& stageTimeline(int32_t stage);
// Carries out one due record: spawns what its kind names unless its gate is closed.
void fireTimelineRecord(const TimelineRecord& r);

// One step of the scroll, the timeline and the column feed.
void stepStageScript();

}  // namespace zx

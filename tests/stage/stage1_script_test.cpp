/*
 * Checks the fixed stage timelines: each row is an array of TIMELINE_LENGTH records of kind, x, y,
 * param and time, whose used part ends at the first record of kind 0. recordCount finds that end,
 * and every test works only on the records before it. The stage 1 test tallies kinds the way the
 * spawner decodes them. contains and inOrder look up exact records, the latter in a given order.
 */
#include "stage/timeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace zx {
namespace {

// Returns the row's length when no record has kind 0, which the first test rules out by requiring
// n below TIMELINE_LENGTH.
int recordCount(const TimelineRow& row) {
    return static_cast<int>(std::ranges::find_if(row, [](const TimelineRecord& r) { return r.kind == 0; }) - row.begin());
}

TEST(StageScripts, RowsAreInTimeOrderAndEndInKindZero) {
    for (int32_t stage = 1; stage <= STAGE_COUNT; ++stage) {
        const TimelineRow& row = stageTimeline(stage);
        const int n = recordCount(row);
        ASSERT_LT(n, TIMELINE_LENGTH) << stage;
        // Equal times are allowed; records sharing a time fire in table order.
        for (int i = 1; i < n; ++i) EXPECT_LE(row[i - 1].time, row[i].time) << stage << " record " << i;
        // Past the terminator, kind and time must stay 0.
        for (int i = n; i < TIMELINE_LENGTH; ++i) {
            EXPECT_EQ(row[i].kind, 0);
            EXPECT_EQ(row[i].time, 0);
        }
    }
}

TEST(StageScripts, LaterStagesAreEmptyForNow) {
    // Only stage 1 has records; every later row starts with its terminator.
    for (int32_t stage = 2; stage <= STAGE_COUNT; ++stage) EXPECT_EQ(recordCount(stageTimeline(stage)), 0) << stage;
}

TEST(StageScripts, StageOneMatchesItsOutline) {
    const TimelineRow& row = stageTimeline(1);
    const int n = recordCount(row);
    EXPECT_EQ(n, 254);
    EXPECT_EQ(row[0].time, 85);
    EXPECT_EQ(row[n - 1].time, 475);

    std::map<int32_t, int> bossKinds, enemyKinds, gates, signs;
    int approaches = 0, others = 0;
    for (int i = 0; i < n; ++i) {
        const int32_t kind = row[i].kind;
        // Kinds 1 to 4999 spawn a boss or an enemy: the thousands digit names the gate and the
        // last three digits the object, below 100 a boss and from 100 an enemy offset by 100, so
        // 1106 is enemy 6 behind gate 1.
        if (kind >= 1 && kind < 5000) {
            const int32_t listed = kind % 1000;
            if (kind >= 1000) ++gates[kind / 1000];
            if (listed < 100) {
                ++bossKinds[listed];
            } else {
                ++enemyKinds[listed - 100];
            }
        } else if (kind >= RECORD_SIGN && kind < 2 * RECORD_SIGN) {
            ++signs[kind - RECORD_SIGN];
        } else if (kind == RECORD_BOSS_APPROACH) {
            ++approaches;
        } else {
            ++others;
        }
    }
    EXPECT_EQ(bossKinds, (std::map<int32_t, int>{{1, 1}, {3, 5}, {4, 6}, {5, 1}}));
    EXPECT_EQ(enemyKinds,
              (std::map<int32_t, int>{{1, 12}, {4, 14}, {5, 36}, {6, 54}, {7, 4}, {8, 11}, {9, 5}, {11, 28}, {12, 66}}));
    // All 24 gated records use gate 1.
    EXPECT_EQ(gates, (std::map<int32_t, int>{{1, 24}}));
    // Three triples (portrait, name plate, message) and the warning.
    EXPECT_EQ(signs, (std::map<int32_t, int>{{1, 1}, {2, 1}, {3, 1}, {4, 3}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}));
    EXPECT_EQ(approaches, 1);
    // No record falls outside the four groups.
    EXPECT_EQ(others, 0);
}

bool contains(const TimelineRow& row, const TimelineRecord& r) {
    // Matches all five fields, so a record at the right place but the wrong time does not count.
    return std::ranges::any_of(row, [&](const TimelineRecord& s) {
        return s.kind == r.kind && s.x == r.x && s.y == r.y && s.param == r.param && s.time == r.time;
    });
}

// Finds the records in this order among those sharing their time.
bool inOrder(const TimelineRow& row, std::initializer_list<TimelineRecord> records) {
    const TimelineRecord* from = row.data();
    for (const TimelineRecord& r : records) {
        const TimelineRecord* at = std::find_if(from, row.data() + row.size(), [&](const TimelineRecord& s) {
            return s.kind == r.kind && s.x == r.x && s.y == r.y && s.param == r.param && s.time == r.time;
        });
        if (at == row.data() + row.size()) return false;
        // The search resumes after the last match, so the records must occur in this order, though
        // others may lie between them.
        from = at + 1;
    }
    return true;
}

TEST(StageScripts, StageOneHoldsItsSetRows) {
    const TimelineRow& row = stageTimeline(1);
    // Records are written as kind, x, y, param, time.
    EXPECT_TRUE(inOrder(row, {{100001, -100, -74, 0, 85}, {100004, 5, -74, 0, 85}, {100005, -64, -103, 0, 85}}));
    for (int32_t t : {90, 94}) {
        // Two streams of three, each record one time unit after the one before.
        EXPECT_TRUE(inOrder(row, {{106, 380, 200, 512, t}, {106, 380, 220, 512, t + 1}, {106, 380, 240, 512, t + 2}}));
    }
    EXPECT_TRUE(inOrder(row, {{109, -380, -180, 0, 130}, {109, -380, -60, 1, 130}, {109, -380, 60, 2, 130},
                              {109, -380, 180, 3, 130}}));
    // Gated and ungated records alternate at consecutive times.
    EXPECT_TRUE(inOrder(row, {{1106, 380, -200, 512, 144}, {106, 380, 200, 512, 145}, {1106, 380, -200, 512, 146}}));
    EXPECT_TRUE(contains(row, {5, 380, 0, 512, 240}));
    // The boss approach is listed ahead of the signs of the same time.
    EXPECT_TRUE(inOrder(row, {{RECORD_BOSS_APPROACH, 0, 0, 0, 465}, {100003, -100, -74, 0, 465},
                              {100004, 5, -74, 0, 465}, {100007, -64, -103, 0, 465}}));
    const int n = recordCount(row);
    EXPECT_TRUE(inOrder(row, {{100008, -92, 130, 0, 475}, {1, -158, 496, 512, 475}}));
    // The last record before the terminator is kind 1, the boss placed at time 475.
    EXPECT_EQ(row[n - 1].kind, 1);
}

}  // namespace
}  // namespace zx

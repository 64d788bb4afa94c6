// The stage scripts: their order, their outlines and the rows they must hold.
#include "stage/timeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

namespace zx {
namespace {

// Counts the records before the first kind-0 one, which ends the script. With no kind-0 record it
// returns the row's full size, which the ordering test rejects.
int recordCount(const TimelineRow& row) {
    return static_cast<int>(std::ranges::find_if(row, [](const TimelineRecord& r) { return r.kind == 0; }) - row.begin());
}

TEST(StageScripts, RowsAreInTimeOrderAndEndInKindZero) {
    for (int32_t stage = 1; stage <= STAGE_COUNT; ++stage) {
        const TimelineRow& row = stageTimeline(stage);
        const int n = recordCount(row);
        // A fatal check: without a kind-0 terminator, n would reach the row's end. ASSERT returns
        // from the whole test, not just this stage's pass.
        ASSERT_LT(n, TIMELINE_LENGTH) << stage;
        for (int i = 1; i < n; ++i) EXPECT_LE(row[i - 1].time, row[i].time) << stage << " record " << i;
        // Past the terminator, every slot must be zero in both kind and time, so the padding holds
        // nothing a scan could count as a record.
        for (int i = n; i < TIMELINE_LENGTH; ++i) {
            EXPECT_EQ(row[i].kind, 0);
            EXPECT_EQ(row[i].time, 0);
        }
    }
}

// What a stage's script holds, counted: the records by boss-list kind, enemy kind, gate and sign.
struct Outline {
    // first and last are times (row[0].time and row[n - 1].time), not indices.
    int records, first, last;
    // Each map keys a sub-kind to the number of records carrying it. Maps compare equal only with
    // the same keys and counts.
    std::map<int32_t, int> bossKinds, enemyKinds, gates, signs;
    int approaches = 0, others = 0;
};

// Walks the records before the terminator once and puts each one into exactly one bucket, so the
// bucket counts sum to n.
Outline outlineOf(int32_t stage) {
    const TimelineRow& row = stageTimeline(stage);
    const int n = recordCount(row);
    Outline o{n, row[0].time, row[n - 1].time, {}, {}, {}, {}};
    for (int i = 0; i < n; ++i) {
        const int32_t kind = row[i].kind;
        // Kinds 1 to 4999 split by digits: the thousands give the gate, and the last three digits
        // give a boss-list kind below 100 or an enemy kind (less 100) from 100 on. Example: 1106
        // counts gate 1 and enemy kind 6; plain 106 counts only enemy kind 6; 5 counts boss-list
        // kind 5.
        if (kind >= 1 && kind < 5000) {
            const int32_t listed = kind % 1000;
            if (kind >= 1000) ++o.gates[kind / 1000];
            if (listed < 100) {
                ++o.bossKinds[listed];
            } else {
                ++o.enemyKinds[listed - 100];
            }
        } else if (kind >= SIGN && kind < 2 * SIGN) {
            ++o.signs[kind - SIGN];
        } else if (kind == BOSS_APPROACH) {
            ++o.approaches;
        } else {
            // Any kind not matched above, BOSS_APPROACH aside, lands here; the outline test
            // demands none.
            ++o.others;
        }
    }
    return o;
}

// Pairs a stage number with its expected outline. Only records, first, last and the four maps are
// compared from it; approaches and others are checked against fixed values instead.
struct ExpectedOutline {
    int32_t stage;
    Outline outline;
};

TEST(StageScripts, ScriptsMatchTheirOutlines) {
    // Each outline lists records, first time and last time, then boss-list kinds, enemy kinds,
    // gates and signs as key-to-count maps. For stage 1 that is 254 records from time 85 to 475.
    const ExpectedOutline expected[] = {
        {1,
         {254, 85, 475, {{1, 1}, {3, 5}, {4, 6}, {5, 1}},
          {{1, 12}, {4, 14}, {5, 36}, {6, 54}, {7, 4}, {8, 11}, {9, 5}, {11, 28}, {12, 66}},
          {{1, 24}},
          // Three triples (portrait, name plate, message) and the warning.
          {{1, 1}, {2, 1}, {3, 1}, {4, 3}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}}},
        {2,
         {168, 88, 480, {{1, 1}, {3, 2}, {5, 1}, {10, 4}},
          {{1, 3}, {4, 4}, {6, 20}, {8, 6}, {9, 3}, {14, 14}, {15, 48}, {16, 26}, {17, 28}},
          {{1, 5}, {2, 1}, {3, 5}},
          {{2, 1}, {3, 1}, {4, 2}, {6, 1}, {7, 1}, {8, 1}}}},
        {3,
         {136, 90, 480, {{1, 1}, {5, 1}, {8, 5}, {9, 24}, {20, 1}},
          {{1, 9}, {4, 4}, {5, 16}, {6, 10}, {8, 21}, {9, 3}, {13, 1}, {15, 8}, {16, 10}, {19, 14}},
          {{1, 11}, {2, 1}, {3, 3}, {4, 22}},
          {{2, 1}, {3, 1}, {4, 2}, {6, 1}, {7, 1}, {8, 1}}}},
        // Stage 4 opens with one triple and has no closing one: its boss brings up the alarm itself.
        {4,
         {227, 90, 470, {{1, 1}, {5, 1}, {13, 14}, {17, 9}},
          {{3, 22}, {5, 126}, {8, 4}, {9, 3}, {22, 18}, {23, 24}},
          {{1, 67}, {2, 14}, {3, 59}},
          {{2, 1}, {4, 1}, {6, 1}, {8, 1}}}},
        {5,
         {172, 90, 480, {{1, 1}, {5, 1}, {13, 10}},
          {{3, 9}, {5, 36}, {8, 18}, {9, 3}, {14, 24}, {22, 62}},
          {{2, 22}, {3, 9}},
          {{2, 1}, {3, 1}, {4, 2}, {6, 1}, {7, 1}, {8, 1}}}},
        {6,
         {220, 80, 480, {{1, 1}, {5, 9}, {27, 2}, {28, 3}, {29, 3}, {30, 1}},
          {{9, 6}, {14, 54}, {16, 39}, {17, 24}, {19, 28}, {25, 1}, {27, 24}, {28, 9}, {29, 8}},
          {{1, 9}, {2, 17}, {3, 7}, {4, 13}},
          {{2, 1}, {3, 1}, {4, 2}, {5, 1}, {7, 1}, {8, 1}}}},
    };
    for (const ExpectedOutline& e : expected) {
        // Failures reported inside this loop carry the stage number.
        SCOPED_TRACE(e.stage);
        const Outline got = outlineOf(e.stage);
        EXPECT_EQ(got.records, e.outline.records);
        EXPECT_EQ(got.first, e.outline.first);
        EXPECT_EQ(got.last, e.outline.last);
        EXPECT_EQ(got.bossKinds, e.outline.bossKinds);
        EXPECT_EQ(got.enemyKinds, e.outline.enemyKinds);
        EXPECT_EQ(got.gates, e.outline.gates);
        EXPECT_EQ(got.signs, e.outline.signs);
        // Every stage must hold exactly one BOSS_APPROACH record and no kind outside the buckets.
        EXPECT_EQ(got.approaches, 1);
        EXPECT_EQ(got.others, 0);
    }
}

// Scans the whole array, padding included, for a record equal in all five fields; its position
// does not matter.
bool contains(const TimelineRow& row, const TimelineRecord& r) {
    return std::ranges::any_of(row, [&](const TimelineRecord& s) {
        return s.kind == r.kind && s.x == r.x && s.y == r.y && s.param == r.param && s.time == r.time;
    });
}

// Finds the records in this order among those sharing their time.
bool inOrder(const TimelineRow& row, std::initializer_list<TimelineRecord> records) {
    const TimelineRecord* from = row.data();
    for (const TimelineRecord& r : records) {
        // Each search starts one past the previous match. The listed records must therefore appear
        // in the given order, gaps allowed, and a record listed twice needs two copies in the row.
        const TimelineRecord* at = std::find_if(from, row.data() + row.size(), [&](const TimelineRecord& s) {
            return s.kind == r.kind && s.x == r.x && s.y == r.y && s.param == r.param && s.time == r.time;
        });
        if (at == row.data() + row.size()) return false;
        from = at + 1;
    }
    return true;
}

TEST(StageScripts, StageOneHoldsItsSetRows) {
    const TimelineRow& row = stageTimeline(1);
    EXPECT_TRUE(inOrder(row, {{100001, -100, -74, 0, 85}, {100004, 5, -74, 0, 85}, {100005, -64, -103, 0, 85}}));
    // Two groups, at 90 and 94, each of three enemy-kind-6 records one time step and 20 pixels
    // apart.
    for (int32_t t : {90, 94}) {
        EXPECT_TRUE(inOrder(row, {{106, 380, 200, 512, t}, {106, 380, 220, 512, t + 1}, {106, 380, 240, 512, t + 2}}));
    }
    EXPECT_TRUE(inOrder(row, {{109, -380, -180, 0, 130}, {109, -380, -60, 1, 130}, {109, -380, 60, 2, 130},
                              {109, -380, 180, 3, 130}}));
    // Gated 1106 records at 144 and 146 sit on either side of a plain 106 at 145.
    EXPECT_TRUE(inOrder(row, {{1106, 380, -200, 512, 144}, {106, 380, 200, 512, 145}, {1106, 380, -200, 512, 146}}));
    EXPECT_TRUE(contains(row, {5, 380, 0, 512, 240}));
    EXPECT_TRUE(inOrder(row, {{BOSS_APPROACH, 0, 0, 0, 465},
                              {100003, -100, -74, 0, 465},
                              {100004, 5, -74, 0, 465},
                              {100007, -64, -103, 0, 465}}));
    const int n = recordCount(row);
    // Sign 8 precedes the kind-1 record at the closing time, and the next check requires the
    // script's final record to be kind 1.
    EXPECT_TRUE(inOrder(row, {{100008, -92, 130, 0, 475}, {1, -158, 496, 512, 475}}));
    EXPECT_EQ(row[n - 1].kind, 1);
}

// The rows every stage shares close stage 2, and its cruisers enter where they are placed.
TEST(StageScripts, StageTwoHoldsItsSetRows) {
    const TimelineRow& row = stageTimeline(2);
    EXPECT_TRUE(contains(row, {5, 380, 0, 512, 240}));
    EXPECT_TRUE(contains(row, {10, 280, -300, 140, 306}));
    EXPECT_TRUE(inOrder(row, {{BOSS_APPROACH, 0, 0, 0, 470}, {100003, -100, -74, 0, 470},
                              {100004, 5, -74, 0, 470}, {100007, -64, -103, 0, 470}}));
    const int n = recordCount(row);
    EXPECT_TRUE(inOrder(row, {{100008, -92, 130, 0, 480}, {1, 300, 496, 512, 480}}));
    EXPECT_EQ(row[n - 1].kind, 1);
}

// One call spans times 470 and 480, so the whole 470 group must come before the 480 records in the
// row.
TEST(StageScripts, StageThreeEndsAsEveryStageDoes) {
    const TimelineRow& row = stageTimeline(3);
    EXPECT_TRUE(inOrder(row, {{BOSS_APPROACH, 0, 0, 0, 470}, {100003, -100, -74, 0, 470},
                              {100004, 5, -74, 0, 470}, {100007, -64, -103, 0, 470}, {100008, -92, 130, 0, 480},
                              {1, 280, -496, 512, 480}}));
    EXPECT_EQ(row[recordCount(row) - 1].kind, 1);
    EXPECT_TRUE(contains(row, {5, 380, 126, 512, 280}));
}

TEST(StageScripts, StageFourHoldsItsSetRows) {
    const TimelineRow& row = stageTimeline(4);
    // Stage 4 opens with signs 2, 4 and 6, where stage 1 opens with 1, 4 and 5.
    EXPECT_TRUE(inOrder(row, {{100002, -100, -74, 0, 90}, {100004, 5, -74, 0, 90}, {100006, -64, -103, 0, 90}}));
    EXPECT_TRUE(contains(row, {5, 380, 0, 512, 240}));
    EXPECT_TRUE(contains(row, {17, 480, 0, 512, 170}));
    EXPECT_TRUE(contains(row, {13, 200, -350, 512, 330}));
    const int n = recordCount(row);
    // No sign 3, 4, 7 group follows the approach here: stage 4's outline holds no sign 3 or 7.
    EXPECT_TRUE(
        inOrder(row, {{BOSS_APPROACH, 0, 0, 0, 460}, {100008, -92, 130, 0, 470}, {1, 480, 0, 512, 470}}));
    EXPECT_EQ(row[n - 1].kind, 1);
    // Battleships come in at the top and the bottom edge, transports at the right.
    for (int i = 0; i < n; ++i) {
        const TimelineRecord& r = row[i];
        // Every kind-13 record must sit at x 200 with |y| between 340 and 360, so either sign of y
        // passes.
        if (r.kind == 13) {
            EXPECT_TRUE(r.x == 200 && std::abs(r.y) >= 340 && std::abs(r.y) <= 360) << i;
        } else if (r.kind == 17) {
            EXPECT_TRUE(r.x == 480 && (r.y == 0 || std::abs(r.y) == 160)) << i;
        }
    }
}

TEST(StageScripts, StageFiveHoldsItsSetRows) {
    const TimelineRow& row = stageTimeline(5);
    EXPECT_TRUE(contains(row, {5, -500, 172, 512, 150}));
    EXPECT_TRUE(inOrder(row, {{BOSS_APPROACH, 0, 0, 0, 470}, {100003, -100, -74, 0, 470},
                              {100004, 5, -74, 0, 470}, {100007, -64, -103, 0, 470}}));
    const int n = recordCount(row);
    EXPECT_TRUE(inOrder(row, {{100008, -92, 130, 0, 480}, {1, 280, 520, 512, 480}}));
    EXPECT_EQ(row[n - 1].kind, 1);
    // The battleships enter from 330 on, from above and below the field.
    for (int i = 0; i < n; ++i) {
        // Only kind-13 records are checked. The outline separately requires ten of them, so this
        // loop cannot pass on an empty set.
        if (row[i].kind != 13) continue;
        EXPECT_GE(row[i].time, 330);
        EXPECT_EQ(row[i].x, 200);
        EXPECT_TRUE(std::abs(row[i].y) >= 340 && std::abs(row[i].y) <= 360) << row[i].y;
    }
}

TEST(StageScripts, StageSixHoldsItsSetRows) {
    const TimelineRow& row = stageTimeline(6);
    const int n = recordCount(row);
    // It opens with the held director, which lays out the floor machinery through the mid-boss's hold.
    EXPECT_EQ(row[0].kind, 5);
    EXPECT_EQ(row[0].param, 2);
    EXPECT_EQ(row[0].time, 80);
    std::vector<int32_t> directors;
    for (int i = 0; i < n; ++i) {
        const TimelineRecord& r = row[i];
        // Kind-5 records are gathered in script order. Each must fall at or before 232, unless it
        // is the param-6 one at 460.
        if (r.kind == 5) {
            directors.push_back(r.param);
            EXPECT_TRUE(r.time <= 232 || (r.param == 6 && r.time == 460)) << i;
        }
        // Kinds 27 to 30 must all appear from 384 on, at x 380 or 580 and y 161.
        if (r.kind >= 27 && r.kind <= 30) {
            EXPECT_TRUE(r.time >= 384 && (r.x == 380 || r.x == 580) && r.y == 161) << i;
        }
    }
    // Nine params, matching the outline's nine boss-list kind-5 records. The order is compared,
    // not just the set.
    EXPECT_EQ(directors, (std::vector<int32_t>{2, 3, 1, 2, 3, 2, 5, 1, 6}));
    EXPECT_TRUE(contains(row, {5, 0, 0, 6, 460}));
    EXPECT_TRUE(inOrder(row, {{BOSS_APPROACH, 0, 0, 0, 460}, {100003, -100, -74, 0, 460},
                              {100004, 5, -74, 0, 460}, {100007, -64, -103, 0, 460}}));
    // The last records are due at scroll pixel 3200, where the backdrop stops the scroll.
    EXPECT_TRUE(inOrder(row, {{100008, -92, 130, 0, 480}, {1, 448, 0, 512, 480}}));
    EXPECT_EQ(row[n - 1].kind, 1);
}

}  // namespace
}  // namespace zx

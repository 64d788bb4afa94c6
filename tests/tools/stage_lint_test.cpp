// zx_stage's outline row and lint, on the stage scripts and on small faulty rows.
#include "stage_lint.h"

#include "bosses/boss_kinds.h"
#include "effects/markers.h"
#include "enemies/enemy_kinds.h"
#include "stage/timeline.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace zx {
namespace {

// Entries after the given records stay value-initialised. The "no kind 0" case below shows those
// empty entries are what end the list.
TimelineRow rowOf(std::initializer_list<TimelineRecord> records) {
    TimelineRow row{};
    std::copy(records.begin(), records.end(), row.begin());
    return row;
}

constexpr int32_t WEAVER = ENEMY + WEAVING_FIGHTER;  // record kind 105
// The boss record at time 95. Each test list ends with it, as the lint requires.
constexpr TimelineRecord BOSS_LAST{BOSS_BODY, 0, 0, 512, 95};

// Each written stage prints the row of the outline table; an empty stage prints zeros.
TEST(StageOutlineTest, StagesReadAsTheOutlineTableSays) {
    const std::pair<int32_t, const char*> rows[] = {
        {1, "| 1 | 254 | 85..475 | 1, 3\u00d75, 4\u00d76, 5 | 1\u00d712, 4\u00d714, 5\u00d736, 6\u00d754, 7\u00d74, "
            "8\u00d711, 9\u00d75, 11\u00d728, 12\u00d766 | 24/0/0/0 | 1..8 |"},
        {2, "| 2 | 168 | 88..480 | 1, 3\u00d72, 5, 10\u00d74 | 1\u00d73, 4\u00d74, 6\u00d720, 8\u00d76, 9\u00d73, "
            "14\u00d714, 15\u00d748, 16\u00d726, 17\u00d728 | 5/1/5/0 | 2, 3, 4\u00d72, 6, 7, 8 |"},
        {3, "| 3 | 136 | 90..480 | 1, 5, 8\u00d75, 9\u00d724, 20 | 1\u00d79, 4\u00d74, 5\u00d716, 6\u00d710, "
            "8\u00d721, 9\u00d73, 13, 15\u00d78, 16\u00d710, 19\u00d714 | 11/1/3/22 | 2, 3, 4\u00d72, 6, 7, 8 |"},
        {5, "| 5 | 172 | 90..480 | 1, 5, 13\u00d710 | 3\u00d79, 5\u00d736, 8\u00d718, 9\u00d73, 14\u00d724, "
            "22\u00d762 | 0/22/9/0 | 2, 3, 4\u00d72, 6, 7, 8 |"},
        {6, "| 6 | 220 | 80..480 | 1, 5\u00d79, 27\u00d72, 28\u00d73, 29\u00d73, 30 | 9\u00d76, 14\u00d754, "
            "16\u00d739, 17\u00d724, 19\u00d728, 25, 27\u00d724, 28\u00d79, 29\u00d78 | 9/17/7/13 | "
            "2, 3, 4\u00d72, 5, 7, 8 |"},
    };
    // Stage 4 has no row here. Each listed stage's script must print exactly its expected outline
    // row.
    for (const auto& [stage, row] : rows) EXPECT_EQ(outlineRow(stage, stageTimeline(stage)), row);
    // An empty row prints zeros and dashes instead of ranges or lists.
    EXPECT_EQ(outlineRow(6, TimelineRow{}), "| 6 | 0 | - | - | - | 0/0/0/0 | - |");
}

TEST(StageOutlineTest, SignsAreARunOnlyWhenUnbroken) {
    // Five sign records, one adjacent duplicate among them, then a gated enemy and the boss.
    const TimelineRow row = rowOf({{SIGN + COMMANDER_PORTRAIT, 0, 0, 0, 90},
                                   {SIGN + OPERATOR_PORTRAIT, 0, 0, 0, 90},
                                   {SIGN + NAME_PLATE, 0, 0, 0, 90},
                                   {SIGN + NAME_PLATE, 0, 0, 0, 90},
                                   {SIGN + ESCAPED_MESSAGE, 0, 0, 0, 90},
                                   {GATE_2 + ENEMY + TURNING_FIGHTER, 380, 0, 512, 91},
                                   BOSS_LAST});
    // Seven records spanning times 90 to 95. The five signs show as four entries, one of them ×2.
    EXPECT_EQ(outlineRow(3, row), "| 3 | 7 | 90..95 | 1 | 6 | 0/1/0/0 | 2, 3, 4\u00d72, 6 |");
}

TEST(StageCheckTest, SoundScriptsAndEmptyStagesAreClean) {
    for (int32_t stage = 1; stage <= STAGE_COUNT; ++stage) {
        // Every stage from 1 to STAGE_COUNT must lint with no problems.
        EXPECT_EQ(checkTimeline(stage, stageTimeline(stage)), std::vector<std::string>{}) << stage;
    }
    EXPECT_EQ(checkTimeline(6, TimelineRow{}), std::vector<std::string>{});
}

TEST(StageCheckTest, WhatASpawnerReleasesMustActToo) {
    // A formation spawner sends homing craft for a param above 0, weavers otherwise; in stage 5 only
    // the weavers act.
    constexpr int32_t SPAWNER = ENEMY + FORMATION_SPAWNER;
    // Param 512 releases homing craft and param 0 releases weavers. The homing case has exactly
    // one more problem than the weavers case.
    const std::vector<std::string> homing = checkTimeline(5, rowOf({{SPAWNER, 380, 0, 512, 90}, BOSS_LAST}));
    const std::vector<std::string> weavers = checkTimeline(5, rowOf({{SPAWNER, 380, 0, 0, 90}, BOSS_LAST}));
    ASSERT_EQ(homing.size(), weavers.size() + 1) << ::testing::PrintToString(homing);
    // The expected message shows the spawner record as kind 112, releasing enemy kind 13, which is
    // inert in stage 5.
    EXPECT_NE(::testing::PrintToString(homing).find(
                  "stage 5: record 0 (kind 112, time 90), released by enemy kind 12: enemy kind 13 has no behaviour in "
                  "stage 5 and would sit inert"),
              std::string::npos)
        << ::testing::PrintToString(homing);
}

struct Fault {
    const char* what;
    int32_t stage;
    TimelineRow row;
    const char* problem;  // part of the one line expected
};

TEST(StageCheckTest, EachFaultIsOneLine) {
    // Every slot holds a weaver at time 90 except the last, which is the boss. No kind 0 record is
    // left to end the list.
    const TimelineRow full = [] {
        TimelineRow row;
        row.fill({WEAVER, 380, 0, 512, 90});
        row.back() = BOSS_LAST;
        return row;
    }();
    // Per the expected messages, record kinds carry their parts as offsets. 119 names enemy kind
    // 19, 2010 names boss-list kind 10, 1000 places kind 0, 100011 is sign value 11, and 5106
    // names gate 5. The time 79 case is one before the first step, at 80. In the gated-boss case,
    // GATE_1 + BOSS_BODY does not count as the boss.
    const Fault faults[] = {
        {"time goes back", 1, rowOf({{WEAVER, 380, 0, 512, 92}, {WEAVER, 380, 0, 512, 91}, BOSS_LAST}),
         "record 1 (kind 105, time 91): time 91 comes before the time 92 of the record above it"},
        {"time before the first step", 1, rowOf({{WEAVER, 380, 0, 512, 79}, BOSS_LAST}),
         "comes before the stage's first step (time 80)"},
        {"a boss before the end", 1,
         rowOf({{BOSS_BODY, 0, 0, 512, 90}, {WEAVER, 380, 0, 512, 92}, BOSS_LAST}),
         "record 0 (kind 1, time 90): the boss comes before the end of the list"},
        {"no boss", 1, rowOf({{WEAVER, 380, 0, 512, 90}}),
         "record 0 (kind 105, time 90): the list ends without the boss"},
        {"gated boss", 1, rowOf({{WEAVER, 380, 0, 512, 90}, {GATE_1 + BOSS_BODY, 0, 0, 512, 95}}),
         "the list ends without the boss"},
        {"no kind 0", 1, full, "no record of kind 0 ends the list"},
        {"record after the end", 1, [] {
             TimelineRow row = rowOf({BOSS_LAST});
             // Slot 5 holds a record after the kind 0 that ends the list at record 1.
             row[5] = {WEAVER, 380, 0, 512, 96};
             return row;
         }(),
         "record 5 (kind 105, time 96): after the kind 0 that ends the list at record 1"},
        {"inert enemy", 1, rowOf({{119, 380, 0, 512, 90}, BOSS_LAST}),
         "record 0 (kind 119, time 90): enemy kind 19 has no behaviour in stage 1"},
        {"inert boss-list kind", 1, rowOf({{2010, 380, 0, 512, 90}, BOSS_LAST}),
         "boss-list kind 10 has no behaviour in stage 1"},
        {"kind 0", 1, rowOf({{1000, 380, 0, 512, 90}, BOSS_LAST}), "places kind 0"},
        {"sign out of range", 1, rowOf({{100011, 0, 0, 0, 90}, BOSS_LAST}), "sign value 11 is outside 1..10"},
        {"gate 5", 1, rowOf({{5106, 380, 0, 512, 90}, BOSS_LAST}), "names gate 5; the gates are 1 to 4"},
        {"no such kind", 1, rowOf({{200001, 0, 0, 0, 90}, BOSS_LAST}), "no such record kind"},
    };
    for (const Fault& f : faults) {
        const std::vector<std::string> problems = checkTimeline(f.stage, f.row);
        // Exactly one problem per row, so each fault is reported alone and nothing else in its row
        // is flagged.
        ASSERT_EQ(problems.size(), 1u) << f.what << ": " << ::testing::PrintToString(problems);
        EXPECT_NE(problems[0].find(f.problem), std::string::npos) << f.what << ": " << problems[0];
        // rfind with position 0 only matches at the start, so each line must begin with "stage N:
        // ".
        EXPECT_EQ(problems[0].rfind("stage " + std::to_string(f.stage) + ": ", 0), 0u) << problems[0];
    }
}

}  // namespace
}  // namespace zx

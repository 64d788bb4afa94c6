/*
 * Tests how the stage column rows become scenery: as the scroll clock advances, stepStageScript
 * reads the column value at columnCursor and placeSetPieces turns it into pieces on sceneryList.
 * Each test starts from a fresh world on stage 1 and steps the script until scrollPixels reaches a
 * chosen pixel. It then compares the scenery list, as whole-pixel Piece values, with what should
 * have entered. Column g enters once scrollPixels / 80 + 8 reaches g, so the very first step
 * already places columns 0 to 8.
 */
#include "play/game.h"
#include "stage/columns.h"
#include "stage/timeline.h"
#include "test_support.h"
#include "world/fixed.h"
#include "world/game_values.h"
#include "world/objects.h"

#include <gtest/gtest.h>

#include <vector>

namespace zx {
namespace {

// Compared field by field, so a wrong image and a one-pixel slip both fail.
struct Piece {
    int32_t image, x, y;  // x, y in whole pixels
    bool operator==(const Piece&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Piece& p) {
    return os << "{" << p.image << ", " << p.x << ", " << p.y << "}";
}

// Lists the scenery in list order, which is the order the pieces were placed; fixed-point
// positions are cut to whole pixels by integer division by ONE_PIXEL.
std::vector<Piece> pieces() {
    std::vector<Piece> out;
    for (const SceneryObject* s = sceneryList.first; s != nullptr; s = s->next) {
        out.push_back({s->image, s->x / ONE_PIXEL, s->y / ONE_PIXEL});
    }
    return out;
}

class ColumnsTest : public ::testing::Test {
protected:
    // stageNumber is set before startStageState; the stage 6 and stage 0 tests change it after
    // this.
    void SetUp() override {
        test::freshWorld();
        stageNumber = 1;
        startStageState();
    }
};

TEST_F(ColumnsTest, FirstStepFillsTheWindowThenOneColumnEntersAtATime) {
    stepStageScript();
    // Columns 0 to 8 of stage 1 hold 1, 0, 3, 0, 5, 0, 7, 0, 9; column g is centred at 80 g + 40.
    const std::vector<Piece> window = {
        {1, -240, 204}, {3, -120, 204}, {5, -20, 204}, {7, 80, 204},
        {9, 200, 204},  {11, 300, 204}, {13, 360, 204}, {15, 450, 204},
    };
    EXPECT_EQ(pieces(), window);
    // The cursor names the next column to read, one past column 8.
    EXPECT_EQ(columnCursor, 9);
    EXPECT_EQ(columnWarmup, 8);
    // Column 9 (value 11) comes in when the clock reaches 80, centred at 680 on screen.
    while (scrollPixels < 79) stepStageScript();
    // At pixel 79, 79 / 80 + 8 is still 8, so nothing new has entered.
    EXPECT_EQ(pieces().size(), window.size());
    while (scrollPixels < 80) stepStageScript();
    ASSERT_EQ(pieces().size(), window.size() + 1);
    // Value 11 puts image 1 at x 400, as the set-piece table below also shows for a column centred
    // at 680.
    EXPECT_EQ(pieces().back(), (Piece{1, 400, 204}));
    EXPECT_EQ(columnCursor, 10);
}

TEST_F(ColumnsTest, StageOneRepeatsItsLastEightColumns) {
    // Stage 1 loops columns 48 to 55: 56 folds to 48 and 64 to 48 again, while stage 6 does not
    // fold at 60.
    EXPECT_EQ(wrapColumn(1, 55), 55);
    EXPECT_EQ(wrapColumn(1, 56), 48);
    EXPECT_EQ(wrapColumn(1, 63), 55);
    EXPECT_EQ(wrapColumn(1, 64), 48);
    EXPECT_EQ(wrapColumn(6, 60), 60);
    // Run past two rounds of the repeat, noting the values whose pieces enter at each column.
    const ColumnRow& row = columnPattern(1);
    size_t seen = 0;
    int checked = 0;
    while (scrollPixels < 80 * 64) {
        stepStageScript();
        const std::vector<Piece> now = pieces();
        // Pixels below 80 * 40 would make entering less than 48 and are skipped, as are steps that
        // add no piece; every other step is one column entering.
        if (now.size() == seen || scrollPixels < 80 * 40) {
            seen = now.size();
            continue;
        }
        const int32_t entering = scrollPixels / 80 + 8;
        // Folds the same way as wrapColumn: column 57 gives 48 + 9 % 8 = 49, which holds 11 and so
        // image 1.
        const int32_t value = row[48 + (entering - 48) % 8];
        ASSERT_GE(entering, 48);
        // Values 16 place image 19, 11 image 1, 15 image 5, 3 images 3 and 5, 7 images 9 and 11.
        const int32_t firstImage = value == 16 ? 19 : value == 11 ? 1 : value == 15 ? 5 : value == 3 ? 3 : 9;
        // now[seen] is the first piece of the entering column, since pieces() keeps placement
        // order.
        EXPECT_EQ(now[seen].image, firstImage) << "column " << entering;
        EXPECT_EQ(columnCursor, wrapColumn(1, entering + 1));
        seen = now.size();
        ++checked;
    }
    EXPECT_EQ(checked, 25);  // columns 48 to 72: the repeat run through three times
}

TEST_F(ColumnsTest, ColumnAtTheLoopEndReadsColumn48Again) {
    while (scrollPixels < 80 * 48 - 1) stepStageScript();
    // At pixel 3839 the last column read was 55, so the cursor has already wrapped from 56 to 48;
    // at 3840 column 56 enters, reads row[48] = 16, places image 19 and moves the cursor to
    // wrapColumn(1, 57) = 49.
    const size_t before = pieces().size();
    EXPECT_EQ(columnCursor, 48);
    while (scrollPixels < 80 * 48) stepStageScript();
    const std::vector<Piece> now = pieces();
    ASSERT_EQ(now.size(), before + 1);
    EXPECT_EQ(now.back(), (Piece{19, 400, 204}));
    EXPECT_EQ(columnCursor, 49);
}

TEST_F(ColumnsTest, SetPiecesOfEachStage) {
    struct Case {
        int32_t stage, value;
        std::vector<Piece> placed;  // for a column centred at 680
    };
    const std::vector<Case> cases = {
        {1, 9, {{13, 360, 204}, {15, 450, 204}}},
        {1, 16, {{19, 400, 204}}},
        {1, 2, {}},
        {1, COLUMN_END, {}},
        {2, 3, {{2, 400, 210}, {4, 560, 210}}},
        {3, 4, {{4, 400, 152}}},
        {4, 1, {{1, -120, 134}}},
        {4, 2, {{2, 420, 0}}},
        {4, 3, {{3, -440, 0}}},
        {5, 4, {{4, 400, 205}, {5, 560, 205}, {6, 720, 205}}},
        {6, 2, {{3, 400, 244}, {4, 560, 244}}},
        {6, 4, {}},
    };
    for (const Case& c : cases) {
        // Cleared per case so only this value's pieces are compared; an empty list means the value
        // places nothing, as COLUMN_END does.
        sceneryList.clear();
        placeSetPieces(c.stage, c.value, 680);
        EXPECT_EQ(pieces(), c.placed) << "stage " << c.stage << " value " << c.value;
    }
}

TEST_F(ColumnsTest, StageSixLatticeIsBuiltPairOfOffsetsByPair) {
    placeSetPieces(6, 3, 320);  // column centre at the screen centre: x = offset
    const std::vector<Piece> placed = pieces();
    ASSERT_EQ(placed.size(), 59u);
    // The first pair of offsets, 80 and 40, yields five pieces and the next pair six; x alternates
    // within a pair, y steps by 80 from -200, and the image cycles through 21, 25, 29 and 33
    // across pairs.
    const std::vector<Piece> firstTwoPairs = {
        {21, 80, -200}, {25, 40, -120}, {29, 80, -40}, {33, 40, 40}, {21, 80, 120},
        {29, 160, -200}, {33, 120, -120}, {21, 160, -40}, {25, 120, 40}, {29, 160, 120}, {33, 120, 200},
    };
    EXPECT_EQ(std::vector<Piece>(placed.begin(), placed.begin() + 11), firstTwoPairs);
    const std::vector<Piece> lastPair = {
        {21, 800, -200}, {25, 760, -120}, {29, 800, -40}, {33, 760, 40}, {21, 800, 120}, {25, 760, 200},
    };
    EXPECT_EQ(std::vector<Piece>(placed.end() - 6, placed.end()), lastPair);
}

TEST_F(ColumnsTest, StageOneAndSixRowsStandAsSet) {
    const ColumnRow& one = columnPattern(1);
    const std::vector<int32_t> oneTail = {1, 0, 16, 16, 16, 11, 16, 15, 16, 3, 16, 7};
    EXPECT_EQ(std::vector<int32_t>(one.begin() + 44, one.begin() + 56), oneTail);
    // Columns 12 to 43 count 1, 3, ..., 15 and start over every eight: column 20 gives 2 * 0 + 1 =
    // 1 and column 19 gives 15.
    for (int i = 12; i < 44; ++i) EXPECT_EQ(one[i], 2 * ((i - 12) % 8) + 1) << i;
    EXPECT_EQ(one[56], COLUMN_END);
    const ColumnRow& six = columnPattern(6);
    for (int i = 0; i < 48; ++i) {
        // Stage 6 holds 1 at columns 0 and 4 and from 8 to 27, then 2 and 3, then zeros up to 47;
        // the bool comparisons convert to 1 or 0.
        const int32_t expected = i == 28 ? 2 : i == 29 ? 3 : (i < 8 ? i % 4 == 0 : i < 28);
        EXPECT_EQ(six[i], expected) << i;
    }
    EXPECT_EQ(six[48], COLUMN_END);
}

TEST_F(ColumnsTest, StageSixRunsOffItsRowSafely) {
    stageNumber = 6;
    // Twice the start speed, one pixel a frame; stage 6 does not wrap, so the cursor keeps
    // counting past the row's length.
    scrollSpeed = 1024;
    // Without the backdrop's stop the clock would pass the row's end.
    while (scrollPixels < 80 * 90) stepStageScript();
    EXPECT_GT(columnCursor, COLUMN_COUNT);
}

TEST_F(ColumnsTest, UnknownStagePlacesNothing) {
    stageNumber = 0;
    // At the start speed of half a pixel a frame, 400 steps bring the clock to 200 pixels with no
    // scenery placed.
    for (int i = 0; i < 400; ++i) stepStageScript();
    EXPECT_EQ(sceneryList.first, nullptr);
    EXPECT_EQ(scrollPixels, 200);
}

}  // namespace
}  // namespace zx

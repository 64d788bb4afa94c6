// Cutting the sprite tables from the layout, switching stage sets, and the text helpers.
#include "gfx/sprites.h"
#include "platform/headless.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace zx {
namespace {

// Zeroes every handle in each slot table whose Slot value lies below startupLoading, then sets
// loadedStage to 0, so each test starts from tables with no cell filled and no stage counted as
// loaded. Only the handles are cleared; nothing is freed here.
void emptyEveryTable() {
    for (int s = 0; s < static_cast<int>(Slot::startupLoading); ++s) {
        SlotTable t = slotTable(static_cast<Slot>(s));
        // The byte count assumes each table's cells form one block of rows times cols handles, the
        // same row-major layout that cell() indexes with row * cols + column.
        std::memset(t.cells, 0, sizeof(ImageHandle) * t.rows * t.cols);
    }
    loadedStage = 0;
}

class Sprites : public ::testing::Test {
protected:
    // Each test runs on the headless platform with picture files not required, every table
    // emptied, the start-up images loaded, and draws logged.
    void SetUp() override {
        headless::reset();
        headless::setRequireFiles(false);
        emptyEveryTable();
        loadSharedImages();
        headless::setLogging(true);
    }
    void TearDown() override { emptyEveryTable(); }

    // What drawing one handle logs: the sheet and the source rectangle, or "" when nothing is drawn.
    static std::string drawn(ImageHandle h) {
        // The log is cleared first, so the last entry can only come from this one draw. A zero
        // handle logs nothing and gives "".
        headless::clearLog();
        drawImage(0, 0, h);
        if (headless::log().empty()) return "";
        const headless::LogEntry& e = headless::log().back();
        return e.sheet + " " + std::to_string(e.srcX) + "," + std::to_string(e.srcY) + " " + std::to_string(e.srcW) +
               "x" + std::to_string(e.srcH);
    }
    // Formats the layout's own rectangle exactly as drawn() formats a logged draw, so the two
    // strings compare directly.
    static std::string expected(const Cut& c, int i) {
        return std::string(sheetPath(c.sheet)) + " " + std::to_string(c.cellX(i)) + "," + std::to_string(c.cellY(i)) +
               " " + std::to_string(c.w) + "x" + std::to_string(c.h);
    }
    static ImageHandle cell(const Cut& c, int i) {
        // Cell i of a cut sits at row rowOf(i) and column cellOf(i) of its slot's table, which
        // holds t.cols handles a row.
        SlotTable t = slotTable(c.slot);
        return t.cells[c.rowOf(i) * t.cols + c.cellOf(i)];
    }
    // Every cell of a set holds the rectangle the layout gives it.
    void expectSetCut(int set) {
        for (const Cut& c : layout()) {
            if (c.set != set) continue;
            for (int i = 0; i < c.n; ++i) EXPECT_EQ(drawn(cell(c, i)), expected(c, i)) << c.what << " cell " << i;
        }
    }
    // Cells whose every run belongs to a set other than `set` (and not to start-up) are empty.
    void expectOnlySetFilled(int set) {
        // Only stage sets 1 to 6 are checked. Two stages may place cuts at the same row and column
        // of a slot, and then the loaded stage's handle sits there rightly, so such cells are
        // skipped.
        for (const Cut& c : layout()) {
            if (c.set < 1 || c.set > 6 || c.set == set) continue;
            for (int i = 0; i < c.n; ++i) {
                bool filledByThisSet = false;
                for (const Cut& o : layout())
                    if (o.set == set && o.slot == c.slot)
                        for (int k = 0; k < o.n; ++k)
                            filledByThisSet |= o.rowOf(k) == c.rowOf(i) && o.cellOf(k) == c.cellOf(i);
                if (!filledByThisSet) {
                    EXPECT_EQ(cell(c, i), 0) << c.what << " cell " << i;
                }
            }
        }
    }
};

TEST_F(Sprites, StartUpCutsEveryCellOfTheLayout) {
    expectSetCut(0);
    // The glyphs come from the grid: glyph c at (18 (c mod 16), 13 (c div 16)).
    EXPECT_EQ(drawn(fontImages['A']), "data/font.dat 18,52 18x13");
    // The results plate is expected to log a draw from its sheet with a 0x0 rectangle at the
    // origin, unlike a zero handle, which logs nothing.
    EXPECT_EQ(drawn(resultsPlateImage), "data/kakunou.dat 0,0 0x0");
}

TEST_F(Sprites, AnUnfilledCellIsZeroAndDrawsNothing) {
    // With only the start-up set loaded, these cells are 0, and drawing a zero handle leaves the
    // log empty.
    EXPECT_EQ(enemyImages[0][0], 0);
    EXPECT_EQ(bulletImages[9][2], 0);  // between the two emitter cells
    EXPECT_EQ(bossImages[1][0], 0);    // no stage loaded yet
    EXPECT_EQ(drawn(bulletImages[9][2]), "");
}

TEST_F(Sprites, NoCellIsFilledBothAtStartUpAndByAStage) {
    // Every start-up cell is collected first, then each stage cell is checked against all of them.
    // A match would mean that loading a stage replaces a start-up handle.
    std::vector<std::pair<const Cut*, int>> shared;
    for (const Cut& c : layout())
        if (c.set == 0)
            for (int i = 0; i < c.n; ++i) shared.push_back({&c, i});
    for (const Cut& c : layout()) {
        if (c.set < 1 || c.set > 6) continue;
        for (int i = 0; i < c.n; ++i)
            for (auto [s, k] : shared)
                EXPECT_FALSE(s->slot == c.slot && s->rowOf(k) == c.rowOf(i) && s->cellOf(k) == c.cellOf(i))
                    << c.what << " overwrites " << s->what;
    }
}

TEST_F(Sprites, EachStageCutsItsSetAndEmptiesTheOthers) {
    // The order goes up, then back to 3 and then 1, so switching has to empty the previous set's
    // cells whatever the direction. Set 0 is checked after every switch.
    for (int stage : {1, 2, 3, 4, 5, 6, 3, 1}) {
        loadStageImages(stage);
        expectSetCut(stage);
        expectOnlySetFilled(stage);
        expectSetCut(0);
    }
}

TEST_F(Sprites, StageOneToTwoLeavesSignRowFiveEmpty) {
    loadStageImages(1);
    ASSERT_NE(signImages[5][0], 0);
    loadStageImages(2);
    // Row 5 is filled by stage 1 only, so switching to stage 2 must clear it to 0 rather than
    // leave the old handle there.
    EXPECT_EQ(signImages[5][0], 0);
    EXPECT_EQ(drawn(signImages[5][0]), "");
    EXPECT_NE(signImages[6][0], 0);
}

TEST_F(Sprites, LoadingTheLoadedStageAgainChangesNothing) {
    loadStageImages(3);
    // The boss table is read as one block of 31 x 16 handles, so the snapshot covers every boss
    // cell.
    std::vector<ImageHandle> before(&bossImages[0][0], &bossImages[0][0] + 31 * 16);
    int loads = headless::loadCalls(), live = headless::liveImages();
    loadStageImages(3);
    EXPECT_EQ(headless::loadCalls(), loads);
    EXPECT_EQ(headless::liveImages(), live);
    EXPECT_EQ(std::vector<ImageHandle>(&bossImages[0][0], &bossImages[0][0] + 31 * 16), before);
}

TEST_F(Sprites, StageZeroFreesTheSetOnly) {
    int sharedLive = headless::liveImages();
    loadStageImages(6);
    EXPECT_GT(headless::liveImages(), sharedLive);
    int loads = headless::loadCalls();
    // Stage 0 loads nothing. It frees only the stage sheets, so the live count falls back to the
    // start-up count while the shared teki sheet keeps its handle.
    loadStageImages(0);
    EXPECT_EQ(headless::loadCalls(), loads);
    EXPECT_EQ(headless::liveImages(), sharedLive);
    EXPECT_EQ(sheetHandle(Sheet::boss6), 0);
    EXPECT_EQ(effectImages[8][0], 0);
    EXPECT_NE(sheetHandle(Sheet::teki), 0);
    expectSetCut(0);
}

TEST_F(Sprites, DrawTextUsesGlyphZeroAboveCode127) {
    headless::clearLog();
    // Byte 0xC3 is above 127, so it is drawn as glyph 0 from source 0,0. Each glyph advances x by
    // 18, giving 10, 28 and 46, while y stays 20.
    drawText(10, 20, "A\xC3z");
    ASSERT_EQ(headless::log().size(), 3u);
    EXPECT_EQ(headless::log()[0].x, 10);
    EXPECT_EQ(headless::log()[1].x, 28);
    EXPECT_EQ(headless::log()[1].srcX, 0);
    EXPECT_EQ(headless::log()[1].srcY, 0);
    EXPECT_EQ(headless::log()[2].x, 46);
    EXPECT_EQ(headless::log()[2].y, 20);
}

struct NumberCase {
    int value, places;
    std::vector<std::pair<int, char>> cells;  // x and digit drawn
};

TEST_F(Sprites, DrawNumberRightAlignsWithoutLeadingZeros) {
    const NumberCase cases[] = {
        {0, 3, {{54, '0'}}},
        {507, 3, {{18, '5'}, {36, '0'}, {54, '7'}}},
        {123456, 2, {{0, '4'}, {18, '5'}, {36, '6'}}},  // at most places + 1 digits
        {-5, 2, {{36, '0'}}},
    };
    for (const NumberCase& c : cases) {
        headless::clearLog();
        drawNumber(0, 7, c.value, c.places);
        std::vector<std::pair<int, char>> got;
        for (const headless::LogEntry& e : headless::log())
            got.push_back({e.x, static_cast<char>(e.srcX / 18 + 16 * (e.srcY / 13))});
        // Sorted by x, because the order in which the digits are drawn is not part of what is
        // checked.
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, c.cells) << c.value;
    }
}

struct PopupCase {
    // x and y give the centre, big picks the larger digits, and value is the number drawn. left
    // and top are where the first cell (the sign) is expected, and cells is the expected draw
    // count.
    int x, y, big, value;
    int left, top, cells;
};

TEST_F(Sprites, PopupNumbersStayInsideTheScreen) {
    const PopupCase cases[] = {
        {320, 240, 1, 16, 320 - 9 - 18, 240 - 12, 3},  // centred
        {320, 240, 0, 5, 320 - 7 - 7, 240 - 8, 2},
        {3, 240, 1, 16, 0, 228, 3},                   // past the left edge
        {639, 240, 1, 16, 640 - 54, 228, 3},          // past the right edge: the last cell ends at 640
        {320, 2, 0, 12, 320 - 7 - 14, 0, 3},          // past the top
        {320, 479, 0, 12, 320 - 21, 480 - 16, 3},     // past the bottom
        {320, 240, 1, 0, 311, 228, 1},                // 0 draws the sign alone
    };
    for (const PopupCase& c : cases) {
        headless::clearLog();
        drawPopupNumber(c.x, c.y, c.big, c.value, 1);
        const auto& log = headless::log();
        // This is checked before log[0] is read, so a short log stops the case instead of reading
        // past its end.
        ASSERT_EQ(static_cast<int>(log.size()), c.cells) << c.x << "," << c.y;
        EXPECT_EQ(log[0].x, c.left) << c.x << "," << c.y;
        EXPECT_EQ(log[0].y, c.top) << c.x << "," << c.y;
        int step = c.big ? 18 : 14;
        for (int i = 1; i < c.cells; ++i) EXPECT_EQ(log[i].x, c.left + step * i);
        // The sign in the chosen colour first.
        EXPECT_EQ(log[0].srcX, c.big ? 263 : 326);
        EXPECT_EQ(log[0].srcY, c.big ? 231 : 222);
    }
}

}  // namespace
}  // namespace zx

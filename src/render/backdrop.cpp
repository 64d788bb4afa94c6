#include "render/backdrop.h"

#include "gfx/sprites.h"
#include "platform/platform.h"
#include "stage/timeline.h"
#include "world/game_values.h"

#include <cstdint>
#include <initializer_list>

namespace zx {

namespace {

constexpr int32_t END_MARK = 10000;
constexpr int FAR_LENGTH = 14;
constexpr int NEAR_LENGTH = 48;

// Far layer: pattern of column groups per stage, then the end mark.
constexpr int32_t farPattern[7][FAR_LENGTH + 1] = {
    {},
    {8, 1, 2, 8, 1, 9, 8, 1, 2, 0, 1, 2, 8, 1, END_MARK},
    {3, 4, 3, 4, 3, 4, 3, 4, 3, 4, 3, 4, 3, 4, END_MARK},
    {0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, END_MARK},
    {0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, END_MARK},
    {6, 13, 5, 6, 13, 5, 6, 13, 5, 6, 7, 5, 6, 13, END_MARK},
    {0, 1, 0, 1, 0, 1, 0, 1, 2, 8, 9, 11, 12, 10, END_MARK},
};
// How many far columns repeat once the pattern is used up (stage 6 does not repeat).
constexpr int farLoop[7] = {0, 6, 2, 3, 3, 3, 0};
// The strip drawn in each of the three 160-pixel rows of a far group, top to bottom.
constexpr int32_t farGroups[14][3] = {
    {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {0, 2, 3}, {0, 4, 5}, {0, 3, 0}, {0, 4, 0},
    {0, 5, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}, {7, 0, 0}, {0, 0, 0}, {0, 6, 0},
};

struct NearRow {
    int32_t v[NEAR_LENGTH + 1] = {};
};

// A run of group values repeated `times` times from index `at`, then the end mark.
constexpr NearRow repeated(std::initializer_list<int32_t> run, int times, NearRow row = {}, int at = 0) {
    for (int t = 0; t < times; ++t)
        for (int32_t v : run) row.v[at++] = v;
    row.v[NEAR_LENGTH] = END_MARK;
    return row;
}

// Near layer: pattern of column groups per stage, then the end mark; stage 6 ends in blank columns.
constexpr NearRow nearPattern[7] = {
    {},
    repeated({1, 2, 3, 4, 5, 6, 7, 8}, 6),
    repeated({1, 2, 3, 4}, 12),
    repeated({1, 2, 3, 4, 5, 6}, 8),
    repeated({9, 10, 11}, 16),
    repeated({12, 13, 14, 15, 16, 17}, 8),
    repeated({18, 19, 20, 21, 22, 28, 29}, 1, repeated({18, 19, 20, 21, 22, 23, 24, 25, 26, 27}, 2), 20),
};
constexpr int nearLoop[7] = {0, 8, 4, 6, 6, 6, 0};

// The tile drawn in each of the six 80-pixel rows of a near group, top to bottom.
constexpr auto buildNearGroups() {
    struct Groups {
        int32_t cells[30][6] = {};
    } g;
    for (int group = 1; group <= 8; ++group) {
        g.cells[group][3] = 3 * group - 2;
        g.cells[group][4] = 3 * group - 1;
        g.cells[group][5] = 3 * group;
    }
    for (int group = 9; group <= 11; ++group) g.cells[group][0] = group - 8;
    for (int group = 12; group <= 17; ++group) g.cells[group][4] = group - 11;
    for (int group = 18; group <= 22; ++group) g.cells[group][3] = group - 17;
    for (int group = 23; group <= 29; ++group) g.cells[group][4] = group - 17;
    return g;
}
constexpr auto nearGroups = buildNearGroups();

// Sky drawn behind the far layer, and how far the far layer is lowered.
int farLayerDrop() { return stageNumber == 5 ? 51 : 0; }

void drawSky() {
    if (stageNumber == 2) {
        drawBox(0, 0, SCREEN_W, 160, makeColor(141, 154, 245), 1);
        drawImage(0, 0, stripImages[1]);
    } else if (stageNumber == 5) {
        drawImage(0, 0, stripImages[1]);
        drawImage(480, 0, stripImages[2]);
    }
}

// A pattern index past the pattern's length comes back by the loop length (when there is one).
int wrapped(int j, int length, int loop) {
    if (loop > 0)
        while (j >= length) j -= loop;
    return j;
}

// True when the column shows the end mark: the scroll stops there.
bool endOfPattern(int32_t v, int x) {
    if (v != END_MARK) return false;
    if (x <= SCREEN_W) scrollSpeed = 0;
    return true;
}

void drawFarLayer() {
    const int s = stageNumber;
    for (int i = 0; i < 5; ++i) {
        int j = wrapped(scrollHalfPixels / 160 + i, FAR_LENGTH, farLoop[s]);
        if (j > FAR_LENGTH) continue;
        int x = i * 160 - scrollHalfPixels % 160;
        int32_t v = farPattern[s][j];
        if (endOfPattern(v, x) || x >= SCREEN_W || x + 160 <= 0) continue;
        for (int row = 0; row < 3; ++row) {
            int32_t strip = farGroups[v][row];
            if (strip <= 0) continue;
            if (s == 6 && strip == 7) {
                drawImage(x + 40, row * 160 + 80, stripImages[7]);
            } else {
                drawImage(x, row * 160 + farLayerDrop(), stripImages[strip]);
            }
        }
    }
}

void drawNearLayer() {
    const int s = stageNumber;
    for (int i = 0; i < 9; ++i) {
        int j = wrapped(scrollPixels / 80 + i, NEAR_LENGTH, nearLoop[s]);
        if (j > NEAR_LENGTH) continue;
        int x = i * 80 - scrollPixels % 80;
        int32_t v = nearPattern[s].v[j];
        if (endOfPattern(v, x) || x >= SCREEN_W || x + 80 <= 0) continue;
        for (int row = 0; row < 6; ++row) {
            int32_t tile = nearGroups.cells[v][row];
            // Tiles count from 1 and sit in cells from 0: stage 4's tiles 1 to 3 are its cells 0 to 2.
            if (tile > 0 && tile <= 24) drawImage(x, row * 80, tileImages[tile - 1]);
        }
    }
}

}  // namespace

void drawBackdrop() {
    if (stageNumber < 1 || stageNumber > 6) return;
    drawSky();
    drawFarLayer();
    drawNearLayer();
}

}  // namespace zx

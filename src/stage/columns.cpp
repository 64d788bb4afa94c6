#include "stage/columns.h"

#include "stage/timeline.h"
#include "world/fixed.h"
#include "world/game_values.h"
#include "world/objects.h"

#include <algorithm>

namespace zx {

namespace {

// Rows hold 48 columns (56 in stage 1) and COLUMN_END; the rest is never read.
constexpr std::array<ColumnRow, STAGE_COUNT> columnRows{{
    // Stage 1: shoreline buildings that can be shot to wrecks, then towers (16) that topple as
    // the boss rises past them.
    {1, 0, 3, 0, 5, 0, 7, 0, 9, 11, 13, 15,
     1, 3, 5, 7, 9, 11, 13, 15,  1, 3, 5, 7, 9, 11, 13, 15,
     1, 3, 5, 7, 9, 11, 13, 15,  1, 3, 5, 7, 9, 11, 13, 15,
     1, 0, 16, 16, 16, 11, 16, 15, 16, 3, 16, 7, COLUMN_END},
    // Stage 2: low cloud banks, each opened by 1, carried on by 2 or 3 and closed by 4.
    {0, 0, 0, 0, 1, 2, 4, 0,  0, 0, 1, 3, 2, 4, 0, 0,  0, 1, 2, 4, 0, 0, 0, 0,
     1, 3, 2, 3, 4, 0, 0, 0,  0, 1, 2, 4, 0, 0, 1, 4,  0, 1, 4, 0, 1, 2, 4, 0, COLUMN_END},
    // Stage 3: ruins along the ground, in halves 1-2 and 3-4 that join seamlessly.
    {0, 0, 0, 1, 2, 0, 0, 0,  3, 4, 0, 0, 1, 2, 0, 3,  4, 0, 0, 0, 1, 2, 3, 4,
     0, 0, 3, 4, 0, 1, 2, 0,  0, 0, 1, 2, 3, 4, 0, 0,  3, 4, 0, 0, 1, 2, 0, 0, COLUMN_END},
    // Stage 4: a moored carrier beside the ship's start (1), buoys (2) and ships crawling past
    // behind (3); open sea for the boss.
    {1, 0, 0, 0, 0, 0, 0, 0,  0, 0, 3, 0, 0, 0, 2, 0,  0, 0, 0, 0, 0, 3, 0, 0,
     2, 0, 0, 0, 0, 0, 0, 3,  0, 0, 2, 0, 0, 0, 0, 0,  3, 0, 0, 0, 0, 0, 0, 0, COLUMN_END},
    // Stage 5: pipework whose runs 1, 2, 3 repeat seamlessly, and a long gantry (4) that overlaps
    // the next column, which is therefore empty.
    {0, 0, 0, 0, 1, 2, 3, 0,  4, 0, 0, 1, 2, 3, 1, 2,  3, 0, 0, 4, 0, 1, 2, 3,
     0, 0, 4, 0, 0, 1, 2, 3,  1, 2, 3, 0, 4, 0, 0, 0,  1, 2, 3, 0, 1, 2, 3, 0, COLUMN_END},
    // Stage 6: the floor rails, then the lattice (3) before the end of the scroll.
    {1, 0, 0, 0, 1, 0, 0, 0,  1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
     2, 3,  0, 0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0,  COLUMN_END},
}};

// Indices from loopEnd on are brought back by loopLength (0: no wrap).
struct ColumnLoop {
    int32_t loopEnd;
    int32_t loopLength;
};
constexpr std::array<ColumnLoop, STAGE_COUNT> columnLoops{{{56, 8}, {48, 4}, {48, 4}, {48, 4}, {48, 4}, {48, 0}}};

constexpr bool endsAtLoopEnd() {
    for (size_t s = 0; s < columnRows.size(); ++s) {
        if (columnRows[s][columnLoops[s].loopEnd] != COLUMN_END) return false;
    }
    return true;
}
static_assert(endsAtLoopEnd(), "every row closes at its loop end");

constexpr ColumnRow emptyRow{};

// A set piece of a column value: image at dx pixels from the column centre, or at world x when
// fixedX is set (stage 4 places a few pieces independent of the column).
struct SetPiece {
    int32_t stage;
    int32_t value;
    int32_t image;
    int32_t dx;
    int32_t y;
    bool fixedX;
};

constexpr SetPiece listedPieces[] = {
    {1, 1, 1, 40, 204, false},   {1, 3, 3, 0, 204, false},    {1, 3, 5, 100, 204, false},
    {1, 5, 7, 40, 204, false},   {1, 7, 9, 0, 204, false},    {1, 7, 11, 100, 204, false},
    {1, 9, 13, 0, 204, false},   {1, 9, 15, 90, 204, false},  {1, 11, 1, 40, 204, false},
    {1, 13, 3, 0, 204, false},   {1, 13, 9, 100, 204, false}, {1, 15, 5, 40, 204, false},
    {1, 16, 19, 40, 204, false},

    {2, 1, 1, 40, 210, false},   {2, 1, 2, 200, 210, false},  {2, 2, 2, 40, 210, false},
    {2, 2, 4, 200, 210, false},  {2, 3, 2, 40, 210, false},   {2, 3, 4, 200, 210, false},
    {2, 4, 3, 40, 210, false},

    {3, 1, 1, 40, 152, false},   {3, 2, 2, 40, 152, false},   {3, 3, 3, 40, 152, false},
    {3, 4, 4, 40, 152, false},

    {4, 1, 1, -120, 134, true},  {4, 2, 2, 60, 0, false},     {4, 3, 3, -440, 0, true},

    {5, 1, 1, 40, 205, false},   {5, 1, 2, 200, 205, false},  {5, 2, 3, 40, 205, false},
    {5, 2, 1, 200, 205, false},  {5, 3, 2, 40, 205, false},   {5, 3, 3, 200, 205, false},
    {5, 4, 4, 40, 205, false},   {5, 4, 5, 200, 205, false},  {5, 4, 6, 360, 205, false},

    {6, 1, 1, 40, 244, false},   {6, 1, 2, 200, 244, false},  {6, 2, 3, 40, 244, false},
    {6, 2, 4, 200, 244, false},
};

// Stage 6, value 3: a lattice of cycling pieces. Rows are y = -200 to 200 by 80, columns the
// offsets 40 to 800 by 40; 0 is an empty cell.
constexpr int32_t LATTICE_ROWS = 6;
constexpr int32_t LATTICE_OFFSETS = 20;
constexpr int32_t lattice[LATTICE_ROWS][LATTICE_OFFSETS] = {
    {0, 21, 0, 29, 0, 21, 0, 25, 0, 29, 0, 21, 0, 25, 0, 29, 0, 21, 0, 21},
    {25, 0, 33, 0, 25, 0, 33, 0, 33, 0, 25, 0, 33, 0, 33, 0, 25, 0, 25, 0},
    {0, 29, 0, 21, 0, 29, 0, 21, 0, 21, 0, 29, 0, 21, 0, 21, 0, 29, 0, 29},
    {33, 0, 25, 0, 33, 0, 29, 0, 25, 0, 33, 0, 29, 0, 25, 0, 33, 0, 33, 0},
    {0, 21, 0, 29, 0, 21, 0, 33, 0, 29, 0, 21, 0, 33, 0, 29, 0, 21, 0, 21},
    {0, 0, 33, 0, 29, 0, 21, 0, 33, 0, 25, 0, 21, 0, 33, 0, 29, 0, 25, 0},
};

constexpr int32_t countLattice() {
    int32_t n = 0;
    for (const auto& row : lattice) n += static_cast<int32_t>(std::ranges::count_if(row, [](int32_t v) { return v != 0; }));
    return n;
}

constexpr size_t LISTED_COUNT = std::size(listedPieces);
constexpr size_t PIECE_COUNT = LISTED_COUNT + static_cast<size_t>(countLattice());

// The listed pieces, then the lattice in the order it is built: by pairs of offsets (80 and 40,
// 160 and 120, ...), each pair from the top row down.
constexpr std::array<SetPiece, PIECE_COUNT> setPieces = [] {
    std::array<SetPiece, PIECE_COUNT> all{};
    size_t n = 0;
    for (const SetPiece& p : listedPieces) all[n++] = p;
    for (int32_t pair = 0; pair < LATTICE_OFFSETS / 2; ++pair) {
        for (int32_t row = 0; row < LATTICE_ROWS; ++row) {
            for (int32_t column : {2 * pair + 1, 2 * pair}) {
                const int32_t image = lattice[row][column];
                if (image != 0) all[n++] = {6, 3, image, 40 * (column + 1), 80 * row - 200, false};
            }
        }
    }
    return all;
}();
static_assert(PIECE_COUNT == LISTED_COUNT + 59);

bool validStage(int32_t stage) { return stage >= 1 && stage <= STAGE_COUNT; }

int32_t columnValue(int32_t stage, int32_t index) {
    // Stage 6 does not wrap: its scroll stops before the row runs out, but should it not, the
    // columns beyond are simply empty.
    if (index < 0 || index >= COLUMN_COUNT) return 0;
    return columnPattern(stage)[index];
}

}  // namespace

const ColumnRow& columnPattern(int32_t stage) {
    return validStage(stage) ? columnRows[stage - 1] : emptyRow;
}

int32_t wrapColumn(int32_t stage, int32_t index) {
    if (!validStage(stage)) return index;
    const ColumnLoop loop = columnLoops[stage - 1];
    if (loop.loopLength == 0 || index < loop.loopEnd) return index;
    const int32_t loopStart = loop.loopEnd - loop.loopLength;
    return loopStart + (index - loopStart) % loop.loopLength;
}

void placeSetPieces(int32_t stage, int32_t value, int32_t c) {
    for (const SetPiece& p : setPieces) {
        if (p.stage != stage || p.value != value) continue;
        const int32_t x = p.fixedX ? p.dx : c - 320 + p.dx;
        spawnScenery(x * ONE_PIXEL, p.y * ONE_PIXEL, p.image);
    }
}

void feedColumns() {
    const int32_t q = scrollPixels / COLUMN_WIDTH;
    const int32_t m = scrollPixels % COLUMN_WIDTH;
    // The first step of a stage fills the whole window (g = 0..8); later steps only look at the
    // column entering at the right.
    for (int32_t g = columnWarmup; g <= 8; ++g) {
        columnWarmup = std::min(columnWarmup + 1, 8);
        const int32_t index = wrapColumn(stageNumber, q + g);
        if (index != columnCursor) continue;
        columnCursor = wrapColumn(stageNumber, columnCursor + 1);
        placeSetPieces(stageNumber, columnValue(stageNumber, index), COLUMN_WIDTH * g - m + COLUMN_WIDTH / 2);
    }
}

}  // namespace zx

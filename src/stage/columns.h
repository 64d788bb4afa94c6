// The column pattern: one value per 80-pixel column of a stage, each placing background set pieces
// as its column scrolls in at the right.
#pragma once

#include <array>
#include <cstdint>

namespace zx {

constexpr int32_t COLUMN_WIDTH = 80;
constexpr int32_t COLUMN_COUNT = 80;
// Closes every row; places nothing.
constexpr int32_t COLUMN_END = 10000;

using ColumnRow = std::array<int32_t, COLUMN_COUNT>;

// The column values of stage 1..6 (all 0 for any other stage).
const ColumnRow& columnPattern(int32_t stage);
// A column index brought back into the stage's repeating tail.
int32_t wrapColumn(int32_t stage, int32_t index);
// Places the set pieces of column value v for the stage, the column centred c pixels from the
// screen's left edge.
void placeSetPieces(int32_t stage, int32_t value, int32_t c);
// The column half of the script step: places the columns that have come into the window.
void feedColumns();

}  // namespace zx

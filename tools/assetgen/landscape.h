// Painting helpers for the scrolling backgrounds and set pieces that every stage's art uses:
// periodic waves, vertical gradients, ground lines and clouds.
//
// Every background cell is painted from a scene of its whole sheet, drawn in sheet coordinates and
// clipped to the cell, so neighbouring cells on a sheet always agree. Where the game lays the cells
// side by side in a fixed cycle, the sheet holds that cycle as one panorama whose features repeat
// with the cycle's length. Where cells follow each other in varying orders (the far strips of
// stages 1, 5 and 6), every strip shares the same edge columns (colour that depends on the height
// only) and keeps its landmarks inside, so any order joins without a seam.
#pragma once

#include "art.h"

#include <cmath>

namespace zx::art {

// The outline colour of backgrounds and set pieces.
inline constexpr RGB BACKDROP_INK = hex(0x0a0a12);

// One harmonic of a wave that repeats every period pixels.
inline double wave(double x, double period, int harmonic, double phase = 0) {
    return std::sin(2 * M_PI * harmonic * x / period + phase);
}

// Vertical gradient over the rectangle.
void vgrad(cairo_t* cr, double x, double y, double w, double h, RGB top, RGB bottom, double a0 = 1, double a1 = 1);

// The curve y = f(x) alone, for rims.
template <class F>
void curvePath(cairo_t* cr, double x0, double x1, F f) {
    cairo_move_to(cr, x0, f(x0));
    for (double x = x0; x <= x1 + 0.01; x += 2) cairo_line_to(cr, x, f(x));
}

// A ground line y = f(x) across [x0, x1], filled down to yBottom.
template <class F>
void groundPath(cairo_t* cr, double x0, double x1, double yBottom, F f) {
    cairo_move_to(cr, x0, yBottom);
    for (double x = x0; x <= x1 + 0.01; x += 2) cairo_line_to(cr, x, f(x));
    cairo_line_to(cr, x1, yBottom);
    cairo_close_path(cr);
}

// A soft cloud from a few puffs.
void cloud(cairo_t* cr, double cx, double cy, double w, RGB col, double alpha, Rng& rng);

// Features kept inside [x0 + margin, x0 + 160 - margin] so far strips join in any order.
double inside(double x0, Rng& rng, double margin);

// Moves the origin to the sheet's top-left corner, so that a cell paints its part of a scene drawn
// in sheet coordinates.
void toSheetOrigin(cairo_t* cr, const Cell& c);

}  // namespace zx::art

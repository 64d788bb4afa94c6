/*
 * Defines the backdrop helpers that are not templates; cloud and inside take every random value
 * from the caller's Rng.
 */
#include "landscape.h"

namespace zx::art {

void vgrad(cairo_t* cr, double x, double y, double w, double h, RGB top, RGB bottom, double a0, double a1) {
    linear(cr, 0, y, 0, y + h, top, bottom, a0, a1);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

void cloud(cairo_t* cr, double cx, double cy, double w, RGB col, double alpha, Rng& rng) {
    for (int k = 0; k < 6; ++k) {
        double x = cx + rng.range(-0.4, 0.4) * w, y = cy + rng.range(-0.12, 0.08) * w;
        glowEllipse(cr, x, y, w * rng.range(0.2, 0.32), w * rng.range(0.08, 0.14), col, alpha);
    }
}

// Rng::range never returns hi, so with margin 20 the result lies in [x0 + 20, x0 + 140).
double inside(double x0, Rng& rng, double margin) { return x0 + rng.range(margin, 160 - margin); }

void toSheetOrigin(cairo_t* cr, const Cell& c) { cairo_translate(cr, -c.sheetX, -c.sheetY); }

}  // namespace zx::art

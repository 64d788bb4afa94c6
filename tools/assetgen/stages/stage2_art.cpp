// Stage 2's art: the open sky. Its palette and title, its backdrop (far strips and near tiles, each
// cell painted from a scene of its whole sheet) and its set pieces.
#include "landscape.h"
#include "stages/stage_assets.h"

#include <cmath>

namespace zx::art::stage2 {

namespace {

void farLayer(cairo_t* cr) {
    // The sun in the top-left corner, fading to the sky colour at its edges.
    vgrad(cr, 0, 0, 160, 160, hex(0x7e8cf0), hex(0x8d9af5));
    glow(cr, 62, 58, 70, hex(0xfff6d0), 0.9);
    cairo_arc(cr, 62, 58, 20, 0, 2 * M_PI);
    setColour(cr, hex(0xfffdf0));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, 160, 160);
    linear(cr, 120, 0, 160, 0, hex(0x8d9af5), hex(0x8d9af5), 0, 1);
    cairo_fill(cr);
    cairo_restore(cr);
    // Below: a 320-pixel loop of cloud sea from y 160 to 480.
    const double P = 320;
    vgrad(cr, 0, 160, 320, 320, hex(0x8d9af5), hex(0xdfe8ff));
    for (int layer = 0; layer < 4; ++layer) {
        double base = 230 + layer * 62;
        RGB col = mix(hex(0xc8d4ff), hex(0xffffff), layer / 3.0);
        groundPath(cr, 0, 320, 480, [&](double X) {
            return base + 14 * wave(X, P, 2, layer) + 8 * wave(X, P, 5, layer * 2.0) + 5 * wave(X, P, 9, layer);
        });
        setColour(cr, col, 0.9);
        cairo_fill(cr);
    }
}

void nearLayer(cairo_t* cr) {
    const double P = 320;
    for (int layer = 0; layer < 2; ++layer) {
        auto top = [&](double X) {
            return 50 + layer * 40 + 16 * wave(X, P, 2, 1 + layer) + 9 * wave(X, P, 6, layer) + 4 * wave(X, P, 11);
        };
        groundPath(cr, 0, 320, 160, top);
        linear(cr, 0, 30, 0, 160, hex(0xffffff), layer ? hex(0xd8e2ff) : hex(0xeef2ff));
        cairo_fill(cr);
        curvePath(cr, -2, 322, top);
        setColour(cr, hex(0xb0c0f0), 0.8);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

void scenery(cairo_t* cr, const Cell& c) {
    double w = c.w, h = c.h;
    Rng rng(c.seed());
    cloud(cr, w / 2, h / 2, w * 0.9, hex(0xffffff), 0.85, rng);
}

void backdrop(cairo_t* cr, const Cell& c) {
    toSheetOrigin(cr, c);
    if (c.cut.sheet == Sheet::haikei2_1) {
        farLayer(cr);
    } else {
        nearLayer(cr);
    }
}

}  // namespace

const StageArt ART{
    // Open sky: white and sky-blue hulls, orange trim.
    .palette = {hex(0xdfe7f2), hex(0x55708f), hex(0xff8a3d), hex(0xfff07a), hex(0x5cc8ff), hex(0x4d6fe0),
                hex(0x8d9af5), hex(0xe8f0ff), hex(0x9fb2d8), hex(0xffffff)},
    .title = "OPEN SKY",
    .tagline = "Above the clouds, nowhere to hide",
    .backdrop = backdrop,
    .scenery = scenery,
    .sprite = nullptr,
};

}  // namespace zx::art::stage2

// Stage 3's art: the desert ruins. Its palette and title, its backdrop (far strips and near tiles, each
// cell painted from a scene of its whole sheet) and its set pieces.
#include "landscape.h"
#include "stages/stage_assets.h"

#include <cmath>

namespace zx::art::stage3 {

namespace {

void farLayer(cairo_t* cr) {
    const double P = 480;
    vgrad(cr, 0, 0, 480, 320, hex(0xe58f3f), hex(0xffe0a0));
    glow(cr, 330, 120, 60, hex(0xfff4c0), 0.7);
    groundPath(cr, 0, 480, 480, [&](double X) { return 300 + 14 * wave(X, P, 2) + 8 * wave(X, P, 5, 1); });
    setColour(cr, hex(0xd8945a));
    cairo_fill(cr);
    // Distant columns and a pyramid.
    Rng rng(hashSeed({3}));
    for (int m = 0; m < 7; ++m) {
        double x = rng.range(20, 460), h = rng.range(30, 70);
        cairo_rectangle(cr, x, 300 - h, 9, h + 10);
        setColour(cr, hex(0xb87a4a));
        cairo_fill(cr);
    }
    polygon(cr, {{120, 302}, {180, 220}, {240, 302}});
    linear(cr, 120, 0, 240, 0, hex(0xe0a868), hex(0xa0683a));
    cairo_fill(cr);
    groundPath(cr, 0, 480, 480, [&](double X) { return 350 + 10 * wave(X, P, 3, 2) + 6 * wave(X, P, 7); });
    linear(cr, 0, 340, 0, 480, hex(0xe7aa62), hex(0xb5783e));
    cairo_fill(cr);
}

void nearLayer(cairo_t* cr) {
    const double P = 480;
    // Sheet y 0..240 is screen y 240..480: a far dune ridge, then the near dunes.
    groundPath(cr, 0, 480, 240, [&](double X) { return 40 + 14 * wave(X, P, 3, 0.2) + 6 * wave(X, P, 7, 1); });
    linear(cr, 0, 20, 0, 240, hex(0xe6a660), hex(0xc48448));
    cairo_fill(cr);
    groundPath(cr, 0, 480, 240, [&](double X) { return 150 + 16 * wave(X, P, 2, 0.5) + 7 * wave(X, P, 5); });
    linear(cr, 0, 120, 0, 240, hex(0xf0c07a), hex(0xa86a34));
    cairo_fill(cr);
    groundPath(cr, 0, 480, 240, [&](double X) { return 200 + 8 * wave(X, P, 4, 1) + 4 * wave(X, P, 9); });
    setColour(cr, hex(0x8a5428), 0.5);
    cairo_fill(cr);
}

void scenery(cairo_t* cr, const Cell& c) {
    int image = c.column;
    double w = c.w, h = c.h;
    groundPath(cr, 0, w, h, [&](double x) { return h - 18 + 6 * std::sin(x / w * M_PI * 2 + image); });
    setColour(cr, hex(0xd9a45c));
    cairo_fill(cr);
    for (int k = 0; k < 2; ++k) {
        double x = 20 + k * 70 + image * 4;
        cairo_rectangle(cr, x, 30 + k * 10 + (image % 2) * 12, 14, h - 50);
        cairo_rectangle(cr, x + 44, 30 + k * 10, 14, h - 50);
        linear(cr, x, 0, x + 58, 0, hex(0xf0c890), hex(0x9a6a3a));
        cairo_fill(cr);
        cairo_arc(cr, x + 29, 30 + k * 10 + 8, 29, M_PI, 2 * M_PI);
        cairo_set_line_width(cr, 10);
        setColour(cr, hex(0xc89060));
        cairo_stroke(cr);
    }
}

void backdrop(cairo_t* cr, const Cell& c) {
    toSheetOrigin(cr, c);
    if (c.cut.sheet == Sheet::haikei3_1) {
        farLayer(cr);
    } else {
        nearLayer(cr);
    }
}

}  // namespace

const StageArt ART{
    // Desert ruins: ochre and olive, turquoise lamps.
    .palette = {hex(0xb58a4c), hex(0x4f3a1e), hex(0x6f7d3c), hex(0x3ff0d0), hex(0x9af7e6), hex(0xe7a04f),
                hex(0xffd58e), hex(0xd9a45c), hex(0x8a5a2b), hex(0xfff0c8)},
    .title = "SAND RUINS",
    .tagline = "Old stones remember older wars",
    .backdrop = backdrop,
    .scenery = scenery,
    .sprite = nullptr,
};

}  // namespace zx::art::stage3

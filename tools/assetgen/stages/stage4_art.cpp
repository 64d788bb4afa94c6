// Stage 4's art: the ocean fleet. Its palette and title, its backdrop (far strips and near tiles, each
// cell painted from a scene of its whole sheet) and its set pieces.
#include "landscape.h"
#include "stages/stage_assets.h"

namespace zx::art::stage4 {

namespace {

void farLayer(cairo_t* cr) {
    const double P = 480;
    vgrad(cr, 0, 0, 480, 260, hex(0x0c2440), hex(0x5a8ab8));
    vgrad(cr, 0, 260, 480, 220, hex(0x2a6a9a), hex(0x0a2a48));
    Rng rng(hashSeed({4}));
    for (int m = 0; m < 5; ++m) {  // a distant fleet
        double x = 20 + m * 96, w = rng.range(50, 70);
        polygon(cr, {{x, 262}, {x + 6, 252}, {x + w - 6, 252}, {x + w, 262}});
        setColour(cr, hex(0x1a3048));
        cairo_fill(cr);
        cairo_rectangle(cr, x + w * 0.35, 240, w * 0.25, 12);
        cairo_fill(cr);
        glow(cr, x + w * 0.5, 238, 3, hex(0xffc04d), 0.9);
    }
    for (int m = 0; m < 80; ++m) {
        double y = rng.range(266, 476), x = rng.range(2, P - 20);
        cairo_rectangle(cr, x, y, rng.range(6, 18), 1.5);
        setColour(cr, hex(0xb8d8f0), 0.25);
        cairo_fill(cr);
    }
}

void nearLayer(cairo_t* cr) {
    const double P = 240;
    for (int layer = 0; layer < 2; ++layer) {
        auto top = [&](double X) { return 420 + layer * 26 + 10 * wave(X, P, 2, layer * 1.7) + 5 * wave(X, P, 5, layer); };
        groundPath(cr, 0, 240, 480, top);
        linear(cr, 0, 400, 0, 480, layer ? hex(0x1f5f8b) : hex(0x4f96c8), hex(0x0c2a44), 0.95, 1);
        cairo_fill(cr);
        curvePath(cr, -2, 242, top);
        setColour(cr, hex(0xe0f4ff), 0.7);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

void scenery(cairo_t* cr, const Cell& c) {
    int image = c.column;
    double w = c.w, h = c.h;
    const Palette& p = ART.palette;
    if (image == 2) {
        roundRect(cr, w * 0.35, 10, w * 0.3, h - 14, 6);
        metal(cr, p.hull, 10, h, BACKDROP_INK, 1.5);
        glow(cr, w / 2, 14, 10, p.glow, 0.9);
    } else {
        double t = image >= 3 ? (image - 3) / 5.0 : 0;
        polygon(cr, {{4, h * 0.55}, {w * 0.08, h * 0.95}, {w * 0.92, h * 0.95}, {w - 4, h * 0.55}});
        metal(cr, p.hullDark, h * 0.55, h * 0.95, BACKDROP_INK, 1.6);
        cairo_rectangle(cr, w * 0.06, h * 0.55, w * 0.88, h * 0.08);
        setColour(cr, p.trim);
        cairo_fill(cr);
        roundRect(cr, w * 0.55, h * 0.2, w * 0.2, h * 0.36, 4);
        metal(cr, p.hull, h * 0.2, h * 0.56, BACKDROP_INK, 1.2);
        for (int k = 0; k < 4; ++k) glow(cr, w * (0.15 + k * 0.2), h * 0.72, 3, p.glow, (k + image) % 2 ? 0.9 : 0.3);
        glowEllipse(cr, w * 0.1, h * 0.94, w * 0.12 * (1 + t), 5, hex(0xe0f4ff), 0.7);
    }
}

void backdrop(cairo_t* cr, const Cell& c) {
    toSheetOrigin(cr, c);
    if (c.cut.sheet == Sheet::haikei4_1) {
        farLayer(cr);
    } else {
        nearLayer(cr);
    }
}

}  // namespace

const StageArt ART{
    // Ocean fleet: naval grey, red waterline, sodium lamps.
    .palette = {hex(0x7d8c99), hex(0x2e3944), hex(0xc23b3b), hex(0xffc04d), hex(0x9fd8ff), hex(0x16395c),
                hex(0x4f86b8), hex(0x1f5f8b), hex(0x0c2a44), hex(0xb8d8f0)},
    .title = "IRON FLEET",
    .tagline = "A wall of steel on the open ocean",
    .backdrop = backdrop,
    .scenery = scenery,
    .sprite = nullptr,
};

}  // namespace zx::art::stage4

// Stage 5's art: the industrial night. Its palette and title, its backdrop (far strips and near tiles, each
// cell painted from a scene of its whole sheet) and its set pieces.
#include "landscape.h"
#include "stages/stage_assets.h"

#include <cmath>

namespace zx::art::stage5 {

namespace {

void sky(cairo_t* cr) {
    const double P = 480;
    vgrad(cr, 0, 0, 480, 360, hex(0x0b0d1e), hex(0x3a2060));
    Rng rng(hashSeed({5}));
    for (int m = 0; m < 60; ++m) {
        double x = rng.range(0, P), y = rng.range(0, 220);
        cairo_arc(cr, x, y, rng.range(0.5, 1.3), 0, 2 * M_PI);
        setColour(cr, hex(0xffffff), rng.range(0.3, 0.9));
        cairo_fill(cr);
    }
    glow(cr, 300, 80, 26, hex(0xfff0ff), 0.6);
    // Glowing smog low down, the same in every column.
    vgrad(cr, 0, 250, 480, 110, hex(0x3a2060), hex(0xa040a0), 0, 0.5);
}

void skyline(cairo_t* cr) {
    // Strips 3 to 6 at sheet y 352..512: towers inside, the same low wall at every edge.
    for (int k = 0; k < 4; ++k) {
        double x0 = 160 * k;
        cairo_save(cr);
        cairo_rectangle(cr, x0, 352, 160, 160);
        cairo_clip(cr);
        Rng rng(hashSeed({55, k}));
        for (int m = 0; m < 5; ++m) {
            double x = inside(x0, rng, 14), w = rng.range(14, 30), h = rng.range(40, 120);
            cairo_rectangle(cr, x - w / 2, 512 - h, w, h);
            setColour(cr, hex(0x1a1428));
            cairo_fill(cr);
            for (int n = 0; n < 5; ++n) {
                cairo_rectangle(cr, x - w / 2 + 3 + rng.range(0, w - 8), 512 - h + 6 + n * 16, 3, 3);
                setColour(cr, hex(0xffd060), 0.8);
                cairo_fill(cr);
            }
        }
        if (k == 2) {  // strip 5: a smokestack with a flame
            cairo_rectangle(cr, x0 + 70, 380, 16, 132);
            setColour(cr, hex(0x221a30));
            cairo_fill(cr);
            glow(cr, x0 + 78, 376, 16, hex(0xff7030), 0.9);
        }
        cairo_rectangle(cr, x0, 472, 160, 40);
        setColour(cr, hex(0x120e1c));
        cairo_fill(cr);
        cairo_rectangle(cr, x0, 472, 160, 2);
        setColour(cr, hex(0xff4fd8), 0.6);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void nearLayer(cairo_t* cr) {
    // Six 80x160 tiles in a 480 loop at screen y 320..480.
    cairo_rectangle(cr, 0, 100, 480, 60);
    linear(cr, 0, 100, 0, 160, hex(0x3a3c48), hex(0x15161c));
    cairo_fill(cr);
    for (int k = 0; k < 12; ++k) {  // girders
        double x = k * 40;
        polygon(cr, {{x, 100}, {x + 4, 100}, {x + 40, 62}, {x + 36, 62}});
        setColour(cr, hex(0x5d6270));
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, 58, 480, 6);
    setColour(cr, hex(0x6a707e));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 96, 480, 8);
    setColour(cr, hex(0xf2c230));
    cairo_fill(cr);
    for (int k = 0; k < 24; ++k) {
        polygon(cr, {{k * 20.0, 104}, {k * 20.0 + 10, 96}, {k * 20.0 + 16, 96}, {k * 20.0 + 6, 104}});
        setColour(cr, hex(0x1f2129));
        cairo_fill(cr);
    }
    for (int k = 0; k < 3; ++k) {  // pipes
        roundRect(cr, 0, 118 + k * 12, 480, 7, 3);
        linear(cr, 0, 118 + k * 12, 0, 125 + k * 12, hex(0x9aa0b0), hex(0x3a3c48));
        cairo_fill(cr);
    }
}

void scenery(cairo_t* cr, const Cell& c) {
    int image = c.column;
    double w = c.w, h = c.h;
    roundRect(cr, 0, h * 0.55, w, h * 0.22, 5);
    metal(cr, hex(0x7a8090), h * 0.55, h * 0.77, BACKDROP_INK, 1.3);
    double x = 20 + (image * 23) % 100;
    cairo_rectangle(cr, x, 4, 8, h * 0.55);
    setColour(cr, hex(0xf2c230));
    cairo_fill(cr);
    cairo_rectangle(cr, x - 20, 4, 60, 6);
    cairo_fill(cr);
    glow(cr, x + 4, 8, 5, hex(0xff4fd8), 0.9);
}

void backdrop(cairo_t* cr, const Cell& c) {
    toSheetOrigin(cr, c);
    if (c.cut.sheet == Sheet::haikei5_1) {
        cairo_save(cr);
        cairo_rectangle(cr, 0, 0, 480, 352);
        cairo_clip(cr);
        sky(cr);
        cairo_restore(cr);
        skyline(cr);
    } else {
        nearLayer(cr);
    }
}

}  // namespace

const StageArt ART{
    // Industrial night: dark steel, hazard yellow, magenta lamps.
    .palette = {hex(0x5d6270), hex(0x1f2129), hex(0xf2c230), hex(0xff4fd8), hex(0xff9af0), hex(0x0b0d1e),
                hex(0x2a2150), hex(0x2b2d36), hex(0x121319), hex(0x6a5a9a)},
    .title = "NIGHT WORKS",
    .tagline = "The furnaces never sleep",
    .backdrop = backdrop,
    .scenery = scenery,
    .sprite = nullptr,
};

}  // namespace zx::art::stage5

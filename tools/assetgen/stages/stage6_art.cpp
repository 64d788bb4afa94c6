// Stage 6's art: the space fortress. Its palette and title, its backdrop (far strips and near tiles, each
// cell painted from a scene of its whole sheet) and its set pieces.
#include "landscape.h"
#include "stages/stage_assets.h"

#include <cmath>

namespace zx::art::stage6 {

namespace {

void starfield(cairo_t* cr, double x0, double w, double h, uint64_t seed, int count) {
    Rng rng(seed);
    for (int m = 0; m < count; ++m) {
        double x = x0 + rng.range(4, w - 4), y = rng.range(0, h);
        cairo_arc(cr, x, y, rng.range(0.4, 1.4), 0, 2 * M_PI);
        setColour(cr, mix(hex(0xffffff), hex(0x9f8cff), rng.uniform()), rng.range(0.4, 1));
        cairo_fill(cr);
    }
}

// Fortress wall bands shared by every stage-6 strip edge: floor and ceiling girders.
void fortressBands(cairo_t* cr, double x0, double w) {
    vgrad(cr, x0, 0, w, 70, hex(0x2c2350), hex(0x15102a));
    vgrad(cr, x0, 400, w, 80, hex(0x15102a), hex(0x3a3260));
    cairo_rectangle(cr, x0, 68, w, 3);
    cairo_rectangle(cr, x0, 400, w, 3);
    setColour(cr, hex(0x45e3ff), 0.7);
    cairo_fill(cr);
}

void farLayer(cairo_t* cr, Sheet sheet) {
    if (sheet == Sheet::haikei6_1) {
        const double starts[4] = {0, 160, 321, 481};
        for (int k = 0; k < 4; ++k) {
            double x0 = starts[k];
            vgrad(cr, x0, 0, 160, 480, hex(0x05040f), hex(0x120a30));
            starfield(cr, x0, 160, 480, hashSeed({6, k}), 50);
            fortressBands(cr, x0, 160);
            cairo_save(cr);
            cairo_rectangle(cr, x0 + 10, 70, 140, 330);
            cairo_clip(cr);
            if (k < 2) {  // ribs of the outer hull
                for (int m = 0; m < 2; ++m) {
                    roundRect(cr, x0 + 30 + m * 70, 70, 30, 330, 6);
                    linear(cr, x0 + 30 + m * 70, 0, x0 + 60 + m * 70, 0, hex(0x3a3260), hex(0x1a1438));
                    fillOutline(cr, hex(0x8574b8), 1.2);
                    glow(cr, x0 + 45 + m * 70, 235, 6, hex(0x6dfcff), 0.9);
                }
            } else {  // the inner gate
                glow(cr, x0 + 80, 235, 60, hex(0x8f7cff), 0.5);
                roundRect(cr, x0 + 40, 120, 80, 230, 30);
                setColour(cr, hex(0x0a0618));
                fillOutline(cr, hex(0x45e3ff), 2);
            }
            cairo_restore(cr);
        }
    } else {  // the core hall, a 480 loop
        vgrad(cr, 0, 0, 480, 480, hex(0x05040f), hex(0x120a30));
        starfield(cr, 0, 480, 480, hashSeed({66}), 60);
        fortressBands(cr, 0, 480);
        for (int m = 0; m < 3; ++m) {
            double x = 80 + m * 160;
            glow(cr, x, 235, 70, hex(0x6dfcff), 0.25);
            cairo_arc(cr, x, 235, 40, 0, 2 * M_PI);
            setColour(cr, hex(0x45e3ff), 0.8);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
    }
}

void nearLayer(cairo_t* cr) {
    // Tiles 1-5 (80x240, top row), 6-10 (80x160, y 240) and the gate 11-12 (x 400).
    for (int k = 0; k < 5; ++k) {  // tall wall: screen y 240..480
        double x = k * 80;
        vgrad(cr, x, 40, 80, 200, hex(0x3a3260), hex(0x15102a));
        cairo_rectangle(cr, x, 40, 80, 3);
        setColour(cr, hex(0x45e3ff));
        cairo_fill(cr);
        for (int m = 0; m < 3; ++m) {
            roundRect(cr, x + 12, 70 + m * 50, 56, 30, 5);
            setColour(cr, hex(0x241c48));
            fillOutline(cr, hex(0x8574b8), 1);
            glow(cr, x + 40, 85 + m * 50, 5, hex(0x6dfcff), 0.8);
        }
    }
    for (int k = 0; k < 5; ++k) {  // floor: screen y 320..480
        double x = k * 80;
        vgrad(cr, x, 240 + 80, 80, 80, hex(0x3a3260), hex(0x15102a));
        cairo_rectangle(cr, x, 320, 80, 3);
        setColour(cr, hex(0x45e3ff));
        cairo_fill(cr);
        roundRect(cr, x + 10, 340, 60, 20, 4);
        setColour(cr, hex(0x241c48));
        fillOutline(cr, hex(0x8574b8), 1);
    }
    for (int k = 0; k < 2; ++k) {  // the gate
        double y = k * 160;
        vgrad(cr, 400, y + 80, 80, 80, hex(0x4a3a80), hex(0x15102a));
        roundRect(cr, 410, y + 90, 60, 60, 8);
        setColour(cr, hex(0x0a0618));
        fillOutline(cr, hex(0x45e3ff), 2);
        glow(cr, 440, y + 120, 18, hex(0x6dfcff), 0.8);
    }
}

void scenery(cairo_t* cr, const Cell& c) {
    int image = c.column;
    double w = c.w, h = c.h;
    if (image <= 4) {
        cairo_rectangle(cr, 0, 6, w, h - 12);
        linear(cr, 0, 6, 0, h - 6, hex(0x8574b8), hex(0x2c2350));
        cairo_fill(cr);
        for (int k = 0; k < 8; ++k) glow(cr, 10 + k * 20, h / 2, 3, hex(0x6dfcff), (k + image) % 2 ? 1 : 0.3);
    } else {
        int kind = (image - 21) / 4, frame = (image - 21) % 4;
        double phase = frame == 3 ? 1 : frame;
        double cx = w / 2, cy = h / 2;
        glow(cr, cx, cy, 34, mix(hex(0x45e3ff), hex(0xc7a6ff), kind / 3.0), 0.5);
        star(cr, cx, cy, 26, 16, 4 + kind, phase * 0.3);
        metal(cr, ART.palette.hull, cy - 26, cy + 26, BACKDROP_INK, 1.5);
        cairo_arc(cr, cx, cy, 8 + phase * 2, 0, 2 * M_PI);
        setColour(cr, hex(0x6dfcff));
        cairo_fill(cr);
    }
}

void backdrop(cairo_t* cr, const Cell& c) {
    if (c.cut.sheet == Sheet::stage6data) {  // the beacon over the last far column
        glow(cr, c.w / 2, c.h / 2, c.w / 2, hex(0x6dfcff), 0.8);
        star(cr, c.w / 2, c.h / 2, c.w / 2 - 4, 5, 4, 0);
        setColour(cr, hex(0xffffff));
        cairo_fill(cr);
        return;
    }
    toSheetOrigin(cr, c);
    if (c.cut.sheet == Sheet::haikei6_2) {
        nearLayer(cr);
    } else {
        farLayer(cr, c.cut.sheet);
    }
}

}  // namespace

const StageArt ART{
    // Space fortress: violet alloy, cyan lights.
    .palette = {hex(0x8574b8), hex(0x2c2350), hex(0x45e3ff), hex(0x6dfcff), hex(0xc7a6ff), hex(0x05040f),
                hex(0x1a1040), hex(0x3a3260), hex(0x15102a), hex(0x8f7cff)},
    .title = "THE FORTRESS",
    .tagline = "Into the heart of ZEPHRONAX",
    .backdrop = backdrop,
    .scenery = scenery,
    .sprite = nullptr,
};

}  // namespace zx::art::stage6

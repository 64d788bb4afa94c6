// Art: the scrolling backgrounds and the set pieces.
//
// Every background cell is painted from a scene of its whole sheet, drawn in sheet coordinates and
// clipped to the cell, so neighbouring cells on a sheet always agree. Where the game lays the cells
// side by side in a fixed cycle, the sheet holds that cycle as one panorama whose features repeat
// with the cycle's length. Where cells follow each other in varying orders (the far strips of
// stages 1, 5 and 6), every strip shares the same edge columns (colour that depends on the height
// only) and keeps its landmarks inside, so any order joins without a seam.
#include "art.h"

#include <algorithm>
#include <cmath>

namespace zx::art {
namespace {

const RGB INK = hex(0x0a0a12);

double wave(double x, double period, int harmonic, double phase = 0) {
    return std::sin(2 * M_PI * harmonic * x / period + phase);
}

// Vertical gradient over the rectangle.
void vgrad(cairo_t* cr, double x, double y, double w, double h, RGB top, RGB bottom, double a0 = 1, double a1 = 1) {
    linear(cr, 0, y, 0, y + h, top, bottom, a0, a1);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

// A ground line y = f(x) across [x0, x1], filled down to yBottom.
// The curve y = f(x) alone, for rims.
template <class F>
void curvePath(cairo_t* cr, double x0, double x1, F f) {
    cairo_move_to(cr, x0, f(x0));
    for (double x = x0; x <= x1 + 0.01; x += 2) cairo_line_to(cr, x, f(x));
}

template <class F>
void groundPath(cairo_t* cr, double x0, double x1, double yBottom, F f) {
    cairo_move_to(cr, x0, yBottom);
    for (double x = x0; x <= x1 + 0.01; x += 2) cairo_line_to(cr, x, f(x));
    cairo_line_to(cr, x1, yBottom);
    cairo_close_path(cr);
}

// A soft cloud from a few puffs.
void cloud(cairo_t* cr, double cx, double cy, double w, RGB col, double alpha, Rng& rng) {
    for (int k = 0; k < 6; ++k) {
        double x = cx + rng.range(-0.4, 0.4) * w, y = cy + rng.range(-0.12, 0.08) * w;
        glowEllipse(cr, x, y, w * rng.range(0.2, 0.32), w * rng.range(0.08, 0.14), col, alpha);
    }
}

// Features kept inside [x0 + margin, x0 + 160 - margin] so strips join in any order.
double inside(double x0, Rng& rng, double margin) { return x0 + rng.range(margin, 160 - margin); }

// ---- Stage 1: coast at dawn ----

void stage1Far(cairo_t* cr) {
    for (int k = 0; k < 5; ++k) {
        double x0 = 160 * k;
        vgrad(cr, x0, 0, 160, 300, hex(0x2d2f6e), hex(0xffb48a));
        vgrad(cr, x0, 300, 160, 180, hex(0x3a8a96), hex(0x0f3b48));
        cairo_rectangle(cr, x0, 298, 160, 3);
        setColour(cr, hex(0xffe0b0), 0.8);
        cairo_fill(cr);
        Rng rng(hashSeed({1, k}));
        cairo_save(cr);
        cairo_rectangle(cr, x0 + 8, 0, 144, 480);
        cairo_clip(cr);
        for (int m = 0; m < 3; ++m) cloud(cr, inside(x0, rng, 45), rng.range(60, 230), 80, hex(0xffd0c0), 0.45, rng);
        switch (k) {
            case 0:  // the rising sun
                glow(cr, x0 + 80, 290, 70, hex(0xffd080), 0.8);
                cairo_arc(cr, x0 + 80, 296, 26, M_PI, 2 * M_PI);
                setColour(cr, hex(0xfff2c0));
                cairo_fill(cr);
                for (int m = 0; m < 8; ++m) {
                    cairo_rectangle(cr, x0 + 80 - 30 + m * 3, 305 + m * 12, 60 - m * 6, 2);
                    setColour(cr, hex(0xffe0a0), 0.6 - m * 0.06);
                    cairo_fill(cr);
                }
                break;
            case 2: case 4: {  // an island, a lighthouse on the last
                double cx = x0 + 80;
                cairo_move_to(cr, cx - 60, 300);
                cairo_curve_to(cr, cx - 40, 270, cx + 20, 262, cx + 60, 300);
                setColour(cr, hex(0x3a3258));
                cairo_fill(cr);
                if (k == 4) {
                    polygon(cr, {{cx - 4, 270}, {cx + 4, 270}, {cx + 3, 236}, {cx - 3, 236}});
                    setColour(cr, hex(0xe8e0f0));
                    cairo_fill(cr);
                    glow(cr, cx, 234, 12, hex(0xfff0a0), 0.9);
                }
                break;
            }
            case 3:  // a sea stack
                polygon(cr, {{x0 + 60, 300}, {x0 + 70, 240}, {x0 + 88, 232}, {x0 + 98, 300}});
                setColour(cr, hex(0x4a3a60));
                cairo_fill(cr);
                break;
            default: break;
        }
        for (int m = 0; m < 30; ++m) {
            double y = rng.range(305, 470);
            cairo_rectangle(cr, inside(x0, rng, 14), y, rng.range(4, 14), 1.5);
            setColour(cr, hex(0xffe8c8), 0.35 * (1 - (y - 300) / 200));
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
}

// The beach: a 640-pixel loop of columns laid out group by group on the sheet.
void stage1Near(cairo_t* cr) {
    const double P = 640;
    auto shore = [&](double X) { return 380 + 22 * wave(X, P, 1) + 9 * wave(X, P, 3, 1.3) + 4 * wave(X, P, 7); };
    for (int g = 0; g < 8; ++g) {
        double sx = g < 6 ? 80 * g : 80 * (g - 6), sy = g < 6 ? 0 : 240;
        cairo_save(cr);
        cairo_rectangle(cr, sx, sy, 80, 240);
        cairo_clip(cr);
        cairo_translate(cr, sx - 80 * g, sy - 240);  // panorama x, screen y
        double X0 = 80 * g - 4, X1 = 80 * g + 84;
        // Wave crests on the open water, closer than the far sea.
        for (int m = 0; m < 64; ++m) {
            Rng rng(hashSeed({12, m}));
            double X = 10 * m, y = rng.range(246, 340), len = rng.range(12, 26);
            if (X + len < X0 || X > X1) continue;
            cairo_move_to(cr, X, y);
            cairo_curve_to(cr, X + len * 0.3, y - 3, X + len * 0.7, y - 3, X + len, y);
            setColour(cr, hex(0xeaf8ff), 0.75);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        groundPath(cr, X0, X1, 480, [&](double X) { return shore(X) - 6; });
        setColour(cr, hex(0xe8f8ff), 0.75);
        cairo_fill(cr);
        groundPath(cr, X0, X1, 480, shore);
        linear(cr, 0, 340, 0, 480, hex(0xf2cf95), hex(0xa8743e));
        cairo_fill(cr);
        groundPath(cr, X0, X1, 480, [&](double X) { return 452 + 6 * wave(X, P, 5); });
        setColour(cr, hex(0x6a4a2a), 0.6);
        cairo_fill(cr);
        for (int m = 0; m < 40; ++m) {
            Rng rng(hashSeed({11, m}));
            double X = rng.range(0, P), Y = rng.range(0, 1);
            for (double px : {X - P, X, X + P}) {
                if (px < X0 - 10 || px > X1 + 10) continue;
                double y = shore(px) + 12 + Y * (470 - shore(px) - 12);
                ellipse(cr, px, y, rng.range(2, 6), rng.range(1.5, 3.5));
                setColour(cr, hex(0x7a5a3a), 0.7);
                cairo_fill(cr);
            }
        }
        cairo_restore(cr);
    }
}

// ---- Stage 2: open sky ----

void stage2Far(cairo_t* cr) {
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

void stage2Near(cairo_t* cr) {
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

// ---- Stage 3: desert ruins ----

void stage3Far(cairo_t* cr) {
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

void stage3Near(cairo_t* cr) {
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

// ---- Stage 4: ocean fleet ----

void stage4Far(cairo_t* cr) {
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

void stage4Near(cairo_t* cr) {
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

// ---- Stage 5: industrial night ----

void stage5Sky(cairo_t* cr) {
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

void stage5Skyline(cairo_t* cr) {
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

void stage5Near(cairo_t* cr) {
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

// ---- Stage 6: space fortress ----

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

void stage6Far(cairo_t* cr, Sheet sheet) {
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

void stage6Near(cairo_t* cr) {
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

void sheetScene(cairo_t* cr, Sheet s) {
    switch (s) {
        case Sheet::haikei1_1: stage1Far(cr); break;
        case Sheet::haikei1_2: stage1Near(cr); break;
        case Sheet::haikei2_1: stage2Far(cr); break;
        case Sheet::haikei2_2: stage2Near(cr); break;
        case Sheet::haikei3_1: stage3Far(cr); break;
        case Sheet::haikei3_2: stage3Near(cr); break;
        case Sheet::haikei4_1: stage4Far(cr); break;
        case Sheet::haikei4_2: stage4Near(cr); break;
        case Sheet::haikei5_1:
            cairo_save(cr);
            cairo_rectangle(cr, 0, 0, 480, 352);
            cairo_clip(cr);
            stage5Sky(cr);
            cairo_restore(cr);
            stage5Skyline(cr);
            break;
        case Sheet::haikei5_2: stage5Near(cr); break;
        case Sheet::haikei6_1: case Sheet::haikei6_3: stage6Far(cr, s); break;
        case Sheet::haikei6_2: stage6Near(cr); break;
        default: break;
    }
}

// ---- Set pieces ----

void bunker(cairo_t* cr, double w, double h, int image, const Palette& p) {
    bool wreck = image % 2 == 0;
    double base = h - 4;
    polygon(cr, {{3, base}, {8, base - 26}, {w - 8, base - 26}, {w - 3, base}});
    metal(cr, wreck ? darken(p.hull, 0.5) : p.hull, base - 26, base, INK, 1.3);
    if (!wreck) {
        cairo_save(cr);
        cairo_translate(cr, w / 2, base - 26);
        cairo_rotate(cr, -2.4 + image * 0.08);
        roundRect(cr, 0, -3, 22, 6, 2);
        metal(cr, p.hullDark, -3, 3, INK, 1);
        cairo_restore(cr);
        ellipse(cr, w / 2, base - 26, 10, 7);
        metal(cr, p.hullDark, base - 33, base - 19, INK, 1.2);
        glow(cr, w / 2 + 6, base - 14, 3, p.glow, 0.9);
    } else {
        polygon(cr, {{10, base - 26}, {18, base - 36}, {24, base - 28}, {32, base - 40}, {38, base - 26}});
        setColour(cr, darken(p.hullDark, 0.3));
        cairo_fill(cr);
        glow(cr, w / 2, base - 34, 12, hex(0xff7020), 0.7);
        glow(cr, w / 2 + 4, base - 50, 14, hex(0x504848), 0.6);
    }
}

void lighthouse(cairo_t* cr, double w, double h, bool falling) {
    cairo_save(cr);
    if (falling) {
        cairo_translate(cr, w / 2, h);
        cairo_rotate(cr, -0.35);
        cairo_translate(cr, -w / 2, -h);
    }
    polygon(cr, {{w / 2 - 16, h - 2}, {w / 2 - 9, 26}, {w / 2 + 9, 26}, {w / 2 + 16, h - 2}});
    linear(cr, w / 2 - 16, 0, w / 2 + 16, 0, hex(0xffffff), hex(0xa0a0b8));
    fillOutline(cr, INK, 1.5);
    for (int k = 0; k < 3; ++k) {
        cairo_rectangle(cr, w / 2 - 14 + k * 1.5, 44 + k * 24, 28 - k * 3, 8);
        setColour(cr, hex(0xe0566b));
        cairo_fill(cr);
    }
    roundRect(cr, w / 2 - 11, 12, 22, 16, 3);
    glassFill(cr, hex(0xffe080), w / 2 - 11, 12, w / 2 + 11, 28);
    glow(cr, w / 2, 20, falling ? 10 : 22, hex(0xfff0a0), 0.9);
    polygon(cr, {{w / 2 - 13, 12}, {w / 2, 2}, {w / 2 + 13, 12}});
    setColour(cr, hex(0x303048));
    cairo_fill(cr);
    cairo_restore(cr);
}

void paintScenery(cairo_t* cr, const Cell& c) {
    const Palette& p = stagePalette(c.stage);
    int image = c.column;
    double w = c.w, h = c.h;
    Rng rng(c.seed());
    switch (c.stage) {
        case 1:
            if (image >= 19) lighthouse(cr, w, h, image == 20);
            else bunker(cr, w, h, image, p);
            break;
        case 2:
            cloud(cr, w / 2, h / 2, w * 0.9, hex(0xffffff), 0.85, rng);
            break;
        case 3: {  // ruined arches on a dune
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
            break;
        }
        case 4: {  // ships and towers on the sea
            if (image == 2) {
                roundRect(cr, w * 0.35, 10, w * 0.3, h - 14, 6);
                metal(cr, p.hull, 10, h, INK, 1.5);
                glow(cr, w / 2, 14, 10, p.glow, 0.9);
            } else {
                double t = image >= 3 ? (image - 3) / 5.0 : 0;
                polygon(cr, {{4, h * 0.55}, {w * 0.08, h * 0.95}, {w * 0.92, h * 0.95}, {w - 4, h * 0.55}});
                metal(cr, p.hullDark, h * 0.55, h * 0.95, INK, 1.6);
                cairo_rectangle(cr, w * 0.06, h * 0.55, w * 0.88, h * 0.08);
                setColour(cr, p.trim);
                cairo_fill(cr);
                roundRect(cr, w * 0.55, h * 0.2, w * 0.2, h * 0.36, 4);
                metal(cr, p.hull, h * 0.2, h * 0.56, INK, 1.2);
                for (int k = 0; k < 4; ++k) glow(cr, w * (0.15 + k * 0.2), h * 0.72, 3, p.glow, (k + image) % 2 ? 0.9 : 0.3);
                glowEllipse(cr, w * 0.1, h * 0.94, w * 0.12 * (1 + t), 5, hex(0xe0f4ff), 0.7);
            }
            break;
        }
        case 5: {  // pipes and cranes
            roundRect(cr, 0, h * 0.55, w, h * 0.22, 5);
            metal(cr, hex(0x7a8090), h * 0.55, h * 0.77, INK, 1.3);
            double x = 20 + (image * 23) % 100;
            cairo_rectangle(cr, x, 4, 8, h * 0.55);
            setColour(cr, hex(0xf2c230));
            cairo_fill(cr);
            cairo_rectangle(cr, x - 20, 4, 60, 6);
            cairo_fill(cr);
            glow(cr, x + 4, 8, 5, hex(0xff4fd8), 0.9);
            break;
        }
        default: {  // stage 6 rails and lattice nodes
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
                metal(cr, stagePalette(6).hull, cy - 26, cy + 26, INK, 1.5);
                cairo_arc(cr, cx, cy, 8 + phase * 2, 0, 2 * M_PI);
                setColour(cr, hex(0x6dfcff));
                cairo_fill(cr);
            }
            break;
        }
    }
}

}  // namespace

void paintBackground(cairo_t* cr, const Cell& c) {
    if (c.role() == Role::scenery) {
        paintScenery(cr, c);
        return;
    }
    if (c.cut.sheet == Sheet::stage6data) {  // the beacon over the last far column
        glow(cr, c.w / 2, c.h / 2, c.w / 2, hex(0x6dfcff), 0.8);
        star(cr, c.w / 2, c.h / 2, c.w / 2 - 4, 5, 4, 0);
        setColour(cr, hex(0xffffff));
        cairo_fill(cr);
        return;
    }
    cairo_translate(cr, -c.sheetX, -c.sheetY);
    sheetScene(cr, c.cut.sheet);
}

}  // namespace zx::art

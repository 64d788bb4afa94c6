// Stage 3's art: the desert ruins. Its palette and title, its backdrop (far strips and near tiles, each
// cell painted from a scene of its whole sheet) and its set pieces.
#include "landscape.h"
#include "stages/stage3_sprites.h"
#include "stages/stage_assets.h"

#include <cmath>

namespace zx::art::stage3 {

namespace {

// A fluted column standing in the distance, its top broken off unless it keeps its capital.
void column(cairo_t* cr, double x, double base, double height, double width, RGB stone, bool capital) {
    cairo_rectangle(cr, x, base - height, width, height);
    linear(cr, x, 0, x + width, 0, lighten(stone, 0.25), darken(stone, 0.25));
    cairo_fill(cr);
    if (capital) {
        cairo_rectangle(cr, x - width * 0.35, base - height - width * 0.5, width * 1.7, width * 0.5);
        setColour(cr, lighten(stone, 0.1));
        cairo_fill(cr);
    } else {
        polygon(cr, {{x, base - height}, {x + width * 0.4, base - height - width * 0.7}, {x + width, base - height - 1}});
        setColour(cr, stone);
        cairo_fill(cr);
    }
}

// The far layer, 480 wide and looping: a hot sky with streaks of high cloud, the glare of a sun
// high above the screen, a line of mesas, the ruins of a city and a pyramid on the horizon, and the
// first dunes. The layer is narrower than the screen, so it holds no sun disc: two would show.
void farLayer(cairo_t* cr) {
    const double P = 480;
    vgrad(cr, 0, 0, 480, 330, hex(0xd8703a), hex(0xffe2a4));
    Rng sky(hashSeed({3, 1}));
    for (int m = 0; m < 9; ++m) {
        double x = sky.range(30, 450), y = sky.range(40, 190), len = sky.range(40, 90);
        glowEllipse(cr, x, y, len, sky.range(3, 6), hex(0xfff0d0), 0.35);
    }
    // The glare of the sun above the top edge, even across the loop.
    vgrad(cr, 0, 0, 480, 140, hex(0xfff4c0), hex(0xfff4c0), 0.5, 0.0);
    // Mesas, flat-topped, in the haze.
    groundPath(cr, 0, 480, 480, [&](double X) {
        double t = std::fmod(X, P) / P;
        double mesa = t > 0.08 && t < 0.3 ? 240 : t > 0.55 && t < 0.7 ? 252 : 276;
        return mesa + 3 * wave(X, P, 9);
    });
    setColour(cr, hex(0xc98a62), 0.8);
    cairo_fill(cr);
    // The ruined city: columns, an arch and the pyramid.
    const RGB stone = hex(0xa8704a);
    Rng rng(hashSeed({3}));
    for (int m = 0; m < 9; ++m) {
        double x = 20 + m * 50 + rng.range(-8, 8), h = rng.range(22, 58);
        column(cr, x, 300, h, 7, stone, m % 3 == 0);
    }
    polygon(cr, {{120, 302}, {180, 218}, {240, 302}});
    linear(cr, 120, 0, 240, 0, hex(0xe6ae6e), hex(0x9a6234));
    cairo_fill(cr);
    for (int k = 1; k < 6; ++k) {
        cairo_move_to(cr, 180 - 60 * k / 6.0, 218 + 84 * k / 6.0);
        cairo_line_to(cr, 180 + 60 * k / 6.0, 218 + 84 * k / 6.0);
    }
    setColour(cr, hex(0x7a4a28), 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_arc(cr, 395, 300, 22, M_PI, 2 * M_PI);
    cairo_arc_negative(cr, 395, 300, 14, 2 * M_PI, M_PI);
    cairo_close_path(cr);
    setColour(cr, stone);
    cairo_fill(cr);
    // Dunes in front of the ruins, with the wind's ripples.
    groundPath(cr, 0, 480, 480, [&](double X) { return 300 + 14 * wave(X, P, 2) + 8 * wave(X, P, 5, 1); });
    linear(cr, 0, 290, 0, 360, hex(0xe4a468), hex(0xc8885a));
    cairo_fill(cr);
    groundPath(cr, 0, 480, 480, [&](double X) { return 350 + 10 * wave(X, P, 3, 2) + 6 * wave(X, P, 7); });
    linear(cr, 0, 340, 0, 480, hex(0xe7aa62), hex(0xb5783e));
    cairo_fill(cr);
    for (int m = 0; m < 40; ++m) {
        Rng r(hashSeed({3, 2, m}));
        double x = r.range(10, 470), y = r.range(362, 470), len = r.range(14, 30);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + len * 0.3, y - 2.5, x + len * 0.7, y - 2.5, x + len, y);
        setColour(cr, hex(0xfff0c8), 0.35);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

// The near layer, 480 wide and looping; sheet y 0..240 is screen y 240..480: a far dune ridge, then
// the near dunes with ripples, stones and drums of fallen columns half buried in the sand.
void nearLayer(cairo_t* cr) {
    const double P = 480;
    auto ridge = [&](double X) { return 40 + 14 * wave(X, P, 3, 0.2) + 6 * wave(X, P, 7, 1); };
    auto dune = [&](double X) { return 150 + 16 * wave(X, P, 2, 0.5) + 7 * wave(X, P, 5); };
    groundPath(cr, 0, 480, 240, ridge);
    linear(cr, 0, 20, 0, 240, hex(0xe6a660), hex(0xc48448));
    cairo_fill(cr);
    // The ridge's lit crest.
    curvePath(cr, 0, 480, ridge);
    setColour(cr, hex(0xffe0a8), 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    groundPath(cr, 0, 480, 240, dune);
    linear(cr, 0, 120, 0, 240, hex(0xf0c07a), hex(0xa86a34));
    cairo_fill(cr);
    curvePath(cr, 0, 480, dune);
    setColour(cr, hex(0xfff0c8), 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Ripples: short curved strokes below each crest, copied across the seam.
    for (int m = 0; m < 70; ++m) {
        Rng r(hashSeed({3, 3, m}));
        double X = r.range(0, P), t = r.uniform(), len = r.range(10, 24);
        for (double x : {X - P, X, X + P}) {
            double top = t < 0.4 ? ridge(x) : dune(x);
            double y = top + 8 + (t < 0.4 ? t / 0.4 * 60 : (t - 0.4) / 0.6 * 70);
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + len * 0.3, y - 2, x + len * 0.7, y - 2, x + len, y);
        }
        setColour(cr, hex(0x8a5428), 0.3);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // Stones and fallen drums.
    for (int m = 0; m < 14; ++m) {
        Rng r(hashSeed({3, 4, m}));
        double X = r.range(0, P), y = r.range(170, 225), rx = r.range(3, 8);
        bool drum = m % 4 == 0;
        for (double x : {X - P, X, X + P}) {
            if (drum) {
                roundRect(cr, x - 12, y - 8, 24, 12, 3);
                linear(cr, 0, y - 8, 0, y + 4, hex(0xe8c898), hex(0x9a7048));
                fillOutline(cr, hex(0x5a3a1e), 1);
                ellipse(cr, x - 12, y - 2, 3, 6);
                setColour(cr, hex(0xc8a070));
                cairo_fill(cr);
            } else {
                ellipse(cr, x, y, rx, rx * 0.6);
                setColour(cr, hex(0x7a5230), 0.75);
                cairo_fill(cr);
            }
        }
    }
    groundPath(cr, 0, 480, 240, [&](double X) { return 200 + 8 * wave(X, P, 4, 1) + 4 * wave(X, P, 9); });
    setColour(cr, hex(0x8a5428), 0.5);
    cairo_fill(cr);
}

// A set piece: one half of a ruined colonnade, 160 x 118, standing on the ground line. Images 1
// and 2 make one ruin, 3 and 4 another, each pair joining seamlessly.
void scenery(cairo_t* cr, const Cell& c) {
    const int image = c.column;
    const double w = c.w, h = c.h, base = h - 10;
    const bool right = image % 2 == 0;
    const RGB stone = hex(0xd8b080);
    // The sand the ruin stands in.
    groundPath(cr, 0, w, h, [&](double x) { return base - 4 + 4 * std::sin(x / w * M_PI * 2 + image); });
    setColour(cr, hex(0xd9a45c));
    cairo_fill(cr);
    // Columns at 20 and 100 of each half; the second ruin has lost more of its height.
    const double tall = image <= 2 ? 92 : 72;
    for (int k = 0; k < 2; ++k) {
        double x = 14 + k * 80;
        double height = tall - ((image + k) % 3 == 0 ? 34 : 0);
        column(cr, x, base, height, 16, stone, height == tall);
        for (int f = 1; f < 4; ++f) {
            cairo_move_to(cr, x + f * 4, base - height + 4);
            cairo_line_to(cr, x + f * 4, base - 2);
        }
        setColour(cr, hex(0x8a5a30), 0.45);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // The lintel spans the columns that still carry it, across the join of the pair.
    if (image <= 2) {
        double y = base - tall - 14;
        cairo_rectangle(cr, right ? 0 : 8, y, right ? 118 : w - 8, 10);
        linear(cr, 0, y, 0, y + 10, hex(0xf0d0a0), hex(0xa07850));
        fillOutline(cr, hex(0x5a3a1e), 1);
    } else {
        // A fallen block and a broken arch.
        roundRect(cr, right ? 36 : 54, base - 14, 34, 14, 2);
        linear(cr, 0, base - 14, 0, base, hex(0xe8c898), hex(0x9a7048));
        fillOutline(cr, hex(0x5a3a1e), 1);
        cairo_arc(cr, right ? 0 : w, base - tall + 30, 44, right ? -M_PI / 2 : M_PI, right ? 0 : 1.5 * M_PI);
        setColour(cr, stone);
        cairo_set_line_width(cr, 9);
        cairo_stroke(cr);
    }
    // A turquoise lamp left burning by whoever still watches these ruins.
    if (image == 1 || image == 4) {
        glow(cr, 64, base - 24, 10, hex(0x3ff0d0), 0.8);
        cairo_arc(cr, 64, base - 24, 2.5, 0, 2 * M_PI);
        setColour(cr, hex(0xc8fff4));
        cairo_fill(cr);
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
    .sprite = paintSprite,
};

}  // namespace zx::art::stage3

// Stage 4's art: the ocean fleet. Its palette and title, its backdrop (far strips and near tiles, each
// cell painted from a scene of its whole sheet) and its set pieces.
#include "landscape.h"
#include "stages/stage_assets.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zx::art::stage4 {

namespace {

// Three 160-pixel strips of overcast sky over the open ocean, each with a piece of the distant
// fleet; what crosses a strip's edge stays inside it so the strips join in any order.
void farLayer(cairo_t* cr) {
    constexpr double HORIZON = 262;
    for (int k = 0; k < 3; ++k) {
        double x0 = 160 * k;
        vgrad(cr, x0, 0, 160, HORIZON, hex(0x0c2440), hex(0x6f9cc4));
        vgrad(cr, x0, HORIZON, 160, 480 - HORIZON, hex(0x2f739f), hex(0x08223c));
        cairo_rectangle(cr, x0, HORIZON - 2, 160, 4);
        setColour(cr, hex(0xd8ecff), 0.55);
        cairo_fill(cr);
        Rng rng(hashSeed({4, k}));
        cairo_save(cr);
        cairo_rectangle(cr, x0 + 6, 0, 148, 480);
        cairo_clip(cr);
        for (int m = 0; m < 4; ++m) {
            // A cloud spreads about 0.72 of its width either side: kept clear of the strip's edges.
            cloud(cr, inside(x0, rng, 54), rng.range(40, 200), rng.range(50, 64), hex(0xc8dcf0), 0.35, rng);
        }
        for (int m = 0; m < 2; ++m) {  // the distant fleet: hulls, towers and their lamps
            double w = rng.range(40, 62), x = inside(x0, rng, w / 2 + 8) - w / 2, y = HORIZON - rng.range(0, 8);
            polygon(cr, {{x, y}, {x + 5, y - 7}, {x + w - 4, y - 7}, {x + w, y}});
            setColour(cr, hex(0x1a3048));
            cairo_fill(cr);
            double tx = x + w * rng.range(0.3, 0.55);
            cairo_rectangle(cr, tx, y - 19, w * 0.2, 12);
            cairo_fill(cr);
            cairo_move_to(cr, tx + w * 0.1, y - 19);
            cairo_line_to(cr, tx + w * 0.1, y - 30);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            glow(cr, tx + w * 0.1, y - 30, 2.5, hex(0xff5050), 0.9);
            glow(cr, x + w * 0.8, y - 4, 2.5, hex(0xffc04d), 0.9);
        }
        for (int m = 0; m < 34; ++m) {  // glints, denser and longer toward the viewer
            double t = rng.uniform(), y = HORIZON + 6 + t * t * (470 - HORIZON);
            cairo_rectangle(cr, inside(x0, rng, 14), y, 4 + 14 * t, 1 + t);
            setColour(cr, hex(0xd8ecff), 0.18 + 0.2 * t);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
}

void nearLayer(cairo_t* cr) {
    const double P = 240;
    // Wave crests running past nearer than the far sea; each is drawn at x - P, x and x + P so
    // the loop joins.
    for (int m = 0; m < 14; ++m) {
        Rng rng(hashSeed({4, 40, m}));
        double X = rng.range(0, P), y = rng.range(330, 410), len = rng.range(14, 30);
        for (double x : {X - P, X, X + P}) {
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + len * 0.3, y - 3, x + len * 0.7, y - 3, x + len, y);
            setColour(cr, hex(0xeaf8ff), 0.55);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    }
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

// ---- The fleet's own ships ----
// Flying warships of naval grey with a red waterline, seen side-on facing left, lifted by engine
// pods under the keel. Their cells match the hit boxes and mounts the game gives them.

const RGB INK = hex(0x0c0a14);

// A deck gun: a round mount with one or two barrels pointing left.
void deckGun(cairo_t* cr, double x, double y, double r, int barrels, const Palette& p) {
    for (int b = 0; b < barrels; ++b) {
        double by = y - r * 0.35 + b * r * 0.5 - (barrels - 1) * r * 0.1;
        roundRect(cr, x - r * 2.6, by, r * 2.4, r * 0.32, r * 0.1);
        metal(cr, p.hullDark, by, by + r * 0.32, INK, 0.8);
    }
    cairo_arc(cr, x, y, r, M_PI, 2 * M_PI);
    cairo_line_to(cr, x + r * 1.1, y + r * 0.3);
    cairo_line_to(cr, x - r * 1.1, y + r * 0.3);
    cairo_close_path(cr);
    metal(cr, p.hull, y - r, y + r * 0.3, INK, 1);
}

// The long hull of the fleet's ships, from bow x0 to stern x1, deck at top, keel at bottom.
void hullBody(cairo_t* cr, double x0, double x1, double top, double bottom, const Palette& p, Rng& rng) {
    double hgt = bottom - top;
    polygon(cr, {{x0, top + hgt * 0.45}, {x0 + hgt * 0.9, top}, {x1 - hgt * 0.2, top}, {x1, top + hgt * 0.25},
                 {x1, bottom - hgt * 0.2}, {x1 - hgt * 0.5, bottom}, {x0 + hgt * 1.4, bottom}});
    metal(cr, p.hull, top, bottom, INK, 1.6);
    // The lower hull in shadow, the red waterline between.
    polygon(cr, {{x0 + hgt * 0.55, top + hgt * 0.62}, {x1, top + hgt * 0.62}, {x1, bottom - hgt * 0.2},
                 {x1 - hgt * 0.5, bottom}, {x0 + hgt * 1.4, bottom}});
    setColour(cr, darken(p.hullDark, 0.15), 0.55);
    cairo_fill(cr);
    cairo_rectangle(cr, x0 + hgt * 0.6, top + hgt * 0.56, x1 - x0 - hgt * 0.6, hgt * 0.08);
    setColour(cr, p.trim);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1);
    setColour(cr, darken(p.hull, 0.45), 0.6);
    for (double x = x0 + hgt; x < x1 - 6; x += rng.range(14, 26)) {
        cairo_move_to(cr, x, top + 3);
        cairo_line_to(cr, x + rng.range(-2, 2), top + hgt * 0.54);
    }
    cairo_stroke(cr);
    for (double x = x0 + hgt * 1.2; x < x1 - 10; x += 16) lamp(cr, x, top + hgt * 0.34, std::max(1.0, hgt * 0.035), p.glow, rng.uniform() > 0.3);
}

// Engine pods under the keel, lifting the ship.
void liftPods(cairo_t* cr, double x0, double x1, double y, double r, const Palette& p, double flicker) {
    for (double x = x0; x <= x1 + 0.5; x += (x1 - x0) / 2) {
        glowEllipse(cr, x, y + r * 1.4, r * 1.1, r * 0.9, p.glow, 0.55 + 0.3 * flicker);
        ellipse(cr, x, y, r * 1.5, r * 0.8);
        metal(cr, p.hullDark, y - r * 0.8, y + r * 0.8, INK, 1);
    }
}

// A bridge tower with windows, a mast and a radar dish.
void bridge(cairo_t* cr, double x, double w, double base, double height, const Palette& p) {
    polygon(cr, {{x, base}, {x + w * 0.12, base - height}, {x + w * 0.9, base - height}, {x + w, base}});
    metal(cr, p.hullDark, base - height, base, INK, 1.3);
    cairo_rectangle(cr, x + w * 0.16, base - height * 0.78, w * 0.7, height * 0.16);
    glassFill(cr, p.glass, x + w * 0.16, base - height * 0.78, x + w * 0.86, base - height * 0.62);
    double mx = x + w * 0.6;
    cairo_move_to(cr, mx, base - height);
    cairo_line_to(cr, mx, base - height * 1.7);
    cairo_set_line_width(cr, 2);
    setColour(cr, INK);
    cairo_stroke(cr);
    ellipse(cr, mx - 5, base - height * 1.55, 6, 2.5);
    metal(cr, p.hull, base - height * 1.6, base - height * 1.5, INK, 0.8);
    lamp(cr, mx, base - height * 1.72, 1.6, hex(0xff4040), true);
}

// The battleship whole, painted in its own 479 x 139 frame.
void battleship(cairo_t* cr, const Palette& p, double flicker) {
    Rng rng(hashSeed({4, 13}));
    exhaust(cr, 468, 82, 14, 9, p.glow, flicker);
    liftPods(cr, 120, 400, 124, 9, p, flicker);
    bridge(cr, 250, 140, 52, 28, p);
    bridge(cr, 380, 60, 52, 16, p);
    deckGun(cr, 150, 50, 9, 2, p);
    deckGun(cr, 205, 48, 8, 2, p);
    hullBody(cr, 18, 472, 50, 124, p, rng);
}

void battleshipHalf(cairo_t* cr, const Cell& c, bool bow) {
    const Palette& p = ART.palette;
    // Each half is the battleship's own picture, cut along a jagged break and burning there.
    double cut = bow ? c.w - 6 : 6;
    cairo_save(cr);
    cairo_move_to(cr, bow ? 0 : c.w, 0);
    double xs[] = {cut, cut - 10, cut + 4, cut - 8, cut + 6, cut - 4};
    for (int k = 0; k < 6; ++k) cairo_line_to(cr, xs[k] + (bow ? 0 : 4), c.h * k / 5.0);
    cairo_line_to(cr, bow ? 0 : c.w, c.h);
    cairo_close_path(cr);
    cairo_clip(cr);
    cairo_translate(cr, bow ? 0 : -245, 0);
    battleship(cr, p, 0.3);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    linear(cr, bow ? 0 : c.w, 0, cut, 0, hex(0x201810), hex(0x201810), 0.1, 0.7);
    cairo_rectangle(cr, 0, 0, c.w, c.h);
    cairo_fill(cr);
    cairo_restore(cr);
    for (int k = 0; k < 4; ++k) glow(cr, cut, 50 + 20 * k, 12, hex(0xff7020), 0.8);
}

// The transport: a wide cargo body with containers on its back and a laser lens in the nose; cell
// 0 is the picture it fades in from.
void transport(cairo_t* cr, const Cell& c) {
    const Palette& p = ART.palette;
    Rng rng(hashSeed({4, 17}));
    double flicker = c.column == 1 ? 1 : 0.4;
    exhaust(cr, 300, 50, 12, 8, p.glow, flicker);
    liftPods(cr, 90, 250, 80, 7, p, flicker);
    for (int k = 0; k < 5; ++k) {
        double x = 110 + k * 34;
        roundRect(cr, x, 12, 30, 14, 2);
        metal(cr, k % 2 ? hex(0xb85a30) : hex(0x3a6e8a), 12, 26, INK, 1);
    }
    hullBody(cr, 28, 306, 24, 78, p, rng);
    glow(cr, 39, 54, 7, hex(0xff4060), 0.9);
    cairo_arc(cr, 39, 54, 3, 0, 2 * M_PI);
    setColour(cr, hex(0xffffff));
    cairo_fill(cr);
    if (c.column == 0) {
        // Still forming: scan lines across a ghost of the ship.
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        for (double y = 0; y < c.h; y += 4) {
            cairo_rectangle(cr, 0, y, c.w, 2);
            setColour(cr, p.glass, 0.45);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
}

// A twin warship: a narrow ram hull with a tower amidships; its engines flicker over the run.
void warship(cairo_t* cr, const Cell& c) {
    const Palette& p = ART.palette;
    Rng rng(hashSeed({4, 28}));
    double flicker = c.index / 3.0;
    liftPods(cr, 30, 90, 34, 4, p, flicker);
    polygon(cr, {{2, 22}, {14, 14}, {116, 14}, {118, 30}, {104, 34}, {20, 34}});
    metal(cr, p.hull, 14, 34, INK, 1.3);
    polygon(cr, {{2, 22}, {16, 19}, {16, 25}});
    setColour(cr, hex(0xd8dde2));
    cairo_fill(cr);
    cairo_rectangle(cr, 16, 26, 98, 3);
    setColour(cr, p.trim);
    cairo_fill(cr);
    bridge(cr, 50, 22, 14, 10, p);
    for (double x = 26; x < 108; x += 12) lamp(cr, x, 20, 1.2, p.glow, rng.uniform() > 0.3);
}

// The gunship boss: an armoured prow with its beam port, a raised deck for its arms and heavy
// engines; cell 1 is its look while it changes arms, hatches shut and lights out.
void heavyGunship(cairo_t* cr, const Cell& c) {
    const Palette& p = ART.palette;
    Rng rng(hashSeed({4, 1}));
    bool changing = c.index == 1;
    exhaust(cr, 226, 60, 14, 10, p.glow, changing ? 0.2 : 1);
    exhaust(cr, 226, 82, 12, 8, p.glow, changing ? 0.1 : 0.7);
    liftPods(cr, 80, 200, 98, 8, p, changing ? 0.1 : 0.8);
    // The beam barrel along the prow.
    roundRect(cr, 4, 50, 70, 12, 4);
    metal(cr, p.hullDark, 50, 62, INK, 1.2);
    glow(cr, 8, 56, 6, p.glow, changing ? 0.2 : 0.9);
    polygon(cr, {{40, 64}, {70, 30}, {200, 26}, {232, 44}, {232, 88}, {210, 100}, {70, 96}});
    metal(cr, p.hull, 26, 100, INK, 2);
    polygon(cr, {{70, 76}, {232, 76}, {232, 88}, {210, 100}, {70, 96}});
    setColour(cr, darken(p.hullDark, 0.2), 0.5);
    cairo_fill(cr);
    cairo_rectangle(cr, 60, 72, 172, 5);
    setColour(cr, p.trim);
    cairo_fill(cr);
    bridge(cr, 140, 60, 30, 18, p);
    for (int k = 0; k < 9; ++k) lamp(cr, 80 + k * 16, 86, 1.6, p.glow, !changing && (k % 3 != 1));
    // Armour plates on the prow.
    for (int k = 0; k < 3; ++k) {
        polygon(cr, {{62 + k * 22, 40 + k * 2}, {82 + k * 22, 36}, {84 + k * 22, 70}, {64 + k * 22, 72}});
        metal(cr, lighten(p.hull, 0.1), 36, 72, INK, 1);
    }
    if (changing) {
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        cairo_rectangle(cr, 0, 0, c.w, c.h);
        setColour(cr, hex(0x101820), 0.35);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

bool has(const Cell& c, const char* word) { return std::strstr(c.cut.what, word) != nullptr; }

bool sprite(cairo_t* cr, const Cell& c) {
    if (c.role() != Role::bossBody && c.role() != Role::enemySub) return false;
    if (has(c, "bow half") || has(c, "stern half")) {
        battleshipHalf(cr, c, has(c, "bow half"));
    } else if (has(c, "battleship")) {
        battleship(cr, ART.palette, 0.7);
    } else if (has(c, "transport")) {
        transport(cr, c);
    } else if (has(c, "twin warship")) {
        warship(cr, c);
    } else if (has(c, "heavy gunship")) {
        heavyGunship(cr, c);
    } else {
        return false;
    }
    return true;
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
    .sprite = sprite,
};

}  // namespace zx::art::stage4

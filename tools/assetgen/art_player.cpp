// Art: the ship, its parts and shots, carriers and the docking pictures. The ship flies to the
// right, so its pictures face right; player shots face right as well.
#include "art.h"

#include <algorithm>
#include <cmath>

namespace zx::art {
namespace {

const RGB INK = hex(0x0a0f1e);
const RGB SHIP_WHITE = hex(0xeef3fb);
const RGB SHIP_BLUE = hex(0x2f6fe0);
const RGB SHIP_NAVY = hex(0x183a8a);
const RGB FLAME = hex(0x6fd8ff);

// Bank -2..2: a tilt of the whole craft and which wing face shows.
void bankTransform(cairo_t* cr, double cx, double cy, int bank) {
    // Pivots on (cx, cy): it moves the pivot to the origin, rotates by -0.055 rad per bank step,
    // squashes the height by 6 percent per step, then moves back. Bank ±2 turns by 0.11 rad and
    // leaves 88 percent of the height. The squash acts along the ship's own axes.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -bank * 0.055);
    cairo_scale(cr, 1.0, 1.0 - std::abs(bank) * 0.06);
    cairo_translate(cr, -cx, -cy);
}

// Mirror of exhaust for a right-facing craft: the cone's base is at x and its tip at x - len, with
// a glow centred halfway back. It has no flicker factor, so callers pick the length for each
// frame.
void engineFlame(cairo_t* cr, double x, double y, double len, double r, RGB c) {
    glowEllipse(cr, x - len * 0.5, y, len * 0.75, r * 1.6, c, 0.55);
    polygon(cr, {{x, y - r}, {x - len, y}, {x, y + r}});
    linear(cr, x, 0, x - len, 0, hex(0xffffff), c, 1, 0);
    cairo_fill(cr);
}

// Three knuckle plates step down 0.34 s apart from the fist's top, then a thumb plate sits below.
// The knuckles shade over nearly the fist's full height, not their own.
void fist(cairo_t* cr, double x, double y, double s, RGB body) {
    // A clenched rocket fist facing right, knuckles at x + 1.1 s.
    roundRect(cr, x, y - s * 0.55, s * 1.15, s * 1.1, s * 0.3);
    metal(cr, body, y - s * 0.55, y + s * 0.55, INK, 1.2);
    for (int k = 0; k < 3; ++k) {
        roundRect(cr, x + s * 0.75, y - s * 0.5 + k * s * 0.34, s * 0.42, s * 0.3, s * 0.1);
        metal(cr, lighten(body, 0.1), y - s * 0.5, y + s * 0.5, INK, 0.9);
    }
    roundRect(cr, x + s * 0.2, y + s * 0.25, s * 0.55, s * 0.28, s * 0.1);
    metal(cr, darken(body, 0.15), y, y + s * 0.6, INK, 0.9);
}

void shipBody(cairo_t* cr, double w, double h, int frame, bool withFist) {
    // Design coordinates are 140 × 47; sx and sy stretch them to the cell, and save/restore keeps
    // that scale from reaching the caller. Any nonzero frame counts as the second frame: the main
    // flame is 20 instead of 14, the lower flame 12 instead of 16, and the nose lamp is brighter,
    // so the two frames alternate the flames.
    double sx = w / 140.0, sy = h / 47.0;
    cairo_save(cr);
    cairo_scale(cr, sx, sy);
    // Engine flames behind.
    engineFlame(cr, 20, 24, frame ? 20 : 14, 4.5, FLAME);
    // The flames point left from the tail and are painted first, so the hull covers their bases.
    engineFlame(cr, 22, 31, frame ? 12 : 16, 3, FLAME);
    // Lower wing.
    polygon(cr, {{34, 28}, {70, 30}, {58, 44}, {26, 44}});
    metal(cr, SHIP_NAVY, 28, 44, INK, 1.2);
    // Hull.
    polygon(cr, {{18, 18}, {40, 12}, {86, 14}, {112, 20}, {120, 25}, {108, 31}, {60, 34}, {22, 32}});
    metal(cr, SHIP_WHITE, 12, 34, INK, 1.4);
    // Blue stripe and intake.
    polygon(cr, {{30, 24}, {100, 23}, {108, 27}, {40, 30}});
    setColour(cr, SHIP_BLUE);
    cairo_fill(cr);
    polygon(cr, {{44, 27}, {62, 26}, {60, 32}, {46, 32}});
    setColour(cr, hex(0x1a2440));
    cairo_fill(cr);
    // Upper wing and tail fin.
    polygon(cr, {{36, 14}, {64, 13}, {50, 3}, {30, 3}});
    metal(cr, SHIP_BLUE, 3, 14, INK, 1.2);
    polygon(cr, {{18, 19}, {30, 15}, {22, 5}, {14, 6}});
    metal(cr, SHIP_BLUE, 5, 19, INK, 1.2);
    // Canopy over the hit centre.
    ellipse(cr, 78, 16.5, 13, 4.5);
    // The glass gradient gets the box around the canopy ellipse that is the current path.
    glassFill(cr, hex(0x4fd7ff), 66, 12, 90, 21);
    setColour(cr, INK);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // A small white highlight near the top-left of the canopy.
    ellipse(cr, 74, 14.8, 5, 1.4);
    setColour(cr, hex(0xffffff), 0.8);
    cairo_fill(cr);
    // Forearm under the nose, and the fist when it is home.
    roundRect(cr, 84, 29, 30, 9, 3);
    metal(cr, hex(0xb8c4d8), 29, 38, INK, 1.1);
    // With the fist home, it sits at the forearm's end with its knuckles near x 125; without it, a
    // glowing socket marks where it fits.
    if (withFist) fist(cr, 112, 34, 12, hex(0xe04848));
    else {
        ellipse(cr, 114, 33.5, 3, 4);
        glow(cr, 114, 33.5, 6, hex(0xff8040), 0.9);
    }
    // Nose lamp.
    glow(cr, 118, 25, 4, hex(0xff5050), frame ? 1.0 : 0.6);
    cairo_restore(cr);
}

void paintShip(cairo_t* cr, const Cell& c) {
    // Rows cycle through banks -2..2 every five rows. Rows 0-4 carry the fist and later rows do
    // not, so row 7 is bank 0 without the fist.
    int bank = c.row % 5 - 2;
    bool fist = c.row < 5;
    cairo_save(cr);
    // The column is passed as the frame, so column 0 is the short-flame frame and any other column
    // the long one.
    bankTransform(cr, 70, 24, bank);
    shipBody(cr, c.w, c.h, c.column, fist);
    // The wing face the bank shows.
    if (bank != 0) {
        // Drawn in cell units after shipBody has undone its scale. A negative bank shows the upper
        // wing face at y 13, stretching up and lit; a positive bank shows the lower face at y 33,
        // stretching down and dark. The face grows 3.6 px per bank step, so bank ±2 gives 7.2 px.
        double y = bank < 0 ? 13 : 33;
        polygon(cr, {{44, y}, {72, y}, {60, y + (bank < 0 ? -6 : 6) * std::abs(bank) * 0.6}, {40, y + (bank < 0 ? -6 : 6) * std::abs(bank) * 0.6}});
        setColour(cr, bank < 0 ? lighten(SHIP_BLUE, 0.4) : darken(SHIP_NAVY, 0.2), 0.9);
        fillOutline(cr, INK, 1);
    }
    cairo_restore(cr);
}

// The parts as they sit on the ship; the ship's centre is at (cx, cy) of the cell.
void rocketPods(cairo_t* cr, double cx, double cy) {
    // Two pods sit 17 px above and below the centre, each reaching from cx - 60 to a nose tip at
    // cx - 6, with a yellow band and a glow at the rear. A block between the pods joins them.
    for (int k = -1; k <= 1; k += 2) {
        double y = cy + k * 17;
        roundRect(cr, cx - 60, y - 6, 44, 12, 6);
        // Each part takes its colour from partColour by number: 0 here, 1 for needleRack, 2 for
        // thunderCoil and 3 for the drill.
        metal(cr, partColour(0), y - 6, y + 6, INK, 1.3);
        polygon(cr, {{cx - 16, y - 5}, {cx - 6, y}, {cx - 16, y + 5}});
        metal(cr, hex(0xf0f0f0), y - 5, y + 5, INK, 1);
        cairo_rectangle(cr, cx - 52, y - 6, 3, 12);
        setColour(cr, hex(0xffd040));
        cairo_fill(cr);
        glow(cr, cx - 62, y, 5, hex(0xff9040), 0.8);
    }
    roundRect(cr, cx - 44, cy - 13, 20, 26, 4);
    metal(cr, hex(0x8a90a0), cy - 13, cy + 13, INK, 1.1);
}


void needleRack(cairo_t* cr, double cx, double cy) {
    // The upper rack holds four needles 2.6 px apart, alternating 18 and 24 px long; the lower pod
    // has no needles. Each gets a green glow at cx - 20.
    roundRect(cr, cx - 58, cy - 24, 46, 14, 5);
    metal(cr, partColour(1), cy - 24, cy - 10, INK, 1.3);
    for (int k = 0; k < 4; ++k) {
        double y = cy - 21 + k * 2.6;
        cairo_rectangle(cr, cx - 14, y, 18 + (k % 2) * 6, 1.6);
        setColour(cr, hex(0xd8ffe0));
        cairo_fill(cr);
    }
    roundRect(cr, cx - 56, cy + 12, 40, 12, 5);
    metal(cr, partColour(1), cy + 12, cy + 24, INK, 1.3);
    glow(cr, cx - 20, cy + 18, 5, hex(0x80ff90), 0.9);
    glow(cr, cx - 20, cy - 17, 5, hex(0x80ff90), 0.9);
}

void thunderCoil(cairo_t* cr, double cx, double cy) {
    // Everything is placed from x = cx - 48: the coil body at cy - 34, four ring outlines across
    // it, a white zigzag to its right, and a base plate below the centre at cy + 14.
    double x = cx - 48;
    glow(cr, x + 14, cy - 24, 16, hex(0xfff080), 0.6);
    roundRect(cr, x, cy - 34, 28, 20, 6);
    metal(cr, partColour(2), cy - 34, cy - 14, INK, 1.3);
    for (int k = 0; k < 4; ++k) {
        ellipse(cr, x + 5 + k * 6, cy - 24, 2.2, 9);
        setColour(cr, hex(0x806010));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    polygon(cr, {{x + 30, cy - 30}, {x + 40, cy - 26}, {x + 34, cy - 24}, {x + 44, cy - 18}, {x + 32, cy - 22},
                 {x + 36, cy - 25}});
    setColour(cr, hex(0xffffff));
    cairo_fill(cr);
    roundRect(cr, x + 4, cy + 14, 36, 10, 4);
    metal(cr, partColour(2), cy + 14, cy + 24, INK, 1.2);
}

void drillCone(cairo_t* cr, double x0, double cy, double len, double r, double phase, RGB col) {
    // The cone points right from x0, with a gradient from light at the top to dark at the bottom,
    // and is outlined.
    polygon(cr, {{x0, cy - r}, {x0 + len, cy}, {x0, cy + r}});
    linear(cr, 0, cy - r, 0, cy + r, lighten(col, 0.5), darken(col, 0.45));
    fillOutline(cr, INK, 1.3);
    // The save/clip/restore confines the groove lines to the cone and drops the clip afterwards.
    cairo_save(cr);
    polygon(cr, {{x0, cy - r}, {x0 + len, cy}, {x0, cy + r}});
    cairo_clip(cr);
    setColour(cr, darken(col, 0.55));
    cairo_set_line_width(cr, std::max(1.2, r * 0.12));
    // Only the fractional part of phase counts, times the groove spacing of 0.25: phase 0.5 starts
    // the grooves at t = -0.875, and phase 1 looks like phase 0. Running t from about -1 to 1.2
    // keeps the slanted lines covering the whole cone at every offset.
    for (double t = -1 + std::fmod(phase, 1.0) * 0.25; t < 1.2; t += 0.25) {
        cairo_move_to(cr, x0 + len * t, cy - r);
        cairo_line_to(cr, x0 + len * (t + 0.18), cy + r);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drillMount(cairo_t* cr, double cx, double cy) {
    // The mount block sits just ahead of the ship's centre; the cone starts at cx + 42 and reaches
    // cx + 78.
    roundRect(cr, cx + 20, cy - 12, 24, 24, 5);
    metal(cr, hex(0x8a90a0), cy - 12, cy + 12, INK, 1.2);
    drillCone(cr, cx + 42, cy, 36, 15, 0, partColour(3));
}

void paintDocked(cairo_t* cr, const Cell& c) {
    // Columns 0-4 give banks -2..2, the same range paintShip uses.
    int bank = c.column - 2;
    // Row 3 draws the drill, which reaches to cx + 78, so its centre is x 18 and the tip ends at x
    // 96; the other parts use x 67.
    double cx = c.row == 3 ? 18 : 67, cy = 36;
    cairo_save(cr);
    bankTransform(cr, cx, cy, bank);
    switch (c.row) {
        case 0: rocketPods(cr, cx, cy); break;
        case 1: needleRack(cr, cx, cy); break;
        case 2: thunderCoil(cr, cx, cy); break;
        default: drillMount(cr, cx, cy); break;
    }
    cairo_restore(cr);
}

void paintDrillNose(cairo_t* cr, const Cell& c) {
    // Phase index × 0.25 moves the grooves a quarter of their spacing per cell, so index 4 repeats
    // index 0. The cone spans the cell from x 1 with a fixed radius of 15.
    glow(cr, 10, c.h / 2, 16, hex(0xffb040), 0.5);
    drillCone(cr, 1, c.h / 2, c.w - 2, 15, c.index * 0.25, partColour(3));
}

void paintAura(cairo_t* cr, const Cell& c) {
    double cx = c.w / 2, cy = c.h / 2;
    // The base is a glow with eight white spokes, running from radius 10 out to 2 px inside the
    // cell's half-width.
    if (c.role() == Role::auraBase) {
        glow(cr, cx, cy, c.w / 2, hex(0x80c8ff), 0.9);
        for (int k = 0; k < 8; ++k) {
            double a = k * M_PI / 4;
            cairo_move_to(cr, cx + std::cos(a) * 10, cy + std::sin(a) * 10);
            cairo_line_to(cr, cx + std::cos(a) * (c.w / 2 - 2), cy + std::sin(a) * (c.w / 2 - 2));
        }
        setColour(cr, hex(0xffffff), 0.5);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        return;
    }
    int k = c.index;
    // k picks colour and size: green at k 0 turning to red at k 3, and a radius of 7 + 0.6 k, so k
    // 3 gives 8.8 px.
    RGB col = mix(hex(0x60ff90), hex(0xff4060), k / 3.0);
    cairo_arc(cr, cx, cy, 7 + k * 0.6, 0, 2 * M_PI);
    setColour(cr, col, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int m = 0; m < 4; ++m) {
        double a = m * M_PI / 2;
        // Four small triangles at 90° steps, with tips at radius 10.5 and bases at 7, so they
        // point outward; all are filled together.
        polygon(cr, {{cx + std::cos(a) * 10.5, cy + std::sin(a) * 10.5},
                     {cx + std::cos(a + 0.35) * 7, cy + std::sin(a + 0.35) * 7},
                     {cx + std::cos(a - 0.35) * 7, cy + std::sin(a - 0.35) * 7}});
    }
    setColour(cr, lighten(col, 0.4));
    cairo_fill(cr);
}

void paintHint(cairo_t* cr, const Cell& c) {
    // A pointer triangle at the top with its tip at (13, 1), above a rounded text box that runs
    // from y 10 down.
    polygon(cr, {{13, 1}, {19, 10}, {7, 10}});
    setColour(cr, hex(0xffe040));
    fillOutline(cr, INK, 1.2);
    roundRect(cr, 1, 10, c.w - 2, c.h - 11, 8);
    setColour(cr, hex(0x0a1830), 0.8);
    fillOutline(cr, hex(0xffe040), 1.5);
    boxText(cr, "THAT'S YOU!", 6, 12, c.w - 12, c.h - 15, hex(0xffffff), hex(0xffe080), INK, 20);
}

// A carrier: a pod facing right with a clamp holding the part's emblem.
void carrierPicture(cairo_t* cr, double w, double h, int part, bool wrecked) {
    // The pod's nose is at the right (x w - 3) and the engine glow at the left. A wreck gets glow
    // strength 0, a grey body and fins, and a cross from corner to corner drawn in two passes: a
    // wide dark stroke under a red one.
    double cx = w / 2, cy = h / 2;
    RGB body = wrecked ? hex(0x505460) : hex(0xdde4ee);
    glowEllipse(cr, 8, cy, 8, 6, FLAME, wrecked ? 0 : 0.8);
    polygon(cr, {{6, cy - 14}, {w - 14, cy - 18}, {w - 3, cy}, {w - 14, cy + 18}, {6, cy + 14}});
    metal(cr, body, cy - 18, cy + 18, INK, 1.5);
    polygon(cr, {{14, cy - 14}, {26, cy - 28}, {38, cy - 28}, {32, cy - 15}});
    metal(cr, wrecked ? hex(0x404450) : SHIP_BLUE, cy - 28, cy - 14, INK, 1.2);
    polygon(cr, {{14, cy + 14}, {26, cy + 28}, {38, cy + 28}, {32, cy + 15}});
    metal(cr, wrecked ? hex(0x404450) : SHIP_BLUE, cy + 14, cy + 28, INK, 1.2);
    drawPartEmblem(cr, part, cx + 2, cy, 12);
    if (wrecked) {
        cairo_set_line_width(cr, 5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColour(cr, INK);
        cairo_move_to(cr, 10, 10);
        cairo_line_to(cr, w - 10, h - 10);
        cairo_move_to(cr, w - 10, 10);
        cairo_line_to(cr, 10, h - 10);
        cairo_stroke_preserve(cr);
        setColour(cr, hex(0xff3030));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

void paintCarrier(cairo_t* cr, const Cell& c) {
    // A destroyed part first dims the whole cell with 45 percent black inside save/restore, then
    // draws the wrecked carrier with emblem 0.
    if (c.role() == Role::destroyedPart) {
        cairo_save(cr);
        cairo_rectangle(cr, 0, 0, c.w, c.h);
        setColour(cr, hex(0x000000), 0.45);
        cairo_fill(cr);
        cairo_restore(cr);
        carrierPicture(cr, c.w, c.h, 0, true);
        return;
    }
    // The emblem number is variant + index, except in the enemy slot, where variant 0 starts at 0
    // and any other variant at 2; enemy variant 1 with index 1 gives 3.
    int part = c.variant() + c.index;
    if (c.slot() == Slot::enemy) part = (c.variant() == 0 ? 0 : 2) + c.index;
    carrierPicture(cr, c.w, c.h, part, false);
}

void paintGauge(cairo_t* cr, const Cell& c) {
    // The panel is inset 5 px top and bottom, filled with a vertical gradient at 0.85 opacity,
    // outlined in cyan, and labelled at the left.
    roundRect(cr, 1, 5, c.w - 2, c.h - 10, 5);
    linear(cr, 0, 5, 0, c.h - 5, hex(0x24406a), hex(0x0a1426), 0.85, 0.85);
    fillOutline(cr, hex(0xb9ffff), 1.2);
    outlinedText(cr, "ARMOUR", 8, c.h / 2 + 4, 11, hex(0xb9ffff), INK, 1.2);
    // A dark readout slot at a fixed position; the half-pixel coordinates put its 1 px outline on
    // whole pixels.
    cairo_rectangle(cr, 110.5, 7.5, 40, 16);
    setColour(cr, hex(0x02050c), 0.9);
    fillOutline(cr, hex(0x6a9ac0), 1);
}

// ---- Player shots ----

void bolt(cairo_t* cr, double w, double h, double len, double r, RGB col, double pulse) {
    double cx = w / 2, cy = h / 2;
    // Glow strength is 0.55, or 0.75 when pulse is 1. The core ellipse is len × 2r, with a
    // gradient from col at the tail to white at the head on the right.
    glowEllipse(cr, cx, cy, len * 0.65, r * 2.4, col, 0.55 + 0.2 * pulse);
    ellipse(cr, cx, cy, len / 2, r);
    linear(cr, cx - len / 2, 0, cx + len / 2, 0, col, hex(0xffffff));
    cairo_fill(cr);
}

void paintShotBullet(cairo_t* cr, const Cell& c) {
    // Odd indexes pulse, so the cells of a run alternate bright and dim.
    double pulse = (c.index % 2) ? 1 : 0;
    // Variant picks the bolt: 0 is short and cyan, 1 longer, thicker and blue, 4 long, thin and
    // green; every other variant gets the default green.
    switch (c.variant()) {
        case 0: bolt(cr, c.w, c.h, 18, 2.6, hex(0x40e8ff), pulse); break;
        case 1: bolt(cr, c.w, c.h, 26, 3.6, hex(0x5090ff), pulse); break;
        case 4: bolt(cr, c.w, c.h, 28, 1.6, hex(0x50ff80), pulse); break;
        default: bolt(cr, c.w, c.h, 24, 2.6, hex(0x90ff60), pulse); break;
    }
}

void lightningStroke(cairo_t* cr, Rng& rng, double x0, double y0, double x1, double y1, double jitter, RGB col,
                     double width) {
    // Seven inner points sit at eighths of the way, each jittered by up to ±jitter in x and y (14
    // random draws). The ends stay exact, so each arc meets its anchors.
    cairo_move_to(cr, x0, y0);
    for (int k = 1; k < 8; ++k) {
        double t = k / 8.0;
        cairo_line_to(cr, x0 + (x1 - x0) * t + rng.range(-jitter, jitter), y0 + (y1 - y0) * t + rng.range(-jitter, jitter));
    }
    cairo_line_to(cr, x1, y1);
    // A wide, half-transparent coloured pass at three times width is kept with stroke_preserve and
    // then overdrawn by a white core of the given width.
    setColour(cr, col, 0.5);
    cairo_set_line_width(cr, width * 3);
    cairo_stroke_preserve(cr);
    setColour(cr, hex(0xffffff));
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void electricBall(cairo_t* cr, const Cell& c, double coreFrac) {
    // Seeded from the cell, so each cell's arcs come out the same on every run.
    Rng rng(c.seed());
    double cx = c.w / 2, cy = c.h / 2, r = std::min(c.w, c.h) / 2;
    glow(cr, cx, cy, r, hex(0xfff060), 0.8);
    glow(cr, cx, cy, r * coreFrac, hex(0xffffff), 1);
    // There are 4 to 6 arcs by index % 3. Each uses one draw for its angle and 14 in
    // lightningStroke, and reaches 0.9 r from the centre.
    int arcs = 4 + c.index % 3;
    for (int k = 0; k < arcs; ++k) {
        double a = rng.range(0, 2 * M_PI);
        lightningStroke(cr, rng, cx, cy, cx + std::cos(a) * r * 0.9, cy + std::sin(a) * r * 0.9, r * 0.12,
                        hex(0xfff040), std::max(1.0, r / 20));
    }
}

void paintRocket(cairo_t* cr, double w, double h, double flame, RGB body) {
    double cy = h / 2;
    // The flame leaves the rear at 0.3 w and points left, 0.3 w × flame long; the body reaches
    // from there to a nose at w - 2.
    engineFlame(cr, w * 0.3, cy, w * 0.3 * flame, h * 0.18, hex(0xffa040));
    polygon(cr, {{w * 0.3, cy - h * 0.22}, {w * 0.8, cy - h * 0.22}, {w - 2, cy}, {w * 0.8, cy + h * 0.22},
                 {w * 0.3, cy + h * 0.22}});
    metal(cr, body, cy - h * 0.22, cy + h * 0.22, INK, 1.2);
    polygon(cr, {{w * 0.3, cy - h * 0.22}, {w * 0.42, cy - h * 0.22}, {w * 0.34, cy - h * 0.42}, {w * 0.26, cy - h * 0.42}});
    polygon(cr, {{w * 0.3, cy + h * 0.22}, {w * 0.42, cy + h * 0.22}, {w * 0.34, cy + h * 0.42}, {w * 0.26, cy + h * 0.42}});
    setColour(cr, partColour(0));
    fillOutline(cr, INK, 1);
    cairo_rectangle(cr, w * 0.62, cy - h * 0.22, w * 0.05, h * 0.44);
    setColour(cr, partColour(0));
    cairo_fill(cr);
}

void fireball(cairo_t* cr, const Cell& c, double t) {
    Rng rng(c.seed());
    // t from 0 to 1 grows the radius from 0.55 to 1.0 of half the smaller side. heat = 1 - t cools
    // the colours and shrinks and fades the white core, which is gone at t 1.
    double cx = c.w / 2, cy = c.h / 2, r = std::min(c.w, c.h) / 2 * (0.55 + 0.45 * t);
    double heat = 1 - t;
    glow(cr, cx, cy, r, mix(hex(0xff5010), hex(0xffd040), heat), 0.9);
    // Ten random blobs, four draws each, placed within 0.55 r of the centre.
    for (int k = 0; k < 10; ++k) {
        double a = rng.range(0, 2 * M_PI), d = rng.range(0, r * 0.55);
        glow(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, r * rng.range(0.25, 0.45),
             mix(hex(0xff3000), hex(0xfff0a0), heat * rng.uniform()), 0.8);
    }
    glow(cr, cx, cy, r * 0.45 * heat, hex(0xffffff), heat);
}

void paintShots(cairo_t* cr, const Cell& c) {
    switch (c.role()) {
        case Role::shotBullet: paintShotBullet(cr, c); break;
        case Role::thunderOrb: electricBall(cr, c, 0.35); break;
        case Role::thunderCharge: electricBall(cr, c, 0.45); break;
        // The charging flame alternates between 0.8 and 1.05 by index parity.
        case Role::rocketCharge: paintRocket(cr, c.w, c.h, 0.8 + 0.25 * (c.index % 2), hex(0xf0f0f4)); break;
        case Role::rocketMissile:
            // A non-zero cut variant gives a 1.3 flame; otherwise cells 0-2 show a short 0.5 flame
            // and later cells a flame of 1.0.
            paintRocket(cr, c.w, c.h, c.cut.variant ? 1.3 : (c.index < 3 ? 0.5 : 1.0), hex(0xe8e8ee));
            break;
        case Role::rocketBombMissile: paintRocket(cr, c.w, c.h, 0.7 + 0.1 * c.index, hex(0xffe0a0)); break;
        // Index 0-3 maps to t 0, 1/3, 2/3 and 1.
        case Role::rocketBlast: fireball(cr, c, c.index / 3.0); break;
        case Role::punch: {
            // The fist is 0.42 of the smaller side. The flame behind it grows 20 percent per index
            // step, and a non-zero variant darkens the red.
            double s = std::min(c.w, c.h) * 0.42;
            engineFlame(cr, c.w * 0.32, c.h / 2, c.w * 0.3 * (1 + 0.2 * c.index), s * 0.3, hex(0xffa040));
            fist(cr, c.w * 0.3, c.h / 2, s, c.variant() ? hex(0xb03a3a) : hex(0xe04848));
            break;
        }
        // The cone fills the cell from x 4 with radius h/2 - 2; the phase steps a quarter groove
        // per cell, as on the drill nose.
        case Role::drillCharge: drillCone(cr, 4, c.h / 2, c.w - 6, c.h / 2 - 2, c.index * 0.25, partColour(3)); break;
        case Role::drillWave: {
            double cy = c.h / 2;
            for (int k = 0; k < 3; ++k) {
                double x = c.w * (0.35 + 0.2 * k);
                // Each arc is centred 0.6 h left of its x, so it bulges right. The three arcs step
                // 0.2 w apart, growing fainter and thinner toward the right.
                cairo_arc(cr, x - c.h * 0.6, cy, c.h * 0.6, -0.9, 0.9);
                setColour(cr, hex(0xffb040), 0.85 - 0.2 * k);
                cairo_set_line_width(cr, 6 - k * 1.5);
                cairo_stroke(cr);
            }
            glow(cr, c.w * 0.3, cy, c.h * 0.35, hex(0xffd080), 0.6);
            break;
        }
        case Role::needleRing: {
            // A ring of radius w/2 - 6 is stroked 6 px wide, then 16 ticks cross it from r - 5 to
            // r + 5.
            double cx = c.w / 2, cy = c.h / 2, r = c.w / 2 - 6;
            cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
            setColour(cr, hex(0x60ff90), 0.5);
            cairo_set_line_width(cr, 6);
            cairo_stroke(cr);
            for (int k = 0; k < 16; ++k) {
                double a = k * M_PI / 8;
                cairo_move_to(cr, cx + std::cos(a) * (r - 5), cy + std::sin(a) * (r - 5));
                cairo_line_to(cr, cx + std::cos(a) * (r + 5), cy + std::sin(a) * (r + 5));
            }
            setColour(cr, hex(0xe0ffe8));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            break;
        }
        case Role::needleStream: {
            // Variants 0 and 3 draw a glowing eight-point star. The others draw three parallel
            // needles 8 px apart, each lower one starting 4 px further right.
            if (c.cut.variant == 0 || c.cut.variant == 3) {
                glow(cr, c.w * 0.4, c.h / 2, std::min(c.w, c.h) * 0.45, hex(0x60ff90), 0.9);
                star(cr, c.w * 0.4, c.h / 2, std::min(c.w, c.h) * 0.45, 4, 8, 0);
                setColour(cr, hex(0xeaffef), 0.9);
                cairo_fill(cr);
            } else {
                double cy = c.h / 2;
                for (int k = -1; k <= 1; ++k) {
                    double y = cy + k * 8;
                    glowEllipse(cr, c.w / 2, y, c.w * 0.45, 3.5, hex(0x60ff90), 0.7);
                    cairo_rectangle(cr, 6 + (k + 1) * 4, y - 1, c.w - 12 - (k + 1) * 4, 2);
                    setColour(cr, hex(0xf0fff4));
                    cairo_fill(cr);
                }
            }
            break;
        }
        default: paintStandIn(cr, c); break;
    }
}

// ---- Docking pictures ----

void paintDockPart(cairo_t* cr, const Cell& c) {
    // part comes from the cell index. The picture is drawn 2.6 times larger around the cell's
    // centre, and each part's offset puts it near the origin: rocketPods at cx 38 spans roughly x
    // -24 to 32 before scaling.
    int part = c.index;
    RGB col = partColour(part);
    double cx = c.w / 2, cy = c.h / 2;
    glow(cr, cx, cy, c.w * 0.5, col, 0.55);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 2.6, 2.6);
    switch (part) {
        case 0: rocketPods(cr, 38, 0); break;
        case 1: needleRack(cr, 35, 0); break;
        case 2: thunderCoil(cr, 24, 22); break;
        default: drillMount(cr, -40, 0); break;
    }
    cairo_restore(cr);
    // A name label across the bottom 44 px, looked up in PART_NAMES by the same part number.
    boxText(cr, PART_NAMES[part], 20, c.h - 44, c.w - 40, 36, hex(0xffffff), lighten(col, 0.4), INK, 34);
}

void paintDockFire(cairo_t* cr, const Cell& c) {
    // Seeded from the width alone, so every cell of the same width gets the same flames.
    Rng rng(hashSeed({int(c.w), 7}));
    cairo_rectangle(cr, 0, 0, c.w, c.h);
    // A dark background with a warm band across the middle of the width.
    linear3(cr, 0, 0, c.w, 0, hex(0x000000), hex(0x301000), hex(0x000000));
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_fill(cr);
    // Flame tongues that repeat every 120 pixels so the tiles join up and down.
    for (int k = 0; k < 26; ++k) {
        // Each tongue takes four draws: x at least 20 px from the sides, y within one 120 px
        // period, a length of 40-110 and a half-width of 8-22.
        double x = rng.range(20, c.w - 20), y = rng.range(0, 120), len = rng.range(40, 110), r = rng.range(8, 22);
        // Copies at every 120 px from -120 to h + 120 include those that cross the top and bottom
        // edges.
        for (double oy = -120; oy <= c.h + 120; oy += 120) {
            polygon(cr, {{x - r, y + oy + len}, {x, y + oy}, {x + r, y + oy + len}});
            linear(cr, 0, y + oy, 0, y + oy + len, hex(0xfff0a0), hex(0xff3000), 0.9, 0.0);
            cairo_fill(cr);
        }
    }
    // A last horizontal wash over the whole cell, transparent at both sides and warm orange at
    // 0.35 in the middle. The pattern is released once it is the source.
    cairo_pattern_t* edge = cairo_pattern_create_linear(0, 0, c.w, 0);
    cairo_pattern_add_color_stop_rgba(edge, 0, 1, 0.5, 0.1, 0.0);
    cairo_pattern_add_color_stop_rgba(edge, 0.5, 1, 0.8, 0.3, 0.35);
    cairo_pattern_add_color_stop_rgba(edge, 1, 1, 0.5, 0.1, 0.0);
    cairo_set_source(cr, edge);
    cairo_paint(cr);
    cairo_pattern_destroy(edge);
}

void paintDockingPicture(cairo_t* cr, const Cell& c) {
    switch (c.role()) {
        case Role::dockEmptyBay: {
            roundRect(cr, 4, 4, c.w - 8, c.h - 8, 18);
            linear(cr, 0, 0, 0, c.h, hex(0x2a3550), hex(0x0a0f1c));
            fillOutline(cr, hex(0x8ab0ff), 3);
            roundRect(cr, 24, 30, c.w - 48, c.h - 70, 10);
            setColour(cr, hex(0x02040a));
            fillOutline(cr, hex(0x405070), 2);
            for (int k = 0; k < 5; ++k) {
                cairo_rectangle(cr, 30, 40 + k * 22, c.w - 60, 3);
                setColour(cr, hex(0x4fd7ff), 0.4);
                cairo_fill(cr);
            }
            boxText(cr, "EMPTY", 14, c.h - 38, c.w - 28, 30, hex(0xffffff), hex(0x8ab0ff), INK, 24);
            break;
        }
        case Role::dockBayDoor: {
            // Index 0 is the left door, with hazard stripes from x 10 slanting right as they go
            // down; any other index mirrors them from the right edge.
            bool left = c.index == 0;
            roundRect(cr, 2, 2, c.w - 4, c.h - 4, 6);
            metal(cr, hex(0x9aa6bc), 2, c.h - 2, INK, 2);
            for (int k = 0; k < 4; ++k) {
                double x = left ? 10 + k * 14 : c.w - 16 - k * 14;
                polygon(cr, {{x, 8}, {x + 6, 8}, {x + 6 + (left ? 8 : -8), c.h - 8}, {x + (left ? 8 : -8), c.h - 8}});
                setColour(cr, hex(0xffd040));
                cairo_fill(cr);
            }
            break;
        }
        case Role::dockLock: {
            double cx = c.w / 2, cy = c.h / 2;
            // Three rings at radius 20, 37 and 54, each 0.25 fainter and 1 px thinner than the
            // last, then four white arrowheads on the diagonals with tips at 58, pointing outward.
            for (int k = 0; k < 3; ++k) {
                cairo_arc(cr, cx, cy, 20 + k * 17, 0, 2 * M_PI);
                setColour(cr, hex(0x6ff3ff), 0.9 - k * 0.25);
                cairo_set_line_width(cr, 4 - k);
                cairo_stroke(cr);
            }
            for (int k = 0; k < 4; ++k) {
                double a = k * M_PI / 2 + M_PI / 4;
                polygon(cr, {{cx + std::cos(a) * 58, cy + std::sin(a) * 58}, {cx + std::cos(a + 0.2) * 40, cy + std::sin(a + 0.2) * 40},
                             {cx + std::cos(a - 0.2) * 40, cy + std::sin(a - 0.2) * 40}});
                setColour(cr, hex(0xffffff));
                fillOutline(cr, INK, 1.5);
            }
            boxText(cr, "LOCK", cx - 30, cy - 14, 60, 28, hex(0xffffff), hex(0x6ff3ff), INK, 22);
            break;
        }
        // dockCombine, and any other role that reaches here, gets the burst and the COMBINE!
        // label.
        default: {
            double cx = c.w / 2, cy = c.h / 2;
            glow(cr, cx, cy, c.w / 2, hex(0xffd040), 0.9);
            star(cr, cx, cy, c.w / 2 - 2, c.w / 5, 12, 0.1);
            setColour(cr, hex(0xffffff), 0.85);
            cairo_fill(cr);
            boxText(cr, "COMBINE!", 6, cy - 16, c.w - 12, 32, hex(0xfff8d0), hex(0xff6020), INK, 26);
            break;
        }
    }
}

}  // namespace

void drawShip(cairo_t* cr, double w, double h, int bank, int frame, bool withFist) {
    // Unlike paintShip, the bank pivots on the cell's centre.
    cairo_save(cr);
    bankTransform(cr, w / 2, h / 2, bank);
    shipBody(cr, w, h, frame, withFist);
    cairo_restore(cr);
}

void paintPlayer(cairo_t* cr, const Cell& c) {
    switch (c.role()) {
        case Role::ship: paintShip(cr, c); break;
        case Role::resultsShip:
            // A little smaller and low in its cell: the energy-bonus plate above reaches into its top.
            cairo_save(cr);
            // Scaled to 0.8 and moved by 0.1 w and 0.2 h, the ship fills x 0.1 w to 0.9 w and y
            // 0.2 h to h. It is drawn level, on the second frame and with the fist.
            cairo_translate(cr, c.w * 0.1, c.h * 0.2);
            cairo_scale(cr, 0.8, 0.8);
            drawShip(cr, c.w, c.h, 0, 1, true);
            cairo_restore(cr);
            break;
        case Role::dockedPart: paintDocked(cr, c); break;
        case Role::drillNose: paintDrillNose(cr, c); break;
        case Role::auraBase: case Role::auraRing: paintAura(cr, c); break;
        case Role::hint: paintHint(cr, c); break;
        case Role::carrier: case Role::destroyedPart: paintCarrier(cr, c); break;
        case Role::carrierGauge: paintGauge(cr, c); break;
        case Role::dockPart: paintDockPart(cr, c); break;
        case Role::dockFire: paintDockFire(cr, c); break;
        case Role::dockEmptyBay: case Role::dockBayDoor: case Role::dockLock: case Role::dockCombine:
            paintDockingPicture(cr, c);
            break;
        // Every role not listed above, shots included, goes to paintShots.
        default: paintShots(cr, c); break;
    }
}

}  // namespace zx::art

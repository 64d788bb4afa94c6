// Art: enemies, bosses and their attachments. They face LEFT (the game turns them by angle - 512).
// The design is chosen by what the cell shows (the layout's words) and painted in the stage's
// palette; the cells of a run are animation frames that differ in engines, lights and motion.
#include "art.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zx::art {

// Paints enemy, boss and attachment sprites with cairo from a cell description. paintEnemy packs
// the cell into a Look: the stage palette, a 0..1 position in the run, the column, and a random
// generator seeded from slot, row, stage and variant. It then tests the cell's cut.what text for
// keywords in a fixed order and hands the first match to one painter. Each painter draws back to
// front inside a w×h box, nose toward smaller x, using exhaust, lamp and panelLines plus metal,
// glow and polygon from art.h. Every painter draws from the one Rng in a set order, so adding or
// moving a random call changes the details of everything drawn after it.
void exhaust(cairo_t* cr, double x, double y, double len, double r, RGB col, double flicker) {
    // The length swings from 0.8 to 1.15 times the given length as flicker goes from 0 to 1; a 20
    // px plume becomes 16 px at flicker 0 and 23 px at flicker 1.
    len *= 0.8 + 0.35 * flicker;
    // The soft glow is centred halfway along the plume and painted first, so the solid cone lies
    // on top of it.
    glowEllipse(cr, x + len * 0.5, y, len * 0.7, r * 1.6, col, 0.7);
    // The cone points toward larger x: its flat base of height 2r sits at x and its tip at x +
    // len.
    polygon(cr, {{x, y - r}, {x + len, y}, {x, y + r}});
    // A horizontal gradient from white at the base toward col at the tip becomes the source for
    // the fill that follows.
    linear(cr, x, 0, x + len, 0, hex(0xffffff), col, 1, 0);
    cairo_fill(cr);
}

void lamp(cairo_t* cr, double x, double y, double r, RGB col, bool on) {
    // A lit lamp glows at 0.9 strength and an unlit one at 0.25, both over 2.2 times the core
    // radius.
    glow(cr, x, y, r * 2.2, col, on ? 0.9 : 0.25);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    // The core is lightened when lit and darkened when off, so on and off frames read apart even
    // where the glow is faint.
    setColour(cr, on ? lighten(col, 0.6) : darken(col, 0.5));
    cairo_fill(cr);
}

namespace {

// Dark outline colour given to every metal call in this file.
const RGB INK = hex(0x0c0a14);

// This is a plain substring search, so a keyword also matches inside longer words: "gun" is found
// in "gunship" and "bomb" in "bomber". That is why the branch order in paintEnemy decides the
// design. cut.what has to be a null-terminated string.
bool has(const Cell& c, const char* word) { return std::strstr(c.cut.what, word) != nullptr; }

// Per-cell drawing state, passed by reference so that every painter called for one cell draws from
// the same random stream.
struct Look {
    Palette p;
    double frame;  // 0..1 over the run
    // Set from the cell's column in paintEnemy; painters use its parity or remainder to switch
    // lamps on and off from one cell to the next.
    int index;
    // Each range or uniform call advances the generator, so the sequence of calls fixes which
    // random values each shape gets.
    Rng rng;
};

void panelLines(cairo_t* cr, double x0, double y0, double x1, double y1, Look& L, int count) {
    // Lines are thin, in half-darkened hull colour at 0.6 opacity; all count lines are collected
    // into one path and stroked once at the end.
    cairo_set_line_width(cr, 1);
    setColour(cr, darken(L.p.hull, 0.5), 0.6);
    for (int k = 0; k < count; ++k) {
        // Each line takes two random draws: its top x anywhere between x0 and x1, then a lean of
        // up to 4 px either way at the bottom. Each line leaves 15 percent of the band's height
        // clear at top and bottom.
        double x = L.rng.range(x0, x1);
        cairo_move_to(cr, x, y0 + (y1 - y0) * 0.15);
        cairo_line_to(cr, x + L.rng.range(-4, 4), y1 - (y1 - y0) * 0.15);
    }
    // With count 0 the path is empty and the stroke draws nothing.
    cairo_stroke(cr);
}

// A small craft: nose left, swept wings, engine right.
void jet(cairo_t* cr, double w, double h, Look& L, double wing, bool twin) {
    // Painted back to front: exhaust, both wings, fuselage, trim stripe, canopy, then an optional
    // wing lamp. wing is each wing's reach from the centre line as a fraction of h; with h 40,
    // wing 0.22 reaches 8.8 px and wing 0.4 reaches 16 px.
    double cy = h / 2;
    // The plume starts at 0.82 w, inside the fuselage tail at 0.86 w, so the hull drawn later
    // hides its base; it flickers with the run position.
    exhaust(cr, w * 0.82, cy, w * 0.2, h * 0.1, L.p.glow, L.frame);
    polygon(cr, {{w * 0.3, cy}, {w * 0.7, cy - h * wing}, {w * 0.85, cy - h * wing}, {w * 0.72, cy}});
    metal(cr, L.p.hullDark, cy - h * wing, cy, INK, 1.1);
    polygon(cr, {{w * 0.3, cy}, {w * 0.7, cy + h * wing}, {w * 0.85, cy + h * wing}, {w * 0.72, cy}});
    metal(cr, L.p.hullDark, cy, cy + h * wing, INK, 1.1);
    // The fuselage has its nose point at 0.04 w, is widest (±0.16 h) at 0.3 w, and ends in a
    // square tail of ±0.13 h at 0.86 w.
    polygon(cr, {{w * 0.04, cy}, {w * 0.3, cy - h * 0.16}, {w * 0.86, cy - h * 0.13}, {w * 0.86, cy + h * 0.13},
                 {w * 0.3, cy + h * 0.16}});
    metal(cr, L.p.hull, cy - h * 0.16, cy + h * 0.16, INK, 1.2);
    cairo_rectangle(cr, w * 0.45, cy - h * 0.04, w * 0.35, h * 0.06);
    setColour(cr, L.p.trim);
    cairo_fill(cr);
    ellipse(cr, w * 0.32, cy - h * 0.04, w * 0.1, h * 0.07);
    // The glass gradient is given a box around the canopy ellipse just set as the path.
    glassFill(cr, L.p.glass, w * 0.22, cy - h * 0.11, w * 0.42, cy + h * 0.03);
    // The lamp sits at 80 percent of the upper wing's reach and is lit only on even columns, so
    // neighbouring cells blink.
    if (twin) lamp(cr, w * 0.7, cy - h * wing * 0.8, std::max(1.2, h * 0.04), L.p.glow, L.index % 2 == 0);
}

// A chunky gunship or raider hull with a raised deck.
void gunship(cairo_t* cr, double w, double h, Look& L, bool wide) {
    // hh is the hull's half-height: 0.32 h for the wide style and 0.26 h otherwise; at h 60 that
    // is 19.2 or 15.6 px.
    double cy = h / 2, hh = wide ? h * 0.32 : h * 0.26;
    exhaust(cr, w * 0.9, cy - hh * 0.4, w * 0.12, h * 0.06, L.p.glow, L.frame);
    // The second plume uses 1 - frame, so the two engines flicker in opposite phase.
    exhaust(cr, w * 0.9, cy + hh * 0.4, w * 0.12, h * 0.06, L.p.glow, 1 - L.frame);
    polygon(cr, {{w * 0.04, cy - hh * 0.3}, {w * 0.2, cy - hh}, {w * 0.85, cy - hh}, {w * 0.94, cy - hh * 0.5},
                 {w * 0.94, cy + hh * 0.5}, {w * 0.85, cy + hh}, {w * 0.2, cy + hh}, {w * 0.04, cy + hh * 0.3}});
    metal(cr, L.p.hull, cy - hh, cy + hh, INK, 1.4);
    // The raised deck runs from 1.45 hh to 0.85 hh above centre, overlapping the hull's top edge
    // at hh by 0.15 hh so no gap shows.
    roundRect(cr, w * 0.35, cy - hh * 1.45, w * 0.35, hh * 0.6, hh * 0.2);
    metal(cr, L.p.hullDark, cy - hh * 1.45, cy - hh * 0.85, INK, 1.1);
    cairo_rectangle(cr, w * 0.12, cy + hh * 0.35, w * 0.7, hh * 0.18);
    setColour(cr, L.p.trim);
    cairo_fill(cr);
    // Drawn after the trim band so the lines cross it; uses 8 random draws.
    panelLines(cr, w * 0.2, cy - hh, w * 0.85, cy + hh, L, 4);
    ellipse(cr, w * 0.18, cy - hh * 0.25, w * 0.06, hh * 0.25);
    glassFill(cr, L.p.glass, w * 0.12, cy - hh * 0.5, w * 0.24, cy);
    // Three belly lamps; the one where index + k is divisible by 3 is dark, so the dark lamp steps
    // along as the column changes. Index 1 darkens k = 2, and index 2 darkens k = 1.
    for (int k = 0; k < 3; ++k) lamp(cr, w * (0.4 + k * 0.14), cy + hh * 0.72, std::max(1.0, h * 0.025), L.p.glow, (L.index + k) % 3 != 0);
}

// A manta-like wave rider.
void rider(cairo_t* cr, double w, double h, Look& L) {
    // dip moves the control points of both wing curves by the same amount, from -0.1 h at frame 0
    // to +0.1 h at frame 1, so the wings flap while the nose and tail points stay put.
    double cy = h / 2, dip = (L.frame - 0.5) * h * 0.2;
    exhaust(cr, w * 0.86, cy, w * 0.14, h * 0.08, L.p.glow, L.frame);
    cairo_move_to(cr, w * 0.04, cy);
    cairo_curve_to(cr, w * 0.3, cy - h * 0.45 + dip, w * 0.7, cy - h * 0.4 + dip, w * 0.92, cy - h * 0.08);
    cairo_line_to(cr, w * 0.92, cy + h * 0.08);
    cairo_curve_to(cr, w * 0.7, cy + h * 0.4 + dip, w * 0.3, cy + h * 0.3 + dip, w * 0.04, cy);
    // The gradient span stays at ±0.4 h whatever the dip, so the shading does not follow the flap.
    metal(cr, L.p.hull, cy - h * 0.4, cy + h * 0.4, INK, 1.3);
    ellipse(cr, w * 0.35, cy - h * 0.05, w * 0.12, h * 0.1);
    glassFill(cr, L.p.glass, w * 0.23, cy - h * 0.15, w * 0.47, cy + h * 0.05);
    cairo_rectangle(cr, w * 0.5, cy + h * 0.12, w * 0.3, h * 0.05);
    setColour(cr, L.p.trim);
    cairo_fill(cr);
}

// A long ship hull: cruisers, battleships, transports, trains.
void longHull(cairo_t* cr, double w, double h, Look& L, int decks) {
    // The hull band runs from 0.3 h to 0.88 h; the deck houses are built upward from top into the
    // free space above it.
    double top = h * 0.3, bottom = h * 0.88;
    exhaust(cr, w * 0.95, (top + bottom) / 2, w * 0.05, h * 0.08, L.p.glow, L.frame);
    polygon(cr, {{w * 0.01, top + (bottom - top) * 0.35}, {w * 0.08, top}, {w * 0.96, top}, {w * 0.99, bottom - (bottom - top) * 0.2},
                 {w * 0.9, bottom}, {w * 0.12, bottom}});
    metal(cr, L.p.hull, top, bottom, INK, 1.6);
    cairo_rectangle(cr, w * 0.06, bottom - (bottom - top) * 0.28, w * 0.86, (bottom - top) * 0.1);
    setColour(cr, L.p.trim);
    cairo_fill(cr);
    for (int d = 0; d < decks; ++d) {
        // Houses start at 0.22 w and step by 0.55 w / decks, each 0.5 w / decks wide. With w 300
        // and 3 decks they sit at x 66, 121 and 176, each 50 px wide. std::max keeps the divisor
        // at least 1.
        double x = w * (0.22 + d * 0.55 / std::max(1, decks)), dw = w * 0.5 / std::max(1, decks);
        // House height is 0.14 to 0.20 h, using one random draw per deck.
        double dh = h * (0.14 + 0.06 * L.rng.uniform());
        // The box reaches 2 px below top, so it sits into the hull instead of floating above it.
        roundRect(cr, x, top - dh, dw, dh + 2, 3);
        metal(cr, L.p.hullDark, top - dh, top, INK, 1.2);
        cairo_rectangle(cr, x + dw * 0.1, top - dh * 0.7, dw * 0.8, dh * 0.22);
        setColour(cr, L.p.glass, 0.8);
        cairo_fill(cr);
    }
    // There are at least three portholes, otherwise one per 30 px: w 300 gives 10, spaced 0.08 w
    // apart from 0.1 w. Every fourth is dark, and which ones are dark shifts with the column.
    int ports = std::max(3, int(w / 30));
    for (int k = 0; k < ports; ++k)
        lamp(cr, w * (0.1 + 0.8 * k / ports), top + (bottom - top) * 0.42, std::max(1.0, h * 0.025), L.p.glow,
             (k + L.index) % 4 != 0);
    // There is one panel line per 25 px of width, with two random draws each; a hull under 25 px
    // wide gets none.
    panelLines(cr, w * 0.1, top, w * 0.9, bottom, L, int(w / 25));
}

// Round things: mines, orbs, eyes, cores, rocks; they turn over their frames.
void roundThing(cairo_t* cr, double w, double h, Look& L, int spikes, bool eye) {
    // r is 0.42 of the smaller side, and every part of the thing is sized from it.
    double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.42;
    glow(cr, cx, cy, r * 1.25, L.p.glow, 0.35);
    if (spikes > 0) {
        // The rotation passed to star is frame × 2π / spikes, so over a run the star turns by one
        // spike spacing (36° for 10 spikes) and frame 1 looks like frame 0.
        star(cr, cx, cy, r, r * 0.78, spikes, L.frame * 2 * M_PI / spikes);
        metal(cr, L.p.hullDark, cy - r, cy + r, INK, 1.2);
    }
    cairo_arc(cr, cx, cy, r * 0.78, 0, 2 * M_PI);
    metal(cr, L.p.hull, cy - r, cy + r, INK, 1.3);
    if (eye) {
        // The pupil sits 0.1 r left of centre, toward the facing side, and slides from -0.15 r to
        // +0.15 r around that point across the run.
        double look = (L.frame - 0.5) * r * 0.3;
        cairo_arc(cr, cx - r * 0.1 + look, cy, r * 0.42, 0, 2 * M_PI);
        setColour(cr, hex(0x101018));
        cairo_fill(cr);
        glow(cr, cx - r * 0.1 + look, cy, r * 0.38, L.p.glow, 1);
        cairo_arc(cr, cx - r * 0.1 + look, cy, r * 0.14, 0, 2 * M_PI);
        setColour(cr, hex(0xffffff));
        cairo_fill(cr);
    } else {
        // Three lamps 120° apart make one full turn over the run.
        double a = L.frame * 2 * M_PI;
        for (int k = 0; k < 3; ++k) {
            double b = a + k * 2 * M_PI / 3;
            lamp(cr, cx + std::cos(b) * r * 0.45, cy + std::sin(b) * r * 0.45, std::max(1.0, r * 0.12), L.p.glow, true);
        }
    }
}

// A gun barrel or turret pointing left from a mount at the right.
void turret(cairo_t* cr, double w, double h, Look& L, bool dome) {
    // The mount radius is 0.42 of the smaller side for a dome and 0.3 otherwise.
    double cy = h / 2, mount = std::min(w, h) * (dome ? 0.42 : 0.3);
    // Barrel and muzzle slide right, toward the mount, by up to 5 percent of w at frame 1.
    double recoil = L.frame * w * 0.05;
    roundRect(cr, w * 0.04 + recoil, cy - h * 0.12, w * 0.7, h * 0.24, h * 0.08);
    metal(cr, L.p.hullDark, cy - h * 0.12, cy + h * 0.12, INK, 1.1);
    roundRect(cr, w * 0.02 + recoil, cy - h * 0.16, w * 0.08, h * 0.32, 2);
    metal(cr, L.p.trim, cy - h * 0.16, cy + h * 0.16, INK, 1);
    // Centred so the mount's right edge lies 1 px inside the cell.
    double mx = w - mount - 1;
    cairo_arc(cr, mx, cy, mount, 0, 2 * M_PI);
    metal(cr, L.p.hull, cy - mount, cy + mount, INK, 1.3);
    // The centre lamp is lit on even columns only.
    lamp(cr, mx, cy, std::max(1.2, mount * 0.25), L.p.glow, L.index % 2 == 0);
}

// Tracked tank or legged walker.
void groundMachine(cairo_t* cr, double w, double h, Look& L, bool legs) {
    // base is the line the track runs along, at 0.78 h.
    double base = h * 0.78;
    if (legs) {
        // Feet sit at w/2 ± swing; the swing is 0 at frames 0, 0.5 and 1 and peaks at 0.12 w at
        // frame 0.25.
        double swing = std::sin(L.frame * 2 * M_PI) * w * 0.12;
        for (int k = -1; k <= 1; k += 2) {
            double fx = w / 2 + k * swing;
            cairo_move_to(cr, w / 2, h * 0.5);
            // The knee is halfway between hip and foot, pushed 4 px further out, at 0.72 h.
            cairo_line_to(cr, (w / 2 + fx) / 2 + k * 4, h * 0.72);
            cairo_line_to(cr, fx, h * 0.96);
            // Each leg is stroked twice: first a wide dark pass kept with stroke_preserve, then a
            // narrower hull-coloured pass over the same path, which leaves a dark outline.
            setColour(cr, INK);
            cairo_set_line_width(cr, std::max(3.0, w * 0.1));
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke_preserve(cr);
            setColour(cr, L.p.hullDark);
            cairo_set_line_width(cr, std::max(1.5, w * 0.06));
            cairo_stroke(cr);
        }
        ellipse(cr, w / 2, h * 0.4, w * 0.36, h * 0.2);
        metal(cr, L.p.hull, h * 0.2, h * 0.6, INK, 1.3);
        roundRect(cr, w * 0.04, h * 0.34, w * 0.3, h * 0.08, 2);
        metal(cr, L.p.hullDark, h * 0.34, h * 0.42, INK, 1);
        lamp(cr, w * 0.32, h * 0.36, std::max(1.2, w * 0.04), L.p.glow, true);
        // Walkers stop here; the tracked hull below is drawn only for tanks.
        return;
    }
    roundRect(cr, w * 0.06, base - h * 0.16, w * 0.88, h * 0.2, h * 0.1);
    metal(cr, hex(0x3a3a40), base - h * 0.16, base + h * 0.04, INK, 1.2);
    for (int k = 0; k < 5; ++k) {
        // Five road wheels sit 0.18 w apart and shift 2 px on odd columns, so they seem to turn
        // between cells.
        double x = w * (0.14 + k * 0.18) + (L.index % 2) * 2;
        cairo_arc(cr, x, base - h * 0.06, h * 0.06, 0, 2 * M_PI);
        setColour(cr, hex(0x8a8a90));
        cairo_fill(cr);
    }
    polygon(cr, {{w * 0.1, base - h * 0.16}, {w * 0.2, h * 0.45}, {w * 0.85, h * 0.45}, {w * 0.92, base - h * 0.16}});
    metal(cr, L.p.hull, h * 0.45, base - h * 0.16, INK, 1.3);
    roundRect(cr, w * 0.35, h * 0.3, w * 0.35, h * 0.18, 5);
    metal(cr, L.p.hullDark, h * 0.3, h * 0.48, INK, 1.2);
    roundRect(cr, w * 0.02, h * 0.35, w * 0.36, h * 0.07, 2);
    metal(cr, L.p.hullDark, h * 0.35, h * 0.42, INK, 1);
}

// A flame, jet or wake trailing to the right.
void trail(cairo_t* cr, double w, double h, Look& L) {
    double cy = h / 2;
    RGB col = mix(L.p.glow, hex(0xffa040), 0.4);
    // The length runs from 0.5 w to 1.0 w over one sine cycle per run (6.28 is about 2π).
    double len = w * (0.75 + 0.25 * std::sin(L.frame * 6.28));
    glowEllipse(cr, len / 2, cy, len / 2, h * 0.45, col, 0.7);
    // The flat base is at the left edge and the tip at len, so the flame points right, away from
    // the craft it trails.
    polygon(cr, {{1, cy - h * 0.3}, {len, cy}, {1, cy + h * 0.3}});
    linear(cr, 0, 0, len, 0, hex(0xffffff), col, 1, 0);
    cairo_fill(cr);
}

// Hatches and doors: their frames open further.
void hatch(cairo_t* cr, double w, double h, Look& L) {
    roundRect(cr, 1, 1, w - 2, h - 2, std::min(w, h) * 0.15);
    metal(cr, L.p.hullDark, 1, h - 1, INK, 1.2);
    double open = L.frame;
    // The dark opening is always painted; the door leaves drawn later cover it in proportion to 1
    // - open.
    cairo_rectangle(cr, w * 0.12, h * 0.2, w * 0.76, h * 0.6);
    setColour(cr, hex(0x050308));
    cairo_fill(cr);
    // Glow size and strength both scale with open, so a shut hatch shows none.
    glow(cr, w / 2, h / 2, std::min(w, h) * 0.3 * open, L.p.glow, open);
    // There are two leaves, each 0.38 w × (1 - open) wide, anchored at the opening's left and
    // right edges. At open 0 they meet at 0.5 w and hide the 0.76 w gap. At open 0.5 each is 0.19
    // w wide and the middle 0.38 w shows. At open 1 they vanish.
    cairo_rectangle(cr, w * 0.12, h * 0.2, w * 0.38 * (1 - open), h * 0.6);
    cairo_rectangle(cr, w * (0.88 - 0.38 * (1 - open)), h * 0.2, w * 0.38 * (1 - open), h * 0.6);
    setColour(cr, L.p.hull);
    cairo_fill(cr);
}

// Big machines: boss bodies, fortresses, mid-bosses.
void bigMachine(cairo_t* cr, double w, double h, Look& L, bool round) {
    double cx = w / 2, cy = h / 2;
    if (round) {
        double r = std::min(w, h) * 0.46;
        // A sixteen-point rim that turns 0.4 rad over the run.
        star(cr, cx, cy, r, r * 0.86, 16, L.frame * 0.4);
        metal(cr, L.p.hullDark, cy - r, cy + r, INK, 2);
        cairo_arc(cr, cx, cy, r * 0.8, 0, 2 * M_PI);
        metal(cr, L.p.hull, cy - r, cy + r, INK, 2);
        // Eight lamps at 45° steps; alternate ones are lit, and the pattern flips on every other
        // column.
        for (int k = 0; k < 8; ++k) {
            double a = k * M_PI / 4;
            lamp(cr, cx + std::cos(a) * r * 0.65, cy + std::sin(a) * r * 0.65, r * 0.05, L.p.glow, (k + L.index) % 2 == 0);
        }
        cairo_arc(cr, cx, cy, r * 0.42, 0, 2 * M_PI);
        setColour(cr, hex(0x08060e));
        fillOutline(cr, L.p.trim, 3);
        glow(cr, cx, cy, r * 0.4, L.p.glow, 0.9);
        cairo_arc(cr, cx - r * 0.06, cy, r * 0.13, 0, 2 * M_PI);
        setColour(cr, hex(0xffffff));
        cairo_fill(cr);
        roundRect(cr, cx - r * 1.0, cy - r * 0.12, r * 0.5, r * 0.24, r * 0.05);
        metal(cr, L.p.hullDark, cy - r * 0.12, cy + r * 0.12, INK, 1.5);
        return;
    }
    // An armoured body built from overlapping plates, nose left: towers on the back, engine pods
    // at the stern, a sensor eye in the nose.
    for (int k = 0; k < 3; ++k) {
        // Three towers at 0.3, 0.48 and 0.66 w; the middle one is taller, at 0.08 h against 0.05
        // h.
        double tx = w * (0.3 + 0.18 * k), tw = w * 0.1, th = h * (0.05 + 0.03 * (k % 2));
        roundRect(cr, tx, cy - h * 0.4 - th, tw, th + h * 0.1, 4);
        metal(cr, L.p.hullDark, cy - h * 0.4 - th, cy - h * 0.3, INK, 1.4);
        cairo_rectangle(cr, tx + tw * 0.15, cy - h * 0.4 - th * 0.7, tw * 0.7, th * 0.2);
        setColour(cr, L.p.glass, 0.9);
        cairo_fill(cr);
    }
    // Engine pods at ±0.3 h are painted before the main hull so the hull overlaps them; the upper
    // plume follows frame and the lower one follows 1 - frame.
    for (int k = -1; k <= 1; k += 2) {
        double py = cy + k * h * 0.3;
        exhaust(cr, w * 0.95, py, w * 0.06, h * 0.07, L.p.glow, k < 0 ? L.frame : 1 - L.frame);
        ellipse(cr, w * 0.86, py, w * 0.1, h * 0.11);
        metal(cr, L.p.hullDark, py - h * 0.11, py + h * 0.11, INK, 1.5);
    }
    polygon(cr, {{w * 0.02, cy}, {w * 0.16, cy - h * 0.34}, {w * 0.5, cy - h * 0.42}, {w * 0.82, cy - h * 0.32},
                 {w * 0.9, cy}, {w * 0.82, cy + h * 0.32}, {w * 0.5, cy + h * 0.42}, {w * 0.16, cy + h * 0.34}});
    metal(cr, L.p.hull, cy - h * 0.42, cy + h * 0.42, INK, 2);
    // The lower-half polygon is filled with darkened hull at 0.45 opacity as a shadow.
    polygon(cr, {{w * 0.06, cy + h * 0.06}, {w * 0.16, cy + h * 0.34}, {w * 0.5, cy + h * 0.42}, {w * 0.82, cy + h * 0.32},
                 {w * 0.86, cy + h * 0.12}});
    setColour(cr, darken(L.p.hullDark, 0.2), 0.45);
    cairo_fill(cr);
    for (int k = 0; k < 6; ++k) {
        double bx = w * (0.2 + 0.11 * k);
        cairo_rectangle(cr, bx, cy - h * 0.36, w * 0.012, h * 0.72);
        setColour(cr, darken(L.p.hull, 0.35), 0.6);
        cairo_fill(cr);
    }
    // Four random raised plates take four draws each; the panel lines at the end use the values
    // that follow these 16 draws.
    for (int k = 0; k < 4; ++k) {
        double px = L.rng.range(0.22, 0.7) * w, py = cy + L.rng.range(-0.28, 0.12) * h;
        double pw = L.rng.range(0.08, 0.14) * w, ph = L.rng.range(0.08, 0.13) * h;
        roundRect(cr, px, py, pw, ph, ph * 0.3);
        metal(cr, lighten(L.p.hull, 0.12), py, py + ph, INK, 1.2);
    }
    cairo_rectangle(cr, w * 0.14, cy - h * 0.02, w * 0.68, h * 0.05);
    setColour(cr, L.p.trim, 0.9);
    cairo_fill(cr);
    // Eight belly lamps; those where k + index is divisible by 3 are dark.
    for (int k = 0; k < 8; ++k)
        lamp(cr, w * (0.2 + 0.08 * k), cy + h * 0.2, std::max(1.2, h * 0.018), L.p.glow, (k + L.index) % 3 != 0);
    // The nose eye glows at 0.6 on even columns and 1.0 on odd ones.
    glow(cr, w * 0.12, cy, std::min(w, h) * 0.14, L.p.glow, 0.6 + 0.4 * (L.index % 2));
    cairo_arc(cr, w * 0.12, cy, std::min(w, h) * 0.06, 0, 2 * M_PI);
    setColour(cr, hex(0xffffff));
    cairo_fill(cr);
    // Ten panel lines, using 20 random draws, cover nearly the whole body.
    panelLines(cr, w * 0.15, cy - h * 0.4, w * 0.9, cy + h * 0.4, L, 10);
}

void wreckOver(cairo_t* cr, double w, double h, Look& L) {
    // Calls tintPainted with a dark brown at 0.55 over the whole cell before the fire is added.
    tintPainted(cr, w, h, hex(0x201810), 0.55);
    // Three orange fire glows are placed at random in the middle of the cell, with two draws each.
    for (int k = 0; k < 3; ++k)
        glow(cr, L.rng.range(0.2, 0.8) * w, L.rng.range(0.3, 0.7) * h, std::min(w, h) * 0.18, hex(0xff7020), 0.8);
}

}  // namespace

void paintEnemy(cairo_t* cr, const Cell& c) {
    // frame = index / (n - 1): a 5-cell run gives 0, 0.25, 0.5, 0.75 and 1, and a one-cell run
    // gets 0, which avoids a divide by zero. The seed leaves out index and column, so cells that
    // share slot, row, stage and variant get the same random panels, plates and houses and differ
    // only in the frame-driven parts.
    Look L{stagePalette(c.stage), c.cut.n > 1 ? double(c.index) / (c.cut.n - 1) : 0, c.column,
           Rng(hashSeed({static_cast<int>(c.slot()), c.row, c.stage, c.variant()}))};
    double w = c.w, h = c.h;
    // Tested first, so any text containing "wreck" becomes the armoured body with damage drawn
    // over it.
    if (has(c, "wreck")) {
        bigMachine(cr, w, h, L, false);
        wreckOver(cr, w, h, L);
    } else if (has(c, "exhaust") || has(c, "flame") || has(c, "jets") || has(c, "wake") || has(c, "thruster") ||
               has(c, "spray")) {
        // Trail words are tested before every craft word, so a text holding both kinds of word
        // gets the trail.
        trail(cr, w, h, L);
    } else if (has(c, "hatch") || has(c, "opening") || has(c, "bay") || has(c, "vent")) {
        hatch(cr, w, h, L);
    } else if (has(c, "lamp") || has(c, "light") || has(c, "beacon")) {
        // A lone lamp, lit on even columns and sized a quarter of the smaller side.
        lamp(cr, w / 2, h / 2, std::min(w, h) * 0.25, L.p.glow, c.column % 2 == 0);
    } else if (has(c, "gunship") || has(c, "raider") || has(c, "bomber") || has(c, "carrier") || has(c, "gunner") ||
               has(c, "escort")) {
        // Raider, bomber and carrier get the wider hull. Because this branch comes before the gun
        // and bomb branches, "gunship" and "bomber" reach it even though they contain "gun" and
        // "bomb".
        gunship(cr, w, h, L, has(c, "raider") || has(c, "bomber") || has(c, "carrier"));
    } else if (has(c, "cannon") || has(c, "barrel") || has(c, "gun") || has(c, "turret") || has(c, "muzzle") ||
               has(c, "mast") || has(c, "emitter")) {
        // Only "turret" gets the dome mount; the other barrel words get the small one.
        turret(cr, w, h, L, has(c, "turret"));
    } else if (has(c, "core") || has(c, "eye") || has(c, "mine") || has(c, "orb") || has(c, "rock") ||
               has(c, "ring") || has(c, "gear") || has(c, "wheel") || has(c, "barrel") || has(c, "lens")) {
        // Mine, gear and wheel get ten spikes; eye, core and lens get the pupil instead of the
        // turning lamps.
        roundThing(cr, w, h, L, has(c, "mine") || has(c, "gear") || has(c, "wheel") ? 10 : 0,
                   has(c, "eye") || has(c, "core") || has(c, "lens"));
    } else if (has(c, "tank")) {
        groundMachine(cr, w, h, L, false);
    } else if (has(c, "walker") || has(c, "leg") || has(c, "claw") || has(c, "piston")) {
        groundMachine(cr, w, h, L, true);
    } else if (has(c, "missile") || has(c, "shell") || has(c, "bomb") || has(c, "dasher") || has(c, "pod") ||
               has(c, "shot") || has(c, "craft") || has(c, "drone")) {
        jet(cr, w, h, L, 0.22, false);
    } else if (has(c, "fighter") || has(c, "dart") || has(c, "scout") || has(c, "interceptor") || has(c, "hunter") ||
               has(c, "charger") || has(c, "homing")) {
        jet(cr, w, h, L, 0.4, true);
    } else if (has(c, "rider") || has(c, "wings")) {
        rider(cr, w, h, L);
    } else if (has(c, "cruiser") || has(c, "battleship") || has(c, "warship") || has(c, "transport") ||
               has(c, "train") || has(c, "car") || has(c, "locomotive") || has(c, "ship") || has(c, "deck") ||
               has(c, "rack") || has(c, "bridge") || has(c, "machinery") || has(c, "pylons") || has(c, "runner")) {
        // Cells wider than 150 px get three deck houses, others one.
        longHull(cr, w, h, L, w > 150 ? 3 : 1);
    } else {
        // The fallback goes by shape: a cell taller than 0.8 of its width gets the round boss, so
        // 100 × 90 is round and 200 × 90 is the armoured body.
        bigMachine(cr, w, h, L, h > w * 0.8);
    }
}

}  // namespace zx::art

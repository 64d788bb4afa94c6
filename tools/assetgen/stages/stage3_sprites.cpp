// Stage 3's own sprites: the flying fortress with its hatch doors, bays, guns and charge lamp, the
// craft its hatches release, the cannon ship and the hull halves that open around its cannon, the
// rock rider, and the mid-boss's hull, turret, mine layer, shield and spinner. They face left, in
// the desert palette: sand-coloured armour, olive trim and turquoise lights.
#include "stages/stage3_sprites.h"

#include <algorithm>
#include <cmath>

namespace zx::art::stage3 {

namespace {

const RGB INK = hex(0x140c04);
const RGB SAND = hex(0xc99a58);
const RGB ARMOUR = hex(0x8c6a3c);
const RGB DARK = hex(0x4a3520);
const RGB OLIVE = hex(0x6f7d3c);
const RGB LIGHT = hex(0x3ff0d0);
const RGB HOT = hex(0xff8a3c);

// A bank of small lights along a line, lit ones glowing.
void lights(cairo_t* cr, double x0, double x1, double y, int count, double r, int lit, RGB col) {
    for (int k = 0; k < count; ++k) {
        double x = count == 1 ? (x0 + x1) / 2 : x0 + (x1 - x0) * k / (count - 1);
        bool on = k < lit;
        if (on) glow(cr, x, y, r * 3, col, 0.8);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        setColour(cr, on ? lighten(col, 0.5) : darken(col, 0.6));
        fillOutline(cr, INK, 0.6);
    }
}

void rivets(cairo_t* cr, double x0, double x1, double y, double step) {
    setColour(cr, darken(SAND, 0.45));
    for (double x = x0; x <= x1; x += step) {
        cairo_arc(cr, x, y, 1.1, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

// The dark opening of a bay with a glow deep inside.
void bayHole(cairo_t* cr, double cx, double cy, double w, double h) {
    roundRect(cr, cx - w / 2, cy - h / 2, w, h, std::min(w, h) * 0.25);
    linear(cr, 0, cy - h / 2, 0, cy + h / 2, hex(0x0a0604), hex(0x2a1c10));
    fillOutline(cr, INK, 1.2);
    glowEllipse(cr, cx, cy, w * 0.3, h * 0.25, LIGHT, 0.35);
}

// The fortress, 512 x 143 with its centre at the cell's middle: a long armoured keel, a raised
// citadel in the middle, engine pods at both ends, and the bays the hatches open on.
void fortress(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    // Engines glowing at the rear of the right-hand pods and of the keel.
    glowEllipse(cr, cx + 182, cy - 51, 12, 6, HOT, 0.8);
    glowEllipse(cr, cx + 182, cy + 34, 14, 10, HOT, 0.8);
    glowEllipse(cr, w - 6, cy, 10, 12, HOT, 0.8);
    // The keel: the long band of the hull, nose at the left.
    polygon(cr, {{14, cy - 6}, {40, cy - 26}, {w - 40, cy - 26}, {w - 10, cy - 14}, {w - 10, cy + 12},
                 {w - 40, cy + 26}, {40, cy + 26}, {14, cy + 8}});
    metal(cr, ARMOUR, cy - 26, cy + 26, INK, 1.6);
    cairo_rectangle(cr, 40, cy + 6, w - 80, 5);
    setColour(cr, OLIVE);
    fillOutline(cr, INK, 0.8);
    rivets(cr, 48, w - 48, cy - 18, 12);
    // Four pods: the bays of the lower hatches at (-121, 34) and (124, 34), the upper ones' slots at
    // (-120, -51) and (125, -51).
    for (double dx : {-121.0, 124.0}) {
        roundRect(cr, cx + dx - 54, cy + 8, 108, 56, 18);
        metal(cr, SAND, cy + 8, cy + 64, INK, 1.5);
        bayHole(cr, cx + dx, cy + 34, dx < 0 ? 86 : 76, 40);
    }
    for (double dx : {-120.0, 125.0}) {
        roundRect(cr, cx + dx - 52, cy - 62, 104, 26, 10);
        metal(cr, SAND, cy - 62, cy - 36, INK, 1.4);
        bayHole(cr, cx + dx, cy - 51, dx < 0 ? 86 : 76, 10);
    }
    // The citadel: a stepped superstructure with the gun ring on top and the lamp's housing below.
    polygon(cr, {{cx - 120, cy + 30}, {cx - 100, cy - 44}, {cx + 92, cy - 44}, {cx + 116, cy + 30}});
    metal(cr, SAND, cy - 44, cy + 30, INK, 1.6);
    roundRect(cr, cx - 70, cy - 62, 132, 26, 8);
    metal(cr, ARMOUR, cy - 62, cy - 36, INK, 1.4);
    lights(cr, cx - 60, cx + 52, cy - 49, 7, 2.2, 7, LIGHT);
    cairo_rectangle(cr, cx - 100, cy - 8, 200, 6);
    setColour(cr, OLIVE);
    fillOutline(cr, INK, 0.8);
    // Bridge windows near the nose of the citadel.
    for (int k = 0; k < 4; ++k) {
        roundRect(cr, cx - 92 + k * 14, cy - 30, 10, 7, 2);
        glassFill(cr, hex(0x9af7e6), 0, cy - 30, 0, cy - 23);
        cairo_new_path(cr);
    }
    // The housing of the beam under the citadel.
    polygon(cr, {{cx - 42, cy + 30}, {cx + 20, cy + 30}, {cx + 10, cy + 64}, {cx - 32, cy + 64}});
    metal(cr, DARK, cy + 30, cy + 64, INK, 1.4);
    glowEllipse(cr, cx - 11, cy + 66, 14, 4, LIGHT, 0.6);
    // The ram at the nose.
    polygon(cr, {{2, cy + 1}, {22, cy - 10}, {30, cy + 12}});
    metal(cr, DARK, cy - 10, cy + 12, INK, 1.2);
}

// A hatch door: two shutters sliding apart as open goes from 0 (shut) to 1.
void shutters(cairo_t* cr, double w, double h, double open, bool slot) {
    const double half = (w - 8) / 2, gap = half * open;
    for (int side = 0; side < 2; ++side) {
        const double width = half - gap / 2;
        const double x = side == 0 ? 4 : 4 + half + gap / 2;
        roundRect(cr, x, 2, width, h - 4, slot ? 3 : 6);
        metal(cr, SAND, 2, h - 2, INK, 1.2);
        if (!slot) {
            for (double y = 10; y < h - 8; y += 9) {
                cairo_move_to(cr, x + 4, y);
                cairo_line_to(cr, x + width - 4, y);
            }
            setColour(cr, darken(SAND, 0.4), 0.7);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
        // Warning stripes on the closing edges.
        cairo_rectangle(cr, side == 0 ? x + width - 5 : x, 3, 5, h - 6);
        setColour(cr, HOT, 0.85);
        cairo_fill(cr);
    }
}

// The rim around a bay: lights that come on one by one as its door opens.
void bayRim(cairo_t* cr, double w, double h, int lit, bool slot) {
    roundRect(cr, 1.5, 1.5, w - 3, h - 3, slot ? 4 : 10);
    setColour(cr, DARK);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    setColour(cr, INK);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    double r = slot ? 1.6 : 2.4;
    lights(cr, 10, w - 10, slot ? 3 : 5, slot ? 4 : 6, r, lit * (slot ? 4 : 6) / 3, lit == 3 ? HOT : LIGHT);
}

// The lamp under the fortress: three segments that fill as the beam charges.
void chargeLamp(cairo_t* cr, double w, double h, int level) {
    roundRect(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
    metal(cr, DARK, 1, h - 1, INK, 1.2);
    const double segment = (w - 12) / 3;
    for (int k = 0; k < 3; ++k) {
        double x = 6 + k * segment;
        bool on = k < level;
        if (on) glowEllipse(cr, x + segment / 2, h / 2, segment * 0.7, h * 0.7, level == 3 ? hex(0xff6ad0) : LIGHT, 0.8);
        roundRect(cr, x + 1, 3.5, segment - 2, h - 7, 2);
        setColour(cr, on ? lighten(level == 3 ? hex(0xff6ad0) : LIGHT, 0.4) : hex(0x20302c));
        fillOutline(cr, INK, 0.6);
    }
}

// A side gun: a round mount with twin barrels to the left.
void sideGun(cairo_t* cr, double w, double h) {
    const double cx = w / 2 + 3, cy = h / 2;
    for (double y : {cy - 4, cy + 4}) {
        cairo_rectangle(cr, 1, y - 1.6, cx - 1, 3.2);
        metal(cr, DARK, y - 1.6, y + 1.6, INK, 0.8);
    }
    cairo_arc(cr, cx, cy, h * 0.34, 0, 2 * M_PI);
    metal(cr, SAND, cy - h * 0.34, cy + h * 0.34, INK, 1.2);
    cairo_arc(cr, cx + 1, cy, h * 0.12, 0, 2 * M_PI);
    setColour(cr, LIGHT);
    cairo_fill(cr);
}

// The craft of the lower hatches: a squat bomber with a glowing belly; frame turns its lights.
void bomber(cairo_t* cr, double w, double h, int frame) {
    const double cy = h / 2;
    glowEllipse(cr, w - 5, cy, 8, 4, HOT, 0.5 + 0.15 * (frame % 2));
    polygon(cr, {{3, cy}, {14, cy - 11}, {w - 8, cy - 12}, {w - 3, cy - 4}, {w - 3, cy + 5}, {w - 10, cy + 12},
                 {14, cy + 11}});
    metal(cr, ARMOUR, cy - 12, cy + 12, INK, 1.2);
    polygon(cr, {{w * 0.35, cy - 11}, {w * 0.55, cy - 15}, {w * 0.8, cy - 15}, {w * 0.86, cy - 11}});
    metal(cr, OLIVE, cy - 15, cy - 11, INK, 0.9);
    ellipse(cr, w * 0.5, cy + 6, w * 0.16, 4);
    glassFill(cr, LIGHT, 0, cy + 2, 0, cy + 10);
    cairo_new_path(cr);
    lights(cr, 12, w - 14, cy - 3, 4, 1.3, frame + 1, LIGHT);
}

// The pod of the upper hatches: a round pod with a gun port, seen from the side.
void pod(cairo_t* cr, double w, double h, int frame) {
    const double cx = w / 2, cy = h / 2;
    glowEllipse(cr, cx, h - 3, 5, 3, HOT, 0.6);
    ellipse(cr, cx, cy, w * 0.42, h * 0.38);
    metal(cr, SAND, cy - h * 0.38, cy + h * 0.38, INK, 1.1);
    cairo_rectangle(cr, 1, cy + 3, cx - 4, 3);
    metal(cr, DARK, cy + 3, cy + 6, INK, 0.7);
    cairo_arc(cr, cx + 1, cy - 3, 3.2, 0, 2 * M_PI);
    setColour(cr, frame % 2 == 0 ? lighten(LIGHT, 0.4) : LIGHT);
    fillOutline(cr, INK, 0.6);
}

// The cannon ship's core, 146 x 132: a heavy cannon in a cradle between short wings; the hull
// halves drawn over it open to show it.
void cannonCore(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    glowEllipse(cr, w - 10, cy, 18, 10, HOT, 0.8);
    roundRect(cr, cx - 30, cy - 22, 90, 44, 12);
    metal(cr, DARK, cy - 22, cy + 22, INK, 1.4);
    // The cannon, 38 pixels to the left of the centre at its mouth.
    cairo_rectangle(cr, cx - 40, cy - 7, 60, 14);
    metal(cr, ARMOUR, cy - 7, cy + 7, INK, 1.3);
    cairo_rectangle(cr, cx - 46, cy - 10, 10, 20);
    metal(cr, SAND, cy - 10, cy + 10, INK, 1.3);
    glow(cr, cx - 46, cy, 9, LIGHT, 0.7);
    lights(cr, cx - 10, cx + 40, cy + 14, 4, 1.8, 4, LIGHT);
}

// One hull half of the cannon ship: the upper (upper true) or lower armour shell of its body,
// drawn where it lies when shut; the game swings it about the cell's centre.
void hullHalf(cairo_t* cr, double w, double h, bool upper, bool outer) {
    const double cy = h / 2, s = upper ? -1 : 1;
    const double inner = cy + s * 3, outerY = cy + s * (outer ? 46 : 38);
    const double nose = outer ? 6 : 16, tail = outer ? w - 6 : w - 18;
    cairo_move_to(cr, nose, inner);
    cairo_curve_to(cr, nose + 10, outerY, w * 0.35, outerY, w * 0.5, outerY);
    cairo_line_to(cr, tail - 14, outerY);
    cairo_curve_to(cr, tail, outerY, tail, inner + s * 10, tail, inner);
    cairo_close_path(cr);
    metal(cr, outer ? SAND : ARMOUR, std::min(inner, outerY), std::max(inner, outerY), INK, 1.5);
    if (outer) {
        cairo_rectangle(cr, w * 0.3, cy + s * 20 - 3, w * 0.5, 6);
        setColour(cr, OLIVE);
        fillOutline(cr, INK, 0.8);
        rivets(cr, w * 0.25, w * 0.85, cy + s * 31, 9);
        lights(cr, w * 0.62, w * 0.82, cy + s * 12, 3, 1.6, 3, LIGHT);
    }
}

// The rock rider, 249 x 104: a sand barge riding the dunes, a catapult on its deck.
void rockRider(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    // The hull, 172 wide, 32 deep, 10 pixels above the centre.
    polygon(cr, {{cx - 100, cy - 16}, {cx + 92, cy - 18}, {cx + 104, cy - 4}, {cx + 86, cy + 14},
                 {cx - 78, cy + 14}, {cx - 110, cy - 6}});
    metal(cr, ARMOUR, cy - 18, cy + 14, INK, 1.6);
    cairo_rectangle(cr, cx - 86, cy - 4, 170, 5);
    setColour(cr, OLIVE);
    fillOutline(cr, INK, 0.8);
    rivets(cr, cx - 80, cx + 80, cy + 7, 11);
    // Sand sprayed from under the keel.
    for (int k = 0; k < 5; ++k) glowEllipse(cr, cx + 70 + k * 6, cy + 18, 12, 4, hex(0xf0c890), 0.35);
    // The deck house with the catapult arm.
    roundRect(cr, cx - 36, cy - 44, 72, 30, 8);
    metal(cr, SAND, cy - 44, cy - 14, INK, 1.4);
    for (int k = 0; k < 3; ++k) {
        roundRect(cr, cx - 28 + k * 14, cy - 36, 9, 6, 2);
        glassFill(cr, hex(0x9af7e6), 0, cy - 36, 0, cy - 30);
        cairo_new_path(cr);
    }
    cairo_move_to(cr, cx + 24, cy - 40);
    cairo_line_to(cr, cx - 6, cy - 50);
    cairo_set_line_width(cr, 5);
    setColour(cr, DARK);
    cairo_stroke(cr);
    cairo_arc(cr, cx - 8, cy - 49, 5, 0, 2 * M_PI);
    metal(cr, hex(0xa08060), cy - 54, cy - 44, INK, 1);
}

// The mid-boss's hull, 90 x 79: a domed crawler shell with vents, the turret and mine layer ride on
// it. The second form swings the same plate up as its arm.
void midHull(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    cairo_move_to(cr, 4, cy + 18);
    cairo_curve_to(cr, 6, cy - 24, cx - 10, cy - 36, cx + 10, cy - 34);
    cairo_curve_to(cr, w - 10, cy - 30, w - 3, cy - 8, w - 4, cy + 18);
    cairo_line_to(cr, w - 12, cy + 32);
    cairo_line_to(cr, 14, cy + 32);
    cairo_close_path(cr);
    metal(cr, SAND, cy - 36, cy + 32, INK, 1.6);
    cairo_rectangle(cr, 8, cy + 14, w - 16, 6);
    setColour(cr, OLIVE);
    fillOutline(cr, INK, 0.8);
    for (int k = 0; k < 4; ++k) {
        roundRect(cr, 20 + k * 14, cy - 8, 8, 14, 2);
        setColour(cr, DARK);
        fillOutline(cr, INK, 0.6);
    }
    lights(cr, 18, w - 18, cy + 26, 5, 1.8, 5, LIGHT);
}

// The mid-boss's turret: a low dome with one long barrel.
void midTurret(cairo_t* cr, double w, double h) {
    const double cy = h / 2;
    cairo_rectangle(cr, 1, cy - 2.5, w * 0.55, 5);
    metal(cr, DARK, cy - 2.5, cy + 2.5, INK, 0.9);
    ellipse(cr, w * 0.62, cy, w * 0.3, h * 0.38);
    metal(cr, ARMOUR, cy - h * 0.38, cy + h * 0.38, INK, 1.2);
    lights(cr, w * 0.55, w * 0.75, cy - 2, 2, 1.5, 2, LIGHT);
}

// The mine layer: a chute whose doors open over three cells.
void mineLayer(cairo_t* cr, double w, double h, int open) {
    roundRect(cr, 4, 3, w - 8, h - 6, 8);
    metal(cr, ARMOUR, 3, h - 3, INK, 1.3);
    bayHole(cr, w / 2, h * 0.62, w * 0.55, h * 0.42);
    const double lift = open * h * 0.14;
    for (int side = 0; side < 2; ++side) {
        double x = side == 0 ? 8 : w / 2 + 1;
        roundRect(cr, x, h * 0.42 - (side == 0 ? lift : 0), w / 2 - 9, h * 0.42 - lift, 3);
        metal(cr, SAND, h * 0.4, h * 0.84, INK, 1);
    }
    if (open == 2) glow(cr, w / 2, h * 0.66, w * 0.3, HOT, 0.5);
}

// The second form's shield: a ring of energy panes; frame flickers it.
void shield(cairo_t* cr, double w, double h, int frame) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 3;
    glow(cr, cx, cy, r + 2, LIGHT, frame == 0 ? 0.25 : 0.35);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    setColour(cr, lighten(LIGHT, 0.5), frame == 0 ? 0.6 : 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int k = 0; k < 6; ++k) {
        double a = k * M_PI / 3 + frame * M_PI / 6;
        cairo_move_to(cr, cx + std::cos(a) * (r - 9), cy + std::sin(a) * (r - 9));
        cairo_line_to(cr, cx + std::cos(a + 0.5) * (r - 2), cy + std::sin(a + 0.5) * (r - 2));
    }
    setColour(cr, lighten(LIGHT, 0.3), 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The spinner: a bar with a gun port at each end and a hub.
void spinner(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    roundRect(cr, 2, cy - 5, w - 4, 10, 5);
    metal(cr, ARMOUR, cy - 5, cy + 5, INK, 1.1);
    for (double x : {7.0, w - 7}) {
        cairo_arc(cr, x, cy, 3, 0, 2 * M_PI);
        setColour(cr, HOT);
        fillOutline(cr, INK, 0.6);
    }
    cairo_arc(cr, cx, cy, h * 0.36, 0, 2 * M_PI);
    metal(cr, SAND, cy - h * 0.36, cy + h * 0.36, INK, 1.2);
    cairo_arc(cr, cx, cy, h * 0.14, 0, 2 * M_PI);
    setColour(cr, LIGHT);
    cairo_fill(cr);
}

// Enemy fire in the desert: magenta, pink and violet, with a dark rim, so that it reads against
// the sand and the orange sky and is never taken for the ship's cyan and green bolts.
const RGB MAGENTA = hex(0xff4fd8);
const RGB PINK = hex(0xff3d6e);
const RGB VIOLET = hex(0xb45cff);

void hotOrb(cairo_t* cr, double w, double h, double r, RGB col, double pulse) {
    const double cx = w / 2, cy = h / 2;
    glow(cr, cx, cy, r * (1.5 + 0.2 * pulse), col, 0.9);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.25, cy - r * 0.25, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 0.5, lighten(col, 0.45).r, lighten(col, 0.45).g, lighten(col, 0.45).b);
    cairo_pattern_add_color_stop_rgb(p, 1, col.r, col.g, col.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColour(cr, hex(0x2a0620));
    cairo_set_line_width(cr, std::max(1.0, r * 0.2));
    cairo_stroke(cr);
}

// A jagged chunk thrown up by the mine layer.
void debris(cairo_t* cr, double w, double h, int frame) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.36;
    glow(cr, cx, cy, r * 1.5, PINK, 0.8);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, frame * 0.8);
    star(cr, 0, 0, r, r * 0.62, 5, 0);
    linear(cr, -r, -r, r, r, lighten(PINK, 0.5), darken(PINK, 0.3));
    fillOutline(cr, hex(0x2a0620), 1.2);
    cairo_restore(cr);
    glow(cr, cx, cy, r * 0.35, hex(0xffffff), 0.8);
}

bool desertFire(cairo_t* cr, const Cell& c) {
    const Sheet sheet = c.cut.sheet;
    if (sheet != Sheet::ros3 && sheet != Sheet::teki3 && sheet != Sheet::boss3) return false;
    const double w = c.w, h = c.h, r = std::min(w, h) / 2;
    const double pulse = (c.column % 2) * 1.0;
    switch (c.row) {
    case 15: return hotOrb(cr, w, h, r * 0.5, PINK, pulse), true;
    case 18: case 24: return hotOrb(cr, w, h, r * (0.48 + 0.04 * (c.column % 4)), MAGENTA, pulse), true;
    case 22: return debris(cr, w, h, c.column), true;
    case 36: return hotOrb(cr, w, h, r * 0.42, VIOLET, c.column / 4.0), true;
    default: return false;
    }
}

}  // namespace

bool paintSprite(cairo_t* cr, const Cell& c) {
    const double w = c.w, h = c.h;
    const int cell = c.column;
    switch (c.slot()) {
    case Slot::boss:
        if (c.row == 1 && cell == 0) return fortress(cr, w, h), true;
        if (c.row == 1 && cell >= 8) return shutters(cr, w, h, (cell % 4) * 0.38, false), true;
        if (c.row == 10 && cell >= 8) return shutters(cr, w, h, (cell % 4) * 0.38, true), true;
        if (c.row == 13) return bomber(cr, w, h, cell), true;
        if (c.row == 5 && cell == 9) return midTurret(cr, w, h), true;
        return false;
    case Slot::bossPart:
        switch (c.row) {
        case 2: return sideGun(cr, w, h), true;
        case 3: return chargeLamp(cr, w, h, cell), true;
        case 5: case 8: return midHull(cr, w, h), true;
        case 6: return shield(cr, w, h, cell), true;
        case 10: return midTurret(cr, w, h), true;
        case 11: return mineLayer(cr, w, h, cell), true;
        case 12: return spinner(cr, w, h), true;
        case 13: case 14: return bayRim(cr, w, h, cell, false), true;
        case 15: case 16: return bayRim(cr, w, h, cell, true), true;
        default: return false;
        }
    case Slot::bullet:
        return desertFire(cr, c);
    case Slot::enemy:
        if (c.row == 13) return rockRider(cr, w, h), true;
        if (c.row == 16 && cell == 0) return cannonCore(cr, w, h), true;
        // Cells 8 and 10 are the upper halves (they swing up), 9 and 11 the lower; 10 and 11, drawn last,
        // the outer.
        if (c.row == 16) return hullHalf(cr, w, h, cell % 2 == 0, cell >= 10), true;
        if (c.row == 27) return bomber(cr, w, h, cell), true;
        if (c.row == 28) return pod(cr, w, h, cell), true;
        return false;
    default:
        return false;
    }
}

}  // namespace zx::art::stage3

// Stage 5's art: the industrial night. Its palette and title, its backdrop (far strips and near tiles, each
// cell painted from a scene of its whole sheet), its set pieces, and the fortress and the armoured
// train, which it paints itself.
#include "landscape.h"
#include "stages/stage_assets.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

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
    // A pale moon behind the haze.
    glow(cr, 300, 80, 40, hex(0xffe0ff), 0.35);
    cairo_arc(cr, 300, 80, 15, 0, 2 * M_PI);
    linear(cr, 288, 68, 312, 92, hex(0xfff6ff), hex(0xd8c0e8));
    cairo_fill(cr);
    cairo_arc(cr, 306, 76, 12, 0, 2 * M_PI);
    setColour(cr, hex(0x2a1a48), 0.25);
    cairo_fill(cr);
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
        switch (k) {
        case 0: {  // strip 3: a cooling tower breathing steam
            const double cx = x0 + 80;
            cairo_move_to(cr, cx - 34, 512);
            cairo_curve_to(cr, cx - 18, 470, cx - 24, 430, cx - 20, 410);
            cairo_line_to(cr, cx + 20, 410);
            cairo_curve_to(cr, cx + 24, 430, cx + 18, 470, cx + 34, 512);
            setColour(cr, hex(0x1e1830));
            cairo_fill(cr);
            for (int n = 0; n < 4; ++n) glow(cr, cx - 6 + 5 * n, 398 - 10 * n, 14 + 4 * n, hex(0x8a70a8), 0.22);
            break;
        }
        case 2:  // strip 5: a smokestack with a flame and warning lights
            cairo_rectangle(cr, x0 + 70, 380, 16, 132);
            setColour(cr, hex(0x221a30));
            cairo_fill(cr);
            glow(cr, x0 + 78, 376, 16, hex(0xff7030), 0.9);
            for (double y : {396.0, 440.0}) glow(cr, x0 + 78, y, 3, hex(0xff3030), 0.9);
            break;
        case 3:  // strip 6: gas holders
            for (double cx : {x0 + 50, x0 + 112}) {
                cairo_arc(cr, cx, 478, 22, M_PI, 2 * M_PI);
                cairo_rectangle(cr, cx - 22, 478, 44, 34);
                setColour(cr, hex(0x1c1630));
                cairo_fill(cr);
                glow(cr, cx, 454, 2.5, hex(0xff3030), 0.9);
            }
            break;
        default:
            break;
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

// Shared colours and small parts of the stage's machines.

const RGB INK = hex(0x0c0a14);
const RGB STEEL = hex(0x5d6270);
const RGB STEEL_DARK = hex(0x2b2d36);
const RGB HAZARD = hex(0xf2c230);
const RGB LAMP = hex(0xff4fd8);
const RGB FURNACE = hex(0xff7a2a);

// A band of yellow and black hazard stripes.
void hazardBand(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    setColour(cr, HAZARD);
    cairo_paint(cr);
    for (double s = x - h; s < x + w; s += 2 * h) {
        polygon(cr, {{s, y + h}, {s + h, y}, {s + 2 * h, y}, {s + h, y + h}});
        setColour(cr, hex(0x1a1a1a));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_rectangle(cr, x, y, w, h);
    setColour(cr, INK);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void light(cairo_t* cr, double x, double y, double r, RGB col) {
    glow(cr, x, y, r * 2.4, col, 0.9);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    setColour(cr, lighten(col, 0.6));
    cairo_fill(cr);
}

void rivets(cairo_t* cr, double x0, double x1, double y, double step) {
    for (double x = x0; x <= x1; x += step) {
        cairo_arc(cr, x, y, 1.3, 0, 2 * M_PI);
        setColour(cr, hex(0x9aa0b0), 0.8);
        cairo_fill(cr);
    }
}

void vent(cairo_t* cr, double x, double y, double w, double h, double heat) {
    roundRect(cr, x, y, w, h, 2);
    setColour(cr, hex(0x120e14));
    cairo_fill(cr);
    for (double k = 2; k < w - 1; k += 4) {
        cairo_rectangle(cr, x + k, y + 2, 2, h - 4);
        setColour(cr, mix(hex(0x802010), FURNACE, heat), 0.95);
        cairo_fill(cr);
    }
    glowEllipse(cr, x + w / 2, y + h / 2, w * 0.7, h, FURNACE, 0.35 * heat);
}

// ---- Set pieces: pipe runs (images 1 to 3, which join seamlessly in any order) and a gantry
// crane over three cells (4 to 6), all standing on the ground line ----

// Two pipes at the same heights at every edge, on a footing, with a flange every 40 pixels.
void pipes(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, h - 8, w, 8);
    metal(cr, hex(0x2b2d36), h - 8, h, BACKDROP_INK, 1);
    for (auto [y, r] : {std::pair{h - 26.0, 6.0}, {h - 14.0, 4.5}}) {
        cairo_rectangle(cr, -2, y - r, w + 4, 2 * r);
        linear(cr, 0, y - r, 0, y + r, hex(0xaab0c0), hex(0x3a3c48));
        fillOutline(cr, BACKDROP_INK, 1);
        for (double x = 20; x < w; x += 40) {
            cairo_rectangle(cr, x - 2, y - r - 2, 4, 2 * r + 4);
            setColour(cr, hex(0x5d6270));
            fillOutline(cr, BACKDROP_INK, 0.8);
        }
    }
}

void tank(cairo_t* cr, double x, double w, double h) {
    cairo_move_to(cr, x, h - 8);
    cairo_line_to(cr, x, 22);
    cairo_curve_to(cr, x, 4, x + w, 4, x + w, 22);
    cairo_line_to(cr, x + w, h - 8);
    cairo_close_path(cr);
    linear(cr, x, 0, x + w, 0, hex(0x8a8f9c), hex(0x2b2d36));
    fillOutline(cr, BACKDROP_INK, 1.2);
    for (double y = 26; y < h - 12; y += 10) {
        cairo_rectangle(cr, x + 2, y, w - 4, 1.5);
        setColour(cr, hex(0x1f2129), 0.6);
        cairo_fill(cr);
    }
    glow(cr, x + w / 2, 12, 4, LAMP, 0.9);
}

void valve(cairo_t* cr, double x, double h) {
    cairo_rectangle(cr, x - 3, h - 44, 6, 20);
    setColour(cr, hex(0x5d6270));
    fillOutline(cr, BACKDROP_INK, 1);
    cairo_arc(cr, x, h - 46, 9, 0, 2 * M_PI);
    cairo_set_line_width(cr, 3);
    setColour(cr, hex(0xe0566b));
    cairo_stroke(cr);
    for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, x, h - 46);
        cairo_line_to(cr, x + 9 * std::cos(k * 2.1), h - 46 + 9 * std::sin(k * 2.1));
    }
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void stack(cairo_t* cr, double x, double h) {
    polygon(cr, {{x - 8, h - 20}, {x - 6, 8}, {x + 6, 8}, {x + 8, h - 20}});
    linear(cr, x - 8, 0, x + 8, 0, hex(0x6a707e), hex(0x1f2129));
    fillOutline(cr, BACKDROP_INK, 1);
    hazardBand(cr, x - 6, 12, 12, 4);
    glowEllipse(cr, x, 6, 10, 5, FURNACE, 0.8);
}

// The gantry: a truss girder along the top of all three cells, legs in the outer two and a trolley
// with a hook in the middle one.
void gantry(cairo_t* cr, double w, double h, int part) {
    pipes(cr, w, h);
    cairo_rectangle(cr, -2, 6, w + 4, 4);
    cairo_rectangle(cr, -2, 20, w + 4, 4);
    setColour(cr, HAZARD);
    fillOutline(cr, BACKDROP_INK, 1);
    cairo_set_line_width(cr, 2);
    for (double x = 0; x < w; x += 20) {
        cairo_move_to(cr, x, 10);
        cairo_line_to(cr, x + 10, 20);
        cairo_line_to(cr, x + 20, 10);
    }
    setColour(cr, hex(0xc89a20));
    cairo_stroke(cr);
    if (part != 5) {
        const double x = part == 4 ? 24 : w - 24;
        polygon(cr, {{x - 10, h - 8}, {x - 4, 24}, {x + 4, 24}, {x + 10, h - 8}});
        setColour(cr, hex(0xc89a20));
        fillOutline(cr, BACKDROP_INK, 1.2);
        light(cr, x, 30, 2.5, LAMP);
    } else {
        roundRect(cr, w / 2 - 18, 22, 36, 12, 3);
        metal(cr, hex(0x5d6270), 22, 34, BACKDROP_INK, 1);
        cairo_move_to(cr, w / 2, 34);
        cairo_line_to(cr, w / 2, 46);
        setColour(cr, hex(0x1f2129));
        cairo_stroke(cr);
        polygon(cr, {{w / 2 - 6, 46}, {w / 2 + 6, 46}, {w / 2 + 3, 52}, {w / 2 - 3, 52}});
        setColour(cr, HAZARD);
        fillOutline(cr, BACKDROP_INK, 1);
    }
}

void scenery(cairo_t* cr, const Cell& c) {
    const int image = c.column;
    const double w = c.w, h = c.h;
    if (image >= 4) {
        gantry(cr, w, h, image);
        return;
    }
    switch (image) {
    case 1:
        tank(cr, 36, 46, h);
        pipes(cr, w, h);
        break;
    case 2:
        pipes(cr, w, h);
        valve(cr, 60, h);
        valve(cr, 116, h);
        break;
    default:
        stack(cr, 50, h);
        pipes(cr, w, h);
        tank(cr, 96, 34, h);
        break;
    }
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

// ---- Sprites: the fortress and its guns, the armoured train ----

// The fortress, bow to the right: a long armoured hull low down, a command tower rising from its
// middle (its top works are the piston sub-sprite), a beam mouth at the stern's foot.
void fortress(cairo_t* cr) {
    // Lower hull (the second hit box): stern at the left, sloped bow at the right.
    polygon(cr, {{14, 150}, {40, 124}, {250, 124}, {268, 112}, {420, 100}, {478, 150}, {470, 206}, {430, 236},
                 {60, 236}, {22, 216}});
    metal(cr, STEEL, 100, 236, INK, 2);
    // Armour belts.
    for (double y : {150.0, 178.0}) {
        cairo_rectangle(cr, 30, y, 430, 3);
        setColour(cr, STEEL_DARK);
        cairo_fill(cr);
        rivets(cr, 36, 456, y + 8, 14);
    }
    hazardBand(cr, 56, 224, 360, 7);
    // Furnace vents along the side, the night's glow.
    for (int k = 0; k < 6; ++k) vent(cr, 200 + k * 34, 192, 24, 14, 0.6 + 0.08 * (k % 3));
    // Hatch bay (the hatches are drawn over it) and the beam mouth.
    roundRect(cr, 84, 206, 110, 26, 4);
    metal(cr, STEEL_DARK, 206, 232, INK, 1.2);
    roundRect(cr, 8, 204, 40, 28, 6);
    metal(cr, hex(0x3a3c48), 204, 232, INK, 1.4);
    glowEllipse(cr, 22, 218, 18, 10, LAMP, 0.8);
    ellipse(cr, 20, 218, 8, 6);
    setColour(cr, hex(0xffd0f6));
    cairo_fill(cr);
    // The bow gun ports.
    for (double y : {184.0, 212.0}) {
        roundRect(cr, 418, y - 6, 30, 12, 4);
        metal(cr, STEEL_DARK, y - 6, y + 6, INK, 1);
        light(cr, 446, y, 3, LAMP);
    }
    // Deck houses for the guns.
    for (double x : {88.0, 168.0}) {
        roundRect(cr, x, 110, 44, 18, 4);
        metal(cr, hex(0x474b58), 110, 128, INK, 1.2);
    }
    // The tower (the first hit box): a tall block with lit windows.
    polygon(cr, {{280, 236}, {284, 40}, {344, 40}, {350, 236}});
    metal(cr, hex(0x4a4e5c), 40, 236, INK, 1.8);
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 3; ++col) {
            cairo_rectangle(cr, 292 + col * 16, 110 + row * 18, 9, 6);
            setColour(cr, (row + col) % 4 == 0 ? darken(LAMP, 0.5) : hex(0xffd060), 0.9);
            cairo_fill(cr);
        }
    }
    hazardBand(cr, 282, 96, 66, 6);
    // Magenta running lights along the hull.
    for (int k = 0; k < 8; ++k) light(cr, 60 + k * 48, 140, 2.5, LAMP);
}

// The tower's top works: two piston rams either side of a stack, pumping with the body.
void fortressPistons(cairo_t* cr, double w, double h) {
    for (double x : {22.0, 84.0}) {
        roundRect(cr, x - 10, 24, 20, 62, 3);
        linear(cr, x - 10, 0, x + 10, 0, hex(0xd8dce6), hex(0x5a5e6a));
        fillOutline(cr, INK, 1.2);
        roundRect(cr, x - 14, 10, 28, 16, 3);
        metal(cr, hex(0x474b58), 10, 26, INK, 1.2);
        hazardBand(cr, x - 14, 84, 28, 6);
    }
    polygon(cr, {{46, h - 6}, {50, 18}, {68, 18}, {72, h - 6}});
    metal(cr, STEEL_DARK, 18, h - 6, INK, 1.4);
    glowEllipse(cr, 59, 16, 12, 8, FURNACE, 0.9);
    ellipse(cr, 59, 18, 8, 3);
    setColour(cr, hex(0xffd27a));
    cairo_fill(cr);
    roundRect(cr, 4, h - 14, w - 8, 12, 4);
    metal(cr, hex(0x474b58), h - 14, h - 2, INK, 1.2);
}

// The upper cannon, muzzle left; charge 0..3 fills its bore with light.
void upperCannon(cairo_t* cr, double w, double h, int charge) {
    roundRect(cr, 2, h / 2 - 8, w * 0.6, 16, 4);
    metal(cr, hex(0x474b58), h / 2 - 8, h / 2 + 8, INK, 1.3);
    roundRect(cr, w * 0.4, 6, w * 0.56, h - 12, 8);
    metal(cr, STEEL, 6, h - 6, INK, 1.5);
    const double t = charge / 3.0;
    glow(cr, 10, h / 2, 8 + 10 * t, LAMP, 0.3 + 0.6 * t);
    ellipse(cr, 6, h / 2, 3, 6);
    setColour(cr, mix(hex(0x2a1030), hex(0xffe0fa), t));
    cairo_fill(cr);
    for (int k = 0; k < 3; ++k) light(cr, w * 0.55 + k * 7, h - 12, 2, k < charge ? LAMP : darken(LAMP, 0.6));
}

// A fortress gun: its barrel (muzzle at the left edge) or its base; flipped for the right-facing
// gun, whose barrel is drawn turned half round.
void fortressBarrel(cairo_t* cr, double w, double h) {
    roundRect(cr, 1, h / 2 - 4, w * 0.7, 8, 3);
    linear(cr, 0, h / 2 - 4, 0, h / 2 + 4, hex(0xc8ccd8), hex(0x3a3c48));
    fillOutline(cr, INK, 1);
    roundRect(cr, 0, h / 2 - 6, 8, 12, 2);
    metal(cr, STEEL_DARK, h / 2 - 6, h / 2 + 6, INK, 1);
    roundRect(cr, w * 0.55, h / 2 - 9, w * 0.4, 18, 5);
    metal(cr, STEEL, h / 2 - 9, h / 2 + 9, INK, 1.2);
    light(cr, w * 0.78, h / 2, 2.2, LAMP);
}

void fortressGunBase(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, 4, h - 3);
    cairo_curve_to(cr, 6, 4, w - 6, 4, w - 4, h - 3);
    cairo_close_path(cr);
    metal(cr, hex(0x474b58), 4, h - 3, INK, 1.4);
    hazardBand(cr, 6, h - 9, w - 12, 5);
    light(cr, w / 2, h * 0.35, 2.5, LAMP);
}

// A hatch door; open 0 (shut) .. 4 (open, the bay's glow showing).
void hatchDoor(cairo_t* cr, double w, double h, int open) {
    roundRect(cr, 1, 1, w - 2, h - 2, 3);
    setColour(cr, hex(0x120e14));
    cairo_fill(cr);
    glow(cr, w / 2, h / 2, w * 0.5, FURNACE, 0.2 * open);
    const double gap = open / 4.0 * (h / 2 - 2);
    for (int side = 0; side < 2; ++side) {
        const double y0 = side == 0 ? 1 : h / 2 + gap, y1 = side == 0 ? h / 2 - gap : h - 1;
        if (y1 - y0 < 1) continue;
        cairo_rectangle(cr, 2, y0, w - 4, y1 - y0);
        metal(cr, STEEL, y0, y1, INK, 1);
    }
    if (open < 4) hazardBand(cr, 2, h / 2 - gap - 2, w - 4, 3);
}

// The rotary gun: a hub with four barrels in a cross, drawn turning.
void rotaryGun(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    for (int k = 0; k < 4; ++k) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, k * M_PI / 2);
        roundRect(cr, -w * 0.48, -3.5, w * 0.3, 7, 2);
        linear(cr, 0, -3.5, 0, 3.5, hex(0xc8ccd8), hex(0x3a3c48));
        fillOutline(cr, INK, 1);
        cairo_restore(cr);
    }
    cairo_arc(cr, cx, cy, w * 0.3, 0, 2 * M_PI);
    metal(cr, STEEL, cy - w * 0.3, cy + w * 0.3, INK, 1.5);
    cairo_arc(cr, cx, cy, w * 0.14, 0, 2 * M_PI);
    metal(cr, STEEL_DARK, cy - w * 0.14, cy + w * 0.14, INK, 1);
    light(cr, cx, cy, 3.5, LAMP);
}

// A spoked wheel with a counterweight, drawn turning; small for the front car.
void wheel(cairo_t* cr, double w, double h, double turn) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 2;
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    metal(cr, hex(0x3a3c48), cy - r, cy + r, INK, 2);
    cairo_arc(cr, cx, cy, r * 0.82, 0, 2 * M_PI);
    setColour(cr, hex(0x141218));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn);
    cairo_set_line_width(cr, std::max(2.0, r * 0.09));
    for (int k = 0; k < 8; ++k) {
        const double a = k * M_PI / 4;
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, std::cos(a) * r * 0.82, std::sin(a) * r * 0.82);
    }
    setColour(cr, hex(0x8a8f9c));
    cairo_stroke(cr);
    cairo_arc(cr, r * 0.45, 0, r * 0.22, 0, 2 * M_PI);
    setColour(cr, HAZARD);
    fillOutline(cr, INK, 1);
    cairo_restore(cr);
    cairo_arc(cr, cx, cy, r * 0.2, 0, 2 * M_PI);
    metal(cr, STEEL, cy - r * 0.2, cy + r * 0.2, INK, 1);
    light(cr, cx, cy, std::max(1.5, r * 0.06), LAMP);
}

// One car of the train: an armoured housing over its wheels with a piston ram and a lid.
void trainCar(cairo_t* cr, double w, double h) {
    polygon(cr, {{2, h * 0.3}, {10, h * 0.12}, {w - 10, h * 0.12}, {w - 2, h * 0.3}, {w - 2, h * 0.78}, {2, h * 0.78}});
    metal(cr, STEEL, h * 0.12, h * 0.78, INK, 1.6);
    hazardBand(cr, 4, h * 0.64, w - 8, 5);
    rivets(cr, 8, w - 8, h * 0.24, 10);
    roundRect(cr, w * 0.36, 2, w * 0.28, h * 0.16, 3);
    metal(cr, hex(0x474b58), 2, h * 0.18, INK, 1.2);
    vent(cr, w * 0.14, h * 0.36, w * 0.26, h * 0.18, 0.7);
    light(cr, w * 0.72, h * 0.45, 3, LAMP);
}

// The locomotive's cab, facing left (mirrored for the turned front car).
void locomotive(cairo_t* cr, double w, double h) {
    polygon(cr, {{w * 0.08, h * 0.5}, {w * 0.2, h * 0.3}, {w * 0.55, h * 0.22}, {w * 0.6, h * 0.06}, {w * 0.92, h * 0.06},
                 {w * 0.96, h * 0.9}, {w * 0.06, h * 0.9}});
    metal(cr, STEEL, h * 0.06, h * 0.9, INK, 2);
    roundRect(cr, w * 0.64, h * 0.12, w * 0.22, h * 0.18, 4);
    glassFill(cr, hex(0xffb0f0), w * 0.64, h * 0.12, w * 0.86, h * 0.3);
    hazardBand(cr, w * 0.08, h * 0.76, w * 0.86, 7);
    for (int k = 0; k < 4; ++k) vent(cr, w * (0.2 + k * 0.15), h * 0.5, w * 0.1, h * 0.16, 0.8);
    rivets(cr, w * 0.12, w * 0.92, h * 0.42, 9);
    glow(cr, w * 0.1, h * 0.6, 10, LAMP, 0.8);
}

// A jaw of the locomotive's ram: the upper one fixed, the lower one turning with the cannon. The
// cell is large so that the jaw can swing about the cab's pivot.
void jaw(cairo_t* cr, double w, double h, bool upper) {
    const double cy = h / 2, dir = upper ? -1 : 1;
    polygon(cr, {{w * 0.08, cy + dir * 4}, {w * 0.18, cy + dir * 30}, {w * 0.5, cy + dir * 38}, {w * 0.56, cy + dir * 10},
                 {w * 0.5, cy + dir * 2}});
    metal(cr, hex(0x474b58), cy - 40, cy + 40, INK, 1.6);
    for (int k = 0; k < 5; ++k) {
        const double x = w * 0.12 + k * w * 0.07;
        polygon(cr, {{x, cy + dir * 6}, {x + 6, cy - dir * 6}, {x + 12, cy + dir * 6}});
        setColour(cr, hex(0xe8eaf0));
        fillOutline(cr, INK, 0.8);
    }
    hazardBand(cr, w * 0.22, cy + dir * 22 - 3, w * 0.26, 6);
}

// The train's turret, its four short barrels a cross (it spins as it fires rings).
void trainTurret(cairo_t* cr, double w, double h) {
    rotaryGun(cr, w, h);
    cairo_arc(cr, w / 2, h / 2, w * 0.36, 0, 2 * M_PI);
    setColour(cr, HAZARD, 0.5);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The layout's flipped cells (the turned front car, the right-facing gun) hold the picture
// mirrored: left to right, or top to bottom for a barrel drawn turned half round.
void mirrored(cairo_t* cr, double w, double h, bool acrossX, const std::function<void()>& paint) {
    cairo_save(cr);
    if (acrossX) {
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
    } else {
        cairo_translate(cr, 0, h);
        cairo_scale(cr, 1, -1);
    }
    paint();
    cairo_restore(cr);
}

bool sprite(cairo_t* cr, const Cell& c) {
    const double w = c.w, h = c.h;
    const int cell = c.column;
    if (c.slot() == Slot::boss && c.row == 1) {
        if (cell == 0) {
            fortress(cr);
        } else if (cell == 8) {
            fortressPistons(cr, w, h);
        } else {
            upperCannon(cr, w, h, cell - 9);
        }
        return true;
    }
    if (c.slot() == Slot::boss && c.row == 17) {
        // Cells 8 and 9: the left-facing gun's barrel and base; 10 and 11 the right-facing one's.
        const bool barrel = cell % 2 == 0;
        auto paint = [&] { (barrel ? fortressBarrel : fortressGunBase)(cr, w, h); };
        if (cell < 10) {
            paint();
        } else {
            mirrored(cr, w, h, !barrel, paint);
        }
        return true;
    }
    if (c.slot() == Slot::bossPart) {
        switch (c.row) {
        case 3: hatchDoor(cr, w, h, cell); return true;
        case 4: rotaryGun(cr, w, h); return true;
        case 6: case 8: wheel(cr, w, h, c.row == 8 ? M_PI / 8 : 0); return true;
        case 7: trainCar(cr, w, h); return true;
        case 11: trainTurret(cr, w, h); return true;
        default: break;
        }
        if (c.row == 10) {
            wheel(cr, w, h, cell % 2 * M_PI / 8);
            return true;
        }
        if (c.row == 9 && cell >= 8) {
            const int piece = (cell - 8) / 2;
            auto paint = [&] {
                if (piece == 1) {
                    locomotive(cr, w, h);
                } else {
                    jaw(cr, w, h, piece == 0);
                }
            };
            if (cell % 2 == 1) {
                mirrored(cr, w, h, true, paint);
            } else {
                paint();
            }
            return true;
        }
    }
    return false;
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
    .sprite = sprite,
};

}  // namespace zx::art::stage5

// Art: enemy bullets, their muzzle flashes and the fading cells of cancelled bullets. Bullets face
// right; everything is bright with a white core so it reads on every background.
#include "art.h"

#include <algorithm>
#include <cmath>

namespace zx::art {
namespace {

// Enemy fire keeps to pinks, magentas and violets and is outlined in dark wine: the player's shots
// are cyan, blue, green, yellow, orange and white, and none is outlined so, so a bullet never passes
// for a shot on any stage's backdrop.
const RGB WINE = hex(0x2e0620);
// The rest of the bullet palette, from pink to violet; each design picks one of these through
// designColour.
const RGB ROSE = hex(0xff3d7a);
const RGB PINK = hex(0xff70b8);
const RGB MAGENTA = hex(0xff45d8);
const RGB ORCHID = hex(0xd65cff);
const RGB VIOLET = hex(0xa064ff);
const RGB LILAC = hex(0xc99cff);

// Colour of a bullet design.
RGB designColour(int v) {
    // Groups bullet designs by palette colour; any design not listed falls back to
    // bulletColour(v).
    switch (v) {
        case 0: case 6: case 9: case 10: case 11: case 40: case 48: case 62: case 63: case 65: return ROSE;
        case 1: case 14: case 17: case 46: case 47: case 57: case 60: case 73: return PINK;
        case 2: case 12: case 19: case 44: case 52: case 67: return VIOLET;
        case 3: case 5: case 8: case 21: case 25: case 26: case 27: case 28: case 45: case 71: case 75: return ORCHID;
        case 4: case 16: case 53: case 54: return MAGENTA;
        case 29: case 30: case 31: case 32: case 33: case 72: return LILAC;
        default: return bulletColour(v);
    }
}

// A round bullet: a glow slightly wider when pulse is 1, then a disc at 0.78 r shaded from a white
// highlight, set up and left of centre, out to col. The disc is outlined in WINE at least 1 px
// wide; fill_preserve keeps the path so the same circle can then be stroked.
void orb(cairo_t* cr, double cx, double cy, double r, RGB col, double pulse) {
    glow(cr, cx, cy, r * (1.45 + 0.15 * pulse), col, 0.85);
    cairo_arc(cr, cx, cy, r * 0.78, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.2, cy - r * 0.2, 0, cx, cy, r * 0.78);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 0.55, lighten(col, 0.5).r, lighten(col, 0.5).g, lighten(col, 0.5).b);
    cairo_pattern_add_color_stop_rgb(p, 1, col.r, col.g, col.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColour(cr, WINE, 0.95);
    cairo_set_line_width(cr, std::max(1.0, r * 0.16));
    cairo_stroke(cr);
}

// A teardrop pointing right, made of two mirrored curves from the tip at cx + len to the tail at
// cx - len and shaded from col at the tail to white at the tip. len is 0.46 of the width, so with
// w 40 the tip sits at 38.4.
void boltShape(cairo_t* cr, double w, double h, RGB col, double pulse) {
    double cx = w / 2, cy = h / 2, len = w * 0.46, r = h * 0.3;
    glowEllipse(cr, cx, cy, len * (1.05 + 0.08 * pulse), h * 0.5, col, 0.8);
    cairo_move_to(cr, cx + len, cy);
    cairo_curve_to(cr, cx + len * 0.6, cy - r, cx - len * 0.4, cy - r * 0.8, cx - len, cy);
    cairo_curve_to(cr, cx - len * 0.4, cy + r * 0.8, cx + len * 0.6, cy + r, cx + len, cy);
    linear(cr, cx - len, 0, cx + len, 0, col, hex(0xffffff));
    fillOutline(cr, WINE, std::max(1.0, h * 0.08));
}

// A star with blades points, inner radius 0.45 r and turned by turn. The white hub of 0.22 r is
// filled after the outline so it sits on top.
void spinner(cairo_t* cr, double cx, double cy, double r, int blades, double turn, RGB col) {
    glow(cr, cx, cy, r * 1.1, col, 0.6);
    star(cr, cx, cy, r, r * 0.45, blades, turn);
    linear(cr, cx - r, cy - r, cx + r, cy + r, lighten(col, 0.6), darken(col, 0.3));
    fillOutline(cr, WINE, 1.2);
    cairo_arc(cr, cx, cy, r * 0.22, 0, 2 * M_PI);
    setColour(cr, hex(0xffffff));
    cairo_fill(cr);
}

// A smoke puff whose size and fade come from the column: at column 0 it is a half-size glow in col
// at full strength, and at column 5 a full-size glow mixed fully toward grey at 0.2.
void puff(cairo_t* cr, const Cell& c, RGB col) {
    double p = c.column / 5.0;
    glow(cr, c.w / 2, c.h / 2, std::min(c.w, c.h) / 2 * (0.5 + 0.5 * p), mix(col, hex(0x808080), p), 1 - p * 0.8);
}

void beamBlock(cairo_t* cr, const Cell& c, RGB col, bool vertical) {
    // Index parity makes alternate cells brighter, setting the streak alpha to 0.5 or 0.8.
    double flick = c.index % 2;
    if (vertical) {
        linear3(cr, 0, 0, c.w, 0, darken(col, 0.3), hex(0xffffff), darken(col, 0.3));
        cairo_rectangle(cr, c.w * 0.2, 0, c.w * 0.6, c.h);
    } else {
        linear3(cr, 0, 0, 0, c.h, darken(col, 0.3), hex(0xffffff), darken(col, 0.3));
        cairo_rectangle(cr, 0, c.h * 0.2, c.w, c.h * 0.6);
    }
    fillOutline(cr, WINE, 1.5);
    // Seeded per cell, so the six streak positions repeat each time the sheet is generated and
    // differ from cell to cell.
    Rng rng(c.seed());
    for (int k = 0; k < 6; ++k) {
        double a = rng.range(0.1, 0.9);
        if (vertical) cairo_rectangle(cr, c.w * a, 0, 1.5, c.h);
        else cairo_rectangle(cr, 0, c.h * a, c.w, 1.5);
    }
    setColour(cr, lighten(col, 0.6), 0.5 + 0.3 * flick);
    cairo_fill(cr);
}

void paintBulletCell(cairo_t* cr, const Cell& c) {
    int v = c.variant();
    RGB col = designColour(v);
    // Odd columns are the pulsed frame of each two-frame pair.
    double pulse = c.column % 2;
    // r is half the shorter side, so round designs fit inside the cell.
    double cx = c.w / 2, cy = c.h / 2, r = std::min(c.w, c.h) / 2;
    switch (v) {
        case 10:  // laser guide: a faint dashed line
            cairo_rectangle(cr, 0, cy - 1, c.w, 2);
            setColour(cr, col, pulse ? 0.7 : 0.4);
            cairo_fill(cr);
            return;
        case 11: case 40: case 50: case 56: case 64: case 67: case 69: case 75:
            boltShape(cr, c.w, c.h, col, pulse);
            return;
        case 9:  // laser emitter
            roundRect(cr, 3, 3, c.w - 6, c.h - 6, 5);
            metal(cr, hex(0x8090a8), 3, c.h - 3, WINE, 1.2);
            glow(cr, c.w - 8, cy, 7, col, 1);
            return;
        case 12: case 55: case 66: {  // seeker arrowhead
            glow(cr, cx, cy, r, col, 0.7);
            polygon(cr, {{c.w - 2, cy}, {2, cy - r * 0.7}, {c.w * 0.3, cy}, {2, cy + r * 0.7}});
            linear(cr, 0, 0, c.w, 0, col, hex(0xffffff));
            fillOutline(cr, WINE, 1);
            return;
        }
        case 16: case 57: {  // missile
            glowEllipse(cr, c.w * 0.25, cy, c.w * 0.25, c.h * 0.25, MAGENTA, 0.9);
            roundRect(cr, c.w * 0.3, cy - c.h * 0.2, c.w * 0.65, c.h * 0.4, c.h * 0.2);
            linear(cr, 0, cy - c.h * 0.2, 0, cy + c.h * 0.2, hex(0xffffff), col);
            fillOutline(cr, WINE, 1);
            return;
        }
        case 8: case 21: case 41: case 42: case 61:
            // Blade counts are 14 for design 61, 8 for design 8 and 4 for the rest, and each
            // column turns the star by another 0.4 rad.
            spinner(cr, cx, cy, r - 1, v == 61 ? 14 : (v == 8 ? 8 : 4), c.column * 0.4, col);
            return;
        case 23: case 43: puff(cr, c, col); return;
        case 44: {  // growing wave bar, tall
            glowEllipse(cr, cx, cy, c.w / 2, c.h / 2, col, 0.8);
            roundRect(cr, cx - 4, 4, 8, c.h - 8, 4);
            linear3(cr, cx - 4, 0, cx + 4, 0, col, hex(0xffffff), col);
            fillOutline(cr, WINE, 1.2);
            return;
        }
        case 48: beamBlock(cr, c, col, true); return;
        case 52: case 62: case 63: beamBlock(cr, c, col, false); return;
        case 53: case 54: case 45: {  // flame
            // Five seeded blobs within 0.4 r of the centre give each cell its own fixed flicker.
            Rng rng(c.seed());
            for (int k = 0; k < 5; ++k)
                glow(cr, cx + rng.range(-r, r) * 0.4, cy + rng.range(-r, r) * 0.4, r * rng.range(0.5, 0.8),
                     mix(MAGENTA, hex(0xffd0f0), rng.uniform()), 0.9);
            glow(cr, cx, cy, r * 0.35, hex(0xffffff), 0.9);
            return;
        }
        case 46: case 47: case 60: {  // shell, rock
            // restore undoes the translate and rotate before the glow, which is placed in cell
            // coordinates.
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            // Each column turns the rock by another 0.8 rad, making a tumbling run.
            cairo_rotate(cr, c.column * 0.8);
            star(cr, 0, 0, r * 0.8, r * 0.6, 5, 0);
            linear(cr, -r, -r, r, r, lighten(col, 0.4), darken(col, 0.5));
            fillOutline(cr, WINE, 1);
            cairo_restore(cr);
            glow(cr, cx, cy, r * 0.4, hex(0xffe0f4), 0.5);
            return;
        }
        default:
            // Designs without a shape of their own: cells more than 1.5 times wider than tall
            // become bolts and the rest become orbs. Designs 3, 28 and 32 are drawn at 0.62 of r
            // rather than 0.52, and the pulsed frame is 6 percent larger.
            if (c.w > c.h * 1.5) boltShape(cr, c.w, c.h, col, pulse);
            else orb(cr, cx, cy, r * (v == 3 || v == 28 || v == 32 ? 0.62 : 0.52) * (1 + 0.06 * pulse), col, pulse);
    }
}

void paintFlash(cairo_t* cr, const Cell& c) {
    // Pale tints of the bullets' own colours (7 is stage 3's dust).
    static const uint32_t colours[] = {0xffe0f0, 0xffb0d8, 0xff90c0, 0xff6090, 0xffffff, 0xe0a0ff, 0xc8a8ff,
                                       0xe0c090, 0xffc0e0, 0xff80c0, 0xff60a0, 0xf0d0ff, 0xd0a0ff, 0xffa0ff, 0xc080ff};
    // Variants past 14 reuse the last entry, so the index never runs past the table.
    RGB col = hex(colours[std::min(c.variant(), 14)]);
    // The diamond's waist sits at 0.4 of the width, so its back point is at 0.1 w and its tip 1 px
    // short of the right edge.
    double cy = c.h / 2, cx = c.w * 0.4;
    glowEllipse(cr, c.w / 2, cy, c.w / 2, c.h / 2, col, 0.8);
    polygon(cr, {{cx - c.w * 0.3, cy}, {cx, cy - c.h * 0.45}, {c.w - 1, cy}, {cx, cy + c.h * 0.45}});
    linear(cr, 0, 0, c.w, 0, col, hex(0xffffff), 0.6, 1);
    cairo_fill(cr);
    glow(cr, cx, cy, c.h * 0.3, hex(0xffffff), 1);
}

void paintCancel(cairo_t* cr, const Cell& c) {
    // Cancel frames come from columns 8 to 15, so p runs from 0 to 1: the ring grows from radius 3
    // to 13, thins from 2.5 to 1 px, and fades to 0.15.
    double p = (c.column - 8) / 7.0, cx = c.w / 2, cy = c.h / 2;
    cairo_arc(cr, cx, cy, 3 + p * 10, 0, 2 * M_PI);
    setColour(cr, hex(0xfff0a0), 1 - p * 0.85);
    cairo_set_line_width(cr, 2.5 - p * 1.5);
    cairo_stroke(cr);
    // The four-point spark shrinks from 12 to 6 and turns by p as it fades out completely.
    star(cr, cx, cy, 12 - p * 6, 2, 4, p);
    setColour(cr, hex(0xffffff), 1 - p);
    cairo_fill(cr);
}

}  // namespace

// Muzzle flashes and cancel cells have their own painters, and every other role sent here is
// painted as a bullet design.
void paintBullet(cairo_t* cr, const Cell& c) {
    switch (c.role()) {
        case Role::muzzleFlash: paintFlash(cr, c); break;
        case Role::bulletCancel: paintCancel(cr, c); break;
        default: paintBulletCell(cr, c); break;
    }
}

}  // namespace zx::art

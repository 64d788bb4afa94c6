// Art: explosions as fireball sequences over their frames, sparks, hit flashes, smoke, rings,
// blasts, falling debris and the thunder bomb's lightning.
#include "art.h"

#include <algorithm>
#include <cmath>

namespace zx::art {
namespace {

// Frame t of n of a fireball: a white core that swells, burns orange and red, then leaves smoke.
void fireballFrame(cairo_t* cr, double cx, double cy, double maxR, int t, int n, uint64_t seed) {
    // p runs from 0 on the first frame to 1 on the last, and a single-frame run gives p = 0. The
    // radius grows with sqrt(p): at p = 0.25 it is 0.675 maxR. Heat reaches 0 at p = 0.8. Fade
    // holds at 1 until p = 0.7 and is about 0.14 on the last frame.
    double p = n > 1 ? double(t) / (n - 1) : 0;
    double r = maxR * (0.35 + 0.65 * std::sqrt(p));
    double heat = std::max(0.0, 1 - p * 1.25);
    double fade = p < 0.7 ? 1 : std::max(0.0, 1 - (p - 0.7) / 0.35);
    // Every frame reseeds with the same seed and draws in the same order, so blob positions stay
    // put from frame to frame and only scale and colour change. Adding draws before a loop would
    // shift every later blob.
    Rng rng(seed);
    // Smoke first, behind the fire.
    for (int k = 0; k < 9; ++k) {
        double a = rng.range(0, 2 * M_PI), d = rng.range(0.2, 0.7) * r, s = rng.range(0.3, 0.5) * r;
        RGB smoke = mix(hex(0x6a5a50), hex(0x2a2628), p);
        // Smoke alpha is multiplied by p, so the first frame has no smoke and it thickens as the
        // fire fades.
        glow(cr, cx + std::cos(a) * d, cy + std::sin(a) * d - p * r * 0.2, s * (0.8 + p * 0.6), smoke, 0.55 * fade * p);
    }
    // Fire blobs.
    for (int k = 0; k < 12; ++k) {
        double a = rng.range(0, 2 * M_PI), d = rng.range(0, 0.6) * r, s = rng.range(0.25, 0.55) * r;
        // Each blob's heat is scaled by its own random 0.6 to 1, so hot frames still mix red and
        // yellow blobs.
        RGB c = mix(hex(0xc02000), hex(0xffd060), heat * rng.range(0.6, 1.0));
        glow(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, s, c, 0.9 * fade);
    }
    glow(cr, cx, cy, r * 0.6, mix(hex(0xff6010), hex(0xfff4c0), heat), fade * (0.4 + 0.6 * heat));
    // The white core shrinks with heat and vanishes from p = 0.8 on.
    if (heat > 0) glow(cr, cx, cy, r * 0.35 * heat, hex(0xffffff), heat);
    // Sparks flying out early on.
    if (p < 0.5) {
        for (int k = 0; k < 8; ++k) {
            // Sparks ride outward at r*(0.7+p), and their alpha 1-2p reaches 0 at p = 0.5, which
            // is where the loop stops.
            double a = rng.range(0, 2 * M_PI), d = r * (0.7 + p), s = maxR * 0.05;
            glow(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, s * 2, hex(0xffe080), 1 - p * 2);
        }
    }
}

void paintExplosion(cairo_t* cr, const Cell& c) {
    // Rows 0 and 1 always use 10 frames, while other rows use the cut's count. The seed depends
    // only on the row, so every column of a row shares one layout and plays as one animation.
    int frames = c.row <= 1 ? 10 : c.cut.n;
    int t = c.column;
    fireballFrame(cr, c.w / 2, c.h / 2, std::min(c.w, c.h) * 0.48, t, frames, hashSeed({c.row, 77}));
}

void paintSpark(cairo_t* cr, const Cell& c) {
    // The index runs from 0 to 4; at index 4 the glow shrinks to a quarter of the width and the
    // star is 4 px shorter.
    double p = c.index / 4.0, cx = c.w / 2, cy = c.h / 2;
    glow(cr, cx, cy, c.w / 2 * (1 - p * 0.5), hex(0xffe070), 1 - p * 0.6);
    star(cr, cx, cy, c.w / 2 - 1 - p * 4, 1.5, 4, p);
    setColour(cr, hex(0xffffff), 1 - p * 0.5);
    cairo_fill(cr);
}

void paintHitFlash(cairo_t* cr, const Cell& c) {
    double p = c.index / 4.0, cx = c.w / 2, cy = c.h / 2;
    // The variant cell is orange with a 10-point star; the others are red with 6 points.
    RGB col = c.variant() ? hex(0xffa030) : hex(0xff5040);
    glow(cr, cx, cy, c.w / 2 * (0.5 + p * 0.5), col, 1 - p * 0.7);
    star(cr, cx, cy, c.w / 2 * (0.6 + p * 0.4), c.w * 0.08, c.variant() ? 10 : 6, p * 0.8);
    setColour(cr, hex(0xffffff), 1 - p);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, c.w / 2 * (0.3 + p * 0.65), 0, 2 * M_PI);
    setColour(cr, lighten(col, 0.3), 1 - p);
    cairo_set_line_width(cr, 3 - p * 2);
    cairo_stroke(cr);
}

void puffs(cairo_t* cr, double cx, double cy, double r, uint64_t seed, RGB col, double alpha) {
    Rng rng(seed);
    // Seven puffs scatter within half the radius of the centre, each puff 0.45 to 0.7 of the
    // radius.
    for (int k = 0; k < 7; ++k) {
        double a = rng.range(0, 2 * M_PI), d = rng.range(0, 0.5) * r;
        glow(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, r * rng.range(0.45, 0.7), col, alpha);
    }
}

void paintSmoke(cairo_t* cr, const Cell& c) {
    // Column 5 is the last frame. The fixed seed gives every smoke cell the same puff layout, so
    // only size, colour and alpha change; alpha falls from 0.8 to 0.2.
    double p = c.column / 5.0;
    puffs(cr, c.w / 2, c.h / 2, std::min(c.w, c.h) * (0.25 + 0.23 * p), hashSeed({7, 7}), mix(hex(0x8a8490), hex(0x4a4650), p),
          0.8 * (1 - p * 0.75));
}

void paintRingPuff(cairo_t* cr, const Cell& c) {
    // The index runs 0 to 7, growing from 0.2 to 0.45 of the width while greying and fading.
    double p = c.index / 7.0;
    puffs(cr, c.w / 2, c.h / 2, c.w * (0.2 + 0.25 * p), hashSeed({9}), mix(hex(0xd0ccd8), hex(0x6a6670), p), 0.9 * (1 - p * 0.8));
}

void paintBlastRing(cairo_t* cr, const Cell& c) {
    // The ring sits at w/2 - 8, so even the 10 px outer stroke on frame 0 stays 3 px inside the
    // cell edge. The index runs 0 to 3.
    double p = c.index / 3.0, cx = c.w / 2, cy = c.h / 2, r = c.w / 2 - 4;
    cairo_arc(cr, cx, cy, r - 4, 0, 2 * M_PI);
    setColour(cr, hex(0xffb040), 0.6 * (1 - p * 0.6));
    cairo_set_line_width(cr, 10 - p * 6);
    cairo_stroke(cr);
    // cairo_stroke consumes the path, so the arc is added again for the bright inner line.
    cairo_arc(cr, cx, cy, r - 4, 0, 2 * M_PI);
    setColour(cr, hex(0xfff4d0), 1 - p * 0.7);
    cairo_set_line_width(cr, 3 - p);
    cairo_stroke(cr);
    glow(cr, cx, cy, r * 0.8, hex(0xff8020), 0.35 * (1 - p));
}

void paintDebris(cairo_t* cr, const Cell& c) {
    // The fixed seed makes every debris cell the same flattened hexagon, turned by 45 degrees per
    // index. Save and restore keep the rotation off the glow drawn afterwards.
    Rng rng(hashSeed({31}));
    double cx = c.w / 2, cy = c.h / 2;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, c.index * M_PI / 4);
    double pts[12];
    for (int k = 0; k < 6; ++k) {
        double a = k * M_PI / 3, r = rng.range(4, 9);
        pts[2 * k] = std::cos(a) * r;
        pts[2 * k + 1] = std::sin(a) * r * 0.7;
    }
    polygon(cr, pts, 6);
    metal(cr, hex(0x9a8cc8), -7, 7, hex(0x100818), 1.2);
    cairo_restore(cr);
    // The ember glow is in unrotated cell space and fades by an eighth per index.
    glow(cr, cx - 3, cy + 2, 4, hex(0xff8030), 0.6 * (1 - c.index / 8.0));
}

void paintLightning(cairo_t* cr, const Cell& c) {
    // Seeding with the index gives each lightning cell its own bolt.
    Rng rng(hashSeed({c.index, 41}));
    double x = c.w / 2;
    cairo_move_to(cr, x, 0);
    // A vertex is placed every 16 px down, with x kept 8 px inside each side, and the bolt ends
    // back at the bottom centre.
    for (double y = 16; y < c.h; y += 16) {
        x = std::clamp(x + rng.range(-14, 14), 8.0, c.w - 8);
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, c.w / 2, c.h);
    // The path is copied before the first stroke clears it, then re-appended for each narrower,
    // brighter pass and freed at the end.
    cairo_path_t* path = cairo_copy_path(cr);
    setColour(cr, hex(0x80f0ff), 0.35);
    cairo_set_line_width(cr, 12);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    setColour(cr, hex(0xc0ffff), 0.8);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    setColour(cr, hex(0xffffff));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_path_destroy(path);
}

}  // namespace

void paintEffect(cairo_t* cr, const Cell& c) {
    switch (c.role()) {
        case Role::explosion: paintExplosion(cr, c); break;
        case Role::spark: paintSpark(cr, c); break;
        case Role::hitFlash: paintHitFlash(cr, c); break;
        case Role::smoke: paintSmoke(cr, c); break;
        case Role::ringPuff: paintRingPuff(cr, c); break;
        case Role::blastRing: paintBlastRing(cr, c); break;
        case Role::debrisChunk: paintDebris(cr, c); break;
        case Role::lightning: paintLightning(cr, c); break;
        // Any role without a case here gets the plate from paintStandIn.
        default: paintStandIn(cr, c); break;
    }
}

}  // namespace zx::art

// Art: the places and great things the scene pictures are painted from: starfields with
// nebulae, a planet shaded from a noise globe, the fortress whole or breaking, the armada's
// cruisers, a dawn sea with its coast, a sea of clouds, desert ruins at dusk and a night sky.
#include "art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace zx::art {
namespace {

const RGB WHITE = hex(0xffffff);
const RGB INK = hex(0x0b0d18);

// ---- Noise ----

double hash3(int x, int y, int z, uint32_t seed) {
    // Mixes the three lattice coordinates and the seed into one 32-bit value. The low 24 bits
    // divided by 0xffffff give a value in [0, 1]. The same inputs always give the same value, so
    // seeded pictures repeat exactly.
    uint32_t h = seed ^ 0x9e3779b9u;
    h ^= static_cast<uint32_t>(x) * 0x85ebca6bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<uint32_t>(y) * 0xc2b2ae35u;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<uint32_t>(z) * 0x27d4eb2fu;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    return (h & 0xffffff) / double(0xffffff);
}

// Smoothstep 3t² − 2t³: flat at 0 and 1, so the noise has no visible creases at lattice lines. For
// example, 0.25 maps to 0.15625 and 0.5 stays 0.5.
double smooth(double t) { return t * t * (3 - 2 * t); }

// Value noise: each of the eight corners of the unit cube around the point gets a hashed value.
// These are blended along x, then y, then z with smoothed weights, so the result stays within [0,
// 1].
double noise3(double x, double y, double z, uint32_t seed) {
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y)),
              iz = static_cast<int>(std::floor(z));
    const double fx = smooth(x - ix), fy = smooth(y - iy), fz = smooth(z - iz);
    auto lerp = [](double a, double b, double t) { return a + (b - a) * t; };
    double v[2][2];
    for (int dz = 0; dz < 2; ++dz) {
        for (int dy = 0; dy < 2; ++dy) {
            v[dz][dy] = lerp(hash3(ix, iy + dy, iz + dz, seed), hash3(ix + 1, iy + dy, iz + dz, seed), fx);
        }
    }
    return lerp(lerp(v[0][0], v[0][1], fy), lerp(v[1][0], v[1][1], fy), fz);
}

// Each octave doubles the frequency (×2.03, not exactly 2, so the octaves don't line up) and
// halves the weight, with its own seed. Dividing by the summed weights keeps the result in [0, 1].
// With six octaves the weights add to 0.984.
double fbm(double x, double y, double z, int octaves, uint32_t seed) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * noise3(x, y, z, seed + o * 101);
        norm += amp;
        x *= 2.03;
        y *= 2.03;
        z *= 2.03;
        amp *= 0.5;
    }
    return sum / norm;
}

// Clamps to [0, 1] and rounds to a byte: 0.5 gives 127.5 + 0.5, which becomes 128.
uint8_t byte(double v) { return static_cast<uint8_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5); }

}  // namespace

// ---- Starfields ----

void paintStarfield(cairo_t* cr, double w, double h, uint64_t seed, RGB nebula, RGB nebula2) {
    // The base gradient runs diagonally, from near black at the top left to deep blue lower down.
    linear(cr, 0, 0, w * 0.3, h, hex(0x05040f), hex(0x0b0a26));
    cairo_paint(cr);
    // Every random draw below comes from this one generator in a fixed order. Adding or reordering
    // a draw changes all the stars after it for the same seed.
    Rng rng(seed);
    // Nebulae: soft clouds in two colours with darker lanes.
    for (int k = 0; k < 14; ++k) {
        const RGB c = k % 2 ? nebula : nebula2;
        glowEllipse(cr, rng.range(-0.1, 1.1) * w, rng.range(-0.1, 1.1) * h, rng.range(90, 260), rng.range(50, 150), c,
                    rng.range(0.08, 0.2));
    }
    // Black, low-opacity ellipses drawn over the clouds cut the darker lanes.
    for (int k = 0; k < 5; ++k) {
        glowEllipse(cr, rng.range(0, w), rng.range(0, h), rng.range(80, 180), rng.range(20, 50), hex(0x000000), 0.25);
    }
    for (int k = 0; k < 420; ++k) {
        // The fourth power of a uniform value makes most stars tiny. s stays between 0.3 and 2.1,
        // and only draws above about 0.86 pass the 1.7 limit for a glow and cross.
        const double x = rng.range(0, w), y = rng.range(0, h), s = std::pow(rng.uniform(), 4) * 1.8 + 0.3;
        cairo_arc(cr, x, y, s, 0, 2 * M_PI);
        setColour(cr, mix(WHITE, k % 3 ? hex(0x9fc0ff) : hex(0xffe0b0), rng.uniform() * 0.6), rng.range(0.4, 1));
        cairo_fill(cr);
        if (s > 1.7) {
            glow(cr, x, y, s * 4, WHITE, 0.4);
            for (int a = 0; a < 2; ++a) {
                // a = 0 gives the horizontal bar and a = 1 the vertical one: each is 8 s long and
                // 0.6 px thick, centred on the star.
                cairo_rectangle(cr, a ? x - 0.3 : x - s * 4, a ? y - s * 4 : y - 0.3, a ? 0.6 : s * 8, a ? s * 8 : 0.6);
            }
            setColour(cr, WHITE, 0.3);
            cairo_fill(cr);
        }
    }
}

// ---- A planet ----

void paintPlanet(cairo_t* cr, double cx, double cy, double r, double spin, double sunX, double sunY, uint32_t seed) {
    // The globe is shaded pixel by pixel: land and sea from noise on the sphere, ice at the poles,
    // clouds, the day and night sides with city lights, and a thin blue atmosphere at the limb.
    const int size = static_cast<int>(std::ceil(2 * r)) + 2;
    // With r = 50 the surface is ceil(100) + 2 = 102 px square. The extra pixels keep the
    // antialiased limb inside it.
    cairo_surface_t* globe = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    unsigned char* data = cairo_image_surface_get_data(globe);
    const int stride = cairo_image_surface_get_stride(globe);
    const double sunLen = std::hypot(sunX, sunY, 0.6);
    // The light direction is (sunX, sunY, 0.6) normalised. The fixed 0.6 toward the viewer keeps
    // part of the face lit even when the sun offset is zero.
    const double lx = sunX / sunLen, ly = sunY / sunLen, lz = 0.6 / sunLen;
    const RGB deep = hex(0x0d2f6e), shallow = hex(0x2a86c8), grass = hex(0x4f9a48), forest = hex(0x2f6a36),
              sand = hex(0xc8b07a), rock = hex(0x8a7a66), ice = hex(0xeef6ff), night = hex(0x04081a);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            // Pixel centres map to a disc of radius 1. Pixels outside it are written fully
            // transparent.
            const double nx = (px + 0.5 - size / 2.0) / r, ny = (py + 0.5 - size / 2.0) / r;
            const double d2 = nx * nx + ny * ny;
            uint8_t* out = data + py * stride + px * 4;
            if (d2 > 1.0) {
                out[0] = out[1] = out[2] = out[3] = 0;
                continue;
            }
            const double nz = std::sqrt(1 - d2);
            // This rotates the surface point about the vertical axis by `spin`, so changing spin
            // turns the continents while the lighting stays fixed.
            const double X = nx * std::cos(spin) + nz * std::sin(spin), Z = -nx * std::sin(spin) + nz * std::cos(spin);
            const double Y = ny;
            const double height = fbm(X * 1.8 + 3, Y * 1.8, Z * 1.8, 6, seed);
            RGB c;
            if (height > 0.53) {
                // Land starts above 0.53. At height 0.6, t = 0.28: past the sand band (0.15), it
                // is a grass–forest mix at (0.28 − 0.15) / 0.35 ≈ 0.37. Above t = 0.5 the forest
                // turns to rock. Sea heights from 0.38 to 0.53 blend deep to shallow.
                const double t = (height - 0.53) / 0.25;
                c = t < 0.15 ? sand : t < 0.5 ? mix(grass, forest, (t - 0.15) / 0.35) : mix(forest, rock, std::min(1.0, (t - 0.5) * 2));
            } else {
                c = mix(deep, shallow, std::clamp((height - 0.38) / 0.15, 0.0, 1.0));
            }
            // The caps' edge wanders with the noise and fades over a few pixels, never a straight cut.
            const double iceLine = 0.78 - 0.7 * (fbm(X * 3, Y * 3, Z * 3, 4, seed + 7) - 0.5);
            // The ×30 makes the ice fade in over 1/30 of the globe's height past the noisy line.
            c = mix(c, ice, std::clamp((std::abs(Y) - iceLine) * 30, 0.0, 1.0));
            const double cloud = fbm(X * 3 + 10, Y * 5.5, Z * 3, 5, seed + 31);
            // Clouds appear where the noise passes 0.52. Cover is capped at 0.85, so land and sea
            // always show a little through.
            const double cover = std::clamp((cloud - 0.52) * 4.5, 0.0, 0.85);
            c = mix(c, WHITE, cover);
            const double light = nx * lx + ny * ly + nz * lz;
            const double day = std::clamp(light * 1.3 + 0.12, 0.0, 1.0);
            RGB lit = mix(night, c, 0.08 + 0.92 * day);
            // City lights show only on the night side, over land, under thin cloud. The hash on
            // 2×2 pixel blocks passes for about 3.5% of blocks, and the light brightens as day
            // falls toward 0.
            if (day < 0.15 && height > 0.55 && cover < 0.3 && hash3(px / 2, py / 2, 3, seed) > 0.965) {
                lit = mix(lit, hex(0xffd070), 0.8 * (0.15 - day) / 0.15);
            }
            // (1 − nz)³ stays near zero over the face and rises sharply at the edge, where nz
            // falls to 0. The blue haze therefore hugs the limb and is stronger on the day side.
            const double limb = std::pow(1 - nz, 3);
            lit = mix(lit, hex(0x7fc8ff), limb * (0.35 + 0.65 * day));
            // Pixel-wide antialiasing at the edge: a pixel centred 0.5 px inside the limb gets
            // alpha 0.5.
            const double edge = std::clamp((1 - std::sqrt(d2)) * r, 0.0, 1.0);
            // Bytes are written blue, green, red, alpha, with colour multiplied by alpha as
            // Cairo's premultiplied ARGB32 expects.
            out[0] = byte(lit.b * edge);
            out[1] = byte(lit.g * edge);
            out[2] = byte(lit.r * edge);
            out[3] = byte(edge);
        }
    }
    // Needed after writing the pixel data directly. Without it, Cairo may use stale contents when
    // painting the surface.
    cairo_surface_mark_dirty(globe);
    glow(cr, cx + sunX * r * 0.1, cy + sunY * r * 0.1, r * 1.18, hex(0x4fa8ff), 0.35);
    cairo_set_source_surface(cr, globe, cx - size / 2.0, cy - size / 2.0);
    cairo_paint(cr);
    cairo_surface_destroy(globe);
    // The lit rim of the atmosphere.
    cairo_arc(cr, cx, cy, r + 1, std::atan2(ly, lx) - 1.4, std::atan2(ly, lx) + 1.4);
    setColour(cr, hex(0xbfe6ff), 0.6);
    cairo_set_line_width(cr, std::max(1.5, r * 0.015));
    cairo_stroke(cr);
}

// ---- The fortress ----

void paintFortress(cairo_t* cr, double cx, double cy, double r, double damage) {
    // The fortress always uses stage 6's palette, whatever stage shows it.
    const Palette& p = stagePalette(6);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    glow(cr, 0, 0, r * 1.5, p.glow, 0.18);
    // Eight pylons reaching out from the ring, with a lamp at each tip.
    for (int k = 0; k < 8; ++k) {
        // The eight pylons are offset by π/8, so they sit between the ring's main axes.
        const double a = k * M_PI / 4 + M_PI / 8;
        cairo_save(cr);
        cairo_rotate(cr, a);
        polygon(cr, {{r * 0.6, -r * 0.09}, {r * 1.22, -r * 0.025}, {r * 1.3, 0}, {r * 1.22, r * 0.025}, {r * 0.6, r * 0.09}});
        linear(cr, 0, -r * 0.09, 0, r * 0.09, lighten(p.hull, 0.3), darken(p.hullDark, 0.3));
        fillOutline(cr, INK, std::max(1.0, r * 0.008));
        for (int s = 0; s < 4; ++s) {
            cairo_rectangle(cr, r * (0.7 + 0.12 * s), -r * 0.012, r * 0.06, r * 0.024);
            setColour(cr, p.trim, 0.8);
            cairo_fill(cr);
        }
        glow(cr, r * 1.3, 0, r * 0.06, p.glow, 1);
        cairo_restore(cr);
    }
    // The great ring, plated in segments with a row of lights.
    cairo_arc(cr, 0, 0, r * 0.82, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    // Tracing the inner circle in the opposite direction makes it a hole under the default nonzero
    // fill rule, so the fill and stroke cover only the ring between 0.6 r and 0.82 r.
    cairo_arc_negative(cr, 0, 0, r * 0.6, 2 * M_PI, 0);
    cairo_pattern_t* ring = cairo_pattern_create_radial(-r * 0.3, -r * 0.3, r * 0.2, 0, 0, r * 0.9);
    cairo_pattern_add_color_stop_rgb(ring, 0, lighten(p.hull, 0.45).r, lighten(p.hull, 0.45).g, lighten(p.hull, 0.45).b);
    cairo_pattern_add_color_stop_rgb(ring, 1, darken(p.hullDark, 0.2).r, darken(p.hullDark, 0.2).g, darken(p.hullDark, 0.2).b);
    cairo_set_source(cr, ring);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(ring);
    setColour(cr, INK);
    cairo_set_line_width(cr, std::max(1.2, r * 0.01));
    cairo_stroke(cr);
    // The 36 seams are 10° apart and span the ring's width. They are stroked together as one path.
    for (int k = 0; k < 36; ++k) {
        const double a = k * M_PI / 18;
        cairo_move_to(cr, std::cos(a) * r * 0.61, std::sin(a) * r * 0.61);
        cairo_line_to(cr, std::cos(a) * r * 0.81, std::sin(a) * r * 0.81);
    }
    setColour(cr, darken(p.hullDark, 0.3), 0.6);
    cairo_set_line_width(cr, std::max(0.8, r * 0.005));
    cairo_stroke(cr);
    for (int k = 0; k < 48; ++k) {
        const double a = (k + 0.5) * M_PI / 24;
        cairo_arc(cr, std::cos(a) * r * 0.71, std::sin(a) * r * 0.71, std::max(1.0, r * 0.012), 0, 2 * M_PI);
        // Every sixth of the 48 lights is red, giving eight red markers evenly spaced.
        setColour(cr, k % 6 == 0 ? hex(0xff5a7a) : p.glow, 0.9);
        cairo_fill(cr);
    }
    // The inner hull, in stepped plates, and the core's eye.
    for (int k = 0; k < 3; ++k) {
        cairo_arc(cr, 0, 0, r * (0.58 - 0.1 * k), 0, 2 * M_PI);
        linear(cr, 0, -r * 0.6, 0, r * 0.6, mix(p.hull, p.hullDark, 0.3 + 0.2 * k), darken(p.hullDark, 0.5));
        fillOutline(cr, INK, std::max(1.0, r * 0.008));
    }
    glow(cr, 0, 0, r * 0.42, p.glow, 0.9);
    cairo_arc(cr, 0, 0, r * 0.2, 0, 2 * M_PI);
    cairo_pattern_t* eye = cairo_pattern_create_radial(-r * 0.05, -r * 0.05, 0, 0, 0, r * 0.2);
    cairo_pattern_add_color_stop_rgb(eye, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(eye, 0.5, p.glow.r, p.glow.g, p.glow.b);
    cairo_pattern_add_color_stop_rgb(eye, 1, darken(p.glow, 0.5).r, darken(p.glow, 0.5).g, darken(p.glow, 0.5).b);
    cairo_set_source(cr, eye);
    cairo_fill(cr);
    cairo_pattern_destroy(eye);
    // Damage: glowing cracks and fires breaking out over the hull.
    if (damage > 0) {
        // The seed comes only from the radius, so the same size always gets the same cracks and
        // fires. Greater damage adds more of them without moving the ones already drawn.
        Rng rng(hashSeed({606, int(r)}));
        // The count truncates: damage 0.5 draws 5 cracks and 6 fires, and damage below 0.1 draws
        // no cracks.
        for (int k = 0; k < int(10 * damage); ++k) {
            double a = rng.range(0, 2 * M_PI), d = rng.range(0.1, 0.5) * r;
            cairo_move_to(cr, std::cos(a) * d, std::sin(a) * d);
            // Each crack is a random walk of five steps outward from 0.1–0.5 r, bending up to ±0.5
            // rad per step.
            for (int s = 0; s < 5; ++s) {
                a += rng.range(-0.5, 0.5);
                d += rng.range(0.05, 0.12) * r;
                cairo_line_to(cr, std::cos(a) * d, std::sin(a) * d);
            }
            setColour(cr, hex(0xffb040), 0.9);
            cairo_set_line_width(cr, std::max(1.5, r * 0.015));
            cairo_stroke(cr);
        }
        for (int k = 0; k < int(12 * damage); ++k) {
            const double a = rng.range(0, 2 * M_PI), d = rng.range(0.2, 0.95) * r;
            glow(cr, std::cos(a) * d, std::sin(a) * d, rng.range(0.08, 0.22) * r, hex(0xff7a20), 0.85);
        }
    }
    cairo_restore(cr);
}

// ---- The armada ----

void paintCruiser(cairo_t* cr, double x, double y, double s) {
    // A long wedge of a warship nose-left, its bridge on top and engines glowing behind.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The ship is drawn in unit coordinates, with the nose at x = −1 and the engines near +1.05,
    // scaled by s. Line widths of 0.02 scale with it.
    cairo_scale(cr, s, s);
    glowEllipse(cr, 1.1, 0, 0.35, 0.14, hex(0xff6a4a), 0.9);
    polygon(cr, {{-1.0, 0.02}, {-0.2, -0.16}, {0.9, -0.2}, {1.05, -0.06}, {1.05, 0.08}, {0.9, 0.16}, {-0.2, 0.14}});
    linear(cr, 0, -0.2, 0, 0.16, hex(0xa898c8), hex(0x2a2040));
    fillOutline(cr, INK, 0.02);
    polygon(cr, {{0.2, -0.18}, {0.35, -0.32}, {0.62, -0.32}, {0.7, -0.19}});
    linear(cr, 0, -0.32, 0, -0.18, hex(0xc0b0e0), hex(0x4a3a6a));
    fillOutline(cr, INK, 0.02);
    cairo_rectangle(cr, -0.6, -0.02, 1.4, 0.035);
    setColour(cr, hex(0xff4a6a), 0.8);
    cairo_fill(cr);
    for (int k = 0; k < 5; ++k) {
        cairo_rectangle(cr, 0.38 + 0.05 * k, -0.28, 0.025, 0.03);
        setColour(cr, hex(0xffe08a));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// ---- Skies and lands ----

// Soft cumulus: overlapping round puffs lit from above, shaded below.
void paintCloud(cairo_t* cr, double x, double y, double w, RGB lit, RGB shade, uint64_t seed) {
    const int puffs = 7;
    // Both passes rebuild the generator from the same seed, so the puffs land in the same places.
    // The shade pass sits 0.25 radius lower and the lit pass covers it, leaving a shaded
    // underside.
    for (int pass = 0; pass < 2; ++pass) {
        Rng r2(seed);
        for (int k = 0; k < puffs; ++k) {
            const double px = x + (k + 0.5) / puffs * w - w / 2, pr = w * r2.range(0.1, 0.2);
            // The sine over k raises the middle puffs most, giving the cloud a domed top.
            const double py = y - pr * r2.range(0.2, 0.8) * std::sin(M_PI * (k + 0.5) / puffs);
            cairo_arc(cr, px, py + (pass ? 0 : pr * 0.25), pr, 0, 2 * M_PI);
            if (pass == 0) {
                setColour(cr, shade, 0.95);
            } else {
                cairo_pattern_t* g = cairo_pattern_create_linear(0, py - pr, 0, py + pr);
                cairo_pattern_add_color_stop_rgba(g, 0, lit.r, lit.g, lit.b, 1);
                cairo_pattern_add_color_stop_rgba(g, 1, shade.r, shade.g, shade.b, 0.0);
                cairo_set_source(cr, g);
                // cairo_set_source keeps its own reference to the pattern, so it stays in use
                // until the fill that follows.
                cairo_pattern_destroy(g);
            }
            cairo_fill(cr);
        }
    }
}

void paintDawnSea(cairo_t* cr, double w, double h, double horizon, double sunX, bool coast) {
    const double hy = h * horizon;
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, hy);
    const RGB top = hex(0x2a2f6e), mid = hex(0xc86a8a), low = hex(0xffb07a), glowCol = hex(0xffe2a8);
    cairo_pattern_add_color_stop_rgb(sky, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(sky, 0.55, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(sky, 0.85, low.r, low.g, low.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, glowCol.r, glowCol.g, glowCol.b);
    cairo_set_source(cr, sky);
    // The sky is filled one pixel past the horizon, so no gap shows where the sea begins.
    cairo_rectangle(cr, 0, 0, w, hy + 1);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    // Seeded from the width and sun position, so the same scene always gets the same stars, clouds
    // and glints.
    Rng rng(hashSeed({707, int(w), int(sunX)}));
    for (int k = 0; k < 26; ++k) {
        const double sx = rng.range(0, w), sy = rng.range(0, hy * 0.35);
        cairo_arc(cr, sx, sy, rng.range(0.5, 1.2), 0, 2 * M_PI);
        setColour(cr, WHITE, rng.range(0.3, 0.8));
        cairo_fill(cr);
    }
    glow(cr, sunX, hy, h * 0.45, hex(0xffc070), 0.55);
    // Angles π to 2π run over the top in Cairo's y-down coordinates. This draws the sun's upper
    // half, set 4 px below the horizon.
    cairo_arc(cr, sunX, hy + 4, h * 0.06, M_PI, 2 * M_PI);
    setColour(cr, hex(0xfff4d8));
    cairo_fill(cr);
    // Long clouds lit pink from below.
    for (int k = 0; k < 6; ++k) {
        const double cy = hy * rng.range(0.3, 0.85), cw = rng.range(120, 320), cx = rng.range(-40, w + 40);
        glowEllipse(cr, cx, cy, cw, rng.range(6, 14), hex(0x6a3a6a), 0.6);
        glowEllipse(cr, cx, cy + 4, cw * 0.9, 5, hex(0xffb0a0), 0.7);
    }
    // The sea: darker to the front, a road of light under the sun.
    linear(cr, 0, hy, 0, h, hex(0x6a5a8a), hex(0x0e1a3a));
    cairo_rectangle(cr, 0, hy, w, h - hy);
    cairo_fill(cr);
    for (int k = 0; k < 90; ++k) {
        // Squaring t packs the glints near the horizon. At t = 0.5 a glint sits a quarter of the
        // way down the sea, up to 70 px either side of the sun, and 26 px long, so the road widens
        // toward the viewer.
        const double t = rng.uniform(), y = hy + 2 + t * t * (h - hy);
        const double spread = 10 + t * 120, x = sunX + rng.range(-1, 1) * spread, len = 6 + t * 40;
        cairo_rectangle(cr, x - len / 2, y, len, 1 + t * 2.5);
        setColour(cr, hex(0xffe0a0), 0.75 * (1 - t * 0.5));
        cairo_fill(cr);
    }
    for (int k = 0; k < 40; ++k) {
        const double t = rng.uniform(), y = hy + 4 + t * t * (h - hy), x = rng.range(0, w), len = 20 + t * 80;
        cairo_rectangle(cr, x, y, len, 1 + t);
        setColour(cr, hex(0xa890c0), 0.35);
        cairo_fill(cr);
    }
    if (coast) {
        // A headland with its lighthouse on the left.
        cairo_move_to(cr, 0, hy - 30);
        cairo_curve_to(cr, w * 0.1, hy - 44, w * 0.18, hy - 20, w * 0.28, hy - 6);
        cairo_line_to(cr, w * 0.34, hy + 2);
        cairo_line_to(cr, 0, hy + 14);
        cairo_close_path(cr);
        setColour(cr, hex(0x1c1530));
        cairo_fill(cr);
        const double lx = w * 0.12, ly = hy - 42;
        polygon(cr, {{lx - 6, ly}, {lx + 6, ly}, {lx + 4, ly - 40}, {lx - 4, ly - 40}});
        setColour(cr, hex(0x241c3a));
        cairo_fill(cr);
        glow(cr, lx, ly - 44, 18, hex(0xffe08a), 0.9);
    }
}

void paintCloudSea(cairo_t* cr, double w, double h, uint64_t seed) {
    linear3(cr, 0, 0, 0, h, hex(0x2a5ad8), hex(0x6aa8f0), hex(0xd8ecff));
    cairo_paint(cr);
    glow(cr, w * 0.8, h * 0.18, h * 0.3, hex(0xfff8e0), 0.8);
    Rng rng(seed);
    for (int row = 0; row < 4; ++row) {
        // The four rows sit at 0.55, 0.69, 0.83 and 0.97 of the height. Each lower row takes a
        // darker shade and covers the ones behind it.
        const double y = h * (0.55 + 0.14 * row);
        for (int k = 0; k < 6; ++k) {
            paintCloud(cr, rng.range(-60, w + 60), y, rng.range(160, 300), WHITE, mix(hex(0x9ab4e0), hex(0x6a84c0), row / 4.0),
                       seed + row * 17 + k);
        }
    }
    // Three smaller clouds high in the sky, with seeds kept apart from the rows' seeds.
    for (int k = 0; k < 3; ++k) paintCloud(cr, rng.range(0, w), h * rng.range(0.2, 0.35), rng.range(80, 140), WHITE, hex(0xb8c8f0), seed + 99 + k);
}

void paintDesertDusk(cairo_t* cr, double w, double h, uint64_t seed) {
    const double hy = h * 0.62;
    // The sky fills the whole picture: the dunes dip below the horizon here and there.
    linear3(cr, 0, 0, 0, hy, hex(0x3a2a6a), hex(0xe0705a), hex(0xffc878));
    cairo_paint(cr);
    glow(cr, w * 0.7, hy - 10, h * 0.4, hex(0xffa050), 0.6);
    cairo_arc(cr, w * 0.7, hy - 12, h * 0.07, 0, 2 * M_PI);
    setColour(cr, hex(0xfff0c0));
    cairo_fill(cr);
    Rng rng(seed);
    // Ruined arches and columns against the sun.
    for (int k = 0; k < 5; ++k) {
        const double x = rng.range(0.05, 0.95) * w, ch = rng.range(60, 130), cw = rng.range(14, 24);
        // The column runs 20 px below the horizon so the dunes hide its foot.
        cairo_rectangle(cr, x, hy - ch, cw, ch + 20);
        // Even-numbered ruins add a second column 3 widths to the right, with a curved arch
        // joining the two tops.
        if (k % 2 == 0) {
            cairo_rectangle(cr, x + cw * 3, hy - ch * 0.8, cw, ch * 0.8 + 20);
            cairo_move_to(cr, x, hy - ch);
            cairo_curve_to(cr, x + cw, hy - ch - 40, x + cw * 3, hy - ch - 30, x + cw * 4, hy - ch * 0.8);
            cairo_line_to(cr, x + cw * 3, hy - ch * 0.8);
            cairo_curve_to(cr, x + cw * 2.6, hy - ch - 6, x + cw * 1.4, hy - ch - 10, x + cw, hy - ch + 6);
            cairo_close_path(cr);
        }
        setColour(cr, hex(0x5a2e3a), 0.9);
        cairo_fill(cr);
    }
    // Dunes in layers, lit from the sun's side.
    for (int layer = 0; layer < 4; ++layer) {
        // The four layers start at evenly spaced bases between the horizon and the bottom. The two
        // sine terms give broad swells plus smaller ripples, and nearer layers are darker.
        const double base = hy + layer * (h - hy) / 4;
        cairo_move_to(cr, 0, h);
        for (double x = 0; x <= w + 10; x += 10) {
            cairo_line_to(cr, x, base - 18 * std::sin(x / w * (4 + layer) + layer * 1.7) - 8 * std::sin(x / 37.0 + layer));
        }
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
        linear(cr, 0, base - 20, 0, h, mix(hex(0xf0a860), hex(0xa05a3a), layer / 4.0), hex(0x4a2a2a));
        cairo_fill(cr);
    }
}

void paintNightSky(cairo_t* cr, double w, double h, uint64_t seed) {
    linear3(cr, 0, 0, 0, h, hex(0x050820), hex(0x14244a), hex(0x2a3a6a));
    cairo_paint(cr);
    Rng rng(seed);
    // Aurora curtains.
    for (int k = 0; k < 3; ++k) {
        const double y = h * (0.18 + 0.1 * k);
        for (double x = -20; x < w + 20; x += 4) {
            const double top = y + 30 * std::sin(x / 90.0 + k) - 20, len = 70 + 40 * std::sin(x / 50.0 + k * 2);
            // All the 4 px strips of one curtain form a single path, filled once with a gradient
            // that rises from clear to 0.12 opacity.
            cairo_rectangle(cr, x, top, 4, len);
        }
        linear(cr, 0, y - 60, 0, y + 120, k == 1 ? hex(0x7a5aff) : hex(0x3affb0), hex(0x3affb0), 0.0, 0.12);
        cairo_fill(cr);
    }
    for (int k = 0; k < 300; ++k) {
        // Stars stay in the top 70%, above the hill. The cube keeps most of them small.
        const double x = rng.range(0, w), y = rng.range(0, h * 0.7), s = std::pow(rng.uniform(), 3) * 1.6 + 0.3;
        cairo_arc(cr, x, y, s, 0, 2 * M_PI);
        setColour(cr, WHITE, rng.range(0.3, 1));
        cairo_fill(cr);
        if (s > 1.5) glow(cr, x, y, s * 4, WHITE, 0.4);
    }
    // A hill in front, its grass edged by the sky's light.
    cairo_move_to(cr, 0, h);
    cairo_line_to(cr, 0, h * 0.82);
    cairo_curve_to(cr, w * 0.3, h * 0.7, w * 0.6, h * 0.74, w, h * 0.86);
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    linear(cr, 0, h * 0.7, 0, h, hex(0x142030), hex(0x05080e));
    // The hill's outline is kept after the fill and stroked in pale blue, giving its ridge a rim
    // of light.
    cairo_fill_preserve(cr);
    setColour(cr, hex(0x6a8ad8), 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

}  // namespace zx::art

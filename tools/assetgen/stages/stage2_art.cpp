// Stage 2's art: the open sky. Its palette and title, its backdrop (far strips and near tiles, each
// cell painted from a scene of its whole sheet) and its set pieces.
#include "landscape.h"
#include "stages/stage_assets.h"

#include <cmath>
#include <initializer_list>
#include <utility>
#include <algorithm>
#include <tuple>
#include <vector>

namespace zx::art::stage2 {

namespace {

// The sky colour the game fills the top of the screen with; every edge that meets that fill ends
// in it exactly.
constexpr RGB SKY = hex(0x8d9af5);
constexpr RGB HAZE = hex(0xd4dcff);
constexpr RGB CLOUD_LIGHT = hex(0xffffff);
constexpr RGB CLOUD_WARM = hex(0xfff3e2);
constexpr RGB CLOUD_SHADE = hex(0xa9b3ec);
constexpr RGB CLOUD_DEEP = hex(0x7f8bd8);

// Both backdrop layers repeat every 320 pixels.
constexpr double LOOP = 320;

struct Puff {
    double x, y, r;
};

// A cumulus cloud of puffs heaped into a dome over a flat base at y = base, drawn at x and one loop
// either side so the layer joins itself. The puffs merge into one silhouette shaded from a sunlit
// top to a cool belly; each puff then gets a soft highlight toward the sun at the upper left.
// far (0..1) fades it toward the haze of distance.
void cumulus(cairo_t* cr, double cx, double base, double width, double height, double size, double far, int seed) {
    Rng rng(hashSeed({2, seed}));
    std::vector<Puff> puffs;
    int count = int(width / size * 2.2) + 3;
    for (int k = 0; k < count; ++k) {
        double u = rng.range(-1, 1);
        double dome = height * std::pow(std::max(0.0, 1 - u * u), 0.6);
        double r = size * rng.range(0.6, 1.0) * (0.7 + 0.3 * (1 - std::abs(u)));
        puffs.push_back({cx + u * width / 2, base - dome * rng.range(0.55, 1.0) + r * 0.5, r});
    }
    // The flat base: a loose row of puffs along it.
    for (double x = cx - width / 2; x <= cx + width / 2; x += size * rng.range(0.5, 0.8)) {
        double r = size * rng.range(0.6, 0.85);
        puffs.push_back({x, base - r * 0.7, r});
    }
    auto tone = [far](RGB c) { return mix(c, HAZE, far); };
    for (double shift : {-LOOP, 0.0, LOOP}) {
        cairo_save(cr);
        cairo_rectangle(cr, cx + shift - width, base - height - 2 * size, 2 * width, height + 2 * size + 1);
        cairo_clip(cr);
        cairo_new_path(cr);
        for (const Puff& p : puffs) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, p.x + shift, p.y, p.r, 0, 2 * M_PI);
        }
        cairo_pattern_t* body = cairo_pattern_create_linear(0, base - height - size, 0, base);
        RGB top = tone(CLOUD_LIGHT), mid = tone(hex(0xe2e7ff)), low = tone(hex(0xbcc4f2));
        cairo_pattern_add_color_stop_rgb(body, 0, top.r, top.g, top.b);
        cairo_pattern_add_color_stop_rgb(body, 0.55, mid.r, mid.g, mid.b);
        cairo_pattern_add_color_stop_rgb(body, 1, low.r, low.g, low.b);
        cairo_set_source(cr, body);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(body);
        // Inside the silhouette: highlights toward the sun, shade under each heap.
        cairo_clip(cr);
        for (const Puff& p : puffs) {
            if (p.y < base - size) glow(cr, p.x + shift - p.r * 0.35, p.y - p.r * 0.4, p.r * 0.9, tone(CLOUD_WARM), 0.45);
        }
        glowEllipse(cr, cx + shift + width * 0.08, base, width * 0.6, size * 0.7, tone(CLOUD_DEEP), 0.3);
        cairo_restore(cr);
    }
}

// The far layer, 320 x 320 below the sky band: the sky fades to a bright haze over two ranks of
// distant cumulus, lit shafts between them, then a sea of cloud far below with rolling swells.
void farLayer(cairo_t* cr) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, 160, LOOP, 320);
    cairo_clip(cr);
    vgrad(cr, 0, 160, LOOP, 150, SKY, HAZE);
    vgrad(cr, 0, 310, LOOP, 170, HAZE, hex(0xeef1ff));
    // The farthest rank, barely apart from the haze, then a nearer one.
    for (int k = 0; k < 5; ++k) cumulus(cr, 20 + k * 64, 300, 56, 34, 9, 0.75, 10 + k);
    for (int k = 0; k < 3; ++k) cumulus(cr, 60 + k * 107, 322, 84, 48, 12, 0.5, 20 + k);
    // Light falling between the towers from the sun at the upper left.
    for (int k = 0; k < 3; ++k) {
        double x = 40 + k * 107;
        cairo_move_to(cr, x, 160);
        cairo_line_to(cr, x + 26, 160);
        cairo_line_to(cr, x + 110, 330);
        cairo_line_to(cr, x + 66, 330);
        cairo_close_path(cr);
        linear(cr, 0, 160, 0, 330, hex(0xfff8e8), hex(0xfff8e8), 0.0, 0.16);
        cairo_fill(cr);
    }
    // High streaks of cirrus, drifting slower than the clouds below them.
    for (int k = 0; k < 4; ++k) {
        Rng rng(hashSeed({25, k}));
        double X = k * 80 + rng.range(0, 40), y = rng.range(176, 226), w = rng.range(30, 50);
        for (double dx : {-LOOP, 0.0, LOOP}) {
            glowEllipse(cr, X + dx, y, w, 2.5, hex(0xf4f2ff), 0.5);
            glowEllipse(cr, X + dx + w * 0.4, y + 3, w * 0.6, 2, hex(0xffffff), 0.4);
        }
    }
    // The cloud sea: a bright floor, shaded in the troughs of its swells.
    vgrad(cr, 0, 330, LOOP, 150, hex(0xf2f4ff), hex(0xc9d0f6));
    for (int row = 0; row < 4; ++row) {
        Rng rng(hashSeed({24, row}));
        int n = 7 + row * 2;
        for (int k = 0; k < n; ++k) {
            double y = 350 + row * row * 9 + row * 14 + rng.range(-6, 6);
            double X = (k + rng.range(0, 0.6)) * LOOP / n;
            double w = rng.range(22, 34) * (1 + row * 0.35), h = rng.range(5, 8) * (1 + row * 0.35);
            for (double dx : {-LOOP, 0.0, LOOP}) {
                glowEllipse(cr, X + dx + w * 0.2, y + h * 0.6, w, h, mix(hex(0xaab3ec), HAZE, 0.4 - row * 0.1), 0.55);
                glowEllipse(cr, X + dx, y, w * 0.9, h, hex(0xffffff), 0.75);
            }
        }
    }
    cairo_restore(cr);
}

// The sky strip, the top-left 160 x 160 of the screen: the sun, its halo and a few high wisps, all
// fading into the sky colour before the strip's edges.
void skyStrip(cairo_t* cr) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, 160, 320);
    cairo_clip(cr);
    setColour(cr, SKY);
    cairo_paint(cr);
    cairo_rectangle(cr, 0, 0, 160, 160);
    cairo_pattern_t* halo = cairo_pattern_create_radial(58, 52, 0, 58, 52, 100);
    cairo_pattern_add_color_stop_rgba(halo, 0, 1.0, 0.98, 0.9, 0.85);
    cairo_pattern_add_color_stop_rgba(halo, 0.35, 0.85, 0.85, 1.0, 0.35);
    cairo_pattern_add_color_stop_rgba(halo, 1, SKY.r, SKY.g, SKY.b, 0);
    cairo_set_source(cr, halo);
    cairo_fill(cr);
    cairo_pattern_destroy(halo);
    // Rays, thin and fading out well inside the strip.
    cairo_save(cr);
    cairo_translate(cr, 58, 52);
    for (int k = 0; k < 12; ++k) {
        cairo_save(cr);
        cairo_rotate(cr, k * M_PI / 6 + 0.2);
        cairo_move_to(cr, 16, -2.5);
        cairo_line_to(cr, 88, 0);
        cairo_line_to(cr, 16, 2.5);
        cairo_close_path(cr);
        linear(cr, 16, 0, 88, 0, hex(0xfffbe6), hex(0xfffbe6), 0.35, 0.0);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
    glow(cr, 58, 52, 30, hex(0xfff0c0), 0.95);
    cairo_arc(cr, 58, 52, 15, 0, 2 * M_PI);
    setColour(cr, hex(0xfffef6));
    cairo_fill(cr);
    // High wisps, lit from below by the sun.
    for (auto [x, y, w] : {std::tuple{104.0, 112.0, 34.0}, {40.0, 128.0, 26.0}, {118.0, 30.0, 22.0}}) {
        glowEllipse(cr, x, y, w, 3.5, hex(0xfdf6ff), 0.55);
        glowEllipse(cr, x + w * 0.3, y - 2, w * 0.5, 2.5, hex(0xffffff), 0.5);
    }
    cairo_restore(cr);
    // Everything meets the flat sky at the strip's right and bottom edges.
    cairo_rectangle(cr, 0, 0, 160, 160);
    cairo_pattern_t* edge = cairo_pattern_create_radial(58, 52, 70, 58, 52, 100);
    cairo_pattern_add_color_stop_rgba(edge, 0, SKY.r, SKY.g, SKY.b, 0);
    cairo_pattern_add_color_stop_rgba(edge, 1, SKY.r, SKY.g, SKY.b, 1);
    cairo_set_source(cr, edge);
    cairo_fill(cr);
    cairo_pattern_destroy(edge);
}

// The near layer, 320 x 160 at mid-screen, scrolling at full speed: two sunlit cumulus heaps and
// small cloudlets drifting above them, with open sky between, so the far layer shows through and the
// screen has depth.
void nearLayer(cairo_t* cr) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, LOOP, 160);
    cairo_clip(cr);
    cumulus(cr, 34, 62, 48, 26, 9, 0.15, 32);
    cumulus(cr, 196, 56, 58, 30, 10, 0.2, 33);
    cumulus(cr, 282, 44, 40, 22, 8, 0.25, 34);
    cumulus(cr, 70, 138, 150, 86, 20, 0.0, 30);
    cumulus(cr, 232, 146, 104, 58, 17, 0.1, 31);
    cairo_restore(cr);
}

// Set pieces: wisps of cloud that sweep past in front of the fight, thin enough that nothing hides
// behind them.
void scenery(cairo_t* cr, const Cell& c) {
    double w = c.w, h = c.h;
    Rng rng(c.seed());
    for (int k = 0; k < 7; ++k) {
        double x = w * rng.range(0.22, 0.78), y = h * rng.range(0.4, 0.62);
        glowEllipse(cr, x, y, w * rng.range(0.14, 0.22), h * rng.range(0.16, 0.26), CLOUD_LIGHT, 0.45);
    }
    glowEllipse(cr, w / 2, h * 0.62, w * 0.46, h * 0.14, CLOUD_SHADE, 0.25);
}

// ---- The battleship's armament ----
// The parts ride on the battleship and face left like it; each is a piece of one ship: white armour
// with sky-blue decks and orange trim, gun barrels dark, muzzles where the game fires from.

constexpr RGB ARMOUR = hex(0xe6edf6);
constexpr RGB DECK = hex(0x5c7ca8);
constexpr RGB TRIM = hex(0xff8a3d);
constexpr RGB BARREL = hex(0x3a4658);
constexpr RGB INK = hex(0x0c0a14);

void barrel(cairo_t* cr, double x0, double y, double x1, double r) {
    roundRect(cr, x0, y - r, x1 - x0, 2 * r, r * 0.6);
    metal(cr, BARREL, y - r, y + r, INK, 1.1);
    cairo_rectangle(cr, x0 - 1, y - r * 1.3, r * 1.2, 2.6 * r);
    metal(cr, darken(BARREL, 0.3), y - r * 1.3, y + r * 1.3, INK, 1);
}

void armourPlate(cairo_t* cr, std::initializer_list<std::pair<double, double>> pts, double y0, double y1, RGB c) {
    polygon(cr, pts);
    metal(cr, c, y0, y1, INK, 1.4);
}

// A turret: a domed housing with one or two barrels to the left.
void deckTurret(cairo_t* cr, double x, double y, double r, int barrels) {
    for (int b = 0; b < barrels; ++b) barrel(cr, x - r * 2.4, y - r * 0.2 + (b - (barrels - 1) * 0.5) * r * 0.5, x, r * 0.22);
    cairo_arc(cr, x, y, r, M_PI, 2 * M_PI);
    cairo_line_to(cr, x + r, y + r * 0.35);
    cairo_line_to(cr, x - r, y + r * 0.35);
    cairo_close_path(cr);
    metal(cr, ARMOUR, y - r, y + r * 0.35, INK, 1.2);
    cairo_rectangle(cr, x - r, y + r * 0.05, 2 * r, r * 0.18);
    setColour(cr, TRIM);
    cairo_fill(cr);
}

// Kind 1, 217 x 78: the long upper deck of the first configuration, a row of turrets along its
// top and a heavy gun below the bow.
void deckGuns(cairo_t* cr, double w, double h) {
    double cy = h * 0.55;
    armourPlate(cr, {{4, cy}, {30, cy - 16}, {w - 12, cy - 18}, {w - 3, cy - 4}, {w - 12, cy + 14}, {26, cy + 12}},
                cy - 18, cy + 14, ARMOUR);
    cairo_rectangle(cr, 24, cy - 2, w - 44, 4);
    setColour(cr, TRIM);
    cairo_fill(cr);
    for (int k = 0; k < 4; ++k) {
        cairo_rectangle(cr, 40 + k * 40, cy + 5, 22, 3);
        setColour(cr, DECK);
        cairo_fill(cr);
    }
    for (int k = 0; k < 5; ++k) deckTurret(cr, 46 + k * 32, cy - 18 - (k % 2) * 2, 9, 2);
    barrel(cr, 8, cy + 17, 58, 3.2);
    glow(cr, w - 8, cy, 10, hex(0x8fe8ff), 0.8);
}

// Kind 7, 189 x 105: the third configuration's heavy turret, twin cannons over a launcher slot.
void heavyTurret(cairo_t* cr, double w, double h) {
    double cy = h * 0.55;
    barrel(cr, 4, cy - 26, w * 0.5, 6);
    barrel(cr, 4, cy - 12, w * 0.5, 6);
    barrel(cr, 10, cy + 12, w * 0.45, 4);
    cairo_move_to(cr, w * 0.3, cy + 30);
    cairo_curve_to(cr, w * 0.3, cy - 44, w * 0.95, cy - 50, w - 6, cy + 30);
    cairo_close_path(cr);
    metal(cr, ARMOUR, cy - 44, cy + 30, INK, 1.6);
    cairo_rectangle(cr, w * 0.34, cy + 4, w * 0.6, 6);
    setColour(cr, TRIM);
    cairo_fill(cr);
    roundRect(cr, w * 0.45, cy - 26, w * 0.3, 12, 5);
    glassFill(cr, hex(0x5cc8ff), w * 0.45, cy - 26, w * 0.75, cy - 14);
    cairo_new_path(cr);
    for (int k = 0; k < 3; ++k) glow(cr, w * (0.5 + 0.12 * k), cy + 20, 4, hex(0xffd36b), 0.9);
}

// Kind 8, 71 x 201: the fourth configuration's missile rack, a tall tower of launch tubes with a
// gun at its top.
void missileRack(cairo_t* cr, double w, double h) {
    armourPlate(cr, {{w * 0.18, 26}, {w * 0.82, 26}, {w * 0.9, h - 8}, {w * 0.1, h - 8}}, 26, h - 8, ARMOUR);
    for (int k = 0; k < 6; ++k) {
        double y = 40 + k * 24;
        roundRect(cr, w * 0.26, y, w * 0.48, 16, 4);
        metal(cr, DECK, y, y + 16, INK, 1);
        glow(cr, w * 0.34, y + 8, 4, hex(0xffd36b), 0.8);
    }
    cairo_rectangle(cr, w * 0.14, h - 30, w * 0.72, 5);
    setColour(cr, TRIM);
    cairo_fill(cr);
    deckTurret(cr, w * 0.55, 22, 12, 1);
}

// Kind 3, 77 x 31: the second configuration's bow cannon, a long barrel from an armoured mount.
void bowCannon(cairo_t* cr, double w, double h) {
    double cy = h / 2;
    barrel(cr, 3, cy, w * 0.62, 4.5);
    armourPlate(cr, {{w * 0.45, cy - 11}, {w - 4, cy - 8}, {w - 2, cy + 8}, {w * 0.45, cy + 11}}, cy - 11, cy + 11, ARMOUR);
    cairo_rectangle(cr, w * 0.5, cy - 1.5, w * 0.42, 3);
    setColour(cr, TRIM);
    cairo_fill(cr);
}

bool sprite(cairo_t* cr, const Cell& c) {
    if (c.role() != Role::bossPart) return false;
    switch (c.row) {
    case 1: deckGuns(cr, c.w, c.h); return true;
    case 3: bowCannon(cr, c.w, c.h); return true;
    case 7: heavyTurret(cr, c.w, c.h); return true;
    case 8: missileRack(cr, c.w, c.h); return true;
    default: return false;
    }
}

void backdrop(cairo_t* cr, const Cell& c) {
    toSheetOrigin(cr, c);
    if (c.cut.sheet == Sheet::haikei2_1) {
        skyStrip(cr);
        farLayer(cr);
    } else {
        nearLayer(cr);
    }
}

}  // namespace

const StageArt ART{
    // Open sky: white and sky-blue hulls, orange trim.
    .palette = {hex(0xdfe7f2), hex(0x55708f), hex(0xff8a3d), hex(0xfff07a), hex(0x5cc8ff), hex(0x4d6fe0),
                hex(0x8d9af5), hex(0xe8f0ff), hex(0x9fb2d8), hex(0xffffff)},
    .title = "OPEN SKY",
    .tagline = "Above the clouds, nowhere to hide",
    .backdrop = backdrop,
    .scenery = scenery,
    .sprite = sprite,
};

}  // namespace zx::art::stage2

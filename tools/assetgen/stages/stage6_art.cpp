// Stage 6's art: the heart of the fortress. Its palette and title, its backdrop (far strips, the core
// hall, near tiles), its set pieces (floor rails and the lattice) and the sprites only this stage
// shows: the round machine and its cores, the fortress it releases, the charger, the two-form
// mid-boss and its wreck, the fleet that dies before the boss and the machinery on the floor.
//
// The backdrop keeps to steel blues, teals and cyan light, so that the enemy fire (pinks, magentas
// and violets) and the violet enemies read against it everywhere.
#include "landscape.h"
#include "stages/stage_assets.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zx::art::stage6 {

namespace {

// ---- Colours of the fortress ----
const RGB VOID_DEEP = hex(0x02050d);
const RGB VOID_MID = hex(0x0c1a3a);
const RGB STEEL = hex(0x2a3c5c);
const RGB STEEL_LIGHT = hex(0x4a6690);
const RGB STEEL_DARK = hex(0x0e1628);
const RGB NEAR_STEEL = hex(0x151f34);
const RGB NEAR_DARK = hex(0x070b16);
const RGB CYAN = hex(0x4fd8ff);
const RGB PALE = hex(0xcff6ff);
const RGB AMBER = hex(0xffb347);
const RGB INK = hex(0x05070e);
const RGB WALL = hex(0x0b1222); // where the gate's wall meets the hall

// Calls f(x) for every copy, period P apart, of a feature at x that may show in [x0 - reach, x1 + reach].
template <class F> void periodic(double x, double P, double x0, double x1, double reach, F f) {
    for (double k = std::floor((x0 - reach - x) / P); x + k * P <= x1 + reach; ++k)
        f(x + k * P);
}

// ---- Far layer: the fortress's spine, open to space, then the gate of the core ----
// Panorama x: strips 1 and 2 alternate (a 320-pixel cycle at 0..320); strips 3 and 4 follow at
// 1280..1600 and end on the wall that the core hall starts with.
constexpr double FAR_P = 320, CEILING = 70, FLOOR = 396, GATE_X = 1280;

void farSpace(cairo_t* cr, double x0, double x1) {
    linear3(cr, 0, 0, 0, 480, VOID_DEEP, VOID_MID, VOID_DEEP);
    cairo_rectangle(cr, x0, 0, x1 - x0, 480);
    cairo_fill(cr);
    periodic(90, FAR_P, x0, x1, 160, [&](double x) {
        glowEllipse(cr, x, 170, 150, 60, hex(0x1b5a7a), 0.35);
        glowEllipse(cr, x + 160, 300, 130, 46, hex(0x26407e), 0.35);
        glow(cr, x + 150, 140, 50, hex(0x5fd0e0), 0.12);
    });
    for (int m = 0; m < 80; ++m) {
        Rng rng(hashSeed({6, 10, m}));
        double sx = rng.range(0, FAR_P), sy = rng.range(CEILING, FLOOR), r = rng.range(0.3, 1.2);
        RGB col = mix(hex(0xffffff), hex(0x9fe8ff), rng.uniform());
        double a = rng.range(0.3, 0.9);
        bool bright = m % 13 == 0;
        periodic(sx, FAR_P, x0, x1, 6, [&](double x) {
            cairo_arc(cr, x, sy, r, 0, 2 * M_PI);
            setColour(cr, col, a);
            cairo_fill(cr);
            if (bright) glow(cr, x, sy, 5, PALE, 0.5);
        });
    }
}

// Distant towers of the fortress in the haze, with rows of lit windows.
void farTowers(cairo_t* cr, double x0, double x1) {
    for (int m = 0; m < 6; ++m) {
        Rng rng(hashSeed({6, 11, m}));
        double tx = rng.range(0, FAR_P), w = rng.range(12, 28), top = rng.range(240, 330);
        bool hanging = m % 3 == 2;
        periodic(tx, FAR_P, x0, x1, w, [&](double x) {
            double y0 = hanging ? CEILING : top, y1 = hanging ? 480 - top : FLOOR;
            polygon(cr, {{x - w / 2, y1},
                         {x - w / 2, y0 + (hanging ? 0 : 8)},
                         {x, y0},
                         {x + w / 2, y0 + (hanging ? 0 : 8)},
                         {x + w / 2, y1}});
            linear(cr, x - w / 2, 0, x + w / 2, 0, hex(0x1c3058), hex(0x101c38));
            cairo_fill(cr);
            Rng win(hashSeed({6, 12, m}));
            for (double y = y0 + 12; y < y1 - 6; y += 9)
                for (double wx = x - w / 2 + 3; wx < x + w / 2 - 3; wx += 5)
                    if (win.uniform() < 0.3) {
                        cairo_rectangle(cr, wx, y, 2, 3);
                        setColour(cr, hex(0x8fe8ff), 0.45);
                        cairo_fill(cr);
                    }
            glow(cr, x, hanging ? y1 : y0, 4, PALE, 0.6);
        });
    }
    // A skyway across the void, its lamps running along it.
    cairo_rectangle(cr, x0, 212, x1 - x0, 5);
    setColour(cr, hex(0x0e1830));
    cairo_fill(cr);
    periodic(10, 20, x0, x1, 4, [&](double x) { glow(cr, x, 214, 2.2, CYAN, 0.6); });
    // Nearer blocks, darker, with a cold rim.
    for (int m = 0; m < 3; ++m) {
        Rng rng(hashSeed({6, 13, m}));
        double bx = rng.range(0, FAR_P), w = rng.range(36, 60), top = rng.range(318, 350);
        periodic(bx, FAR_P, x0, x1, w, [&](double x) {
            polygon(cr, {{x - w / 2, FLOOR},
                         {x - w / 2, top + 6},
                         {x - w / 2 + 6, top},
                         {x + w / 2 - 6, top},
                         {x + w / 2, top + 6},
                         {x + w / 2, FLOOR}});
            setColour(cr, hex(0x0a1226));
            cairo_fill_preserve(cr);
            setColour(cr, CYAN, 0.45);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            for (double y = top + 10; y < FLOOR - 8; y += 12)
                lamp(cr, x - w / 2 + 8, y, 1, CYAN, int(y) % 3 == 0);
        });
    }
}

// Soft shafts of light falling from openings in the ceiling.
void lightShafts(cairo_t* cr, double x0, double x1) {
    periodic(120, FAR_P / 2, x0, x1, 160, [&](double x) {
        polygon(cr, {{x - 14, CEILING}, {x + 14, CEILING}, {x + 90, FLOOR}, {x + 30, FLOOR}});
        linear(cr, 0, CEILING, 0, FLOOR, PALE, PALE, 0.1, 0);
        cairo_fill(cr);
    });
}

// Ceiling and floor of the spine, with seams and a lit edge.
void farHull(cairo_t* cr, double x0, double x1) {
    vgrad(cr, x0, 0, x1 - x0, CEILING - 12, hex(0x16223a), STEEL_DARK);
    vgrad(cr, x0, CEILING - 12, x1 - x0, 12, STEEL, STEEL_DARK);
    vgrad(cr, x0, FLOOR, x1 - x0, 26, STEEL_LIGHT, STEEL);
    vgrad(cr, x0, FLOOR + 26, x1 - x0, 480 - FLOOR - 26, STEEL_DARK, hex(0x060a14));
    cairo_set_line_width(cr, 1);
    setColour(cr, INK, 0.6);
    periodic(0, 40, x0, x1, 2, [&](double x) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, CEILING - 12);
        cairo_move_to(cr, x + 20, FLOOR + 26);
        cairo_line_to(cr, x + 20, 480);
        // The floor's top face in perspective: its seams lean away from the middle.
        cairo_move_to(cr, x, FLOOR);
        cairo_line_to(cr, x + (x - 160) * 0.05, FLOOR + 26);
    });
    cairo_stroke(cr);
    // Hatches in the ceiling, one lit, and a conduit along it.
    periodic(60, 160, x0, x1, 40, [&](double x) {
        roundRect(cr, x - 26, 16, 52, 26, 4);
        setColour(cr, hex(0x0a1020));
        fillOutline(cr, STEEL, 1);
        bool lit = std::fmod(x + 1e6 * 320, 320) < 160;
        for (int k = 0; k < 4; ++k) {
            cairo_rectangle(cr, x - 22 + k * 11.5, 20, 8, 18);
            setColour(cr, lit ? PALE : hex(0x16223a), lit ? 0.45 : 1);
            cairo_fill(cr);
        }
        if (lit) glowEllipse(cr, x, 30, 40, 16, CYAN, 0.25);
    });
    cairo_rectangle(cr, x0, 48, x1 - x0, 5);
    linear(cr, 0, 48, 0, 53, STEEL_LIGHT, STEEL_DARK);
    cairo_fill(cr);
    for (double y : {CEILING - 1.0, FLOOR + 1.0}) {
        cairo_rectangle(cr, x0, y - 1, x1 - x0, 2);
        setColour(cr, CYAN, 0.8);
        cairo_fill(cr);
    }
    periodic(20, 40, x0, x1, 8, [&](double x) {
        glow(cr, x, CEILING - 1, 5, CYAN, 0.7);
        lamp(cr, x + 20, FLOOR + 44, 1.4, AMBER, int(x / 40) % 2 == 0);
    });
}

// A rib of the spine: a girder from ceiling to floor with braces and a light strip.
void rib(cairo_t* cr, double x) {
    const double w = 22;
    for (double y : {CEILING, FLOOR}) {
        double dir = y == CEILING ? 1 : -1;
        polygon(
            cr,
            {{x - w / 2 - 22, y}, {x + w / 2 + 22, y}, {x + w / 2, y + dir * 34}, {x - w / 2, y + dir * 34}});
        linear(cr, 0, y, 0, y + dir * 34, STEEL, STEEL_DARK);
        fillOutline(cr, INK, 1);
    }
    cairo_rectangle(cr, x - w / 2, CEILING - 6, w, FLOOR - CEILING + 12);
    linear3(cr, x - w / 2, 0, x + w / 2, 0, hex(0x101a2e), STEEL_LIGHT, hex(0x101a2e));
    fillOutline(cr, INK, 1.2);
    glowEllipse(cr, x, (CEILING + FLOOR) / 2, 5, (FLOOR - CEILING) / 2 - 20, CYAN, 0.35);
    cairo_rectangle(cr, x - 1, CEILING + 30, 2, FLOOR - CEILING - 60);
    setColour(cr, PALE, 0.85);
    cairo_fill(cr);
    for (double y : {CEILING + 18.0, FLOOR - 18.0})
        lamp(cr, x, y, 2, AMBER, true);
}

// The gate of the core: a bulkhead wall with a round portal whose membrane glows.
void gateWall(cairo_t* cr) {
    const double wx = 1410, cx = 1505, cy = 233;
    cairo_rectangle(cr, wx, 0, 1600 - wx, 480);
    linear(cr, wx, 0, 1600, 0, hex(0x18243e), WALL);
    cairo_fill(cr);
    polygon(cr, {{wx - 18, 0}, {wx, 0}, {wx, 480}, {wx - 18, 480}});
    linear(cr, wx - 18, 0, wx, 0, STEEL_LIGHT, STEEL);
    fillOutline(cr, INK, 1);
    for (double y = 20; y < 480; y += 46) {
        cairo_rectangle(cr, wx + 6, y, 1600 - wx - 12, 40);
        setColour(cr, hex(0x223456), 0.5);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    glowEllipse(cr, cx, cy, 110, 190, CYAN, 0.35);
    ellipse(cr, cx, cy, 78, 150);
    linear(cr, cx - 78, 0, cx + 78, 0, STEEL_LIGHT, hex(0x142036));
    fillOutline(cr, INK, 2);
    ellipse(cr, cx, cy, 60, 128);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    linear3(cr, cx - 60, 0, cx + 60, 0, hex(0x1a6f9a), PALE, hex(0x1a6f9a));
    cairo_fill(cr);
    for (int k = 0; k < 6; ++k) {
        ellipse(cr, cx, cy, 60 - k * 9, 128 - k * 19);
        setColour(cr, hex(0xffffff), 0.25);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    for (int k = 0; k < 12; ++k) {
        double a = k * M_PI / 6;
        lamp(cr, cx + std::cos(a) * 69, cy + std::sin(a) * 139, 2.2, k % 3 == 0 ? AMBER : CYAN, true);
    }
}

void farLayer(cairo_t* cr, double x0, double x1) {
    farSpace(cr, x0, x1);
    farTowers(cr, x0, x1);
    lightShafts(cr, x0, x1);
    farHull(cr, x0, x1);
    periodic(80, FAR_P / 2, x0, std::min(x1, GATE_X + 100), 60, [&](double x) { rib(cr, x); });
    if (x1 > GATE_X) gateWall(cr);
}

// ---- The core hall: the boss's chamber, a 480-pixel cycle ----
// Its edges are plain wall so that the strip before it and its own repeat join; the beacon (a
// cell of its own) hangs at x 200..266, y 80..146 above the reactor column.
constexpr double HALL_P = 480, COLUMN_X = 233, EDGE = 12;

void coreHall(cairo_t* cr) {
    linear3(cr, 0, 0, 0, 480, hex(0x050a18), hex(0x0d1a36), hex(0x050a18));
    cairo_rectangle(cr, 0, 0, HALL_P, 480);
    cairo_fill(cr);
    // Hexagonal panels of the far wall, 40 pixels apart so that 480 holds them whole.
    cairo_set_line_width(cr, 1);
    setColour(cr, hex(0x2a4a7a), 0.22);
    for (double y = 60; y < 420; y += 34)
        for (double x = (int(y / 34) % 2) * 20; x < HALL_P; x += 40) {
            for (int k = 0; k <= 6; ++k) {
                double a = M_PI / 6 + k * M_PI / 3;
                double px = x + 20 + std::cos(a) * 19, py = y + std::sin(a) * 19;
                if (k == 0)
                    cairo_move_to(cr, px, py);
                else
                    cairo_line_to(cr, px, py);
            }
        }
    cairo_stroke(cr);
    // Rings of light on the far wall round the column: the chamber is a reactor.
    for (int k = 0; k < 3; ++k) {
        ellipse(cr, COLUMN_X, 240, 110 + k * 50, 130 + k * 36);
        setColour(cr, CYAN, 0.22 - k * 0.05);
        cairo_set_line_width(cr, 2 - k * 0.5);
        cairo_stroke(cr);
    }
    // Curved ribs of the chamber, left and right of the column.
    for (double x : {70.0, 400.0}) {
        double bow = x < COLUMN_X ? -18 : 18;
        for (int side = 0; side < 2; ++side) {
            double dx = side ? 14 : 0;
            cairo_move_to(cr, x + dx, 40);
            cairo_curve_to(cr, x + dx + bow, 170, x + dx + bow, 300, x + dx, 440);
        }
        cairo_line_to(cr, x, 440);
        cairo_curve_to(cr, x + bow, 300, x + bow, 170, x, 40);
        cairo_close_path(cr);
        linear(cr, x, 0, x + 14, 0, STEEL_LIGHT, hex(0x16223a));
        fillOutline(cr, INK, 1.2);
        for (int k = 0; k < 5; ++k)
            lamp(cr, x + 7 + bow * 0.6, 110 + k * 60, 1.6, CYAN, true);
    }
    // The reactor column under the beacon.
    glowEllipse(cr, COLUMN_X, 280, 70, 200, hex(0x2aa8d0), 0.35);
    cairo_rectangle(cr, COLUMN_X - 13, 146, 26, 260);
    linear3(cr, COLUMN_X - 13, 0, COLUMN_X + 13, 0, hex(0x1a6f9a), PALE, hex(0x1a6f9a));
    cairo_fill(cr);
    for (double y : {190.0, 260.0, 330.0}) {
        ellipse(cr, COLUMN_X, y, 30, 7);
        setColour(cr, STEEL);
        fillOutline(cr, INK, 1.2);
        ellipse(cr, COLUMN_X, y - 2, 30, 5);
        setColour(cr, STEEL_LIGHT, 0.7);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        glow(cr, COLUMN_X - 22, y, 3, AMBER, 0.8);
        glow(cr, COLUMN_X + 22, y, 3, AMBER, 0.8);
    }
    // The socket the beacon hangs from.
    polygon(cr, {{COLUMN_X - 40, 0}, {COLUMN_X + 40, 0}, {COLUMN_X + 16, 84}, {COLUMN_X - 16, 84}});
    linear(cr, 0, 0, 0, 84, STEEL_DARK, STEEL);
    fillOutline(cr, INK, 1.2);
    // Ceiling and floor: a cowl of plates and a dish with rings of light around the column's foot.
    vgrad(cr, 0, 0, HALL_P, 40, hex(0x141f36), STEEL_DARK);
    vgrad(cr, 0, 406, HALL_P, 74, STEEL, hex(0x060a14));
    cairo_rectangle(cr, 0, 39, HALL_P, 2);
    cairo_rectangle(cr, 0, 406, HALL_P, 2);
    setColour(cr, CYAN, 0.7);
    cairo_fill(cr);
    for (int k = 0; k < 3; ++k) {
        ellipse(cr, COLUMN_X, 420 + k * 14, 60 + k * 50, 6 + k * 4);
        setColour(cr, CYAN, 0.5 - k * 0.12);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    ellipse(cr, COLUMN_X, 408, 34, 8);
    setColour(cr, STEEL_LIGHT);
    fillOutline(cr, INK, 1.2);
    glow(cr, COLUMN_X, 404, 24, PALE, 0.6);
    periodic(20, 40, 0, HALL_P, 4, [&](double x) {
        glow(cr, x, 40, 4, CYAN, 0.6);
        glow(cr, x + 20, 407, 4, CYAN, 0.6);
    });
    // The bulkhead at the seam: the gate's wall ends in the same colour.
    for (double x : {0.0, HALL_P - EDGE}) {
        cairo_rectangle(cr, x, 0, EDGE, 480);
        setColour(cr, WALL);
        cairo_fill(cr);
    }
    for (double x : {EDGE, HALL_P - EDGE}) {
        cairo_rectangle(cr, x - 1, 0, 2, 480);
        setColour(cr, CYAN, 0.5);
        cairo_fill(cr);
    }
    for (double y = 70; y < 400; y += 55)
        for (double x : {EDGE / 2, HALL_P - EDGE / 2}) {
            cairo_rectangle(cr, x - EDGE / 2, y, EDGE, 4);
            setColour(cr, STEEL);
            cairo_fill(cr);
            lamp(cr, x, y + 14, 1.5, AMBER, int(y) % 2 == 0);
        }
}

// The beacon over the core: a lens of light with four flares.
void beacon(cairo_t* cr, double w, double h) {
    double cx = w / 2, cy = h / 2;
    glow(cr, cx, cy, w / 2, CYAN, 0.8);
    star(cr, cx, cy, w / 2 - 3, 4, 4, 0);
    setColour(cr, PALE, 0.8);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, 14, 0, 2 * M_PI);
    setColour(cr, STEEL);
    fillOutline(cr, INK, 1.5);
    cairo_arc(cr, cx, cy, 10, 0, 2 * M_PI);
    cairo_pattern_t* lens = cairo_pattern_create_radial(cx - 2, cy - 2, 0, cx, cy, 10);
    cairo_pattern_add_color_stop_rgb(lens, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(lens, 0.5, PALE.r, PALE.g, PALE.b);
    cairo_pattern_add_color_stop_rgb(lens, 1, CYAN.r, CYAN.g, CYAN.b);
    cairo_set_source(cr, lens);
    cairo_fill(cr);
    cairo_pattern_destroy(lens);
    for (int k = 0; k < 4; ++k) {
        double a = k * M_PI / 2 + M_PI / 4;
        lamp(cr, cx + 11 * std::cos(a), cy + 11 * std::sin(a), 1.3, AMBER, true);
    }
}

// ---- Near layer: the machinery deck below the play ----
// Panorama x on screen rows: tall tiles (cells 0-4, screen y 240..480) at 0..400, low tiles
// (cells 5-9, y 320..480) at 400..800, an 800 cycle; at the end the tall run is followed by the
// deck's last two low tiles (cells 10, 11), past which the deck has broken off.
constexpr double NEAR_P = 800, DECK = 452;

// Skyline of the machines on the deck, by panorama x (0..800).
double skyline(double X) {
    X = std::fmod(X + NEAR_P, NEAR_P);
    if (X < 24) return 346 - (346 - 300) * X / 24;
    if (X < 110) return 300;
    if (X < 190) return 262;
    if (X < 300) return 318;
    if (X < 380) return 280;
    if (X < 400) return 280 + (346 - 280) * (X - 380) / 20;
    if (X < 520) return 346;
    if (X < 600) return 370;
    if (X < 700) return 336;
    return 346;
}

// The highest a roof-top thing may reach: the low tiles start 80 pixels lower than the tall ones.
double headroom(double X) {
    return std::fmod(X + NEAR_P, NEAR_P) < 400 ? 244 : 324;
}

// What stands on the machines' roofs: masts with lamps, a crane and stacks that breathe light.
void roofTops(cairo_t* cr, double x0, double x1) {
    const double masts[] = {60, 120, 340, 660};
    for (double mx : masts)
        periodic(mx, NEAR_P, x0, x1, 6, [&](double X) {
            double top = std::max(skyline(X) - 34, headroom(X) + 3);
            cairo_rectangle(cr, X - 1.5, top, 3, skyline(X) - top + 2);
            setColour(cr, NEAR_STEEL);
            fillOutline(cr, INK, 1);
            lamp(cr, X, top, 2, AMBER, true);
        });
    periodic(250, NEAR_P, x0, x1, 70, [&](double X) { // the crane
        double base = skyline(X);
        cairo_rectangle(cr, X - 3, base - 52, 6, 54);
        cairo_rectangle(cr, X - 50, base - 56, 100, 6);
        setColour(cr, hex(0x1d2a44));
        fillOutline(cr, INK, 1);
        cairo_move_to(cr, X + 34, base - 50);
        cairo_line_to(cr, X + 34, base - 26);
        setColour(cr, STEEL_LIGHT);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        roundRect(cr, X + 27, base - 26, 14, 9, 2);
        setColour(cr, hex(0x9a7a2a));
        fillOutline(cr, INK, 1);
        lamp(cr, X - 48, base - 53, 1.8, AMBER, true);
    });
    for (double sx : {150.0, 560.0, 740.0})
        periodic(sx, NEAR_P, x0, x1, 30, [&](double X) {
            double top = skyline(X) - 18, reach = std::min(18.0, (top - headroom(X)) / 2);
            glowEllipse(cr, X, top - reach / 2, 14, reach, CYAN, 0.25);
            roundRect(cr, X - 8, top, 16, 20, 3);
            setColour(cr, NEAR_STEEL);
            fillOutline(cr, INK, 1);
            cairo_rectangle(cr, X - 6, top + 2, 12, 2);
            setColour(cr, PALE, 0.7);
            cairo_fill(cr);
        });
}

void nearMachines(cairo_t* cr, double x0, double x1, double end) {
    // The mass of the deck's machines, cut off at the end of the deck.
    double stop = std::min(x1, end);
    roofTops(cr, x0, std::min(x1, end - 30));
    cairo_move_to(cr, x0, 480);
    for (double X = x0; X <= stop + 0.01; X += 1)
        cairo_line_to(cr, X, skyline(X));
    cairo_line_to(cr, stop, 480);
    cairo_close_path(cr);
    linear(cr, 0, 260, 0, 480, NEAR_STEEL, NEAR_DARK);
    cairo_fill(cr);
    cairo_move_to(cr, x0, skyline(x0));
    for (double X = x0; X <= stop + 0.01; X += 1)
        cairo_line_to(cr, X, skyline(X));
    setColour(cr, CYAN, 0.75);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Panels, windows and lamps on the machines.
    for (int m = 0; m < 40; ++m) {
        Rng rng(hashSeed({6, 20, m}));
        double px = rng.range(0, NEAR_P), pw = rng.range(14, 40), tall = rng.uniform();
        periodic(px, NEAR_P, x0, stop, pw, [&](double X) {
            double top = std::max(skyline(X), skyline(X + pw)) + 8;
            if (X + pw > stop || top > DECK - 24) return;
            double ph = 10 + tall * std::max(2.0, DECK - top - 40);
            roundRect(cr, X, top, pw, ph, 2);
            setColour(cr, hex(0x1d2a44), 0.8);
            fillOutline(cr, INK, 1);
            if (m % 3 == 0)
                for (double y = top + 4; y < top + ph - 3; y += 6) {
                    cairo_rectangle(cr, X + 3, y, pw - 6, 2);
                    setColour(cr, hex(0x8fe8ff), 0.35);
                    cairo_fill(cr);
                }
            else
                lamp(cr, X + pw / 2, top + 5, 1.3, m % 4 == 1 ? AMBER : CYAN, m % 2 == 0);
        });
    }
    // Pipes along the deck.
    for (double y : {DECK - 20.0, DECK - 12.0}) {
        cairo_rectangle(cr, x0, y - 3, stop - x0, 6);
        linear(cr, 0, y - 3, 0, y + 3, STEEL_LIGHT, STEEL_DARK);
        fillOutline(cr, INK, 1);
    }
    periodic(30, 60, x0, stop - 6, 6, [&](double X) {
        cairo_rectangle(cr, X - 3, DECK - 25, 6, 16);
        setColour(cr, STEEL);
        fillOutline(cr, INK, 1);
    });
    // The deck: its track, then its front with hazard stripes.
    cairo_rectangle(cr, x0, DECK, stop - x0, 480 - DECK);
    linear(cr, 0, DECK, 0, 480, STEEL, hex(0x04070e));
    cairo_fill(cr);
    cairo_rectangle(cr, x0, DECK, stop - x0, 3);
    setColour(cr, PALE, 0.8);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_rectangle(cr, x0, DECK + 10, stop - x0, 8);
    cairo_clip(cr);
    periodic(0, 20, x0, stop, 20, [&](double X) {
        polygon(cr, {{X, DECK + 18}, {X + 8, DECK + 10}, {X + 16, DECK + 10}, {X + 8, DECK + 18}});
        setColour(cr, hex(0x9a7a2a), 0.8);
        cairo_fill(cr);
    });
    cairo_restore(cr);
}

// The deck's broken end: torn girders hanging into the hall.
void deckEnd(cairo_t* cr, double end) {
    polygon(cr,
            {{end - 30, DECK}, {end + 4, DECK + 4}, {end - 8, DECK + 14}, {end + 6, 480}, {end - 30, 480}});
    setColour(cr, hex(0x04070e));
    fillOutline(cr, INK, 1);
    for (int k = 0; k < 3; ++k) {
        double y = DECK - 16 + k * 12;
        cairo_move_to(cr, end - 20, y);
        cairo_line_to(cr, end + 14, y + 10 + k * 6);
        setColour(cr, STEEL);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    glow(cr, end + 10, DECK + 10, 10, AMBER, 0.7);
}

// The near tiles: each cell gets its panorama x and the screen row it is drawn at.
void nearTile(cairo_t* cr, const Cell& c) {
    int tile = c.column; // 0-4 tall, 5-9 low, 10-11 the deck's end
    double X = tile < 5 ? 80 * tile : tile < 10 ? 400 + 80 * (tile - 5) : 400 + 80 * (tile - 10);
    double screenTop = tile < 5 ? 240 : 320;
    cairo_translate(cr, -X, -screenTop);
    double end = tile >= 10 ? 540 : 1e9;
    nearMachines(cr, X - 2, X + 82, end);
    if (tile == 11) deckEnd(cr, end);
}

// ---- Set pieces ----

// The floor rails that rush past under the play, 160-pixel pieces that join in 1, 2, 1, 2 ..., and
// 3 then 4 where the rail ends in a buffer.
void rail(cairo_t* cr, double w, double h, int image) {
    double stop = image == 4 ? 62 : w;
    cairo_rectangle(cr, 0, 0, stop, 6);
    linear(cr, 0, 0, 0, 6, STEEL_LIGHT, STEEL);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 0, stop, 1.5);
    setColour(cr, PALE, 0.9);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 6, stop, h - 6);
    linear(cr, 0, 6, 0, h, hex(0x111a2c), hex(0x03050a));
    cairo_fill(cr);
    for (double x = 10; x < stop - 4; x += 20) {
        roundRect(cr, x, 10, 12, 8, 3);
        setColour(cr, INK);
        cairo_fill(cr);
        cairo_arc(cr, x + 16, 8.5, 1.2, 0, 2 * M_PI);
        setColour(cr, STEEL_LIGHT);
        cairo_fill(cr);
    }
    if (image == 4) { // the buffer at the rail's end
        roundRect(cr, 56, 0, 16, h, 3);
        metal(cr, hex(0x8a6a2a), 0, h, INK, 1.2);
        for (int k = 0; k < 3; ++k) {
            polygon(cr, {{56, 4 + k * 8.0}, {72, k * 8.0}, {72, 3 + k * 8.0}, {56, 7 + k * 8.0}});
            setColour(cr, INK, 0.8);
            cairo_fill(cr);
        }
        lamp(cr, 64, 4, 2.5, AMBER, true);
    }
}

// The lattice: a triangular web of struts whose nodes sit 80 apart in a row and (40, 80) apart
// between rows, so every cell draws half of each strut to its neighbours and the halves meet at
// the cell's edges. Four kinds of node (one per row of the sheet), each in three frames of a
// pulse (the game shows 1, 2, 3, 2).
void latticeNode(cairo_t* cr, double w, double h, int image) {
    int kind = (image - 21) / 4, step = (image - 21) % 4;
    double pulse = step == 3 ? 0.5 : step / 2.0;
    double cx = w / 2, cy = h / 2;
    const std::pair<double, double> ends[6] = {{0, cy},      {w, cy},      {cx - 20, 0},
                                               {cx + 20, 0}, {cx - 20, h}, {cx + 20, h}};
    for (auto [ex, ey] : ends) {
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, ex, ey);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    setColour(cr, INK, 0.6);
    cairo_set_line_width(cr, 4.5);
    cairo_stroke_preserve(cr);
    setColour(cr, hex(0x22375a));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke_preserve(cr);
    setColour(cr, CYAN, 0.12 + 0.25 * pulse);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    RGB core = mix(CYAN, PALE, pulse);
    glow(cr, cx, cy, 12 + 5 * pulse, CYAN, 0.25 + 0.3 * pulse);
    switch (kind) {
    case 0: // a hexagonal hub
        star(cr, cx, cy, 9, 9, 6, 0);
        metal(cr, STEEL, cy - 9, cy + 9, INK, 1.2);
        break;
    case 1: // a ring
        cairo_arc(cr, cx, cy, 9, 0, 2 * M_PI);
        cairo_arc_negative(cr, cx, cy, 5, 2 * M_PI, 0);
        metal(cr, STEEL, cy - 9, cy + 9, INK, 1.2);
        break;
    case 2: // a crystal
        polygon(cr, {{cx, cy - 11}, {cx + 7, cy}, {cx, cy + 11}, {cx - 7, cy}});
        linear(cr, cx - 8, 0, cx + 8, 0, hex(0x2a7fa8), PALE);
        fillOutline(cr, INK, 1.2);
        break;
    default: // an emitter with four prongs
        star(cr, cx, cy, 11, 4, 4, M_PI / 4);
        metal(cr, STEEL, cy - 11, cy + 11, INK, 1.2);
        break;
    }
    cairo_arc(cr, cx, cy, 2 + 2 * pulse, 0, 2 * M_PI);
    setColour(cr, core);
    cairo_fill(cr);
}

// ---- The stage's own sprites (enemies and bosses face left unless said) ----
// The fortress's machines: dark violet armour with gold trim and warm lamps, so they stand out of
// the blue halls; their energy is cyan-white.
const RGB ARMOUR = hex(0x4a4468);
const RGB ARMOUR_DARK = hex(0x1c1830);
const RGB GOLD = hex(0xd8a848);
const RGB RIM = hex(0xc8c0ff);

// A lit rim along the top-left of the current path, as if the hall's light fell on it.
void rimLight(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, M_PI * 1.05, M_PI * 1.55);
    setColour(cr, RIM, 0.7);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
}

// The round machine: an armoured wheel around the socket of its cores, with gun pods reaching to
// the four corners of its cell (the game fires from 114 pixels out along both axes).
void roundMachine(cairo_t* cr, double w, double h) {
    double cx = w / 2, cy = h / 2;
    glow(cr, cx, cy, 128, hex(0x8f7cff), 0.25);
    for (int k = 0; k < 4; ++k) {
        double a = M_PI / 4 + k * M_PI / 2, ca = std::cos(a), sa = std::sin(a);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, a);
        polygon(cr, {{88, -26}, {146, -13}, {160, -9}, {160, 9}, {146, 13}, {88, 26}});
        linear(cr, 0, -26, 0, 26, ARMOUR, ARMOUR_DARK);
        fillOutline(cr, INK, 2);
        cairo_rectangle(cr, 100, -3, 40, 6);
        setColour(cr, GOLD);
        cairo_fill(cr);
        cairo_restore(cr);
        glow(cr, cx + ca * 158, cy + sa * 158, 9, hex(0xff70d0), 0.8);
        cairo_arc(cr, cx + ca * 158, cy + sa * 158, 4, 0, 2 * M_PI);
        setColour(cr, hex(0xffffff));
        cairo_fill(cr);
    }
    star(cr, cx, cy, 123, 114, 24, 0);
    metal(cr, ARMOUR_DARK, cy - 123, cy + 123, INK, 2);
    cairo_arc(cr, cx, cy, 112, 0, 2 * M_PI);
    metal(cr, ARMOUR, cy - 112, cy + 112, INK, 2);
    cairo_arc(cr, cx, cy, 112, 0, 2 * M_PI);
    rimLight(cr, cx, cy, 111);
    for (int k = 0; k < 16; ++k) { // armour plates and their rivets
        double a = k * M_PI / 8;
        cairo_move_to(cr, cx + std::cos(a) * 74, cy + std::sin(a) * 74);
        cairo_line_to(cr, cx + std::cos(a) * 112, cy + std::sin(a) * 112);
        setColour(cr, INK, 0.7);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        double b = a + M_PI / 16;
        lamp(cr, cx + std::cos(b) * 103, cy + std::sin(b) * 103, 2, k % 4 == 0 ? AMBER : GOLD, k % 2 == 0);
    }
    cairo_arc(cr, cx, cy, 76, 0, 2 * M_PI);
    setColour(cr, GOLD);
    fillOutline(cr, INK, 2);
    cairo_arc(cr, cx, cy, 70, 0, 2 * M_PI);
    linear(cr, 0, cy - 70, 0, cy + 70, ARMOUR_DARK, hex(0x0c0a18));
    fillOutline(cr, INK, 1.5);
    for (int k = 0; k < 12; ++k) { // vents round the socket
        double a = k * M_PI / 6 + M_PI / 12;
        cairo_save(cr);
        cairo_translate(cr, cx + std::cos(a) * 57, cy + std::sin(a) * 57);
        cairo_rotate(cr, a);
        roundRect(cr, -7, -3, 14, 6, 2);
        setColour(cr, hex(0x05040c));
        cairo_fill(cr);
        cairo_restore(cr);
        glow(cr, cx + std::cos(a) * 57, cy + std::sin(a) * 57, 5, CYAN, 0.5);
    }
    cairo_arc(cr, cx, cy, 44, 0, 2 * M_PI);
    setColour(cr, hex(0x05040c));
    fillOutline(cr, INK, 2);
    glow(cr, cx, cy, 44, CYAN, 0.7);
}

// A core: a sphere whose six shutters open as its countdown runs (open 0 shut .. 3 wide open);
// spin turns the shutters over the four cells of a run.
void core(cairo_t* cr, double w, double h, int open, int spin) {
    double cx = w / 2, cy = h / 2, r = 30, hole = 4 + open * 7;
    glow(cr, cx, cy, 38, CYAN, 0.35 + 0.15 * open);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_pattern_t* eye = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(eye, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(eye, 0.35, PALE.r, PALE.g, PALE.b);
    cairo_pattern_add_color_stop_rgb(eye, 0.8, 0.1, 0.55, 0.75);
    cairo_pattern_add_color_stop_rgb(eye, 1, 0.02, 0.1, 0.2);
    cairo_set_source(cr, eye);
    cairo_fill(cr);
    cairo_pattern_destroy(eye);
    for (int k = 0; k < 6; ++k) { // the shutters, a ring of six plates round the hole
        double a = k * M_PI / 3 + spin * M_PI / 12, gap = 0.06;
        cairo_arc(cr, cx, cy, r, a + gap, a + M_PI / 3 - gap);
        cairo_arc_negative(cr, cx, cy, hole, a + M_PI / 3 - gap, a + gap);
        cairo_close_path(cr);
        linear(cr, cx + std::cos(a) * r, cy + std::sin(a) * r, cx, cy, ARMOUR, mix(ARMOUR, RIM, 0.45));
        fillOutline(cr, INK, 1);
    }
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    setColour(cr, GOLD);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The flash over an open core as it fires, fading over four cells.
void coreFlash(cairo_t* cr, double w, double h, int frame) {
    double k = 1 - frame / 4.0;
    glow(cr, w / 2, h / 2, w / 2, PALE, 0.9 * k);
    star(cr, w / 2, h / 2, (w / 2 - 1) * k, 2, 4, frame * 0.3);
    setColour(cr, hex(0xffffff), k);
    cairo_fill(cr);
}

// A corner light: a warm flare that swells and fades over its four cells.
void cornerLight(cairo_t* cr, double w, double h, int frame) {
    const double size[4] = {0.55, 1.0, 0.8, 0.45};
    double cx = w / 2, cy = h / 2, r = (w / 2 - 2) * size[frame];
    glow(cr, cx, cy, r, AMBER, 0.55);
    glow(cr, cx, cy, r * 0.45, hex(0xfff2d0), 0.9);
    star(cr, cx, cy, r, r * 0.06, 4, M_PI / 4);
    setColour(cr, hex(0xfff2d0), 0.8);
    cairo_fill(cr);
    star(cr, cx, cy, r * 0.6, r * 0.05, 4, 0);
    setColour(cr, hex(0xffffff), 0.6);
    cairo_fill(cr);
}

// The rotating fortress: a six-bastioned disc round a gun eye, alike from every side (it turns).
void fortress(cairo_t* cr, double w, double h) {
    double cx = w / 2, cy = h / 2;
    glow(cr, cx, cy, 60, hex(0x8f7cff), 0.3);
    for (int k = 0; k < 6; ++k) {
        double a = k * M_PI / 3;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, a);
        polygon(cr, {{36, -16}, {56, -11}, {58, 0}, {56, 11}, {36, 16}});
        linear(cr, 36, 0, 58, 0, ARMOUR, ARMOUR_DARK);
        fillOutline(cr, INK, 1.5);
        cairo_restore(cr);
        lamp(cr, cx + std::cos(a) * 50, cy + std::sin(a) * 50, 2.2, AMBER, k % 2 == 0);
    }
    star(cr, cx, cy, 44, 44, 6, M_PI / 6);
    metal(cr, ARMOUR, cy - 44, cy + 44, INK, 2);
    star(cr, cx, cy, 44, 44, 6, M_PI / 6);
    rimLight(cr, cx, cy, 42);
    star(cr, cx, cy, 32, 32, 6, M_PI / 6);
    setColour(cr, GOLD);
    fillOutline(cr, INK, 1.5);
    cairo_arc(cr, cx, cy, 24, 0, 2 * M_PI);
    metal(cr, ARMOUR_DARK, cy - 24, cy + 24, INK, 1.5);
    // Its gun is the eye in the middle: the game turns the fortress any way it likes.
    for (int k = 0; k < 6; ++k) {
        double a = k * M_PI / 3 + M_PI / 6;
        cairo_move_to(cr, cx + std::cos(a) * 11, cy + std::sin(a) * 11);
        cairo_line_to(cr, cx + std::cos(a) * 22, cy + std::sin(a) * 22);
    }
    setColour(cr, GOLD, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, 10, 0, 2 * M_PI);
    setColour(cr, hex(0x05040c));
    cairo_fill(cr);
    glow(cr, cx, cy, 11, CYAN, 0.9);
    cairo_arc(cr, cx, cy, 3.5, 0, 2 * M_PI);
    setColour(cr, hex(0xffffff));
    cairo_fill(cr);
}

// The charger: an arrowhead behind a long gold ram; its engines pulse over four cells.
void charger(cairo_t* cr, double w, double h, int frame) {
    double cy = h / 2, f = frame / 3.0;
    exhaust(cr, w - 14, cy - 7, 12, 4, CYAN, f);
    exhaust(cr, w - 14, cy + 7, 12, 4, CYAN, 1 - f);
    polygon(cr, {{2, cy}, {24, cy - 4}, {24, cy + 4}});
    linear(cr, 2, 0, 24, 0, hex(0xfff0c0), GOLD);
    fillOutline(cr, INK, 1.2);
    polygon(cr, {{20, cy},
                 {40, cy - 8},
                 {62, cy - 17},
                 {66, cy - 11},
                 {64, cy},
                 {66, cy + 11},
                 {62, cy + 17},
                 {40, cy + 8}});
    linear(cr, 0, cy - 17, 0, cy + 17, mix(ARMOUR, RIM, 0.55), ARMOUR);
    fillOutline(cr, INK, 1.3);
    polygon(cr, {{24, cy}, {44, cy - 5}, {60, cy - 4}, {60, cy + 4}, {44, cy + 5}});
    setColour(cr, ARMOUR);
    fillOutline(cr, INK, 1);
    for (int k = 0; k < 3; ++k) { // chevrons that run along the hull as it charges
        double x = 30 + ((k * 10 + frame * 3) % 30);
        cairo_move_to(cr, x + 4, cy - 4);
        cairo_line_to(cr, x, cy);
        cairo_line_to(cr, x + 4, cy + 4);
        setColour(cr, GOLD, 0.9);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    lamp(cr, 56, cy, 2.2, hex(0xff70d0), true);
}

// The mid-boss's first form: a beetle shell with a muzzle in the nose and a launcher above and
// below it; the game turns it toward the ship.
void midBossShell(cairo_t* cr, double w, double h) {
    double cx = w / 2 + 3, cy = h / 2;
    glow(cr, cx, cy, 28, hex(0x8f7cff), 0.35);
    exhaust(cr, w - 6, cy, 6, 5, CYAN, 0.6);
    for (int s = -1; s <= 1; s += 2) { // the two halves of the shell, which part in the second form
        cairo_move_to(cr, cx - 20, cy);
        cairo_curve_to(cr, cx - 20, cy + s * 18, cx - 6, cy + s * 25, cx + 6, cy + s * 25);
        cairo_curve_to(cr, cx + 16, cy + s * 25, cx + 21, cy + s * 12, cx + 21, cy);
        cairo_close_path(cr);
        linear(cr, 0, cy + s * 25, 0, cy, s < 0 ? mix(ARMOUR, RIM, 0.6) : ARMOUR,
               s < 0 ? ARMOUR : ARMOUR_DARK);
        fillOutline(cr, INK, 1.5);
        for (int k = 0; k < 3; ++k) {
            cairo_move_to(cr, cx - 10 + k * 9, cy + s * 4);
            cairo_line_to(cr, cx - 6 + k * 9, cy + s * (20 - 2 * std::abs(k - 1)));
        }
        setColour(cr, INK, 0.5);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        lamp(cr, cx + 10, cy + s * 12, 1.8, AMBER, true);
    }
    cairo_move_to(cr, cx - 20, cy);
    cairo_line_to(cr, cx + 21, cy);
    setColour(cr, GOLD);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    ellipse(cr, 10, cy, 6, 5);
    setColour(cr, hex(0x05040c));
    cairo_fill(cr);
    glow(cr, 10, cy, 6, CYAN, 0.9);
    for (int s = -1; s <= 1; s += 2) { // launchers at (-18, -11) and (-18, 11) from the centre
        roundRect(cr, 6, cy + s * 11 - 3.5, 16, 7, 3);
        metal(cr, hex(0xffe6a0), cy + s * 11 - 3.5, cy + s * 11 + 3.5, INK, 1);
        glow(cr, 7, cy + s * 11, 3, hex(0xff70d0), 0.9);
    }
}

// The second form: the shell split open into two wings round a maw that fires from the nose.
// Cells 0-3 breathe, 4-7 open the maw to fire; cells 8 up lie under the body (engines, aura).
void midBossOpen(cairo_t* cr, double w, double h, int cell) {
    double cx = w / 2, cy = h / 2;
    if (cell >= 8) {
        glow(cr, cx + 6, cy, 30, hex(0x8f7cff), 0.45);
        for (int s = -1; s <= 1; s += 2)
            exhaust(cr, w - 12, cy + s * 12, 10, 4, CYAN, 0.7);
        return;
    }
    bool firing = cell >= 4;
    double open = firing ? std::min(cell - 3, 3) / 3.0 : 0.15 + 0.1 * (cell % 2);
    for (int s = -1; s <= 1; s += 2) { // the wings: the halves of the first form's shell
        polygon(cr, {{12, cy + s * (6 + 4 * open)},
                     {26, cy + s * 32},
                     {48, cy + s * 31},
                     {57, cy + s * 14},
                     {40, cy + s * 6}});
        linear(cr, 0, cy + s * 32, 0, cy, s < 0 ? mix(ARMOUR, RIM, 0.6) : mix(ARMOUR, RIM, 0.3), ARMOUR);
        fillOutline(cr, INK, 1.4);
        for (int k = 0; k < 3; ++k) {
            cairo_move_to(cr, 24 + k * 9, cy + s * 8);
            cairo_line_to(cr, 28 + k * 9, cy + s * 28);
        }
        setColour(cr, INK, 0.5);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_move_to(cr, 18, cy + s * (12 + 2 * open));
        cairo_line_to(cr, 50, cy + s * 24);
        setColour(cr, GOLD);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        lamp(cr, 44, cy + s * 19, 2, AMBER, (cell + (s > 0)) % 2 == 0);
    }
    ellipse(cr, cx + 6, cy, 18, 12);
    metal(cr, mix(ARMOUR, RIM, 0.2), cy - 12, cy + 12, INK, 1.4);
    glow(cr, cx + 10, cy, 6, hex(0xff70d0), 0.5 + 0.3 * (cell % 2));
    double gape = 2 + 8 * open; // the maw
    polygon(cr, {{2, cy - gape}, {24, cy - 4}, {24, cy + 4}, {2, cy + gape}});
    setColour(cr, hex(0x05040c));
    fillOutline(cr, INK, 1.2);
    glow(cr, 14, cy, 4 + 8 * open, firing ? PALE : CYAN, 0.6 + 0.4 * open);
    for (int s = -1; s <= 1; s += 2) { // jaws
        polygon(cr, {{0, cy + s * gape}, {26, cy + s * 3}, {28, cy + s * 8}, {6, cy + s * (gape + 5)}});
        linear(cr, 0, 0, 28, 0, hex(0xffe6a0), GOLD);
        fillOutline(cr, INK, 1.1);
    }
}

// The wreck of the mid-boss: its open form broken, dark and burning; the fires flicker over the
// four cells.
void midBossWreck(cairo_t* cr, double w, double h, int frame) {
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, 0.3);
    cairo_scale(cr, 0.95, 0.95);
    cairo_translate(cr, -29.5, -33);
    midBossOpen(cr, 59, 66, 2);
    cairo_restore(cr);
    tintPainted(cr, w, h, hex(0x140c08), 0.55);
    Rng rng(hashSeed({6, 32}));
    for (int k = 0; k < 4; ++k) {
        double x = rng.range(0.25, 0.75) * w, y = rng.range(0.3, 0.7) * h;
        double flicker = 0.6 + 0.4 * std::sin(frame * 1.7 + k * 2.1);
        glow(cr, x, y, 9 + 4 * flicker, hex(0xff7020), 0.8 * flicker);
        glow(cr, x, y, 4, hex(0xffe0a0), flicker);
    }
}

// The fleet that flies in before the boss: white hulls with blue engines, seen side-on flying
// RIGHT (the game draws them unturned); each pair of cells is one design with its engines flickering.
void fleetShip(cairo_t* cr, double w, double h, int cell) {
    int design = cell / 2;
    double cy = h / 2, flick = cell % 2;
    const RGB hull = hex(0xc8d4e4), hullDark = hex(0x6a7a94), engine = hex(0x6fb4ff);
    double len = design == 0 ? 44 : design == 1 ? 56 : 62;
    double x0 = w - 4 - len;
    glowEllipse(cr, x0 - 2, cy, 8 + 3 * flick, 4, engine, 0.8);
    polygon(cr,
            {{x0, cy - 7}, {x0 + len * 0.7, cy - 8}, {x0 + len, cy}, {x0 + len * 0.7, cy + 6}, {x0, cy + 6}});
    linear(cr, 0, cy - 8, 0, cy + 6, hull, hullDark);
    fillOutline(cr, INK, 1);
    if (design >= 1) { // a bridge
        roundRect(cr, x0 + len * 0.25, cy - 13, len * 0.3, 6, 2);
        linear(cr, 0, cy - 13, 0, cy - 7, hull, hullDark);
        fillOutline(cr, INK, 1);
    }
    if (design == 2) { // a flight deck
        cairo_rectangle(cr, x0 - 2, cy + 5, len * 0.8, 4);
        setColour(cr, hullDark);
        fillOutline(cr, INK, 1);
    }
    cairo_rectangle(cr, x0 + 4, cy - 1, len * 0.6, 2);
    setColour(cr, engine, 0.8);
    cairo_fill(cr);
    for (double x = x0 + 6; x < x0 + len * 0.65; x += 6)
        lamp(cr, x, cy + 3, 0.8, PALE, true);
}

// A craft launched by the near ships: a small fighter (the game turns it to fly right), its
// trail longer in the last two cells.
void launchedCraft(cairo_t* cr, double w, double h, int cell) {
    double cy = h / 2, trail = cell >= 2 ? w - 26 : 6;
    glowEllipse(cr, 22 + trail / 2, cy, trail / 2 + 2, 3, hex(0x6fb4ff), 0.7);
    polygon(cr,
            {{1, cy}, {10, cy - 3}, {20, cy - 5}, {24, cy - 2}, {24, cy + 2}, {20, cy + 5}, {10, cy + 3}});
    linear(cr, 0, cy - 5, 0, cy + 5, hex(0xe4ecf8), hex(0x6a7a94));
    fillOutline(cr, INK, 0.8);
    lamp(cr, 8, cy, 1, CYAN, cell % 2 == 0);
}

// The fortress's heavy fire: the lance that meets the fleet before the boss (drawn as it is,
// flying left) and the long bar of the enemy's beams (drawn turned by its heading) share these
// cells, so the bar is alike at both ends and wears the enemy fire's colours: magenta with a dark
// outline and a white core, shimmering over the four cells.
void incomingShot(cairo_t* cr, double w, double h, int cell) {
    double cy = h / 2, r = h / 2 - 4;
    glowEllipse(cr, w / 2, cy, w / 2 - 2, h / 2, bulletColour(4), 0.5);
    roundRect(cr, 3, cy - r, w - 6, 2 * r, r);
    linear3(cr, 0, cy - r, 0, cy + r, bulletColour(3), bulletColour(1), bulletColour(3));
    fillOutline(cr, hex(0x3a0a2a), 1.5);
    double core = 1.5 + 0.6 * (cell % 2);
    roundRect(cr, 8, cy - core, w - 16, 2 * core, core);
    setColour(cr, hex(0xffffff));
    cairo_fill(cr);
    for (int k = 0; k < 6; ++k) { // bright knots that run along the bar
        double x = 14 + std::fmod(k * 30 + cell * 8, w - 28);
        glowEllipse(cr, x, cy, 7, 3, hex(0xffffff), 0.7);
    }
}

// Carts on the deck's track; cell 0 runs left, cell 1 right (drawn mirrored). Kind 19 carries a
// crane, 20 a tank, 21 a container.
void floorCart(cairo_t* cr, double w, double h, int kind, int cell) {
    cairo_save(cr);
    if (cell == 1) {
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
    }
    for (double x : {10.0, w - 10}) {
        cairo_arc(cr, x, h - 4, 3.5, 0, 2 * M_PI);
        setColour(cr, STEEL_DARK);
        fillOutline(cr, INK, 1);
    }
    roundRect(cr, 3, h - 11, w - 6, 6, 2);
    metal(cr, STEEL, h - 11, h - 5, INK, 1);
    if (kind == 19) {
        cairo_move_to(cr, 14, h - 11);
        cairo_line_to(cr, 22, 3);
        cairo_line_to(cr, 4, 6);
        setColour(cr, hex(0x9a7a2a));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        lamp(cr, 4, 8, 1.5, AMBER, true);
    } else if (kind == 20) {
        roundRect(cr, 8, h - 20, w - 16, 10, 5);
        metal(cr, STEEL_LIGHT, h - 20, h - 10, INK, 1);
    } else {
        cairo_rectangle(cr, 6, h - 21, w - 12, 10);
        metal(cr, hex(0x3a5a7a), h - 21, h - 11, INK, 1);
        for (double x = 12; x < w - 8; x += 6) {
            cairo_move_to(cr, x, h - 20);
            cairo_line_to(cr, x, h - 12);
        }
        setColour(cr, INK, 0.5);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    lamp(cr, 5, h - 8, 1.3, CYAN, true);
    cairo_restore(cr);
}

// A press standing on the deck.
void piston(cairo_t* cr, double w, double h) {
    double cx = w / 2;
    roundRect(cr, cx - 20, h - 16, 40, 14, 3);
    metal(cr, STEEL, h - 16, h - 2, INK, 1.2);
    cairo_rectangle(cr, cx - 7, 24, 14, h - 40);
    linear3(cr, cx - 7, 0, cx + 7, 0, STEEL_DARK, PALE, STEEL_DARK);
    fillOutline(cr, INK, 1);
    roundRect(cr, cx - 22, 4, 44, 22, 4);
    metal(cr, STEEL_LIGHT, 4, 26, INK, 1.4);
    cairo_save(cr);
    cairo_rectangle(cr, cx - 20, 18, 40, 6);
    cairo_clip(cr);
    for (double x = cx - 24; x < cx + 22; x += 8) {
        polygon(cr, {{x, 24}, {x + 4, 18}, {x + 8, 18}, {x + 4, 24}});
        setColour(cr, hex(0x9a7a2a));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    lamp(cr, cx, 10, 2, AMBER, true);
}

// Lamps on posts along the deck: cells 0 and 1 amber (dark, lit), 2 and 3 cyan.
void floorLamp(cairo_t* cr, double w, double h, int cell) {
    double cx = w / 2, r = std::min(w * 0.4, 6.0);
    cairo_rectangle(cr, cx - 1.5, r * 2, 3, h - r * 2);
    setColour(cr, STEEL);
    fillOutline(cr, INK, 0.8);
    RGB col = cell < 2 ? AMBER : CYAN;
    lamp(cr, cx, r + 1, r * 0.8, col, cell % 2 == 1);
}

// Foreground pylons that pass close to the eye: dark, lit only at their rims.
void pylon(cairo_t* cr, double w, double h, int design) {
    Rng rng(hashSeed({6, 27, design}));
    double cx = w / 2;
    auto dark = [&](double outline) {
        linear(cr, 0, 0, w, 0, hex(0x0c1322), hex(0x020408));
        fillOutline(cr, INK, outline);
    };
    switch (design) {
    case 0: // a lattice mast
        polygon(cr, {{cx - 30, h}, {cx - 10, 10}, {cx + 10, 10}, {cx + 30, h}});
        dark(1);
        for (double y = 20; y < h - 10; y += 22) {
            cairo_move_to(cr, cx - 10 - (y - 10) * 20 / (h - 10), y);
            cairo_line_to(cr, cx + 10 + (y + 22 - 10) * 20 / (h - 10), y + 22);
        }
        setColour(cr, STEEL, 0.8);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        lamp(cr, cx, 8, 3, AMBER, true);
        break;
    case 1: // a bundle of pipes
        for (int k = 0; k < 4; ++k) {
            double x = 16 + k * 24, top = rng.range(10, 50);
            roundRect(cr, x, top, 18, h - top + 4, 8);
            dark(1);
            glowEllipse(cr, x + 4, (top + h) / 2, 2, (h - top) / 2 - 6, CYAN, 0.35);
        }
        break;
    case 2: // an antenna on a block
        roundRect(cr, cx - 40, 70, 80, h - 66, 6);
        dark(1.2);
        cairo_rectangle(cr, cx - 3, 6, 6, 66);
        dark(1);
        ellipse(cr, cx, 30, 24, 6);
        dark(1);
        lamp(cr, cx, 6, 3, hex(0xff5050), true);
        break;
    default: // a bulkhead with a lit slot
        polygon(cr, {{6, h}, {14, 20}, {w - 14, 4}, {w - 6, h}});
        dark(1.2);
        cairo_rectangle(cr, 30, 50, w - 60, 6);
        setColour(cr, CYAN, 0.7);
        cairo_fill(cr);
        break;
    }
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    linear(cr, 0, 0, w * 0.3, 0, CYAN, CYAN, 0.25, 0);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The stage's sprites by what the cell shows (the layout's words); the first match paints.
struct SpritePainter {
    const char* word;
    void (*paint)(cairo_t* cr, const Cell& c);
};
constexpr SpritePainter SPRITES[] = {
    {"round machine", [](cairo_t* cr, const Cell& c) { roundMachine(cr, c.w, c.h); }},
    {"core flash", [](cairo_t* cr, const Cell& c) { coreFlash(cr, c.w, c.h, c.column - 8); }},
    {"core", [](cairo_t* cr, const Cell& c) { core(cr, c.w, c.h, 3 - c.column / 4, c.column % 4); }},
    {"corner light", [](cairo_t* cr, const Cell& c) { cornerLight(cr, c.w, c.h, c.column); }},
    {"rotating fortress", [](cairo_t* cr, const Cell& c) { fortress(cr, c.w, c.h); }},
    {"charger", [](cairo_t* cr, const Cell& c) { charger(cr, c.w, c.h, c.column); }},
    {"mid-boss first form", [](cairo_t* cr, const Cell& c) { midBossShell(cr, c.w, c.h); }},
    {"mid-boss second form", [](cairo_t* cr, const Cell& c) { midBossOpen(cr, c.w, c.h, c.column); }},
    {"mid-boss wreck", [](cairo_t* cr, const Cell& c) { midBossWreck(cr, c.w, c.h, c.column); }},
    {"background ship", [](cairo_t* cr, const Cell& c) { fleetShip(cr, c.w, c.h, c.column); }},
    {"launched craft", [](cairo_t* cr, const Cell& c) { launchedCraft(cr, c.w, c.h, c.column); }},
    {"incoming shot", [](cairo_t* cr, const Cell& c) { incomingShot(cr, c.w, c.h, c.column); }},
    {"floor machinery", [](cairo_t* cr, const Cell& c) { floorCart(cr, c.w, c.h, c.row, c.column); }},
    {"floor piston", [](cairo_t* cr, const Cell& c) { piston(cr, c.w, c.h); }},
    {"floor lamp", [](cairo_t* cr, const Cell& c) { floorLamp(cr, c.w, c.h, c.column); }},
    {"foreground pylon", [](cairo_t* cr, const Cell& c) { pylon(cr, c.w, c.h, c.row - 27); }},
};

bool sprite(cairo_t* cr, const Cell& c) {
    switch (c.role()) {
    case Role::bossBody:
    case Role::bossPart:
    case Role::bossPartSub:
    case Role::enemyBody:
    case Role::enemySub: break;
    default: return false;
    }
    for (const SpritePainter& s : SPRITES) {
        if (std::strstr(c.cut.what, s.word) != nullptr) {
            s.paint(cr, c);
            return true;
        }
    }
    return false;
}

void scenery(cairo_t* cr, const Cell& c) {
    if (c.column <= 4)
        rail(cr, c.w, c.h, c.column);
    else
        latticeNode(cr, c.w, c.h, c.column);
}

void backdrop(cairo_t* cr, const Cell& c) {
    if (c.cut.sheet == Sheet::stage6data) {
        beacon(cr, c.w, c.h);
    } else if (c.cut.sheet == Sheet::haikei6_2) {
        nearTile(cr, c);
    } else if (c.cut.sheet == Sheet::haikei6_3) {
        coreHall(cr);
    } else {
        // Strips 1 and 2 hold the cycle; 3 and 4 the way into the gate.
        double X = c.column <= 2 ? 160 * (c.column - 1) : GATE_X + 160 * (c.column - 3);
        cairo_translate(cr, -X, 0);
        farLayer(cr, X - 1, X + 161);
    }
}

} // namespace

const StageArt ART{
    // The fortress: violet alloy and cyan lights on its machines, under steel-blue halls.
    .palette = {hex(0x8574b8), hex(0x2c2350), hex(0x45e3ff), hex(0x6dfcff), hex(0xc7a6ff), hex(0x05040f),
                hex(0x1a1040), hex(0x3a3260), hex(0x15102a), hex(0x8f7cff)},
    .title = "THE FORTRESS",
    .tagline = "Into the heart of ZEPHRONAX",
    .backdrop = backdrop,
    .scenery = scenery,
    .sprite = sprite,
};

} // namespace zx::art::stage6

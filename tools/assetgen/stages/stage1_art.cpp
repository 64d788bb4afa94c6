// Stage 1's art: the coast at dawn. Its palette and title, its backdrop (far strips and near tiles, each
// cell painted from a scene of its whole sheet) and its set pieces.
#include "landscape.h"
#include "stages/stage_assets.h"

#include <cmath>

namespace zx::art::stage1 {

namespace {

// Paints five 160-pixel strips side by side, from x = 0 to 800. Each strip has a sky gradient from
// 0 to 300 and sea from 300 to 480, with a bright horizon line at 298. Each strip also gets its
// own seeded clouds, a scene chosen by its index k, and sea glints.
void farLayer(cairo_t* cr) {
    for (int k = 0; k < 5; ++k) {
        double x0 = 160 * k;
        vgrad(cr, x0, 0, 160, 300, hex(0x2d2f6e), hex(0xffb48a));
        vgrad(cr, x0, 300, 160, 180, hex(0x3a8a96), hex(0x0f3b48));
        cairo_rectangle(cr, x0, 298, 160, 3);
        setColour(cr, hex(0xffe0b0), 0.8);
        cairo_fill(cr);
        // Seeding from the strip index makes each strip's clouds and glints the same every time,
        // whatever order the strips are drawn in.
        Rng rng(hashSeed({1, k}));
        cairo_save(cr);
        // The clip keeps everything random inside x0+8 to x0+152. Clouds and glints stop 8 pixels
        // short of each strip edge and never spill into the neighbouring strip.
        cairo_rectangle(cr, x0 + 8, 0, 144, 480);
        cairo_clip(cr);
        for (int m = 0; m < 3; ++m) cloud(cr, inside(x0, rng, 45), rng.range(60, 230), 80, hex(0xffd0c0), 0.45, rng);
        // Strip 1 gets no scene of its own, only clouds and glints.
        switch (k) {
            case 0:  // the rising sun
                glow(cr, x0 + 80, 290, 70, hex(0xffd080), 0.8);
                cairo_arc(cr, x0 + 80, 296, 26, M_PI, 2 * M_PI);
                setColour(cr, hex(0xfff2c0));
                cairo_fill(cr);
                // The sun's reflection: eight bars, each 6 pixels narrower and 12 pixels lower
                // than the last. Bar 0 is 60 wide at y 305 with alpha 0.6, and bar 7 is 18 wide at
                // y 389 with alpha 0.18.
                for (int m = 0; m < 8; ++m) {
                    cairo_rectangle(cr, x0 + 80 - 30 + m * 3, 305 + m * 12, 60 - m * 6, 2);
                    setColour(cr, hex(0xffe0a0), 0.6 - m * 0.06);
                    cairo_fill(cr);
                }
                break;
            case 2: case 4: {  // an island, a lighthouse on the last
                double cx = x0 + 80;
                cairo_move_to(cr, cx - 60, 300);
                cairo_curve_to(cr, cx - 40, 270, cx + 20, 262, cx + 60, 300);
                setColour(cr, hex(0x3a3258));
                cairo_fill(cr);
                if (k == 4) {
                    polygon(cr, {{cx - 4, 270}, {cx + 4, 270}, {cx + 3, 236}, {cx - 3, 236}});
                    setColour(cr, hex(0xe8e0f0));
                    cairo_fill(cr);
                    glow(cr, cx, 234, 12, hex(0xfff0a0), 0.9);
                }
                break;
            }
            case 3:  // a sea stack
                polygon(cr, {{x0 + 60, 300}, {x0 + 70, 240}, {x0 + 88, 232}, {x0 + 98, 300}});
                setColour(cr, hex(0x4a3a60));
                cairo_fill(cr);
                break;
            default: break;
        }
        // Glints fade with depth. Alpha is 0.35 × (1 − (y − 300)/200), so a glint at y 305 has
        // about 0.34 and one at y 470 has about 0.05.
        for (int m = 0; m < 30; ++m) {
            double y = rng.range(305, 470);
            cairo_rectangle(cr, inside(x0, rng, 14), y, rng.range(4, 14), 1.5);
            setColour(cr, hex(0xffe8c8), 0.35 * (1 - (y - 300) / 200));
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
}

// The beach: a 640-pixel loop of columns laid out group by group on the sheet.
void nearLayer(cairo_t* cr) {
    // P is the panorama width that every wave term and pebble wrap below uses.
    const double P = 640;
    auto shore = [&](double X) { return 380 + 22 * wave(X, P, 1) + 9 * wave(X, P, 3, 1.3) + 4 * wave(X, P, 7); };
    for (int g = 0; g < 8; ++g) {
        // Groups 0–5 fill the sheet's top row at x = 80g. Groups 6 and 7 start a second row at y =
        // 240, so g = 7 lands at sheet x 80, y 240.
        double sx = g < 6 ? 80 * g : 80 * (g - 6), sy = g < 6 ? 0 : 240;
        cairo_save(cr);
        cairo_rectangle(cr, sx, sy, 80, 240);
        cairo_clip(cr);
        // This maps panorama coordinates onto the cell. For g = 7 the shift is (80 − 560, 0), so
        // panorama x 560–640 lands on sheet x 80–160. Drawing y 240–480 always fills the cell's
        // 240 rows.
        cairo_translate(cr, sx - 80 * g, sy - 240);  // panorama x, screen y
        // The column's panorama range, widened by 4 pixels each side, is used to skip shapes that
        // cannot touch this cell.
        double X0 = 80 * g - 4, X1 = 80 * g + 84;
        // Wave crests on the open water, closer than the far sea.
        for (int m = 0; m < 64; ++m) {
            // Each crest is seeded by its index alone, not by the group, so a crest that crosses a
            // column edge is drawn the same in both cells.
            Rng rng(hashSeed({12, m}));
            double X = 10 * m, y = rng.range(246, 340), len = rng.range(12, 26);
            if (X + len < X0 || X > X1) continue;
            cairo_move_to(cr, X, y);
            cairo_curve_to(cr, X + len * 0.3, y - 3, X + len * 0.7, y - 3, X + len, y);
            setColour(cr, hex(0xeaf8ff), 0.75);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        // The foam band is filled first, 6 pixels above the shoreline. The sand is filled over it
        // next, leaving only a thin strip of foam showing at the water's edge.
        groundPath(cr, X0, X1, 480, [&](double X) { return shore(X) - 6; });
        setColour(cr, hex(0xe8f8ff), 0.75);
        cairo_fill(cr);
        groundPath(cr, X0, X1, 480, shore);
        linear(cr, 0, 340, 0, 480, hex(0xf2cf95), hex(0xa8743e));
        cairo_fill(cr);
        groundPath(cr, X0, X1, 480, [&](double X) { return 452 + 6 * wave(X, P, 5); });
        setColour(cr, hex(0x6a4a2a), 0.6);
        cairo_fill(cr);
        for (int m = 0; m < 40; ++m) {
            Rng rng(hashSeed({11, m}));
            double X = rng.range(0, P), Y = rng.range(0, 1);
            // Each pebble is also tried one panorama width to the left and right. A pebble near x
            // = 0 then also shows past x = 640 in the last column, where X1 is 644.
            for (double px : {X - P, X, X + P}) {
                if (px < X0 - 10 || px > X1 + 10) continue;
                // Y is a fraction placing the pebble between 12 pixels below the shoreline and y
                // 470, so a pebble never lands in the foam.
                double y = shore(px) + 12 + Y * (470 - shore(px) - 12);
                ellipse(cr, px, y, rng.range(2, 6), rng.range(1.5, 3.5));
                setColour(cr, hex(0x7a5a3a), 0.7);
                cairo_fill(cr);
            }
        }
        cairo_restore(cr);
    }
}

// ---- Set pieces ----

void bunker(cairo_t* cr, double w, double h, int image, const Palette& p) {
    // Even images are wrecks: darkened hull, jagged debris, fire and smoke. Odd images are intact,
    // with a turret and a lit port.
    bool wreck = image % 2 == 0;
    double base = h - 4;
    polygon(cr, {{3, base}, {8, base - 26}, {w - 8, base - 26}, {w - 3, base}});
    metal(cr, wreck ? darken(p.hull, 0.5) : p.hull, base - 26, base, BACKDROP_INK, 1.3);
    if (!wreck) {
        cairo_save(cr);
        cairo_translate(cr, w / 2, base - 26);
        // The turret angle moves by 0.08 radians per image, so intact bunkers don't all aim alike.
        // Image 1 points at −2.32 radians and image 3 at −2.16.
        cairo_rotate(cr, -2.4 + image * 0.08);
        roundRect(cr, 0, -3, 22, 6, 2);
        metal(cr, p.hullDark, -3, 3, BACKDROP_INK, 1);
        cairo_restore(cr);
        ellipse(cr, w / 2, base - 26, 10, 7);
        metal(cr, p.hullDark, base - 33, base - 19, BACKDROP_INK, 1.2);
        glow(cr, w / 2 + 6, base - 14, 3, p.glow, 0.9);
    } else {
        polygon(cr, {{10, base - 26}, {18, base - 36}, {24, base - 28}, {32, base - 40}, {38, base - 26}});
        setColour(cr, darken(p.hullDark, 0.3));
        cairo_fill(cr);
        glow(cr, w / 2, base - 34, 12, hex(0xff7020), 0.7);
        glow(cr, w / 2 + 4, base - 50, 14, hex(0x504848), 0.6);
    }
}

void lighthouse(cairo_t* cr, double w, double h, bool falling) {
    cairo_save(cr);
    // Translating to the bottom centre, rotating, then translating back tilts the tower about its
    // base, so it leans while its foot stays in place.
    if (falling) {
        cairo_translate(cr, w / 2, h);
        cairo_rotate(cr, -0.35);
        cairo_translate(cr, -w / 2, -h);
    }
    polygon(cr, {{w / 2 - 16, h - 2}, {w / 2 - 9, 26}, {w / 2 + 9, 26}, {w / 2 + 16, h - 2}});
    linear(cr, w / 2 - 16, 0, w / 2 + 16, 0, hex(0xffffff), hex(0xa0a0b8));
    fillOutline(cr, BACKDROP_INK, 1.5);
    for (int k = 0; k < 3; ++k) {
        cairo_rectangle(cr, w / 2 - 14 + k * 1.5, 44 + k * 24, 28 - k * 3, 8);
        setColour(cr, hex(0xe0566b));
        cairo_fill(cr);
    }
    roundRect(cr, w / 2 - 11, 12, 22, 16, 3);
    glassFill(cr, hex(0xffe080), w / 2 - 11, 12, w / 2 + 11, 28);
    glow(cr, w / 2, 20, falling ? 10 : 22, hex(0xfff0a0), 0.9);
    polygon(cr, {{w / 2 - 13, 12}, {w / 2, 2}, {w / 2 + 13, 12}});
    setColour(cr, hex(0x303048));
    cairo_fill(cr);
    cairo_restore(cr);
}

void scenery(cairo_t* cr, const Cell& c) {
    int image = c.column;
    double w = c.w, h = c.h;
    const Palette& p = ART.palette;
    // Column 20 is the falling lighthouse, and 19 or any column above 20 is a standing one. Every
    // column below 19 is a bunker, wreck or intact by parity.
    if (image >= 19) lighthouse(cr, w, h, image == 20);
    else bunker(cr, w, h, image, p);
}

void backdrop(cairo_t* cr, const Cell& c) {
    toSheetOrigin(cr, c);
    // Only the haikei1_1 sheet gets the dawn sea; every other backdrop sheet gets the beach.
    if (c.cut.sheet == Sheet::haikei1_1) {
        farLayer(cr);
    } else {
        nearLayer(cr);
    }
}

}  // namespace

const StageArt ART{
    // Coast at dawn: warm sand hulls, rose trim, peach sky over a teal sea.
    .palette = {hex(0xc9a27a), hex(0x5e4330), hex(0xe0566b), hex(0xffd36b), hex(0x8fe3ff), hex(0x3d3f78),
                hex(0xffb08a), hex(0x2f7f86), hex(0x17434b), hex(0xffd9b8)},
    .title = "DAWN COAST",
    .tagline = "The raid begins where the sea meets the sun",
    .backdrop = backdrop,
    .scenery = scenery,
    .sprite = nullptr,
};

}  // namespace zx::art::stage1

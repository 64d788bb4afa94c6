// Art: the characters (portraits, busts and figures), the scene pictures and the dialogue rows.
#include "art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace zx::art {
namespace {

// Dark outline colour used for every text outline and metal edge in this file, so all pictures
// share one ink.
const RGB INK = hex(0x0b0d18);
const RGB WHITE = hex(0xffffff);

// Character 0 is the pilot and gets a fixed blue; every other character maps to part colour who -
// 1, so character 1 takes part 0's colour. The same off-by-one pairing appears where busts k + 1
// stand over part emblems k.
RGB accentOf(int who) { return who == 0 ? hex(0x3f8cff) : partColour(who - 1); }

// Each character's usual face.
Face faceOf(int who) {
    // Indexed by character number: 0 is the pilot, 1 to 4 follow the parts, and 5 and 6 are the
    // two extra faces used by the sign pictures.
    constexpr Face faces[7] = {Face::smirk, Face::grin, Face::calm, Face::smile, Face::determined, Face::determined,
                               Face::calm};
    // The clamp keeps any character number inside the table: faceOf(-3) gives the smirk of 0 and
    // faceOf(9) gives the calm face of 6.
    return faces[std::clamp(who, 0, 6)];
}

// ---- Backdrops ----

void space(cairo_t* cr, double w, double h, uint64_t seed, RGB nebula) {
    // Only forwards to the starfield, with one fixed second nebula colour.
    paintStarfield(cr, w, h, seed, nebula, hex(0x2a4ab0));
}

// A black band over the bottom 96 pixels, whose gradient runs from opacity 0 at its top to 0.75 at
// the bottom. Line one is centred at h - 52 and line two at h - 22. Both lines are fitted to w -
// 60 so that 30 pixels stay clear at each side. Passing nullptr for line2 leaves a single line, as
// the final-stage speech pictures do.
void caption(cairo_t* cr, double w, double h, const char* line1, const char* line2) {
    linear(cr, 0, h - 96, 0, h, hex(0x000000), hex(0x000000), 0, 0.75);
    cairo_rectangle(cr, 0, h - 96, w, 96);
    cairo_fill(cr);
    double size = fitSize(cr, line1, w - 60, 26, 24);
    outlinedText(cr, line1, w / 2, h - 52, size, WHITE, INK, 2.5, 1);
    if (line2) {
        size = fitSize(cr, line2, w - 60, 22, 18, false);
        outlinedText(cr, line2, w / 2, h - 22, size, hex(0xc8e4ff), INK, 2, 1, false);
    }
}

// Cruisers in depth: far and small first, near and large last.
void armada(cairo_t* cr, double w, double h, uint64_t seed, int count) {
    // The same seed always yields the same fleet. x runs from 0.3w to 1.02w, so some ships hang
    // past the right edge. y stays in the top 8% to 70%, and the size s runs from 14 to 70.
    Rng rng(seed);
    std::vector<std::array<double, 3>> ships;
    for (int k = 0; k < count; ++k) ships.push_back({rng.range(w * 0.3, w * 1.02), rng.range(h * 0.08, h * 0.7), rng.range(14, 70)});
    // Sorting by size draws the small, far ships first, so the large ones painted later overlap
    // them and read as nearer.
    std::sort(ships.begin(), ships.end(), [](const auto& a, const auto& b) { return a[2] < b[2]; });
    for (const auto& [x, y, s] : ships) paintCruiser(cr, x, y, s);
}

// Translates first, then scales, then shifts by (-70, -24). That shift is in scaled units and is
// half the 140 by 47 ship box, so the ship's centre lands on (x, y) at any scale. At scale 2.4 the
// ship is 336 pixels wide.
void shipOnScene(cairo_t* cr, double x, double y, double scale, int frame) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -70, -24);
    drawShip(cr, 140, 47, 0, frame, true);
    cairo_restore(cr);
}

// Sixty seeded streaks, each 60 to 220 long and 1 to 3 high. Starting x at -100 lets streaks enter
// from beyond the left edge.
void speedLines(cairo_t* cr, double w, double h, uint64_t seed, RGB col) {
    Rng rng(seed);
    for (int k = 0; k < 60; ++k) {
        double y = rng.range(0, h), x = rng.range(-100, w), len = rng.range(60, 220);
        cairo_rectangle(cr, x, y, len, rng.range(1, 3));
        // The gradient spans each streak's own start and end, so every streak fades along its own
        // length rather than across the screen.
        linear(cr, x, 0, x + len, 0, col, col, 0, 0.6);
        cairo_fill(cr);
    }
}

// The ship seen from ahead as it comes home: nose, canopy, swept wings and two fins.
void shipFromAhead(cairo_t* cr, double cx, double cy, double s) {
    const RGB white = hex(0xeef3fa), blue = hex(0x2f62c8);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    glow(cr, 0, 0.05, 0.7, hex(0x7fc8ff), 0.35);
    // side takes only -1 and 1, so each wing, stripe, fin and engine is drawn once per side as a
    // mirror image.
    for (int side = -1; side <= 1; side += 2) {
        polygon(cr, {{side * 0.12, 0.02}, {side * 0.95, 0.22}, {side * 0.98, 0.3}, {side * 0.14, 0.2}});
        metal(cr, white, 0.0, 0.3, INK, 0.02);
        polygon(cr, {{side * 0.3, 0.1}, {side * 0.9, 0.24}, {side * 0.9, 0.27}, {side * 0.3, 0.15}});
        setColour(cr, blue);
        cairo_fill(cr);
        polygon(cr, {{side * 0.16, -0.04}, {side * 0.34, -0.46}, {side * 0.4, -0.44}, {side * 0.26, 0.02}});
        metal(cr, blue, -0.46, 0.02, INK, 0.02);
        cairo_arc(cr, side * 0.42, 0.3, 0.09, 0, 2 * M_PI);
        metal(cr, hex(0xb8c4d8), 0.2, 0.4, INK, 0.02);
        glow(cr, side * 0.42, 0.3, 0.07, hex(0x9fe0ff), 0.9);
    }
    // The body is drawn after the wings, so it covers their roots. The canopy then goes on top of
    // the body.
    ellipse(cr, 0, 0.05, 0.2, 0.22);
    metal(cr, white, -0.17, 0.27, INK, 0.025);
    ellipse(cr, 0, -0.08, 0.13, 0.09);
    glassFill(cr, hex(0x3fc8ff), -0.13, -0.17, 0.13, 0.01);
    // Clears the current path, so the red nose light's circle cannot join any path still left from
    // the canopy fill.
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0.16, 0.06, 0, 2 * M_PI);
    setColour(cr, hex(0xd23c3c));
    cairo_fill(cr);
    cairo_restore(cr);
}

// ---- Dialogue ----

struct Lines {
    // The first row of a speech. A null a marks a row with no text. Rows missing from a weapon's
    // initializer are zero-filled to null pointers, so each part's rows 12 to 14 are empty.
    const char* a;
    const char* b;
};

// [weapon][row]: what the character of the fitted part says between stages. The pilot's rows
// follow the stage just cleared and whether every part is still intact; a part's rows follow how
// many stages it has cleared with Kai, whatever the stage. The second row before the last stage
// comes with the warning. Rows the interlude never chooses stay empty.
const Lines DIALOGUE[5][15] = {
    {{"Dawn Coast is clear, and not one part was lost.", "Up into the open sky next. Nowhere to hide up there."},
     {"Dawn Coast is clear. It cost us a part.", "I'll remember that over the open sky."},
     {nullptr, nullptr},
     {"The sky is ours, and every part still answers.", "Sand Ruins ahead. Their supply road runs through it."},
     {"The sky is ours, but we're fewer than we were.", "Sand Ruins next. Fly low, fly smart."},
     {"Out of the ruins. Four parts, four for four.", "The Iron Fleet is waiting on the open sea."},
     {"Out of the ruins, lighter than I went in.", "The Iron Fleet won't wait for me to mourn."},
     {"Their fleet is sinking, and the whole team is here.", "Next, the Night Works, where the armada is built."},
     {"Their fleet is sinking. Not everyone made it this far.", "Next, the Night Works. Time to shut it down."},
     {"There it is. The fortress of ZEPHRONAX.", "Ruby, Jade, Volta, Amber. All of you, with me."},
     {"Power surge in the core. It knows we're here.", "Good. Stay close. We end this together."},
     {"The fortress. Every part is gone. It's just me.", "One ship, one fist. It'll have to be enough."},
     {"Power surge in the core. Something is waking up.", "Then I'll punch my way to its heart."},
     {"The fortress, at last. Not all of us made it.", "I'll finish this for the ones who didn't."},
     {"Power surge in the core. Alarms on every channel.", "Whoever's still with me: stay close. Here we go."}},
    {{"RUBY here! Did you see that blast? Gorgeous!", "Keep me loaded, Kai, and I'll light up every sky."},
     {nullptr, nullptr}, {nullptr, nullptr},
     {"Two stages, two fireworks shows! I'm on a roll!", "Charge me up and aim me at the big ones!"},
     {"Three clears! They hear us coming from miles away!", "Save the bomb for a crowd. Way more fun."},
     {"Four in a row! I've nearly run out of things to blow up!", "Nearly. Whatever's next gets a rocket."},
     {"The fortress! Now THAT'S a target worth the trip!", "We've only just teamed up, but I'm all in, Kai!"},
     {"Power spike! Something huge is waking up in there!", "Good! Bigger things make bigger booms!"},
     {"The fortress. We've blown up half their armada, Kai.", "Let's make the other half a matching set!"},
     {"Power spike! Something huge is waking up in there!", "Every rocket I've got. Point me at it!"},
     {"Five stages side by side, and you never let go of me.", "Last target, Kai. Let's make it the loudest yet!"},
     {"Power spike! Something huge is waking up in there!", "Together to the very end! Full volley!"}},
    {{"JADE, online. Targets pinned, patterns logged.", "Hold your line steady. I will handle the rest."},
     {nullptr, nullptr}, {nullptr, nullptr},
     {"Second clear. Their formations are predictable.", "Hold fire to spread a fan of needles."},
     {"Third clear. Hit rate above ninety percent.", "Brush past their bullets. I will keep count."},
     {"Fourth clear. Every weak point they have is mapped.", "Precision wins wars, Kai. We are winning."},
     {"The fortress. Thousands of targets, and one of us.", "I like those odds."},
     {"Core output rising. Its pattern is changing.", "Adapt. Aim. Stitch it shut."},
     {"The fortress. I studied its defences for three stages.", "I know where the armour is thin. Follow my lead."},
     {"Core output rising. Its pattern is changing.", "No wasted shots. Not one."},
     {"Five clears together. I have nothing left to learn.", "One calculation remains: victory."},
     {"Core output rising. Its pattern is changing.", "Stay on my line, Kai. To the last needle."}},
    {{"VOLTA, charged and crackling! Hee hee!", "Hold fire to build a storm, then let it roar!"},
     {nullptr, nullptr}, {nullptr, nullptr},
     {"Two clears! My thunder shook their bolts loose!", "A thunder bomb wipes the bullets right out of the sky!"},
     {"Three clears! I can feel the static in my hair!", "Charge longer, strike harder. Shocking, right?"},
     {"Four clears! They run when the sky turns yellow!", "Let's keep this storm rolling, Kai!"},
     {"So that's the fortress. It hums like a generator.", "I'll give it more current than it can take!"},
     {"Whoa, what a reading! It's drinking power from everything!", "Then we overload it. Full charge, go!"},
     {"We're a proper storm front now, you and me!", "The fortress is just one more cloud to split."},
     {"Whoa, what a reading! It's drinking power from everything!", "Thunder and lightning, all at once!"},
     {"Every stage in a flash! We're unstoppable!", "Let's make this the brightest strike of all!"},
     {"Whoa, what a reading! It's drinking power from everything!", "Final charge, partner. Light it up!"}},
    {{"AMBER reporting. Drill's spinning, armour's thick.", "If it's in the way, we go through it."},
     {nullptr, nullptr}, {nullptr, nullptr},
     {"Second clear. Their hulls are softer than they look.", "Hold fire and I'll chase the target down myself."},
     {"Third clear. We dig, they scatter.", "Get close. Closer. A drill likes close."},
     {"Fourth clear. Not a wall left standing behind us.", "Next one. I'm only just warming up."},
     {"Fortress walls. Thick ones. Good.", "I was getting bored of the thin kind."},
     {"The core's shifting. Something big is moving in there.", "Then we bore straight to the middle of it."},
     {"Three stages of tunnelling, and here we are.", "One more wall, Kai, and we're through."},
     {"The core's shifting. Something big is moving in there.", "Full spin. Nothing stops this drill."},
     {"All the way, you and me. Steady hands, steady drill.", "Let's finish the job we started."},
     {"The core's shifting. Something big is moving in there.", "Down to the heart of it. Drill on!"}},
};

// A dialogue box in the speaker's colour; the name plate stands above its left end.
void paintMessageRow(cairo_t* cr, const Cell& c) {
    // variant picks the speaker, with 0 as the pilot and 1 to 4 as the parts, and column picks the
    // row. Nothing here checks the range, so the cell must keep them within 0 to 4 and 0 to 14.
    const int weapon = c.variant(), row = c.column;
    const Lines& l = DIALOGUE[weapon][row];
    const RGB acc = accentOf(weapon);
    roundRect(cr, 6, 3, c.w - 12, c.h - 7, 14);
    // The panel's top colour is dark navy moved 12% toward the speaker's accent, so each speaker's
    // box has its own tint.
    linear(cr, 0, 3, 0, c.h - 4, mix(hex(0x0c1830), acc, 0.12), hex(0x04070f), 0.94, 0.96);
    fillOutline(cr, lighten(acc, 0.25), 2.5);
    // An inner rule 5 pixels inside the outer frame, drawn at 35% opacity.
    roundRect(cr, 11, 8, c.w - 22, c.h - 17, 10);
    setColour(cr, lighten(acc, 0.5), 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // A bar of light under the top edge, and the continue mark.
    cairo_rectangle(cr, 24, 8, c.w * 0.45, 2);
    linear(cr, 24, 0, 24 + c.w * 0.45, 0, lighten(acc, 0.4), acc, 0.9, 0);
    cairo_fill(cr);
    // A small downward triangle near the bottom-right corner.
    polygon(cr, {{c.w - 36, c.h - 28}, {c.w - 24, c.h - 28}, {c.w - 30, c.h - 20}});
    setColour(cr, lighten(acc, 0.4));
    cairo_fill(cr);
    // An empty row still gets its full frame and only skips the text. Only a is tested, and each
    // entry in the table that has an a also has a b.
    if (!l.a) return;
    // Both rows use the smaller of their two fitted sizes, so they match. If a fits at 30 and b
    // only at 25, both draw at 25.
    const double size = std::min(fitSize(cr, l.a, c.w - 80, 30, 22, false), fitSize(cr, l.b, c.w - 80, 30, 22, false));
    // Both rows are left-aligned at x = 32, with a at y = 48 and b at y = 84. The second row is
    // tinted 45% toward the light accent.
    outlinedText(cr, l.a, 32, 48, size, WHITE, INK, 2, 0, false);
    outlinedText(cr, l.b, 32, 84, size, mix(WHITE, lighten(acc, 0.5), 0.45), INK, 2, 0, false);
}

// The comm screen behind every interlude: a frame for the portrait, a radar and signal meters on
// the left, a shelf for the name plate.
void paintDialogueBackground(cairo_t* cr, const Cell& c) {
    // Coordinates here are fixed pixel positions laid out for a cell of roughly 640 by 512.
    const RGB blue = hex(0x5fa0ff), ice = hex(0x8fd0ff);
    linear3(cr, 0, 0, 0, c.h, hex(0x0b1c3c), hex(0x08142c), hex(0x03060e));
    cairo_paint(cr);
    glow(cr, 406, 200, 300, hex(0x2a5bd0), 0.35);
    // Seventeen vertical lines every 40 pixels and seventeen horizontal lines every 32 pixels are
    // built as 1-pixel rectangles. They gather into one path that is filled once.
    for (int k = 0; k <= 16; ++k) {
        cairo_rectangle(cr, k * 40, 0, 1, c.h);
        cairo_rectangle(cr, 0, k * 32, c.w, 1);
    }
    setColour(cr, hex(0x3a6ab0), 0.18);
    cairo_fill(cr);
    // Scanlines: every third row is darkened by an 18% black fill.
    for (int y = 0; y < c.h; y += 3) cairo_rectangle(cr, 0, y, c.w, 1);
    setColour(cr, hex(0x000000), 0.18);
    cairo_fill(cr);
    // The portrait's frame, with corner brackets.
    roundRect(cr, 291, 35, 230, 337, 14);
    setColour(cr, hex(0x050b18), 0.75);
    fillOutline(cr, blue, 2);
    for (int k = 0; k < 4; ++k) {
        // k % 2 picks the right or left edge and k < 2 picks the top or bottom. dx and dy point
        // into the frame. For k = 0 the path runs (319, 29) to (285, 29) to (285, 63): an L that
        // sits 6 pixels outside the corner with 34-pixel arms.
        const double x = k % 2 ? 521 : 291, y = k < 2 ? 35 : 372, dx = k % 2 ? -1 : 1, dy = k < 2 ? 1 : -1;
        cairo_move_to(cr, x + dx * 28, y - dy * 6);
        cairo_line_to(cr, x - dx * 6, y - dy * 6);
        cairo_line_to(cr, x - dx * 6, y + dy * 28);
        setColour(cr, ice);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    outlinedText(cr, "INCOMING TRANSMISSION", 30, 48, 16, ice, INK, 2);
    cairo_rectangle(cr, 30, 56, 240, 2);
    linear(cr, 30, 0, 270, 0, blue, blue, 1, 0);
    cairo_fill(cr);
    // Radar.
    const double rx = 150, ry = 170, rr = 86;
    cairo_arc(cr, rx, ry, rr, 0, 2 * M_PI);
    setColour(cr, hex(0x06142a), 0.85);
    fillOutline(cr, blue, 1.5);
    for (int k = 1; k <= 3; ++k) {
        cairo_arc(cr, rx, ry, rr * k / 4, 0, 2 * M_PI);
        setColour(cr, blue, 0.35);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, rx - rr, ry);
    cairo_line_to(cr, rx + rr, ry);
    cairo_move_to(cr, rx, ry - rr);
    cairo_line_to(cr, rx, ry + rr);
    setColour(cr, blue, 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_move_to(cr, rx, ry);
    // A wedge from straight up, turning 0.9 radians clockwise and closed back to the centre. The
    // radial gradient makes it faint at the centre and brighter toward the rim.
    cairo_arc(cr, rx, ry, rr, -M_PI / 2, -M_PI / 2 + 0.9);
    cairo_close_path(cr);
    cairo_pattern_t* sweep = cairo_pattern_create_radial(rx, ry, 0, rx, ry, rr);
    cairo_pattern_add_color_stop_rgba(sweep, 0, 0.4, 0.9, 1, 0.05);
    cairo_pattern_add_color_stop_rgba(sweep, 1, 0.4, 0.9, 1, 0.45);
    cairo_set_source(cr, sweep);
    cairo_fill(cr);
    cairo_pattern_destroy(sweep);
    // Three fixed blips, so the radar looks the same on every render.
    for (const auto& [bx, by] : {std::pair{rx + 30, ry - 40}, {rx - 44, ry + 20}, {rx + 52, ry + 36}}) glow(cr, bx, by, 7, ice, 0.9);
    // Signal meters.
    for (int k = 0; k < 8; ++k) {
        const double h = 8 + k * 5;
        cairo_rectangle(cr, 36 + k * 14, 292 - h, 9, h);
        setColour(cr, k < 6 ? ice : hex(0x2a4a7a), k < 6 ? 0.8 : 0.6);
        cairo_fill(cr);
    }
    text(cr, "SIGNAL", 160, 290, 13, ice);
    // Link status down the right.
    const char* const status[] = {"LINK", "OK", "CHANNEL", "07", "CIPHER", "ON"};
    // Even k are labels in ice at size 10, and odd k are their values in white at size 15, raised
    // 4 pixels. This gives rows at y 70, 88, 114, 132, 158 and 176.
    for (int k = 0; k < 6; ++k) text(cr, status[k], 536, 70 + 22 * k + (k % 2 ? -4 : 0), k % 2 ? 15 : 10, k % 2 ? WHITE : ice);
    for (int k = 0; k < 24; ++k) {
        // A fixed waveform of 24 bars 4 pixels apart, centred on y = 250. Heights run from 4 to
        // 18; at k = 0 the sine is zero, so the first bar is 4.
        const double h = 4 + 14 * std::abs(std::sin(k * 0.9) * std::cos(k * 0.37));
        cairo_rectangle(cr, 536 + k * 4, 250 - h / 2, 2, h);
    }
    setColour(cr, ice, 0.7);
    cairo_fill(cr);
    // The shelf the name plate rests on.
    cairo_rectangle(cr, 20, 350, 270, 3);
    linear(cr, 20, 0, 290, 0, ice, ice, 0.9, 0);
    cairo_fill(cr);
}

// ---- Pictures by role ----

void paintTitleLogo(cairo_t* cr, const Cell& c) {
    // index 0, 1 and 2 give t = 0, 0.5 and 1. The glow's opacity therefore rises from 0.25 to 0.6
    // and the light sweep moves across.
    double t = c.index / 2.0;
    glowEllipse(cr, c.w / 2, c.h / 2, c.w * 0.48, c.h * 0.46, hex(0x3a7bff), 0.25 + 0.35 * t);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_OBLIQUE, CAIRO_FONT_WEIGHT_BOLD);
    double size = fitSize(cr, "ZEPHRONAX", c.w - 20, 80, 76);
    // Selected again after fitSize, so the measuring and drawing below use this bold oblique face
    // whatever font state fitSize leaves.
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_OBLIQUE, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, "ZEPHRONAX", &e);
    // Centred by its advance width, with the baseline at 62% of the cell height.
    double x = (c.w - e.x_advance) / 2, y = c.h * 0.62;
    // A black copy offset by 4 pixels at 60% opacity serves as a drop shadow and must be drawn
    // before the letters.
    cairo_move_to(cr, x + 4, y + 4);
    cairo_text_path(cr, "ZEPHRONAX");
    setColour(cr, hex(0x000000), 0.6);
    cairo_fill(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, "ZEPHRONAX");
    setColour(cr, INK);
    cairo_set_line_width(cr, 7);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Preserving the path lets the same letter shapes be filled right after. The fill covers the
    // inner half of the 7-pixel stroke, leaving about 3.5 pixels of ink outside.
    cairo_stroke_preserve(cr);
    // The gradient runs from about cap height (0.75 of the size above the baseline) down to the
    // baseline. The jump between stops 0.45 and 0.5 draws a hard horizon line across the letters.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y - size * 0.75, 0, y);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 0.45, 0.55, 0.8, 1);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 0.15, 0.35, 0.85);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.6, 0.85, 1);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // A light sweeping across the letters, further on each frame.
    glowEllipse(cr, c.w * (0.15 + 0.7 * t), y - size * 0.35, 40, 50, WHITE, 0.5);
    double sub = fitSize(cr, "HORIZONTAL ASSAULT", c.w * 0.7, 18, 18);
    outlinedText(cr, "HORIZONTAL ASSAULT", c.w / 2, c.h - 14, sub, hex(0xffd45a), INK, 2, 1);
}

void paintBadge(cairo_t* cr, const Cell& c) {
    // The colour blends from orange to yellow as index goes 0 to 2. The glow's opacity rises 0.3,
    // 0.6, 0.9 over the same frames.
    RGB col = mix(hex(0xff6030), hex(0xffd040), c.index / 2.0);
    glow(cr, c.w / 2, c.h / 2, c.w * 0.6, col, 0.3 + 0.3 * c.index);
    roundRect(cr, 2, 3, c.w - 4, c.h - 6, 6);
    linear(cr, 0, 3, 0, c.h - 3, lighten(col, 0.3), darken(col, 0.3));
    fillOutline(cr, INK, 1.5);
    boxText(cr, "2026", 5, 4, c.w - 10, c.h - 8, WHITE, hex(0xfff0c0), INK, 18);
}

void paintEmblem(cairo_t* cr, double w, double h) {
    // s is 45% of the shorter side. Every wing point and the disc are multiples of s, so the
    // emblem scales with the cell.
    double cx = w / 2, cy = h / 2, s = std::min(w, h) * 0.45;
    glow(cr, cx, cy, s * 1.3, hex(0x4fa8ff), 0.5);
    // k is -1 then 1, mirroring one wing outline to each side.
    for (int k = -1; k <= 1; k += 2) {
        polygon(cr, {{cx + k * s * 0.3, cy - s * 0.2}, {cx + k * s * 2.0, cy - s * 0.7}, {cx + k * s * 1.6, cy - s * 0.2},
                     {cx + k * s * 1.9, cy - s * 0.1}, {cx + k * s * 1.3, cy + s * 0.25}, {cx + k * s * 0.3, cy + s * 0.3}});
        metal(cr, hex(0xdfe8f8), cy - s * 0.7, cy + s * 0.3, INK, 2);
    }
    // The disc is drawn after the wings, so it hides where they meet.
    cairo_arc(cr, cx, cy, s * 0.7, 0, 2 * M_PI);
    metal(cr, hex(0x2f6fe0), cy - s * 0.7, cy + s * 0.7, INK, 2.5);
    boxText(cr, "Z", cx - s * 0.5, cy - s * 0.55, s, s * 1.1, WHITE, hex(0x9fd0ff), INK, s * 1.2);
}

// A ring of light with streaks: it frames the ship as the last opening picture plays, then bursts
// out past the screen's edges.
void paintLaunchBurst(cairo_t* cr, double w, double h) {
    // The ring radius r is 42% of the shorter side. The gradient runs between 0.82r and 1.05r,
    // clear at both ends, and peaks at 0.7 of that span, near 0.98r.
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.42;
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_pattern_t* ring = cairo_pattern_create_radial(cx, cy, r * 0.82, cx, cy, r * 1.05);
    cairo_pattern_add_color_stop_rgba(ring, 0, 0.5, 0.8, 1, 0);
    cairo_pattern_add_color_stop_rgba(ring, 0.7, 0.85, 0.95, 1, 0.85);
    cairo_pattern_add_color_stop_rgba(ring, 1, 0.5, 0.8, 1, 0);
    cairo_set_source(cr, ring);
    cairo_arc(cr, cx, cy, r * 1.05, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(ring);
    // A fixed seed, so the streaks are identical on every render.
    Rng rng(hashSeed({105}));
    for (int k = 0; k < 40; ++k) {
        // Each streak starts inside the ring (0.8r to 0.95r) and ends outside it (1.04r to 1.18r),
        // so streaks cross the bright band.
        const double a = rng.range(0, 2 * M_PI), r0 = r * rng.range(0.8, 0.95), r1 = r * rng.range(1.04, 1.18);
        cairo_move_to(cr, cx + std::cos(a) * r0, cy + std::sin(a) * r0);
        cairo_line_to(cr, cx + std::cos(a) * r1, cy + std::sin(a) * r1);
        setColour(cr, WHITE, rng.range(0.3, 0.8));
        cairo_set_line_width(cr, rng.range(1, 3));
        cairo_stroke(cr);
    }
}

void paintOpening(cairo_t* cr, const Cell& c) {
    double w = c.w, h = c.h;
    // Variant 0 is the invasion and 1 the four parts; any other variant draws the launch. The
    // seeds 101 to 104 keep each picture's random layout fixed.
    switch (c.variant()) {
        case 0:
            paintStarfield(cr, w, h, hashSeed({101}), hex(0x8040ff), hex(0x2a4ab0));
            paintPlanet(cr, 130, 400, 240, 0.8, -0.7, -0.5, 11);
            armada(cr, w, h, hashSeed({102}), 16);
            caption(cr, w, h, "The ZEPHRONAX armada came without a warning.", "In one night, the coast and the skies were theirs.");
            break;
        case 1:
            paintStarfield(cr, w, h, hashSeed({103}), hex(0x40c0ff), hex(0x6a3ab0));
            for (int k = 0; k < 4; ++k) {
                cairo_save(cr);
                cairo_translate(cr, 30 + k * 150, 60);
                drawBust(cr, k + 1, 130, 200, faceOf(k + 1), true);
                cairo_restore(cr);
                // The emblem x is 95 + 150k, which is the bust's left edge 30 + 150k plus half its
                // 130 width, so each emblem sits centred under its bust.
                drawPartEmblem(cr, k, 95 + k * 150, 290, 16);
            }
            caption(cr, w, h, "Four weapon parts, each with a mind of its own.", "Rocket, Needle, Thunder and Drill.");
            break;
        default:
            linear3(cr, 0, 0, 0, h, hex(0x1a2a7a), hex(0x7a5aa8), hex(0xffa070));
            cairo_paint(cr);
            speedLines(cr, w, h, hashSeed({104}), WHITE);
            // The ship goes at the centre, 2.4 times size, frame 1.
            shipOnScene(cr, w / 2, h / 2, 2.4, 1);
            caption(cr, w, h, "One pilot to carry them into battle.", "Kai, launch!");
            break;
    }
}

void paintFinal(cairo_t* cr, const Cell& c) {
    double w = c.w, h = c.h;
    // Variants 0 to 3 are the story pictures before the last stage; any higher variant gives the
    // FINAL BATTLE card.
    switch (c.variant()) {
        case 0:
            paintStarfield(cr, w, h, hashSeed({201}), hex(0x8f7cff), hex(0x3a2a8a));
            paintFortress(cr, w * 0.6, h * 0.42, 180, 0);
            // Passing 0.6w and 0.8h as the size squeezes the fleet into x 0.18w to 0.612w and y
            // 0.064h to 0.56h, near the fortress.
            armada(cr, w * 0.6, h * 0.8, hashSeed({206}), 6);
            caption(cr, w, h, "The fortress of ZEPHRONAX.", "The heart of the armada, and its last wall.");
            break;
        case 1:
            paintStarfield(cr, w, h, hashSeed({202}), hex(0x3f8cff), hex(0x2a2a6a));
            cairo_save(cr);
            // 140 is half the 280-wide bust, so the pilot stands centred.
            cairo_translate(cr, w / 2 - 140, 20);
            drawBust(cr, 0, 280, 360, Face::determined, true);
            cairo_restore(cr);
            caption(cr, w, h, "\"Everyone ready?\"", nullptr);
            break;
        case 2:
            paintStarfield(cr, w, h, hashSeed({203}), hex(0xff8040), hex(0x6a2a4a));
            for (int k = 0; k < 4; ++k) {
                cairo_save(cr);
                cairo_translate(cr, 20 + k * 152, 60);
                // Character 2 smirks and the other three shout.
                drawBust(cr, k + 1, 140, 220, k == 1 ? Face::smirk : Face::shout, true);
                cairo_restore(cr);
            }
            caption(cr, w, h, "\"Ready!\"", nullptr);
            break;
        case 3:
            paintStarfield(cr, w, h, hashSeed({204}), hex(0x6a2aa0), hex(0x2a1060));
            paintFortress(cr, w * 0.86, h * 0.3, 60, 0);
            // The speed lines reuse the starfield's seed 204. Both stay fixed between renders.
            speedLines(cr, w, h, hashSeed({204}), hex(0x9fd0ff));
            shipOnScene(cr, w * 0.4, h * 0.5, 3.0, 1);
            caption(cr, w, h, "Full throttle.", nullptr);
            break;
        default: {
            linear3(cr, 0, 0, 0, h, hex(0x1a0410), hex(0x4a0a1e), hex(0x0a0208));
            cairo_paint(cr);
            paintFortress(cr, w / 2, h * 0.5, 230, 0);
            // A 55% dark overlay pushes the fortress back behind the words.
            cairo_rectangle(cr, 0, 0, w, h);
            setColour(cr, hex(0x1a0410), 0.55);
            cairo_fill(cr);
            // Warning stripes above and below the words.
            for (int band = 0; band < 2; ++band) {
                const double y = band ? h * 0.66 : h * 0.24;
                cairo_save(cr);
                cairo_rectangle(cr, 0, y, w, 22);
                // Clipping to the 22-pixel band lets the stripe loop overrun the band freely. The
                // restore drops the clip before the next band.
                cairo_clip(cr);
                setColour(cr, hex(0x2a0a0a));
                cairo_paint(cr);
                // Slanted bars 20 wide repeat every 40 pixels from x = -40 to past w + 40, so the
                // pattern has no gap at either edge.
                for (double x = -40; x < w + 40; x += 40) polygon(cr, {{x, y + 22}, {x + 20, y}, {x + 40, y}, {x + 20, y + 22}});
                setColour(cr, hex(0xff3a4a));
                cairo_fill(cr);
                cairo_restore(cr);
            }
            glow(cr, w / 2, h * 0.46, 260, hex(0xff3050), 0.35);
            boxText(cr, "FINAL BATTLE", 40, h * 0.32, w - 80, 110, WHITE, hex(0xff6070), INK, 96);
            outlinedText(cr, "INTO THE HEART OF ZEPHRONAX", w / 2, h * 0.62, 22, hex(0xffd0d8), INK, 2, 1);
            break;
        }
    }
}

void paintEndingBackground(cairo_t* cr, const Cell& c) {
    double w = c.w, h = c.h;
    // Variant 0 shows the fortress in state 1 and variant 1 the planet; any other variant shows
    // the dawn sea.
    switch (c.variant()) {
        case 0:
            paintStarfield(cr, w, h, hashSeed({301}), hex(0xff6040), hex(0x6a1a3a));
            paintFortress(cr, w / 2, h / 2, 170, 1);
            break;
        case 1:
            paintStarfield(cr, w, h, hashSeed({303}), hex(0x4080ff), hex(0x2a2a6a));
            paintPlanet(cr, w / 2, h * 0.62, 250, 2.4, -0.8, -0.6, 11);
            break;
        default:
            paintDawnSea(cr, w, h, 0.62, w * 0.74, true);
            break;
    }
}

// The staff roll's places, at peace: its credit lines stand over the top or bottom band.
void paintStaffBackground(cairo_t* cr, const Cell& c) {
    double w = c.w, h = c.h;
    switch (c.variant()) {
        case 0: paintDawnSea(cr, w, h, 0.55, w * 0.6, true); break;
        case 1:
            paintCloudSea(cr, w, h, hashSeed({402}));
            // Four flyers, characters 1 to 4, spaced 120 apart from x = 60. Their y alternates 170
            // and 210 with k, and the last argument alternates with it.
            for (int k = 0; k < 4; ++k) drawFlying(cr, k + 1, 60 + 120 * k, 170 + 40 * (k % 2), 150, 90, -0.12, k % 2);
            break;
        case 2: paintDesertDusk(cr, w, h, hashSeed({403})); break;
        default: {
            paintNightSky(cr, w, h, hashSeed({404}));
            // order gives the left-to-right line-up by character number, putting the pilot, 0,
            // second from the left.
            constexpr int order[5] = {3, 0, 1, 2, 4};
            for (int k = 0; k < 5; ++k) {
                // Figures stand 75 apart from x = 150. The ground drops 0.04h per step from the
                // middle, so k = 2 stands at 0.74h and the ends at 0.82h. The top is ground - 118,
                // which puts the feet on it.
                const double x = 150 + 75 * k, ground = h * 0.74 + 0.04 * h * std::abs(k - 2);
                drawFigure(cr, order[k], x - 40, ground - 118, 80, 118);
            }
            break;
        }
    }
}

// After an all-clear: the dawn coming over the planet's rim, seen from orbit.
void paintScoreBackground(cairo_t* cr, double w, double h) {
    paintStarfield(cr, w, h, hashSeed({601}), hex(0xffa040), hex(0x3a2a8a));
    // The centre sits 380 below the bottom with radius 520, so only the top 140 pixels show. The
    // rim is at h - 140, where the two glows below are placed.
    paintPlanet(cr, w * 0.5, h + 380, 520, 1.2, 0.2, -1.0, 11);
    glowEllipse(cr, w * 0.5, h - 138, 300, 26, hex(0xfff0c0), 0.8);
    glow(cr, w * 0.5, h - 140, 60, WHITE, 0.9);
}

// The closing picture over the staff roll's blue: the five together, and the last words.
void paintStaffClosing(cairo_t* cr, const Cell& c) {
    const double h = c.h;
    // The box spans x 165 to 385, centred on 275, the same x as the line under it.
    boxText(cr, "THE END", 165, 20, 220, 90, WHITE, hex(0x9fd0ff), INK, 84);
    outlinedText(cr, "THANK YOU FOR PLAYING", 275, 150, 20, hex(0xffd45a), INK, 2.5, 1);
    const struct {
        int who;
        double x;
    } team[5] = {{3, 8}, {0, 80}, {1, 400}, {2, 472}, {4, 544}};
    for (const auto& m : team) drawFigure(cr, m.who, m.x, 6, 76, h - 8);
}

void paintLoadingArt(cairo_t* cr, const Cell& c) {
    // The variant is used as the character number as it stands. Only the face lookup is clamped.
    int who = c.variant();
    drawBust(cr, who, c.w, c.h, faceOf(who), true);
}

// The title's group: each piece holds its character in a box of the cell, so that the menu in the
// middle and the credit strip below cover nobody. Ruby flies above the menu.
struct TitlePlace {
    // A box in cell pixels where one character is drawn.
    double x, y, w, h;
};
// Indexed by the piece's variant, so a title piece's variant must be 0 to 4.
constexpr TitlePlace TITLE_PLACES[5] = {
    {25, 2, 118, 315},   // the pilot, left of the menu
    {18, 2, 148, 112},   // the rocket, above it
    {112, 2, 100, 204},  // the needle, right of it and a step back
    {0, 6, 100, 188},    // the thunder, in front of the pilot
    {131, 3, 120, 283},  // the drill, at the right
};

void paintTitlePiece(cairo_t* cr, const Cell& c) {
    const int who = c.variant();
    const TitlePlace& p = TITLE_PLACES[who];
    // Character 1 is drawn flying, tilted by -0.45. The others stand.
    if (who == 1) drawFlying(cr, who, p.x, p.y, p.w, p.h, -0.45, 0);
    else drawFigure(cr, who, p.x, p.y, p.w, p.h);
}

}  // namespace

void paintScene(cairo_t* cr, const Cell& c) {
    // Chooses the painter by the cell's role. Any role not listed falls to paintStandIn.
    switch (c.role()) {
        case Role::signFace: {
            int v = c.variant();
            // Variant 0 is the pilot and 1 is character 5; every other variant is character 6.
            // faces[v] has five entries, so v must be 0 to 4, and variants 2 to 4 give character 6
            // calm, talking and smiling.
            int who = v == 0 ? 0 : v == 1 ? 5 : 6;
            constexpr Face faces[5] = {Face::smirk, Face::determined, Face::calm, Face::talk, Face::smile};
            drawBust(cr, who, c.w, c.h, faces[v], true);
            break;
        }
        // The modulo wraps variants onto the five characters: variant 7 gives character 2 with its
        // usual face.
        case Role::portrait: drawBust(cr, c.variant() % 5, c.w, c.h, faceOf(c.variant() % 5), true); break;
        case Role::loadingArt: paintLoadingArt(cr, c); break;
        case Role::titleLogo: paintTitleLogo(cr, c); break;
        case Role::titleBadge: paintBadge(cr, c); break;
        case Role::titlePiece: paintTitlePiece(cr, c); break;
        case Role::titleEmblem: paintEmblem(cr, c.w, c.h); break;
        case Role::spaceBackground:
            space(cr, c.w, c.h, hashSeed({501}), hex(0x5040c0));
            // A fixed position, so the planet sits low and right in every space background.
            paintPlanet(cr, 560, 420, 150, 1.9, -0.8, -0.5, 12);
            break;
        case Role::messageRow: paintMessageRow(cr, c); break;
        case Role::dialogueBackground: paintDialogueBackground(cr, c); break;
        case Role::openingPicture: paintOpening(cr, c); break;
        case Role::openingOverlay: paintLaunchBurst(cr, c.w, c.h); break;
        case Role::finalStagePicture: paintFinal(cr, c); break;
        case Role::endingBackground: paintEndingBackground(cr, c); break;
        // Scale 0.48w puts the wingtips at 0.98 × 0.48w, about 0.47w from the centre, so the ship
        // nearly fills the cell's width.
        case Role::endingShip: shipFromAhead(cr, c.w / 2, c.h / 2, c.w * 0.48); break;
        // The cell's index is passed as the frame of the wave.
        case Role::endingCharacter: drawWaving(cr, c.w, c.h, c.index); break;
        // The variant picks the partner, and the index is passed as the last argument of
        // drawFlying.
        case Role::endingPartner: drawFlying(cr, c.variant(), 0, 0, c.w, c.h, 0, c.index); break;
        case Role::staffClosing: paintStaffClosing(cr, c); break;
        case Role::staffBackground: paintStaffBackground(cr, c); break;
        case Role::scoreBackground: paintScoreBackground(cr, c.w, c.h); break;
        // Here the column, not the variant, picks the character, inside a 4-pixel margin.
        case Role::scoreCharacter: drawFigure(cr, c.column, 4, 4, c.w - 8, c.h - 6); break;
        default: paintStandIn(cr, c); break;
    }
}

}  // namespace zx::art

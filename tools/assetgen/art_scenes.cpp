// Art: the characters (portraits, busts and figures), the scene pictures and the dialogue rows.
#include "art.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zx::art {
namespace {

const RGB INK = hex(0x0b0d18);
const RGB SKIN = hex(0xf6d2bc);
const RGB WHITE = hex(0xffffff);

RGB accentOf(int who) { return who == 0 ? hex(0x3f8cff) : partColour(who - 1); }

// ---- Characters ----
// who: 0 the pilot, 1-4 the part characters (rocket, needle, thunder, drill), 5 the commander,
// 6 the operator. The head's centre is at (cx, cy) with radius r; mouth 1 opens it.

void eyes(cairo_t* cr, double cx, double cy, double r, RGB iris, double lookX, bool closed) {
    for (int k = -1; k <= 1; k += 2) {
        double ex = cx + k * r * 0.36 + lookX * r * 0.06, ey = cy + r * 0.05;
        if (closed) {
            cairo_arc(cr, ex, ey, r * 0.14, 0.2, M_PI - 0.2);
            setColour(cr, INK);
            cairo_set_line_width(cr, r * 0.05);
            cairo_stroke(cr);
            continue;
        }
        ellipse(cr, ex, ey, r * 0.15, r * 0.2);
        setColour(cr, WHITE);
        fillOutline(cr, INK, r * 0.035);
        ellipse(cr, ex + lookX * r * 0.03, ey + r * 0.02, r * 0.1, r * 0.15);
        linear(cr, 0, ey - r * 0.15, 0, ey + r * 0.15, lighten(iris, 0.3), darken(iris, 0.4));
        cairo_fill(cr);
        cairo_arc(cr, ex - r * 0.04, ey - r * 0.06, r * 0.04, 0, 2 * M_PI);
        setColour(cr, WHITE);
        cairo_fill(cr);
    }
}

void mouthLine(cairo_t* cr, double cx, double cy, double r, int mouth) {
    if (mouth) {
        ellipse(cr, cx, cy + r * 0.52, r * 0.1, r * 0.08 * mouth);
        setColour(cr, hex(0x802030));
        cairo_fill(cr);
    } else {
        cairo_arc(cr, cx, cy + r * 0.38, r * 0.14, 0.5, M_PI - 0.5);
        setColour(cr, hex(0x803030));
        cairo_set_line_width(cr, r * 0.04);
        cairo_stroke(cr);
    }
}

void hair(cairo_t* cr, int who, double cx, double cy, double r, RGB col) {
    linear(cr, 0, cy - r * 1.2, 0, cy + r, lighten(col, 0.3), darken(col, 0.35));
    switch (who) {
        case 1:  // spiky
            cairo_move_to(cr, cx - r * 1.05, cy + r * 0.2);
            for (int k = 0; k <= 7; ++k) {
                double a = M_PI + k * M_PI / 7;
                double rr = k % 2 ? r * 1.0 : r * 1.45;
                cairo_line_to(cr, cx + std::cos(a) * rr, cy - r * 0.1 + std::sin(a) * rr);
            }
            cairo_line_to(cr, cx + r * 1.05, cy + r * 0.2);
            cairo_close_path(cr);
            break;
        case 2:  // long and straight
            roundRect(cr, cx - r * 1.12, cy - r * 1.12, r * 2.24, r * 3.0, r * 0.9);
            break;
        case 3:  // bolts
            cairo_move_to(cr, cx - r * 1.1, cy + r * 0.6);
            cairo_line_to(cr, cx - r * 1.3, cy - r * 0.2);
            cairo_line_to(cr, cx - r * 0.9, cy - r * 0.3);
            cairo_line_to(cr, cx - r * 1.1, cy - r * 1.1);
            cairo_line_to(cr, cx, cy - r * 1.25);
            cairo_line_to(cr, cx + r * 1.1, cy - r * 1.1);
            cairo_line_to(cr, cx + r * 0.9, cy - r * 0.3);
            cairo_line_to(cr, cx + r * 1.3, cy - r * 0.2);
            cairo_line_to(cr, cx + r * 1.1, cy + r * 0.6);
            cairo_close_path(cr);
            break;
        case 4:  // short with two buns
            cairo_arc(cr, cx - r * 0.85, cy - r * 0.85, r * 0.38, 0, 2 * M_PI);
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + r * 0.85, cy - r * 0.85, r * 0.38, 0, 2 * M_PI);
            cairo_new_sub_path(cr);
            ellipse(cr, cx, cy - r * 0.2, r * 1.1, r * 1.0);
            break;
        case 6:  // operator: bob
            ellipse(cr, cx, cy, r * 1.15, r * 1.15);
            break;
        default: return;
    }
    fillOutline(cr, INK, r * 0.05);
}

void head(cairo_t* cr, int who, double cx, double cy, double r, int mouth, bool blink) {
    RGB acc = accentOf(who);
    if (who == 0) {  // the pilot: helmet and visor
        ellipse(cr, cx, cy, r * 0.85, r * 0.95);
        setColour(cr, SKIN);
        fillOutline(cr, INK, r * 0.04);
        cairo_arc(cr, cx, cy - r * 0.1, r * 1.12, M_PI * 0.92, M_PI * 2.08);
        cairo_close_path(cr);
        metal(cr, hex(0xf4f6fb), cy - r * 1.2, cy + r * 0.2, INK, r * 0.05);
        polygon(cr, {{cx - r * 0.95, cy - r * 0.42}, {cx + r * 0.95, cy - r * 0.42}, {cx + r * 0.8, cy + r * 0.02},
                     {cx - r * 0.8, cy + r * 0.02}});
        glassFill(cr, hex(0x3fc8ff), cx - r, cy - r * 0.42, cx + r, cy + r * 0.02);
        setColour(cr, INK);
        cairo_set_line_width(cr, r * 0.04);
        cairo_stroke(cr);
        cairo_rectangle(cr, cx - r * 1.02, cy - r * 0.82, r * 2.04, r * 0.12);
        setColour(cr, acc);
        cairo_fill(cr);
        eyes(cr, cx, cy - r * 0.18, r * 0.9, hex(0x2050a0), 0, blink);
        mouthLine(cr, cx, cy, r, mouth);
        return;
    }
    if (who == 5) {  // the commander: cap and moustache
        ellipse(cr, cx, cy, r * 0.85, r * 0.95);
        setColour(cr, hex(0xe8b898));
        fillOutline(cr, INK, r * 0.04);
        eyes(cr, cx, cy, r, hex(0x404040), 0, blink);
        polygon(cr, {{cx - r * 0.35, cy + r * 0.38}, {cx, cy + r * 0.28}, {cx + r * 0.35, cy + r * 0.38}, {cx, cy + r * 0.45}});
        setColour(cr, hex(0x606068));
        cairo_fill(cr);
        polygon(cr, {{cx - r, cy - r * 0.45}, {cx - r * 0.8, cy - r * 1.05}, {cx + r * 0.8, cy - r * 1.05}, {cx + r, cy - r * 0.45}});
        metal(cr, hex(0x2a3a5a), cy - r * 1.05, cy - r * 0.45, INK, r * 0.05);
        cairo_rectangle(cr, cx - r * 1.1, cy - r * 0.5, r * 2.2, r * 0.14);
        setColour(cr, hex(0x182030));
        cairo_fill(cr);
        star(cr, cx, cy - r * 0.78, r * 0.16, r * 0.07, 5, -M_PI / 2);
        setColour(cr, hex(0xffd040));
        cairo_fill(cr);
        return;
    }
    RGB hairCol = who == 6 ? hex(0x5a3a8a) : acc;
    if (who == 2 || who == 6) hair(cr, who, cx, cy, r, hairCol);
    ellipse(cr, cx, cy, r * 0.85, r * 0.95);
    setColour(cr, SKIN);
    fillOutline(cr, INK, r * 0.04);
    if (who != 2 && who != 6) hair(cr, who, cx, cy, r, hairCol);
    // Fringe over the forehead.
    cairo_move_to(cr, cx - r * 0.86, cy - r * 0.1);
    cairo_curve_to(cr, cx - r * 0.7, cy - r * 1.1, cx + r * 0.7, cy - r * 1.1, cx + r * 0.86, cy - r * 0.1);
    cairo_line_to(cr, cx + r * 0.5, cy - r * 0.4);
    cairo_line_to(cr, cx + r * 0.2, cy - r * 0.2);
    cairo_line_to(cr, cx - r * 0.1, cy - r * 0.45);
    cairo_line_to(cr, cx - r * 0.45, cy - r * 0.22);
    cairo_close_path(cr);
    linear(cr, 0, cy - r, 0, cy, lighten(hairCol, 0.3), hairCol);
    fillOutline(cr, INK, r * 0.04);
    eyes(cr, cx, cy, r, who == 6 ? hex(0x7040c0) : acc, 0, blink);
    mouthLine(cr, cx, cy, r, mouth);
    if (who == 6) {  // headset
        cairo_arc(cr, cx, cy - r * 0.1, r * 1.05, M_PI, 2 * M_PI);
        setColour(cr, hex(0x303040));
        cairo_set_line_width(cr, r * 0.1);
        cairo_stroke(cr);
        cairo_move_to(cr, cx - r * 0.98, cy);
        cairo_line_to(cr, cx - r * 0.5, cy + r * 0.5);
        cairo_set_line_width(cr, r * 0.05);
        cairo_stroke(cr);
        glow(cr, cx - r * 0.5, cy + r * 0.5, r * 0.1, hex(0xff4040), 1);
    } else {  // ear fins in the part colour: they are machines
        for (int k = -1; k <= 1; k += 2) {
            polygon(cr, {{cx + k * r * 0.82, cy - r * 0.2}, {cx + k * r * 1.25, cy - r * 0.45}, {cx + k * r * 0.86, cy + r * 0.25}});
            metal(cr, lighten(acc, 0.2), cy - r * 0.45, cy + r * 0.25, INK, r * 0.04);
        }
    }
}

// Shoulders and chest below a head of radius r; length is how far down the body goes.
void body(cairo_t* cr, int who, double cx, double top, double r, double length) {
    RGB suit = who == 0 ? hex(0x2a4f9a) : who == 5 ? hex(0x2a3a5a) : who == 6 ? hex(0x404a70) : hex(0xe8ecf4);
    RGB acc = who >= 5 ? hex(0xffd040) : accentOf(who);
    cairo_move_to(cr, cx - r * 0.35, top);
    cairo_line_to(cr, cx - r * 1.7, top + r * 0.55);
    cairo_line_to(cr, cx - r * 1.5, top + length);
    cairo_line_to(cr, cx + r * 1.5, top + length);
    cairo_line_to(cr, cx + r * 1.7, top + r * 0.55);
    cairo_line_to(cr, cx + r * 0.35, top);
    cairo_close_path(cr);
    metal(cr, suit, top, top + length, INK, r * 0.05);
    polygon(cr, {{cx - r * 0.35, top}, {cx, top + r * 0.7}, {cx + r * 0.35, top}});
    setColour(cr, who == 0 ? hex(0xf0f4fa) : acc);
    fillOutline(cr, INK, r * 0.04);
    for (int k = -1; k <= 1; k += 2) {
        ellipse(cr, cx + k * r * 1.45, top + r * 0.5, r * 0.45, r * 0.28);
        metal(cr, acc, top + r * 0.2, top + r * 0.8, INK, r * 0.04);
    }
    if (who >= 1 && who <= 4) drawPartEmblem(cr, who - 1, cx, top + r * 1.25, r * 0.32);
    else if (who == 0) {
        cairo_rectangle(cr, cx - r * 1.2, top + r * 1.1, r * 2.4, r * 0.12);
        setColour(cr, hex(0x5fb0ff));
        cairo_fill(cr);
    }
}

// A bust filling (0, 0, w, h): head in the upper part, shoulders to the bottom.
void bust(cairo_t* cr, int who, double w, double h, int mouth, bool blink, bool backdrop) {
    RGB acc = who >= 5 ? hex(0x60a0ff) : accentOf(who);
    if (backdrop) {
        roundRect(cr, 1, 1, w - 2, h - 2, std::min(w, h) * 0.08);
        linear(cr, 0, 0, 0, h, mix(hex(0x0c1830), acc, 0.45), hex(0x060a14));
        fillOutline(cr, lighten(acc, 0.3), std::max(1.5, w / 60));
        glow(cr, w / 2, h * 0.4, w * 0.5, acc, 0.35);
    }
    double r = std::min(w * 0.3, h * 0.26);
    double cy = h * 0.36;
    body(cr, who, w / 2, cy + r * 0.85, r, h - cy - r * 0.85);
    cairo_rectangle(cr, w / 2 - r * 0.25, cy + r * 0.6, r * 0.5, r * 0.4);
    setColour(cr, SKIN);
    cairo_fill(cr);
    head(cr, who, w / 2, cy, r, mouth, blink);
}

// A standing figure filling (0, 0, w, h).
void figure(cairo_t* cr, int who, double w, double h) {
    RGB acc = accentOf(who);
    double r = std::min(w * 0.2, h * 0.09);
    double cx = w / 2, cy = r * 1.35;
    glow(cr, cx, h * 0.5, w * 0.55, acc, 0.25);
    // Legs.
    for (int k = -1; k <= 1; k += 2) {
        roundRect(cr, cx + k * r * 0.55 - r * 0.35, h * 0.55, r * 0.7, h * 0.43, r * 0.3);
        metal(cr, who == 0 ? hex(0x223c78) : hex(0xd8dce8), h * 0.55, h * 0.98, INK, r * 0.06);
        roundRect(cr, cx + k * r * 0.55 - r * 0.45, h * 0.92, r * 0.9, h * 0.07, r * 0.2);
        metal(cr, acc, h * 0.92, h * 0.99, INK, r * 0.06);
    }
    // Arms.
    for (int k = -1; k <= 1; k += 2) {
        roundRect(cr, cx + k * r * 1.55 - r * 0.3, cy + r * 1.3, r * 0.6, h * 0.35, r * 0.3);
        metal(cr, who == 0 ? hex(0x2a4f9a) : hex(0xe8ecf4), cy + r * 1.3, cy + r * 1.3 + h * 0.35, INK, r * 0.06);
    }
    body(cr, who, cx, cy + r * 0.85, r, h * 0.55 - cy - r * 0.85 + r * 0.3);
    head(cr, who, cx, cy, r, 0, false);
}

// ---- Backdrops ----

void space(cairo_t* cr, double w, double h, uint64_t seed, RGB nebula) {
    linear(cr, 0, 0, 0, h, hex(0x04030c), hex(0x0c0a24));
    cairo_paint(cr);
    Rng rng(seed);
    for (int k = 0; k < 6; ++k)
        glowEllipse(cr, rng.range(0, w), rng.range(0, h), rng.range(80, 200), rng.range(40, 110), nebula, 0.18);
    for (int k = 0; k < 260; ++k) {
        double x = rng.range(0, w), y = rng.range(0, h), s = rng.range(0.4, 1.6);
        cairo_arc(cr, x, y, s, 0, 2 * M_PI);
        setColour(cr, mix(WHITE, hex(0x9fc0ff), rng.uniform()), rng.range(0.35, 1));
        cairo_fill(cr);
        if (s > 1.4) glow(cr, x, y, 5, WHITE, 0.5);
    }
}

void planet(cairo_t* cr, double cx, double cy, double r, RGB land, RGB sea) {
    glow(cr, cx, cy, r * 1.15, lighten(sea, 0.4), 0.5);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.4, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(p, 0, lighten(sea, 0.4).r, lighten(sea, 0.4).g, lighten(sea, 0.4).b);
    cairo_pattern_add_color_stop_rgb(p, 1, darken(sea, 0.6).r, darken(sea, 0.6).g, darken(sea, 0.6).b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_clip(cr);
    Rng rng(hashSeed({int(r), 9}));
    for (int k = 0; k < 7; ++k)
        glowEllipse(cr, cx + rng.range(-r, r) * 0.8, cy + rng.range(-r, r) * 0.8, r * rng.range(0.2, 0.4), r * rng.range(0.1, 0.25), land, 0.8);
    cairo_restore(cr);
}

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

void fortress(cairo_t* cr, double cx, double cy, double s, const Palette& p) {
    star(cr, cx, cy, s, s * 0.82, 20, 0.1);
    metal(cr, p.hullDark, cy - s, cy + s, INK, 2);
    cairo_arc(cr, cx, cy, s * 0.72, 0, 2 * M_PI);
    metal(cr, p.hull, cy - s, cy + s, INK, 2);
    glow(cr, cx, cy, s * 0.4, p.glow, 0.9);
    cairo_arc(cr, cx, cy, s * 0.15, 0, 2 * M_PI);
    setColour(cr, WHITE);
    cairo_fill(cr);
}

void armada(cairo_t* cr, double w, double h, uint64_t seed) {
    Rng rng(seed);
    for (int k = 0; k < 14; ++k) {
        double x = rng.range(w * 0.35, w * 0.98), y = rng.range(h * 0.1, h * 0.65), s = rng.range(10, 34);
        polygon(cr, {{x - s, y}, {x, y - s * 0.25}, {x + s * 0.9, y - s * 0.2}, {x + s * 0.9, y + s * 0.2}, {x, y + s * 0.25}});
        linear(cr, 0, y - s * 0.25, 0, y + s * 0.25, hex(0x8a7aa8), hex(0x2a2040));
        fillOutline(cr, INK, 1);
        glow(cr, x + s * 0.95, y, s * 0.2, hex(0xff5050), 0.9);
    }
}

void shipOnScene(cairo_t* cr, double x, double y, double scale, int frame) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -70, -24);
    drawShip(cr, 140, 47, 0, frame, true);
    cairo_restore(cr);
}

void speedLines(cairo_t* cr, double w, double h, uint64_t seed, RGB col) {
    Rng rng(seed);
    for (int k = 0; k < 60; ++k) {
        double y = rng.range(0, h), x = rng.range(-100, w), len = rng.range(60, 220);
        cairo_rectangle(cr, x, y, len, rng.range(1, 3));
        linear(cr, x, 0, x + len, 0, col, col, 0, 0.6);
        cairo_fill(cr);
    }
}

void scenery(cairo_t* cr, double w, double h, RGB top, RGB low, RGB ground, double horizon, uint64_t seed) {
    linear(cr, 0, 0, 0, h * horizon, top, low);
    cairo_rectangle(cr, 0, 0, w, h * horizon + 1);
    cairo_fill(cr);
    Rng rng(seed);
    cairo_move_to(cr, 0, h);
    for (double x = 0; x <= w; x += 8) cairo_line_to(cr, x, h * horizon + 20 * std::sin(x / w * 7 + rng.range(0, 0.3)) + 10);
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    linear(cr, 0, h * horizon, 0, h, ground, darken(ground, 0.5));
    cairo_fill(cr);
}

// ---- Dialogue ----

struct Lines {
    const char* a;
    const char* b;
};

// [weapon][row]: the interlude messages; rows the interlude table never chooses stay empty.
const Lines DIALOGUE[5][15] = {
    {{"First wave down, and every part is still out there.", "Next stop: the open sky. Let's keep it clean."},
     {"We lost a part back there. I'll find a way to get it back.", "Next stop: the open sky."},
     {nullptr, nullptr},
     {"The sky is ours. Below us, the desert ruins.", "Their supply line runs right through the old city."},
     {"The sky is ours, but the parts took a beating.", "Desert ruins ahead. I'll have to fly smarter."},
     {"Out over the ocean now. Their fleet is waiting.", "All four parts still answer my call. Good."},
     {"Out over the ocean now. Their fleet is waiting.", "Fewer parts, same mission. Stay sharp, Kai."},
     {"The furnaces of their war machine burn tonight.", "Every part is with me. Let's put them out."},
     {"The furnaces of their war machine burn tonight.", "I'm running short on help. Doesn't matter."},
     {"There it is: the fortress of ZEPHRONAX.", "Rocket, Needle, Thunder, Drill - all of you, with me!"},
     {"Something enormous is waking up inside...", "Whatever it is, we end it together. Launch!"},
     {"The fortress. No parts left, no one to call.", "Just me, this ship and one stubborn fist."},
     {"Something enormous is waking up inside...", "Then I'll punch my way to its heart. Launch!"},
     {"The fortress of ZEPHRONAX. We made it this far.", "Some of us didn't. I'll finish it for them."},
     {"Something enormous is waking up inside...", "Hold on, everyone. This is the last flight."}},
    {{"RUBY here! Did you see that blast? Beautiful!", "Keep me loaded, Kai, and I'll light the way."},
     {nullptr, nullptr}, {nullptr, nullptr},
     {"Two stages, two fireworks shows. Not bad!", "Charge me up and aim for the big ones."},
     {"Three clears together. We make a loud team.", "Watch the bomb: one is all we get, make it count."},
     {"Four in a row! They hear us coming for miles.", "Nothing they build can stand a full rocket volley."},
     {"The fortress... that's a big target, Kai.", "Good thing I brought every rocket I own."},
     {"Warning lights everywhere! It's waking up!", "Rockets ready. Let's blow the doors off!"},
     {"We've come a long way on rocket power.", "The fortress won't know what hit it."},
     {"Warning lights everywhere! It's waking up!", "One last volley, partner. Make it the big one!"},
     {"Every stage with me! You really trust my aim.", "Then trust it once more. Into the fortress!"},
     {"Warning lights everywhere! It's waking up!", "Together to the end, Kai. Fire everything!"}},
    {{"JADE online. Targets pinned, patterns logged.", "Needles are light, fast and never miss twice."},
     {nullptr, nullptr}, {nullptr, nullptr},
     {"Second clear. My streams cut through their lines.", "Hold the charge to open a fan of needles."},
     {"Third clear. Their pilots fear the green rain.", "Stay close to the bullets - the aura tells you how close."},
     {"Fourth clear. I have their weak points mapped.", "Precision wins wars, Kai. We are winning."},
     {"The fortress. Thousands of targets, one of us.", "Good odds, if you ask me."},
     {"Energy spike inside the core. It's coming.", "Needles ready. Let's sew it shut."},
     {"The fortress. I've studied it for three stages.", "I know where to strike. Follow my lead."},
     {"Energy spike inside the core. It's coming.", "Every needle, every stream. Now!"},
     {"We've flown every sky together, Kai.", "Let's write the last line of this story."},
     {"Energy spike inside the core. It's coming.", "Side by side, to the very end. Go!"}},
    {{"VOLTA charged and crackling! Hee hee!", "Hold fire to build a storm, then let it roar."},
     {nullptr, nullptr}, {nullptr, nullptr},
     {"Two clears! My thunder rattled their bolts loose.", "A thunder bomb wipes their bullets off the sky!"},
     {"Three clears! I can feel the static in my hair.", "Charge longer, strike harder. That's the rule."},
     {"Four clears! They run when the sky turns yellow.", "Let's keep the storm rolling, Kai."},
     {"So that's the fortress. It hums like a generator.", "I'll give it more current than it can take."},
     {"Massive reading! It's drawing power from everything!", "Then we overload it. Full charge, go!"},
     {"We're a proper storm front now, you and me.", "The fortress is just one more cloud to split."},
     {"Massive reading! It's drawing power from everything!", "Thunder and lightning, all at once!"},
     {"Every stage in a flash. We're unstoppable!", "Let's make the brightest strike of all."},
     {"Massive reading! It's drawing power from everything!", "Final charge, partner. Light it up!"}},
    {{"AMBER reporting. Drill's spinning, armour's thick.", "If it's hard, I'll go through it."},
     {nullptr, nullptr}, {nullptr, nullptr},
     {"Second clear. Their armour is softer than it looks.", "Hold fire and I'll chase the target myself."},
     {"Third clear. We dig, they scatter.", "Get close. Closer. Drills love close."},
     {"Fourth clear. Not a wall left standing behind us.", "Next one, please. I'm just warming up."},
     {"The fortress walls are thick. Good.", "I was getting bored of thin ones."},
     {"The core is shifting! Something huge inside!", "Then we bore straight to the middle. Go!"},
     {"Three clears of tunnelling and here we are.", "One more wall, Kai, and we're through."},
     {"The core is shifting! Something huge inside!", "Full spin! Nothing stops this drill!"},
     {"All the way with me. Steady hands, steady drill.", "Let's finish the job we started."},
     {"The core is shifting! Something huge inside!", "Together, to the heart of it. Drill on!"}},
};

void paintMessageRow(cairo_t* cr, const Cell& c) {
    int weapon = c.variant(), row = c.column;
    const Lines& l = DIALOGUE[weapon][row];
    RGB acc = accentOf(weapon);
    roundRect(cr, 6, 4, c.w - 12, c.h - 8, 12);
    linear(cr, 0, 4, 0, c.h - 4, hex(0x0e1a34), hex(0x050a16), 0.9, 0.92);
    fillOutline(cr, lighten(acc, 0.2), 2.5);
    roundRect(cr, 18, 0, 110, 24, 8);
    setColour(cr, acc);
    fillOutline(cr, INK, 1.5);
    boxText(cr, CHARACTER_NAMES[weapon], 22, 1, 102, 22, WHITE, lighten(acc, 0.6), INK, 18);
    if (!l.a) return;
    double size = std::min(fitSize(cr, l.a, c.w - 60, 30, 21, false), fitSize(cr, l.b, c.w - 60, 30, 21, false));
    outlinedText(cr, l.a, 30, 58, size, WHITE, INK, 2, 0, false);
    outlinedText(cr, l.b, 30, 92, size, hex(0xd8ecff), INK, 2, 0, false);
}

void paintDialogueBackground(cairo_t* cr, const Cell& c) {
    linear(cr, 0, 0, 0, c.h, hex(0x142a50), hex(0x050814));
    cairo_paint(cr);
    for (int k = 0; k < 16; ++k) {
        cairo_rectangle(cr, k * 40, 0, 1, c.h);
        cairo_rectangle(cr, 0, k * 32, c.w, 1);
    }
    setColour(cr, hex(0x3a6ab0), 0.25);
    cairo_fill(cr);
    glow(cr, 406, 200, 220, hex(0x3a7bff), 0.35);
    roundRect(cr, 290, 36, 232, 336, 16);
    setColour(cr, hex(0x0a1428), 0.7);
    fillOutline(cr, hex(0x5fa0ff), 2);
    outlinedText(cr, "INCOMING TRANSMISSION", 30, 40, 18, hex(0x8fd0ff), INK, 2);
    cairo_rectangle(cr, 30, 48, 240, 2);
    setColour(cr, hex(0x5fa0ff));
    cairo_fill(cr);
}

// ---- Pictures by role ----

void paintTitleLogo(cairo_t* cr, const Cell& c) {
    double t = c.index / 2.0;
    glow(cr, c.w / 2, c.h / 2, c.w * 0.5, hex(0x3a7bff), 0.25 + 0.35 * t);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_OBLIQUE, CAIRO_FONT_WEIGHT_BOLD);
    double size = fitSize(cr, "ZEPHRONAX", c.w - 20, 80, 76);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_OBLIQUE, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, "ZEPHRONAX", &e);
    double x = (c.w - e.x_advance) / 2, y = c.h * 0.62;
    cairo_move_to(cr, x + 4, y + 4);
    cairo_text_path(cr, "ZEPHRONAX");
    setColour(cr, hex(0x000000), 0.6);
    cairo_fill(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, "ZEPHRONAX");
    setColour(cr, INK);
    cairo_set_line_width(cr, 7);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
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
    RGB col = mix(hex(0xff6030), hex(0xffd040), c.index / 2.0);
    glow(cr, c.w / 2, c.h / 2, c.w * 0.6, col, 0.3 + 0.3 * c.index);
    roundRect(cr, 2, 3, c.w - 4, c.h - 6, 6);
    linear(cr, 0, 3, 0, c.h - 3, lighten(col, 0.3), darken(col, 0.3));
    fillOutline(cr, INK, 1.5);
    boxText(cr, "2026", 5, 4, c.w - 10, c.h - 8, WHITE, hex(0xfff0c0), INK, 18);
}

void paintEmblem(cairo_t* cr, double w, double h, double alpha) {
    double cx = w / 2, cy = h / 2, s = std::min(w, h) * 0.45;
    glow(cr, cx, cy, s * 1.3, hex(0x4fa8ff), 0.5 * alpha);
    for (int k = -1; k <= 1; k += 2) {
        polygon(cr, {{cx + k * s * 0.3, cy - s * 0.2}, {cx + k * s * 2.0, cy - s * 0.7}, {cx + k * s * 1.6, cy - s * 0.2},
                     {cx + k * s * 1.9, cy - s * 0.1}, {cx + k * s * 1.3, cy + s * 0.25}, {cx + k * s * 0.3, cy + s * 0.3}});
        metal(cr, hex(0xdfe8f8), cy - s * 0.7, cy + s * 0.3, INK, 2);
    }
    cairo_arc(cr, cx, cy, s * 0.7, 0, 2 * M_PI);
    metal(cr, hex(0x2f6fe0), cy - s * 0.7, cy + s * 0.7, INK, 2.5);
    boxText(cr, "Z", cx - s * 0.5, cy - s * 0.55, s, s * 1.1, WHITE, hex(0x9fd0ff), INK, s * 1.2);
}

void paintOpening(cairo_t* cr, const Cell& c) {
    double w = c.w, h = c.h;
    switch (c.variant()) {
        case 0:
            space(cr, w, h, hashSeed({101}), hex(0x8040ff));
            planet(cr, 120, 380, 200, hex(0x4aa060), hex(0x2a6ad0));
            armada(cr, w, h, hashSeed({102}));
            caption(cr, w, h, "The ZEPHRONAX armada came without a warning.", "In one night, the coast and the skies were theirs.");
            break;
        case 1:
            space(cr, w, h, hashSeed({103}), hex(0x40c0ff));
            for (int k = 0; k < 4; ++k) {
                cairo_save(cr);
                cairo_translate(cr, 30 + k * 150, 70);
                bust(cr, k + 1, 130, 200, 0, false, true);
                cairo_restore(cr);
            }
            caption(cr, w, h, "Four weapon parts, each with a mind of its own.", "Rocket, Needle, Thunder and Drill.");
            break;
        default:
            linear(cr, 0, 0, 0, h, hex(0x1a3a8a), hex(0xffa070));
            cairo_paint(cr);
            speedLines(cr, w, h, hashSeed({104}), WHITE);
            shipOnScene(cr, w * 0.52, h * 0.42, 2.6, 1);
            caption(cr, w, h, "One pilot to carry them into battle.", "Kai, launch!");
            break;
    }
}

void paintFinal(cairo_t* cr, const Cell& c) {
    double w = c.w, h = c.h;
    const Palette& p6 = stagePalette(6);
    switch (c.variant()) {
        case 0:
            space(cr, w, h, hashSeed({201}), hex(0x8f7cff));
            fortress(cr, w * 0.62, h * 0.45, 150, p6);
            caption(cr, w, h, "The fortress of ZEPHRONAX.", "The heart of the armada, and its last wall.");
            break;
        case 1:
            space(cr, w, h, hashSeed({202}), hex(0x3f8cff));
            cairo_save(cr);
            cairo_translate(cr, w / 2 - 140, 20);
            bust(cr, 0, 280, 360, 0, false, true);
            cairo_restore(cr);
            caption(cr, w, h, "\"Everyone ready?\"", nullptr);
            break;
        case 2:
            space(cr, w, h, hashSeed({203}), hex(0xff8040));
            for (int k = 0; k < 4; ++k) {
                cairo_save(cr);
                cairo_translate(cr, 20 + k * 152, 60);
                bust(cr, k + 1, 140, 220, 1, false, true);
                cairo_restore(cr);
            }
            caption(cr, w, h, "\"Ready!\"", nullptr);
            break;
        case 3:
            linear(cr, 0, 0, w, 0, hex(0x2a1060), hex(0x05040f));
            cairo_paint(cr);
            speedLines(cr, w, h, hashSeed({204}), hex(0x9fd0ff));
            shipOnScene(cr, w * 0.45, h * 0.45, 3.0, 1);
            caption(cr, w, h, "Full throttle.", nullptr);
            break;
        default:
            space(cr, w, h, hashSeed({205}), hex(0xff3050));
            glow(cr, w / 2, h * 0.45, 260, hex(0xff3050), 0.4);
            boxText(cr, "FINAL BATTLE", 40, h * 0.3, w - 80, 110, WHITE, hex(0xff6070), INK, 96);
            break;
    }
}

void paintEndingBackground(cairo_t* cr, const Cell& c) {
    double w = c.w, h = c.h;
    switch (c.variant()) {
        case 0:
            space(cr, w, h, hashSeed({301}), hex(0xff6040));
            fortress(cr, w / 2, h / 2, 170, stagePalette(6));
            for (int k = 0; k < 6; ++k) {
                Rng rng(hashSeed({302, k}));
                glow(cr, w / 2 + rng.range(-150, 150), h / 2 + rng.range(-150, 150), rng.range(40, 90), hex(0xffa040), 0.8);
            }
            break;
        case 1:
            space(cr, w, h, hashSeed({303}), hex(0x4080ff));
            planet(cr, w / 2, h * 0.6, 230, hex(0x5ab070), hex(0x2a7ae0));
            break;
        default:
            linear3(cr, 0, 0, 0, h, hex(0x3a4a9a), hex(0xffb48a), hex(0xffe0b0));
            cairo_paint(cr);
            glow(cr, w * 0.7, h * 0.75, 160, hex(0xfff0c0), 0.8);
            break;
    }
}

void paintStaffBackground(cairo_t* cr, const Cell& c) {
    double w = c.w, h = c.h;
    switch (c.variant()) {
        case 0: scenery(cr, w, h, hex(0x2d2f6e), hex(0xffb48a), hex(0x2f7f86), 0.6, hashSeed({401})); break;
        case 1: scenery(cr, w, h, hex(0x4d6fe0), hex(0xdfe8ff), hex(0xffffff), 0.7, hashSeed({402})); break;
        case 2: scenery(cr, w, h, hex(0xe58f3f), hex(0xffe0a0), hex(0xd9a45c), 0.62, hashSeed({403})); break;
        default:
            space(cr, w, h, hashSeed({404}), hex(0x8f7cff));
            planet(cr, w * 0.3, h * 0.7, 140, hex(0x5ab070), hex(0x2a7ae0));
            break;
    }
}

void paintLoadingArt(cairo_t* cr, const Cell& c) {
    int who = c.variant();
    bust(cr, who, c.w, c.h, 0, false, true);
}

void paintPartner(cairo_t* cr, const Cell& c) {
    int part = c.variant() - 1;
    double wob = c.index ? 3 : -3;
    cairo_save(cr);
    cairo_translate(cr, 0, wob);
    glowEllipse(cr, c.w * 0.85, c.h / 2, c.w * 0.2, c.h * 0.25, partColour(part), 0.6);
    double r = c.h * 0.34;
    head(cr, part + 1, c.w * 0.25, c.h / 2, r, c.index, false);
    drawPartEmblem(cr, part, c.w * 0.6, c.h / 2, c.h * 0.3);
    cairo_restore(cr);
}

}  // namespace

void paintScene(cairo_t* cr, const Cell& c) {
    switch (c.role()) {
        case Role::signFace: {
            int v = c.variant();
            int who = v == 0 ? 0 : v == 1 ? 5 : 6;
            bust(cr, who, c.w, c.h, v >= 3 ? v - 2 : 0, false, true);
            break;
        }
        case Role::portrait: bust(cr, c.variant() % 5, c.w, c.h, 0, false, true); break;
        case Role::loadingArt: paintLoadingArt(cr, c); break;
        case Role::titleLogo: paintTitleLogo(cr, c); break;
        case Role::titleBadge: paintBadge(cr, c); break;
        case Role::titlePiece: figure(cr, c.variant(), c.w, c.h); break;
        case Role::titleEmblem: paintEmblem(cr, c.w, c.h, 1); break;
        case Role::spaceBackground:
            space(cr, c.w, c.h, hashSeed({501}), hex(0x5040c0));
            planet(cr, 560, 420, 150, hex(0x5ab070), hex(0x2a7ae0));
            break;
        case Role::messageRow: paintMessageRow(cr, c); break;
        case Role::dialogueBackground: paintDialogueBackground(cr, c); break;
        case Role::openingPicture: paintOpening(cr, c); break;
        case Role::openingOverlay: paintEmblem(cr, c.w, c.h, 1); break;
        case Role::finalStagePicture: paintFinal(cr, c); break;
        case Role::endingBackground: paintEndingBackground(cr, c); break;
        case Role::endingShip: shipOnScene(cr, c.w / 2, c.h / 2, 0.88, 1); break;
        case Role::endingCharacter: {
            bust(cr, 0, c.w, c.h, 1, c.index == 1, false);
            double hand = c.index ? -14 : 0;
            cairo_arc(cr, c.w * 0.86, c.h * 0.45 + hand, 12, 0, 2 * M_PI);
            setColour(cr, SKIN);
            fillOutline(cr, INK, 1.5);
            break;
        }
        case Role::endingPartner: paintPartner(cr, c); break;
        case Role::staffClosing:
            boxText(cr, "THE END", 120, 10, c.w - 240, 110, WHITE, hex(0x9fd0ff), INK, 90);
            outlinedText(cr, "THANK YOU FOR PLAYING", c.w / 2, 170, 26, hex(0xffd45a), INK, 2.5, 1);
            break;
        case Role::staffBackground: paintStaffBackground(cr, c); break;
        case Role::scoreBackground:
            space(cr, c.w, c.h, hashSeed({601}), hex(0xffa040));
            glow(cr, 320, 240, 260, hex(0x3a7bff), 0.25);
            break;
        case Role::scoreCharacter: figure(cr, c.column, c.w, c.h); break;
        default: paintStandIn(cr, c); break;
    }
}

}  // namespace zx::art

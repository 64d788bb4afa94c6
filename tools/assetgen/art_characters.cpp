// Art: the cast. Every character is drawn in head units (the head is one unit wide, its centre at
// the origin, the chin at y 0.62) with cel shading in the finish of the ship: a base colour, a
// cooler shade on the side away from the light (top left), soft sheens, and lines in each colour's
// own dark shade rather than black. Busts, standing figures, the flying partners and the waving
// pilot all come from the same head, torso, arm and leg painters.
#include "art.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace zx::art {
namespace {

// A point in head units, used for hair-lock corners, limb ends, and the shadow offset that cel
// takes.
struct Pt {
    double x, y;
};

using Shape = std::function<void(cairo_t*)>;

// Used for the eye whites, highlights, sheens, teeth and sparkles.
const RGB WHITE = hex(0xffffff);
const RGB COOL = hex(0x3a2a6a);  // shades lean toward it
const RGB DEEP = hex(0x140c24);  // lines lean toward it

// The shade of a colour is darkened by 0.3 and then leaned 0.14 toward COOL, so every shadow
// shares one cool cast instead of only going darker.
RGB shadeOf(RGB c) { return mix(darken(c, 0.3), COOL, 0.14); }
// Outline colour: darkened by 0.72 and leaned 0.35 toward DEEP, so each outline keeps a trace of
// its fill's hue. cel uses it for every outline it draws.
RGB lineOf(RGB c) { return mix(darken(c, 0.72), DEEP, 0.35); }

// Device pixels per unit, so that lines stay visible on the smallest faces.
double unitPixels(cairo_t* cr) {
    // Measures how long one user-space unit along x is on the device, through the current scale
    // and rotation. With a uniform scale s this returns s, for example 40 when the head is drawn
    // 40 pixels wide.
    double dx = 1, dy = 0;
    cairo_user_to_device_distance(cr, &dx, &dy);
    return std::hypot(dx, dy);
}
// Returns the requested width in units unless that would be thinner than leastPixels device
// pixels. Example: at 40 pixels per unit, 0.9 / 40 = 0.0225, so a 0.022 outline is widened to
// 0.0225; at 400 pixels per unit the 0.022 stands. Passing leastPixels 0 turns the floor off.
double lineWidth(cairo_t* cr, double units, double leastPixels = 0.9) {
    return std::max(units, leastPixels / unitPixels(cr));
}

// Strokes and consumes the current path with round caps and joins, so short marks such as the nose
// and the brow ends finish softly. Every outline in the cast goes through here, so all of them get
// the pixel floor.
void stroke(cairo_t* cr, RGB c, double units, double alpha = 1.0, double leastPixels = 0.9) {
    setColour(cr, c, alpha);
    cairo_set_line_width(cr, lineWidth(cr, units, leastPixels));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A shape cel-shaded: the shade where the shape moved toward the light no longer covers it, then
// its line.
void cel(cairo_t* cr, const Shape& shape, RGB base, double line = 0.022, Pt shadow = {0.06, 0.05}) {
    // Works in three passes over the same shape. Clipped to the shape, the whole area is painted
    // in the shade. The shape is then filled in the base colour after moving by -shadow, that is
    // up and to the left toward the light, which leaves a crescent of shade along the lower right
    // edge. Finally the outline is stroked outside the clip. Example: the default shadow leaves a
    // band 0.06 wide on the right and 0.05 high at the bottom.
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    setColour(cr, shadeOf(base));
    cairo_paint(cr);
    // The translate ends with the restore, so the outline below is drawn in the shape's true
    // place. A shape must therefore produce the same path on every call and leave the transform as
    // it found it.
    cairo_translate(cr, -shadow.x, -shadow.y);
    shape(cr);
    setColour(cr, base);
    cairo_fill(cr);
    cairo_restore(cr);
    // A line of 0 gives a fill with no outline.
    if (line > 0) {
        shape(cr);
        stroke(cr, lineOf(base), line);
    }
}

// A soft light inside a shape.
void sheen(cairo_t* cr, const Shape& shape, double x, double y, double rx, double ry, double alpha = 0.45) {
    // The glow is clipped to the shape, so it can sit near an edge without spilling past it.
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    glowEllipse(cr, x, y, rx, ry, WHITE, alpha);
    cairo_restore(cr);
}

// Curves from the current point to (x, y), bulging to the left of the way by bend times its length.
void lockTo(cairo_t* cr, double x, double y, double bend) {
    double x0, y0;
    // Needs a current point. Both control points sit at one and two thirds of the chord, pushed
    // sideways by (dy, -dx) times bend. Example: from (0, 0) to (1, 0) with bend 0.12 the controls
    // are (0.333, -0.12) and (0.667, -0.12), and the curve's midpoint rises to y -0.09, three
    // quarters of the offset. A negative bend bulges the other way.
    cairo_get_current_point(cr, &x0, &y0);
    double dx = x - x0, dy = y - y0;
    cairo_curve_to(cr, x0 + dx / 3 + dy * bend, y0 + dy / 3 - dx * bend, x0 + 2 * dx / 3 + dy * bend,
                   y0 + 2 * dy / 3 - dx * bend, x, y);
}

// A closed outline through the points, each leg bent alternately out and in: hair locks and spikes.
void locks(cairo_t* cr, std::initializer_list<Pt> pts, double bend = 0.12) {
    // The first point starts the path. After it, odd-numbered legs bulge by bend and even-numbered
    // ones curve back by -0.4 bend, giving a lock out and then a shallower notch in. Example: with
    // bend 0.12 the legs alternate 0.12 and -0.048. The closing leg back to the first point is
    // straight.
    bool first = true;
    int i = 0;
    for (Pt p : pts) {
        if (first) cairo_move_to(cr, p.x, p.y);
        else lockTo(cr, p.x, p.y, i % 2 ? bend : -bend * 0.4);
        first = false;
        ++i;
    }
    cairo_close_path(cr);
}

// A capsule from a (radius ra) to b (radius rb).
void limbPath(cairo_t* cr, Pt a, double ra, Pt b, double rb) {
    // The far cap is a half circle around b that starts perpendicular to the limb. The second arc
    // begins on the same side at a, and cairo joins the two arcs with straight lines that form the
    // sides. Example: a (0, 0) with radius 0.1 to b (1, 0) with radius 0.08 gives sides from (1,
    // 0.08) to (0, 0.1) and from (0, -0.1) back to (1, -0.08).
    double ang = std::atan2(b.y - a.y, b.x - a.x);
    // Starting a new sub-path keeps the capsule from being joined to whatever is already on the
    // path, so several capsules can share one path.
    cairo_new_sub_path(cr);
    cairo_arc(cr, b.x, b.y, rb, ang - M_PI / 2, ang + M_PI / 2);
    cairo_arc(cr, a.x, a.y, ra, ang + M_PI / 2, ang + 3 * M_PI / 2);
    cairo_close_path(cr);
}

// A t of 0 gives a and 1 gives b. arm places its cuffs at 0.8 along the forearm and legs places
// the boot tops at 0.45 down the shin.
Pt lerp(Pt a, Pt b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// The part emblems are drawn in device pixels.
void emblem(cairo_t* cr, int part, double x, double y, double r) {
    // The centre is converted to device space and the radius is multiplied by pixels per unit
    // before the transform is reset. The emblem therefore lands where it would in head units but
    // is drawn at device resolution. It is also drawn upright, ignoring any rotation or tilt the
    // caller has applied. Example: r 0.11 at 50 pixels per unit becomes a 5.5-pixel radius.
    double px = unitPixels(cr);
    cairo_user_to_device(cr, &x, &y);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    drawPartEmblem(cr, part, x, y, r * px);
    cairo_restore(cr);
}

// ---- The cast ----

enum Who { KAI, RUBY, JADE, VOLTA, AMBER, COMMANDER, OPERATOR };

// One character's palette and face proportions. eyeW and eyeH are in head units and feed eye, brow
// and the lid shadow. The body painters choose among suit, legs, trim and accent per character.
struct Look {
    RGB skin, hair, eyes;
    RGB suit, legs, trim, accent;
    double eyeW, eyeH, lid;  // lid: how much of the eye the upper lid covers
    bool lashes;             // a flick at the outer corner
    double shoulders;        // half width at the shoulder point
    double chin;             // width of the chin
};

// Indexed by Who, so the rows must stay in the enum's order. Each row's last two numbers feed
// torsoPath (shoulders) and facePath (chin).
const Look LOOKS[7] = {
    // Kai, the pilot: white flight suit with the ship's blues.
    {hex(0xf3cdb0), hex(0x263252), hex(0x3f86e8), hex(0xeef2f8), hex(0xeef2f8), hex(0x2f62c8), hex(0x5fb8ff),
     0.24, 0.23, 0.08, false, 0.82, 0.12},
    // Ruby, the rocket: racing red.
    {hex(0xf6d2bc), hex(0xd8322e), hex(0xe8562a), hex(0xd83a34), hex(0x2a2a34), hex(0xf4f0ea), hex(0xffc83a),
     0.255, 0.27, 0.0, true, 0.7, 0.1},
    // Jade, the needle: a long pale coat trimmed in green.
    {hex(0xf1dacd), hex(0x173f3a), hex(0x2fbf82), hex(0xe2ebe6), hex(0x1f4c3e), hex(0x2f9a6a), hex(0x6ff0b8),
     0.25, 0.25, 0.3, true, 0.68, 0.09},
    // Volta, the thunder: sunny yellow and white.
    {hex(0xfbe0cb), hex(0xf4c431), hex(0x27b4ec), hex(0xfff8e8), hex(0x3a3f52), hex(0xf5c21a), hex(0x5fe0ff),
     0.27, 0.3, 0.0, true, 0.66, 0.09},
    // Amber, the drill: an orange work jacket under heavy plates.
    {hex(0xd99c74), hex(0xe8772a), hex(0xb8601c), hex(0xe06a20), hex(0x4a3b30), hex(0x3a3f4c), hex(0xffb347),
     0.25, 0.24, 0.12, true, 0.78, 0.11},
    // The commander.
    {hex(0xe2b592), hex(0x8a8f99), hex(0x5a6470), hex(0x1f2c4c), hex(0x0e1526), hex(0xe0b040), hex(0xffd060),
     0.2, 0.13, 0.35, false, 0.86, 0.16},
    // The operator.
    {hex(0xf5d5c0), hex(0x6a4aa8), hex(0x8a5ad8), hex(0x4a5478), hex(0x262c44), hex(0xc8d0e8), hex(0xff5a7a),
     0.25, 0.26, 0.05, true, 0.68, 0.09},
};

// True for RUBY, JADE, VOLTA and AMBER. For these, the index minus one (0 to 3) is the number
// passed to partColour, and the same numbering is used for the emblems on the headband and the
// suits.
bool isPart(int who) { return who >= RUBY && who <= AMBER; }

// ---- Head ----

void facePath(cairo_t* cr, double chin) {
    // Starts at the left temple and runs down the cheek to the chin. The chin's corners sit at x
    // ±(0.05 + chin), y 0.56, with its lowest controls at 0.63. The path then climbs the right
    // cheek and crosses the crown at y -0.64. Example: Kai's chin of 0.12 puts the chin corners at
    // x ±0.17.
    cairo_move_to(cr, -0.47, -0.12);
    cairo_curve_to(cr, -0.48, 0.16, -0.38, 0.40, -0.05 - chin, 0.56);
    cairo_curve_to(cr, -chin * 0.6, 0.63, chin * 0.6, 0.63, 0.05 + chin, 0.56);
    cairo_curve_to(cr, 0.38, 0.40, 0.48, 0.16, 0.47, -0.12);
    cairo_curve_to(cr, 0.47, -0.52, 0.26, -0.64, 0.0, -0.64);
    cairo_curve_to(cr, -0.26, -0.64, -0.47, -0.52, -0.47, -0.12);
    cairo_close_path(cr);
}

// One eye opening, the right one; the left is its mirror. lid 0 is wide open.
void eyeOpening(cairo_t* cr, double w, double h, double lid) {
    // The top edge drops by 0.7 times lid times the height. Example: Kai (h 0.23, lid 0.08) gives
    // a top of -0.143 + 0.013 = -0.130; the commander (h 0.13, lid 0.35) gives -0.049, a
    // heavy-lidded eye. Only the right-hand form is drawn here; the caller mirrors it.
    double top = -0.62 * h + lid * h * 0.7;
    cairo_move_to(cr, -w / 2, 0.1 * h);
    cairo_curve_to(cr, -w * 0.38, top, w * 0.3, top - 0.02 * h, w / 2, -0.1 * h);
    cairo_curve_to(cr, w * 0.46, 0.48 * h, -w * 0.3, 0.56 * h, -w / 2, 0.1 * h);
    cairo_close_path(cr);
}

// Per-head adjustments that featuresOf works out from the character and the expression; head
// passes them to eye and brow.
struct Features {
    double look = 0;      // iris shift, in eye widths
    double browIn = 0;    // inner ends of the brows down (+) or up (-)
    bool sparkle = false;
};

// Draws in a frame centred on the eye and scaled by side on x, so one set of numbers serves both
// eyes. Every x below is mirrored for the screen-left eye.
void eye(cairo_t* cr, const Look& l, double cx, double cy, int side, bool closed, const Features& ft) {
    const double w = l.eyeW, h = l.eyeH;
    // The lashes use the hair's line colour, pushed further toward DEEP.
    RGB lash = mix(lineOf(l.hair), DEEP, 0.5);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, side, 1);
    // This early return has to restore the save made above before it leaves.
    if (closed) {
        // A happy closed eye: an arch with lashes at its outer end.
        cairo_move_to(cr, -w / 2, 0.08 * h);
        cairo_curve_to(cr, -w * 0.2, -0.3 * h, w * 0.25, -0.3 * h, w / 2, 0.05 * h);
        stroke(cr, lash, 0.035);
        cairo_restore(cr);
        return;
    }
    // The opening is filled with a vertical gradient for the white. It is then reused as a clip so
    // the iris, pupil and lid shadow cannot spill outside it.
    const Shape opening = [&](cairo_t* c) { eyeOpening(c, w, h, l.lid); };
    opening(cr);
    linear(cr, 0, -h / 2, 0, h / 2, hex(0xc8d0e4), WHITE);
    cairo_fill(cr);
    cairo_save(cr);
    opening(cr);
    cairo_clip(cr);
    // Because the frame is mirrored, look times side cancels the mirror, so on screen both irises
    // shift the same way by look times the eye width. Example: Jade's look of 0.06 with eyeW 0.25
    // moves both 0.015 units to screen right. The 0.03 base term, mirrored, nudges each iris
    // toward its outer corner.
    const double ix = (0.03 + ft.look * side) * w, iy = 0.06 * h;
    ellipse(cr, ix, iy, 0.36 * w, 0.52 * h);
    linear(cr, 0, iy - 0.5 * h, 0, iy + 0.5 * h, darken(l.eyes, 0.62), lighten(l.eyes, 0.28));
    cairo_fill_preserve(cr);
    // The iris outline takes a 0.5-pixel floor rather than 0.9, so it does not swamp small eyes.
    stroke(cr, darken(l.eyes, 0.65), 0.022, 1.0, 0.5);
    // A lighter crescent low in the iris, then the pupil a little above the iris centre.
    ellipse(cr, ix, iy + 0.18 * h, 0.22 * w, 0.22 * h);
    setColour(cr, lighten(l.eyes, 0.45), 0.55);
    cairo_fill(cr);
    ellipse(cr, ix, iy - 0.02 * h, 0.15 * w, 0.25 * h);
    setColour(cr, darken(l.eyes, 0.82));
    cairo_fill(cr);
    // The upper lid's shadow across the top of the eye.
    cairo_rectangle(cr, -w, -h, 2 * w, h);
    linear(cr, 0, -0.6 * h, 0, 0.1 * h, shadeOf(l.eyes), shadeOf(l.eyes), 0.55, 0);
    cairo_fill(cr);
    // Highlights: a big one up toward the light, a small one below.
    ellipse(cr, ix - 0.12 * w * side, iy - 0.2 * h, 0.12 * w, 0.14 * h);
    setColour(cr, WHITE);
    cairo_fill(cr);
    cairo_arc(cr, ix + 0.12 * w * side, iy + 0.22 * h, 0.055 * w, 0, 2 * M_PI);
    setColour(cr, WHITE, 0.85);
    cairo_fill(cr);
    if (ft.sparkle) {
        // A four-pointed star. The same times-side correction places the sparkle on the same
        // screen side in both eyes.
        star(cr, ix + 0.1 * w * side, iy - 0.05 * h, 0.13 * w, 0.035 * w, 4, 0);
        setColour(cr, WHITE, 0.9);
        cairo_fill(cr);
    }
    // Ends the clip. The lash line and lower lid are drawn over the edge of the opening, still in
    // the mirrored frame.
    cairo_restore(cr);
    // The lash line, heavier at the outer corner, and the lower lid.
    const double top = -0.62 * h + l.lid * h * 0.7;
    cairo_move_to(cr, -w / 2, 0.1 * h);
    cairo_curve_to(cr, -w * 0.38, top, w * 0.3, top - 0.02 * h, w / 2, -0.1 * h);
    stroke(cr, lash, 0.03);
    // A second, heavier stroke along the outer half of the lid makes the lash line thicken toward
    // the outer corner.
    cairo_move_to(cr, -w * 0.05, top * 0.88);
    cairo_curve_to(cr, w * 0.2, top - 0.02 * h, w * 0.42, top * 0.7, w * 0.56, -0.14 * h);
    stroke(cr, lash, 0.05);
    if (l.lashes) {
        polygon(cr, {{w * 0.44, -0.16 * h}, {w * 0.66, -0.3 * h}, {w * 0.54, -0.06 * h}});
        setColour(cr, lash);
        cairo_fill(cr);
    }
    cairo_move_to(cr, w * 0.46, 0.2 * h);
    cairo_curve_to(cr, w * 0.3, 0.52 * h, -w * 0.1, 0.56 * h, -w * 0.25, 0.45 * h);
    // The lower lid is a faint skin line, drawn at 0.7 alpha with a 0.5-pixel floor.
    stroke(cr, lineOf(l.skin), 0.014, 0.7, 0.5);
    cairo_restore(cr);
}

void brow(cairo_t* cr, const Look& l, double cx, double cy, int side, double innerDown) {
    const double w = l.eyeW, h = std::max(l.eyeH, 0.2);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, side, 1);
    const double inner = -0.8 * h + innerDown, outer = -0.86 * h - innerDown * 0.3;
    cairo_move_to(cr, -w * 0.42, inner);
    cairo_curve_to(cr, -w * 0.1, outer - 0.06, w * 0.3, outer - 0.05, w * 0.58, outer + 0.03);
    stroke(cr, darken(l.hair, 0.3), 0.032);
    cairo_restore(cr);
}

// An open mouth: a gently curved upper lip from -half to half at top, a rounder lower one to bottom.
Shape lips(double half, double top, double bottom) {
    // The values are captured by copy, so the returned shape is still valid after lips returns;
    // mouth calls it up to three times. The upper lip dips 0.02 in the middle, and the lower lip's
    // controls at 0.78 of the half width round off its bottom.
    return [=](cairo_t* c) {
        cairo_move_to(c, -half, top);
        cairo_curve_to(c, -half / 3, top + 0.02, half / 3, top + 0.02, half, top);
        cairo_curve_to(c, half * 0.78, bottom, -half * 0.78, bottom, -half, top);
        cairo_close_path(c);
    };
}

// Mouths sit around y 0.42 to 0.57, between the nose stroke (0.28 to 0.34) and the chin at 0.62.
void mouth(cairo_t* cr, const Look& l, Face f) {
    const RGB lip = lineOf(l.skin);
    const RGB inside = hex(0x6a1c2c), tongue = hex(0xe8707c);
    // For open mouths: fill the inside, then clip to it and add the tongue low at y 0.56 and, if
    // asked, a band of teeth from y 0.3 to 0.445, so only the part within the lips shows. The fang
    // is drawn after the clip ends, so it can hang below the lip line. The outline goes last, over
    // everything.
    auto open = [&](const Shape& shape, bool teeth, bool fang) {
        shape(cr);
        setColour(cr, inside);
        cairo_fill(cr);
        cairo_save(cr);
        shape(cr);
        cairo_clip(cr);
        ellipse(cr, 0, 0.56, 0.07, 0.05);
        setColour(cr, tongue);
        cairo_fill(cr);
        if (teeth) {
            cairo_rectangle(cr, -0.2, 0.3, 0.4, 0.145);
            setColour(cr, WHITE);
            cairo_fill(cr);
        }
        cairo_restore(cr);
        if (fang) {
            polygon(cr, {{0.035, 0.44}, {0.065, 0.44}, {0.05, 0.475}});
            setColour(cr, WHITE);
            cairo_fill(cr);
        }
        shape(cr);
        stroke(cr, lip, 0.018);
    };
    // smile and closed share one mouth, and grin and wink share another; head handles the eyes for
    // closed and wink. determined, smirk and calm are single strokes with no inside.
    switch (f) {
        case Face::talk: open(lips(0.06, 0.44, 0.52), false, false); break;
        case Face::smile:
        case Face::closed: open(lips(0.09, 0.43, 0.55), true, false); break;
        case Face::grin:
        case Face::wink: open(lips(0.12, 0.42, 0.57), true, true); break;
        case Face::shout:
            open([](cairo_t* c) { ellipse(c, 0, 0.48, 0.08, 0.075); }, true, false);
            break;
        case Face::determined:
            cairo_move_to(cr, -0.065, 0.455);
            cairo_curve_to(cr, -0.02, 0.445, 0.02, 0.445, 0.065, 0.458);
            stroke(cr, lip, 0.02);
            break;
        case Face::smirk:
            cairo_move_to(cr, -0.06, 0.455);
            cairo_curve_to(cr, -0.01, 0.465, 0.04, 0.455, 0.08, 0.425);
            stroke(cr, lip, 0.02);
            break;
        case Face::calm:
            cairo_move_to(cr, -0.065, 0.44);
            cairo_curve_to(cr, -0.03, 0.475, 0.03, 0.475, 0.065, 0.44);
            stroke(cr, lip, 0.02);
            break;
    }
}

// ---- Hair, behind and in front of the face ----

void backHairPath(cairo_t* cr, int who) {
    // Drawn by head before the face, so only its edges show around the head. Any who not listed,
    // including OPERATOR, falls to the bob. The spiky kinds use locks with more curl for wilder
    // hair: the default bend of 0.12 for Kai, 0.16 for Ruby and 0.22 for Amber.
    switch (who) {
        case KAI:
            locks(cr, {{-0.5, 0.32}, {-0.62, 0.06}, {-0.56, -0.04}, {-0.7, -0.28}, {-0.56, -0.4}, {-0.64, -0.64},
                       {-0.38, -0.66}, {-0.36, -0.88}, {-0.12, -0.76}, {0.06, -0.94}, {0.2, -0.75}, {0.46, -0.84},
                       {0.48, -0.6}, {0.72, -0.52}, {0.58, -0.32}, {0.7, -0.08}, {0.56, 0.04}, {0.54, 0.3}});
            break;
        case RUBY:  // flames swept up and back
            locks(cr, {{-0.52, 0.3}, {-0.66, 0.1}, {-0.6, -0.02}, {-0.82, -0.2}, {-0.62, -0.34}, {-0.8, -0.62},
                       {-0.46, -0.62}, {-0.5, -0.98}, {-0.2, -0.74}, {-0.04, -1.1}, {0.14, -0.76}, {0.44, -1.02},
                       {0.42, -0.66}, {0.8, -0.7}, {0.58, -0.4}, {0.84, -0.26}, {0.6, -0.12}, {0.72, 0.08},
                       {0.54, 0.3}},
                  0.16);
            break;
        // Jade's curtain runs down to y 2.6, far below the chin. That is why head skips her back
        // hair and the body painters draw it first.
        case JADE:  // a long straight curtain with a clean cut
            cairo_move_to(cr, -0.56, -0.2);
            cairo_curve_to(cr, -0.6, -0.72, 0.6, -0.72, 0.56, -0.2);
            cairo_curve_to(cr, 0.6, 0.6, 0.62, 1.4, 0.66, 2.6);
            cairo_line_to(cr, -0.66, 2.6);
            cairo_curve_to(cr, -0.62, 1.4, -0.6, 0.6, -0.56, -0.2);
            cairo_close_path(cr);
            break;
        case VOLTA:
            cairo_arc(cr, 0, -0.14, 0.56, 0, 2 * M_PI);
            break;
        case AMBER:  // thick and tousled
            locks(cr, {{-0.58, 0.3}, {-0.7, 0.02}, {-0.64, -0.12}, {-0.78, -0.36}, {-0.58, -0.5}, {-0.6, -0.76},
                       {-0.32, -0.76}, {-0.18, -0.94}, {0.06, -0.8}, {0.3, -0.92}, {0.42, -0.72}, {0.7, -0.7},
                       {0.62, -0.46}, {0.8, -0.3}, {0.64, -0.12}, {0.72, 0.06}, {0.58, 0.3}},
                  0.22);
            break;
        case COMMANDER:
            cairo_move_to(cr, -0.5, 0.12);
            cairo_curve_to(cr, -0.56, -0.5, 0.56, -0.5, 0.5, 0.12);
            cairo_close_path(cr);
            break;
        default:  // the operator's bob
            cairo_move_to(cr, -0.6, 0.52);
            cairo_curve_to(cr, -0.72, -0.2, -0.52, -0.76, 0, -0.76);
            cairo_curve_to(cr, 0.52, -0.76, 0.72, -0.2, 0.6, 0.52);
            cairo_curve_to(cr, 0.4, 0.6, 0.3, 0.5, 0.26, 0.4);
            cairo_line_to(cr, -0.26, 0.4);
            cairo_curve_to(cr, -0.3, 0.5, -0.4, 0.6, -0.6, 0.52);
            cairo_close_path(cr);
            break;
    }
}

// The crown and the fringe over the forehead.
void frontHairPath(cairo_t* cr, int who) {
    // crown traces from the left side at height side, over the top, to the right side at the same
    // height. Each fringe then zigzags back from right to left with lockTo, alternating its bends,
    // and close_path returns to the crown's start. head uses the same path twice: shifted, as the
    // shadow on the forehead, and in place, as the hair itself.
    auto crown = [cr](double side) {
        cairo_move_to(cr, -0.5, side);
        cairo_curve_to(cr, -0.54, -0.56, -0.26, -0.72, 0.02, -0.71);
        cairo_curve_to(cr, 0.3, -0.71, 0.56, -0.52, 0.51, side);
    };
    switch (who) {
        case KAI:
            crown(0.02);
            lockTo(cr, 0.46, 0.2, -0.06);
            lockTo(cr, 0.38, -0.14, 0.04);
            lockTo(cr, 0.3, 0.0, -0.08);
            lockTo(cr, 0.18, -0.22, 0.05);
            lockTo(cr, 0.1, -0.02, -0.08);
            lockTo(cr, -0.02, -0.24, 0.05);
            lockTo(cr, -0.12, -0.04, -0.08);
            lockTo(cr, -0.24, -0.2, 0.05);
            lockTo(cr, -0.34, 0.0, -0.08);
            lockTo(cr, -0.42, -0.12, 0.05);
            lockTo(cr, -0.52, 0.22, -0.06);
            cairo_close_path(cr);
            break;
        case RUBY:
            crown(0.0);
            lockTo(cr, 0.48, 0.16, -0.08);
            lockTo(cr, 0.36, -0.1, 0.05);
            lockTo(cr, 0.26, 0.02, -0.1);
            lockTo(cr, 0.14, -0.2, 0.05);
            lockTo(cr, 0.02, -0.04, -0.1);
            lockTo(cr, -0.08, -0.22, 0.05);
            lockTo(cr, -0.22, -0.02, -0.1);
            lockTo(cr, -0.3, -0.18, 0.05);
            lockTo(cr, -0.44, 0.06, -0.1);
            lockTo(cr, -0.46, -0.06, 0.05);
            lockTo(cr, -0.54, 0.2, -0.06);
            cairo_close_path(cr);
            break;
        case JADE:  // a straight fringe and two straight side locks to the chin
            cairo_move_to(cr, -0.56, 0.7);
            cairo_line_to(cr, -0.56, -0.1);
            cairo_curve_to(cr, -0.58, -0.6, -0.28, -0.73, 0.0, -0.73);
            cairo_curve_to(cr, 0.28, -0.73, 0.58, -0.6, 0.56, -0.1);
            cairo_line_to(cr, 0.56, 0.7);
            cairo_line_to(cr, 0.38, 0.72);
            cairo_curve_to(cr, 0.4, 0.4, 0.42, 0.1, 0.4, -0.04);
            cairo_line_to(cr, 0.2, -0.02);
            cairo_line_to(cr, 0.12, -0.05);
            cairo_line_to(cr, -0.02, -0.03);
            cairo_line_to(cr, -0.14, -0.05);
            cairo_line_to(cr, -0.28, -0.02);
            cairo_line_to(cr, -0.4, -0.04);
            cairo_curve_to(cr, -0.42, 0.1, -0.4, 0.4, -0.38, 0.72);
            cairo_close_path(cr);
            break;
        case VOLTA:  // fluffy, parted by a zigzag, with a bolt of an antenna lock
            crown(0.04);
            lockTo(cr, 0.44, 0.16, -0.08);
            lockTo(cr, 0.34, -0.06, 0.06);
            lockTo(cr, 0.24, 0.04, -0.1);
            lockTo(cr, 0.12, -0.16, 0.05);
            lockTo(cr, 0.06, -0.02, -0.08);
            lockTo(cr, -0.04, -0.18, 0.02);
            lockTo(cr, -0.1, -0.02, -0.08);
            lockTo(cr, -0.22, -0.14, 0.05);
            lockTo(cr, -0.32, 0.04, -0.1);
            lockTo(cr, -0.42, -0.08, 0.05);
            lockTo(cr, -0.52, 0.2, -0.08);
            cairo_close_path(cr);
            // The antenna is a separate closed polygon added to the same path, so cel fills and
            // outlines it together with the fringe.
            polygon(cr, {{-0.02, -0.68}, {-0.12, -0.92}, {0.0, -0.9}, {-0.06, -1.08}, {0.12, -0.86}, {0.02, -0.86},
                         {0.1, -0.7}});
            break;
        case AMBER:  // swept to one side under the headband
            crown(0.06);
            lockTo(cr, 0.46, 0.12, -0.06);
            lockTo(cr, 0.3, -0.16, 0.06);
            lockTo(cr, 0.16, 0.02, -0.12);
            lockTo(cr, 0.0, -0.2, 0.06);
            lockTo(cr, -0.2, -0.06, -0.14);
            lockTo(cr, -0.32, -0.2, 0.06);
            lockTo(cr, -0.52, 0.1, -0.1);
            cairo_close_path(cr);
            break;
        case COMMANDER:
            // The commander gets only two sideburns here; the cap from accessories covers the top
            // of the head.
            cairo_move_to(cr, -0.49, 0.16);
            cairo_line_to(cr, -0.5, -0.2);
            cairo_line_to(cr, -0.38, -0.26);
            cairo_line_to(cr, -0.42, 0.04);
            cairo_close_path(cr);
            cairo_move_to(cr, 0.49, 0.16);
            cairo_line_to(cr, 0.5, -0.2);
            cairo_line_to(cr, 0.38, -0.26);
            cairo_line_to(cr, 0.42, 0.04);
            cairo_close_path(cr);
            break;
        default:  // the operator: a soft fringe
            crown(0.1);
            lockTo(cr, 0.42, 0.06, -0.08);
            lockTo(cr, 0.28, -0.1, 0.05);
            lockTo(cr, 0.14, 0.0, -0.1);
            lockTo(cr, 0.0, -0.14, 0.05);
            lockTo(cr, -0.16, -0.02, -0.1);
            lockTo(cr, -0.3, -0.12, 0.05);
            lockTo(cr, -0.46, 0.06, -0.1);
            lockTo(cr, -0.5, 0.3, -0.04);
            cairo_close_path(cr);
            break;
    }
}

// The band of light across the crown and a few strands.
void hairShine(cairo_t* cr, const Shape& hair, RGB col, double cy = -0.12, double r = 0.46) {
    // Clipped to the hair. The arc runs from 1.1 pi to 1.72 pi, the upper left where the light
    // falls. These strokes pass a 0-pixel floor, so they thin freely at small sizes instead of
    // being widened.
    cairo_save(cr);
    hair(cr);
    cairo_clip(cr);
    cairo_arc(cr, 0, cy, r, M_PI * 1.1, M_PI * 1.72);
    stroke(cr, lighten(col, 0.55), 0.07, 0.55, 0);
    // Seven strands hang from points along the same arc, at angles from 1.15 pi to 1.63 pi in
    // steps of 0.08 pi. Odd strands are 0.1 long and even ones 0.07, and the 1.02 factor on x
    // splays them slightly outward.
    for (int k = 0; k < 7; ++k) {
        double a = M_PI * (1.15 + 0.08 * k);
        double x = r * std::cos(a), y = cy + r * std::sin(a);
        cairo_move_to(cr, x, y + 0.02);
        cairo_line_to(cr, x * 1.02, y + 0.09 + 0.03 * (k % 2));
        stroke(cr, lighten(col, 0.5), 0.018, 0.5, 0);
    }
    cairo_restore(cr);
}

// Volta's twin tails, ending in bolts.
void twinTail(cairo_t* cr, int side) {
    // Drawn for side 1 and mirrored by the scale for side -1. After one lockTo, the bolt end is a
    // run of straight segments.
    cairo_save(cr);
    cairo_scale(cr, side, 1);
    cairo_move_to(cr, 0.36, -0.56);
    cairo_curve_to(cr, 0.76, -0.72, 1.02, -0.36, 0.98, 0.1);
    lockTo(cr, 0.86, 0.42, -0.05);
    cairo_line_to(cr, 0.98, 0.5);
    cairo_line_to(cr, 0.82, 0.78);
    cairo_line_to(cr, 0.9, 0.8);
    cairo_line_to(cr, 0.66, 1.12);
    cairo_line_to(cr, 0.72, 0.76);
    cairo_line_to(cr, 0.62, 0.74);
    cairo_curve_to(cr, 0.7, 0.3, 0.74, -0.14, 0.46, -0.34);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// Amber's drill ringlets: coils that narrow as they fall, each tucked under the one above.
void drillCurl(cairo_t* cr, int side, RGB hair) {
    // The tip goes first and the coils follow from the lowest up, so each coil covers the top of
    // the one below. Coil k sits at y 0.1 + 0.22 k with shrinking radii: k 0 is 0.2 by 0.14 at y
    // 0.1, and k 4 is 0.096 by 0.1 at y 0.98. That lowest coil's bottom edge, at 1.08, meets the
    // top of the tip.
    constexpr int COILS = 5;
    const double x = side * 0.56;
    const Shape tip = [x](cairo_t* c) { polygon(c, {{x - 0.07, 1.08}, {x + 0.07, 1.08}, {x + 0.01, 1.3}}); };
    cel(cr, tip, hair, 0.018, {0.02, 0.02});
    for (int k = COILS - 1; k >= 0; --k) {
        const double cy = 0.1 + 0.22 * k, rx = 0.2 - 0.026 * k, ry = 0.14 - 0.01 * k;
        const Shape coil = [=](cairo_t* c) {
            cairo_save(c);
            cairo_translate(c, x, cy);
            cairo_rotate(c, side * -0.32);
            ellipse(c, 0, 0, rx, ry);
            cairo_restore(c);
        };
        // Both the tilt above and this shadow offset flip with side, so the two curls lean and
        // shade in mirror image, with the shade on each curl's outer edge.
        cel(cr, coil, hair, 0.02, {0.03 * side, 0.04});
        sheen(cr, coil, x - side * rx * 0.3, cy - ry * 0.35, rx * 0.55, ry * 0.3, 0.6);
    }
}

// The part characters' ear units: white shells with a fin in the part's colour.
void earUnit(cairo_t* cr, int side, RGB accent, RGB partCol) {
    // Mirrored by side like the eyes. The fin is painted first so the shell overlaps its base, and
    // the lamp on the shell gets a glow in the accent colour.
    cairo_save(cr);
    cairo_scale(cr, side, 1);
    Shape fin = [](cairo_t* c) { polygon(c, {{0.48, -0.02}, {0.74, -0.34}, {0.66, -0.02}, {0.56, 0.14}}); };
    cel(cr, fin, partCol, 0.018);
    Shape shell = [](cairo_t* c) { roundRect(c, 0.42, -0.04, 0.16, 0.32, 0.07); };
    cel(cr, shell, hex(0xe8ecf4), 0.018, {0.02, 0.03});
    cairo_arc(cr, 0.5, 0.12, 0.035, 0, 2 * M_PI);
    setColour(cr, accent);
    cairo_fill(cr);
    glow(cr, 0.5, 0.12, 0.08, accent, 0.6);
    cairo_restore(cr);
}

// head draws these last, over the hair and face, in head units. Any who not listed gets the
// headset.
void accessories(cairo_t* cr, int who, const Look& l) {
    switch (who) {
        case KAI: {  // an earpiece with a small microphone
            Shape piece = [](cairo_t* c) { roundRect(c, -0.56, 0.0, 0.12, 0.26, 0.05); };
            cel(cr, piece, hex(0x3a4256), 0.016);
            cairo_move_to(cr, -0.5, 0.24);
            cairo_curve_to(cr, -0.46, 0.42, -0.36, 0.48, -0.22, 0.5);
            stroke(cr, hex(0x3a4256), 0.022);
            cairo_arc(cr, -0.22, 0.5, 0.03, 0, 2 * M_PI);
            setColour(cr, l.accent);
            cairo_fill(cr);
            break;
        }
        case RUBY: {  // goggles pushed up on the forehead
            cairo_move_to(cr, -0.54, -0.32);
            cairo_curve_to(cr, -0.3, -0.46, 0.3, -0.46, 0.54, -0.32);
            stroke(cr, hex(0x2a2a34), 0.07);
            for (int k = -1; k <= 1; k += 2) {
                Shape lens = [k](cairo_t* c) { ellipse(c, k * 0.17, -0.43, 0.14, 0.11); };
                cel(cr, lens, hex(0xb8c0cc), 0.02);
                ellipse(cr, k * 0.17, -0.43, 0.1, 0.075);
                // glassFill gets the lens ellipse as the current path, plus a rectangle for its
                // gradient. new_path then clears the current path so the highlight ellipse starts
                // on its own.
                glassFill(cr, hex(0xff9a2a), k * 0.17 - 0.1, -0.5, k * 0.17 + 0.1, -0.36);
                cairo_new_path(cr);
                ellipse(cr, k * 0.17 - 0.03, -0.46, 0.035, 0.022);
                setColour(cr, WHITE, 0.85);
                cairo_fill(cr);
            }
            break;
        }
        case JADE: {  // a targeting lens over her right eye, and a needle hairpin
            cairo_move_to(cr, 0.48, 0.14);
            cairo_line_to(cr, 0.34, 0.08);
            stroke(cr, hex(0xc8d4dc), 0.025);
            Shape lens = [](cairo_t* c) { roundRect(c, 0.06, 0.02, 0.32, 0.22, 0.06); };
            cairo_save(cr);
            lens(cr);
            setColour(cr, l.accent, 0.28);
            cairo_fill_preserve(cr);
            stroke(cr, hex(0xd8e4ea), 0.018);
            cairo_move_to(cr, 0.1, 0.07);
            cairo_line_to(cr, 0.2, 0.05);
            stroke(cr, WHITE, 0.015, 0.8);
            cairo_restore(cr);
            cairo_move_to(cr, -0.46, -0.42);
            cairo_line_to(cr, -0.12, -0.56);
            stroke(cr, hex(0xdfe6ee), 0.03);
            polygon(cr, {{-0.12, -0.56}, {-0.02, -0.6}, {-0.13, -0.52}});
            setColour(cr, hex(0xdfe6ee));
            cairo_fill(cr);
            cairo_arc(cr, -0.44, -0.43, 0.045, 0, 2 * M_PI);
            setColour(cr, l.accent);
            cairo_fill(cr);
            break;
        }
        case VOLTA:  // bolt clips where the tails are tied
            for (int k = -1; k <= 1; k += 2) {
                cairo_save(cr);
                cairo_translate(cr, k * 0.42, -0.5);
                cairo_scale(cr, 0.16, 0.16);
                Shape bolt = [](cairo_t* c) {
                    polygon(c, {{0.2, -1}, {-0.6, 0.15}, {-0.05, 0.15}, {-0.3, 1}, {0.6, -0.2}, {0.05, -0.2}});
                };
                cel(cr, bolt, l.accent, 0.12, {0.1, 0.1});
                cairo_restore(cr);
            }
            break;
        case AMBER: {  // a work headband with a plate
            cairo_move_to(cr, -0.54, -0.22);
            cairo_curve_to(cr, -0.3, -0.4, 0.3, -0.4, 0.54, -0.22);
            stroke(cr, hex(0x2c303a), 0.09);
            Shape plate = [](cairo_t* c) { roundRect(c, -0.16, -0.44, 0.32, 0.14, 0.04); };
            cel(cr, plate, hex(0xb8c0cc), 0.018, {0.02, 0.03});
            // Emblem 3 matches Amber's index minus one.
            emblem(cr, 3, 0, -0.37, 0.055);
            break;
        }
        case COMMANDER: {  // the peaked cap
            Shape cap = [](cairo_t* c) {
                cairo_move_to(c, -0.56, -0.2);
                cairo_curve_to(c, -0.66, -0.7, -0.4, -0.86, 0, -0.86);
                cairo_curve_to(c, 0.4, -0.86, 0.66, -0.7, 0.56, -0.2);
                cairo_close_path(c);
            };
            cel(cr, cap, l.suit, 0.022);
            Shape band = [](cairo_t* c) { roundRect(c, -0.55, -0.34, 1.1, 0.13, 0.03); };
            cel(cr, band, hex(0x10182c), 0.018);
            Shape peak = [](cairo_t* c) {
                cairo_move_to(c, -0.5, -0.22);
                cairo_curve_to(c, -0.2, -0.1, 0.2, -0.1, 0.5, -0.22);
                cairo_curve_to(c, 0.3, -0.26, -0.3, -0.26, -0.5, -0.22);
                cairo_close_path(c);
            };
            cel(cr, peak, hex(0x1a1e28), 0.018);
            // A five-pointed star with its first point straight up at -pi/2, filled in trim and
            // outlined in the trim's line colour.
            star(cr, 0, -0.52, 0.12, 0.05, 5, -M_PI / 2);
            setColour(cr, l.trim);
            cairo_fill_preserve(cr);
            stroke(cr, lineOf(l.trim), 0.012);
            // The moustache.
            Shape tache = [](cairo_t* c) {
                cairo_move_to(c, 0, 0.37);
                cairo_curve_to(c, 0.08, 0.33, 0.18, 0.36, 0.2, 0.44);
                cairo_curve_to(c, 0.12, 0.41, 0.05, 0.42, 0, 0.41);
                cairo_curve_to(c, -0.05, 0.42, -0.12, 0.41, -0.2, 0.44);
                cairo_curve_to(c, -0.18, 0.36, -0.08, 0.33, 0, 0.37);
                cairo_close_path(c);
            };
            // The moustache belongs to the cap's case and is drawn after the mouth, so it covers
            // the mouth's top.
            cel(cr, tache, l.hair, 0.016, {0.02, 0.02});
            break;
        }
        default: {  // the operator's headset
            cairo_arc(cr, 0, -0.12, 0.6, M_PI * 1.02, M_PI * 1.98);
            stroke(cr, hex(0x2c3044), 0.06);
            Shape cup = [](cairo_t* c) { roundRect(c, -0.66, -0.04, 0.18, 0.3, 0.07); };
            cel(cr, cup, hex(0x3a4058), 0.018);
            cairo_move_to(cr, -0.58, 0.22);
            cairo_curve_to(cr, -0.56, 0.44, -0.4, 0.5, -0.2, 0.48);
            stroke(cr, hex(0x2c3044), 0.025);
            cairo_arc(cr, -0.18, 0.48, 0.035, 0, 2 * M_PI);
            setColour(cr, l.accent);
            cairo_fill(cr);
            break;
        }
    }
}

// The rules run in order and later ones win. Example: Amber and the commander start every face
// with browIn 0.05, but a smile or grin resets it to -0.02; a shout gives 0.07 to anyone. sparkle
// and look depend only on the character.
Features featuresOf(int who, Face f) {
    Features ft;
    if (who == VOLTA) ft.sparkle = true;
    if (f == Face::determined || who == AMBER || who == COMMANDER) ft.browIn = 0.05;
    if (f == Face::shout) ft.browIn = 0.07;
    if (f == Face::smile || f == Face::grin) ft.browIn = -0.02;
    if (who == JADE) ft.look = 0.06;
    return ft;
}

// The whole head at the origin.
void head(cairo_t* cr, int who, Face f) {
    // Layers run from back to front: back hair, Volta's tails, plain ears for characters who are
    // not parts, the face, blush and freckles, the fringe's shadow, eyes and brows, nose and
    // mouth, ear units, the fringe itself with its shine, Amber's curls, and finally the
    // accessories. Reordering the steps changes what covers what.
    const Look& l = LOOKS[who];
    const Features ft = featuresOf(who, f);
    // Jade's hair falls behind her whole body: whoever draws the body draws it first.
    const Shape back = [who](cairo_t* c) { backHairPath(c, who); };
    // The back hair is a notch darker than the fringe so the two layers read apart.
    if (who != JADE) cel(cr, back, darken(l.hair, 0.12), 0.022, {0.05, 0.04});
    if (who == VOLTA) {
        for (int side = -1; side <= 1; side += 2) {
            const Shape tail = [side](cairo_t* c) { twinTail(c, side); };
            cel(cr, tail, l.hair, 0.022, {0.06 * side, 0.05});
            sheen(cr, tail, side * 0.86, -0.2, 0.1, 0.3, 0.35);
        }
    }
    // Only Kai, the commander and the operator get plain ears. The part characters get ear units
    // later, drawn over the face.
    if (!isPart(who)) {
        for (int side = -1; side <= 1; side += 2) {
            const Shape ear = [side](cairo_t* c) { ellipse(c, side * 0.47, 0.14, 0.08, 0.13); };
            cel(cr, ear, l.skin, 0.018, {0.02, 0.03});
        }
    }
    const Shape face = [&l](cairo_t* c) { facePath(c, l.chin); };
    cel(cr, face, l.skin, 0.022, {0.07, 0.04});
    // Blush, and the shadow the fringe casts on the forehead.
    if (who != KAI && who != COMMANDER) {
        // Blush on both cheeks for everyone except Kai and the commander.
        for (int side = -1; side <= 1; side += 2) glowEllipse(cr, side * 0.27, 0.34, 0.1, 0.045, hex(0xff5a6a), 0.35);
    }
    if (who == RUBY) {
        for (int side = -1; side <= 1; side += 2) {
            for (int k = 0; k < 3; ++k) {
                cairo_arc(cr, side * (0.22 + 0.05 * k), 0.32 + 0.02 * (k % 2), 0.011, 0, 2 * M_PI);
                setColour(cr, hex(0xc86a4a), 0.8);
                cairo_fill(cr);
            }
        }
    }
    // The fringe shape, clipped to the face and moved 0.03 right and 0.07 down, is filled in the
    // skin's shade to make the shadow it casts. It is laid before the eyes so they stay on top of
    // it.
    const Shape front = [who](cairo_t* c) { frontHairPath(c, who); };
    cairo_save(cr);
    face(cr);
    cairo_clip(cr);
    cairo_translate(cr, 0.03, 0.07);
    front(cr);
    setColour(cr, shadeOf(l.skin), 0.8);
    cairo_fill(cr);
    cairo_restore(cr);
    // Features.
    const bool closed = f == Face::closed;
    for (int side = -1; side <= 1; side += 2) {
        // wink shuts only the side 1 eye, the one on screen right; closed shuts both.
        const bool shut = closed || (f == Face::wink && side == 1);
        eye(cr, l, side * 0.205, 0.15, side, shut, ft);
        brow(cr, l, side * 0.205, 0.15, side, ft.browIn);
    }
    // The nose is a short slanting stroke at 0.55 alpha.
    cairo_move_to(cr, 0.018, 0.28);
    cairo_line_to(cr, -0.004, 0.34);
    stroke(cr, lineOf(l.skin), 0.016, 0.55, 0.5);
    mouth(cr, l, f);
    if (isPart(who)) {
        // partColour(who - 1) maps Ruby to 0 through Amber to 3.
        for (int side = -1; side <= 1; side += 2) earUnit(cr, side, l.accent, partColour(who - 1));
    }
    // The fringe is painted over the eyes and brows, so a low fringe can hide the brows.
    cel(cr, front, l.hair, 0.022, {0.05, 0.06});
    // Jade's shine arc is set higher and wider (centre -0.16, radius 0.5), following her taller
    // crown.
    hairShine(cr, front, l.hair, who == JADE ? -0.16 : -0.12, who == JADE ? 0.5 : 0.44);
    if (who == AMBER) {
        for (int side = -1; side <= 1; side += 2) drillCurl(cr, side, l.hair);
    }
    accessories(cr, who, l);
}

// ---- Body ----

constexpr double NECK_Y = 0.86;

// The torso from the shoulders down to y = bottom; hips flare for a standing figure.
void torsoPath(cairo_t* cr, const Look& l, double bottom, bool waist) {
    // Starts at the left of the neck, drops to the shoulder point (-s, NECK_Y + 0.26), runs down
    // the left side to bottom, crosses, and mirrors back up the right. With waist, the sides pinch
    // to 0.6 s at y 2.3 and flare to 0.7 s at bottom; Kai's s of 0.82 gives a waist half width of
    // 0.49. Without it, the sides bow slightly out and run straight down, for busts that run off
    // the image.
    const double s = l.shoulders;
    cairo_move_to(cr, -0.16, NECK_Y - 0.06);
    cairo_curve_to(cr, -0.3, NECK_Y + 0.08, -s + 0.12, NECK_Y + 0.06, -s, NECK_Y + 0.26);
    if (waist) {
        cairo_curve_to(cr, -s - 0.06, 1.5, -s * 0.66, 1.9, -s * 0.6, 2.3);
        cairo_curve_to(cr, -s * 0.66, 2.5, -s * 0.74, 2.7, -s * 0.7, bottom);
        cairo_line_to(cr, s * 0.7, bottom);
        cairo_curve_to(cr, s * 0.74, 2.7, s * 0.66, 2.5, s * 0.6, 2.3);
        cairo_curve_to(cr, s * 0.66, 1.9, s + 0.06, 1.5, s, NECK_Y + 0.26);
    } else {
        cairo_curve_to(cr, -s - 0.08, 1.4, -s - 0.06, 2.0, -s - 0.02, bottom);
        cairo_line_to(cr, s + 0.02, bottom);
        cairo_curve_to(cr, s + 0.06, 2.0, s + 0.08, 1.4, s, NECK_Y + 0.26);
    }
    cairo_curve_to(cr, s - 0.12, NECK_Y + 0.06, 0.3, NECK_Y + 0.08, 0.16, NECK_Y - 0.06);
    cairo_close_path(cr);
}

// The neck runs from under the jaw (y 0.36) to just below NECK_Y. Its top is hidden by the face
// and its base by the suit, both drawn after it.
void neck(cairo_t* cr, const Look& l) {
    const Shape n = [](cairo_t* c) {
        cairo_move_to(c, -0.14, 0.36);
        cairo_line_to(c, -0.16, NECK_Y + 0.08);
        cairo_line_to(c, 0.16, NECK_Y + 0.08);
        cairo_line_to(c, 0.14, 0.36);
        cairo_close_path(c);
    };
    cel(cr, n, l.skin, 0.02, {0.03, 0});
    cairo_save(cr);
    n(cr);
    cairo_clip(cr);
    // The face outline, moved 0.13 down, is filled in shade and clipped to the neck, giving the
    // shadow under the chin.
    cairo_translate(cr, 0.02, 0.13);
    facePath(cr, l.chin);
    setColour(cr, shadeOf(l.skin));
    cairo_fill(cr);
    cairo_restore(cr);
}

// Creases of cloth: short curved strokes in the shade of the suit.
void folds(cairo_t* cr, RGB suit, std::initializer_list<Pt> starts, double len, double bend) {
    // Each start point gets one stroke that falls len downward, bows sideways by bend and ends at
    // 0.4 of the bend.
    for (Pt p : starts) {
        cairo_move_to(cr, p.x, p.y);
        cairo_curve_to(cr, p.x + bend, p.y + len * 0.3, p.x + bend, p.y + len * 0.7, p.x + bend * 0.4, p.y + len);
        stroke(cr, shadeOf(suit), 0.02, 0.9);
    }
}

// The pads sit on the torso's shoulder points at y NECK_Y + 0.26, pulled 0.04 inward.
void shoulderPad(cairo_t* cr, const Look& l, RGB base, double rx, double ry) {
    for (int side = -1; side <= 1; side += 2) {
        const double x = side * (l.shoulders - 0.04);
        const Shape pad = [=](cairo_t* c) { ellipse(c, x, NECK_Y + 0.26, rx, ry); };
        cel(cr, pad, base, 0.022, {0.04, 0.04});
        sheen(cr, pad, x - 0.06, NECK_Y + 0.18, rx * 0.6, ry * 0.4, 0.5);
    }
}

// The suit over the torso: collar, panels, emblems and creases, by character.
void suit(cairo_t* cr, int who, double bottom, bool waist) {
    // The body is cel-shaded and then kept as a clip for the character's panels and markings.
    // Those can therefore be drawn oversized, down to y 4 and past the shoulders, and still end at
    // the suit's edge. Once the clip ends, collars and shoulder pieces go on top so they can stand
    // out of the outline.
    const Look& l = LOOKS[who];
    const Shape body = [&l, bottom, waist](cairo_t* c) { torsoPath(c, l, bottom, waist); };
    cel(cr, body, l.suit, 0.024, {0.1, 0.04});
    cairo_save(cr);
    body(cr);
    cairo_clip(cr);
    switch (who) {
        case KAI: {
            // Blue side panels, a harness with its buckle, and the squadron patch.
            for (int side = -1; side <= 1; side += 2) {
                // Each panel reaches 0.2 past the shoulder and down to y 4; the clip trims it to
                // the suit.
                const Shape panel = [side, &l](cairo_t* c) {
                    cairo_move_to(c, side * (l.shoulders - 0.1), NECK_Y + 0.2);
                    cairo_line_to(c, side * (l.shoulders + 0.2), NECK_Y + 0.4);
                    cairo_line_to(c, side * (l.shoulders + 0.2), 4);
                    cairo_line_to(c, side * 0.52, 4);
                    cairo_curve_to(c, side * 0.52, 2.0, side * 0.6, 1.4, side * (l.shoulders - 0.1), NECK_Y + 0.2);
                    cairo_close_path(c);
                };
                cel(cr, panel, l.trim, 0.02, {0.05, 0.03});
                // Each harness strap is a wide dark stroke with a thin, lighter stroke just inside
                // it as a highlight. The two straps meet above the buckle at about y 1.6.
                cairo_move_to(cr, side * 0.34, NECK_Y + 0.08);
                cairo_curve_to(cr, side * 0.3, 1.3, side * 0.2, 1.5, side * 0.06, 1.66);
                stroke(cr, hex(0x3a4152), 0.11);
                cairo_move_to(cr, side * 0.32, NECK_Y + 0.1);
                cairo_curve_to(cr, side * 0.28, 1.3, side * 0.18, 1.5, side * 0.05, 1.64);
                stroke(cr, hex(0x6a7488), 0.02, 0.8);
            }
            const Shape buckle = [](cairo_t* c) { roundRect(c, -0.1, 1.6, 0.2, 0.16, 0.04); };
            cel(cr, buckle, hex(0xc8d0dc), 0.016, {0.02, 0.02});
            // The centre strap drops from the buckle to y 4 and is cut off at the hem by the clip.
            cairo_move_to(cr, 0, 1.76);
            cairo_line_to(cr, 0, 4);
            stroke(cr, hex(0x3a4152), 0.1);
            const Shape patch = [](cairo_t* c) { roundRect(c, 0.24, 1.2, 0.2, 0.2, 0.04); };
            cel(cr, patch, l.trim, 0.014, {0.02, 0.02});
            cairo_move_to(cr, 0.28, 1.25);
            cairo_line_to(cr, 0.4, 1.25);
            cairo_line_to(cr, 0.28, 1.35);
            cairo_line_to(cr, 0.4, 1.35);
            stroke(cr, WHITE, 0.025);
            folds(cr, l.suit, {{-0.44, 1.9}, {0.42, 2.0}}, 0.4, -0.05);
            break;
        }
        case RUBY: {
            // An open racing jacket over a white top, with a stripe down each shoulder.
            const Shape top = [](cairo_t* c) {
                // The white top is a wedge widening to y 4; the clip cuts it at the hem.
                polygon(c, {{-0.2, NECK_Y}, {0.2, NECK_Y}, {0.3, 4}, {-0.3, 4}});
            };
            cel(cr, top, l.trim, 0.02, {0.04, 0.02});
            for (int side = -1; side <= 1; side += 2) {
                cairo_move_to(cr, side * (l.shoulders - 0.2), NECK_Y + 0.12);
                cairo_curve_to(cr, side * (l.shoulders - 0.06), 1.4, side * (l.shoulders), 2.0, side * l.shoulders, 4);
                stroke(cr, l.trim, 0.06);
            }
            emblem(cr, 0, 0, 1.4, 0.11);
            folds(cr, l.suit, {{-0.36, 1.6}, {0.38, 1.7}, {-0.4, 2.2}}, 0.35, 0.05);
            break;
        }
        case JADE: {
            // A buttoned coat with a white edge.
            cairo_move_to(cr, -0.1, NECK_Y + 0.04);
            cairo_curve_to(cr, 0.1, 1.2, 0.16, 1.6, 0.16, 4);
            stroke(cr, l.trim, 0.035);
            for (int k = 0; k < 4; ++k) {
                // The buttons step right as they go down (x 0.06, 0.09, 0.12, 0.12 at y 1.1 to
                // 2.0), following the coat's curved front edge.
                cairo_arc(cr, 0.06 + 0.03 * std::min(k, 2), 1.1 + 0.3 * k, 0.035, 0, 2 * M_PI);
                setColour(cr, hex(0xd8e2ea));
                cairo_fill_preserve(cr);
                stroke(cr, lineOf(l.suit), 0.01);
            }
            emblem(cr, 1, -0.34, 1.3, 0.09);
            folds(cr, l.suit, {{-0.3, 1.8}, {0.4, 1.9}, {-0.2, 2.4}}, 0.45, -0.06);
            break;
        }
        case VOLTA: {
            // A short yellow jacket open over a white top.
            for (int side = -1; side <= 1; side += 2) {
                // Volta's panels stop at y 1.75, leaving the suit colour showing below as the top.
                const Shape panel = [side, &l](cairo_t* c) {
                    cairo_move_to(c, side * 0.16, NECK_Y - 0.04);
                    cairo_line_to(c, side * (l.shoulders + 0.2), NECK_Y + 0.1);
                    cairo_line_to(c, side * (l.shoulders + 0.2), 1.75);
                    cairo_curve_to(c, side * 0.5, 1.85, side * 0.34, 1.7, side * 0.3, 1.6);
                    cairo_curve_to(c, side * 0.28, 1.3, side * 0.22, 1.0, side * 0.16, NECK_Y - 0.04);
                    cairo_close_path(c);
                };
                cel(cr, panel, l.trim, 0.02, {0.05 * side, 0.03});
            }
            emblem(cr, 2, 0, 1.45, 0.11);
            folds(cr, l.suit, {{-0.2, 1.9}, {0.22, 1.95}}, 0.3, 0.04);
            break;
        }
        case AMBER: {
            // A dark undershirt in the open jacket, straps and a tool loop.
            const Shape under = [](cairo_t* c) {
                polygon(c, {{-0.24, NECK_Y}, {0.24, NECK_Y}, {0.3, 4}, {-0.3, 4}});
            };
            cel(cr, under, l.trim, 0.02, {0.04, 0.02});
            cairo_move_to(cr, -0.3, NECK_Y + 0.3);
            cairo_line_to(cr, 0.3, 1.9);
            stroke(cr, hex(0x6a4a30), 0.07);
            emblem(cr, 3, 0.02, 1.36, 0.1);
            folds(cr, l.suit, {{-0.5, 1.6}, {0.5, 1.7}, {-0.46, 2.2}}, 0.4, 0.05);
            break;
        }
        case COMMANDER: {
            // White shirt and tie, gold buttons and ribbons.
            polygon(cr, {{-0.18, NECK_Y}, {0.18, NECK_Y}, {0.0, 1.5}});
            setColour(cr, hex(0xf0f0f0));
            cairo_fill(cr);
            polygon(cr, {{-0.05, NECK_Y + 0.08}, {0.05, NECK_Y + 0.08}, {0.07, 1.4}, {0, 1.5}, {-0.07, 1.4}});
            setColour(cr, hex(0x8a1c24));
            cairo_fill(cr);
            // Three ribbon bars side by side; only the middle one (k 1) takes the second colour.
            for (int k = 0; k < 3; ++k) {
                cairo_rectangle(cr, 0.26 + 0.09 * k, 1.25, 0.08, 0.06);
                setColour(cr, k == 1 ? hex(0x3a8a4a) : hex(0xc83a3a));
                cairo_fill(cr);
            }
            for (int k = 0; k < 3; ++k) {
                cairo_arc(cr, -0.02, 1.62 + 0.28 * k, 0.04, 0, 2 * M_PI);
                setColour(cr, l.trim);
                cairo_fill(cr);
            }
            break;
        }
        default: {
            polygon(cr, {{-0.2, NECK_Y}, {0.2, NECK_Y}, {0.0, 1.3}});
            setColour(cr, l.trim);
            cairo_fill(cr);
            const Shape tag = [](cairo_t* c) { roundRect(c, 0.22, 1.3, 0.24, 0.1, 0.02); };
            cel(cr, tag, hex(0xf0f0f4), 0.012, {0.01, 0.01});
            break;
        }
    }
    cairo_restore(cr);
    // Collars and shoulder pieces stand out of the outline.
    switch (who) {
        case KAI: {
            const Shape collar = [](cairo_t* c) {
                cairo_move_to(c, -0.22, NECK_Y - 0.14);
                cairo_line_to(c, -0.26, NECK_Y + 0.12);
                cairo_curve_to(c, -0.1, NECK_Y + 0.2, 0.1, NECK_Y + 0.2, 0.26, NECK_Y + 0.12);
                cairo_line_to(c, 0.22, NECK_Y - 0.14);
                cairo_curve_to(c, 0.1, NECK_Y - 0.08, -0.1, NECK_Y - 0.08, -0.22, NECK_Y - 0.14);
                cairo_close_path(c);
            };
            cel(cr, collar, l.trim, 0.02, {0.04, 0.02});
            shoulderPad(cr, l, l.suit, 0.24, 0.14);
            break;
        }
        case RUBY:
            for (int side = -1; side <= 1; side += 2) {
                const Shape fin = [side](cairo_t* c) {
                    polygon(c, {{side * 0.16, NECK_Y - 0.04}, {side * 0.42, NECK_Y - 0.3}, {side * 0.36, NECK_Y + 0.14},
                                {side * 0.2, NECK_Y + 0.2}});
                };
                cel(cr, fin, l.suit, 0.02, {0.03 * side, 0.03});
            }
            break;
        case JADE: {
            const Shape collar = [](cairo_t* c) { roundRect(c, -0.2, NECK_Y - 0.2, 0.4, 0.3, 0.06); };
            cel(cr, collar, l.suit, 0.02, {0.04, 0.02});
            cairo_move_to(cr, -0.2, NECK_Y + 0.06);
            cairo_line_to(cr, 0.2, NECK_Y + 0.06);
            stroke(cr, l.trim, 0.025);
            break;
        }
        case VOLTA:
            cairo_move_to(cr, -0.15, NECK_Y - 0.1);
            cairo_line_to(cr, 0.15, NECK_Y - 0.1);
            stroke(cr, hex(0x2a2a3a), 0.06);
            cairo_save(cr);
            cairo_translate(cr, 0, NECK_Y - 0.02);
            cairo_scale(cr, 0.07, 0.07);
            polygon(cr, {{0.2, -1}, {-0.6, 0.15}, {-0.05, 0.15}, {-0.3, 1}, {0.6, -0.2}, {0.05, -0.2}});
            setColour(cr, l.accent);
            cairo_fill(cr);
            cairo_restore(cr);
            break;
        case AMBER:
            // Each plate is a dome 0.6 wide centred near the shoulder, with a rivet at each lower
            // corner.
            for (int side = -1; side <= 1; side += 2) {
                const double x = side * (l.shoulders - 0.02);
                const Shape plate = [x](cairo_t* c) {
                    cairo_move_to(c, x - 0.3, NECK_Y + 0.3);
                    cairo_curve_to(c, x - 0.3, NECK_Y - 0.04, x + 0.3, NECK_Y - 0.04, x + 0.3, NECK_Y + 0.3);
                    cairo_curve_to(c, x + 0.3, NECK_Y + 0.46, x - 0.3, NECK_Y + 0.46, x - 0.3, NECK_Y + 0.3);
                    cairo_close_path(c);
                };
                cel(cr, plate, hex(0x8a93a6), 0.024, {0.05, 0.04});
                sheen(cr, plate, x - 0.1, NECK_Y + 0.1, 0.16, 0.06, 0.6);
                for (int k = -1; k <= 1; k += 2) {
                    cairo_arc(cr, x + k * 0.2, NECK_Y + 0.32, 0.025, 0, 2 * M_PI);
                    setColour(cr, hex(0x4a5262));
                    cairo_fill(cr);
                }
            }
            break;
        case COMMANDER:
            for (int side = -1; side <= 1; side += 2) {
                const double x = side * (l.shoulders - 0.12);
                const Shape ep = [x](cairo_t* c) { roundRect(c, x - 0.2, NECK_Y + 0.1, 0.4, 0.12, 0.05); };
                cel(cr, ep, l.trim, 0.016, {0.02, 0.02});
            }
            break;
        default:
            break;
    }
}

// ---- Arms and legs ----

enum class Hand { open, fist, wave, peace, thumb };

// Works in a frame at the wrist, rotated so the forearm's direction becomes +y. Example: an arm
// hanging straight down has an angle of pi/2, so no rotation is applied.
void hand(cairo_t* cr, const Look& l, RGB glove, Pt wrist, double angle, Hand kind) {
    cairo_save(cr);
    cairo_translate(cr, wrist.x, wrist.y);
    cairo_rotate(cr, angle - M_PI / 2);  // the hand points along +y after this
    // A glove whose components sum to zero means a bare hand in skin colour; any other glove
    // colour is used as given.
    const RGB col = glove.r + glove.g + glove.b > 0 ? glove : l.skin;
    switch (kind) {
        case Hand::fist: {
            const Shape fist = [](cairo_t* c) { roundRect(c, -0.13, 0.0, 0.26, 0.24, 0.08); };
            cel(cr, fist, col, 0.02, {0.03, 0.03});
            for (int k = 0; k < 3; ++k) {
                cairo_move_to(cr, -0.08 + 0.07 * k, 0.16);
                cairo_line_to(cr, -0.08 + 0.07 * k, 0.23);
                stroke(cr, lineOf(col), 0.014, 0.8);
            }
            break;
        }
        case Hand::peace:
        case Hand::wave:
        case Hand::open: {
            const Shape palm = [](cairo_t* c) { roundRect(c, -0.12, 0.0, 0.24, 0.2, 0.07); };
            // Fingers are laid first so the palm covers their roots, which at y 0.16 lie inside
            // the palm's 0 to 0.2. Their angles fan around zero. Open gives four at -0.075,
            // -0.025, 0.025 and 0.075 radians. Wave spreads the four at -0.18, -0.06, 0.06 and
            // 0.18. Peace draws two at ±0.06, shifted 0.04 to the right.
            const int fingers = kind == Hand::peace ? 2 : 4;
            for (int k = 0; k < fingers; ++k) {
                const double spread = kind == Hand::open ? 0.05 : 0.12;
                const double a = (k - (fingers - 1) / 2.0) * spread;
                const Pt base{-0.075 + 0.05 * k + (kind == Hand::peace ? 0.04 : 0), 0.16};
                const Pt tip{base.x + std::sin(a) * 0.17, base.y + std::cos(a) * 0.17};
                const Shape finger = [=](cairo_t* c) { limbPath(c, base, 0.03, tip, 0.028); };
                cel(cr, finger, col, 0.014, {0.01, 0.01});
            }
            cel(cr, palm, col, 0.018, {0.03, 0.02});
            const Shape thumb = [](cairo_t* c) { limbPath(c, {-0.1, 0.06}, 0.035, {-0.18, 0.16}, 0.03); };
            cel(cr, thumb, col, 0.014, {0.01, 0.01});
            break;
        }
        case Hand::thumb: {
            // The raised thumb is a capsule 0.24 long, rising from the side of a slightly shorter
            // fist.
            const Shape fist = [](cairo_t* c) { roundRect(c, -0.13, 0.0, 0.26, 0.22, 0.08); };
            cel(cr, fist, col, 0.02, {0.03, 0.03});
            const Shape thumb = [](cairo_t* c) { limbPath(c, {-0.1, 0.12}, 0.045, {-0.12, 0.36}, 0.04); };
            cel(cr, thumb, col, 0.014, {0.01, 0.01});
            break;
        }
    }
    cairo_restore(cr);
}

// An arm in a pose. The elbow and wrist are in figure units; arm works out the shoulder from the
// character's shoulders.
struct Arm {
    Pt elbow, wrist;
    Hand hand;
};

// The arms' colour is the suit, except for Volta, whose sleeves take the trim.
RGB sleeveOf(int who) {
    switch (who) {
        case KAI: return LOOKS[KAI].suit;
        case VOLTA: return LOOKS[VOLTA].trim;
        default: return LOOKS[who].suit;
    }
}

// Returns all zeros for characters who go bare-handed, which hand checks for.
RGB gloveOf(int who) {
    switch (who) {
        case KAI: return LOOKS[KAI].trim;
        case RUBY: return hex(0x2a2a34);
        case AMBER: return hex(0x5a5f6c);
        case COMMANDER: return hex(0xf4f4f4);
        default: return RGB{0, 0, 0};
    }
}

// The shoulder sits 0.1 inside the torso's shoulder point and 0.08 below it (NECK_Y + 0.34). The
// upper arm and forearm are capsules tapering 0.17, 0.13, 0.1. The cuff covers the last fifth of
// the forearm, and the hand is turned to the forearm's direction.
void arm(cairo_t* cr, int who, int side, const Arm& a) {
    const Look& l = LOOKS[who];
    const Pt shoulder{side * (l.shoulders - 0.1), NECK_Y + 0.34};
    const RGB sleeve = sleeveOf(who);
    const Shape upper = [=](cairo_t* c) { limbPath(c, shoulder, 0.17, a.elbow, 0.13); };
    const Shape lower = [=](cairo_t* c) { limbPath(c, a.elbow, 0.13, a.wrist, 0.1); };
    cel(cr, upper, sleeve, 0.022, {0.05 * side, 0.03});
    cel(cr, lower, sleeve, 0.022, {0.05 * side, 0.03});
    // A cuff in the trim colour.
    const Pt cuffA = lerp(a.elbow, a.wrist, 0.8);
    const Shape cuff = [=](cairo_t* c) { limbPath(c, cuffA, 0.11, a.wrist, 0.11); };
    // Volta's sleeves already use her trim, so her cuff takes the suit colour instead.
    cel(cr, cuff, who == VOLTA ? l.suit : l.trim, 0.018, {0.02, 0.02});
    const double angle = std::atan2(a.wrist.y - a.elbow.y, a.wrist.x - a.elbow.x);
    hand(cr, l, gloveOf(who), a.wrist, angle, a.hand);
}

// Index 0 is the screen-left leg and 1 the screen-right.
struct Legs {
    Pt knee[2], ankle[2];
};

// The hips and belt are drawn after both legs so they hide the tops of the thighs.
void legs(cairo_t* cr, int who, const Legs& g) {
    const Look& l = LOOKS[who];
    const RGB trousers = l.legs;
    // Boot colour: Kai's trim, fixed colours for Jade and Amber, and the accent for everyone else.
    const RGB boot = who == KAI ? l.trim : who == JADE ? hex(0x1a2a26) : who == AMBER ? hex(0x4a3a30) : l.accent;
    for (int k = 0; k < 2; ++k) {
        const int side = k == 0 ? -1 : 1;
        // The hips are fixed at x ±0.26, y 2.86; only the knees and ankles come from the pose.
        const Pt hip{side * 0.26, 2.86};
        const Shape thigh = [=](cairo_t* c) { limbPath(c, hip, 0.28, g.knee[k], 0.19); };
        const Shape shin = [=](cairo_t* c) { limbPath(c, g.knee[k], 0.19, g.ankle[k], 0.13); };
        cel(cr, thigh, trousers, 0.022, {0.05 * side, 0.03});
        cel(cr, shin, trousers, 0.022, {0.05 * side, 0.03});
        // The boot runs from 45 % of the way down the shin to 0.32 below the ankle. A 0.06 sole
        // strip in the boot's line colour sits at its bottom.
        const Pt top = lerp(g.knee[k], g.ankle[k], 0.45);
        const Pt a = g.ankle[k];
        const Shape bootShape = [=](cairo_t* c) {
            cairo_move_to(c, top.x - 0.15, top.y);
            cairo_line_to(c, top.x + 0.15, top.y);
            cairo_curve_to(c, a.x + 0.16, a.y, a.x + 0.2, a.y + 0.2, a.x + 0.18, a.y + 0.32);
            cairo_line_to(c, a.x - 0.18, a.y + 0.32);
            cairo_curve_to(c, a.x - 0.2, a.y + 0.2, a.x - 0.16, a.y, top.x - 0.15, top.y);
            cairo_close_path(c);
        };
        cel(cr, bootShape, boot, 0.022, {0.04 * side, 0.04});
        sheen(cr, bootShape, a.x - 0.05, top.y + 0.2, 0.05, 0.2, 0.5);
        cairo_rectangle(cr, a.x - 0.19, a.y + 0.26, 0.38, 0.06);
        setColour(cr, lineOf(boot));
        cairo_fill(cr);
    }
    // The hips over the tops of the legs.
    const Shape hips = [](cairo_t* c) {
        cairo_move_to(c, -0.5, 2.4);
        cairo_line_to(c, 0.5, 2.4);
        cairo_curve_to(c, 0.58, 2.7, 0.56, 2.95, 0.52, 3.06);
        cairo_curve_to(c, 0.2, 3.16, 0.08, 3.16, 0, 3.1);
        cairo_curve_to(c, -0.08, 3.16, -0.2, 3.16, -0.52, 3.06);
        cairo_curve_to(c, -0.56, 2.95, -0.58, 2.7, -0.5, 2.4);
        cairo_close_path(c);
    };
    cel(cr, hips, trousers, 0.022, {0.06, 0.03});
    const Shape belt = [](cairo_t* c) { roundRect(c, -0.5, 2.36, 1.0, 0.14, 0.04); };
    cel(cr, belt, who == KAI ? hex(0x3a4152) : lineOf(l.suit), 0.016, {0.02, 0.02});
    // Jade's coat tails go over the hips and belt, reaching from y 2.46 down to 3.7 to 3.9.
    if (who == JADE) {  // the coat's tails
        for (int side = -1; side <= 1; side += 2) {
            const Shape tail = [side](cairo_t* c) {
                polygon(c, {{side * 0.08, 2.46}, {side * 0.52, 2.46}, {side * 0.66, 3.9}, {side * 0.2, 3.7}});
            };
            cel(cr, tail, LOOKS[JADE].suit, 0.022, {0.05 * side, 0.03});
            cairo_move_to(cr, side * 0.1, 2.5);
            cairo_line_to(cr, side * 0.2, 3.68);
            stroke(cr, LOOKS[JADE].trim, 0.03);
        }
    }
}

// ---- Poses ----

Face faceOfFlight(int who) { return who == JADE ? Face::smirk : who == AMBER ? Face::determined : Face::grin; }

// tilt rotates the head, and Jade's back hair, about the head's centre, which is the figure's
// origin.
struct Pose {
    Arm arms[2];  // screen left, screen right
    Legs legs;
    Face face;
    double tilt;  // head tilt, radians
};

// The screen-left arm comes first in each pose. Any who other than the four named gets the pose in
// the default case.
Pose standing(int who) {
    // The default legs have knees at x ±0.3, y 4.3 and ankles at ±0.32, y 5.6. With the boot's
    // 0.32 below the ankle, the soles reach y 5.92, just above FIGURE_BOTTOM.
    const Legs apart{{{-0.3, 4.3}, {0.3, 4.3}}, {{-0.32, 5.6}, {0.32, 5.6}}};
    const double s = LOOKS[who].shoulders;
    switch (who) {
        case KAI:  // a hand on the hip, a thumb up
            return {{{{-s - 0.34, 2.0}, {-0.58, 2.5}, Hand::fist}, {{s + 0.3, 1.3}, {s + 0.18, 0.56}, Hand::thumb}},
                    apart, Face::smirk, -0.04};
        case RUBY:  // a fist thrown up
            return {{{{-s - 0.46, 1.0}, {-s - 0.34, 0.1}, Hand::fist}, {{s + 0.32, 2.0}, {0.56, 2.5}, Hand::fist}},
                    {{{-0.34, 4.3}, {0.34, 4.3}}, {{-0.44, 5.58}, {0.44, 5.58}}}, Face::grin, 0.06};
        case JADE:  // composed, one hand to the lens
            return {{{{-s - 0.14, 1.9}, {-s - 0.1, 2.75}, Hand::open}, {{s + 0.2, 1.8}, {0.42, 1.1}, Hand::open}},
                    {{{-0.2, 4.3}, {0.26, 4.3}}, {{-0.16, 5.6}, {0.3, 5.6}}}, Face::calm, 0.05};
        case VOLTA:  // waving with a peace sign
            return {{{{-s - 0.5, 1.2}, {-s - 0.5, 0.3}, Hand::peace}, {{s + 0.24, 1.9}, {0.3, 1.9}, Hand::fist}},
                    {{{-0.28, 4.3}, {0.34, 4.2}}, {{-0.32, 5.6}, {0.52, 5.44}}}, Face::smile, -0.08};
        default:  // Amber: fists on her hips
            return {{{{-s - 0.4, 1.9}, {-0.6, 2.5}, Hand::fist}, {{s + 0.4, 1.9}, {0.6, 2.5}, Hand::fist}},
                    {{{-0.36, 4.3}, {0.36, 4.3}}, {{-0.46, 5.6}, {0.46, 5.6}}}, Face::determined, 0.0};
    }
}

// The arms that cross in front of the body are drawn after it.
bool armInFront(const Look& l, const Arm& a) { return std::abs(a.wrist.x) < l.shoulders - 0.05; }

// Layers run from back to front: Jade's back hair, arms behind the body, legs and hips, neck, the
// torso down to y 2.5 with a waist, arms in front, then the tilted head. The hips start at y 2.4,
// so they overlap the torso's hem.
void figure(cairo_t* cr, int who, const Pose& p) {
    const Look& l = LOOKS[who];
    if (who == JADE) {  // her hair falls behind the whole figure
        cairo_save(cr);
        cairo_rotate(cr, p.tilt);
        const Shape back = [](cairo_t* c) { backHairPath(c, JADE); };
        cel(cr, back, darken(l.hair, 0.12), 0.022, {0.05, 0.04});
        cairo_restore(cr);
    }
    for (int k = 0; k < 2; ++k) {
        // Example: Kai's screen-left wrist at x -0.58 lies inside 0.82 - 0.05 = 0.77, so that arm
        // is drawn in front, as the hand on the hip. His right wrist at x 1.0 lies outside, so
        // that arm goes behind the body.
        if (!armInFront(l, p.arms[k])) arm(cr, who, k == 0 ? -1 : 1, p.arms[k]);
    }
    legs(cr, who, p.legs);
    neck(cr, l);
    suit(cr, who, 2.5, true);
    for (int k = 0; k < 2; ++k) {
        if (armInFront(l, p.arms[k])) arm(cr, who, k == 0 ? -1 : 1, p.arms[k]);
    }
    cairo_save(cr);
    cairo_rotate(cr, p.tilt);
    head(cr, who, p.face);
    cairo_restore(cr);
}

// The figure's extent in units, from the top of the hair to the soles.
constexpr double FIGURE_TOP = -1.0, FIGURE_BOTTOM = 5.94, FIGURE_HALF_WIDTH = 1.35;

// Fits the figure's full height and width at one scale, centred across the box and standing on its
// bottom edge. Example: a 270 by 694 box gives s = min(694 / 6.94, 270 / 2.7) = 100, with the
// origin 100 below the box's top, so the hair top at -1.0 touches that edge.
void fitFigure(cairo_t* cr, double x, double y, double w, double h) {
    const double s = std::min(h / (FIGURE_BOTTOM - FIGURE_TOP), w / (2 * FIGURE_HALF_WIDTH));
    cairo_translate(cr, x + w / 2, y + h - FIGURE_BOTTOM * s);
    cairo_scale(cr, s, s);
}

}  // namespace

// ---- The painters the scenes use ----

void drawBust(cairo_t* cr, int who, double w, double h, Face face, bool backdrop) {
    // The part characters take their part colour as the accent; Kai and the others get fixed
    // colours.
    const Look& l = LOOKS[who];
    const RGB accent = isPart(who) ? partColour(who - 1) : who == KAI ? hex(0x3f8cff) : hex(0x6a8ad8);
    if (backdrop) {
        roundRect(cr, 1, 1, w - 2, h - 2, std::min(w, h) * 0.07);
        linear(cr, 0, 0, 0, h, mix(hex(0x101c38), accent, 0.5), hex(0x060a16));
        fillOutline(cr, lighten(accent, 0.35), std::max(1.5, w / 70));
        // This save stays open until after the bust is painted, so the round clip also trims the
        // sleeves, suit and head. It is closed just before the border is stroked again.
        cairo_save(cr);
        roundRect(cr, 1, 1, w - 2, h - 2, std::min(w, h) * 0.07);
        cairo_clip(cr);
        glow(cr, w * 0.5, h * 0.36, w * 0.62, accent, 0.45);
        // Eight faint diagonal streaks, each 3 % of the width thick at 0.04 alpha, spaced a tenth
        // of the width apart.
        for (int k = 0; k < 8; ++k) {
            cairo_move_to(cr, w * (0.1 * k - 0.2), h);
            cairo_line_to(cr, w * (0.1 * k + 0.25), 0);
            setColour(cr, WHITE, 0.04);
            cairo_set_line_width(cr, w * 0.03);
            cairo_stroke(cr);
        }
    }
    // The head takes about 45 % of the width; the shoulders run off the bottom.
    const double s = std::min(w / 2.25, h / 2.95);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h * 0.06 + 0.95 * s);
    cairo_scale(cr, s, s);
    if (who == JADE) {
        const Shape back = [](cairo_t* c) { backHairPath(c, JADE); };
        cel(cr, back, darken(l.hair, 0.12), 0.022, {0.05, 0.04});
    }
    // The image height in units. Since the origin lies inside the image, this always reaches below
    // the lower edge, so the sleeves and torso run off the bottom.
    const double bottom = h / s;
    for (int side = -1; side <= 1; side += 2) {
        const Shape sleeve = [side, &l, bottom](cairo_t* c) {
            limbPath(c, {side * (l.shoulders - 0.1), NECK_Y + 0.34}, 0.17, {side * (l.shoulders + 0.06), bottom}, 0.15);
        };
        cel(cr, sleeve, sleeveOf(who), 0.022, {0.05 * side, 0.03});
    }
    neck(cr, l);
    suit(cr, who, bottom, false);
    head(cr, who, face);
    cairo_restore(cr);
    if (backdrop) {
        cairo_restore(cr);
        // The border is stroked again after the bust so it sits on top of anything that reaches
        // the edge.
        roundRect(cr, 1, 1, w - 2, h - 2, std::min(w, h) * 0.07);
        setColour(cr, lighten(accent, 0.35));
        cairo_set_line_width(cr, std::max(1.5, w / 70));
        cairo_stroke(cr);
    }
}

// Draws the character in its standing pose, fitted to the box.
void drawFigure(cairo_t* cr, int who, double x, double y, double w, double h) {
    cairo_save(cr);
    fitFigure(cr, x, y, w, h);
    figure(cr, who, standing(who));
    cairo_restore(cr);
}

// Meant for the part characters: who - 1 goes to partColour.
void drawFlying(cairo_t* cr, int who, double x, double y, double w, double h, double angle, int frame) {
    // Lying along the way she flies, one fist thrust ahead and a jet of her colour behind; the
    // figure runs from the soles (-5.9) to the fist (+1.4) along its length.
    const Look& l = LOOKS[who];
    constexpr double LENGTH = 7.9, ACROSS = 2.7, MIDDLE = -2.3;
    const double c = std::abs(std::cos(angle)), sn = std::abs(std::sin(angle));
    // The figure is treated as a 7.9 by 2.7 box and scaled so that its rotated bounding box fits.
    // Example: an angle of 0 gives s = min(w / 7.9, h / 2.7); at 90 degrees the two terms swap.
    const double s = std::min(w / (LENGTH * c + ACROSS * sn), h / (LENGTH * sn + ACROSS * c));
    const RGB col = partColour(who - 1);
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_rotate(cr, angle);
    cairo_scale(cr, s, s);
    // MIDDLE is about the centre of the run from -5.9 to 1.4 (-2.25). Shifting by +2.3 puts that
    // centre at the middle of the box.
    cairo_translate(cr, -MIDDLE, 0);
    for (int k = 0; k < 5; ++k) {
        // Five streaks stacked 0.45 apart across the body. They start behind the soles at -6.2 or
        // -7.7 in turn, with lengths 4, 6, 8, 4 and 6.
        const double ly = -0.9 + 0.45 * k, start = -6.2 - 1.5 * (k % 2), length = 4 + 2 * ((k * 7) % 3);
        cairo_rectangle(cr, start - length, ly, length, 0.07);
        linear(cr, start - length, 0, start, 0, col, WHITE, 0, 0.6);
        cairo_fill(cr);
    }
    // The jet glows brighter on any frame other than 0.
    glowEllipse(cr, -6.3, 0, 1.3, 0.55, col, frame ? 0.95 : 0.75);
    glowEllipse(cr, -6.0, 0, 0.6, 0.3, WHITE, 0.8);
    // After this quarter turn the figure's downward axis points back along the flight. The soles
    // land near x -5.9 and the raised fist ahead near +1.4.
    cairo_rotate(cr, M_PI / 2);
    // The screen-left arm reaches ahead with the fist. A non-zero frame moves the right leg 0.1
    // farther back and swaps the face for a wink.
    const Pose p{{{{-l.shoulders - 0.05, 0.1}, {-0.35, -1.1}, Hand::fist},
                  {{l.shoulders + 0.2, 1.9}, {l.shoulders + 0.1, 2.7}, Hand::open}},
                 {{{-0.18, 4.3}, {0.32, 4.15 + 0.1 * frame}}, {{-0.14, 5.6}, {0.56, 5.3 + 0.1 * frame}}},
                 frame ? Face::wink : faceOfFlight(who),
                 -0.2};
    figure(cr, who, p);
    cairo_restore(cr);
}

void drawWaving(cairo_t* cr, double w, double h, int frame) {
    // Kai from the waist up, waving goodbye.
    const Look& l = LOOKS[KAI];
    // The origin sits at 0.42 of the width, left of centre, leaving room for the raised arm on the
    // right. bottom reaches the image's lower edge and beyond.
    const double s = std::min(h / 2.95, w / 3.4);
    cairo_save(cr);
    cairo_translate(cr, w * 0.42, 1.0 * s);
    cairo_scale(cr, s, s);
    const double bottom = h / s;
    // Only the screen-left arm is a plain sleeve running off the bottom; the right one is a full
    // raised arm.
    const Shape sleeve = [&l, bottom](cairo_t* c) {
        limbPath(c, {-(l.shoulders - 0.1), NECK_Y + 0.34}, 0.17, {-(l.shoulders + 0.06), bottom}, 0.15);
    };
    cel(cr, sleeve, l.suit, 0.022, {-0.05, 0.03});
    // Frame 0 puts the wrist at shoulders + 0.45 and any other frame at shoulders + 0.85, so the
    // hand swings 0.4 units between frames.
    const Arm waving{{l.shoulders + 0.5, 1.0}, {l.shoulders + 0.55 + (frame ? 0.3 : -0.1), 0.1}, Hand::wave};
    arm(cr, KAI, 1, waving);
    neck(cr, l);
    suit(cr, KAI, bottom, false);
    // The head's tilt and face also change with the frame; this rotation is undone by the final
    // restore.
    cairo_rotate(cr, frame ? 0.06 : -0.02);
    head(cr, KAI, frame ? Face::closed : Face::smile);
    cairo_restore(cr);
}

}  // namespace zx::art

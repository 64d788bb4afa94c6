/*
 * Implements the shared painting helpers on cairo: colour arithmetic, a seeded random generator
 * and seed hash, path builders, gradient and glow sources, and fitted text. Path builders only add
 * to the current path; fillOutline, metal, glow and the text routines then paint it, while
 * glassFill fills and keeps the path for the caller. Gradient helpers drop their pattern right
 * after setting it, since cairo_set_source holds its own reference.
 */
#include "paint.h"

#include <algorithm>
#include <cmath>

namespace zx::art {

// t is not clamped: 0 gives a, 1 gives b, and values outside [0, 1] extrapolate.
RGB mix(RGB a, RGB b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
RGB lighten(RGB c, double t) { return mix(c, {1, 1, 1}, t); }
RGB darken(RGB c, double t) { return mix(c, {0, 0, 0}, t); }

RGB partColour(int part) {
    static const RGB colours[4] = {hex(0xe8453c), hex(0x3fd46a), hex(0xf5d63a), hex(0xff8f2a)};
    // Parts outside 0..3 clamp to the nearest end instead of reading past the table.
    return colours[std::clamp(part, 0, 3)];
}

RGB bulletColour(int variant) {
    static const RGB colours[8] = {hex(0xff3d7a), hex(0xff70b8), hex(0xa064ff), hex(0xd65cff),
                                   hex(0xff45d8), hex(0xc99cff), hex(0xff9ad0), hex(0xe0409c)};
    // The double modulo also maps negatives into 0..7: variant -1 gives (-1 + 8) % 8 = 7, and 9
    // gives 1.
    return colours[((variant % 8) + 8) % 8];
}

uint64_t Rng::next() {
    state_ += 0x9e3779b97f4a7c15ULL;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
// The top 53 bits times 2^-53 are exact in a double, giving evenly spaced values in [0, 1) that
// never reach 1.
double Rng::uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
double Rng::range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
// n <= 0 returns 0 without calling next, so the sequence does not advance.
int Rng::below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<uint64_t>(n)); }

// FNV-1a's 64-bit offset basis and prime, folding in a whole int per step; the cast through
// uint32_t makes -1 contribute 0xffffffff rather than a sign-extended value, and order counts, so
// {1, 2} and {2, 1} give different seeds.
uint64_t hashSeed(std::initializer_list<int> parts) {
    uint64_t h = 1469598103934665603ULL;
    for (int p : parts) {
        h ^= static_cast<uint64_t>(static_cast<uint32_t>(p));
        h *= 1099511628211ULL;
    }
    return h;
}

void setColour(cairo_t* cr, RGB c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void linear(cairo_t* cr, double x0, double y0, double x1, double y1, RGB a, RGB b, double alphaA, double alphaB) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, alphaA);
    cairo_pattern_add_color_stop_rgba(p, 1, b.r, b.g, b.b, alphaB);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void linear3(cairo_t* cr, double x0, double y0, double x1, double y1, RGB a, RGB m, RGB b) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 0.5, m.r, m.g, m.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The radius is capped at half the shorter side: a 10×6 box with r = 8 uses 3. new_sub_path
    // keeps a line from joining an earlier point.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A zero radius would leave a non-invertible matrix, so it is skipped. The arc is added in
    // scaled space; restoring the matrix keeps the shape but lets later strokes use unscaled
    // widths.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> pts) {
    bool first = true;
    for (auto [x, y] : pts) {
        if (first) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
        first = false;
    }
    cairo_close_path(cr);
}

void polygon(cairo_t* cr, const double* xy, int count) {
    for (int i = 0; i < count; ++i) {
        if (i == 0) cairo_move_to(cr, xy[0], xy[1]);
        else cairo_line_to(cr, xy[2 * i], xy[2 * i + 1]);
    }
    cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double r1, double r2, int n, double rotation) {
    // 2n vertices pi/n apart, even ones at r1: n = 5 gives ten vertices 36 degrees apart, the
    // first at angle rotation.
    for (int i = 0; i < 2 * n; ++i) {
        double a = rotation + M_PI * i / n;
        double r = i % 2 == 0 ? r1 : r2;
        if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void fillOutline(cairo_t* cr, RGB outline, double width, double alpha) {
    cairo_fill_preserve(cr);
    setColour(cr, outline, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void metal(cairo_t* cr, RGB base, double y0, double y1, RGB outline, double width) {
    // The stops depend on y only and run from base lightened 0.55 through base itself at 0.6 to
    // base darkened 0.45.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    RGB hi = lighten(base, 0.55), mid = base, lo = darken(base, 0.45);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 0.35, lighten(base, 0.15).r, lighten(base, 0.15).g, lighten(base, 0.15).b);
    cairo_pattern_add_color_stop_rgb(p, 0.6, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    fillOutline(cr, outline, width);
}

void glassFill(cairo_t* cr, RGB base, double x0, double y0, double x1, double y1) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    RGB hi = lighten(base, 0.8), lo = darken(base, 0.5);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 0.45, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_fill_preserve(cr);
}

void glow(cairo_t* cr, double cx, double cy, double r, RGB c, double alpha) {
    // The arc joins whatever path is current, so callers start with none pending or that path is
    // filled with the glow too.
    if (r <= 0) return;
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    RGB core = lighten(c, 0.7);
    cairo_pattern_add_color_stop_rgba(p, 0, core.r, core.g, core.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.3, c.r, c.g, c.b, alpha * 0.8);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void glowEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, RGB c, double alpha) {
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Scaling x by rx/ry stretches a glow of radius ry out to rx: rx = 12, ry = 3 scales by 4. The
    // radial pattern is set in that space, so it stretches with the circle.
    cairo_scale(cr, rx / ry, 1.0);
    glow(cr, 0, 0, ry, c, alpha);
    cairo_restore(cr);
}

namespace {

void selectFont(cairo_t* cr, double size, bool bold) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

double alignedX(cairo_t* cr, const char* s, double x, int align) {
    if (align == 0) return x;
    cairo_text_extents_t e;
    cairo_text_extents(cr, s, &e);
    return align == 1 ? x - e.x_advance / 2 : x - e.x_advance;
}

}  // namespace

double textWidth(cairo_t* cr, const char* s, double size, bool bold) {
    selectFont(cr, size, bold);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s, &e);
    return e.x_advance;
}

void text(cairo_t* cr, const char* s, double x, double y, double size, RGB fill, int align, bool bold) {
    selectFont(cr, size, bold);
    setColour(cr, fill);
    cairo_move_to(cr, alignedX(cr, s, x, align), y);
    cairo_show_text(cr, s);
}

void outlinedText(cairo_t* cr, const char* s, double x, double y, double size, RGB fill, RGB outline,
                  double outlineWidth, int align, bool bold) {
    selectFont(cr, size, bold);
    cairo_move_to(cr, alignedX(cr, s, x, align), y);
    cairo_text_path(cr, s);
    setColour(cr, outline);
    // Twice outlineWidth, because the fill painted afterwards covers the inner half of the stroke.
    cairo_set_line_width(cr, outlineWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    setColour(cr, fill);
    cairo_fill(cr);
}

// Steps down by 0.5 while size exceeds 4, with 0.74 × size standing for cap height. A maxSize of
// 10.2 that never fits tries 10.2 … 4.2 and returns 3.7 unchecked; a maxSize of 4 or less is
// returned without any test.
double fitSize(cairo_t* cr, const char* s, double width, double height, double maxSize, bool bold) {
    double size = maxSize;
    while (size > 4) {
        selectFont(cr, size, bold);
        cairo_text_extents_t e;
        cairo_text_extents(cr, s, &e);
        if (e.x_advance <= width && size * 0.74 <= height) break;
        size -= 0.5;
    }
    return size;
}

void boxText(cairo_t* cr, const char* s, double x, double y, double w, double h, RGB top, RGB bottom, RGB outline,
             double maxSize, bool bold) {
    double size = fitSize(cr, s, w, h, maxSize, bold);
    selectFont(cr, size, bold);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s, &e);
    double tx = x + (w - e.x_advance) / 2;
    // The baseline sits 0.36 × size below the box's middle, about half of fitSize's 0.74 cap
    // height, which centres the capitals.
    double ty = y + h / 2 + size * 0.36;
    cairo_move_to(cr, tx, ty);
    cairo_text_path(cr, s);
    setColour(cr, outline);
    // size / 7 with a floor of 1.5: size 21 gives 3.
    cairo_set_line_width(cr, std::max(1.5, size / 7));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    linear(cr, 0, ty - size * 0.75, 0, ty, top, bottom);
    cairo_fill(cr);
}

void paragraph(cairo_t* cr, const char* const* lines, int count, double x, double y, double w, double h, RGB fill,
               RGB outline, double maxSize) {
    double size = maxSize;
    for (int i = 0; i < count; ++i) size = std::min(size, fitSize(cr, lines[i], w, h, maxSize, false));
    // Every line shares the smallest fitted size, then that is capped so count lines at 1.3
    // spacing fit in h: h = 39 and count = 3 cap it at 10, putting baselines at y + 10, 23 and 36.
    size = std::min(size, h / (count * 1.3));
    for (int i = 0; i < count; ++i)
        outlinedText(cr, lines[i], x, y + size * (1.0 + 1.3 * i), size, fill, outline, std::max(1.0, size / 9), 0,
                     false);
}

void plate(cairo_t* cr, double x, double y, double w, double h, RGB base, RGB rim, double radius) {
    // Inset half a pixel on each side to keep the 1.2-wide outline near the box; the rim sits 2
    // pixels further in with radius less 2, clamped at 0, so the curves stay concentric.
    roundRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, radius);
    linear3(cr, 0, y, 0, y + h, lighten(base, 0.35), base, darken(base, 0.35));
    fillOutline(cr, darken(base, 0.7), 1.2);
    roundRect(cr, x + 2, y + 2, w - 4, h - 4, std::max(0.0, radius - 2));
    setColour(cr, rim, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void clear(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_restore(cr);
}

void tintPainted(cairo_t* cr, double w, double h, RGB c, double alpha) {
    cairo_save(cr);
    // ATOP paints only where the destination has alpha, in proportion to it, so transparent pixels
    // stay transparent.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_rectangle(cr, 0, 0, w, h);
    setColour(cr, c, alpha);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace zx::art

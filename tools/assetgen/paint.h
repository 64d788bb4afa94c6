// Painting helpers shared by every art family: colours and stage palettes, a seeded random
// generator, shapes, gradients, glows, metal and glass fills, outlined text and plates.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace zx::art {

struct RGB {
    double r = 0, g = 0, b = 0;
};

constexpr RGB hex(uint32_t c) {
    return {((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0, (c & 255) / 255.0};
}
RGB mix(RGB a, RGB b, double t);
RGB lighten(RGB c, double t);  // toward white
RGB darken(RGB c, double t);   // toward black

// One palette per stage (0: the neutral set used by pictures shared by every stage); each stage's
// own is in its art file (stages/stageN_art.cpp).
struct Palette {
    RGB hull;     // main body colour of machines
    RGB hullDark;
    RGB trim;     // stripes and panels
    RGB glow;     // engines, lamps, eyes
    RGB glass;    // canopies and lenses
    RGB skyTop, skyLow, ground, groundDark, haze;
};
const Palette& stagePalette(int stage);

// The part colours: rocket red, needle green, thunder yellow, drill orange ([weapon - 1]).
RGB partColour(int part);
// Bright colours for enemy fire: pinks, magentas and violets, which no shot of the player's uses.
RGB bulletColour(int variant);

// Deterministic random numbers (splitmix64), seeded per picture.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t next();
    double uniform();                 // [0, 1)
    double range(double lo, double hi);
    int below(int n);                 // [0, n)

private:
    uint64_t state_;
};
uint64_t hashSeed(std::initializer_list<int> parts);

void setColour(cairo_t* cr, RGB c, double alpha = 1.0);
// Sets a linear gradient source from (x0, y0) in colour a to (x1, y1) in colour b.
void linear(cairo_t* cr, double x0, double y0, double x1, double y1, RGB a, RGB b, double alphaA = 1.0,
            double alphaB = 1.0);
// Sets a three-stop linear gradient source (a, mid at 0.5, b).
void linear3(cairo_t* cr, double x0, double y0, double x1, double y1, RGB a, RGB m, RGB b);

// Paths.
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> pts);
void polygon(cairo_t* cr, const double* xy, int count);
// A star or gear outline: n points alternating between radius r1 and r2.
void star(cairo_t* cr, double cx, double cy, double r1, double r2, int n, double rotation);

// Fill the current path with the current source, then stroke it with an outline, keeping the path
// until both are done.
void fillOutline(cairo_t* cr, RGB outline, double width, double alpha = 1.0);
// A shaded body: the current path filled with a vertical metal gradient across [y0, y1] and outlined.
void metal(cairo_t* cr, RGB base, double y0, double y1, RGB outline, double width = 1.5);
// A glass dome: the current path filled with a glossy gradient.
void glassFill(cairo_t* cr, RGB base, double x0, double y0, double x1, double y1);

// Soft round glow (alpha fades to 0 at radius r).
void glow(cairo_t* cr, double cx, double cy, double r, RGB c, double alpha = 1.0);
// An elongated glow along the x axis (engine flames, bolts).
void glowEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, RGB c, double alpha = 1.0);

// Text in DejaVu Sans (bold when asked). Align: 0 left, 1 centre, 2 right of x; y is the baseline.
void text(cairo_t* cr, const char* s, double x, double y, double size, RGB fill, int align = 0, bool bold = true);
// Text with a dark outline of the given width drawn under it.
void outlinedText(cairo_t* cr, const char* s, double x, double y, double size, RGB fill, RGB outline,
                  double outlineWidth, int align = 0, bool bold = true);
// The largest size up to maxSize at which s fits in width (and its caps in height).
double fitSize(cairo_t* cr, const char* s, double width, double height, double maxSize, bool bold = true);
double textWidth(cairo_t* cr, const char* s, double size, bool bold = true);
// Text fitted and centred in a box, with an outline and a vertical gradient in the letters.
void boxText(cairo_t* cr, const char* s, double x, double y, double w, double h, RGB top, RGB bottom, RGB outline,
             double maxSize, bool bold = true);
// Several lines fitted in a box, left-aligned, with an outline.
void paragraph(cairo_t* cr, const char* const* lines, int count, double x, double y, double w, double h, RGB fill,
               RGB outline, double maxSize);

// A bevelled plate: rounded panel with a gradient, a light rim and a dark outline.
void plate(cairo_t* cr, double x, double y, double w, double h, RGB base, RGB rim, double radius = 6);

// The whole cell in (0, 0, w, h) cleared to transparent.
void clear(cairo_t* cr, double w, double h);
// What is already painted in (0, 0, w, h) tinted toward a colour (burnt wrecks, say); the
// transparent rest stays so.
void tintPainted(cairo_t* cr, double w, double h, RGB c, double alpha);

}  // namespace zx::art

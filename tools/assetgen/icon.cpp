// The game's icon for desktops and software centres: the ship climbing out of a starfield on a
// rounded badge, painted anew at each size so that small icons stay crisp.
#include "art.h"
#include "assetgen.h"

#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace zx::assetgen {

namespace {

using namespace art;

void paintIcon(cairo_t* cr, double size) {
    cairo_scale(cr, size / 256.0, size / 256.0);
    // The badge: deep space with a planet's rim glowing low on the right.
    roundRect(cr, 8, 8, 240, 240, 44);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    linear(cr, 0, 8, 0, 248, hex(0x0b1a45), hex(0x1d0b36));
    cairo_fill(cr);
    glow(cr, 210, 250, 150, hex(0x3f8cff), 0.55);
    ellipse(cr, 230, 300, 170, 110);
    linear(cr, 0, 190, 0, 300, hex(0x2a64c8), hex(0x06122e));
    cairo_fill(cr);
    Rng rng(hashSeed({2026, 1}));
    for (int i = 0; i < 26; ++i) {
        double x = rng.range(20, 236), y = rng.range(20, 180), r = rng.range(0.8, 2.4);
        glow(cr, x, y, r * 3, hex(0xcfe4ff), 0.9);
    }
    // The ship, nose up and to the right, with its trail.
    cairo_translate(cr, 128, 136);
    cairo_rotate(cr, -0.42);
    glowEllipse(cr, -70, 0, 70, 18, hex(0x6fd8ff), 0.5);
    cairo_translate(cr, -105, -35);
    drawShip(cr, 210, 70, 0, 1, true);
    cairo_restore(cr);
    // A light rim around the badge.
    roundRect(cr, 9.5, 9.5, 237, 237, 43);
    setColour(cr, hex(0x9cc8ff), 0.55);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

}  // namespace

void writeIcons(const std::string& iconDir) {
    for (int size : ICON_SIZES) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
        cairo_t* cr = cairo_create(surface);
        paintIcon(cr, size);
        cairo_destroy(cr);
        std::string folder = iconDir + "/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
        std::filesystem::create_directories(folder);
        std::string path = folder + "/" + ZX_APP_ID + ".png";
        cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
        cairo_surface_destroy(surface);
        if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace zx::assetgen

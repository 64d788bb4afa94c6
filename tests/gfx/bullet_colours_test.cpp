// Enemy bullets must never pass for the player's shots: they keep to their own hues (pinks, magentas,
// violets), which no shot of the player's wears, on every stage's sheets.
#include "gfx/layout.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace zx {
namespace {

struct Pixel {
    double hue, saturation, value, alpha;
};

// Hue in degrees, saturation and value 0..1, of a pixel of a native-endian premultiplied ARGB sheet.
Pixel pixelAt(const unsigned char* data, int stride, int x, int y) {
    const unsigned char* p = data + y * stride + x * 4;
    const double a = p[3] / 255.0;
    if (a == 0) return {0, 0, 0, 0};
    const double r = p[2] / 255.0 / a, g = p[1] / 255.0 / a, b = p[0] / 255.0 / a;
    const double hi = std::max({r, g, b}), lo = std::min({r, g, b}), span = hi - lo;
    double hue = 0;
    if (span > 0) {
        if (hi == r) hue = 60 * (g - b) / span;
        else if (hi == g) hue = 60 * ((b - r) / span + 2);
        else hue = 60 * ((r - g) / span + 4);
        if (hue < 0) hue += 360;
    }
    return {hue, hi > 0 ? span / hi : 0, hi, a};
}

bool enemyHue(double hue) { return hue >= 255 && hue <= 345; }

// A cell's vivid pixels (the colour it reads as), and how many of them have an enemy bullet's hue.
struct Colour {
    int vivid = 0, enemyHue = 0;
};

Colour colourOf(const unsigned char* data, int stride, const Cut& c, int i) {
    Colour m;
    for (int y = c.cellY(i); y < c.cellY(i) + c.h; ++y) {
        for (int x = c.cellX(i); x < c.cellX(i) + c.w; ++x) {
            const Pixel p = pixelAt(data, stride, x, y);
            if (p.alpha < 0.5 || p.saturation < 0.4 || p.value < 0.5) continue;
            ++m.vivid;
            m.enemyHue += enemyHue(p.hue);
        }
    }
    return m;
}

TEST(BulletColours, EnemyBulletsAndPlayerShotsNeverShareAColour) {
    std::map<Sheet, cairo_surface_t*> sheets;
    for (const Cut& c : layout()) {
        const bool enemy = c.slot == Slot::bullet && c.role == Role::bulletCell;
        const bool player = c.slot == Slot::shot;
        if (!enemy && !player) continue;
        cairo_surface_t*& png = sheets[c.sheet];
        if (png == nullptr) {
            png = cairo_image_surface_create_from_png((std::string(ZX_GAME_DIR) + "/" + sheetPath(c.sheet)).c_str());
            ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS) << sheetPath(c.sheet);
        }
        const unsigned char* data = cairo_image_surface_get_data(png);
        const int stride = cairo_image_surface_get_stride(png);
        for (int i = 0; i < c.n; ++i) {
            const Colour m = colourOf(data, stride, c, i);
            const std::string where = std::string(sheetPath(c.sheet)) + ": " + c.what + " cell " + std::to_string(i);
            if (enemy) {
                // Smoke and fading cells have next to no colour of their own.
                if (m.vivid >= 8) {
                    EXPECT_GE(m.enemyHue * 10, m.vivid * 8) << where << " reads as another colour";
                }
            } else {
                EXPECT_LE(m.enemyHue * 20, m.vivid) << where << " wears an enemy bullet's colour";
            }
        }
    }
    for (auto& [sheet, png] : sheets) cairo_surface_destroy(png);
}

}  // namespace
}  // namespace zx

// The SDL platform's pictures, pixel for pixel: what the software renderer draws must not change
// when the drawing code is made faster. A scene that uses every way of drawing, on pictures made
// here, is compared with the checksum that the plain drawing code gave for it
// (tests/platform/sdl/pictures.expected). When a new SDL changes what its renderer draws, check the
// saved picture by eye and record again:
//   ZX_RECORD_PICTURES=1 build-test/tests/zx_sdl_tests
#include "picture_support.h"

#include "platform/platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zx::test {
namespace {

// Pictures with every kind of pixel the game's art has: opaque, see-through by degrees, invisible
// (with colour left in), and cells with empty margins; and a picture without alpha.
struct Sheets {
    ImageHandle alpha = loadMadeSheet("alpha", 256, 256, true, [](int x, int y) -> uint32_t {
        int cx = x % 64 - 32, cy = y % 64 - 32;
        uint32_t r = (x * 7) & 255, g = (y * 5) & 255, b = ((x + y) * 3) & 255;
        int a = 255;
        if (y < 64 && x < 64) a = std::clamp(255 - static_cast<int>(std::sqrt(cx * cx + cy * cy) * 9), 0, 255);
        if (y < 64 && x >= 128 && x < 192) a = cx * cx + cy * cy < 100 ? 255 : ((x + y) % 3 == 0 ? 40 : 0);
        if (y < 64 && x >= 192) a = 0;                                         // invisible, with colour in it
        if (y >= 64 && y < 128 && x < 128) a = 128;                            // half see-through everywhere
        if (y >= 64 && y < 128 && x >= 128) a = x == 150 && y == 100 ? 254 : 255;  // all but one pixel
        if (y >= 128 && (cx < -20 || cx > 20 || cy < -12 || cy > 12)) a = 0;  // small, in wide margins
        return static_cast<uint32_t>(a) << 24 | r << 16 | g << 8 | b;
    });
    ImageHandle opaque = loadMadeSheet("opaque", 160, 160, false, [](int x, int y) -> uint32_t {
        return 0xff000000u | static_cast<uint32_t>((x * 3) & 255) << 16 |
               static_cast<uint32_t>((y * 3) & 255) << 8 | static_cast<uint32_t>((x ^ y) & 255);
    });
    ~Sheets() {
        freeImage(alpha);
        freeImage(opaque);
    }
};

struct Cell {
    int x, y, w, h;
};
constexpr Cell CELLS[] = {
    {0, 0, 64, 64},     // round, fading out to its edges
    {64, 0, 64, 64},    // opaque
    {128, 0, 64, 64},   // a dot in a thin haze
    {192, 0, 64, 64},   // invisible
    {0, 64, 128, 64},   // half see-through
    {128, 64, 128, 64}, // opaque but for one pixel
    {0, 128, 64, 64},   // small in wide margins
    {70, 140, 50, 30},  // a cut across cell edges
};

// Every way the game draws: images plain and turned and scaled, at the edges and beyond, in every
// blend, boxes and circles; a fixed pseudo-random spread.
void drawEveryWay(const Sheets& sheets) {
    std::vector<ImageHandle> images;
    for (const Cell& c : CELLS) images.push_back(cutImage(c.x, c.y, c.w, c.h, sheets.alpha));
    images.push_back(cutImage(0, 0, 160, 160, sheets.opaque));
    images.push_back(cutImage(40, 30, 70, 50, sheets.opaque));

    // Opaque ground across the screen, as the backgrounds lie.
    for (int y = -40; y < SCREEN_H; y += 160)
        for (int x = -70; x < SCREEN_W; x += 160) drawImage(x, y, images[8]);

    struct Blend {
        int mode, param;
    };
    constexpr Blend blends[] = {{BLEND_NONE, 0},  {BLEND_ALPHA, 128}, {BLEND_ADD, 60}, {BLEND_ALPHA, 255},
                                {BLEND_ADD, 25},  {BLEND_ALPHA, 0},   {BLEND_NONE, 0}, {BLEND_ALPHA, 300},
                                {BLEND_ADD, 255}, {BLEND_NONE, 0}};
    constexpr double scales[] = {1.0, 0.98, 0.5, 1.8, 3.0, 0.07, 1.25};
    constexpr double angles[] = {0.0, 0.006135, 0.5, std::numbers::pi / 2, 2.0, 3.1, -0.7, 6.2};
    uint32_t seed = 12345;
    auto next = [&](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<uint32_t>(n));
    };
    // Near every edge and corner, and inside.
    auto spot = [&]() { return std::pair{next(SCREEN_W + 120) - 60, next(SCREEN_H + 120) - 60}; };

    for (int i = 0; i < 400; ++i) {
        const Blend& b = blends[i % std::size(blends)];
        setBlendMode(b.mode, b.param);
        ImageHandle image = images[next(static_cast<int>(images.size()))];
        auto [x, y] = spot();
        if (i % 3 == 0) {
            drawImage(x, y, image);
        } else {
            drawImageRotated(x, y, scales[next(std::size(scales))], angles[next(std::size(angles))], image);
        }
    }
    // The same picture turned the same way many times, as bullets fly.
    setBlendMode(BLEND_NONE, 0);
    for (int i = 0; i < 60; ++i) drawImageRotated(20 + i * 10, 300 + (i % 7) * 9, 1.0, 2.0, images[2]);
    for (int i = 0; i < 40; ++i) drawImage(-30 + i * 17, 440 + i % 5, images[6]);

    for (int i = 0; i < 60; ++i) {
        const Blend& b = blends[i % std::size(blends)];
        setBlendMode(b.mode, b.param);
        auto [x1, y1] = spot();
        auto [x2, y2] = spot();
        uint32_t colour = makeColor(next(256), next(256), next(256));
        if (i % 2 == 0) {
            drawBox(x1, y1, x1 + next(200) - 50, y1 + next(120) - 30, colour, i % 4 == 0 ? 0 : 1);
        } else {
            drawCircle(x2, y2, i % 5 == 0 ? i / 5 % 2 : next(60), colour, i % 3 == 0 ? 0 : 1);
        }
    }
    setBlendMode(BLEND_ADD, 20);
    drawBox(0, 0, SCREEN_W, SCREEN_H, makeColor(255, 255, 255), 1);
    setBlendMode(BLEND_NONE, 0);
    drawImage(300, 200, sheets.alpha);
    for (ImageHandle image : images) freeImage(image);
}

class SdlPicture : public SdlPictureTest {};

TEST_F(SdlPicture, EveryWayOfDrawingIsUnchanged) {
    Sheets sheets;
    clearScreen();
    drawEveryWay(sheets);
    expectPicture("every_way_of_drawing", readPicture());
}

}  // namespace
}  // namespace zx::test

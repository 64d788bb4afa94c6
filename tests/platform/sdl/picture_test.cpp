// The SDL platform's pictures, pixel for pixel: the software renderer's shortcuts must draw what
// SDL draws when asked directly. A scene that uses every way of drawing, on pictures made here, is
// compared with the checksum that drawing it directly gave before the shortcuts existed
// (tests/platform/sdl/pictures.expected). When a new SDL changes what its renderer draws, check the
// saved picture by eye and record again:
//   ZX_RECORD_PICTURES=1 build-test/tests/zx_sdl_tests --gtest_filter='SdlPicture.*'
#include "picture_support.h"

#include "platform/platform.h"
#include "platform/sdl/sdl_images.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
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

// Every way the game draws: each image plain, and at every scale and turn, in the blends in turn,
// spread at the edges, beyond them and inside; boxes and circles. Opaque ground lies under part of
// the picture, plain black under the rest. `stage` is told when each image's draws are done, so
// that no later draw hides a difference.
void drawEveryWay(const Sheets& sheets, const std::function<void()>& stage) {
    std::vector<ImageHandle> images;
    for (const Cell& c : CELLS) images.push_back(cutImage(c.x, c.y, c.w, c.h, sheets.alpha));
    images.push_back(cutImage(0, 0, 160, 160, sheets.opaque));
    images.push_back(cutImage(40, 30, 70, 50, sheets.opaque));
    images.push_back(cutImage(200, 220, 80, 60, sheets.alpha));  // reaching off its sheet
    images.push_back(sheets.alpha);                              // a whole sheet

    for (int y = -40; y < SCREEN_H; y += 160)
        for (int x = -70; x < 400; x += 160) drawImage(x, y, images[8]);

    struct Blend {
        int mode, param;
    };
    constexpr Blend blends[] = {{BLEND_NONE, 0}, {BLEND_ALPHA, 128}, {BLEND_ADD, 60},  {BLEND_ALPHA, 255},
                                {BLEND_ADD, 25}, {BLEND_ALPHA, 0},   {BLEND_NONE, 0},  {BLEND_ALPHA, 300},
                                {BLEND_ADD, 255}};
    constexpr double scales[] = {1.0, 0.98, 0.5, 1.8, 0.07, 1.25};
    constexpr double angles[] = {0.0, 0.006135, 0.5, std::numbers::pi / 2, 2.0, -0.7, 6.2};
    uint32_t seed = 12345;
    auto next = [&](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<uint32_t>(n));
    };
    auto spot = [&]() { return std::pair{next(SCREEN_W + 120) - 60, next(SCREEN_H + 120) - 60}; };
    int turn = 0;
    auto nextBlend = [&]() {
        const Blend& b = blends[turn++ % std::size(blends)];
        setBlendMode(b.mode, b.param);
    };

    for (ImageHandle image : images) {
        for (int i = 0; i < 12; ++i) {
            nextBlend();
            auto [x, y] = spot();
            drawImage(x, y, image);
        }
        for (double scale : scales) {
            for (double angle : angles) {
                nextBlend();
                auto [x, y] = spot();
                drawImageRotated(x, y, scale, angle, image);
            }
        }
        stage();
    }
    // The same picture turned the same way many times, as bullets fly.
    setBlendMode(BLEND_NONE, 0);
    for (int i = 0; i < 60; ++i) drawImageRotated(20 + i * 10, 300 + (i % 7) * 9, 1.0, 2.0, images[2]);

    for (int i = 0; i < 60; ++i) {
        nextBlend();
        auto [x, y] = spot();
        uint32_t colour = makeColor(next(256), next(256), next(256));
        if (i % 2 == 0) {
            drawBox(x, y, x + next(200) - 50, y + next(120) - 30, colour, i % 4 == 0 ? 0 : 1);
        } else {
            drawCircle(x, y, i % 5 == 0 ? i / 5 % 2 : next(60), colour, i % 3 == 0 ? 0 : 1);
        }
    }
    setBlendMode(BLEND_ADD, 20);
    drawBox(0, 0, SCREEN_W, SCREEN_H, makeColor(255, 255, 255), 1);
    setBlendMode(BLEND_NONE, 0);
    images.pop_back();
    for (ImageHandle image : images) freeImage(image);
}

class SdlPicture : public SdlPictureTest {};

// Drawn as SDL is asked to, and with the software renderer's shortcuts: the same at every stage,
// and as recorded.
TEST_F(SdlPicture, EveryWayOfDrawingIsUnchanged) {
    Sheets sheets;
    std::vector<Picture> stages[2];
    for (bool direct : {true, false}) {
        sdl::drawDirect = direct;
        std::vector<Picture>& pictures = stages[direct ? 0 : 1];
        clearScreen();
        drawEveryWay(sheets, [&] { pictures.push_back(readPicture()); });
        pictures.push_back(readPicture());
        expectPicture("every_way_of_drawing", pictures.back());
    }
    ASSERT_EQ(stages[0].size(), stages[1].size());
    for (size_t i = 0; i < stages[0].size(); ++i) EXPECT_EQ(difference(stages[0][i], stages[1][i]), "") << "stage " << i;
}

}  // namespace
}  // namespace zx::test

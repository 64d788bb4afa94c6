#include "render/marks.h"

#include "gfx/sprites.h"
#include "platform/platform.h"

#include <cstring>

namespace zx {

namespace {

constexpr int GLYPH_W = 18;
constexpr int GLYPH_H = 13;
constexpr int PLATE_MARGIN = 6;
constexpr int PLATE_OPACITY = 170;

// A word on a dark, half-clear plate; the blending goes back to none, as the frame's drawing expects.
void drawPlate(int x, int y, int extraLeft, const char* word) {
    int w = GLYPH_W * static_cast<int>(std::strlen(word));
    setBlendMode(BLEND_ALPHA, PLATE_OPACITY);
    drawBox(x - PLATE_MARGIN - extraLeft, y - PLATE_MARGIN, x + w + PLATE_MARGIN, y + GLYPH_H + PLATE_MARGIN,
            makeColor(0, 0, 0), 1);
    setBlendMode(BLEND_NONE, 0);
    drawText(x, y, word);
}

}  // namespace

void drawReplayMark() {
    constexpr int x = 26, y = 8, dotRadius = 5;
    drawPlate(x, y, 16, "REPLAY");
    drawCircle(x - 11, y + GLYPH_H / 2, dotRadius, makeColor(230, 40, 40), 1);
}

void drawPausedMark() {
    const char* word = "PAUSED";
    int w = GLYPH_W * static_cast<int>(std::strlen(word));
    drawPlate((SCREEN_W - w) / 2, (SCREEN_H - GLYPH_H) / 2, 0, word);
}

}  // namespace zx

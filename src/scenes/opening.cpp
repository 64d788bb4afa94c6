// The opening: three full-screen pictures, each spinning in from nothing and closed by a striped
// wipe, the last with an emblem that grows over it. 1500 frames unless button 1 skips it; the
// title music it starts carries on into the title.
#include "audio/music.h"
#include "scenes/scene_common.h"
#include "scenes/scenes.h"
#include "stage/timeline.h"
#include "world/cues.h"
#include "world/fixed.h"
#include "world/game_values.h"
#include "world/input.h"

#include <algorithm>

namespace zx {

namespace {

// Segment starts; the last entry is the end of the opening.
constexpr int32_t SEGMENT_START[4] = {0, 460, 1210, 1500};
constexpr Sheet SEGMENT_PICTURE[3] = {Sheet::op1, Sheet::op2, Sheet::op3};
constexpr int32_t OPENING_END = SEGMENT_START[3];

constexpr int32_t FULL_SCALE = 100;  // percent
constexpr int32_t SCALE_STEP = 4;
constexpr int32_t SPIN_STEP = 64;     // angle units a frame: two turns while the picture grows
constexpr int32_t OVERLAY_SLOW_UNTIL = 1400, OVERLAY_SLOW_STEP = 2, OVERLAY_SLOW_MAX = 50;
constexpr int32_t OVERLAY_FAST_FROM = 1460, OVERLAY_FAST_STEP = 8, OVERLAY_FAST_MAX = 1000;

int segmentOf(int32_t t) {
    int s = 0;
    while (s < 2 && t >= SEGMENT_START[s + 1]) ++s;
    return s;
}

void drawSpun(ImageHandle picture, int32_t scale, int32_t spin) {
    drawImageRotated(SCREEN_W / 2, SCREEN_H / 2, scale / 100.0, angleToRadians(spin), picture);
}

}  // namespace

void runOpening() {
    gameResult = RESULT_ABANDONED;
    selectMusicSet(0);
    playMusicSlot(0);
    stageFrame = 0;
    confirmLatch = 1;
    ScenePictures pictures;
    ImageHandle picture = pictures.load(SEGMENT_PICTURE[0]);
    ImageHandle overlay = pictures.load(Sheet::op3val);
    int32_t scale = 0, spin = 0, overlayScale = 0;

    while (true) {
        const int32_t t = stageFrame;
        const int segment = segmentOf(t);
        if (t > 0 && t == SEGMENT_START[segment]) {
            scale = spin = 0;
            pictures.release(picture);
            picture = pictures.load(SEGMENT_PICTURE[segment]);
        }
        if (t >= OPENING_END) break;
        scale = std::min(scale + SCALE_STEP, FULL_SCALE);
        if (spin != 0 || scale != FULL_SCALE) spin = (spin + SPIN_STEP) % 1024;
        if (segment == 2) {
            if (t < OVERLAY_SLOW_UNTIL) overlayScale = std::min(overlayScale + OVERLAY_SLOW_STEP, OVERLAY_SLOW_MAX);
            else if (t >= OVERLAY_FAST_FROM) overlayScale = std::min(overlayScale + OVERLAY_FAST_STEP, OVERLAY_FAST_MAX);
        }
        if (scale > 0) drawSpun(picture, scale, spin);
        if (segment == 2 && overlayScale > 0) drawSpun(overlay, overlayScale, spin);
        ++stageFrame;
        drawClosingWipe(stageFrame, SEGMENT_START[segment + 1]);
        if (!endSceneFrame()) break;
        if (skipPressed(true)) {
            playCue(CUE_SKIP);
            break;
        }
    }
}

}  // namespace zx

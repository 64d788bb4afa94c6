/*
 * Shared scene pieces: latched menu input, the frame end with its Escape test, striped wipes, the
 * skip press and a scene's own picture list. Latches clear only while their input is up, so a held
 * button must be released before it counts again. ScenePictures records each handle it loads or
 * cuts, and its destructor frees them together.
 */
#include "scenes/scene_common.h"

#include "play/frame.h"
#include "world/game_values.h"
#include "world/input.h"

#include <algorithm>

namespace zx {

namespace {
constexpr int STRIPES = 40;
constexpr int STRIPE_STEP = 16;
constexpr int32_t WIPE_FRAMES = 16;
}  // namespace

int32_t readLatchedInput() {
    int32_t bits = readMenuInput();
    if (!(bits & INPUT_FIRE)) confirmLatch = 0;
    if (!(bits & INPUT_UP)) upLatch = 0;
    if (!(bits & INPUT_DOWN)) downLatch = 0;
    if (!(bits & INPUT_LEFT)) leftLatch = 0;
    if (!(bits & INPUT_RIGHT)) rightLatch = 0;
    return bits;
}

bool sceneGoesOn() {
    if (!escapePressed()) return true;
    stageNumber = 0;
    return false;
}

// endFrame comes first, so a closed window stops the scene before Escape is tested.
bool endSceneFrame() {
    if (endFrame() == -1) return false;
    return sceneGoesOn();
}

void drawBlackScreen() { drawBox(0, 0, SCREEN_W, SCREEN_H, 0, 1); }

void drawStripes(int width) {
    if (width <= 0) return;
    for (int i = 0; i < STRIPES; ++i) drawBox(STRIPE_STEP * i, 0, STRIPE_STEP * i + width, SCREEN_H, 0, 1);
}

// With start 0 and end 400: black at 0, stripes 15 wide at 1 narrowing to 1 wide at 15, nothing
// from 16 to 384, then stripes widening from 385 to black at 400.
void drawWipe(int32_t clock, int32_t start, int32_t end) {
    if (clock == start) {
        drawBlackScreen();
    } else if (clock - start < WIPE_FRAMES) {
        drawStripes(WIPE_FRAMES - (clock - start));
    } else {
        drawClosingWipe(clock, end);
    }
}

void drawClosingWipe(int32_t clock, int32_t end) {
    if (clock == end) {
        drawBlackScreen();
    } else if (end - clock < WIPE_FRAMES) {
        drawStripes(WIPE_FRAMES - (end - clock));
    }
}

bool skipPressed(bool open) {
    int32_t bits = readMenuInput();
    if (!open) return false;
    if (!(bits & INPUT_FIRE)) confirmLatch = 0;
    return pressed(bits, INPUT_FIRE, confirmLatch);
}

ImageHandle ScenePictures::load(Sheet sheet) {
    ImageHandle h = loadImage(sheetPath(sheet));
    handles_.push_back(h);
    return h;
}

void ScenePictures::cut(Slot group, Sheet sheet, ImageHandle sheetHandle, std::span<ImageHandle> out, int cols) {
    std::fill(out.begin(), out.end(), 0);
    cutGroup(group, sheet, sheetHandle, out.data(), cols);
    // Cells left 0 are not recorded for freeing.
    for (ImageHandle h : out) {
        if (h != 0) handles_.push_back(h);
    }
}

void ScenePictures::release(ImageHandle& handle) {
    freeImage(handle);
    // Every copy of the handle leaves the list, so freeAll will not free it again.
    std::erase(handles_, handle);
    handle = 0;
}

void ScenePictures::freeAll() {
    for (ImageHandle h : handles_) freeImage(h);
    handles_.clear();
}

}  // namespace zx

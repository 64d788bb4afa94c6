// What every scene shares: menu input read through the latches, the end of a scene frame, the
// striped wipes, a press of button 1 that skips ahead, and the pictures a scene loads for itself.
#pragma once

#include "gfx/layout.h"
#include "platform/platform.h"
#include "world/cues.h"

#include <cstdint>
#include <span>
#include <vector>

namespace zx {

// A skip sounds like the rocket punch.
constexpr int CUE_SKIP = CUE_ROCKET_PUNCH;

// The menu input of this frame; clears the latch of every input that is up.
int32_t readLatchedInput();
// endFrame, then the Escape test. False when the scene must stop: the window closed, or Escape
// is down (escapeRequested is then 1 and stageNumber 0).
bool endSceneFrame();
// The Escape test alone, for scenes that make it before their endFrame; false when the scene must stop.
bool sceneGoesOn();

// A black box over the whole screen.
void drawBlackScreen();
// The wipe: 40 black bars, bar i from x = 16i, each width pixels wide, over the full height.
void drawStripes(int width);
// The wipe of a picture shown from clock value `start` to `end`: black on its first value, stripes
// narrowing over the next 15, widening over the last 15.
void drawWipe(int32_t clock, int32_t start, int32_t end);
// Only the widening half: black once the clock reaches end.
void drawClosingWipe(int32_t clock, int32_t end);

// Reads the menu input; when `open`, a fresh press of button 1 counts (the confirm latch clears
// only while open, so a press begun while closed never counts).
bool skipPressed(bool open);

// The sheets and cuts a scene makes for itself, freed together when it ends.
class ScenePictures {
public:
    ScenePictures() = default;
    ScenePictures(const ScenePictures&) = delete;
    ScenePictures& operator=(const ScenePictures&) = delete;
    ~ScenePictures() { freeAll(); }

    ImageHandle load(Sheet sheet);
    // Cuts every cell of the scene group on the sheet into out[row * cols + cell]; cells the group
    // does not fill stay 0.
    void cut(Slot group, Sheet sheet, ImageHandle sheetHandle, std::span<ImageHandle> out, int cols);
    // Frees one picture now (a scene that replaces its picture as it goes).
    void release(ImageHandle& handle);
    void freeAll();

private:
    std::vector<ImageHandle> handles_;
};

}  // namespace zx

// The combining sequence of a docking, told by dockTimer alone as it counts down from 190: the old
// part goes, the new one flashes in, the pilot and the part's character slide in, then its name.
#include "render/hud.h"

#include "gfx/sprites.h"
#include "platform/platform.h"
#include "player/carriers.h"
#include "player/ship.h"
#include "render/render.h"
#include "world/cues.h"

#include <algorithm>

namespace zx {

namespace {

constexpr int FIRE_X = 170;
constexpr int FIRE_SCROLL = 40;  // px per frame, upwards
constexpr int FIRE_WRAP = 960;   // the long tiles run from 480 up to -480, then start again

constexpr int32_t HANDOVER_UNTIL = 151;
constexpr int32_t LOCK_FROM = 170, LOCK_UNTIL = 101;
constexpr int32_t COMBINE_AT = 150;
constexpr int32_t BURST_ABOVE = 100;
constexpr int32_t PORTRAITS_FROM = 160;
constexpr int32_t NAME_FROM = 100;

template <size_t N>
ImageHandle partCell(const ImageHandle (&table)[N], int32_t part) {
    return part >= 1 && part <= static_cast<int32_t>(N) ? table[part - 1] : 0;
}

void drawFireColumn(int32_t elapsed) {
    for (int y = 0; y < 480; y += 120) drawImage(FIRE_X, y, dockFireImages[0]);
    for (int k = 0; k < 2; ++k) {
        int y = 480 - (elapsed * FIRE_SCROLL + k * FIRE_WRAP / 2) % FIRE_WRAP;
        drawImage(FIRE_X, y, dockFireImages[1]);
    }
}

// The part the ship gives up, or the empty bay opening when it had none.
void drawHandover() {
    if (previousWeapon != WEAPON_NONE) {
        drawImage(192, 54, partCell(dockPartImages, previousWeapon));
        return;
    }
    drawImage(247, 91, dockingImages[0]);
    drawImage(247, 286, dockingImages[1]);
    drawImage(321, 286, dockingImages[2]);
}

void drawNewPart(int32_t t) {
    drawImage(192, 54, partCell(dockPartImages, weapon));
    if (t > BURST_ABOVE) drawImage(340, 300, dockingImages[4]);
    setBlendMode(BLEND_ADD, flashAlpha);
    drawBox(170, 0, 470, 480, makeColor(255, 255, 255), 1);
    setBlendMode(BLEND_NONE, 0);
}

void drawPortraits(int32_t t) {
    int s = std::max(200 - 20 * (PORTRAITS_FROM - t), 0);
    drawImage(-s, 185, portraitImages[0]);
    if (weapon >= 1 && weapon <= 4) drawImage(s + 444, 185, portraitImages[weapon]);
}

}  // namespace

void drawDocking() {
    const int32_t t = dockTimer;
    drawFireColumn(DOCK_FRAMES - t);
    if (t >= HANDOVER_UNTIL) drawHandover();
    if (t <= LOCK_FROM && t >= LOCK_UNTIL) drawImage(180, 300, dockingImages[3]);
    if (t == COMBINE_AT) {
        flashAlpha = 255;
        playCue(CUE_DOCKING);
    }
    if (t <= COMBINE_AT) drawNewPart(t);
    if (t <= PORTRAITS_FROM) drawPortraits(t);
    if (t <= NAME_FROM) drawImage(186, 350, partCell(partNamePlates, weapon));
    // The whole screen flashes as the world starts again.
    if (t == DOCK_RESUME) flashAlpha = 255;
}

}  // namespace zx

#include "play/frame.h"

#include "platform/platform.h"
#include "player/ship.h"
#include "render/marks.h"
#include "world/cues.h"
#include "world/game_values.h"

namespace zx {

namespace {

// The window was closed: every loop unwinds from here.
int windowGone() {
    windowClosed = 1;
    stageEnded = 1;
    quitAll = 1;
    stageNumber = 0;
    deathTimer = 1;
    weapon = 0;
    bombStock = 0;
    return -1;
}

// Sleep through most of the wait; the platform spins only the last moment.
void holdPace() {
    int elapsed = nowMillis() - lastFrameTime;
    if (elapsed < FRAME_MILLIS) waitMillis(FRAME_MILLIS - elapsed);
    lastFrameTime = nowMillis();
}

}  // namespace

int endFrame() {
    tickCueCooldowns();
    if (processEvents() == -1) return windowGone();
    flipScreen();
    setDrawTargetBack();
    clearScreen();
    holdPace();
    return 0;
}

int holdWhilePaused() {
    if (pausePressed() == 0) return 0;
    pauseAllSounds(1);
    drawLastPicture();
    drawPausedMark();
    flipScreen();
    int result = 0;
    for (;;) {
        holdPace();
        if (processEvents() == -1) {
            result = windowGone();
            break;
        }
        if (pausePressed() != 0 || isKeyDown(KEY_ESCAPE)) break;
    }
    pauseAllSounds(0);
    clearScreen();
    return result;
}

}  // namespace zx

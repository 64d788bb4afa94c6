#include "play/frame.h"

#include "app/program.h"
#include "world/cues.h"
#include "platform/platform.h"
#include "play/game.h"
#include "player/ship.h"

namespace zx {

int endFrame() {
    tickCueCooldowns();
    if (processEvents() == -1) {
        windowClosed = 1;
        stageEnded = 1;
        quitAll = 1;
        stageNumber = 0;
        deathTimer = 1;
        weapon = 0;
        bombStock = 0;
        return -1;
    }
    flipScreen();
    setDrawTargetBack();
    clearScreen();
    // Sleep through most of the wait; the platform spins only the last moment.
    int elapsed = nowMillis() - lastFrameTime;
    if (elapsed < FRAME_MILLIS) waitMillis(FRAME_MILLIS - elapsed);
    lastFrameTime = nowMillis();
    return 0;
}

}  // namespace zx

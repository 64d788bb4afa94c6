#include "stage/timeline.h"

namespace zx {

void resetStageScript() {
    scrollPixels = 0;
    scrollHalfPixels = 0;
    scrollSpeed = 512;
    scrollFraction = 0;
    scrollPaused = 0;
    timelineCursor = 0;
    columnCursor = 0;
    columnWarmup = 0;
}

void stepStageScript() {
    if (scrollPaused == 1 || scrollSpeed == 0) return;
    scrollFraction += scrollSpeed;
    if (scrollFraction >= 1024) {
        ++scrollPixels;
        if (scrollPixels % 2 == 0) ++scrollHalfPixels;
        scrollFraction %= 1024;
    }
}

}  // namespace zx

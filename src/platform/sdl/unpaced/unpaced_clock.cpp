// A clock for the SDL platform that moves only when waited on, as the headless one does: benchmarks
// and tests play thousands of frames through SDL without waiting out each frame's 17 ms.
#include "platform/platform.h"

namespace zx {

namespace {

int clock = 1'000'000;  // far from 0, as the real clock starts, so the first frame never waits

}  // namespace

int nowMillis() { return clock; }

void waitMillis(int ms) {
    if (ms > 0) clock += ms;
}

}  // namespace zx

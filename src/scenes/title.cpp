#include "app/program.h"
#include "scenes/scenes.h"

namespace zx {

// Until the title menu exists every pass of the outer loop starts a NORMAL game at stage 1.
void runTitle() {
    playMode = PLAY_NORMAL;
    difficulty = NORMAL;
    stageNumber = 1;
}

}  // namespace zx

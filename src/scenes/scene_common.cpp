#include "scenes/scene_common.h"

#include "play/frame.h"
#include "world/game_values.h"
#include "world/input.h"

namespace zx {

int32_t readLatchedInput() {
    int32_t bits = readMenuInput();
    if (!(bits & INPUT_FIRE)) confirmLatch = 0;
    if (!(bits & INPUT_UP)) upLatch = 0;
    if (!(bits & INPUT_DOWN)) downLatch = 0;
    if (!(bits & INPUT_LEFT)) leftLatch = 0;
    if (!(bits & INPUT_RIGHT)) rightLatch = 0;
    return bits;
}

bool endSceneFrame() {
    if (endFrame() == -1) return false;
    if (!escapePressed()) return true;
    stageNumber = 0;
    return false;
}

}  // namespace zx

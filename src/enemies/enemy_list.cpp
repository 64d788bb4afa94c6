#include "enemies/enemies.h"

namespace zx {

void enemyManager() {
    walkList(enemyList, [](GameObject& e) { return e.state == STATE_FINISHED; });
}

void destroyEnemy(GameObject& target, MarkerList&) {
    target.state = STATE_DYING;
    target.phase = 0;
}

}  // namespace zx

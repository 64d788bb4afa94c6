#include "bullets/bullets.h"

#include "world/objects.h"

namespace zx {

void bulletManager() {
    walkList(enemyBulletList, [](GameObject& b) { return b.state == STATE_FINISHED; });
}

}  // namespace zx

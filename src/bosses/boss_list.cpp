#include "bosses/bosses.h"

#include "world/objects.h"

namespace zx {

void bossManager() {
    walkList(bossList, [](GameObject& b) { return b.state == STATE_FINISHED; });
}

}  // namespace zx

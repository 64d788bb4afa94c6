#include "bosses/bosses.h"

#include "world/objects.h"

namespace zx {

void bossPartManager() {
    walkList(bossPartList, [](GameObject& p) { return p.state == STATE_FINISHED; });
}

}  // namespace zx

#include "player/carriers.h"

#include "world/objects.h"

namespace zx {

void carrierManager() {
    walkList(carrierList, [](GameObject& c) { return c.state == 3; });
}

}  // namespace zx

#include "scenes/scenes.h"

namespace zx {

void runTitle() {}

}  // namespace zx

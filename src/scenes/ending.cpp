#include "scenes/scenes.h"

namespace zx {

void runEnding() {}
void runStaffRoll() {}

}  // namespace zx

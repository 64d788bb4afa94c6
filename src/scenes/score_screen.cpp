#include "scenes/scenes.h"

namespace zx {

void runScoreScreen() {}

}  // namespace zx

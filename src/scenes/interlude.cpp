#include "scenes/scenes.h"

namespace zx {

void runStageInterlude() {}
void runFinalStageInterlude() {}

}  // namespace zx

#include "gfx/sprites.h"

namespace zx {

void loadSharedImages() {}
void loadStageImages(int) {}

}  // namespace zx

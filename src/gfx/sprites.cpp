#include "gfx/sprites.h"

namespace zx {

void loadSharedImages() {}
void loadStageImages(int) {}
void drawText(int, int, const char*) {}
void drawNumber(int, int, int32_t, int) {}
void drawPopupNumber(int, int, int32_t, int32_t, int32_t) {}

}  // namespace zx

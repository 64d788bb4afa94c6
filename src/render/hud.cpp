#include "render/hud.h"

#include "play/game.h"

namespace zx {

void drawHud() {}
void drawResults() { ++stageClearTimer; }
void drawDocking() {}
void drawTimeUp() {}

}  // namespace zx

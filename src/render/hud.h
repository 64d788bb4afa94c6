// The HUD during play, the stage results after a beaten boss, and the docking pictures.
#pragma once

namespace zx {

void drawHud();
// Draws the results and runs their tally; advances stageClearTimer.
void drawResults();
void drawDocking();
void drawTimeUp();

}  // namespace zx

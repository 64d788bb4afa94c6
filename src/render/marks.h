// Marks over the play screen that are no part of the game: they read nothing that a frame changes
// and change nothing that the game reads, so a replay runs the same with or without them.
#pragma once

namespace zx {

// Top left, over every frame of a replay played back.
void drawReplayMark();
// In the middle of the screen while the game is paused.
void drawPausedMark();

}  // namespace zx

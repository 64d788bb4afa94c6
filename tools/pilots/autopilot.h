// A pilot that reads the world, for recording replays that must survive a stage: it keeps the
// guns on the nearest target and picks, each frame, the move whose next frames stay clearest of
// bullets and bodies. The golden replays are flown by it, and the soak run flies with it.
#pragma once

namespace zx::pilots {

// Forgets what the pilot saw of earlier frames; call before each game.
void resetAutopilot();
// The input byte for the coming frame.
int autopilotInput();

}  // namespace zx::pilots

// A pilot that reads the world, for recording replays that must survive a stage: it keeps the
// guns on the nearest target and picks, each frame, the move whose next frames stay clearest of
// bullets and bodies. Only tests that record goldens use it; the goldens then replay its bytes.
#pragma once

namespace zx::test {

// Forgets what the pilot saw of earlier frames; call before each game.
void resetAutopilot();
// The input byte for the coming frame.
int autopilotInput();

}  // namespace zx::test

// What the SDL platform's files share: the window, the renderer and the 640 x 480 picture, and the
// hooks by which the kit starts and stops drawing, sound and input.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace zx::sdl {

inline SDL_Window* window = nullptr;
inline SDL_Renderer* renderer = nullptr;
inline SDL_Texture* picture = nullptr;  // every draw lands here; a flip shows it in the window
inline SDL_Texture* shown = nullptr;    // the picture the last flip showed; the two swap at each flip
// Until the first setDrawTargetBack each draw is shown at once (the start-up loading picture).
inline bool drawingToFront = true;

// What the drawing did, for benchmarks: the platform's draw calls, the SDL calls they made, the
// pixels they blended (the area each blended draw covers on the picture) and the turned pictures
// made anew.
struct DrawCounts {
    int64_t draws = 0, sdlCalls = 0, pixelsBlended = 0, turnsMade = 0;
};
inline DrawCounts drawCounts;

// Shows the picture being drawn at once, without a flip.
void showPicture();
void releaseImages();

// Sound is held while any reason holds it: the player's pause, or the window left inactive.
enum AudioHold { HOLD_PAUSE = 1, HOLD_INACTIVE = 2 };
void openAudio();
void closeAudio();
void holdAudio(AudioHold reason, bool held);

void beginInputPump();
void handleInputEvent(const SDL_Event& event);
void closePads();

}  // namespace zx::sdl

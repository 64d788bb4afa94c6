// What the SDL platform's files share: the window, the renderer and the 640 x 480 picture, and the
// hooks by which the kit starts and stops drawing, sound and input.
#pragma once

#include <SDL.h>

namespace zx::sdl {

inline SDL_Window* window = nullptr;
inline SDL_Renderer* renderer = nullptr;
inline SDL_Texture* picture = nullptr;  // every draw lands here; a flip shows it in the window
inline bool stretchPicture = false;
// Until the first setDrawTargetBack each draw is shown at once (the start-up loading picture).
inline bool drawingToFront = true;

void showPicture();
void releaseImages();

void openAudio();
void closeAudio();
void pauseAudio(bool paused);

void beginInputPump();
void handleInputEvent(const SDL_Event& event);
void closePads();

}  // namespace zx::sdl

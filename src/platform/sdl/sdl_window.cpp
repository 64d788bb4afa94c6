// The SDL kit: the window-mode question, the window and renderer, the event pump and the clock.
#include "platform/platform.h"
#include "platform/sdl/sdl_kit.h"

#include <SDL_image.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <string>

namespace zx {

namespace {

struct Kit {
    std::string title;
    bool windowed = false;
    bool resizable = false;
    bool closed = false;
    bool focused = true;  // until told otherwise: with no window manager no focus event ever comes
    bool minimised = false;
};

Kit kit;

void handleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE: kit.closed = true; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: kit.focused = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: kit.focused = false; break;
    case SDL_WINDOWEVENT_MINIMIZED: kit.minimised = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: kit.minimised = false; break;
    default: break;
    }
}

void handleEvent(const SDL_Event& e) {
    if (e.type == SDL_QUIT) {
        kit.closed = true;
    } else if (e.type == SDL_WINDOWEVENT) {
        handleWindowEvent(e.window);
    } else {
        sdl::handleInputEvent(e);
    }
}

bool inactive() { return !kit.focused || kit.minimised; }

// The game holds still while the player is elsewhere: block on the event queue, silent, until the
// window is active again or closed.
void waitUntilActive() {
    sdl::pauseAudio(true);
    SDL_Event e;
    while (!kit.closed && inactive()) {
        if (SDL_WaitEventTimeout(&e, 250) == 0) continue;
        handleEvent(e);
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) sdl::showPicture();
    }
    sdl::pauseAudio(false);
}

void destroyDisplay() {
    if (sdl::picture != nullptr) SDL_DestroyTexture(sdl::picture);
    if (sdl::renderer != nullptr) SDL_DestroyRenderer(sdl::renderer);
    if (sdl::window != nullptr) SDL_DestroyWindow(sdl::window);
    sdl::picture = nullptr;
    sdl::renderer = nullptr;
    sdl::window = nullptr;
}

bool createDisplay() {
    Uint32 flags = kit.windowed ? (kit.resizable ? SDL_WINDOW_RESIZABLE : 0) : SDL_WINDOW_FULLSCREEN_DESKTOP;
    sdl::window = SDL_CreateWindow(kit.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, SCREEN_W,
                                   SCREEN_H, flags);
    if (sdl::window == nullptr) return false;
    // No vsync: the frame end holds its own 17 ms pace.
    sdl::renderer = SDL_CreateRenderer(sdl::window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (sdl::renderer == nullptr) {
        sdl::renderer = SDL_CreateRenderer(sdl::window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (sdl::renderer == nullptr) return false;
    sdl::picture = SDL_CreateTexture(sdl::renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, SCREEN_W,
                                     SCREEN_H);
    if (sdl::picture == nullptr) return false;
    SDL_SetTextureBlendMode(sdl::picture, SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(sdl::renderer, sdl::picture);
    SDL_SetRenderDrawColor(sdl::renderer, 0, 0, 0, 255);
    SDL_RenderClear(sdl::renderer);
    return true;
}

// SDL falls back on drivers that show nothing when no display answers; those count as no display
// unless asked for by name (SDL_VIDEODRIVER), as a benchmark may.
bool onScreen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    bool invisible = driver == nullptr || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
    return !invisible || SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
}

int64_t monotonicNanos() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// The clock counts from its first reading, offset far from 0 so that the first frame never waits,
// and stays positive for weeks whatever the machine's uptime.
constexpr int64_t CLOCK_OFFSET_MILLIS = 1'000'000;
constexpr int64_t NANOS_PER_MILLI = 1'000'000;
// The last stretch of a wait is spun: a sleep may wake late, a spin does not.
constexpr int64_t SPIN_NANOS = 1'500'000;

int64_t clockStart() {
    static const int64_t start = monotonicNanos();
    return start;
}

}  // namespace

bool askYesNo(const char* text, const char* caption) {
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
    };
    // SDL has no question icon; the information one is the nearest.
    const SDL_MessageBoxData box = {SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                    nullptr,
                                    caption,
                                    text,
                                    SDL_arraysize(buttons),
                                    buttons,
                                    nullptr};
    int answer = -1;  // stays -1 when the box is closed instead of answered
    return SDL_ShowMessageBox(&box, &answer) == 0 && answer == 1;
}

void useWindowedMode() { kit.windowed = true; }

void setWindowResizable(int resizable, int stretch) {
    kit.resizable = resizable != 0;
    sdl::stretchPicture = stretch != 0;
}

void setWindowTitle(const char* title) {
    kit.title = title != nullptr ? title : "";
    if (sdl::window != nullptr) SDL_SetWindowTitle(sdl::window, kit.title.c_str());
}

int startKit() {
    if (sdl::window != nullptr) return 0;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return -1;
    if (!onScreen() || !createDisplay()) {
        destroyDisplay();
        SDL_Quit();
        return -1;
    }
    if (!kit.windowed) SDL_ShowCursor(SDL_DISABLE);
    kit.closed = false;
    kit.focused = true;
    kit.minimised = false;
    sdl::drawingToFront = true;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // Neither a missing audio device nor missing pad support stops the game.
    sdl::openAudio();
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    return 0;
}

void endKit() {
    if (sdl::window == nullptr) return;
    sdl::closePads();
    sdl::closeAudio();
    sdl::releaseImages();
    destroyDisplay();
    IMG_Quit();
    SDL_Quit();
}

void setScreenMode(int width, int height, int, int) {
    if (sdl::window != nullptr && kit.windowed && width > 0 && height > 0) {
        SDL_SetWindowSize(sdl::window, width, height);
    }
}

int processEvents() {
    if (kit.closed) return -1;
    sdl::beginInputPump();
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) handleEvent(e);
    if (!kit.closed && sdl::window != nullptr && inactive()) waitUntilActive();
    return kit.closed ? -1 : 0;
}

int nowMillis() {
    return static_cast<int>(CLOCK_OFFSET_MILLIS + (monotonicNanos() - clockStart()) / NANOS_PER_MILLI);
}

// Returns just as nowMillis has moved on by ms, so frames paced by it are evenly spaced.
void waitMillis(int ms) {
    if (ms <= 0) return;
    int64_t start = clockStart();
    int64_t deadline = start + ((monotonicNanos() - start) / NANOS_PER_MILLI + ms) * NANOS_PER_MILLI;
    int64_t wake = deadline - SPIN_NANOS;
    if (wake > monotonicNanos()) {
        timespec ts{static_cast<time_t>(wake / 1'000'000'000), static_cast<long>(wake % 1'000'000'000)};
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
        }
    }
    while (monotonicNanos() < deadline) {
    }
}

}  // namespace zx

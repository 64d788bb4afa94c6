// The SDL kit: the window-mode question, the window and renderer and the event pump;
// and the way the picture reaches the screen: scaled sharp and kept 4:3, full screen on any
// desktop, with or without a window manager, and saved as a screenshot on request.
#include "platform/platform.h"
#include "platform/sdl/sdl_images.h"
#include "platform/sdl/sdl_kit.h"
#include "platform/sdl/sdl_mapping.h"

#include <SDL_image.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>

namespace zx {

namespace {

struct Kit {
    std::string title;
    bool windowed = false;
    bool resizable = false;
    bool closed = false;
    bool focused = true;  // until told otherwise: with no window manager no focus event ever comes
    bool minimised = false;
    bool fullScreen = false;
    // Where the window goes back to when it leaves full screen.
    SDL_Rect windowedPlace{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, SCREEN_W, SCREEN_H};
    int scaleMode = SCALE_INTEGER;
    std::string screenshotFolder = "screenshots";
};

Kit kit;

// ---- Showing the picture ------------------------------------------------------------------------

// The picture over the whole output, scaled and centred with black around it.
void present(SDL_Texture* texture) {
    if (sdl::renderer == nullptr || texture == nullptr) return;
    SDL_SetRenderTarget(sdl::renderer, nullptr);
    SDL_SetRenderDrawBlendMode(sdl::renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl::renderer, 0, 0, 0, 255);
    SDL_RenderClear(sdl::renderer);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl::renderer, &w, &h);
    SDL_Rect where = sdl::pictureRect(w, h, kit.scaleMode, SCREEN_W, SCREEN_H);
    // Nearest neighbour keeps enlarged pixels sharp; a picture shrunk below its size reads better smoothed.
    SDL_SetTextureScaleMode(texture, where.w >= SCREEN_W ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_RenderCopy(sdl::renderer, texture, nullptr, &where);
    SDL_RenderPresent(sdl::renderer);
    SDL_SetRenderTarget(sdl::renderer, sdl::picture);
}

// After the window changed or was uncovered: what it showed, again.
void showAgain() { present(sdl::drawingToFront ? sdl::picture : sdl::shown); }

// ---- Full screen --------------------------------------------------------------------------------

SDL_Rect displayBounds() {
    SDL_Rect bounds{0, 0, SCREEN_W, SCREEN_H};
    int display = SDL_GetWindowDisplayIndex(sdl::window);
    SDL_GetDisplayBounds(display < 0 ? 0 : display, &bounds);
    return bounds;
}

// Full screen at the desktop's own resolution. Without a window manager nobody acts on the request
// and the window would keep its size while SDL draws for the whole screen; so the window is first
// laid over the whole display by hand, and a window manager, where there is one, takes over.
void setFullScreen(bool on) {
    if (sdl::window == nullptr || on == kit.fullScreen) return;
    if (on) {
        SDL_GetWindowPosition(sdl::window, &kit.windowedPlace.x, &kit.windowedPlace.y);
        SDL_GetWindowSize(sdl::window, &kit.windowedPlace.w, &kit.windowedPlace.h);
        SDL_Rect bounds = displayBounds();
        SDL_SetWindowPosition(sdl::window, bounds.x, bounds.y);
        SDL_SetWindowSize(sdl::window, bounds.w, bounds.h);
        SDL_SetWindowFullscreen(sdl::window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(sdl::window, 0);
        SDL_SetWindowResizable(sdl::window, SDL_TRUE);
        SDL_SetWindowSize(sdl::window, kit.windowedPlace.w, kit.windowedPlace.h);
        SDL_SetWindowPosition(sdl::window, kit.windowedPlace.x, kit.windowedPlace.y);
    }
    kit.fullScreen = on;
    SDL_ShowCursor(on ? SDL_DISABLE : SDL_ENABLE);
    showAgain();
}

// ---- Screenshots --------------------------------------------------------------------------------

// A new file in the screenshot folder, never one that exists already.
std::FILE* createScreenshotFile(std::string& path) {
    std::error_code ignored;
    std::filesystem::create_directories(kit.screenshotFolder, ignored);
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    constexpr int TRIES = 100;
    for (int attempt = 1; attempt <= TRIES; ++attempt) {
        path = kit.screenshotFolder + "/" + sdl::screenshotName(local, attempt);
        int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) return fdopen(fd, "wb");
        if (errno != EEXIST) return nullptr;
    }
    return nullptr;
}

// The 640 x 480 picture last shown, as it is, whatever the window's size.
void saveScreenshot() {
    if (sdl::renderer == nullptr) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, SCREEN_W, SCREEN_H, 24, SDL_PIXELFORMAT_RGB24);
    if (surface == nullptr) return;
    SDL_SetRenderTarget(sdl::renderer, sdl::drawingToFront ? sdl::picture : sdl::shown);
    int read = SDL_RenderReadPixels(sdl::renderer, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch);
    SDL_SetRenderTarget(sdl::renderer, sdl::picture);
    std::string path;
    std::FILE* file = read == 0 ? createScreenshotFile(path) : nullptr;
    bool saved = false;
    if (file != nullptr) {
        saved = IMG_SavePNG_RW(surface, SDL_RWFromFP(file, SDL_TRUE), 1) == 0;
        if (!saved) std::remove(path.c_str());
    }
    SDL_FreeSurface(surface);
    if (saved) {
        std::fprintf(stderr, "zephronax: screenshot saved to %s\n", path.c_str());
    } else {
        std::fprintf(stderr, "zephronax: could not save a screenshot in %s\n", kit.screenshotFolder.c_str());
    }
}

// ---- Events -------------------------------------------------------------------------------------

// Alt+Enter, F11 and F12 belong to the window, not to the game.
bool windowKey(const SDL_KeyboardEvent& key) {
    sdl::WindowKey action = sdl::windowKeyOf(key.keysym.scancode, key.keysym.mod);
    if (action == sdl::WindowKey::none) return false;
    if (key.repeat != 0) return true;
    if (action == sdl::WindowKey::fullScreen) {
        setFullScreen(!kit.fullScreen);
    } else {
        saveScreenshot();
    }
    return true;
}

void handleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE: kit.closed = true; break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: showAgain(); break;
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
    } else if (e.type == SDL_KEYDOWN && windowKey(e.key)) {
        return;
    } else {
        sdl::handleInputEvent(e);
    }
}

bool inactive() { return !kit.focused || kit.minimised; }

// The game holds still while the player is elsewhere: block on the event queue, silent, until the
// window is active again or closed.
void waitUntilActive() {
    sdl::holdAudio(sdl::HOLD_INACTIVE, true);
    SDL_Event e;
    while (!kit.closed && inactive()) {
        if (SDL_WaitEventTimeout(&e, 250) != 0) handleEvent(e);
    }
    sdl::holdAudio(sdl::HOLD_INACTIVE, false);
}

void destroyDisplay() {
    for (SDL_Texture* texture : {sdl::picture, sdl::shown}) {
        if (texture != nullptr) SDL_DestroyTexture(texture);
    }
    if (sdl::renderer != nullptr) SDL_DestroyRenderer(sdl::renderer);
    if (sdl::window != nullptr) SDL_DestroyWindow(sdl::window);
    sdl::picture = nullptr;
    sdl::shown = nullptr;
    sdl::renderer = nullptr;
    sdl::window = nullptr;
    kit.fullScreen = false;
}

SDL_Texture* createPicture() {
    SDL_Texture* texture = SDL_CreateTexture(sdl::renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                             SCREEN_W, SCREEN_H);
    if (texture == nullptr) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(sdl::renderer, texture);
    SDL_SetRenderDrawColor(sdl::renderer, 0, 0, 0, 255);
    SDL_RenderClear(sdl::renderer);
    return texture;
}

// An OpenGL renderer on a machine without a GPU driver rasterizes on the processor, and draws the
// game many times slower than SDL's software renderer, for which the platform draws.
bool rasterizedInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    constexpr unsigned GL_RENDERER_NAME = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString != nullptr ? reinterpret_cast<const char*>(getString(GL_RENDERER_NAME)) : nullptr;
    if (name == nullptr) return false;
    for (const char* rasterizer : {"llvmpipe", "softpipe", "swrast"}) {
        if (std::strstr(name, rasterizer) != nullptr) return true;
    }
    return false;
}

// A full-screen start opens hidden and shows itself once it covers the screen.
bool createDisplay() {
    Uint32 flags = kit.windowed ? (kit.resizable ? SDL_WINDOW_RESIZABLE : 0) : SDL_WINDOW_HIDDEN;
    sdl::window = SDL_CreateWindow(kit.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, SCREEN_W,
                                   SCREEN_H, flags);
    if (sdl::window == nullptr) return false;
    // No vsync: the frame end holds its own 17 ms pace. A renderer asked for by name
    // (SDL_RENDER_DRIVER) is kept whatever it runs on.
    sdl::renderer = SDL_CreateRenderer(sdl::window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (sdl::renderer != nullptr && SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr && rasterizedInSoftware(sdl::renderer)) {
        SDL_DestroyRenderer(sdl::renderer);
        sdl::renderer = nullptr;
    }
    if (sdl::renderer == nullptr) {
        sdl::renderer = SDL_CreateRenderer(sdl::window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (sdl::renderer == nullptr) return false;
    SDL_RendererInfo info;
    sdl::drawDirect = SDL_GetRendererInfo(sdl::renderer, &info) != 0 || std::strcmp(info.name, "software") != 0;
    sdl::shown = createPicture();
    sdl::picture = createPicture();
    if (sdl::picture == nullptr || sdl::shown == nullptr) return false;
    if (!kit.windowed) {
        setFullScreen(true);
        SDL_ShowWindow(sdl::window);
    }
    return true;
}

// SDL falls back on drivers that show nothing when no display answers; those count as no display
// unless asked for by name (SDL_VIDEODRIVER), as a benchmark may.
bool onScreen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    bool invisible = driver == nullptr || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
    return !invisible || SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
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

void setWindowResizable(int resizable, int) { kit.resizable = resizable != 0; }

void setWindowTitle(const char* title) {
    kit.title = title != nullptr ? title : "";
    if (sdl::window != nullptr) SDL_SetWindowTitle(sdl::window, kit.title.c_str());
}

int startKit() {
    if (sdl::window != nullptr) return 0;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The software renderer shows its picture straight through the window system, not by way of a
    // second, OpenGL, renderer: with no GPU that costs more than drawing the frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return -1;
    if (!onScreen() || !createDisplay()) {
        destroyDisplay();
        SDL_Quit();
        return -1;
    }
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

namespace sdl {

void showPicture() { present(picture); }

}  // namespace sdl

void flipScreen() {
    std::swap(sdl::picture, sdl::shown);
    present(sdl::shown);
}

void drawLastPicture() {
    if (sdl::renderer != nullptr) SDL_RenderCopy(sdl::renderer, sdl::shown, nullptr, nullptr);
}

void setScaleMode(int mode) {
    kit.scaleMode = mode;
    if (sdl::window != nullptr) showAgain();
}

void setScreenshotFolder(const char* folder) {
    if (folder != nullptr && folder[0] != '\0') kit.screenshotFolder = folder;
}

}  // namespace zx

// Keyboard, mouse and the first pad: a game controller through SDL's database, else a plain
// joystick. A press that comes and goes between two pumps still counts for the frame after it.
#include "platform/platform.h"
#include "platform/sdl/sdl_kit.h"
#include "platform/sdl/sdl_mapping.h"

#include <bitset>

namespace zx {

namespace {

// Scan codes that went down during the current pump, set by handleInputEvent and cleared by
// beginInputPump; keyDown ORs them with SDL's live state, so a key tapped and released before the
// pump ends still reads as down for one frame.
std::bitset<SDL_NUM_SCANCODES> keysPressed;
Uint32 mousePressed = 0;
// Set only by a fresh press of PAUSE_KEY (key repeats ignored) or of PAUSE_BUTTON on the pad in
// use; it lasts until the next pump begins.
bool pausePress = false;

SDL_GameController* controller = nullptr;
SDL_Joystick* joystick = nullptr;  // the pad in use, a controller's own joystick included
// -1 while no pad is open, so removal events never match it.
SDL_JoystickID padId = -1;

bool keyDown(SDL_Scancode key) {
    // Keeps the index inside keysPressed; SDL_SCANCODE_UNKNOWN, which scancodeOf returns for an
    // unmapped code, always reads as up.
    if (key <= SDL_SCANCODE_UNKNOWN || key >= SDL_NUM_SCANCODES) return false;
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    return (key < count && state[key] != 0) || keysPressed[key];
}

void openFirstPad() {
    // Stops at the first pad that opens; a controller that fails to open leaves joystick null, so
    // the next index is tried.
    for (int i = 0; i < SDL_NumJoysticks() && joystick == nullptr; ++i) {
        if (SDL_IsGameController(i)) {
            controller = SDL_GameControllerOpen(i);
            if (controller != nullptr) joystick = SDL_GameControllerGetJoystick(controller);
        } else {
            joystick = SDL_JoystickOpen(i);
        }
    }
    padId = joystick != nullptr ? SDL_JoystickInstanceID(joystick) : -1;
}

// Only the removal of the pad in use matters; the next attached pad, if any, then takes its place.
void padRemoved(SDL_JoystickID id) {
    if (joystick == nullptr || id != padId) return;
    sdl::closePads();
    openFirstPad();
}

int controllerBits() {
    return sdl::padFromController(
        [](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(controller, b) != 0; },
        SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX),
        SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY));
}

int joystickBits() {
    // With no hat the hat reads as centred and with fewer than two axes the stick reads as 0, 0,
    // so neither adds a bit.
    int hat = SDL_JoystickNumHats(joystick) > 0 ? SDL_JoystickGetHat(joystick, 0) : SDL_HAT_CENTERED;
    bool stick = SDL_JoystickNumAxes(joystick) >= 2;
    return sdl::padFromJoystick([](int b) { return SDL_JoystickGetButton(joystick, b) != 0; },
                                SDL_JoystickNumButtons(joystick), hat, stick ? SDL_JoystickGetAxis(joystick, 0) : 0,
                                stick ? SDL_JoystickGetAxis(joystick, 1) : 0);
}

}  // namespace

namespace sdl {

void beginInputPump() {
    // Must run before the pump's events are handled, or presses from the previous pump would still
    // count.
    keysPressed.reset();
    mousePressed = 0;
    pausePress = false;
}

void handleInputEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_KEYDOWN:
        if (e.key.keysym.scancode > SDL_SCANCODE_UNKNOWN && e.key.keysym.scancode < SDL_NUM_SCANCODES) {
            keysPressed.set(e.key.keysym.scancode);
        }
        if (e.key.keysym.scancode == sdl::PAUSE_KEY && e.key.repeat == 0) pausePress = true;
        break;
    case SDL_CONTROLLERBUTTONDOWN:
        if (e.cbutton.which == padId && e.cbutton.button == sdl::PAUSE_BUTTON) pausePress = true;
        break;
    case SDL_MOUSEBUTTONDOWN: mousePressed |= SDL_BUTTON(e.button.button); break;
    case SDL_JOYDEVICEADDED:
    case SDL_CONTROLLERDEVICEADDED:
        // A newly attached pad is opened only when none is in use.
        if (joystick == nullptr) openFirstPad();
        break;
    case SDL_JOYDEVICEREMOVED: padRemoved(e.jdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: padRemoved(e.cdevice.which); break;
    default: break;
    }
}

void closePads() {
    // A controller owns its joystick, so only the controller is closed then.
    if (controller != nullptr) {
        SDL_GameControllerClose(controller);
    } else if (joystick != nullptr) {
        SDL_JoystickClose(joystick);
    }
    controller = nullptr;
    joystick = nullptr;
    padId = -1;
}

}  // namespace sdl

int isKeyDown(int keyCode) { return keyDown(sdl::scancodeOf(keyCode)) ? 1 : 0; }

int readPad() {
    // Key and pad bits are ORed, so keyboard and pad work together.
    int bits = sdl::padFromKeys(keyDown);
    if (controller != nullptr) {
        bits |= controllerBits();
    } else if (joystick != nullptr) {
        bits |= joystickBits();
    }
    return bits;
}

int pausePressed() { return pausePress ? 1 : 0; }

int readMouseButtons() {
    // Clicks seen during the pump count as held; the left button gives 1 and the right gives 2.
    Uint32 buttons = SDL_GetMouseState(nullptr, nullptr) | mousePressed;
    return ((buttons & SDL_BUTTON_LMASK) ? 1 : 0) | ((buttons & SDL_BUTTON_RMASK) ? 2 : 0);
}

}  // namespace zx

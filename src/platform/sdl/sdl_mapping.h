// The SDL platform's pure mappings: keys, pads and sticks to pad bits, volumes to mixer levels,
// the picture's place in the window, the window's own keys, screenshot names. No SDL call here, so tests can check them without a display.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/platform.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <string>

namespace zx::sdl {

constexpr int PAD_DOWN = 1;
constexpr int PAD_LEFT = 2;
constexpr int PAD_RIGHT = 4;
constexpr int PAD_UP = 8;
constexpr int PAD_BUTTONS = 10;

// Pad button n (1-based) sets bit n + 3.
constexpr int padButtonBit(int n) { return 1 << (n + 3); }

struct KeyBits {
    SDL_Scancode key;
    int bits;
};

// Scan codes are positions on the keyboard, so Z X C A S D Q W stay where they are on any layout.
inline constexpr KeyBits PAD_KEYS[] = {
    {SDL_SCANCODE_DOWN, PAD_DOWN},   {SDL_SCANCODE_LEFT, PAD_LEFT},   {SDL_SCANCODE_RIGHT, PAD_RIGHT},
    {SDL_SCANCODE_UP, PAD_UP},       {SDL_SCANCODE_KP_2, PAD_DOWN},   {SDL_SCANCODE_KP_4, PAD_LEFT},
    {SDL_SCANCODE_KP_6, PAD_RIGHT},  {SDL_SCANCODE_KP_8, PAD_UP},     {SDL_SCANCODE_Z, padButtonBit(1)},
    {SDL_SCANCODE_X, padButtonBit(2)}, {SDL_SCANCODE_C, padButtonBit(3)}, {SDL_SCANCODE_A, padButtonBit(4)},
    {SDL_SCANCODE_S, padButtonBit(5)}, {SDL_SCANCODE_D, padButtonBit(6)}, {SDL_SCANCODE_Q, padButtonBit(7)},
    {SDL_SCANCODE_W, padButtonBit(8)},
};

struct KeyCode {
    int code;  // the game's key code (DirectInput numbering)
    SDL_Scancode key;
};

inline constexpr KeyCode KEY_CODES[] = {{1, SDL_SCANCODE_ESCAPE}, {57, SDL_SCANCODE_SPACE}};

constexpr SDL_Scancode scancodeOf(int code) {
    for (const KeyCode& k : KEY_CODES) {
        if (k.code == code) return k.key;
    }
    return SDL_SCANCODE_UNKNOWN;
}

// Pad buttons 1 to 10 in the usual order of a modern pad's face, shoulder and menu buttons. Start
// pauses instead (PAUSE_BUTTON), so pad button 8 has no button on a game controller: a pause must
// not leave a bomb in the input byte.
inline constexpr SDL_GameControllerButton CONTROLLER_BUTTONS[PAD_BUTTONS] = {
    SDL_CONTROLLER_BUTTON_A,         SDL_CONTROLLER_BUTTON_B,         SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,         SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_BACK,      SDL_CONTROLLER_BUTTON_INVALID,   SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
};

struct ButtonBits {
    SDL_GameControllerButton button;
    int bits;
};

inline constexpr ButtonBits CONTROLLER_DPAD[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PAD_DOWN},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PAD_LEFT},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PAD_RIGHT},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PAD_UP},
};

// A stick counts only past 35% of its travel, so a worn stick resting off centre does not drift.
constexpr int STICK_DEAD_ZONE = 32767 * 35 / 100;

// SDL's stick y grows downward, as the screen's does.
constexpr int stickBits(int x, int y) {
    int bits = 0;
    if (x < -STICK_DEAD_ZONE) bits |= PAD_LEFT;
    if (x > STICK_DEAD_ZONE) bits |= PAD_RIGHT;
    if (y > STICK_DEAD_ZONE) bits |= PAD_DOWN;
    if (y < -STICK_DEAD_ZONE) bits |= PAD_UP;
    return bits;
}

constexpr int hatBits(int hat) {
    int bits = 0;
    if (hat & SDL_HAT_DOWN) bits |= PAD_DOWN;
    if (hat & SDL_HAT_LEFT) bits |= PAD_LEFT;
    if (hat & SDL_HAT_RIGHT) bits |= PAD_RIGHT;
    if (hat & SDL_HAT_UP) bits |= PAD_UP;
    return bits;
}

template <class IsDown>
int padFromKeys(IsDown isDown) {
    int bits = 0;
    for (const KeyBits& k : PAD_KEYS) {
        if (isDown(k.key)) bits |= k.bits;
    }
    return bits;
}

template <class IsDown>
int padFromController(IsDown isDown, int stickX, int stickY) {
    int bits = stickBits(stickX, stickY);
    for (const ButtonBits& b : CONTROLLER_DPAD) {
        if (isDown(b.button)) bits |= b.bits;
    }
    for (int i = 0; i < PAD_BUTTONS; ++i) {
        if (CONTROLLER_BUTTONS[i] != SDL_CONTROLLER_BUTTON_INVALID && isDown(CONTROLLER_BUTTONS[i])) {
            bits |= padButtonBit(i + 1);
        }
    }
    return bits;
}

// A joystick SDL does not know as a gamepad: its first ten buttons, first hat and first stick.
template <class IsDown>
int padFromJoystick(IsDown isDown, int buttons, int hat, int stickX, int stickY) {
    int bits = hatBits(hat) | stickBits(stickX, stickY);
    for (int i = 0; i < std::min(buttons, PAD_BUTTONS); ++i) {
        if (isDown(i)) bits |= padButtonBit(i + 1);
    }
    return bits;
}

// Volume 0..10000 with gain 10^((volume - 10000) / 2000), as a mixer level 0..MIX_MAX_VOLUME.
inline int mixerVolume(int volume) {
    double gain = std::pow(10.0, (std::clamp(volume, 0, 10000) - 10000) / 2000.0);
    return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
}

// Where the 640 x 480 picture lands in an output of w x h, always 4:3 and in the middle. Scaled by
// whole steps (SCALE_INTEGER) every picture pixel becomes the same square of screen pixels; SCALE_FILL
// takes the largest rectangle that fits. An output smaller than the picture gets the largest fit.
inline SDL_Rect pictureRect(int w, int h, int scaleMode, int pictureW, int pictureH) {
    if (w <= 0 || h <= 0 || pictureW <= 0 || pictureH <= 0) return SDL_Rect{0, 0, 0, 0};
    int step = std::min(w / pictureW, h / pictureH);
    int fitW = w, fitH = h;
    if (scaleMode == SCALE_INTEGER && step >= 1) {
        fitW = pictureW * step;
        fitH = pictureH * step;
    } else if (static_cast<long long>(w) * pictureH > static_cast<long long>(h) * pictureW) {
        fitW = static_cast<int>(static_cast<long long>(h) * pictureW / pictureH);
    } else {
        fitH = static_cast<int>(static_cast<long long>(w) * pictureH / pictureW);
    }
    return SDL_Rect{(w - fitW) / 2, (h - fitH) / 2, fitW, fitH};
}

// The keys the window answers itself, whatever the game is doing.
enum class WindowKey { none, fullScreen, screenshot };

constexpr WindowKey windowKeyOf(SDL_Scancode key, Uint16 modifiers) {
    if (key == SDL_SCANCODE_F11) return WindowKey::fullScreen;
    if ((key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER) && (modifiers & KMOD_ALT) != 0) {
        return WindowKey::fullScreen;
    }
    if (key == SDL_SCANCODE_F12) return WindowKey::screenshot;
    return WindowKey::none;
}

// P on the keyboard and Start on a pad pause the game and resume it.
constexpr SDL_Scancode PAUSE_KEY = SDL_SCANCODE_P;
constexpr SDL_GameControllerButton PAUSE_BUTTON = SDL_CONTROLLER_BUTTON_START;

// A screenshot's file name from the local date and time; the second and later tries of the same
// second get a number, so no screenshot overwrites another.
inline std::string screenshotName(const std::tm& when, int attempt) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &when);
    std::string name = std::string("zephronax-") + stamp;
    if (attempt > 1) name += "-" + std::to_string(attempt);
    return name + ".png";
}

}  // namespace zx::sdl

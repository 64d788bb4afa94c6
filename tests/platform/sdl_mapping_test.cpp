/*
 * Checks the pure mappings between SDL and the game: volume to mixer level, key, controller and
 * joystick state to the pad bitmask, game key codes to scan codes, window hotkeys, the rectangle
 * the picture fills in a window, and screenshot names. Device state is passed in as functions
 * answering "is this pressed?", so no window, keyboard or pad is needed. Each case presses a
 * single input unless stated, which isolates the bit it sets.
 */
#include "platform/platform.h"
#include "platform/sdl/sdl_mapping.h"

#include <gtest/gtest.h>

#include <set>

namespace zx::sdl {
namespace {

TEST(SdlMapping, VolumeFollowsTheDecibelScale) {
    struct Case {
        int volume, level;
    };
    // 10000 is full; every 2000 below it is a tenth of the gain (20 dB).
    const Case cases[] = {{10000, 128}, {9000, 40}, {8000, 13}, {6000, 1}, {4000, 0},
                          {0, 0},       {12000, 128}, {-1, 0}};
    for (const Case& c : cases) EXPECT_EQ(mixerVolume(c.volume), c.level) << "volume " << c.volume;
}

TEST(SdlMapping, EveryGameKeySetsItsPadBit) {
    struct Case {
        SDL_Scancode key;
        int bits;
    };
    const Case cases[] = {
        {SDL_SCANCODE_DOWN, 0x1}, {SDL_SCANCODE_LEFT, 0x2}, {SDL_SCANCODE_RIGHT, 0x4}, {SDL_SCANCODE_UP, 0x8},
        {SDL_SCANCODE_KP_2, 0x1}, {SDL_SCANCODE_KP_4, 0x2}, {SDL_SCANCODE_KP_6, 0x4}, {SDL_SCANCODE_KP_8, 0x8},
        {SDL_SCANCODE_Z, 0x10},   {SDL_SCANCODE_X, 0x20},   {SDL_SCANCODE_C, 0x40},    {SDL_SCANCODE_A, 0x80},
        {SDL_SCANCODE_S, 0x100},  {SDL_SCANCODE_D, 0x200},  {SDL_SCANCODE_Q, 0x400},   {SDL_SCANCODE_W, 0x800},
        {SDL_SCANCODE_E, 0},      {SDL_SCANCODE_KP_5, 0},   {SDL_SCANCODE_SPACE, 0},   {SDL_SCANCODE_RETURN, 0},
    };
    int all = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(padFromKeys([&](SDL_Scancode k) { return k == c.key; }), c.bits) << "scan code " << c.key;
        all |= c.bits;
    }
    // With every scan code pressed at once, the result equals the OR of all cases, so no key
    // outside the table adds a bit. All twelve low bits are used.
    EXPECT_EQ(padFromKeys([](SDL_Scancode) { return true; }), all);
    EXPECT_EQ(all, 0xFFF);
}

TEST(SdlMapping, KeyCodesOfTheGame) {
    EXPECT_EQ(scancodeOf(KEY_ESCAPE), SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(scancodeOf(KEY_SPACE), SDL_SCANCODE_SPACE);
    // A game key code with no mapping gives SDL_SCANCODE_UNKNOWN.
    EXPECT_EQ(scancodeOf(44), SDL_SCANCODE_UNKNOWN);
}

TEST(SdlMapping, SticksCountOnlyPastTheDeadZone) {
    EXPECT_EQ(stickBits(0, 0), 0);
    // A deflection equal to the dead zone counts as centred, and only one step past it registers.
    // Negative x is left, positive y is down, and both axes can register at once.
    EXPECT_EQ(stickBits(STICK_DEAD_ZONE, -STICK_DEAD_ZONE), 0);
    EXPECT_EQ(stickBits(STICK_DEAD_ZONE + 1, 0), PAD_RIGHT);
    EXPECT_EQ(stickBits(-32768, 32767), PAD_LEFT | PAD_DOWN);
    EXPECT_EQ(stickBits(0, -32768), PAD_UP);
}

TEST(SdlMapping, ControllerButtonsAreBitsFourOnward) {
    // Presses only button b with the stick centred.
    auto only = [](SDL_GameControllerButton b) {
        return padFromController([b](SDL_GameControllerButton x) { return x == b; }, 0, 0);
    };
    EXPECT_EQ(only(SDL_CONTROLLER_BUTTON_A), 0x10);
    EXPECT_EQ(only(SDL_CONTROLLER_BUTTON_B), 0x20);
    EXPECT_EQ(only(SDL_CONTROLLER_BUTTON_RIGHTSTICK), 0x2000);
    EXPECT_EQ(only(SDL_CONTROLLER_BUTTON_DPAD_UP), PAD_UP);
    EXPECT_EQ(only(SDL_CONTROLLER_BUTTON_GUIDE), 0);
    // A stick at x -20000, past the dead zone, sets PAD_LEFT even with no button pressed.
    EXPECT_EQ(padFromController([](SDL_GameControllerButton) { return false; }, -20000, 0), PAD_LEFT);

    // Nine buttons of their own; the eighth place is empty, as Start pauses instead.
    std::set<int> bits;
    for (SDL_GameControllerButton b : CONTROLLER_BUTTONS) bits.insert(only(b));
    EXPECT_EQ(bits, (std::set<int>{0, 0x10, 0x20, 0x40, 0x80, 0x100, 0x200, 0x400, 0x1000, 0x2000}));
}

TEST(SdlMapping, PlainJoystickUsesTenButtonsHatAndStick) {
    auto pressed = [](int n) { return [n](int b) { return b == n; }; };
    // Button n sets 0x10 << n for n from 0 to 9, so button 0 gives 0x10 and button 9 gives 0x2000.
    // Button 10 sets nothing, and so does a button at or beyond the reported count (5 of 4). Hat
    // and stick bits are ORed together.
    EXPECT_EQ(padFromJoystick(pressed(0), 12, SDL_HAT_CENTERED, 0, 0), 0x10);
    EXPECT_EQ(padFromJoystick(pressed(9), 12, SDL_HAT_CENTERED, 0, 0), 0x2000);
    EXPECT_EQ(padFromJoystick(pressed(10), 12, SDL_HAT_CENTERED, 0, 0), 0);
    EXPECT_EQ(padFromJoystick(pressed(5), 4, SDL_HAT_CENTERED, 0, 0), 0);
    EXPECT_EQ(padFromJoystick(pressed(-1), 4, SDL_HAT_RIGHTUP, 0, 30000), PAD_RIGHT | PAD_UP | PAD_DOWN);
}

TEST(SdlMapping, PictureKeepsItsShapeInWholeStepsOrFilling) {
    struct Case {
        int w, h, mode;
        SDL_Rect expected;
    };
    const Case cases[] = {
        // Whole steps: the largest multiple that fits, in the middle.
        {640, 480, SCALE_INTEGER, {0, 0, 640, 480}},
        {1280, 960, SCALE_INTEGER, {0, 0, 1280, 960}},
        {1920, 1080, SCALE_INTEGER, {320, 60, 1280, 960}},
        {1280, 1024, SCALE_INTEGER, {0, 32, 1280, 960}},
        {1024, 768, SCALE_INTEGER, {192, 144, 640, 480}},
        {3840, 2160, SCALE_INTEGER, {640, 120, 2560, 1920}},
        {1279, 959, SCALE_INTEGER, {319, 239, 640, 480}},
        {900, 400, SCALE_INTEGER, {183, 0, 533, 400}},  // smaller than the picture: the largest fit
        // Fill: the largest 4:3 rectangle.
        {1920, 1080, SCALE_FILL, {240, 0, 1440, 1080}},
        {1280, 1024, SCALE_FILL, {0, 32, 1280, 960}},
        {1024, 768, SCALE_FILL, {0, 0, 1024, 768}},
        {900, 400, SCALE_FILL, {183, 0, 533, 400}},
        {0, 0, SCALE_FILL, {0, 0, 0, 0}},
        {-5, 480, SCALE_INTEGER, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SDL_Rect r = pictureRect(c.w, c.h, c.mode, 640, 480);
        EXPECT_TRUE(r.x == c.expected.x && r.y == c.expected.y && r.w == c.expected.w && r.h == c.expected.h)
            << c.w << "x" << c.h << " mode " << c.mode << ": got " << r.x << "," << r.y << " " << r.w << "x" << r.h;
    }
}

TEST(SdlMapping, WindowKeysAndPause) {
    struct Case {
        SDL_Scancode key;
        Uint16 modifiers;
        WindowKey action;
    };
    const Case cases[] = {
        {SDL_SCANCODE_F11, KMOD_NONE, WindowKey::fullScreen},     {SDL_SCANCODE_RETURN, KMOD_LALT, WindowKey::fullScreen},
        {SDL_SCANCODE_RETURN, KMOD_RALT, WindowKey::fullScreen},  {SDL_SCANCODE_KP_ENTER, KMOD_LALT, WindowKey::fullScreen},
        {SDL_SCANCODE_RETURN, KMOD_NONE, WindowKey::none},        {SDL_SCANCODE_F12, KMOD_NONE, WindowKey::screenshot},
        {SDL_SCANCODE_Z, KMOD_LALT, WindowKey::none},             {SDL_SCANCODE_P, KMOD_NONE, WindowKey::none},
    };
    for (const Case& c : cases) EXPECT_EQ(windowKeyOf(c.key, c.modifiers), c.action) << "scan code " << c.key;
    // Neither the window's keys nor the pause key nor Start reach the game's input.
    for (SDL_Scancode key : {SDL_SCANCODE_F11, SDL_SCANCODE_F12, SDL_SCANCODE_RETURN, PAUSE_KEY}) {
        EXPECT_EQ(padFromKeys([&](SDL_Scancode k) { return k == key; }), 0) << "scan code " << key;
    }
    // The pause button pressed alone adds no pad bit.
    EXPECT_EQ(padFromController([](SDL_GameControllerButton b) { return b == PAUSE_BUTTON; }, 0, 0), 0);
}

TEST(SdlMapping, ScreenshotsAreNamedByDateAndTime) {
    std::tm when{};
    // tm_year counts from 1900 and tm_mon from 0, so month 2 prints as 03. All fields are
    // zero-padded to two digits. Number 1 adds no suffix, while 2 appends "-2".
    when.tm_year = 2026 - 1900;
    when.tm_mon = 2;
    when.tm_mday = 7;
    when.tm_hour = 9;
    when.tm_min = 5;
    when.tm_sec = 3;
    EXPECT_EQ(screenshotName(when, 1), "zephronax-20260307-090503.png");
    EXPECT_EQ(screenshotName(when, 2), "zephronax-20260307-090503-2.png");
}

}  // namespace
}  // namespace zx::sdl

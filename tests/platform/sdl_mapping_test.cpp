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
    EXPECT_EQ(padFromKeys([](SDL_Scancode) { return true; }), all);
    EXPECT_EQ(all, 0xFFF);
}

TEST(SdlMapping, KeyCodesOfTheGame) {
    EXPECT_EQ(scancodeOf(KEY_ESCAPE), SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(scancodeOf(KEY_SPACE), SDL_SCANCODE_SPACE);
    EXPECT_EQ(scancodeOf(44), SDL_SCANCODE_UNKNOWN);
}

TEST(SdlMapping, SticksCountOnlyPastTheDeadZone) {
    EXPECT_EQ(stickBits(0, 0), 0);
    EXPECT_EQ(stickBits(STICK_DEAD_ZONE, -STICK_DEAD_ZONE), 0);
    EXPECT_EQ(stickBits(STICK_DEAD_ZONE + 1, 0), PAD_RIGHT);
    EXPECT_EQ(stickBits(-32768, 32767), PAD_LEFT | PAD_DOWN);
    EXPECT_EQ(stickBits(0, -32768), PAD_UP);
}

TEST(SdlMapping, ControllerButtonsAreBitsFourOnward) {
    auto only = [](SDL_GameControllerButton b) {
        return padFromController([b](SDL_GameControllerButton x) { return x == b; }, 0, 0);
    };
    EXPECT_EQ(only(SDL_CONTROLLER_BUTTON_A), 0x10);
    EXPECT_EQ(only(SDL_CONTROLLER_BUTTON_B), 0x20);
    EXPECT_EQ(only(SDL_CONTROLLER_BUTTON_RIGHTSTICK), 0x2000);
    EXPECT_EQ(only(SDL_CONTROLLER_BUTTON_DPAD_UP), PAD_UP);
    EXPECT_EQ(only(SDL_CONTROLLER_BUTTON_GUIDE), 0);
    EXPECT_EQ(padFromController([](SDL_GameControllerButton) { return false; }, -20000, 0), PAD_LEFT);

    std::set<int> bits;
    for (SDL_GameControllerButton b : CONTROLLER_BUTTONS) bits.insert(only(b));
    EXPECT_EQ(bits.size(), 10u);
}

TEST(SdlMapping, PlainJoystickUsesTenButtonsHatAndStick) {
    auto pressed = [](int n) { return [n](int b) { return b == n; }; };
    EXPECT_EQ(padFromJoystick(pressed(0), 12, SDL_HAT_CENTERED, 0, 0), 0x10);
    EXPECT_EQ(padFromJoystick(pressed(9), 12, SDL_HAT_CENTERED, 0, 0), 0x2000);
    EXPECT_EQ(padFromJoystick(pressed(10), 12, SDL_HAT_CENTERED, 0, 0), 0);
    EXPECT_EQ(padFromJoystick(pressed(5), 4, SDL_HAT_CENTERED, 0, 0), 0);
    EXPECT_EQ(padFromJoystick(pressed(-1), 4, SDL_HAT_RIGHTUP, 0, 30000), PAD_RIGHT | PAD_UP | PAD_DOWN);
}

TEST(SdlMapping, PictureStretchesOrKeepsItsShape) {
    auto same = [](SDL_Rect a, SDL_Rect b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; };
    EXPECT_TRUE(same(pictureRect(900, 400, true, 640, 480), SDL_Rect{0, 0, 900, 400}));
    EXPECT_TRUE(same(pictureRect(1920, 1080, false, 640, 480), SDL_Rect{240, 0, 1440, 1080}));
    EXPECT_TRUE(same(pictureRect(1280, 1024, false, 640, 480), SDL_Rect{0, 32, 1280, 960}));
    EXPECT_TRUE(same(pictureRect(640, 480, false, 640, 480), SDL_Rect{0, 0, 640, 480}));
}

}  // namespace
}  // namespace zx::sdl

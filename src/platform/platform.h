// The only road from the game to the machine: window, drawing, sound, input and the clock.
// Two implementations exist, chosen at link time: SDL2 (the game) and headless (tests and tools).
// Handles are positive integers; 0, -1 and freed handles are ignored by every operation.
#pragma once

#include <cstdint>

namespace zx {

using ImageHandle = int;
using SoundHandle = int;

constexpr int SCREEN_W = 640;
constexpr int SCREEN_H = 480;

// Scan codes the game asks IsKeyDown about.
constexpr int KEY_ESCAPE = 1;
constexpr int KEY_SPACE = 57;

// Blend modes of setBlendMode.
constexpr int BLEND_NONE = 0;
constexpr int BLEND_ALPHA = 1;
constexpr int BLEND_ADD = 2;

// How the picture is scaled to the window or screen (setScaleMode); it always keeps 4:3.
constexpr int SCALE_INTEGER = 0;  // whole steps, so every pixel stays sharp and square
constexpr int SCALE_FILL = 1;     // the largest rectangle that fits

// Play modes of playSound.
constexpr int PLAY_ONCE = 1;
constexpr int PLAY_LOOP = 3;

// Window and kit.
bool askYesNo(const char* text, const char* caption);
// An error box with one button; returns once it is dismissed (at once when no box can be shown).
void showError(const char* caption, const char* text);
// Whether the folder the game loads its pictures and sounds from is there.
bool dataFolderExists(const char* path);
void useWindowedMode();
// The picture keeps its 4:3 shape in a resized window, whatever stretch says.
void setWindowResizable(int resizable, int stretch);
void setWindowTitle(const char* title);
int startKit();  // 0, or -1 when the kit cannot start (no display)
void endKit();
void setScreenMode(int width, int height, int bits, int refresh);
int processEvents();  // 0, or -1 once the window was closed

// Clock. waitMillis blocks for about ms milliseconds (the headless clock simply advances).
int nowMillis();
void waitMillis(int ms);

// Drawing. Until the first setDrawTargetBack the picture goes straight to the visible screen.
void setDrawTargetBack();
void clearScreen();
void flipScreen();
ImageHandle loadImage(const char* path);
int loadImageGrid(const char* path, int count, int columns, int rows, int cellW, int cellH, ImageHandle* out);
ImageHandle cutImage(int x, int y, int w, int h, ImageHandle sheet);
void freeImage(ImageHandle handle);
void freeAllImages();
void drawImage(int x, int y, ImageHandle handle);
// Centre at (cx, cy); angle in radians, clockwise on screen.
void drawImageRotated(int cx, int cy, double scale, double angle, ImageHandle handle);
void drawBox(int x1, int y1, int x2, int y2, uint32_t colour, int filled);  // x2, y2 exclusive
void drawCircle(int x, int y, int radius, uint32_t colour, int filled);
uint32_t makeColor(int r, int g, int b);
void setBlendMode(int mode, int param);

// Sound. Volume 0..10000: gain = 10^((volume - 10000) / 2000).
SoundHandle loadSound(const char* path, int buffers);
void setSoundVolume(int volume, SoundHandle handle);
void playSound(SoundHandle handle, int mode);
void stopSound(SoundHandle handle);
int isSoundPlaying(SoundHandle handle);
void freeSound(SoundHandle handle);
void freeAllSounds();

// Input.
int isKeyDown(int keyCode);
int readPad();           // 1 down, 2 left, 4 right, 8 up, 0x10 Z (pad 1), 0x20 X (pad 2), ... pad n: 1 << (n + 3)
int readMouseButtons();  // 1 left, 2 right

// The player's comforts around the game; none of them reaches the simulation. The window answers
// its own keys while events are pumped: Alt+Enter and F11 switch full screen, F12 saves the picture
// last shown as a PNG into the screenshot folder and says where on standard error.
void setScaleMode(int mode);
void setScreenshotFolder(const char* folder);  // created when the first screenshot is saved
// 1 when the pause key (P, or a pad's Start) was pressed during the last processEvents.
int pausePressed();
// Copies the picture last shown into the back buffer, to draw over it again.
void drawLastPicture();
// 1 holds every sound where it is; 0 lets them play on.
void pauseAllSounds(int paused);

}  // namespace zx

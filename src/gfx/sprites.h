// The sprite tables: every picture the game draws is a cell cut from an image sheet. A cell that
// nothing filled is 0 and draws nothing.
#pragma once

#include "platform/platform.h"

#include <cstdint>

namespace zx {

// Kind tables: [kind][cell]; cells 0-7 are the object's own animation, 8-15 its sub-sprites.
inline ImageHandle enemyImages[34][16];
inline ImageHandle bossImages[31][16];
inline ImageHandle bossPartImages[17][16];
inline ImageHandle bulletImages[52][16];
inline ImageHandle effectImages[11][16];
inline ImageHandle shotImages[19][16];  // [shot type][cell]

inline ImageHandle sceneryImages[41];
inline ImageHandle signImages[10][4];  // rows 0-4 shared, 5-9 per stage
inline ImageHandle ringImages[8];
inline ImageHandle blastImages[8];
inline ImageHandle debrisImages[8];
inline ImageHandle carrierImages[6];
inline ImageHandle shipImages[2][5][2];  // [variant][bank][frame]
inline ImageHandle dockedImages[4][5];   // [weapon - 1][bank]
inline ImageHandle stripImages[8];
inline ImageHandle tileImages[24];
inline ImageHandle stageNumberImages[7];  // 0 the word, 1-5 digits, 6 the last-stage word
inline ImageHandle subtitleImages[7];     // [stage]
inline ImageHandle fontImages[128];
inline ImageHandle bigDigitImages[10][3];  // [digit][colour]
inline ImageHandle smallDigitImages[10][3];
inline ImageHandle bigTimesImages[3];
inline ImageHandle smallTimesImages[3];
// The ship's charge flash [0] and the four cells [1..4] of the aura that shows how near bullets are.
inline ImageHandle auraImages[5];
// The hint shown under the ship at the start of stage 1.
inline ImageHandle hintImage;
// The drill turning on the ship's nose while the drill fires.
inline ImageHandle drillImages[4];

// Cuts every shared picture at start-up.
void loadSharedImages();
// Replaces the per-stage set; n = 0 frees it only; the loaded stage again does nothing.
void loadStageImages(int n);

// Bitmap text: 18-pixel glyphs; codes outside 0..127 draw glyph 0.
void drawText(int x, int y, const char* text);
// Decimal digits right-aligned, the last at x + 18 places; at most places + 1 digits.
void drawNumber(int x, int y, int32_t value, int places);
// A times sign and the digits of value, centred on (x, y) and kept inside the screen.
void drawPopupNumber(int x, int y, int32_t big, int32_t value, int32_t colour);

}  // namespace zx

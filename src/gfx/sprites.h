// The sprite tables: every picture the game draws is a cell cut from an image sheet. A cell that
// nothing filled is 0 and draws nothing.
#pragma once

#include "gfx/layout.h"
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

// Start-up groups of ours. Each comment says what the cells show and where they are drawn.
inline ImageHandle hudImages[4];       // HUD: 0 energy plate (3, y), 1 charge plate (233, y), 2 part plate (123, y), 3 boss bar frame (539, 12)
inline ImageHandle partIconImages[4];  // [weapon - 1]: part icon on the part plate at (127, y)
inline ImageHandle bombIconImages[2];  // bomb icon at (198, y): 0 bomb ready, 1 used
// The ship's charge flash [0] and the four cells [1..4] of the aura that shows how near bullets are.
inline ImageHandle auraImages[5];
inline ImageHandle hintImage;  // the hint under the ship at the start of stage 1, at (x - 13, y + 15)
inline ImageHandle drillImages[4];      // the drill turning on the ship's nose at (x + 41, y - 36)
inline ImageHandle dockPartImages[4];   // docking: [weapon - 1] the part handed over, at (192, 54)
inline ImageHandle dockFireImages[2];   // docking fire column at x 170: 0 the 300x120 tile, 1 the long 300x240 tile
inline ImageHandle portraitImages[5];   // docking portraits, 197x297: 0 pilot, 1-4 the part characters
// Docking: 0 the empty bay at (247, 91), 1-2 its doors at (247, 286) and (321, 286), 3 the lock
// picture at (180, 300), 4 the combine burst at (340, 300).
inline ImageHandle dockingImages[5];
inline ImageHandle partNamePlates[4];   // docking: [weapon - 1] the part's name plate at (186, 350)
inline ImageHandle menuItemImages[4];   // title page 0: PLAY, PRACTICE, REPLAY, EXIT
inline ImageHandle menuPlateImages[2];  // 0 "NOW LOADING" (loading picture 0), 1 the difficulty header
inline ImageHandle difficultyPlates[4];  // title page 1: one plate per difficulty
inline ImageHandle titleEmblemImage;     // a large emblem; no scene draws it
inline ImageHandle resultsImages[2];     // stage results: 0 the ship at (54, 150), 1 "ENERGY BONUS" at (50, 128)
// Label plates, 199x29: 0 "HALL OF FAME" (beside each best score on the difficulty page, and the
// score screen after an all-clear), 1 "STAGE CLEAR" (results title at (280, 0)), 2 "TIME UP"
// (220, 225), 3 "GAME OVER" (score screen), 4 "NEW RECORD" (spare).
inline ImageHandle labelPlates[5];
// 169x29: 0-3 the practice page labels START STAGE, LEVEL, WEAPON, BACK; 4 "TIME BONUS" (results, (50, 72)).
inline ImageHandle practiceLabels[5];
inline ImageHandle weaponPlates[5];  // [practiceWeapon]: NONE, ROCKET, NEEDLE, THUNDER, DRILL
// The results plate drawn whole at (40, 36): the sheet "data/kakunou.dat" itself.
inline ImageHandle resultsPlateImage;

// The stage whose set is loaded (0: none).
inline int loadedStage = 0;

// Cuts every shared picture at start-up.
void loadSharedImages();
// Replaces the per-stage set; n = 0 frees it only; the loaded stage again does nothing.
void loadStageImages(int n);

// The handle of a loaded sheet: a start-up sheet, or one of the loaded stage (0 otherwise).
ImageHandle sheetHandle(Sheet s);

// Text in the bitmap font, one 18-pixel cell per character; codes outside 0-127 draw glyph 0.
void drawText(int x, int y, const char* text);
// The decimal digits of value (0 or more), right-aligned with the last digit at x + 18 places.
void drawNumber(int x, int y, int32_t value, int places);
// A multiplier popup: the times sign and the digits, centred on (x, y) and kept on the screen.
void drawPopupNumber(int x, int y, int32_t big, int32_t value, int32_t colour);

}  // namespace zx

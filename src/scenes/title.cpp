// The title: the title picture builds itself up over 70 frames, then three pages take over: the
// main menu, the difficulty (with the best scores), and for practice the start stage, level and
// weapon. It leaves with a game ready to start, or with the request to quit.
#include "app/records.h"
#include "audio/music.h"
#include "gfx/layout.h"
#include "gfx/sprites.h"
#include "platform/platform.h"
#include "player/ship.h"
#include "scenes/scene_common.h"
#include "scenes/scenes.h"
#include "stage/timeline.h"
#include "world/cues.h"
#include "world/game_values.h"
#include "world/input.h"

#include <algorithm>
#include <cstdio>

namespace zx {

namespace {

constexpr int PAGE_MAIN = 0, PAGE_DIFFICULTY = 1, PAGE_PRACTICE = 2;
constexpr int ITEMS = 4;  // every page has four
constexpr int32_t ANIMATION_FRAMES = 70;

// Main menu: the mode each of the first three items starts; the fourth is exit.
constexpr int32_t itemModes[3] = {PLAY_NORMAL, PLAY_PRACTICE, PLAY_REPLAY};
constexpr int EXIT_ITEM = 3;
constexpr int menuItemY[ITEMS] = {321, 353, 384, 417};

constexpr const char* difficultyNames[4] = {"EASY", "NORMAL", "HARD", "SUPER HARD"};

// Practice page items.
constexpr int ITEM_STAGE = 0, ITEM_LEVEL = 1, ITEM_WEAPON = 2, ITEM_BACK = 3;
constexpr int16_t LAST_WEAPON = WEAPON_DRILL;
constexpr int VALUE_STEP = 18;  // advance of the large digits

// The five title pieces come in one by one: each is drawn from the frame after `after`.
struct Piece {
    int32_t after;
    int x, y;
};
constexpr Piece pieces[5] = {{4, 222, 203}, {18, 93, 161}, {24, 273, 271}, {30, 50, 284}, {36, 347, 192}};

struct Pictures {
    ImageHandle space = 0, logoSheet = 0, strip = 0, heading = 0;
    ImageHandle logos[3] = {}, badges[3] = {}, pieces[5] = {};
};

// The scene's own state; the page itself is the global titleState.
struct Scene {
    int cursor = 0;
    bool done = false;
    int startIndex = 0;  // practice start stage - 1
};

Pictures pictures;
Scene scene;

void loadPictures() {
    pictures = {};
    pictures.space = loadImage(sheetPath(Sheet::space));
    pictures.logoSheet = loadImage(sheetPath(Sheet::titlelogo));
    cutGroup(Slot::titleLogo, Sheet::titlelogo, pictures.logoSheet, pictures.logos, 3);
    cutGroup(Slot::titleBadge, Sheet::titlelogo, pictures.logoSheet, pictures.badges, 3);
    cutGroup(Slot::titlePiece, Sheet::titlelogo, pictures.logoSheet, pictures.pieces, 5);
    cutGroup(Slot::titleStrip, Sheet::titleback, sheetHandle(Sheet::titleback), &pictures.strip, 1);
    cutGroup(Slot::titleHeading, Sheet::titleback, sheetHandle(Sheet::titleback), &pictures.heading, 1);
}

void freePictures() {
    for (ImageHandle h : pictures.logos) freeImage(h);
    for (ImageHandle h : pictures.badges) freeImage(h);
    for (ImageHandle h : pictures.pieces) freeImage(h);
    freeImage(pictures.strip);
    freeImage(pictures.heading);
    freeImage(pictures.logoSheet);
    freeImage(pictures.space);
    pictures = {};
}

// Advances the clock, draws, then holds it at the last frame.
void animateTitle() {
    ++stageFrame;
    if (stageFrame > 48) {
        int k = stageFrame <= 59 ? 0 : stageFrame <= 69 ? 1 : 2;
        drawImage(140, 5, pictures.logos[k]);
        drawImage(292, 164, pictures.badges[k]);
    }
    for (int i = 0; i < 5; ++i) {
        if (stageFrame > pieces[i].after) drawImage(pieces[i].x, pieces[i].y, pictures.pieces[i]);
    }
    stageFrame = std::min(stageFrame, ANIMATION_FRAMES);
}

void dimBackground() {
    setBlendMode(BLEND_ALPHA, 192);
    drawBox(0, 0, SCREEN_W, SCREEN_H, 0, 1);
    setBlendMode(BLEND_NONE, 0);
}

void moveCursor(int32_t bits) {
    if (pressed(bits, INPUT_UP, upLatch)) {
        scene.cursor = (scene.cursor + ITEMS - 1) % ITEMS;
        playCue(CUE_CURSOR);
    }
    if (pressed(bits, INPUT_DOWN, downLatch)) {
        scene.cursor = (scene.cursor + 1) % ITEMS;
        playCue(CUE_CURSOR);
    }
}

bool confirmed(int32_t bits) {
    if (!pressed(bits, INPUT_FIRE, confirmLatch)) return false;
    playCue(CUE_CONFIRM);
    return true;
}

void backToMainMenu() {
    scene.cursor = 0;
    titleState = PAGE_MAIN;
    stageFrame = 0;  // the title animation runs again
}

// False when the exit item ends the scene at once.
bool mainMenu(int32_t bits) {
    scene.startIndex = 0;
    moveCursor(bits);
    if (confirmed(bits)) {
        if (scene.cursor == EXIT_ITEM) {
            scene.done = true;
            escapeRequested = 1;
            quitAll = 1;
            stageNumber = 0;
            return false;
        }
        playMode = itemModes[scene.cursor];
        stageNumber = 1;
        scene.done = false;
        scene.cursor = 1;  // NORMAL
        titleState = PAGE_DIFFICULTY;
    }
    for (int i = 0; i < ITEMS; ++i) drawImage(253, menuItemY[i], menuItemImages[i]);
    drawText(237, 327 + 32 * scene.cursor, ">");
    drawImage(226, 457, pictures.strip);
    return true;
}

void drawDifficultyPage() {
    constexpr int x0 = 25;
    drawImage(x0 + 56, 64, menuPlateImages[1]);
    for (int i = 0; i < 4; ++i) {
        int y = 64 * i;
        drawImage(x0 + 72, 120 + y, difficultyPlates[i]);
        drawText(x0 + 373, 131 + y, difficultyNames[i]);
        for (int dx : {328, 343, 358}) drawCircle(x0 + dx, 140 + y, 2, makeColor(255, 255, 0), 1);
        if (playMode != PLAY_PRACTICE) {
            drawImage(x0 + 121, 144 + y, labelPlates[0]);
            drawNumber(x0 + 248, 155 + y, hiScores[i], 10);
        }
    }
    drawText(x0 + 56, 128 + 64 * scene.cursor, ">");
}

void difficultyPage(int32_t bits) {
    moveCursor(bits);
    difficulty = scene.cursor;
    if (confirmed(bits)) {
        stageNumber = 1;
        if (playMode == PLAY_PRACTICE) {
            scene.done = false;
            scene.cursor = 0;
            titleState = PAGE_PRACTICE;
        } else {
            scene.done = true;
            if (playMode == PLAY_REPLAY) loadReplay(difficulty);
        }
    }
    if (!scene.done) drawDifficultyPage();
}

// The stages practice offers: up to the highest reached, at least stage 1.
int practiceStageCount() {
    int32_t reached = reachedStages[difficulty];
    return reached > 0 ? std::min<int32_t>(reached, lastStage) : 1;
}

void practiceSetting(int32_t bits) {
    switch (scene.cursor) {
        case ITEM_STAGE: {
            int count = practiceStageCount();
            if (pressed(bits, INPUT_LEFT, leftLatch)) {
                scene.startIndex = (scene.startIndex + count - 1) % count;
                playCue(CUE_CURSOR);
            }
            if (pressed(bits, INPUT_RIGHT, rightLatch)) {
                scene.startIndex = (scene.startIndex + 1) % count;
                playCue(CUE_CURSOR);
            }
            break;
        }
        case ITEM_LEVEL:
            // Held, not pressed: one step a frame.
            if (bits & INPUT_LEFT) practiceLevel = std::max(practiceLevel - 1, 0);
            if (bits & INPUT_RIGHT) practiceLevel = std::min(practiceLevel + 1, MAX_PRACTICE_LEVEL);
            break;
        case ITEM_WEAPON:
            if (pressed(bits, INPUT_LEFT, leftLatch)) {
                if (practiceWeapon > WEAPON_NONE) {
                    --practiceWeapon;
                    playCue(CUE_CURSOR);
                }
            }
            if (pressed(bits, INPUT_RIGHT, rightLatch)) {
                if (practiceWeapon < LAST_WEAPON) {
                    ++practiceWeapon;
                    playCue(CUE_CURSOR);
                }
            }
            break;
        default:
            break;
    }
}

// A value of the practice page in the large digits, centred on x over the row at y.
void drawValue(int x, int y, int32_t value) {
    char digits[12];
    int n = std::snprintf(digits, sizeof digits, "%d", std::max<int32_t>(value, 0));
    x -= VALUE_STEP * n / 2;
    for (int i = 0; i < n; ++i) drawImage(x + VALUE_STEP * i, y + 2, bigDigitImages[digits[i] - '0'][0]);
}

// Beyond the bare settings: a heading like the difficulty page's, the values large in one column
// with the weapon plate, and arrows on the row the cursor is on.
void drawPracticePage() {
    constexpr int x0 = 100;
    constexpr int VALUES_X = x0 + 360;  // the weapon plate's centre
    drawImage(x0 + 89, 92, pictures.heading);
    for (int i = 0; i < ITEMS; ++i) drawImage(x0 + 72, 150 + 32 * i, practiceLabels[i]);
    drawValue(VALUES_X, 150, scene.startIndex + 1);
    drawValue(VALUES_X, 182, practiceLevel);
    if (practiceWeapon >= WEAPON_NONE && practiceWeapon <= LAST_WEAPON) {
        drawImage(x0 + 315, 214, weaponPlates[practiceWeapon]);
    }
    if (scene.cursor != ITEM_BACK) {
        const int y = 160 + 32 * scene.cursor;
        drawText(VALUES_X - 84, y, "<");
        drawText(VALUES_X + 66, y, ">");
    }
    drawText(x0 + 56, 160 + 32 * scene.cursor, ">");
}

void practicePage(int32_t bits) {
    moveCursor(bits);
    practiceSetting(bits);
    if (confirmed(bits)) {
        if (scene.cursor == ITEM_BACK) {
            backToMainMenu();
        } else {
            stageNumber = scene.startIndex + 1;
            scene.done = true;
            playMode = PLAY_PRACTICE;
        }
    }
    if (!scene.done) drawPracticePage();
}

// Handles the input of the current page and draws it; false when the scene ends at once.
bool runPage(int32_t bits) {
    switch (titleState) {
        case PAGE_MAIN: return mainMenu(bits);
        case PAGE_DIFFICULTY: difficultyPage(bits); return true;
        case PAGE_PRACTICE: practicePage(bits); return true;
        default: return true;
    }
}

}  // namespace

void runTitle() {
    gameResult = RESULT_ABANDONED;
    loadStageImages(0);
    playMusicSlot(0);  // the title music the opening started plays on
    confirmLatch = 1;  // a button held from the opening selects nothing
    lastStage = 6;
    loadPictures();
    stageFrame = 0;
    scene = {};

    while (true) {
        drawImage(0, 0, pictures.space);
        if (titleState == PAGE_MAIN) animateTitle();
        if (stageFrame >= ANIMATION_FRAMES) {
            if (titleState != PAGE_MAIN) dimBackground();
            if (!runPage(readLatchedInput())) break;
        }
        if (!endSceneFrame()) {
            quitAll = 1;
            break;
        }
        // Space leaves any page for the main menu and resets the mode.
        if (isKeyDown(KEY_SPACE)) {
            stageNumber = 1;
            scene.done = false;
            playMode = PLAY_NORMAL;
            if (titleState != PAGE_MAIN) backToMainMenu();
        }
        if (scene.done) break;
    }
    freePictures();
}

}  // namespace zx

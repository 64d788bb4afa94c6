/*
 * Plays one game and its stages. playOneGame clamps the settings and hands over to runGame, which
 * resets the game and then runs each stage: startStage sets up the stage behind a loading screen,
 * then runFrame repeats until stageEnded is set, and interludes follow a cleared stage. Each
 * runFrame counts down its timers, updates the world unless frozen, draws, ends the frame through
 * endFrame and holdWhilePaused, then decides whether the stage ends. Every step shares the global
 * game values, which these functions read and set rather than pass.
 */
#include "play/game.h"

#include "audio/music.h"
#include "bosses/bosses.h"
#include "bullets/bullets.h"
#include "effects/effects.h"
#include "effects/markers.h"
#include "enemies/enemies.h"
#include "gfx/layout.h"
#include "gfx/sprites.h"
#include "platform/platform.h"
#include "play/frame.h"
#include "player/carriers.h"
#include "player/ship.h"
#include "player/shots.h"
#include "player/weapons.h"
#include "render/marks.h"
#include "render/render.h"
#include "scenes/scenes.h"
#include "stage/timeline.h"
#include "world/cues.h"
#include "world/fixed.h"
#include "world/game_values.h"
#include "world/input.h"
#include "world/objects.h"
#include "world/pressure.h"
#include "world/random.h"
#include "world/spawn.h"
#include "world/state.h"

#include <algorithm>

namespace zx {

namespace {

// The list managers, in the order every frame runs them.
constexpr void (*frameManagers[])() = {
    bossManager, bossPartManager, enemyManager, shotManager,  bulletManager,  effectManager,
    carrierManager, signManager, popupManager, debrisManager, sceneryManager,
};

// The loading pictures: picture 0 is the shared "now loading" plate; 1 to 4 a picture and its
// caption over a fill colour; 5 the caption of the last stage. The cuts come from the layout.
struct LoadingPicture {
    // The fill colour of the loading screen.
    int r, g, b;
    // The art's position and the caption's position; entries 0 and 5 never use the art position,
    // since entry 0 returns early and entry 5 is skipped by the index < 5 test.
    int artX, artY, captionX, captionY;
};
constexpr LoadingPicture loadingPictures[6] = {
    {0, 0, 0, 0, 0, 188, 220},        {248, 204, 136, 51, 180, 203, 217}, {152, 208, 112, 20, 185, 203, 217},
    {228, 170, 164, 46, 216, 203, 217}, {4, 128, 140, 27, 170, 203, 217},  {0, 0, 0, 0, 0, 64, 214},
};

// The handles made for one loading screen, freed once the stage's images are loaded; they stay 0
// for the plate-only screen.
struct LoadedPicture {
    ImageHandle sheet = 0;
    ImageHandle art[5] = {};
    ImageHandle caption[6] = {};
};

LoadedPicture drawLoadingScreen() {
    // Stage 1 gives entry 0 and stage 6 gives entry 5; any other stage, for example stage 3, gives
    // rand() % 4 + 1, so an entry from 1 to 4.
    int index = stageNumber == 1 || stageNumber == 6 ? stageNumber - 1 : rand() % 4 + 1;
    const LoadingPicture& p = loadingPictures[index];
    drawBox(0, 0, SCREEN_W, SCREEN_H, makeColor(p.r, p.g, p.b), 1);
    LoadedPicture loaded;
    // The shared plate comes from the menu images, so no sheet is loaded and nothing needs
    // freeing.
    if (index == 0) {
        drawImage(p.captionX, p.captionY, menuPlateImages[0]);
        return loaded;
    }
    loaded.sheet = loadImage(sheetPath(Sheet::load));
    cutGroup(Slot::loadingArt, Sheet::load, loaded.sheet, loaded.art, 5);
    cutGroup(Slot::loadingCaption, Sheet::load, loaded.sheet, loaded.caption, 6);
    if (index < 5) drawImage(p.artX, p.artY, loaded.art[index]);
    drawImage(p.captionX, p.captionY, loaded.caption[index]);
    return loaded;
}

// Frees every slot, including those never drawn.
void freePicture(const LoadedPicture& p) {
    for (ImageHandle h : p.art) freeImage(h);
    for (ImageHandle h : p.caption) freeImage(h);
    freeImage(p.sheet);
}

void updateBlast() {
    // While blastX is 10000 or more, no blast runs.
    if (blastX >= 10000) return;
    blastRadius += 16;
    // Grows 16 a frame, so it reaches the 800 cap after 50 frames.
    if (blastRadius > 800) blastRadius = 800;
    int32_t dx = screenX(ship().x) / ONE_PIXEL - blastX;
    int32_t dy = screenY(ship().y) / ONE_PIXEL - blastY;
    // The ship's fixed-point position becomes screen pixels; the squared distances spare a square
    // root, and a ship strictly inside the circle takes 10000 damage.
    if (dx * dx + dy * dy < blastRadius * blastRadius) damagePlayer(10000);
}

bool leaving() { return escapeRequested == 1 || windowClosed == 1; }

}  // namespace

void updateFrame() {
    updateWorld();
    shipVariant = 0;
    for (auto manager : frameManagers) manager();
    if (bossApproach == 1) {
        playMusicSlot(1);
        playMusicSlot(2);
    }
    // The boss clock runs only in phases 1 to 9, and not once the clear timer has started.
    if (stageClearTimer == 0 && stagePhase >= 1 && stagePhase <= 9 && bossTimeLeft > 0) --bossTimeLeft;
    updateBlast();
    // The hurt timer holds still while the world is frozen.
    if (freezeTimer <= 0 && hurtTimer > 0) --hurtTimer;
}

void clearAllLists() {
    bossList.clear();
    bossPartList.clear();
    enemyList.clear();
    clearShotTable();
    enemyBulletList.clear();
    effectList.clear();
    carrierList.clear();
    signList.clear();
    popupList.clear();
    debrisList.clear();
    sceneryList.clear();
}

void resetGame() {
    resetState(Reset::perGame);
    resetShipForGame();
    if (practiceGame()) {
        pressure = practiceLevel * 2;
        weapon = practiceWeapon;
        if (weapon > 0) {
            bombStock = 1;
            pickNextCarriers(weapon);
        }
    }
    easyFireBan = stageNumber == 1 && difficulty == EASY ? 1 : 0;
}

void startStageState() {
    resetState(Reset::perStage);
    bossMaxHp[1] = difficulty == EASY ? 35000 : 50000;
    scrollSpeed = STAGE_SCROLL_SPEED;
    resetShipForStage();
}

bool startStage() {
    startStageState();
    LoadedPicture loading = drawLoadingScreen();
    // endFrame presents the loading screen; if the window closed, the stage's images are never
    // loaded.
    if (endFrame() == -1) {
        freePicture(loading);
        return false;
    }
    selectMusicSet(stageNumber);
    loadStageImages(stageNumber);
    // Freed only after the stage's images are in, so the loading screen stays up while they load.
    freePicture(loading);
    playMusicSlot(0);
    return true;
}

void runFrame() {
    nearestBulletDist = 640;
    if (ceaseFireTimer > 0) --ceaseFireTimer;
    if (dockTimer > 0) {
        // While dockTimer is DOCK_RESUME or more, freezeTimer stays at 2 and the world does not
        // update; the frame at exactly DOCK_RESUME also cancels bullets for 10 frames.
        if (dockTimer >= DOCK_RESUME) freezeTimer = 2;
        if (dockTimer == DOCK_RESUME) bulletCancelTimer = 10;
        --dockTimer;
    }
    if (freezeTimer > 0) {
        --freezeTimer;
    } else if (stageClearTimer <= RESULTS_START) {
        updateFrame();
    }
    if (stageEnded == 0) {
        renderFrame();
        if (playMode == PLAY_REPLAY) drawReplayMark();
    }
    // On -1, windowGone has already set stageEnded, so the frame loop ends.
    if (endFrame() == -1 || holdWhilePaused() == -1) return;
    if (isKeyDown(KEY_ESCAPE) || windowClosed == 1) {
        escapeRequested = 1;
        stageEnded = 1;
        stageNumber = 0;
    } else if (isKeyDown(KEY_SPACE)) {
        stageEnded = 1;
        stageNumber = 0;
    } else if (stageCleared()) {
        stageEnded = 1;
        ++stageNumber;
        // Clearing stage 6 takes stageNumber to 7, which counts an all-clear for the weapon in
        // use.
        if (stageNumber > 6) {
            ++clearCounts[weapon];
            stageNumber = 0;
            gameResult = RESULT_ALL_CLEAR;
        }
    } else if (replayUsedUp()) {
        stageEnded = 1;
        stageNumber = 0;
    }
}

void runGame(GameWatch* watch) {
    resetGame();
    while (stageNumber > 0) {
        int32_t stage = stageNumber;
        if (!startStage()) break;
        while (stageEnded == 0) {
            runFrame();
            if (watch != nullptr) watch->frameDone();
        }
        if (watch != nullptr) watch->stageDone(stage);
        // After an all-clear stageNumber is 0, so no interlude runs. In practice lastStage is 5,
        // so clearing stage 5 ends the game here.
        if (stageCleared() && stageNumber > 0) {
            runStageInterlude();
            if (stageNumber > lastStage) {
                stageNumber = 0;
                gameResult = RESULT_ALL_CLEAR;
            }
            if (leaving()) break;
            if (playMode != PLAY_PRACTICE && stageNumber == 6) {
                runFinalStageInterlude();
                if (leaving()) break;
            }
        }
        if (leaving()) break;
    }
}

}  // namespace zx

namespace zx {

void playOneGame(GameWatch* watch) {
    difficulty = std::clamp(difficulty, EASY, SUPER_HARD);
    stageNumber = std::clamp(stageNumber, 1, STAGE_COUNT);
    practiceLevel = std::clamp(practiceLevel, 0, MAX_PRACTICE_LEVEL);
    practiceWeapon = std::clamp(practiceWeapon, WEAPON_NONE, WEAPON_DRILL);
    lastStage = practiceGame() ? 5 : 6;
    // Reseeding makes the first loading screen's rand draw the same in every game.
    srand(1);
    playCue(CUE_BIG_EXPLOSION);
    runGame(watch);
}

}  // namespace zx

/*
 * Runs the game from start to shutdown: it checks for data/ in the folder settleInto entered, asks
 * about full screen, starts the kit and loads what the run needs. It then loops through opening,
 * title, one game, the best-score store and the closing scenes. A leaving() check follows each
 * scene, so closing the window or escaping ends the loop at once.
 */
#include "app/program.h"

#include "app/records.h"
#include "audio/music.h"
#include "bosses/bosses.h"
#include "gfx/layout.h"
#include "gfx/sprites.h"
#include "platform/platform.h"
#include "play/frame.h"
#include "play/game.h"
#include "player/ship.h"
#include "scenes/scenes.h"
#include "stage/timeline.h"
#include "world/cues.h"
#include "world/fixed.h"
#include "world/game_values.h"
#include "world/input.h"
#include "world/objects.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace zx {

namespace {

void seedLatches() {
    int32_t bits = readMenuInput();
    // Each latch starts at 1 when its key is already held at start-up, else 0.
    confirmLatch = (bits & INPUT_FIRE) ? 1 : 0;
    upLatch = (bits & INPUT_UP) ? 1 : 0;
    downLatch = (bits & INPUT_DOWN) ? 1 : 0;
    leftLatch = (bits & INPUT_LEFT) ? 1 : 0;
    rightLatch = (bits & INPUT_RIGHT) ? 1 : 0;
}

// Two plates of the title sheet stand on screen while the sound bank loads.
void showLoadingAndLoadSounds() {
    ImageHandle plates[2] = {};
    cutGroup(Slot::startupLoading, Sheet::titleback, sheetHandle(Sheet::titleback), plates, 2);
    drawImage(119, 220, plates[0]);
    drawImage(319, 220, plates[1]);
    // soundEnabled comes from the switch file here, so it must be read before loadSoundBank, which
    // loads only for a positive value.
    readSoundSwitch();
    if (soundEnabled > 0) {
        freeAllSounds();
        loadSoundBank();
    }
    endFrame();
    for (ImageHandle h : plates) freeImage(h);
}

bool leaving() { return windowClosed == 1 || escapeRequested == 1; }

// Without its data folder the game would run as a black, silent window: say where it looked and
// how the folder comes to be, in a box and on standard error.
bool dataFolderFound() {
    if (dataFolderExists(DATA_FOLDER)) return true;
    std::error_code unknown;
    std::filesystem::path where = std::filesystem::current_path(unknown) / DATA_FOLDER;
    std::string text = "The pictures and sounds were not found: there is no folder \"" + where.string() +
                       "\".\n\nThey are generated when the game is built. Run \"make run\" in the source folder, "
                       "which builds the game and starts it from build/game/, or start the game from that folder.";
    std::fprintf(stderr, "ZEPHRONAX: %s\n", text.c_str());
    showError("ZEPHRONAX", text.c_str());
    return false;
}

void playClosingScenes() {
    // A lost game shows only the score screen; a cleared normal game shows the ending and staff
    // roll first; a cleared game in another mode goes straight to the score screen; any other
    // result shows nothing.
    if (gameResult == RESULT_GAME_OVER) {
        runScoreScreen();
        return;
    }
    if (gameResult != RESULT_ALL_CLEAR) return;
    if (playMode == PLAY_NORMAL) {
        runEnding();
        if (leaving()) return;
        runStaffRoll();
        if (leaving()) return;
    }
    runScoreScreen();
}

void clearEveryList() {
    clearAllLists();
    playerList.clear();
}

}  // namespace

void loadWholeRun() {
    loadSharedImages();
    readRecords();
    buildTrigTables();
}

int runProgram() {
    if (!dataFolderFound()) return EXIT_NO_DATA;
    setWindowTitle("ZEPHRONAX");
    windowClosed = 0;
    // The caption asks, in Japanese, whether to start in full screen.
    if (!askYesNo("FULL SCREEN GO", "フルスクリーンで起動しますか？")) {
        useWindowedMode();
        setWindowResizable(1, 1);
    }
    // A kit that cannot start ends the program with -1 before anything is loaded.
    if (startKit() == -1) return -1;
    setScreenMode(SCREEN_W, SCREEN_H, 32, 60);

    loadWholeRun();
    seedLatches();
    difficulty = NORMAL;
    showLoadingAndLoadSounds();

    while (quitAll == 0) {
        titleState = 0;
        escapeRequested = 0;
        runOpening();
        if (leaving()) break;
        runTitle();
        if (leaving()) break;
        playOneGame();
        // Runs before the leave check, so the game's lists are cleared even when the loop ends
        // here; playerList waits for clearEveryList at shutdown.
        clearAllLists();
        if (leaving()) break;
        // Reached only when the player stayed, so closing the window mid-game stores no best score
        // or replay.
        storeBest();
        playClosingScenes();
        if (leaving()) break;
        stageFrame = 0;
    }

    clearEveryList();
    freeAllImages();
    // Sounds are freed for any nonzero switch value, while loading needed a positive one.
    if (soundEnabled != 0) freeAllSounds();
    endKit();
    return 0;
}

}  // namespace zx

// zx_scene SCENE [VALUES...]: plays one scene in a window with the game state it needs set up, so
// that whoever writes the lines or paints the pictures sees them without playing a game to them.
// Run it from the game folder (build/game), which holds data/. Escape ends it.
//
//   zx_scene opening
//   zx_scene interlude PART STAGE INTACT CLEARS   a stage interlude, then the pre-final one before stage 6
//   zx_scene ending PART                          the ending, then the staff roll
//   zx_scene score RESULT PART CLEARS             the score screen: RESULT 1 game over, 2 all clear
//
// PART is the fitted part, 0 none to 4 drill; INTACT the parts not yet lost (0 to 4); CLEARS the
// stages cleared with PART, this one included.
#include "app/records.h"
#include "audio/music.h"
#include "gfx/sprites.h"
#include "platform/platform.h"
#include "player/ship.h"
#include "scenes/scenes.h"
#include "world/fixed.h"
#include "world/game_values.h"
#include "world/random.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <utility>
#include <cstring>
#include <string>

namespace {

using namespace zx;

int usage() {
    std::fprintf(stderr,
                 "usage: zx_scene opening\n"
                 "       zx_scene interlude PART STAGE INTACT CLEARS\n"
                 "       zx_scene ending PART\n"
                 "       zx_scene score RESULT PART CLEARS\n"
                 "  PART 0 none, 1 rocket, 2 needle, 3 thunder, 4 drill; STAGE 2 to 6; INTACT 0 to 4;\n"
                 "  CLEARS 1 to 6; RESULT 1 game over, 2 all clear\n");
    return 2;
}

// The numbers after the scene's name, each within its range; false when any is missing or wrong.
bool numbers(int argc, char** argv, std::initializer_list<std::pair<int, int>> ranges, int* out) {
    if (argc != 2 + static_cast<int>(ranges.size())) return false;
    int i = 0;
    for (auto [low, high] : ranges) {
        char* end = nullptr;
        long v = std::strtol(argv[2 + i], &end, 10);
        if (end == argv[2 + i] || *end != '\0' || v < low || v > high) return false;
        out[i++] = static_cast<int>(v);
    }
    return true;
}

void startUp() {
    setWindowTitle("ZEPHRONAX SCENE");
    useWindowedMode();
    setWindowResizable(1, 1);
}

void loadAll() {
    setScreenMode(SCREEN_W, SCREEN_H, 32, 60);
    loadSharedImages();
    buildTrigTables();
    readSoundSwitch();
    if (soundEnabled > 0) loadSoundBank();
    playMode = PLAY_NORMAL;
    difficulty = NORMAL;
    zx::srand(1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string scene = argv[1];
    int v[3] = {};
    int interlude[4] = {};
    if (scene == "opening") {
        if (argc != 2) return usage();
    } else if (scene == "interlude") {
        if (!numbers(argc, argv, {{0, 4}, {2, 6}, {0, 4}, {1, 6}}, interlude)) return usage();
    } else if (scene == "ending") {
        if (!numbers(argc, argv, {{0, 4}}, v)) return usage();
    } else if (scene == "score") {
        if (!numbers(argc, argv, {{1, 2}, {0, 4}, {0, 6}}, v)) return usage();
    } else {
        return usage();
    }

    startUp();
    if (startKit() == -1) {
        std::fprintf(stderr, "zx_scene: no display\n");
        return 1;
    }
    loadAll();
    if (scene == "opening") {
        runOpening();
    } else if (scene == "interlude") {
        weapon = static_cast<int16_t>(interlude[0]);
        stageNumber = interlude[1];
        for (int part = WEAPON_ROCKET; part <= WEAPON_DRILL; ++part) weaponArmour[part] = part <= interlude[2] ? 36 : 0;
        clearCounts[weapon] = static_cast<int16_t>(interlude[3] - 1);  // the interlude counts this clear
        runStageInterlude();
        if (escapeRequested == 0 && windowClosed == 0 && stageNumber == 6) runFinalStageInterlude();
    } else if (scene == "ending") {
        weapon = static_cast<int16_t>(v[0]);
        runEnding();
        if (escapeRequested == 0 && windowClosed == 0) runStaffRoll();
    } else {
        gameResult = v[0];
        weapon = static_cast<int16_t>(v[1]);
        clearCounts[weapon] = static_cast<int16_t>(v[2]);
        score = 1234560;
        hiScores[NORMAL] = 2345670;
        runScoreScreen();
    }
    freeAllImages();
    if (soundEnabled != 0) freeAllSounds();
    endKit();
    return 0;
}

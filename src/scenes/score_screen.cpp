// The score screen after a game lost or won: the best score of the difficulty and this game's
// score for 200 frames. After an all-clear it shows a background, and when all six clears came with
// the part fitted at the end, that part's character; after a game over the game-over music plays.
#include "app/records.h"
#include "audio/music.h"
#include "gfx/sprites.h"
#include "player/ship.h"
#include "scenes/scene_common.h"
#include "scenes/scenes.h"
#include "world/game_values.h"

#include <array>

namespace zx {

namespace {

constexpr int32_t SCORE_FRAMES = 200;
constexpr int MUSIC_SET_GAME_OVER = 7;
constexpr int32_t CHARACTER_CLEARS = 6;
constexpr int LABEL_ALL_CLEAR = 0, LABEL_GAME_OVER = 3;

// Where each character picture stands: the pilot's is wider.
constexpr int CHARACTER_X[5] = {382, 417, 417, 417, 417};

struct Layout {
    int textX, numberX, labelX;
};
constexpr Layout CENTRED{156, 282, 220};
constexpr Layout BESIDE_CHARACTER{61, 187, 125};

// Every clear of the game made with the part fitted at the end (no part counts as one of its own).
bool earnsCharacterPicture() {
    return gameResult == RESULT_ALL_CLEAR && weapon >= WEAPON_NONE && weapon <= WEAPON_DRILL &&
           clearCounts[weapon] >= CHARACTER_CLEARS;
}

}  // namespace

void runScoreScreen() {
    const bool allClear = gameResult == RESULT_ALL_CLEAR;
    const bool withCharacter = earnsCharacterPicture();
    ScenePictures pictures;
    ImageHandle background = 0;
    std::array<ImageHandle, 5> characters{};
    if (allClear) {
        background = pictures.load(Sheet::scoreBack);
        if (withCharacter) {
            pictures.cut(Slot::scoreCharacter, Sheet::scorechala, pictures.load(Sheet::scorechala), characters, 5);
        }
    }
    selectMusicSet(MUSIC_SET_GAME_OVER);
    if (!allClear) playMusicSlot(0);

    const int32_t best = hiScores[difficulty];
    const Layout& at = withCharacter ? BESIDE_CHARACTER : CENTRED;
    for (int32_t frame = 0; frame < SCORE_FRAMES; ++frame) {
        if (allClear) drawImage(0, 0, background);
        drawText(at.textX, 128, "HI-SCORE");
        drawNumber(at.numberX, 128, best, 10);
        drawText(at.textX, 152, "SCORE");
        drawNumber(at.numberX, 152, score, 10);
        drawImage(at.labelX, 225, labelPlates[allClear ? LABEL_ALL_CLEAR : LABEL_GAME_OVER]);
        if (withCharacter) drawImage(CHARACTER_X[weapon], 1, characters[weapon]);
        if (!endSceneFrame()) break;
    }
}

}  // namespace zx

// Between two stages: the character of the fitted part (or the pilot) says a word about the stage
// just cleared, chosen by the stage, by the parts still intact and by how often this part has
// cleared a stage. Before the last stage a second message comes with the warning, then five
// pictures lead into the fortress.
#include "audio/music.h"
#include "gfx/sprites.h"
#include "play/frame.h"
#include "player/ship.h"
#include "scenes/scene_common.h"
#include "scenes/scenes.h"
#include "stage/timeline.h"
#include "world/cues.h"
#include "world/game_values.h"
#include "world/input.h"

#include <array>

namespace zx {

namespace {

constexpr int32_t INTERLUDE_FRAMES = 1800;
constexpr int32_t SECOND_MESSAGE_FROM = 900;  // and the warning starts on this frame
constexpr int32_t WIPE = 16;
constexpr int LAST_STAGE = 6;

constexpr int MUSIC_SET_INTERLUDE = 8;  // + weapon
constexpr int MUSIC_SET_FINAL = 13;
constexpr int SLOT_WARNING = 1, SLOT_FINAL_THEME = 2;

constexpr Sheet MESSAGE_SHEET[5] = {Sheet::mesH, Sheet::mesR, Sheet::mesN, Sheet::mesT, Sheet::mesD};
constexpr int MESSAGE_ROWS = 15;  // the pilot's sheet holds the most

// The pilot's rows before stages 2 to 5: with all four parts intact, and otherwise.
constexpr int PILOT_ROWS[LAST_STAGE + 1][2] = {{}, {}, {0, 1}, {3, 4}, {5, 6}, {7, 8}, {9, 13}};
constexpr int PILOT_ALONE_BEFORE_LAST = 11;  // every part lost
// A part's rows before stages 2 to 5, by the stages it has cleared (1 to 4; anything else row 0).
constexpr int PART_ROWS[5] = {0, 0, 3, 4, 5};

int intactParts() {
    int n = 0;
    for (int part = WEAPON_ROCKET; part <= WEAPON_DRILL; ++part) n += weaponArmour[part] > 0;
    return n;
}

// The pre-final pictures: picture k is shown while the picture clock runs from START[k] to
// START[k + 1]; a press skips to SKIP[k].
constexpr int32_t FINAL_START[6] = {0, 490, 600, 710, 820, 1250};
constexpr int32_t FINAL_END = FINAL_START[5];
constexpr int32_t FINAL_SKIP[5] = {490, 1250, 1250, 1250, 1250};
constexpr Sheet FINAL_PICTURE[5] = {Sheet::gogo01, Sheet::gogo02, Sheet::gogo03, Sheet::gogo04, Sheet::gogo05};
constexpr int32_t FORTRESS_CUE_AT = 711;

}  // namespace

InterludeMessages interludeMessages(int32_t partFitted, int32_t stage, int32_t intact, int32_t clears) {
    if (stage < 2 || stage > LAST_STAGE || partFitted < WEAPON_NONE || partFitted > WEAPON_DRILL) return {0, 0};
    int first;
    if (partFitted == WEAPON_NONE) {
        first = intact == 4 ? PILOT_ROWS[stage][0] : PILOT_ROWS[stage][1];
        if (stage == LAST_STAGE && intact == 0) first = PILOT_ALONE_BEFORE_LAST;
    } else if (stage < LAST_STAGE) {
        first = clears >= 1 && clears <= 4 ? PART_ROWS[clears] : 0;
    } else {
        first = clears <= 2 ? 6 : clears <= 4 ? 8 : 10;
    }
    return {first, stage == LAST_STAGE ? first + 1 : 0};
}

void runStageInterlude() {
    ++clearCounts[weapon];
    if (stageNumber < 2 || stageNumber > LAST_STAGE || playMode == PLAY_PRACTICE) return;
    const InterludeMessages rows = interludeMessages(weapon, stageNumber, intactParts(), clearCounts[weapon]);

    loadStageImages(0);
    ScenePictures pictures;
    ImageHandle faces = pictures.load(Sheet::face2);
    ImageHandle background = pictures.load(Sheet::mes1);
    ImageHandle messages = pictures.load(MESSAGE_SHEET[weapon]);
    std::array<ImageHandle, 5> plates{}, portraits{};
    std::array<ImageHandle, MESSAGE_ROWS> lines{};
    pictures.cut(Slot::namePlate2, Sheet::face2, faces, plates, 1);
    pictures.cut(Slot::portrait2, Sheet::face2, faces, portraits, 5);
    pictures.cut(Slot::messageRow, MESSAGE_SHEET[weapon], messages, lines, MESSAGE_ROWS);
    selectMusicSet(MUSIC_SET_INTERLUDE + weapon);
    playMusicSlot(0);
    stageFrame = 0;
    confirmLatch = 1;

    const bool twoMessages = rows.second != 0;
    while (true) {
        if (stageFrame >= INTERLUDE_FRAMES) {
            drawBlackScreen();
            endFrame();
            break;
        }
        drawImage(0, 0, background);
        drawImage(30, 311, plates[weapon]);
        drawImage(301, 45, portraits[weapon]);
        const bool second = twoMessages && stageFrame > SECOND_MESSAGE_FROM;
        drawImage(0, 362, lines[second ? rows.second : rows.first]);
        if (stageFrame == SECOND_MESSAGE_FROM && twoMessages) {
            selectMusicSet(MUSIC_SET_FINAL);
            playMusicSlot(SLOT_WARNING);
        }
        const int32_t s = ++stageFrame;
        drawWipe(s, 0, INTERLUDE_FRAMES);
        if (!sceneGoesOn()) break;
        if (skipPressed(s > WIPE && INTERLUDE_FRAMES - s > WIPE)) {
            stageFrame = stageFrame < SECOND_MESSAGE_FROM - 1 && twoMessages ? SECOND_MESSAGE_FROM - 1
                                                                               : INTERLUDE_FRAMES - WIPE;
        }
        if (endFrame() == -1) break;
    }
}

void runFinalStageInterlude() {
    ScenePictures pictures;
    std::array<ImageHandle, 5> shown{};
    for (int k = 0; k < 5; ++k) shown[k] = pictures.load(FINAL_PICTURE[k]);
    stageFrame = 0;
    int32_t p = 0;
    confirmLatch = 1;
    if (musicSet != MUSIC_SET_FINAL) selectMusicSet(MUSIC_SET_FINAL);
    playMusicSlot(SLOT_FINAL_THEME);

    // The segment of the last picture shown: from p = 1250 on it stays.
    int k = 0;
    while (true) {
        if (stageFrame >= FINAL_END) {
            endFrame();
            break;
        }
        if (p < FINAL_END) {
            while (k < 4 && p >= FINAL_START[k + 1]) ++k;
            drawImage(0, 0, shown[k]);
            if (p == FORTRESS_CUE_AT) playCue(CUE_FORTRESS_WAKES);
        }
        const int32_t a = FINAL_START[k], b = FINAL_START[k + 1], skipTo = FINAL_SKIP[k];
        ++stageFrame;
        ++p;
        drawWipe(p, a, b);
        drawWipe(stageFrame, a, b);
        if (!sceneGoesOn()) break;
        if (skipPressed(stageFrame - a > WIPE && skipTo - stageFrame > WIPE)) {
            stageFrame = skipTo - WIPE;
            if (stageFrame < FINAL_START[1]) p = stageFrame;
        }
        if (endFrame() == -1) break;
    }
}

}  // namespace zx

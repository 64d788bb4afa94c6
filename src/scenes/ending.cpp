// The ending after a normal game that cleared the last stage: the fortress goes down in a storm of
// explosions and a white flash, then the character (and the partner of the fitted part) shrinks
// away and the ship grows in over the dawn. Then the staff roll: four zooming backgrounds with the
// credit lines and a closing picture.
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
#include "world/random.h"

#include <algorithm>
#include <array>

namespace zx {

namespace {

// ---- Ending ----

constexpr int32_t HALF = 400;
// The ending runs on stageFrame in two halves of HALF frames each: firstHalf while stageFrame is
// below 400, secondHalf from 400, and at 800 a black frame closes it.
constexpr int32_t ENDING_END = 2 * HALF;
// A skip is taken only more than WIPE frames into a half and more than WIPE frames before its end,
// and it jumps to 16 frames before the end, so in the first half stageFrame becomes 384 and the
// closing stripes still play.
constexpr int32_t WIPE = 16;
constexpr int32_t FORTRESS_CUE_AT = 20;
constexpr int32_t FORTRESS_FALLS = 200;     // the first half's clock at the big blast
constexpr int32_t STORM_FROM = 50;          // the storm runs on the first half's clock from here
constexpr int32_t BLAST_GROWS_FROM = 160;
// The blast grows by 2 a frame once the first half's clock passes 160, so it is 80 at a = 200 and
// reaches BLAST_GONE at a = 360, after which drawBlast draws nothing.
constexpr int32_t BLAST_STEP = 2, BLAST_GONE = 400;
constexpr int32_t FLASH_FULL = 255, FLASH_FADE = 8;
constexpr int32_t SHRINK_UNTIL = 200;       // the second half's clock while the characters leave
constexpr int32_t PICTURE_FULL = 200, SHIP_GROW = 4;
// Storm cells restart when they reach the period, which starts at 20 and drops by one every fourth
// frame from a = 52, reaching 7 at a = 100; cells 8 and up are not drawn, so a long period leaves
// gaps between bursts and the storm thickens as it shortens.
constexpr int32_t FIRST_PERIOD = 20, LAST_PERIOD = 7;
constexpr int32_t BURNT_OUT = 8;            // cells 0 to 7 are drawn
constexpr double EXPLOSION_SCALE = 1.75;
constexpr int CUE_STORM_BLAST = 17;

// Rows of effectImages holding the three explosion sizes; freeExplosions clears exactly these
// rows.
constexpr int ROW_HUGE = 8, ROW_LARGE = 9, ROW_SMALL = 10;
constexpr Sheet EXPLOSION_SHEET[3] = {Sheet::baku7, Sheet::baku8, Sheet::baku9};

// One explosion: row picks the size in effectImages and cell the animation step, drawn only while
// cell is below BURNT_OUT.
struct Explosion {
    int row;
    int32_t cell, x, y;
};

// The centre and its three satellites go off with the fortress; 1 to 15 are the storm before it.
constexpr std::array<Explosion, 19> STORM = {{
    {ROW_HUGE, 9, 326, 217},
    {ROW_LARGE, 9, 0, 0},  {ROW_LARGE, 11, 0, 0}, {ROW_LARGE, 13, 0, 0}, {ROW_LARGE, 15, 0, 0},
    {ROW_SMALL, 9, 0, 0},  {ROW_SMALL, 11, 0, 0}, {ROW_SMALL, 13, 0, 0}, {ROW_SMALL, 15, 0, 0},
    {ROW_SMALL, 17, 0, 0}, {ROW_SMALL, 19, 0, 0},
    {ROW_LARGE, 17, 0, 0}, {ROW_LARGE, 19, 0, 0},
    {ROW_SMALL, 9, 0, 0},  {ROW_SMALL, 13, 0, 0}, {ROW_SMALL, 15, 0, 0},
    {ROW_LARGE, 9, 326, 97}, {ROW_LARGE, 9, 146, 187}, {ROW_LARGE, 9, 506, 187},
}};
// The storm entries start at cells 9 to 19, past the drawn range, so each stays hidden until its
// first restart, and the different starts stagger those restarts: the one at 19 restarts on the
// storm's first step at a = 50.
constexpr int FIRST_STORM = 1, LAST_STORM = 15;
// These sit at cell 9 until the fall; at a = 200 they are reset to 0 after that frame's drawing
// and then advance one cell every 8 frames, so they show cells 1 to 7 and are last drawn at a =
// 256.
constexpr int FORTRESS_BLASTS[4] = {0, 16, 17, 18};

// The clocks advance only on frames their half runs; a skip moves stageFrame but not them, so
// after an early skip a may stop short of FORTRESS_FALLS.
struct EndingState {
    std::array<Explosion, 19> explosions = STORM;
    int32_t a = 0, b = 0;  // the clocks of the first and second half
    int32_t period = FIRST_PERIOD;
    int32_t blast = 0, flash = 0;
    int32_t u = PICTURE_FULL, v = PICTURE_FULL;  // picture scale (percent) and drift
};

struct EndingPictures {
    ImageHandle fortress = 0, earth = 0, dawn = 0;
    ImageHandle ship = 0;
    std::array<ImageHandle, 2> character{}, partner{};
};

// Sends a storm explosion back to cell 0 at a random point, x 216 to 435 and y 142 to 291, with a
// blast cue each time.
void restartExplosion(Explosion& e) {
    e.cell = 0;
    e.x = rand() % 220 + 216;
    e.y = rand() % 150 + 142;
    playCue(CUE_STORM_BLAST);
}

// From a = 50 to 200 the storm steps on even frames; after the fall it steps every fourth frame
// without restarting, so each cell runs out to BURNT_OUT and stays there, clearing the storm
// within 32 frames.
void stepStorm(EndingState& st) {
    const int32_t a = st.a;
    if (a >= STORM_FROM && a <= FORTRESS_FALLS && a % 2 == 0) {
        for (int i = FIRST_STORM; i <= LAST_STORM; ++i) {
            Explosion& e = st.explosions[i];
            if (++e.cell >= st.period) restartExplosion(e);
        }
        if (a % 4 == 0 && st.period > LAST_PERIOD) --st.period;
    } else if (a > FORTRESS_FALLS && a % 4 == 0) {
        for (int i = FIRST_STORM; i <= LAST_STORM; ++i) {
            Explosion& e = st.explosions[i];
            e.cell = std::min(e.cell + 1, BURNT_OUT);
        }
    }
}

// The image steps by hundreds and the scale is blast / 20 capped at 10, so blast 150 draws image 1
// at 7.5; it is blended additively with the flash's current strength.
void drawBlast(const EndingState& st) {
    if (st.blast <= 0 || st.blast >= BLAST_GONE) return;
    const int k = std::min(st.blast / 100, 3);
    const double scale = std::min(st.blast / 20.0, 10.0);
    setBlendMode(BLEND_ADD, st.flash);
    drawImageRotated(SCREEN_W / 2, SCREEN_H / 2, scale, 0, blastImages[k]);
    setBlendMode(BLEND_NONE, 0);
}

// Explosions are drawn with last frame's cells before this frame's events and steps, so a cell
// change shows on the next frame; the background turns to the earth once a passes 200.
void firstHalf(EndingState& st, const EndingPictures& pic) {
    if (stageFrame == FORTRESS_CUE_AT) playCue(CUE_FORTRESS_FALLS);
    drawImage(0, 0, st.a <= FORTRESS_FALLS ? pic.fortress : pic.earth);
    for (const Explosion& e : st.explosions) {
        if (e.cell < BURNT_OUT) drawImageRotated(e.x, e.y, EXPLOSION_SCALE, 0, effectImages[e.row][e.cell]);
    }
    if (st.a == FORTRESS_FALLS) {
        for (int i : FORTRESS_BLASTS) st.explosions[i].cell = 0;
        playCue(CUE_BIG_EXPLOSION);
        st.flash = FLASH_FULL;
    }
    stepStorm(st);
    if (st.a > BLAST_GROWS_FROM) st.blast += BLAST_STEP;
    drawBlast(st);
    // A grey box added over the whole screen whitens it by the flash's strength; the fade comes
    // after drawing, so 255 shows for one frame and the flash is gone 32 frames after the fall.
    if (st.flash > 0) {
        setBlendMode(BLEND_ADD, st.flash);
        drawBox(0, 0, SCREEN_W, SCREEN_H, makeColor(128, 128, 128), 1);
        st.flash = std::max(st.flash - FLASH_FADE, 0);
        setBlendMode(BLEND_NONE, 0);
    }
    if (st.a % 8 == 0) {
        for (int i : FORTRESS_BLASTS) ++st.explosions[i].cell;
    }
    ++st.a;
}

void secondHalf(EndingState& st, const EndingPictures& pic) {
    if (stageFrame == HALF) playMusicSlot(0);
    drawImage(0, 0, pic.dawn);
    stopCue(CUE_FORTRESS_FALLS);
    // u falls and v rises by one a frame: at b = 0 u is 199, so the characters shrink from almost
    // double size and are last drawn at b = 198, when u is 1; after b = 200 u is -1 and v 201.
    if (st.b <= SHRINK_UNTIL) {
        --st.u;
        ++st.v;
        if (st.u > 0) {
            const int frame = st.b % 2;
            const double scale = st.u / 100.0;
            if (weapon != WEAPON_NONE) {
                // The partner moves right and up from x = -99 while the character moves left and
                // up; with no part the character rises centred.
                drawImageRotated(st.v - 100, 438 - st.v / 2, scale, 0, pic.partner[frame]);
                drawImageRotated(740 - st.v, 638 - st.v, scale, 0, pic.character[frame]);
            } else {
                drawImageRotated(SCREEN_W / 2, 638 - st.v, scale, 0, pic.character[frame]);
            }
        }
    } else {
        // The ship grows from u = 3 by 4 a frame; u is capped at 200 on the 51st frame, after v
        // has dropped 50 times to 151, so the ship rests at y = 457.
        st.u = std::min(st.u + SHIP_GROW, PICTURE_FULL);
        if (st.u < PICTURE_FULL) --st.v;
        drawImageRotated(SCREEN_W / 2, 608 - st.v, st.u / 100.0, 0, pic.ship);
    }
    ++st.b;
}

// The explosion rows are the ending's own: the stage set that also fills them is released first,
// and they are left empty at the end.
void cutExplosions(ScenePictures& pictures) {
    loadStageImages(0);
    for (int k = 0; k < 3; ++k) {
        cutGroup(Slot::effect, EXPLOSION_SHEET[k], pictures.load(EXPLOSION_SHEET[k]), &effectImages[0][0], 16);
    }
}

// Only rows 8 to 10 are freed and zeroed; the other rows of effectImages are left as they are.
void freeExplosions() {
    for (int row = ROW_HUGE; row <= ROW_SMALL; ++row) {
        for (ImageHandle& cell : effectImages[row]) {
            freeImage(cell);
            cell = 0;
        }
    }
}

// ---- Staff roll ----

constexpr int32_t ROLL_SEGMENT = 300;
// Four background segments of 300 frames, then the closing picture on blue from 1200 until the
// roll ends at 1500.
constexpr int32_t CLOSING_FROM = 4 * ROLL_SEGMENT;
constexpr int32_t ROLL_END = 1500;
// Each background starts at 400 percent, holds until c passes 15, then shrinks by 5 a frame,
// reaching 100 at c = 75, when the credit lines appear.
constexpr int32_t ZOOM_START = 400, ZOOM_STEP = 5, ZOOM_FULL = 100;
constexpr int32_t ZOOM_FROM = 15, LINES_FROM = 20;
constexpr Sheet ROLL_BACKGROUND[4] = {Sheet::endbg1, Sheet::endbg2, Sheet::endbg3, Sheet::endbg4};
constexpr uint32_t ROLL_BLUE = 0x3483fe;

// line indexes the five credit images cut from the staff sheet; y is where that line is drawn at x
// = 0.
struct CreditPlace {
    int line, y;
};
// The credit lines of each segment (line -1: none).
constexpr CreditPlace ROLL_LINES[4][2] = {
    {{0, 408}, {-1, 0}}, {{1, 14}, {-1, 0}}, {{2, 408}, {-1, 0}}, {{4, 418}, {3, 5}}};

}  // namespace

// ScenePictures frees everything it loaded or cut when this returns; the explosion rows, cut
// outside it, are freed by freeExplosions.
void runEnding() {
    ScenePictures pictures;
    EndingPictures pic;
    pic.fortress = pictures.load(Sheet::gogodeath);
    pic.earth = pictures.load(Sheet::earth);
    pic.dawn = pictures.load(Sheet::end02);
    ImageHandle figures = pictures.load(Sheet::end01);
    std::array<ImageHandle, 1> ship{};
    std::array<ImageHandle, 8> partners{};
    pictures.cut(Slot::endingShip, Sheet::end01, figures, ship, 1);
    pictures.cut(Slot::endingCharacter, Sheet::end01, figures, pic.character, 2);
    pictures.cut(Slot::endingPartner, Sheet::end01, figures, partners, 2);
    pic.ship = ship[0];
    // Two partner cells per part: part w takes cells 2(w - 1) and 2(w - 1) + 1, so w = 3 takes
    // cells 4 and 5; outside this range both stay 0.
    if (weapon >= WEAPON_ROCKET && weapon <= WEAPON_DRILL) {
        pic.partner = {partners[2 * (weapon - 1)], partners[2 * (weapon - 1) + 1]};
    }
    cutExplosions(pictures);
    stageFrame = 0;
    // The latch starts set, so button 1 held from play must be released before it can skip.
    confirmLatch = 1;
    selectMusicSet(14);

    EndingState st;
    while (true) {
        if (stageFrame >= ENDING_END) {
            drawBlackScreen();
            endFrame();
            break;
        }
        const bool first = stageFrame < HALF;
        const int32_t start = first ? 0 : HALF, end = start + HALF;
        if (first) firstHalf(st, pic);
        else secondHalf(st, pic);
        // s counts this frame, so stageFrame 0 draws stripes 15 wide and stageFrame 399 draws
        // black at s = 400, the end of the first half.
        const int32_t s = ++stageFrame;
        drawWipe(s, start, end);
        if (!sceneGoesOn()) break;
        if (skipPressed(s - start > WIPE && end - s > WIPE)) stageFrame = end - WIPE;
        if (endFrame() == -1) break;
    }
    // Reached on the normal end and on Escape or a closed window alike.
    freeExplosions();
    stopCue(CUE_FORTRESS_FALLS);
}

// The all-clear result is set first, so leaving the roll early keeps it.
void runStaffRoll() {
    gameResult = RESULT_ALL_CLEAR;
    selectMusicSet(14);
    playMusicSlot(1);
    ScenePictures pictures;
    ImageHandle sheet = pictures.load(Sheet::staff);
    std::array<ImageHandle, 5> lines{};
    std::array<ImageHandle, 1> closing{};
    pictures.cut(Slot::creditLine, Sheet::staff, sheet, lines, 5);
    pictures.cut(Slot::staffClosing, Sheet::staff, sheet, closing, 1);
    stageFrame = 0;
    confirmLatch = 1;

    ImageHandle background = 0;
    int32_t zoom = ZOOM_START, c = 0;
    while (stageFrame < ROLL_END) {
        const int segment = stageFrame / ROLL_SEGMENT;
        // On each segment's first frame the old background is freed and, below segment 4, the next
        // one loaded; zoom and c restart.
        if (stageFrame % ROLL_SEGMENT == 0 && segment <= 4) {
            pictures.release(background);
            if (segment < 4) background = pictures.load(ROLL_BACKGROUND[segment]);
            zoom = ZOOM_START;
            c = 0;
        }
        if (segment < 4) {
            if (c > ZOOM_FROM) zoom = std::max(zoom - ZOOM_STEP, ZOOM_FULL);
            if (zoom > 0) drawImageRotated(SCREEN_W / 2, SCREEN_H / 2, zoom / 100.0, 0, background);
            if (c > LINES_FROM && zoom == ZOOM_FULL) {
                for (const CreditPlace& place : ROLL_LINES[segment]) {
                    if (place.line >= 0) drawImage(0, place.y, lines[place.line]);
                }
            }
        } else {
            drawBox(0, 0, SCREEN_W, SCREEN_H, ROLL_BLUE, 1);
            // The closing picture appears once c passes 20, at frame 1221.
            if (c > LINES_FROM) drawImage(0, 148, closing[0]);
        }
        ++c;
        ++stageFrame;
        if (!endSceneFrame()) break;
        if (skipPressed(true)) {
            playCue(CUE_SKIP);
            break;
        }
    }
}

}  // namespace zx

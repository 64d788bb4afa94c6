// The cut layout: every rectangle the game cuts from an image sheet, with the table cells it fills
// and what it shows. The game's cutting code and the asset generator both read this one table, so
// a cell always holds art of the size and role the game draws it as.
#pragma once

#include "platform/platform.h"

#include <cstdint>
#include <span>

namespace zx {

// Every picture file under data/. The order of the start-up sheets is the order they are loaded.
enum class Sheet : uint8_t {
    // Start-up sheets, kept for the whole run.
    jiki, jiki2, face, effect, dokking, fire, baku1, baku2, baku3, baku4, baku5, baku6, rockbaku,
    font, teki, tama01, tama02, titleback, kakunou, subtitle, stagenum,
    // Per-stage sheets.
    haikei1_1, haikei1_2, haikei2_1, haikei2_2, haikei3_1, haikei3_2, haikei4_1, haikei4_2,
    haikei5_1, haikei5_2, haikei6_1, haikei6_2, haikei6_3,
    teki2, teki3, teki4, teki5, teki6,
    boss1, boss2, boss3, boss4, boss5, boss6,
    ros1, ros2, ros3, ros4, ros5, ros6,
    stage1data, stage2data, stage3data, stage4data, stage5data, stage6data,
    baku7, baku8, baku9,
    // Scene pictures, loaded and freed by the scenes themselves.
    load, op1, op2, op3, op3val, space, titlelogo, face2, mes1, mesH, mesR, mesN, mesT, mesD,
    gogo01, gogo02, gogo03, gogo04, gogo05, gogodeath, earth, end01, end02, staff,
    endbg1, endbg2, endbg3, endbg4, scoreBack, scorechala,
    count
};

struct SheetInfo {
    const char* path;
    int16_t w, h;
};

// Where a cut goes: a sprite table of sprites.h, or a group that a scene cuts for itself.
enum class Slot : uint8_t {
    // Sprite tables named by the game.
    enemy, boss, bossPart, bullet, effect, shot, scenery, sign, ring, blast, debris, carrier, ship,
    docked, strip, tile, stageNumber, subtitle, font, bigDigit, smallDigit, bigTimes, smallTimes,
    // Start-up groups of ours (sprites.h).
    hud, partIcon, bombIcon, aura, hint, drillNose, dockPart, dockFire, portrait, dockingPicture,
    partNamePlate, menuItem, menuPlate, difficultyPlate, titleEmblem, resultsPicture, labelPlate,
    practiceLabel, weaponPlate,
    // Scene groups: no global table; the scene cuts them into its own array with cutGroup.
    startupLoading, titleStrip, titleHeading, loadingArt, loadingCaption, titleLogo, titleBadge, titlePiece,
    namePlate2, portrait2, messageRow, endingShip, endingCharacter, endingPartner, creditLine,
    staffClosing, scoreCharacter,
    // Pictures drawn whole (the rectangle is the whole sheet).
    whole,
    count
};

// What a cell shows; the generator paints each rectangle by its role.
enum class Role : uint8_t {
    // The player's ship and what hangs on it.
    ship, dockedPart, drillNose, auraBase, auraRing, hint,
    // Weapon carriers.
    carrier, carrierGauge, destroyedPart,
    // Player shots.
    shotBullet, rocketCharge, rocketBlast, rocketMissile, punch, thunderCharge, thunderOrb, drillWave,
    drillCharge, needleRing, rocketBombMissile, needleStream,
    // Enemies, bosses and attachments (the painter picks the design by table, row and stage).
    enemyBody, enemySub, bossBody, bossSub, bossPart, bossPartSub,
    // Enemy bullets.
    muzzleFlash, bulletCell, bulletCancel,
    // Explosions and debris.
    explosion, spark, hitFlash, smoke, ringPuff, blastRing, debrisChunk,
    // Backgrounds and set pieces.
    farStrip, nearTile, scenery,
    // Signs.
    lightning, signFace, signFrame, signMessage, signWarning, signArrow,
    // HUD and results.
    hudEnergyPlate, hudChargePlate, hudPartPlate, bossBarFrame, partIcon, bombIcon, resultsShip,
    resultsPlate,
    // Text.
    glyph, bigDigit, smallDigit, bigTimes, smallTimes, labelPlate, menuItem, menuPlate,
    difficultyPlate, stageWord, stageDigit, lastStageWord, subtitle, loadingWords,
    // Docking sequence.
    dockPart, dockFire, portrait, dockEmptyBay, dockBayDoor, dockLock, dockCombine, partNamePlate,
    // Scenes.
    loadingArt, titleLogo, titleBadge, titlePiece, titleEmblem, titleStrip, spaceBackground,
    namePlate, messageRow, dialogueBackground, openingPicture, openingOverlay, finalStagePicture,
    endingBackground, endingShip, endingCharacter, endingPartner, creditLine, staffClosing,
    staffBackground, scoreBackground, scoreCharacter,
    count
};

// One run of cells: cell i lies at (x + dx·(i mod perLine) + lineDx·(i div perLine), y + ...).
struct Cut {
    Sheet sheet;
    int16_t x, y, w, h;
    uint8_t n;          // cells in the run
    int16_t dx, dy;     // step from one cell to the next
    Slot slot;
    uint8_t row, cell;  // the run fills slot[row][cell .. cell + n - 1]
    uint8_t set;        // 0 start-up, 1 to 6 that stage's set, SET_SCENE the scenes'
    Role role;
    uint8_t variant;    // role detail: a part, a colour, a text, a design
    const char* what;   // what it shows, for the review sheet
    uint8_t perLine = 0;  // cells per line before wrapping (0: never)
    int16_t lineDx = 0, lineDy = 0;
    bool acrossRows = false;  // the run fills slot[row + i][cell] instead
    bool minor = false;       // a cell the game hardly shows; art of overlapping cells wins

    constexpr Cut wrap(int per, int ldx, int ldy) const {
        Cut c = *this;
        c.perLine = static_cast<uint8_t>(per);
        c.lineDx = static_cast<int16_t>(ldx);
        c.lineDy = static_cast<int16_t>(ldy);
        return c;
    }
    constexpr Cut down() const {
        Cut c = *this;
        c.acrossRows = true;
        return c;
    }
    constexpr Cut slight() const {
        Cut c = *this;
        c.minor = true;
        return c;
    }
    constexpr int rowOf(int i) const { return acrossRows ? row + i : row; }
    constexpr int cellOf(int i) const { return acrossRows ? cell : cell + i; }

    constexpr int cellX(int i) const { return x + dx * (perLine ? i % perLine : i) + (perLine ? lineDx * (i / perLine) : 0); }
    constexpr int cellY(int i) const { return y + dy * (perLine ? i % perLine : i) + (perLine ? lineDy * (i / perLine) : 0); }
};

constexpr uint8_t SET_SCENE = 7;

const SheetInfo& sheetInfo(Sheet s);
inline const char* sheetPath(Sheet s) { return sheetInfo(s).path; }

// Every cut of the game, in the order the game makes them.
std::span<const Cut> layout();
// The sheets a stage loads, in loading order.
std::span<const Sheet> stageSheets(int stage);
// The start-up sheets, in loading order.
std::span<const Sheet> sharedSheets();

// The global table behind a sprite-table slot (null for scene groups).
struct SlotTable {
    ImageHandle* cells;
    int rows, cols;
};
SlotTable slotTable(Slot s);

// Cuts every cell of a scene group from its loaded sheet into out[row * cols + cell]; returns the
// number of handles made. The scene frees them with freeImage.
int cutGroup(Slot group, Sheet sheet, ImageHandle sheetHandle, ImageHandle* out, int cols);

}  // namespace zx

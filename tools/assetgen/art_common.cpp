/*
 * Picks and runs the painter for one sheet cell. paintCell first offers the cell to its stage's
 * sprite hook, and only if the stage is 1 or more, the hook exists and it returns true is the cell
 * done. Otherwise painterFor maps the cell's role to one of six painting groups. Cell::seed gives
 * each cell a repeatable random seed, and paintStandIn draws a labelled rounded plate in the stage
 * palette.
 */
#include "art.h"
#include "stages/stage_assets.h"

#include <algorithm>

namespace zx::art {

// The seed hashes only the sheet, the sheet position and the size, so two cells at the same spot
// and size on one sheet get the same seed whatever their role or stage.
uint64_t Cell::seed() const { return hashSeed({static_cast<int>(cut.sheet), sheetX, sheetY, int(w), int(h)}); }

Painter painterFor(Role role) {
    switch (role) {
        case Role::ship: case Role::dockedPart: case Role::drillNose: case Role::auraBase: case Role::auraRing:
        case Role::hint: case Role::carrier: case Role::carrierGauge: case Role::destroyedPart:
        case Role::shotBullet: case Role::rocketCharge: case Role::rocketBlast: case Role::rocketMissile:
        case Role::punch: case Role::thunderCharge: case Role::thunderOrb: case Role::drillWave:
        case Role::drillCharge: case Role::needleRing: case Role::rocketBombMissile: case Role::needleStream:
        case Role::dockPart: case Role::dockFire: case Role::dockEmptyBay: case Role::dockBayDoor:
        case Role::dockLock: case Role::dockCombine: case Role::resultsShip:
            return paintPlayer;
        case Role::enemyBody: case Role::enemySub: case Role::bossBody: case Role::bossSub: case Role::bossPart:
        case Role::bossPartSub:
            return paintEnemy;
        case Role::muzzleFlash: case Role::bulletCell: case Role::bulletCancel:
            return paintBullet;
        case Role::explosion: case Role::spark: case Role::hitFlash: case Role::smoke: case Role::ringPuff:
        case Role::blastRing: case Role::debrisChunk: case Role::lightning:
            return paintEffect;
        case Role::farStrip: case Role::nearTile: case Role::scenery:
            return paintBackground;
        case Role::signFace: case Role::portrait: case Role::loadingArt: case Role::titleLogo: case Role::titleBadge:
        case Role::titlePiece: case Role::titleEmblem: case Role::spaceBackground: case Role::messageRow:
        case Role::dialogueBackground: case Role::openingPicture: case Role::openingOverlay:
        case Role::finalStagePicture: case Role::endingBackground: case Role::endingShip: case Role::endingCharacter:
        case Role::endingPartner: case Role::staffClosing: case Role::staffBackground: case Role::scoreBackground:
        case Role::scoreCharacter:
            return paintScene;
        default:
            // Every role not listed above falls through to the text painter.
            return paintText;
    }
}

void paintCell(cairo_t* cr, const Cell& c) {
    // Stage 0 or below skips the stage hooks entirely; a hook that returns false also falls back
    // to the role painter.
    if (c.stage >= 1) {
        const StageArt& stage = stageArt(c.stage);
        if (stage.sprite != nullptr && stage.sprite(cr, c)) return;
    }
    painterFor(c.role())(cr, c);
}

void paintStandIn(cairo_t* cr, const Cell& c) {
    const Palette& p = stagePalette(c.stage);
    // Sizes scale with the shorter side: a 100x40 cell gets inset 3.2, corner radius 10 and an
    // outline width of max(1, 2) = 2.
    double inset = std::min(c.w, c.h) * 0.08;
    roundRect(cr, inset, inset, c.w - 2 * inset, c.h - 2 * inset, std::min(c.w, c.h) * 0.25);
    metal(cr, p.hull, inset, c.h - inset, darken(p.hullDark, 0.3), std::max(1.0, std::min(c.w, c.h) / 20));
    glow(cr, c.w * 0.3, c.h / 2, std::min(c.w, c.h) * 0.25, p.glow, 0.9);
    // The label is drawn only when the cell is at least 40 wide and 14 tall, in a box indented by
    // twice the inset on each side.
    if (c.w >= 40 && c.h >= 14)
        boxText(cr, c.cut.what, inset * 2, inset, c.w - inset * 4, c.h - inset * 2, hex(0xffffff), hex(0xd0d8ff),
                hex(0x101018), 14);
}

}  // namespace zx::art

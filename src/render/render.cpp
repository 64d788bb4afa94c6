/*
 * Draws one play frame back to front, unless the stage results have taken over the screen. Each
 * drawer walks its object list from `first` through `next`, skips finished objects and turns
 * fixed-point world positions into screen pixels. Several drawers also write game state:
 * `drawShots` sets `shotAnimFrame`, `drawShip` sets `shipAura`, `drawHintAndAura` steps the aura's
 * frame and angle, `drawBlastAndFlash` fades `flashAlpha`, and `renderFrame` advances
 * `stageClearTimer`. Because of this, the frame must be drawn exactly once per game frame and in
 * this order. Every change of blend mode is set back to none before the drawer returns.
 */
#include "render/render.h"

#include "bosses/boss_kinds.h"
#include "bosses/bosses.h"
#include "effects/markers.h"
#include "gfx/sprites.h"
#include "platform/platform.h"
#include "player/carriers.h"
#include "player/ship.h"
#include "player/shots.h"
#include "player/weapons.h"
#include "render/backdrop.h"
#include "render/hud.h"
#include "stage/timeline.h"
#include "world/fixed.h"
#include "world/game_values.h"
#include "world/objects.h"
#include "world/spawn.h"

#include <algorithm>

namespace zx {

namespace {

// World coordinates are fixed point; dividing by `ONE_PIXEL` drops the fraction.
int sx(int32_t x) { return screenX(x) / ONE_PIXEL; }
int sy(int32_t y) { return screenY(y) / ONE_PIXEL; }

// A table cell, or 0 (draws nothing) for an index outside the table.
template <size_t R, size_t C>
ImageHandle cell(const ImageHandle (&table)[R][C], int32_t row, int32_t column) {
    if (row < 0 || column < 0 || row >= static_cast<int32_t>(R) || column >= static_cast<int32_t>(C)) return 0;
    return table[row][column];
}

template <size_t N>
ImageHandle cell(const ImageHandle (&table)[N], int32_t index) {
    return index < 0 || index >= static_cast<int32_t>(N) ? 0 : table[index];
}

// Pictures of enemies, bosses and the ship face left: angle 512 draws them unturned.
double spriteRadians(int32_t angle) { return angleToRadians(wrapAngle(angle - 512)); }

// Scales just under 100 are drawn full size: the limit is 98 for bosses, 99 for everything else.
double drawScale(int32_t scale, int32_t fullFrom) { return scale >= fullFrom ? 1.0 : scale / 100.0; }

// Each object has up to four sub-sprites, placed at offsets from it. A `partImage` of 0 or less is
// an empty slot. Sub-sprite cells start at column 8 of the 16-column table, so `partFrame` 2 draws
// column 10.
template <size_t R>
void drawParts(const GameObject& o, const ImageHandle (&table)[R][16], double scale) {
    for (int i = 0; i < 4; ++i) {
        if (o.partImage[i] <= 0) continue;
        drawImageRotated(sx(o.x + o.partDx[i]), sy(o.y + o.partDy[i]), scale, spriteRadians(o.partAngle[i]),
                         cell(table, o.partImage[i], o.partFrame[i] + 8));
    }
}

// Scenery is placed by its top-left corner, which is its position minus its draw offsets.
void drawScenery() {
    for (const SceneryObject* p = sceneryList.first; p != nullptr; p = p->next) {
        drawImage(sx(p->x) - p->drawOffX, sy(p->y) - p->drawOffY, cell(sceneryImages, p->image));
    }
}

void drawBosses() {
    for (const GameObject* p = bossList.first; p != nullptr; p = p->next) {
        // Hidden bosses and bosses at scale 0 draw nothing, not even their sub-sprites.
        if (p->state == STATE_FINISHED || p->state == STATE_HIDDEN || p->scale == 0) continue;
        bool withParts = p->state == STATE_NEW || p->state == STATE_ACTIVE;
        // Kinds 6 and 8, in every stage, carry their sub-sprites behind them (stage 1: the mid-boss's
        // second form and the arm missile).
        bool partsBehind = p->kind == MID_BOSS_SECOND_FORM || p->kind == stage1::ARM_MISSILE;
        // For these kinds the sub-sprites go first, so the body covers them. All other kinds draw
        // theirs on top of the body.
        if (withParts && partsBehind) drawParts(*p, bossImages, 1.0);
        drawImageRotated(sx(p->x), sy(p->y), drawScale(p->scale, 98), spriteRadians(p->angle),
                         cell(bossImages, p->kind, p->animFrame));
        if (withParts && !partsBehind) drawParts(*p, bossImages, 1.0);
    }
}

void drawBossParts() {
    for (const GameObject* p = bossPartList.first; p != nullptr; p = p->next) {
        // Boss parts skip only finished and zero-scale objects, so hidden parts are still drawn.
        // Their sub-sprites use the body's scale.
        if (p->state == STATE_FINISHED || p->scale == 0) continue;
        double scale = drawScale(p->scale, 99);
        drawImageRotated(sx(p->x), sy(p->y), scale, spriteRadians(p->angle), cell(bossPartImages, p->kind, p->animFrame));
        drawParts(*p, bossPartImages, scale);
    }
}

void drawEnemies() {
    for (const GameObject* p = enemyList.first; p != nullptr; p = p->next) {
        if (p->state == STATE_FINISHED || p->state == STATE_HIDDEN || p->scale == 0) continue;
        // Enemy sub-sprites always go under the body, at full size.
        drawParts(*p, enemyImages, 1.0);
        drawImageRotated(sx(p->x), sy(p->y), drawScale(p->scale, 99), spriteRadians(p->angle),
                         cell(enemyImages, p->kind, p->animFrame));
    }
}

void drawEffects() {
    for (const GameObject* p = effectList.first; p != nullptr; p = p->next) {
        if (p->state == STATE_FINISHED || p->hitHalfW <= 0) continue;
        // `hitHalfW` serves as half the side of a square effect picture, so the effect is centred
        // on its position.
        drawImage(sx(p->x) - p->hitHalfW, sy(p->y) - p->hitHalfW, cell(effectImages, p->kind, p->animFrame));
    }
}

void drawThunderBomb() {
    // The bomb shows on even frames only. The bolt picture switches between two cells every 4
    // frames, and eight bolts are drawn in two rows.
    if (bombEffectTimer <= 0 || bombKind != WEAPON_THUNDER || stageFrame % 2 != 0) return;
    drawBox(0, 0, SCREEN_W, SCREEN_H, makeColor(120, 185, 185), 1);
    ImageHandle bolt = signImages[0][(stageFrame / 4) % 2];
    for (int i = 0; i < 4; ++i) {
        drawImage(i * 160 + 50, 0, bolt);
        drawImage(i * 160 + 50, 240, bolt);
    }
}

// Shots drawn for the first time show their first moving cell from then on.
void drawShots(int from, int to) {
    for (int row = from; row <= to; ++row) {
        // Status 0 or less is an empty row. Status 4 marks a lasting shot, which
        // `drawLastingShots` draws later with additive blending.
        if (shotStatus[row] <= 0 || shotStatus[row] == 4) continue;
        if (shotAnimFrame[row] == 0) shotAnimFrame[row] = shotType[row] == 16 ? 2 : 1;
        // Shot scale is in tenths: a `shotScale` of 10 draws full size.
        drawImageRotated(sx(shotX[row]), sy(shotY[row]), shotScale[row] / 10.0, angleToRadians(shotAngle[row]),
                         cell(shotImages, shotType[row], shotAnimFrame[row]));
    }
}

void drawLastingShots() {
    setBlendMode(BLEND_ADD, 200);
    // Only rows from 12 up are checked, and lasting shots are never rotated.
    for (int row = 12; row < SHOT_ROWS; ++row) {
        if (shotStatus[row] != 4) continue;
        drawImageRotated(sx(shotX[row]), sy(shotY[row]), shotScale[row] / 10.0, 0.0,
                         cell(shotImages, shotType[row], shotAnimFrame[row]));
    }
    setBlendMode(BLEND_NONE, 0);
}

// The ship's tilt, kept in `kind`, picks one of five bank pictures. For example, -15 gives 1, 0
// gives 2 and 25 gives 4.
int bankOf(int32_t tilt) {
    if (tilt <= -20) return 0;
    if (tilt <= -11) return 1;
    if (tilt <= 10) return 2;
    if (tilt <= 19) return 3;
    return 4;
}

void drawShip() {
    GameObject& s = ship();
    if (deathTimer >= 2) return;
    int x = sx(s.x), y = sy(s.y);
    int bank = bankOf(s.kind);
    // While hurt, the ship shows on one frame in three.
    if (hurtTimer < 1 || stageFrame % 3 == 2) {
        drawImage(x - 70, y - 24, shipImages[shipVariant ? 1 : 0][bank][(stageFrame / 2) % 2]);
        if (weapon > 0) drawImage(x - (weapon == WEAPON_DRILL ? 18 : 67), y - 36, cell(dockedImages, weapon - 1, bank));
    }
    // A bullet nearer than 120 raises the aura, capped at 80. A distance of 70 gives 50, 30 gives
    // 80, and 120 or more gives 0. `drawHintAndAura` reads this value, so it must run after this
    // function.
    shipAura(s) = std::clamp(120 - nearestBulletDist, 0, 80);
    if (shipChargedGlow(s) > 0) {
        // Each glow level adds 25 to the blend and 0.2 to the scale. Glow 4 draws at alpha 100 and
        // scale 0.8.
        setBlendMode(BLEND_ADD, shipChargedGlow(s) * 25);
        drawImageRotated(sx(s.x + s.hitOffX * ONE_PIXEL), sy(s.y + s.hitOffY * ONE_PIXEL), shipChargedGlow(s) * 2 / 10.0, 0.0,
                         auraImages[0]);
        setBlendMode(BLEND_NONE, 0);
    }
}

// The hint window is stage 1, frames 180 to 360 inclusive.
bool stageOneHintTime() { return stageNumber == 1 && stageFrame >= 180 && stageFrame <= 360; }

// The aura pulses in and out while bullets come near (and during stage 1's hint).
void drawHintAndAura() {
    GameObject& s = ship();
    if (deathTimer >= 2) return;
    int x = sx(s.x), y = sy(s.y);
    if (stageOneHintTime() && stageFrame % 4 != 0) drawImage(x - 13, y + 15, hintImage);
    if (hurtTimer >= 1 || (shipAura(s) <= 0 && !stageOneHintTime())) return;
    // The aura steps every frame at full strength and every other frame otherwise. `partFrame[0]`
    // bounces between 1 and 5, with `partFrame[1]` as its step: reaching 5 turns the step to -1,
    // and falling to 1 turns it back to +1. The drawn scale therefore runs from 1.1 to 1.5, while
    // the picture index is clamped to 1 to 4.
    if (shipAura(s) == 80 || stageFrame % 2 == 0) {
        s.partFrame[0] += s.partFrame[1];
        if (s.partFrame[0] > 4) s.partFrame[1] = -1;
        if (s.partFrame[0] <= 1) s.partFrame[1] = 1;
        s.partAngle[0] = (s.partAngle[0] + s.partAngle[1]) % 1024;
    }
    int frame = std::clamp(s.partFrame[0], 1, 4);
    drawImageRotated(sx(s.x + s.hitOffX * ONE_PIXEL), sy(s.y + s.hitOffY * ONE_PIXEL), (s.partFrame[0] + 10) / 10.0,
                     angleToRadians(s.partAngle[0]), auraImages[frame]);
}

void drawDrillOnNose() {
    if (deathTimer != 0) return;
    const GameObject& s = ship();
    int x = sx(s.x), y = sy(s.y);
    // The drill picture changes every 4 frames across four cells. The spin effect shows on odd
    // frames, turns 64 angle units per frame, and is drawn larger while bombing.
    if (drillFiring) drawImage(x + 41, y - 36, drillImages[(stageFrame / 4) % 4]);
    if ((drillFiring || drillBombing) && stageFrame % 2 == 1) {
        drawImageRotated(x + 40, y, drillBombing ? 3.0 : 1.8, angleToRadians((stageFrame * 64) % 1024),
                         cell(effectImages, 6, (stageFrame / 2) % 6));
    }
}

void drawPopups() {
    for (const Marker* p = popupList.first; p != nullptr; p = p->next) {
        drawPopupNumber(sx(p->x), sy(p->y), p->big, p->value, p->cell);
    }
}

void drawBullets() {
    for (const GameObject* p = enemyBulletList.first; p != nullptr; p = p->next) {
        if (p->state == STATE_FINISHED) continue;
        // `work6` holds the bullet's own scale in hundredths, and 0 means full size. An
        // `animFrame` of 8 or more marks a cancelled bullet.
        double own = p->work6 != 0 ? p->work6 / 100.0 : 1.0;
        bool cancelled = p->animFrame >= 8;
        if (p->scale == 0) {
            // A cancelled rotated bullet shrinks as its frame rises: at `animFrame` 12 it draws at
            // a quarter of its own scale, using cell 1.
            double scale = cancelled ? own * (16 - p->animFrame) / 16.0 : own;
            drawImageRotated(sx(p->x), sy(p->y), scale, angleToRadians(p->angle),
                             cell(bulletImages, p->kind, cancelled ? 1 : p->animFrame));
        } else {
            ImageHandle image = cancelled ? cell(bulletImages, 0, p->animFrame) : cell(bulletImages, p->kind, p->animFrame);
            // For unrotated bullets, `scale` and `animSteps` are the offsets to the picture's
            // top-left corner. Cancelled ones draw from row 0.
            drawImage(sx(p->x) - p->scale, sy(p->y) - p->animSteps, image);
        }
        if (p->flashTimer > 0) {
            drawImageRotated(sx(p->auxX), sy(p->auxY), 1.0, angleToRadians(p->baseAngle), cell(bulletImages, p->kind, 0));
        }
    }
}

void drawDebris() {
    for (const GameObject* p = debrisList.first; p != nullptr; p = p->next) {
        if (p->kind == SMOKE_PUFF || p->kind == DEBRIS_CHUNK) {
            const auto& table = p->kind == SMOKE_PUFF ? ringImages : debrisImages;
            drawImage(sx(p->x) - p->hitOffX, sy(p->y) - p->hitOffY, cell(table, p->animFrame));
        } else if (p->kind == BLAST_RING && p->frame % 2 == 0) {
            setBlendMode(BLEND_ADD, 200);
            drawImageRotated(sx(p->x), sy(p->y), p->work0 / 10.0, 0.0, cell(blastImages, p->animFrame));
            setBlendMode(BLEND_NONE, 0);
        }
    }
}

void drawCarriers() {
    const uint32_t gauge = makeColor(185, 255, 255);
    for (const GameObject* p = carrierList.first; p != nullptr; p = p->next) {
        if (p->state == STATE_FINISHED) continue;
        int x = sx(p->x), y = sy(p->y);
        drawImage(x - 30, y - 31, cell(carrierImages, p->kind));
        // A stopped carrier's label and armour bar show for 4 frames out of every 6. The bar's
        // width is the armour of part `kind + 1`, and a kind outside 0 to 3 draws an empty bar.
        if (p->speed == 0 && stageFrame % 6 < 4) {
            drawImage(x + 33, y - 16, carrierImages[4]);
            int armour = p->kind >= 0 && p->kind < 4 ? weaponArmour[p->kind + 1] : 0;
            drawBox(x + 145, y - 7, x + 145 + armour, y + 6, gauge, 1);
        }
    }
}

void drawSigns() {
    for (const Marker* p = signList.first; p != nullptr; p = p->next) {
        drawImage(sx(p->x) - p->width, sy(p->y) - p->height, cell(signImages, p->value, p->cell));
    }
}

void drawBlastAndFlash() {
    // The red circle is drawn only while `blastX` is below 10000.
    if (blastX < 10000) {
        setBlendMode(BLEND_ADD, 128);
        drawCircle(blastX, blastY, blastRadius, makeColor(255, 0, 0), 1);
        setBlendMode(BLEND_NONE, 0);
    }
    if (flashAlpha > 0) {
        setBlendMode(BLEND_ADD, flashAlpha);
        drawBox(0, 0, SCREEN_W, SCREEN_H, makeColor(255, 255, 255), 1);
        setBlendMode(BLEND_NONE, 0);
        // The flash loses 8 per frame. Starting from 255, it is 7 after 31 frames and 0 on the
        // 32nd.
        flashAlpha = std::max(flashAlpha - 8, 0);
    }
}

// Forty black stripes 16 px apart, each `width` wide.
void drawStripes(int width) {
    if (width <= 0) return;
    for (int i = 0; i < 40; ++i) drawBox(16 * i, 0, 16 * i + width, SCREEN_H, 0, 1);
}

void drawStageStart() {
    // For the first 150 frames the screen is black, with the stage number and subtitle; stage 6
    // uses a single number picture instead.
    if (stageFrame < 150) {
        drawBox(0, 0, SCREEN_W, SCREEN_H, 0, 1);
        if (stageNumber == 6) {
            drawImage(20, 145, stageNumberImages[6]);
        } else {
            drawImage(20, 145, stageNumberImages[0]);
            drawImage(84, 150, cell(stageNumberImages, stageNumber));
        }
        drawImage(0, 187, cell(subtitleImages, stageNumber));
        drawStripes(16 - stageFrame);
    } else {
        // From frame 150 the stripes narrow by one pixel per frame. They are 16 wide at frame 150
        // and vanish at frame 166, which uncovers the play screen.
        drawStripes(166 - stageFrame);
    }
}

// In stages 3 to 5, and in stage 6 while `sceneryBehindBosses` is set, scenery is drawn before the
// bosses. Otherwise it is drawn after the boss parts and covers them.
bool setPiecesBehindBosses() {
    return (stageNumber >= 3 && stageNumber <= 5) || (stageNumber == 6 && sceneryBehindBosses);
}

}  // namespace

void renderFrame() {
    // Once the results begin, they replace the whole frame, and `drawResults` advances the timer
    // from then on.
    if (stageClearTimer > RESULTS_START) {
        drawResults();
        return;
    }
    drawBackdrop();
    if (setPiecesBehindBosses()) drawScenery();
    drawBosses();
    drawBossParts();
    if (!setPiecesBehindBosses()) drawScenery();
    drawEnemies();
    drawEffects();
    drawThunderBomb();
    drawShots(0, 11);
    drawShip();
    drawHintAndAura();
    drawShots(12, SHOT_ROWS - 1);
    drawDrillOnNose();
    drawLastingShots();
    drawPopups();
    drawBullets();
    drawDebris();
    drawCarriers();
    drawSigns();
    // The docking pictures sit above the bullets and carriers but under the flash and the HUD, so
    // a flash set by `drawDocking` shows this same frame.
    if (dockTimer > 19) drawDocking();
    drawBlastAndFlash();
    drawHud();
    drawStageStart();
    // The count toward the results runs only once the stage is over and no death is in progress.
    if (stagePhase == PHASE_OVER && deathTimer == 0) ++stageClearTimer;
    // The time-up label goes on last, over everything else.
    if (bossTimeLeft == 0) drawTimeUp();
}

}  // namespace zx

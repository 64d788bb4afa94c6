#include "render/hud.h"

#include "app/records.h"
#include "audio/music.h"
#include "bosses/bosses.h"
#include "gfx/sprites.h"
#include "platform/platform.h"
#include "player/carriers.h"
#include "player/ship.h"
#include "player/weapons.h"
#include "stage/timeline.h"
#include "world/cues.h"
#include "world/fixed.h"
#include "world/game_values.h"
#include "world/input.h"
#include "world/objects.h"

#include <algorithm>

namespace zx {

namespace {

uint32_t gaugeColour() { return makeColor(185, 255, 255); }
uint32_t alarmColour() { return makeColor(255, 0, 0); }

// ---- During play -----------------------------------------------------------------------------

constexpr int GAUGE_ROW_Y = 449;
constexpr int GAUGE_ROW_FOLLOWS_FROM = 434;  // ship's screen y from which the row moves under it
constexpr int32_t LOW_ENERGY = 18;
constexpr int32_t CHARGE_BAR_LENGTH = 150;
constexpr int32_t BOSS_BAR_LENGTH = 90;

int32_t timeShown() { return bossTimeLeft == 0 ? 0 : bossTimeLeft / 100 + 1; }

void drawBossTimeAndBar() {
    drawText(502, 0, "TIME");
    drawNumber(563, 0, timeShown(), 3);
    drawImage(539, 12, hudImages[3]);
    int32_t full = stageNumber >= 1 && stageNumber <= 6 ? bossMaxHp[stageNumber] : 0;
    if (full <= 0 || bossHpShown <= 0) return;
    int32_t w = std::max(bossHpShown * BOSS_BAR_LENGTH / full, 1);
    drawBox(543, 26, 543 + w, 39, gaugeColour(), 1);
}

// The row of gauges sits at the bottom, and slides down out of the ship's way when it flies low.
int gaugeRowY() {
    int shipY = screenY(ship().y) / ONE_PIXEL;
    return shipY >= GAUGE_ROW_FOLLOWS_FROM ? shipY + 16 : GAUGE_ROW_Y;
}

void drawEnergy(int y) {
    const GameObject& s = ship();
    bool alarm = s.hp <= LOW_ENERGY && weapon == WEAPON_NONE && stageFrame % 2 == 1;
    drawImage(3, y, hudImages[0]);
    drawBox(27, y + 8, 27 + s.hp, y + 21, alarm ? alarmColour() : gaugeColour(), 1);
}

void drawCharge(int y) {
    const GameObject& s = ship();
    drawImage(233, y, hudImages[1]);
    drawBox(236, y + 14, 388, y + 26, gaugeColour(), 0);
    bool attacking = shipRelease(s) > 0;
    int32_t full = attacking ? releaseTime[weapon] : chargeTime[weapon];
    bool loud = (shipCharge(s) == chargeTime[weapon] || attacking) && stageFrame % 2 == 0;
    drawBox(237, y + 15, 237 + shipCharge(s) * CHARGE_BAR_LENGTH / full, y + 25, loud ? alarmColour() : gaugeColour(), 1);
}

void drawPart(int y) {
    drawImage(123, y, hudImages[2]);
    drawImage(127, y, partIconImages[weapon - 1]);
    drawBox(151, y + 8, 151 + weaponArmour[weapon], y + 21, gaugeColour(), 1);
    drawImage(198, y, bombIconImages[bombStock == 1 ? 0 : 1]);
}

// ---- Stage results ---------------------------------------------------------------------------

constexpr int32_t SKIP_FROM = 300;     // the results can be skipped after this, once repaired
constexpr int32_t SKIP_TO = RESULTS_END - 2;
constexpr int32_t SETTLE_AT = RESULTS_START + 1;     // the bonuses are paid on this frame
constexpr int32_t TALLY_FROM = 300;    // then every 5 frames one repair step
constexpr int32_t TALLY_STEPS = 20;    // energy: up to 19 points back
constexpr int32_t ARMOUR_STEPS = 15;   // part armour: up to 14 points back
constexpr int32_t FULL_ENERGY = 90;
constexpr int32_t FULL_ARMOUR = 36;
constexpr int32_t TIME_BONUS_UNIT = 10000;
constexpr int32_t bonusRate[4] = {5000, 10000, 15000, 20000};  // by difficulty

// A fresh press of fire (after a release) skips the rest of the results once the repair is done.
// A press in the last frames never sets the clock back, or a turbo button would hold the stage there.
void readSkip() {
    int32_t bits = readMenuInput();
    if (!(bits & INPUT_FIRE)) confirmLatch = 0;
    if (pressed(bits, INPUT_FIRE, confirmLatch) && stageClearTimer > SKIP_FROM && stageClearTimer < SKIP_TO &&
        tallyCount <= 0) {
        stageClearTimer = SKIP_TO;
    }
}

void payBonuses(int32_t timeBonus) {
    const int32_t k = bonusRate[std::clamp(difficulty, 0, 3)];
    energyBonus = ship().hp * k / 3;
    score += timeBonus + energyBonus;
    for (int i = 0; i < 4; ++i) {
        int32_t armour = weaponArmour[i + 1];
        partBonus[i] = armour > 0 ? (armour * k + FULL_ARMOUR * k) / 3 : 0;
        score += partBonus[i];
    }
    tallyCount = TALLY_STEPS;
    armourTally = ARMOUR_STEPS;
    storeReachedStage();
}

// One repair step: a point of energy and a point of armour on every surviving part.
void repairStep() {
    --tallyCount;
    --armourTally;
    GameObject& s = ship();
    if (s.hp < FULL_ENERGY && tallyCount > 0) {
        ++s.hp;
        playCue(CUE_HIT);
    }
    for (int part = 1; part <= 4; ++part) {
        int16_t& armour = weaponArmour[part];
        if (armour >= 1 && armour < FULL_ARMOUR && armourTally > 0) {
            ++armour;
            playCue(CUE_HIT);
        }
    }
}

// A line of the tally appears on its frame with a tick.
bool lineShown(int32_t from) {
    if (stageClearTimer == from) playCue(CUE_HIT);
    return stageClearTimer >= from;
}

void drawPoints(int y, int32_t points) {
    drawNumber(350, y, points, 7);
    drawText(500, y, "PTS");
}

void drawTally(int32_t t) {
    drawImage(280, 0, labelPlates[1]);
    drawImage(40, 36, resultsPlateImage);
    if (lineShown(220)) {
        drawImage(50, 72, practiceLabels[4]);
        drawNumber(50, 105, t, 2);
        drawText(120, 105, " * 10000 = ");
        drawPoints(105, t * TIME_BONUS_UNIT);
    }
    if (lineShown(230)) {
        drawImage(50, 128, resultsImages[1]);
        drawImage(54, 150, resultsImages[0]);
        drawBox(180, 167, 180 + ship().hp, 180, gaugeColour(), 1);
        drawBox(179, 166, 271, 181, gaugeColour(), 0);
        drawPoints(170, energyBonus);
    }
    for (int i = 0; i < 4; ++i) {
        if (!lineShown(240 + 10 * i)) continue;
        const int top = 60 * i;
        const int32_t armour = weaponArmour[i + 1];
        drawImage(75, 210 + top, carrierImages[i]);
        if (armour < 1) {
            drawImage(75, 210 + top, carrierImages[5]);
        } else {
            drawBox(180, 227 + top, 180 + armour, 240 + top, gaugeColour(), 1);
        }
        drawBox(179, 226 + top, 217, 241 + top, gaugeColour(), 0);
        drawPoints(230 + top, partBonus[i]);
    }
}

}  // namespace

void drawHud() {
    drawNumber(200, 0, score, 10);
    if (stagePhase < PHASE_PLAY) drawBossTimeAndBar();
    if (dockTimer >= DOCK_RESUME) return;
    int y = gaugeRowY();
    drawEnergy(y);
    drawCharge(y);
    if (weapon != WEAPON_NONE) drawPart(y);
}

void drawResults() {
    readSkip();
    if (bossTimeLeft == 0) {
        // Out of time: no bonus, no repair, no record; the stage just ends.
        ++stageClearTimer;
        drawTimeUp();
        return;
    }
    playMusicSlot(3);
    const int32_t t = timeShown();
    if (stageClearTimer == SETTLE_AT) payBonuses(t * TIME_BONUS_UNIT);
    drawTally(t);
    if (stageClearTimer >= TALLY_FROM && stageClearTimer % 5 == 0) repairStep();
    ++stageClearTimer;
}

void drawTimeUp() { drawImage(220, 225, labelPlates[2]); }

}  // namespace zx

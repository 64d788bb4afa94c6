/*
 * Holds the ship's per-frame world step, its damage handling and its resets. updateWorld always
 * advances stageFrame and the ship's timers, and drops a part knocked off on the previous frame.
 * Before frame 150 of a stage it stops there, so the lead-in reads no input and uses no replay
 * bytes. While deathTimer runs, the death sequence takes the place of the rest of the frame.
 * Otherwise the frame moves the ship, counts down the shared timers, runs the stage script and the
 * weapons, and adds pressure. damagePlayer lowers energy, armour and pressure, and can knock off
 * the part or start a death.
 */
#include "player/ship.h"

#include "bosses/bosses.h"
#include "bullets/bullets.h"
#include "enemies/enemy_kinds.h"
#include "player/carriers.h"
#include "player/shots.h"
#include "player/weapons.h"
#include "stage/timeline.h"
#include "world/cues.h"
#include "world/fixed.h"
#include "world/game_values.h"
#include "world/input.h"
#include "world/objects.h"
#include "world/pressure.h"
#include "world/spawn.h"

namespace zx {

namespace {

constexpr int32_t START_X = -240 * ONE_PIXEL;
constexpr int32_t LEAD_IN_FRAMES = 150;
constexpr int32_t STRAIGHT_SPEED = 5400;
constexpr int32_t EDGE_MARGIN = 16;

void countDown(int32_t& timer) {
    if (timer > 0) --timer;
}

void countDownTimers() {
    GameObject& s = ship();
    countDown(shipChargedGlow(s));
    // A release on its last frame clears the charge before the release reaches 0.
    if (shipRelease(s) == 1) shipCharge(s) = 0;
    countDown(shipRelease(s));
    countDown(chargeBlock);
    countDown(bombTimer);
    if (--bombEffectTimer < 1) bombEffectTimer = 0;
}

// The part knocked off last frame drifts away as an enemy of its own.
void dropLostWeapon() {
    if (lostWeapon <= 0) return;
    spawnObject(LOST_PART, enemyList, ship().x, ship().y, lostWeapon - 1);
    // Set to -1 so the part drops only once; any value of 0 or below drops nothing.
    lostWeapon = -1;
}

void runDeathSequence() {
    GameObject& s = ship();
    shipCharge(s) = shipChargedGlow(s) = shipRelease(s) = 0;
    chargeBlock = 0;
    // Counts up from the 1 set by damagePlayer: the cue plays on frame 2, and the outcome is
    // decided once the count passes 120.
    ++deathTimer;
    if (deathTimer == 2) playCue(CUE_SHIP_HIT);
    if (deathTimer > 120) {
        // Only the stage-clear tally can have refilled the energy meanwhile.
        if (s.hp > 0) {
            // The ship goes on: the world freezes for 60 frames, there is a 240-frame cease-fire,
            // and every bullet, piece of debris and shot is removed.
            deathTimer = 0;
            freezeTimer = 60;
            ceaseFireTimer = 240;
            enemyBulletList.clear();
            debrisList.clear();
            clearShotTable();
        } else {
            // These are the same writes a cut-off replay uses to end the game.
            gameResult = RESULT_GAME_OVER;
            stageEnded = 1;
            stageNumber = 0;
        }
    }
    scrollPaused = 1;
    scrollSpeed = 0;
}

void trailSmoke() {
    const GameObject& s = ship();
    constexpr int32_t six = 6 * ONE_PIXEL;
    spawnDebris(debrisList, s.x + six, s.y - six, 1, 512, SMOKE_PUFF, 0);
    spawnDebris(debrisList, s.x, s.y, 1, 512, SMOKE_PUFF, 0);
    spawnDebris(debrisList, s.x + six, s.y + six, 1, 512, SMOKE_PUFF, 0);
}

void readDirection() {
    GameObject& s = ship();
    s.auxX = s.auxY = 0;
    if (inputBits & INPUT_DOWN) s.auxY = 1;
    if (inputBits & INPUT_LEFT) s.auxX = -1;
    // Later checks win, so holding right and left moves right, and holding up and down moves up.
    if (inputBits & INPUT_RIGHT) s.auxX = 1;
    if (inputBits & INPUT_UP) s.auxY = -1;
}

void tilt() {
    GameObject& s = ship();
    if (s.auxY == 0) {
        // With no vertical input the tilt eases one step toward 0 per frame, for example 5 to 4;
        // with input it moves by auxY. It is kept within -20..20.
        s.kind += s.kind > 0 ? -1 : s.kind < 0 ? 1 : 0;
    } else {
        s.kind += s.auxY;
    }
    if (s.kind > 20) s.kind = 20;
    if (s.kind < -20) s.kind = -20;
}

// A step that would reach the bound is refused whole: the ship never slides to the edge.
void moveWithin(int32_t& position, int32_t step, int32_t half) {
    int32_t next = position + step;
    int32_t bound = (half - EDGE_MARGIN) * ONE_PIXEL;
    // The inequalities are strict, so the ship stops at least one unit inside the margin of 16 px
    // from each edge.
    if (-bound < next && next < bound) position = next;
}

void move() {
    GameObject& s = ship();
    // Dividing by 141 instead of 100 scales a diagonal move by about 1/sqrt(2): 5400 * 100 / 141
    // gives 3829 per axis.
    int32_t divisor = s.auxX != 0 && s.auxY != 0 ? 141 : 100;
    s.vx = s.auxX * STRAIGHT_SPEED * 100 / divisor;
    s.vy = s.auxY * STRAIGHT_SPEED * 100 / divisor;
    moveWithin(s.x, s.vx, halfWidth);
    moveWithin(s.y, s.vy, halfHeight);
}

void countDownSharedTimers() {
    for (int32_t& block : spawnBlock) countDown(block);
    countDown(fleetTimer);
    countDown(timelineHold);
    countDown(carrierPresence);
    countDown(bulletCancelTimer);
}

void knockOffPart() {
    lostWeapon = weapon;
    weapon = WEAPON_NONE;
    bombStock = 0;
}

}  // namespace

void resetShipForGame() {
    GameObject& s = ship();
    s.x = START_X;
    s.y = 0;
    s.hp = 90;
    s.kind = 0;
    s.flashTimer = 0;
    s.hitHalfW = s.hitHalfH = 6;
    s.hitOffX = s.hitOffY = 0;
    s.partFrame[0] = s.partFrame[1] = 1;
    s.partAngle[0] = 0;
    s.partAngle[1] = 32;
}

void resetShipForStage() {
    GameObject& s = ship();
    shipCharge(s) = shipChargedGlow(s) = shipRelease(s) = 0;
    s.age = 0;
    s.x = START_X;
    s.y = 0;
    shipAura(s) = 0;
    s.work5 = 1;  // read by nothing, but the state hash sees it
}

void updateWorld() {
    ++stageFrame;
    countDownTimers();
    dropLostWeapon();
    // stageFrame is raised first, so frame 150 is the first to take input.
    if (stageFrame < LEAD_IN_FRAMES) return;
    takeFrameInput();
    if (deathTimer != 0) {
        runDeathSequence();
        return;
    }
    if (hurtTimer > 0 && stageFrame % 4 == 0) trailSmoke();
    readDirection();
    tilt();
    move();
    // Unpauses the scroll after the death sequence has paused it.
    scrollPaused = 0;
    countDownSharedTimers();
    stepStageScript();
    updateWeapons();
    pressureTick();
}

void pressureTick() {
    int32_t m = weapon == WEAPON_NONE ? 20 : 10;
    // Example: with hp 90 and a part, the period is 30 * 2 * 10 / 3 = 200, so pressure rises by
    // one every 200 frames; without a part it rises every 400 frames. A period of 0 is skipped,
    // and pressure is capped at 200.
    int32_t period = (120 - ship().hp) * 2 * m / 3;
    if (period != 0 && stageFrame % period == 0) ++pressure;
    if (pressure > 200) pressure = 200;
}

void damagePlayer(int32_t amount) {
    GameObject& s = ship();
    // A ship with no energy left takes no more damage.
    if (s.hp <= 0) return;
    s.hp -= amount;
    if (s.hp < 0) s.hp = 0;
    if (weapon != WEAPON_NONE) {
        weaponArmour[weapon] = static_cast<int16_t>(weaponArmour[weapon] > amount ? weaponArmour[weapon] - amount : 0);
    }
    // Pressure falls by a quarter of the energy lost from 90: at hp 50 it falls by 10.
    int32_t fall = (90 - s.hp) / 4;
    if (fall > 0) pressure -= fall;
    if (pressure < 0) pressure = 0;
    // With no part, or with a part whose armour is now gone, the ship loses it, pressure drops to
    // three quarters, and an explosion is spawned.
    if (weapon == WEAPON_NONE || weaponArmour[weapon] == 0) {
        knockOffPart();
        pressure = pressure * 3 / 4;
        spawnExplosion(effectList, s.x, s.y, 1, 40, 0, MEDIUM_EXPLOSION, 4);
    }
    // At zero energy the part is knocked off, the death sequence starts at frame 1, and any bomb
    // and charge are cancelled.
    if (s.hp == 0) {
        knockOffPart();
        deathTimer = 1;
        hurtTimer = 200;
        shipCharge(s) = shipChargedGlow(s) = shipRelease(s) = 0;
        bombTimer = 0;
        playCue(CUE_SHIP_HIT);
        spawnExplosion(effectList, s.x, s.y, 1, 70, 0, LARGE_EXPLOSION, 12);
    } else {
        hurtTimer = 50;
        playCue(CUE_SHIP_HIT);
        spawnExplosion(effectList, s.x, s.y, 1, 40, 0, MEDIUM_EXPLOSION, 4);
    }
}

}  // namespace zx

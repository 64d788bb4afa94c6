// The firing decisions of the world update: guns, charge and release, the part patterns.
#include "player/weapons.h"

#include "player/ship.h"
#include "player/shot_rules.h"
#include "player/shots.h"
#include "world/cues.h"
#include "world/fixed.h"
#include "world/input.h"
#include "world/objects.h"

namespace zx {

namespace {

// Cooldown 0 is also set to 4 when a charged shot launches, so the main gun pauses briefly after
// one.
constexpr Gun mainGun = {0, 3, 0, SHOT_MAIN, 8, 0, 0, 4};
constexpr Gun sideGuns[] = {
    {4, 7, 1, SHOT_SIDE, 5, 4, 16, 4},
    {8, 11, 2, SHOT_SIDE, 5, -4, -16, 4},
};
// These share rows and cooldown 3 with the drill gun, the rocket salvo and the thunder burst. Only
// the carried weapon's pattern fires, so they meet only over rows still held by earlier shots.
constexpr Gun needleGuns[] = {
    {12, 15, 3, SHOT_NEEDLE, 17, 8, 40, 4},   {16, 19, 4, SHOT_NEEDLE, 17, 8, 70, 4},
    {20, 23, 5, SHOT_NEEDLE, 17, 8, 100, 4},  {28, 31, 7, SHOT_NEEDLE, 17, -8, -40, 4},
    {32, 35, 8, SHOT_NEEDLE, 17, -8, -70, 4}, {36, 39, 9, SHOT_NEEDLE, 17, -8, -100, 4},
};
constexpr Gun drillGun = {12, 19, 3, SHOT_DRILL, 24, 0, 0, 4};

// The streams of the needle and thunder charges, fired for as long as the release runs.
constexpr Gun needleChargeGuns[] = {
    {4, 7, 1, SHOT_NEEDLE_STREAM, 14, 8, 0, 2},      {8, 11, 2, SHOT_NEEDLE_STREAM, 14, -8, 0, 2},
    {12, 15, 3, SHOT_NEEDLE_SPREAD, 10, 8, 50, 2},   {16, 19, 4, SHOT_NEEDLE_SPREAD, 10, 8, 90, 2},
    {20, 23, 5, SHOT_NEEDLE_SPREAD, 10, 8, 130, 2},  {28, 31, 7, SHOT_NEEDLE_SPREAD, 10, -8, -50, 2},
    {32, 35, 8, SHOT_NEEDLE_SPREAD, 10, -8, -90, 2}, {36, 39, 9, SHOT_NEEDLE_SPREAD, 10, -8, -130, 2},
};
constexpr Gun thunderChargeGuns[] = {{60, 75, 4, SHOT_THUNDER_CHARGE, 37, 0, 0, 2}};
// Indexed by weapon; only needle and thunder have streams, because releaseCharge launches a single
// shot for the other three.
constexpr std::span<const Gun> chargeStreams[5] = {{}, {}, needleChargeGuns, thunderChargeGuns, {}};

constexpr Muzzle rocketMuzzles[] = {
    {8, 12, 80},    {8, 12, 160},   {8, 12, 240},   {8, 12, 320},
    {8, -12, -320}, {8, -12, -240}, {8, -12, -160}, {8, -12, -80},
};
// Rows are 12 + column + 4k for the eight muzzles: column 0 takes 12, 16, …, 40, and column 3
// takes 15, 19, …, 43.
constexpr Salvo rocketSalvo = {12, 4, 4, 3, 8, SHOT_MISSILE, rocketMuzzles};

// Each volley of the thunder burst: rows step + 11 + 8 k.
constexpr Muzzle thunderMuzzles[] = {
    {17, 8, 256}, {17, 8, 192}, {17, 8, 128}, {17, -8, 896}, {17, -8, 832}, {17, -8, 768},
};
// The rows that volley 8 fills, 8 + 11 + 8k; a burst starts only when all of them are free.
constexpr int thunderLastVolleyRows[] = {19, 27, 35, 43, 51, 59};

bool fireHeld() {
    return (inputBits & INPUT_FIRE) != 0;
}

bool launchFromShip(int row, int32_t type, int32_t dx, int32_t dy, int32_t angle) {
    return launchShot(row, type, ship().x + dx * ONE_PIXEL, ship().y + dy * ONE_PIXEL, angle);
}

// The punch, the rocket charge and the drill charge: one shot into the charge row.
void launchChargedShot(GameObject& s, int32_t type) {
    // While the charge row is taken, charge and release are kept, so the attack is retried on the
    // next frame.
    if (!launchFromShip(CHARGE_ROW, type, 25, 0, 0)) return;
    gunCooldown[0] = 4;
    shipCharge(s) = shipRelease(s) = 0;
}

void releaseCharge(GameObject& s) {
    switch (weapon) {
    case WEAPON_NONE: launchChargedShot(s, s.hp > 18 ? SHOT_PUNCH : SHOT_HEAVY_PUNCH); break;
    case WEAPON_ROCKET: launchChargedShot(s, SHOT_ROCKET_CHARGE); break;
    case WEAPON_DRILL: launchChargedShot(s, SHOT_DRILL_CHARGE); break;
    default:
        // For needle and thunder, shipCharge now counts the stream's frames left, set from
        // releaseTime. Each stream gun fires whenever its cooldown allows.
        shipCharge(s) -= 1;
        for (const Gun& gun : chargeStreams[weapon])
            fireGun(gun);
        break;
    }
}

void charge(GameObject& s) {
    // A live shot that holds the charge keeps chargeBlock set, so no charge builds meanwhile.
    if (chargeBlock != 0) return;
    int32_t full = chargeTime[weapon];
    bool wasBelow = shipCharge(s) < full;
    shipCharge(s) += 1;
    // Capped at chargeTime. The glow and cue come only on the frame the charge first gets there,
    // e.g. needle on its 60th frame of charging, not on later frames.
    if (shipCharge(s) >= full) {
        if (wasBelow) {
            shipChargedGlow(s) = 10;
            playCue(CUE_CHARGED);
        }
        shipCharge(s) = full;
    }
}

void startThunderBurst() {
    if (thunderBurstStep != 0 || gunCooldown[3] != 0) return;
    for (int row : thunderLastVolleyRows) {
        if (!rowIsFree(row)) return;
    }
    thunderBurstStep = 1;
}

void partPattern() {
    switch (weapon) {
    case WEAPON_ROCKET:
        // The salvo and the drill gun pause while a bomb timer runs.
        if (bombTimer == 0) fireSalvo(rocketSalvo);
        break;
    case WEAPON_NEEDLE:
        for (const Gun& gun : needleGuns)
            fireGun(gun);
        break;
    case WEAPON_THUNDER: startThunderBurst(); break;
    case WEAPON_DRILL:
        if (bombTimer == 0) {
            drillFiring = 1;
            fireGun(drillGun);
        }
        break;
    default: break;
    }
}

void normalFire(GameObject& s) {
    charge(s);
    fireGun(mainGun);
    for (const Gun& gun : sideGuns)
        fireGun(gun);
    partPattern();
}

// Eight volleys of six bolts, one whenever cooldown 3 has run out, then a step of rest.
void thunderBurst() {
    int32_t& step = thunderBurstStep;
    if (step < 1 || gunCooldown[3] != 0) return;
    // Volleys 1 to 8 fill rows step + 11 + 8k, so volley 1 takes 12, 20, 28, 36, 44 and 52. Step 9
    // fires nothing and waits out one more cooldown before wrapping to 0.
    if (step <= 8) {
        for (int k = 0; k < 6; ++k) {
            const Muzzle& m = thunderMuzzles[k];
            launchFromShip(step + 11 + 8 * k, SHOT_THUNDER_BOLT, m.dx, m.dy, m.angle);
        }
    }
    step += 1;
    gunCooldown[3] = 2;
    if (step > 9) step = 0;
}

} // namespace

bool rowIsFree(int row) {
    return shotStatus[row] == SHOT_FREE;
}

bool launchShot(int row, int32_t type, int32_t x, int32_t y, int32_t angle) {
    if (!rowIsFree(row)) return false;
    int cue = shotLaunchCue(type);
    if (cue > 0) playCue(cue);
    for (int32_t* column :
         {shotX,         shotY,      shotVx,     shotVy,     shotBaseX, shotBaseY,   shotHalfW,
          shotHalfH,     shotStatus, shotTimer,  shotDamage, shotType,  shotAngle,   shotAnimCounter,
          shotAnimFrame, shotSpeed,  shotOwnerX, shotOwnerY, shotScale, shotHeading, shotAccel}) {
        column[row] = 0;
    }
    // The type's starting values are applied by the manager's next pass. Scale starts at 10, and
    // the heading keeps the launch angle.
    shotStatus[row] = SHOT_LAUNCHED;
    shotType[row] = type;
    shotX[row] = shotBaseX[row] = x;
    shotY[row] = shotBaseY[row] = y;
    shotOwnerX[row] = ship().x;
    shotOwnerY[row] = ship().y;
    shotAngle[row] = shotHeading[row] = wrapAngle(angle);
    shotScale[row] = 10;
    return true;
}

bool fireGun(const Gun& gun) {
    if (gunCooldown[gun.cooldown] != 0) return false;
    // The first free row from firstRow upward is taken; with every row busy, no cooldown is set
    // and the gun stays ready.
    for (int row = gun.firstRow; row <= gun.lastRow; ++row) {
        if (rowIsFree(row)) {
            launchFromShip(row, gun.type, gun.dx, gun.dy, gun.angle);
            gunCooldown[gun.cooldown] = gun.period;
            return true;
        }
    }
    return false;
}

bool fireSalvo(const Salvo& salvo) {
    // A column fires only when all its rows are free; a partly free column is skipped whole.
    for (int column = 0; column < salvo.columns; ++column) {
        if (gunCooldown[salvo.cooldown] != 0) return false;
        bool free = true;
        for (size_t k = 0; k < salvo.muzzles.size(); ++k) {
            free = free && rowIsFree(salvo.firstRow + column + static_cast<int>(k) * salvo.rowStep);
        }
        if (!free) continue;
        gunCooldown[salvo.cooldown] = salvo.period;
        for (size_t k = 0; k < salvo.muzzles.size(); ++k) {
            const Muzzle& m = salvo.muzzles[k];
            launchFromShip(salvo.firstRow + column + static_cast<int>(k) * salvo.rowStep, salvo.type, m.dx,
                           m.dy, m.angle);
        }
        return true;
    }
    return false;
}

void updateWeapons() {
    GameObject& s = ship();
    drillFiring = drillBombing = 0;
    for (int32_t& cooldown : gunCooldown) {
        // Decremented before any firing, so a gun with period 4 that fires on frame 0 reads 0 and
        // fires again on frame 4.
        if (cooldown > 0) --cooldown;
    }
    startBomb();
    runBomb();
    // The release starts on the first frame fire is up with a full charge; both counters take
    // releaseTime, e.g. 70 for thunder.
    if (!fireHeld() && shipRelease(s) == 0 && shipCharge(s) >= chargeTime[weapon]) {
        shipRelease(s) = shipCharge(s) = releaseTime[weapon];
    }
    if (weapon != WEAPON_THUNDER) thunderBurstStep = 0;
    if (shipRelease(s) > 0) releaseCharge(s);
    // Firing and charging happen only while fire is held and no release runs.
    if (fireHeld() && shipRelease(s) == 0) normalFire(s);
    thunderBurst();
}

} // namespace zx

// Turret gunships and stop-and-go raiders: the medium enemies. A gunship's gun is sub-sprite 0,
// turning toward the ship within an arc on the craft's left side while the hull steers on its own;
// raiders cross the screen in legs, pause, fire and drop missiles, and withdraw when their time is
// up or the stage moves on. A step begun in a frame acts from the next frame on. Step conditions
// read the frame counter before it advances, fire patterns after.
#include "bosses/boss_kinds.h"
#include "enemies/enemy_behaviours.h"
#include "player/carriers.h"
#include "stage/timeline.h"
#include "world/behaviour.h"
#include "world/bullet_kinds.h"
#include "world/game_values.h"
#include "world/pressure.h"

#include <algorithm>
#include <cstdlib>

namespace zx {

namespace {

constexpr Work<&GameObject::work2> breakHeading;  // turret gunship: the heading it breaks away from
constexpr Work<&GameObject::work3> backOffTime;   // turret gunship: frames spent backing off
constexpr Work<&GameObject::work1> sweepsDown;    // sweeping gunship: +1 down, -1 up
constexpr Work<&GameObject::work3> stationTime;   // light turret ship: frames spent holding station
constexpr Work<&GameObject::work1> legDistance;   // raiders: flown in this leg
constexpr Work<&GameObject::work2> pauseLeft;     // raiders: frames of the pause after a leg
constexpr Work<&GameObject::work3> nextLeg;       // raiders: which of the three headings comes next
constexpr Work<&GameObject::work4> volley;        // heavy raider: 0..10
constexpr Work<&GameObject::work1> circlingTurn;  // twin-hull cruiser: turn of its heading per frame
constexpr Work<&GameObject::work2> groundDrift;   // twin-hull cruiser: the drift left it sheds
constexpr Work<&GameObject::work3> hullSwing;     // twin-hull cruiser: how far the hulls stand apart
constexpr Work<&GameObject::work5> hullStep;      // twin-hull cruiser: what the swing changes by
constexpr Work<&GameObject::work4> lean;          // twin-hull cruiser: toward the ship's height, 0..60

// The gun (sub-sprite 0) turns by at most 4 per frame toward the ship as seen from (dx, dy) pixels
// off the craft, never outside lo..hi.
void aimGun(GameObject& e, int32_t dx, int32_t dy, int32_t lo, int32_t hi) {
    int32_t target = std::clamp(angleTo(e.x + px(dx), e.y + px(dy), ship().x, ship().y), lo, hi);
    e.partAngle[0] = turnToward(target, e.partAngle[0], 4);
}

// A bullet from the muzzle, barrel pixels along the gun's aim from its pivot.
void fireFromGun(const GameObject& e, int32_t barrel, int32_t speed, int32_t kind) {
    int32_t aim = e.partAngle[0];
    fireBullet(enemyBulletList, rotateOffsetX(e.x + e.partDx[0], -barrel, 0, aim),
               rotateOffsetY(e.y + e.partDy[0], -barrel, 0, aim), speed, aim, kind, 0);
}

// Moves along the heading; the hull's lights step every eighth frame and sub-sprite 1 (the engine)
// cycles through cells 1..4 on even frames.
void flyHull(GameObject& e) {
    moveAlong(e, e.baseAngle);
    advanceFrame(e);
    animateOnFrame(e, 8, 4);
    if (e.frame % 2 == 0) e.partFrame[1] = e.partFrame[1] % 4 + 1;
}

// The turret and sweeping gunships: the hull and gun of the turret model.
void startTurretGunship(GameObject& f, int32_t speed, bool turnsSprite) {
    startEnemy(f, {.hp = 500, .speed = speed, .turnsSprite = turnsSprite});
    setHitBox(f, {22, 44});
    setPart(f, 0, 1, 0, 512, -10, -15);
    setPart(f, 1, 1, 1, 512, 27, 19);
}

// The turret model's steps; the sweeping gunship backs off once it has swept past.
constexpr int32_t CLOSING_IN = 0;
constexpr int32_t BACKING_OFF = 1;
constexpr int32_t BREAKING_AWAY = 2;

// Aims, flies and fires as the turret model: B(32) frames apart while closing in, B(25) while
// backing off, never while breaking away, and never in stage 1 on EASY.
void turretGunshipFly(GameObject& e, int32_t heading) {
    e.baseAngle = turnToward(heading, e.baseAngle, 4);
    aimGun(e, -10, -15, 256, 768);
    flyHull(e);
    if (stageNumber == 1 && difficulty == EASY) return;
    int32_t period = step(e) == CLOSING_IN ? firePeriodB(32) : step(e) == BACKING_OFF ? firePeriodB(25) : 0;
    if (period > 0 && firesNow(e, period, 0)) fireFromGun(e, 60, 40, HEAVY_BOLT);
}

void turretGunshipAct(GameObject& e) {
    int32_t heading = headingToShip(e);
    switch (step(e)) {
    case CLOSING_IN:
        speedUpTo(e, 24, 2);
        if (shipNearer(e, 120) || e.x < px(200)) step(e) = BACKING_OFF;
        break;
    case BACKING_OFF:
        // It backs off: the speed runs down to -4.
        slowDownTo(e, -4, 2);
        breakHeading(e) = e.baseAngle;
        if (++backOffTime(e) > 120) step(e) = BREAKING_AWAY;
        break;
    default:
        heading = wrapAngle(breakHeading(e) + 512);
        speedUpTo(e, 30, 2);
        break;
    }
    turretGunshipFly(e, heading);
}

// The sweeping gunship's course while it sweeps in: in from the right on a slant, a sharp turn toward its far
// side, then a heading set by how far it still is from the ship. It sweeps down (+1) when it came
// in above the middle, up (-1) from below.
int32_t sweepCourse(const GameObject& e) {
    bool down = sweepsDown(e) > 0;
    if (e.x >= px(320)) return down ? 448 : 576;
    if (e.x > px(280)) return down ? 256 : 768;
    int32_t d = (e.x - ship().x) / ONE_PIXEL - 80;
    if (d < 0) return 0;
    if (down) return d >= 192 ? 384 : 2 * d;
    int32_t t = std::max(1024 - 2 * d, 640);
    return t == 1024 ? 0 : t;
}

bool sweptPast(const GameObject& e) {
    if (sweepsDown(e) > 0) return e.y > px(160) || e.y > ship().y + px(160);
    return e.y < px(-160) || e.y < ship().y - px(160);
}

void sweepingGunshipAct(GameObject& e) {
    int32_t heading;
    if (step(e) == CLOSING_IN) {
        heading = sweepCourse(e);
        if (e.frame % 4 == 0) {
            if (heading >= 128 && heading <= 896) {
                int32_t floor = std::abs(e.y - ship().y) < px(60) ? 8 : 16;
                slowDownTo(e, floor);
            } else {
                speedUpTo(e, 32);
            }
        }
        if (sweptPast(e)) step(e) = BACKING_OFF;
    } else {
        heading = sweepsDown(e) > 0 ? 448 : 576;
        speedUpTo(e, 45, 4);
    }
    turretGunshipFly(e, heading);
}

// The light turret ship's cruising speed while it holds station: 12 while it is still right of the screen,
// otherwise at least 36, faster the further it is from the ship's height.
int32_t stationSpeed(const GameObject& e) {
    if (e.x > px(320)) return 12;
    return std::max(std::abs(e.y - ship().y) / ONE_PIXEL / 8, 36);
}

constexpr int32_t COMING_IN = 0;
constexpr int32_t HOLDING_STATION = 1;
constexpr int32_t DEPARTING = 2;

void lightTurretShipAct(GameObject& e) {
    int32_t heading = 512;
    switch (step(e)) {
    case COMING_IN:
        if (e.x < px(120) && --e.speed < 0) {
            e.speed = 0;
            e.baseAngle = heading = 0;
            stationTime(e) = 0;
            step(e) = HOLDING_STATION;
        }
        break;
    case HOLDING_STATION: {
        if (++stationTime(e) > 200) step(e) = DEPARTING;
        int32_t stationX = std::min(ship().x + px(480), px(200));
        heading = angleTo(e.x, e.y, stationX, ship().y);
        if (e.frame % 2 == 0) {
            int32_t cruise = stationSpeed(e);
            e.speed += e.speed < cruise ? 1 : e.speed > cruise ? -1 : 0;
        }
        break;
    }
    default:
        speedUpTo(e, 60, 2);
        break;
    }
    e.baseAngle = turnToward(heading, e.baseAngle, 6);
    aimGun(e, -2, -17, 448, 576);
    flyHull(e);
    int32_t beat = e.frame % firePeriodB(18);
    if (step(e) == HOLDING_STATION && (beat == 2 || beat == 4 || beat == 6)) fireFromGun(e, 50, 29, NEEDLE);
}

// The stop-and-go raiders: the distance flown in this leg, the pause left, and which of the three
// new headings comes next.
struct RaiderModel {
    int32_t slowEvery;      // frames between slowing steps while raiding
    int32_t legSpeed;       // at the start of a leg
    int32_t withdrawAfter;  // frames
    int32_t withdrawSlowEvery;
};
constexpr RaiderModel RAIDER{2, 30, 300, 4};
constexpr RaiderModel HEAVY_RAIDER{5, 20, 800, 8};

constexpr int32_t LEG_LENGTH = 0x28000;
constexpr int32_t LEG_PAUSE = 20;

// The heading of a new leg, toward the ship's half of the screen: two choices that depend on where
// the ship or the craft is, then one straight up or down.
int32_t nextLegHeading(GameObject& e) {
    bool shipAbove = headingToShip(e) >= 512;
    int32_t choice = nextLeg(e);
    nextLeg(e) = (nextLeg(e) + 1) % 3;
    if (choice == 2) return shipAbove ? 768 : 256;
    bool back = choice == 0 ? ship().x < e.x : e.x > px(320);
    if (shipAbove) return back ? 640 : 896;
    return back ? 384 : 128;
}

bool raiderCalledOff(const GameObject& e, const RaiderModel& m) {
    return e.frame > m.withdrawAfter || bossApproach != 0 || carrierPresence > 0 || timelineHold > 0;
}

// The raiders' steps.
constexpr int32_t RAIDING = 0;
constexpr int32_t WITHDRAWING = 1;
constexpr int32_t LEAVING = 2;

void raid(GameObject& e, const RaiderModel& m) {
    switch (step(e)) {
    case RAIDING:
        if (pauseLeft(e) > 0) {
            if (--pauseLeft(e) == 0 && e.speed == 0) {
                legDistance(e) = 0;
                e.speed = m.legSpeed;
                e.baseAngle = nextLegHeading(e);
            }
        } else if (e.frame % m.slowEvery == 0) {
            slowDownTo(e, 12);
        }
        legDistance(e) += 127 * e.speed;
        if (legDistance(e) > LEG_LENGTH) {
            legDistance(e) = 0;
            e.speed = 0;
            pauseLeft(e) = LEG_PAUSE;
        }
        if (raiderCalledOff(e, m)) step(e) = WITHDRAWING;
        break;
    case WITHDRAWING:
        // A pause runs out before the craft turns to leave.
        if (pauseLeft(e) > 0) {
            --pauseLeft(e);
        } else if (slowDownTo(e, 0, m.withdrawSlowEvery)) {
            e.baseAngle = 512;
            step(e) = LEAVING;
        }
        break;
    default:
        speedUpTo(e, 40, 4);
        break;
    }
}

void flyRaider(GameObject& e) {
    moveAlong(e, e.baseAngle);
    advanceFrame(e);
    e.animFrame = 0;
}

// Two shots ahead from the wing guns; never on EASY.
void fireRaiderGuns(const GameObject& e) {
    if (difficulty == EASY || !firesNow(e, firePeriodA(30), 0)) return;
    fireFromPoint(e, -35, -22, 32, e.angle, BLUE_BOLT);
    fireFromPoint(e, -35, 22, 32, e.angle, BLUE_BOLT);
}

// Dropped missiles every eighth frame within the drop window of the A(240) cycle.
template <class Window>
void dropMissiles(const GameObject& e, Window inWindow) {
    if (e.frame % 8 == 0 && inWindow(e.frame % firePeriodA(240))) {
        spawnObject(DROPPED_MISSILE, bossList, e.x - px(30), e.y, 0);
    }
}

void raiderAct(GameObject& e) {
    raid(e, RAIDER);
    flyRaider(e);
    if (step(e) != RAIDING) return;
    fireRaiderGuns(e);
    dropMissiles(e, [](int32_t t) { return t > 40; });
}

void brakingRaiderAct(GameObject& e) {
    switch (step(e)) {
    case RAIDING:
        if (slowDownTo(e, 12, 2)) step(e) = WITHDRAWING;
        break;
    case WITHDRAWING:
        if (slowDownTo(e, 0, 2)) {
            e.baseAngle = 512;
            step(e) = LEAVING;
        }
        break;
    default:
        speedUpTo(e, 40, 2);
        break;
    }
    flyRaider(e);
    if (step(e) == LEAVING) return;
    fireRaiderGuns(e);
    dropMissiles(e, [](int32_t t) { return t < 200; });
}

// Fans of five, on volleys 0..5 of every eleven, from alternate sides of its bow.
constexpr int32_t FAN_HEADINGS[5] = {448, 480, 512, 544, 576};
constexpr int32_t FAN_SPEEDS[5] = {30, 31, 32, 31, 30};

void heavyRaiderAct(GameObject& e) {
    raid(e, HEAVY_RAIDER);
    flyRaider(e);
    if (e.frame % 3 == 0) e.partFrame[0] ^= 1;
    if (step(e) != RAIDING || !firesNow(e, firePeriodA(40), 0)) return;
    if (volley(e) <= 5) {
        int32_t side = volley(e) % 2 == 1 ? 36 : -36;
        for (int i = 0; i < 5; ++i) fireFromPoint(e, -40, side, FAN_SPEEDS[i], FAN_HEADINGS[i], BOLT);
    }
    volley(e) = (volley(e) + 1) % 11;
}

// Stage 6's twin-hull cruiser: two hulls swinging apart and together about a craft that circles, leaning
// into its climb toward the ship's height while it sheds its drift to the left, then brakes and
// rams at the ship.
void swingHulls(GameObject& e) {
    hullSwing(e) += hullStep(e);
    if (hullSwing(e) > px(8)) {
        hullStep(e) = -std::abs(hullStep(e));
    } else if (hullSwing(e) < -px(8)) {
        hullStep(e) = std::abs(hullStep(e));
    }
    e.partDx[0] = -hullSwing(e) - px(38);
    e.partDx[1] = hullSwing(e) + px(38);
}

void circleCruiser(GameObject& e) {
    int32_t h = e.baseAngle = wrapAngle(e.baseAngle + circlingTurn(e));
    e.vx = cosTable[h] * e.speed / 4;
    bool towardShip = ship().y < e.y ? h > 512 : ship().y > e.y && h > 0 && h < 512;
    lean(e) = towardShip ? std::min(lean(e) + 2, 60) : std::max(lean(e) - 2, 0);
    e.vy = (lean(e) + 30) * e.speed / 30 * sinTable[h];
    e.x += e.vx - groundDrift(e);
    e.y += e.vy;
}

constexpr int32_t CIRCLING_IN = 0;
constexpr int32_t CIRCLING = 1;
constexpr int32_t BRAKING = 2;
constexpr int32_t RAMMING = 3;

void twinHullCruiserAct(GameObject& e) {
    switch (step(e)) {
    case CIRCLING_IN:
        circleCruiser(e);
        if (e.x < px(280)) step(e) = CIRCLING;
        break;
    case CIRCLING:
        circleCruiser(e);
        groundDrift(e) = std::max(groundDrift(e) - 16, 0);
        if (e.frame > 360) step(e) = BRAKING;
        break;
    case BRAKING:
        slowDownTo(e, 0, 2);
        e.baseAngle = turnToward(biasedHeading(headingToShip(e), 4), e.baseAngle, 4);
        moveAlong(e, e.baseAngle);
        if (e.speed == 0) step(e) = RAMMING;
        break;
    default:
        speedUpTo(e, 30, 2);
        e.baseAngle = turnToward(biasedHeading(headingToShip(e), 4), e.baseAngle, 8);
        moveAlong(e, e.baseAngle);
        break;
    }
    swingHulls(e);
    advanceFrame(e);
    animateOnFrame(e, 4, 4);
    if (step(e) <= CIRCLING && firesNow(e, firePeriodA(16), 0)) {
        fireBullet(enemyBulletList, e.x + e.partDx[0] - px(26), e.y + e.partDy[0] - px(20), 48, 512, VIOLET_HEAVY_BOLT,
                   0);
    }
}

// 31 frames: the hulls swing wildly as it sinks and burns, then both blow apart.
void twinHullCruiserDeath(GameObject& e) {
    if (++e.phase == 1) hullStep(e) *= 8;
    swingHulls(e);
    e.y += ONE_PIXEL / 2;
    if (e.phase % 4 == 0) e.animFrame = (e.animFrame + 1) % 4;
    if (e.phase % 8 == 1 && e.phase <= 25) burstAt(e.x, e.y, SPARK_BURST);
    if (e.phase > 30) {
        burstAt(e.x - px(36), e.y, LARGE_SPARK_BURST);
        burstAt(e.x + px(36), e.y, LARGE_SPARK_BURST);
        e.state = STATE_FINISHED;
    }
}

// It gives way when two of the first three timeline lanes are held.
bool crowdedOut() {
    int32_t held = 0;
    for (int i = 0; i < 3; ++i) held += spawnBlock[i] > 5 ? 1 : 0;
    return held >= 2;
}

}  // namespace

void turretGunship(GameObject& e) {
    runEnemy(
        e,
        [](GameObject& f) {
            startTurretGunship(f, 0, true);
            f.baseAngle = f.angle;
        },
        turretGunshipAct, LARGE_BURST);
}

void sweepingGunship(GameObject& e) {
    runEnemy(
        e,
        [](GameObject& f) {
            startTurretGunship(f, 30, false);
            sweepsDown(f) = f.y < 0 ? 1 : -1;
        },
        sweepingGunshipAct, LARGE_BURST);
}

void lightTurretShip(GameObject& e) {
    runEnemy(
        e,
        [](GameObject& f) {
            startEnemy(f, {.hp = 150, .speed = 50});
            setHitBox(f, {14, 25, -3, -8});
            setPart(f, 0, 15, 0, 512, 5, -17);
            setPart(f, 1, 15, 1, 512, 0, 22);
        },
        lightTurretShipAct, LARGE_BURST);
}

void raider(GameObject& e) {
    runEnemy(
        e, [](GameObject& f) { startEnemy(f, {.hp = 240, .radius = 32, .speed = 40}); }, raiderAct, LARGE_BURST);
}

void brakingRaider(GameObject& e) {
    runEnemy(
        e, [](GameObject& f) { startEnemy(f, {.hp = 240, .radius = 32, .speed = 30}); }, brakingRaiderAct,
        LARGE_BURST);
}

void heavyRaider(GameObject& e) {
    // It holds the second timeline lane while it is about.
    if (e.state != STATE_FINISHED) spawnBlock[1] = 10;
    runEnemy(
        e,
        [](GameObject& f) {
            startEnemy(f, {.hp = 600, .radius = 48, .speed = 40});
            setPart(f, 0, 14, 0, 512, 45, -4);
        },
        heavyRaiderAct, BODY_BURST);
}

void twinHullCruiser(GameObject& e) {
    if (e.state != STATE_FINISHED && crowdedOut()) {
        e.state = STATE_FINISHED;
        return;
    }
    runEnemy(
        e,
        [](GameObject& f) {
            startEnemy(f, {.hp = 1000, .speed = 6});
            setHitBox(f, {56, 21, -3, -5});
            circlingTurn(f) = f.y < 0 ? 8 : -8;
            groundDrift(f) = 1024;
            hullStep(f) = 256;
            setPart(f, 0, 28, 0, 512, -38, 0);
            setPart(f, 1, 28, 1, 512, 38, 0);
        },
        twinHullCruiserAct, twinHullCruiserDeath);
}

}  // namespace zx

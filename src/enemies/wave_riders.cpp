// Wave riders and the splitting carrier. A rider keeps its own baseline, moved by its forward
// motion, and is drawn at the baseline plus a sine bob; it settles once inside its band and steps
// through gliding in, settled, leaving. Riders destroyed while still on the right of the field come
// back from the same edge.
#include "enemies/enemy_behaviours.h"
#include "enemies/enemy_kinds.h"
#include "stage/timeline.h"
#include "world/behaviour.h"
#include "world/bullet_kinds.h"
#include "world/pressure.h"
#include "world/random.h"

#include <algorithm>
#include <cstdlib>

namespace zx {

namespace {

constexpr Work<&GameObject::work2> bob;
constexpr Work<&GameObject::work3> bobPhase;
constexpr Work<&GameObject::work5> throwCount;      // rock rider
constexpr Work<&GameObject::work5> releaseHeading;  // launching rider
constexpr Work<&GameObject::work6> opening;         // launching rider: 1 while its opening runs
constexpr Work<&GameObject::work5> bobTurn;         // splitting carrier: -1 or 1

constexpr int32_t GLIDING = 0;
constexpr int32_t SETTLED = 1;
constexpr int32_t LEAVING = 2;

// Riders head for the middle from the edge they start at.
void startRider(GameObject& e, const EnemyStart& s, int32_t band) {
    startEnemy(e, s);
    e.baseAngle = e.y < 0 ? 256 : 768;
    bandHalfHeight(e) = band;
    baseline(e) = e.y;
}

// Forward motion moves the baseline, the bob rides on it and the ground carries it left.
void rideWave(GameObject& e, int32_t amplitude) {
    e.vx = cosTable[e.baseAngle] * e.speed;
    e.vy = sinTable[e.baseAngle] * e.speed;
    e.x += e.vx;
    baseline(e) += e.vy;
    bob(e) = sinTable[bobPhase(e)] * amplitude;
    e.y = baseline(e) + bob(e);
    scrollWithGround(e.x);
}

// A fresh rider of the same kind enters from the edge the dead one was nearer, when it died right of
// fromX pixels.
void returnRider(const GameObject& e, int32_t fromX, int32_t param) {
    if (e.x > px(fromX)) spawnObject(e.kind, enemyList, e.x, e.y < 0 ? px(-300) : px(300), param);
}

void dieAndReturn(GameObject& e, const Burst& b, int32_t fromX, int32_t param) {
    if (deathBurst(e, b)) returnRider(e, fromX, param);
}

void waveRiderAct(GameObject& e) {
    wavePath(e, 200, 2);
    advanceFrame(e);
    animateOnFrame(e, 4, 6);
    if (step(e) == SETTLED && firesNow(e, firePeriodA(25), 2)) {
        fireBullet(enemyBulletList, e.x, e.y - px(22), 32, 768, DART, 0);
        fireBullet(enemyBulletList, e.x, e.y + px(22), 32, 256, DART, 0);
    }
}

void stackedRiderAct(GameObject& e) {
    wavePath(e, 200, 2);
    advanceFrame(e);
    animateOnFrame(e, 4, 4);
    if (step(e) == SETTLED && firesNow(e, firePeriodA(16), 2)) {
        fireBullet(enemyBulletList, e.x, e.y, 24, headingToShip(e) + rand() % 32 - 16, GREEN_BIG_ORB, 0);
    }
}

// Settled, it throws rocks in two rounds on a counter that restarts after 300 frames.
void rockRiderAct(GameObject& e) {
    wavePath(e, 40, 2);
    advanceFrame(e);
    if (step(e) != SETTLED) return;
    ++throwCount(e);
    if (throwCount(e) >= 61 && throwCount(e) <= 79 && e.frame % firePeriodA(10) <= 3)
        releaseEnemy(e, stage3::ROCK, 0, -45, 1);
    if (throwCount(e) > 100 && e.frame % firePeriodA(5) <= 3) releaseEnemy(e, stage3::ROCK, 0, -34, 2);
    if (throwCount(e) > 300) throwCount(e) = 0;
}

// Its own death: it sinks for 21 frames under scattered bursts, then breaks apart.
void rockRiderDeath(GameObject& e) {
    if (!sinkUnderBursts(e)) return;
    burstAt(e.x - px(50), e.y, HUGE_BURST);
    burstAt(e.x + px(50), e.y, HUGE_BURST);
    e.state = STATE_FINISHED;
    returnRider(e, 60, bandHalfHeight(e));
}

// Settled, it releases a homing craft on every E(50)th frame through a four-cell opening (animFrame),
// fanning the release heading round by a quarter turn each time.
void launchingRiderAct(GameObject& e) {
    wavePath(e, 200, 3);
    advanceFrame(e);
    if (e.frame % 4 == 0) e.partFrame[0] = (e.partFrame[0] + 1) % 4;
    if (step(e) == SETTLED && e.frame % firePeriodE(50) == 0) opening(e) = 1;
    if (opening(e) == 0 || e.frame % 4 != 0 || ++e.animFrame < 4) return;
    releaseEnemy(e, FAN_AIMER, 0, -4, releaseHeading(e));
    // The baseline never crosses the middle, so its side is the side the rider came from.
    releaseHeading(e) = wrapAngle(releaseHeading(e) + (baseline(e) < 0 ? 256 : -256));
    e.animFrame = 0;
    opening(e) = 0;
}

// The splitting carrier's steps.
constexpr int32_t STEERING = 0;
constexpr int32_t HEADING_OFF = 1;

// Bobs ever wider as it comes left while it steers for the ship's height (steering, then
// leaving).
void splittingCarrierAct(GameObject& e) {
    if (step(e) == STEERING) {
        slowDownTo(e, 8, 4);
        if (e.y < ship().y - px(8)) {
            e.baseAngle = turnToward(256, e.baseAngle, 6);
        } else if (e.y > ship().y + px(8)) {
            e.baseAngle = turnToward(768, e.baseAngle, 6);
        }
        if (e.x < px(60)) {
            e.baseAngle = turnToward(512, e.baseAngle, 8);
            step(e) = HEADING_OFF;
        }
    } else {
        speedUpTo(e, 40);
    }
    if (e.frame % 2 == 0) bobPhase(e) = wrapAngle(bobPhase(e) + 16 * bobTurn(e));
    int32_t xPixels = e.x / ONE_PIXEL;
    rideWave(e, xPixels <= 390 ? std::min(390 - xPixels, 350) : 0);
    advanceFrame(e);
    if (step(e) == STEERING && firesNow(e, firePeriodA(60), 2)) {
        for (int32_t heading : {480, 512, 544})
            fireBullet(enemyBulletList, e.x - px(20), e.y, 25, heading, GREEN_BOLT, 0);
    }
}

// No explosion: three fighters take its place.
void splitCarrier(GameObject& e) {
    if (!deathOver(e)) return;
    releaseEnemy(e, HEAVY_FIGHTER, -5, 0, 512);
    releaseEnemy(e, CLIMBING_FIGHTER, -13, -15, 512);
    releaseEnemy(e, DIVING_FIGHTER, -13, 15, 512);
}

}  // namespace

void waveRider(GameObject& e) {
    runEnemy(
        e,
        [](GameObject& f) {
            startRider(f, {.hp = 240, .speed = 20, .timer = 40}, 140);
            setHitBox(f, {45, 12});
        },
        waveRiderAct, [](GameObject& d) { dieAndReturn(d, LARGE_BURST, 120, 512); });
}

void stackedRider(GameObject& e) {
    runEnemy(
        e,
        [](GameObject& f) { startRider(f, {.hp = 240, .radius = 19, .speed = 20, .timer = 60}, f.angle); },
        stackedRiderAct, [](GameObject& d) { dieAndReturn(d, LARGE_BURST, 200, bandHalfHeight(d)); });
}

void rockRider(GameObject& e) {
    runEnemy(
        e,
        [](GameObject& f) {
            startRider(f, {.hp = 2800, .speed = 20, .timer = 100}, f.angle);
            setHitBox(f, {37, 27, 0, -14});
            setHitBox2(f, {86, 16, 0, -10});
        },
        rockRiderAct, rockRiderDeath);
}

void launchingRider(GameObject& e) {
    runEnemy(
        e,
        [](GameObject& f) {
            startRider(f, {.hp = 600, .radius = 30, .speed = 20, .timer = 60}, 160);
            releaseHeading(f) = f.y < 0 ? 896 : 128;
            opening(f) = 0;
            f.partImage[0] = 29;
            f.partFrame[0] = 0;
            f.partAngle[0] = 512;
            f.partDx[0] = f.partDy[0] = 0;
        },
        launchingRiderAct, [](GameObject& d) { dieAndReturn(d, LARGE_SPARK_BURST, 140, 512); });
}

void splittingCarrier(GameObject& e) {
    pinMultiplier(e);
    runEnemy(
        e,
        [](GameObject& f) {
            startEnemy(f, {.hp = 480, .radius = 40, .speed = 20});
            f.baseAngle = 512;
            baseline(f) = f.y;
            bobTurn(f) = f.y < 0 ? -1 : 1;
        },
        splittingCarrierAct, splitCarrier);
}

// The bob's phase steps on frames that are multiples of phaseEvery: one full bob in 64 steps.
void wavePath(GameObject& e, int32_t amplitude, int32_t phaseEvery, Band band) {
    if (step(e) == SETTLED) {
        slowDownTo(e, 0, 2);
        if (e.speed == 0 && e.x < 0) {
            step(e) = LEAVING;
            e.baseAngle = 512;
        }
    } else if (step(e) == LEAVING) {
        speedUpTo(e, 40);
    }
    int32_t reach = px(bandHalfHeight(e)) + (band == Band::edgeIncluded ? 1 : 0);
    if (step(e) == GLIDING && std::abs(baseline(e)) < reach) step(e) = SETTLED;
    if (e.frame % phaseEvery == 0) bobPhase(e) = (bobPhase(e) + 16) % 1024;
    rideWave(e, amplitude);
}

}  // namespace zx

// Heavy enemies: large craft that hold a lane of the timeline while they live.
#include "enemies/enemy_behaviours.h"
#include "stage/timeline.h"
#include "world/behaviour.h"
#include "world/bullet_kinds.h"
#include "world/pressure.h"
#include "world/random.h"

#include <algorithm>
#include <iterator>

namespace zx {

namespace {

// A heavy closes the gate of the lane it flies in: upper, middle or lower third of the field.
void holdLane(const GameObject& e) {
    if (e.y < px(-60)) {
        spawnBlock[0] = 10;
    } else if (e.y <= px(60)) {
        spawnBlock[1] = 10;
    } else {
        spawnBlock[2] = 10;
    }
}

constexpr Work<&GameObject::work3> driftTime;
constexpr Work<&GameObject::work4> shotsFired;  // the fan cruiser's volleys, the cannon ship's shells

// Steps of the heavies that brake, drift back a while and then charge.
constexpr int32_t BRAKING = 0;
constexpr int32_t DRIFTING = 1;
constexpr int32_t CHARGING = 2;

// Brakes once left of x = 240 until it drifts back at speed 4, when the drift begins.
void brakeToDrift(GameObject& e) {
    if (e.x < px(240) && slowDownTo(e, -4)) {
        step(e) = DRIFTING;
        driftTime(e) = 0;
    }
}

// After the drift's frames, the heavy charges along the heading to the ship.
void driftThenCharge(GameObject& e, int32_t frames) {
    if (++driftTime(e) > frames) {
        step(e) = CHARGING;
        e.baseAngle = headingToShip(e);
    }
}

// The fan cruiser's volleys by the volley counter: shots, speed and the first heading; each next
// shot 80 further round. Past the table it is silent.
struct FanVolley {
    int32_t shots, speed, first;
};
constexpr FanVolley FAN_VOLLEYS[]{{1, 27, 512}, {2, 24, 472}, {3, 21, 432}, {4, 18, 392}, {5, 15, 352},
                                  {1, 30, 512}, {1, 30, 512}, {1, 30, 512}, {1, 30, 512}};
constexpr int32_t FAN_VOLLEY_COUNT = static_cast<int32_t>(std::size(FAN_VOLLEYS));

// It fans while it drifts back, then leaves toward where the ship was.
void actFanCruiser(GameObject& e) {
    switch (step(e)) {
    case BRAKING: brakeToDrift(e); break;
    case DRIFTING:
        driftThenCharge(e, 100);
        if (step(e) == DRIFTING && e.frame % firePeriodA(10) == 0) {
            if (shotsFired(e) < FAN_VOLLEY_COUNT) {
                const FanVolley& v = FAN_VOLLEYS[shotsFired(e)];
                for (int32_t i = 0; i < v.shots; ++i) {
                    fireBullet(enemyBulletList, e.x, e.y, v.speed, v.first + 80 * i, GREEN_BIG_ORB, 0);
                }
            }
            ++shotsFired(e);
        }
        break;
    default: speedUpTo(e, 40, 2); break;
    }
    moveAlong(e, e.baseAngle);
    advanceFrame(e);
    animateOnFrame(e, 4, 5);
}

// The cannon ship's hull halves (sub-sprites 0 and 2 swing down, 1 and 3 up) open around the cannon
// and close again when it charges.
constexpr int32_t HULL_SHUT = 512;
constexpr int32_t LOWER_HALF_OPEN = 612;
constexpr int32_t UPPER_HALF_OPEN = 384;
constexpr int32_t HULL_STEP = 16;
constexpr int32_t CANNON_SHOTS = 5;

void swingHull(GameObject& e, bool open) {
    for (int i = 0; i < 4; ++i) {
        int32_t& a = e.partAngle[i];
        if (i % 2 == 0) {
            a = open ? std::min(a + HULL_STEP, LOWER_HALF_OPEN) : std::max(a - HULL_STEP, HULL_SHUT);
        } else {
            a = open ? std::max(a - HULL_STEP, UPPER_HALF_OPEN) : std::min(a + HULL_STEP, HULL_SHUT);
        }
    }
}

void actCannonShip(GameObject& e) {
    switch (step(e)) {
    case BRAKING:
        if (e.x < px(240)) swingHull(e, true);
        brakeToDrift(e);
        break;
    case DRIFTING:
        swingHull(e, true);
        driftThenCharge(e, 200);
        break;
    default:
        swingHull(e, false);
        speedUpTo(e, 80);
        break;
    }
    moveAlong(e, e.baseAngle);
    advanceFrame(e);
    e.animFrame = 0;
    if (step(e) == DRIFTING && e.partAngle[1] == UPPER_HALF_OPEN && shotsFired(e) < CANNON_SHOTS &&
        e.frame % firePeriodA(10) == 0) {
        ++shotsFired(e);
        fireBullet(enemyBulletList, e.x - px(38), e.y, 100, 512, stage3::REAIMING_BLAST, 0);
    }
}

// Two bursts a frame: one on the hull, one thrown somewhere within 64 x 32 pixels of it.
void cannonShipDying(GameObject& e) {
    burstAt(e.x, e.y, HUGE_BURST);
    const int32_t r1 = rand();
    const int32_t r2 = rand();
    burstAt(e.x + px(r2 % 128 - 64), e.y + px(r1 % 64 - 32), SCATTER_BURST);
    deathOver(e);
}

} // namespace

void fanCruiser(GameObject& e) {
    if (e.state == STATE_ACTIVE) holdLane(e);
    runEnemy(
        e, [](GameObject& c) { startEnemy(c, {.hp = 560, .radius = 40, .speed = 40}); }, actFanCruiser,
        LARGE_BURST);
}

// It brakes on entry and opens its hull to fire five heavy shells that stop and
// re-aim, drifts back, then closes up and rams.
void cannonShip(GameObject& e) {
    holdLane(e);
    auto start = [](GameObject& s) {
        startEnemy(s, {.hp = 2500, .radius = 72, .speed = 40});
        for (int i = 0; i < 4; ++i)
            setPart(s, i, 16, i, HULL_SHUT, -20, 0);
    };
    runEnemy(e, start, actCannonShip, cannonShipDying);
}

} // namespace zx

// Stage 4's twin warships, which join the boss in its last configuration: each patrols a station
// above or below the ship's lane, rams across the screen every 160 frames and fires sweeping triple
// volleys from its cannon, twice as many once its twin is gone.
#include "enemies/enemy_behaviours.h"
#include "enemies/enemy_kinds.h"
#include "enemies/ram_charge.h"
#include "stage/timeline.h"
#include "world/behaviour.h"
#include "world/bullet_kinds.h"
#include "world/pressure.h"

#include <algorithm>

namespace zx {

namespace {

// The lower twin patrols below the ship and holds spawnBlock[2], the upper one above it with
// spawnBlock[3]. Sub-sprite 3 is hidden and keeps the ram state in its cell and the ram heading and
// target in its angle and offset.
constexpr Work<&GameObject::work1> sweep;        // offset added to the aim on the matching side
constexpr Work<&GameObject::work2> sweepStep;
constexpr Work<&GameObject::work3> heat;         // 0 to 100: shortens the fire period
constexpr Work<&GameObject::work4> cannonSide;   // 0 or 1, flipped by each ram
constexpr Work<&GameObject::work5> chargeCount;  // frames into the charge; 0: not charging
constexpr Work<&GameObject::work6> volleys;

constexpr int32_t COMING_IN = 0;
constexpr int32_t PATROLLING = 1;
constexpr int32_t CANNON_SUB = 2;
constexpr int32_t CANNON_OPEN = 6;
constexpr int32_t CANNON_SHUT = 4;
constexpr int32_t CHARGE_RAMS = 20;
constexpr RamCourse WARSHIP_RAM{300, 0, 4, 4};

bool lowerTwin(const GameObject& e) { return e.kind == stage4::LOWER_WARSHIP; }
int32_t& ownSlot(const GameObject& e) { return spawnBlock[lowerTwin(e) ? 2 : 3]; }
int32_t twinSlot(const GameObject& e) { return spawnBlock[lowerTwin(e) ? 3 : 2]; }

void startWarship(GameObject& e) {
    startEnemy(e, {.hp = 15000, .speed = 40, .points = 0});
    setHitBox(e, {54, 7});
    setHitBox2(e, {11, 20});
    e.baseAngle = 512;
    sweepStep(e) = lowerTwin(e) ? 32 : -32;
    setPart(e, 0, 28, 0, 512, 0, 0);
    setPart(e, 1, 27, 0, 512, 56, 0);
    setPart(e, CANNON_SUB, 27, CANNON_SHUT, 512, 41, 0);
}

void patrol(GameObject& e, bool charging) {
    int32_t tx = std::clamp(ship().x + px(480), px(-240), px(240));
    int32_t ty = std::clamp(ship().y + px(lowerTwin(e) ? 200 : -200), px(-220), px(220));
    e.baseAngle = turnToward(angleTo(e.x, e.y, tx, ty), e.baseAngle, 8);
    if (charging) {
        approachBy(e.speed, 0, 4, 4);
    } else {
        approach(e.speed, distanceTo(e, tx, ty) / 20 + 10);
    }
}

void charge(GameObject& e) {
    if (chargeCount(e) > 0) {
        ++chargeCount(e);
    } else if (e.frame % 160 == 0) {
        chargeCount(e) = 1;
    } else {
        patrol(e, false);
        return;
    }
    if (chargeCount(e) < CHARGE_RAMS) {
        patrol(e, true);
        return;
    }
    if (chargeCount(e) == CHARGE_RAMS) {
        e.partDx[3] = px(-240);
        e.partDy[3] = e.y;
        e.partAngle[3] = angleTo(e.x, e.y, e.partDx[3], e.partDy[3]);
        e.partFrame[3] = RAM_CHARGING;
        cannonSide(e) ^= 1;
    }
    if (stepRam(e, e.partFrame[3], e.partAngle[3], e.partDx[3], e.partDy[3], WARSHIP_RAM)) chargeCount(e) = 0;
}

void fire(GameObject& e) {
    int32_t period = (600 - 6 * heat(e)) / 100 + 12;
    if (e.frame % (lowerTwin(e) ? firePeriodC(period) : firePeriodA(period)) != 0) return;
    bool matchingSide = cannonSide(e) == (lowerTwin(e) ? 1 : 0);
    int32_t aim = headingToShip(e) + (matchingSide ? sweep(e) : 0);
    auto triple = [&e, aim](int32_t speed) {
        for (int32_t dy : {-9, 0, 9}) {
            fireBullet(enemyBulletList, e.x + px(41), e.y + px(dy), speed, aim, NEEDLE, 0);
        }
    };
    if (matchingSide || volleys(e) % 2 == 0) {
        triple(32);
        if (twinSlot(e) == 0) triple(28);
    }
    ++volleys(e);
    sweep(e) += sweepStep(e);
    if (sweep(e) >= 64 || sweep(e) < -63) sweepStep(e) = -sweepStep(e);
}

void actWarship(GameObject& e) {
    if (step(e) == COMING_IN) {
        if (e.x < px(280) && slowDownTo(e, 0, 2)) step(e) = PATROLLING;
        e.baseAngle = turnToward(biasedHeading(headingToShip(e), 2), e.baseAngle, 2);
    } else {
        charge(e);
    }
    moveAlong(e, e.baseAngle);
    advanceFrame(e);
    if (e.frame % 4 == 0 && heat(e) < 100) ++heat(e);
    bool charging = chargeCount(e) > 0;
    if (!lowerTwin(e)) e.auxY = charging ? 2 : 0;
    int32_t& cannon = e.partFrame[CANNON_SUB];
    if (e.frame % 4 == 0) {
        if (charging && cannon > CANNON_SHUT) --cannon;
        if (!charging && cannon < CANNON_OPEN) ++cannon;
    }
    if (e.frame % 3 == 0) {
        if (charging) e.partFrame[0] = (e.partFrame[0] + 1) % 4;
        e.partFrame[1] = (e.partFrame[1] + 1) % 4;
    }
    if (step(e) == PATROLLING && cannon == CANNON_OPEN) fire(e);
}

}  // namespace

void twinWarship(GameObject& e) {
    ownSlot(e) = 20;
    runEnemy(e, startWarship, actWarship, LARGE_BURST);
}

}  // namespace zx

// Stage 6's heavy enemies: the charger that brakes, rushes left and curls toward the ship's height;
// the rotating fortress that the boss's last core releases; and the mid-boss, which shadows the ship
// from the right with fans and fan droppers and, below 8000 hp, becomes a gaping second form that
// spits line formations.
#include "stages/stage6/stage6.h"

#include "bosses/boss_steps.h"
#include "enemies/enemy_behaviours.h"
#include "enemies/enemy_kinds.h"
#include "stage/timeline.h"
#include "world/behaviour.h"
#include "world/bullet_kinds.h"
#include "world/pressure.h"
#include "world/work.h"

#include <algorithm>

namespace zx {

namespace {

// The charger: how far it has rushed to the left, and how fast it curls.
constexpr Work<&GameObject::work1> rushed;
constexpr Work<&GameObject::work2> curlRate;
// The fortress: how fast it turns.
constexpr Work<&GameObject::work1> turnRate;
// The mid-boss's second form: how far the volley has gone, and which of the eight it is.
constexpr Work<&GameObject::work1> volleyStep;
constexpr Work<&GameObject::work2> volley;

// The charger's steps, in the order it goes through them.
constexpr int32_t BRAKING = 0;
constexpr int32_t RUSHING = 1;
constexpr int32_t CURLING = 2;
constexpr int32_t LEAVING = 3;

void startCharger(GameObject& e) {
    startEnemy(e, {.hp = 300, .radius = 21, .speed = 72});
}

void chargerAct(GameObject& e) {
    if (step(e) == BRAKING && e.hp < 180) {
        step(e) = RUSHING;
        rushed(e) = 0;
    }
    if (e.frame > 320) step(e) = LEAVING;
    switch (step(e)) {
    case BRAKING:
        if (e.frame % 2 == 0) {
            e.speed -= 2;
            if (e.speed < 2) {
                e.speed = 2;
                step(e) = RUSHING;
                rushed(e) = 0;
            }
        }
        break;
    case RUSHING:
        e.speed = std::min(e.speed + 4, 90);
        rushed(e) += e.vx;
        if (rushed(e) < -px(200)) {
            step(e) = CURLING;
            curlRate(e) = e.y < ship().y ? -9 : 9;
        }
        break;
    case CURLING:
        e.angle = wrapAngle(e.angle + curlRate(e));
        break;
    default:
        e.speed = std::min(e.speed + 4, 90);
        break;
    }
    // It flies along its sprite's angle, not along the param.
    moveAlong(e, e.angle);
    advanceFrame(e);
    animateOnFrame(e, 4, 4);
}

// For its first 200 frames the fortress turns fast, speeds up and fires; then it only turns slowly.
constexpr int32_t SPINNING_UP = 0;
constexpr int32_t SETTLED = 1;
constexpr Burst FORTRESS_BURST{100, BOSS_EXPLOSION, 6};

void startFortress(GameObject& e) {
    startEnemy(e, {.hp = 2000, .radius = 50, .speed = 0, .scale = 0, .points = 0});
    turnRate(e) = e.baseAngle % 2 != 0 ? 5 : -5;
}

void fortressAct(GameObject& e) {
    e.scale = std::min(e.scale + 3, 100);
    if (step(e) == SPINNING_UP) {
        if (e.frame % 2 == 0) e.baseAngle = wrapAngle(e.baseAngle + turnRate(e));
        if (e.frame % 3 == 0) e.speed = std::min(e.speed + 1, 30);
        if (e.frame > 200) step(e) = SETTLED;
    } else if (e.frame % 6 == 0) {
        e.baseAngle = wrapAngle(e.baseAngle + turnRate(e));
    }
    moveAlong(e, e.baseAngle);
    advanceFrame(e);
    if (step(e) == SPINNING_UP && firesNow(e, firePeriodA(28), 0)) {
        fireBullet(enemyBulletList, e.x, e.y + px(4), 12, headingToShip(e), RAMPING_STAR, 0);
    }
}

// The mid-boss.
constexpr int32_t FIRST_FORM = stage6::MID_BOSS_CRAFT;
constexpr int32_t SECOND_FORM = stage6::MID_BOSS_CRAFT_SECOND_FORM;
constexpr int32_t MIDBOSS_HP = 13000;
constexpr int32_t CHANGE_HP = 8000;
constexpr int32_t ARRIVING = 0;
constexpr int32_t SHADOWING = 1;
constexpr int32_t BRAKING_AWAY = 2;
constexpr int32_t LEAVING_ARENA = 3;
constexpr int32_t TIME_UP = 1280;
constexpr int32_t EXIT_HEADING = 578;

// The two forms differ in where they keep station, how fast they close in and how fast they leave.
struct Form {
    int32_t lead;      // pixels ahead of the ship
    int32_t reachY;    // station y limit, pixels either way
    int32_t divisor;   // wanted speed = distance / divisor + bonus
    int32_t bonus;
    int32_t topSpeed;  // when leaving
    bool facesShip;
    bool timeUpWhileArriving;
};
constexpr Form FORM_ONE{300, 160, 10, 8, 60, true, true};
constexpr Form FORM_TWO{480, 240, 8, 7, 90, false, false};

const Form& formOf(const GameObject& e) { return e.kind == FIRST_FORM ? FORM_ONE : FORM_TWO; }

void setMouth(GameObject& e) { setPart(e, 0, SECOND_FORM, 0, 512, 0, 0); }

void startFirstForm(GameObject& e) {
    startEnemy(e, {.hp = MIDBOSS_HP, .speed = 60});
    setHitBox(e, {16, 16, -8, 0});
}

void startSecondForm(GameObject& e) {
    startEnemy(e, {.hp = MIDBOSS_HP, .radius = 29, .speed = 14});
    e.flashTimer = 1;
    e.animFrame = 4;
    setMouth(e);
}

// It turns in place into the second form, keeping its state, position, frame and hit points.
void changeForm(GameObject& e) {
    burstAt(e.x, e.y, HUGE_BURST);
    e.kind = SECOND_FORM;
    setHitBox(e, {29, 29});
    e.hit2HalfW = e.hit2HalfH = e.hit2OffX = e.hit2OffY = 0;
    e.speed = 60;
    // Every work register starts afresh.
    e.work0 = e.work1 = e.work2 = e.work3 = e.work4 = e.work5 = e.work6 = 0;
    e.animFrame = 4;
    e.angle = 512;
    e.baseAngle = snapToVertical(e.baseAngle);
    setMouth(e);
}

void shadowShip(GameObject& e, const Form& f) {
    int32_t tx = std::clamp(ship().x + px(f.lead), px(-80), px(320));
    int32_t ty = std::clamp(ship().y, px(-f.reachY), px(f.reachY));
    if (e.frame % 3 == 0) approach(e.speed, distanceTo(e, tx, ty) / f.divisor + f.bonus);
    e.baseAngle = turnToward(angleTo(e.x, e.y, tx, ty), e.baseAngle, 8);
    if (f.facesShip) turnToShip(e, 4);
}

void midBossSteps(GameObject& e, const Form& f) {
    switch (step(e)) {
    case ARRIVING:
        if (--e.speed <= 0) {
            e.speed = 0;
            step(e) = SHADOWING;
        }
        break;
    case SHADOWING:
        shadowShip(e, f);
        break;
    case BRAKING_AWAY:
        if (--e.speed < 0) {
            e.speed = 0;
            e.baseAngle = EXIT_HEADING;
            step(e) = LEAVING_ARENA;
        }
        e.angle = turnToward(EXIT_HEADING, e.angle, 6);
        break;
    default:
        e.speed = std::min(e.speed + 1, f.topSpeed);
        e.angle = turnToward(EXIT_HEADING, e.angle, 6);
        break;
    }
    bool timeUp = step(e) == SHADOWING || (step(e) == ARRIVING && f.timeUpWhileArriving);
    if (e.frame > TIME_UP && timeUp) {
        // Out of time, it leaves untouchable.
        step(e) = BRAKING_AWAY;
        e.scale = 98;
        showMidBossGone();
    }
}

void moveMidBoss(GameObject& e) {
    bool heldIn = step(e) == ARRIVING || step(e) == SHADOWING;
    moveAlong(e, e.baseAngle);
    if (heldIn) {
        e.x = std::clamp(e.x, px(-640), px(640));
        e.y = std::clamp(e.y, px(-480), px(480));
    }
    advanceFrame(e);
}

constexpr int32_t FAN_HEADINGS[] = {-20, -10, 0, 10, 20};
constexpr int32_t FAN_SPEEDS[] = {14, 15, 16, 15, 14};

void firstFormFire(const GameObject& e) {
    if (e.frame % 200 > 120 && firesNow(e, firePeriodA(24), 0)) {
        for (int i = 0; i < 5; ++i) {
            fireFromPoint(e, -20, 0, FAN_SPEEDS[i], e.angle + FAN_HEADINGS[i], BOLT);
        }
    }
    if (e.frame % 300 < 280 && firesNow(e, firePeriodA(54), 0)) {
        fireFromPoint(e, -18, -11, 1, e.angle + 128, stage6::FAN_DROPPER);
        fireFromPoint(e, -18, 11, 0, e.angle - 128, stage6::FAN_DROPPER);
    }
}

// Volleys 3, 6 and 7 of every eight are aiming line formations, the rest plain ones.
constexpr bool AIMING_VOLLEY[8] = {false, false, false, true, false, false, true, true};
constexpr int32_t VOLLEY_STEPS = 10;
constexpr int32_t MOUTH_OPEN = 4;

void secondFormFire(GameObject& e) {
    if (volleyStep(e) == 0 && e.frame % 500 < 475 && firesNow(e, firePeriodA(48), 0)) volleyStep(e) = 1;
    if (volleyStep(e) == 0) {
        animateOnFrame(e, 4, MOUTH_OPEN);
        return;
    }
    if (e.frame % 2 != 0) return;
    ++volleyStep(e);
    if (volleyStep(e) == 3) {
        int32_t heading = std::clamp(headingToShip(e), 320, 704);
        const int32_t kind = AIMING_VOLLEY[volley(e)] ? stage6::AIMING_FORMATION : stage6::LINE_FORMATION;
        fireBulletWide(enemyBulletList, e.x - px(36), e.y, 60, heading, kind, 0);
    }
    e.animFrame = MOUTH_OPEN + std::min((volleyStep(e) - 1) / 3, 2);
    if (volleyStep(e) > VOLLEY_STEPS) {
        volleyStep(e) = 0;
        volley(e) = (volley(e) + 1) % 8;
        e.animFrame = 0;
    }
}

void midBossAct(GameObject& e) {
    const Form& f = formOf(e);
    midBossSteps(e, f);
    moveMidBoss(e);
    if (step(e) != SHADOWING) return;
    if (e.kind == FIRST_FORM) {
        firstFormFire(e);
    } else {
        secondFormFire(e);
    }
}

void midBossDeath(GameObject& e) {
    if (deathBurst(e, HUGE_BURST) && e.kind == SECOND_FORM) {
        spawnObject(stage6::MID_BOSS_CRAFT_WRECK, enemyList, e.x, e.y, 512);
    }
}

void runMidBoss(GameObject& e) {
    // Both forms hold the whole timeline while they live.
    timelineHold = 40;
    // The change takes the rest of its frame.
    bool started = e.state == STATE_ACTIVE || e.state == STATE_DYING;
    if (e.kind == FIRST_FORM && started && e.hp <= CHANGE_HP) {
        changeForm(e);
        return;
    }
    runEnemy(e, e.kind == FIRST_FORM ? startFirstForm : startSecondForm, midBossAct, midBossDeath);
}

}  // namespace

void charger(GameObject& e) {
    spawnBlock[3] = 8;
    runEnemy(e, startCharger, chargerAct, SPARK_BURST);
}

void rotatingFortress(GameObject& e) {
    spawnBlock[3] = 8;
    runEnemy(e, startFortress, fortressAct, FORTRESS_BURST);
}

void midBossFirstForm(GameObject& e) { runMidBoss(e); }

void midBossSecondForm(GameObject& e) { runMidBoss(e); }

}  // namespace zx

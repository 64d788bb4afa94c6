// Homing craft, missiles and dashers: they steer by the ship's position. Most run three steps:
// approach (braking while they turn toward the ship, often biased so that they keep heading left),
// aim or hover, then dash or leave. A step begun in a frame acts from the next frame on. Step
// conditions read the frame counter before it advances, fire patterns after.
#include "enemies/enemy_behaviours.h"
#include "stage/timeline.h"
#include "world/behaviour.h"
#include "world/bullet_kinds.h"
#include "world/game_values.h"
#include "world/pressure.h"
#include "world/random.h"

#include <algorithm>

namespace zx {

namespace {

constexpr Work<&GameObject::work1> spin;          // dasher, recoiling craft: turn of the sprite per frame
constexpr Work<&GameObject::work2> aimTime;       // dasher: frames spent aiming
constexpr Work<&GameObject::work1> circlingTurn;  // circling spinner: turn of its heading per frame
constexpr Work<&GameObject::work3> rotorSwing;    // homing craft: turn of its rotor per frame
constexpr Work<&GameObject::work3> spread;        // fan aimer: the half-width of its fan

// The three steps, and the second of the two-step kinds.
constexpr int32_t APPROACHING = 0;
constexpr int32_t AIMING = 1;     // or hovering, circling
constexpr int32_t DASHING = 2;    // or leaving
constexpr int32_t AT_SPEED = 1;   // mine
constexpr int32_t FLYING_ON = 1;  // creeping gunship, seeker
constexpr int32_t STOPPED = 1;    // dropping bomb, rising pod: at rest, then on again

void spinningDasherAct(GameObject& e) {
    switch (step(e)) {
    case APPROACHING:
        spin(e) = 16;
        if (slowDownTo(e, 0, 2)) {
            aimTime(e) = 0;
            step(e) = AIMING;
        }
        e.baseAngle = turnToward(biasedHeading(headingToShip(e), 2), e.baseAngle, 2);
        break;
    case AIMING:
        if (++aimTime(e) > 40) {
            spin(e) = 32;
            e.baseAngle = headingToShip(e);
            step(e) = DASHING;
        }
        break;
    default:
        e.speed = std::min(e.speed + 4, 120);
        break;
    }
    e.angle = wrapAngle(e.angle + spin(e));
    moveAlong(e, e.baseAngle);
    advanceFrame(e);
    if (step(e) == AIMING && firesNow(e, firePeriodA(16), 0)) fireAtShip(e, 32, RAMPING_STAR);
}

// Stage 1's homing craft: dives at the ship, then wanders after it on a fresh random draw every frame
// while it fires ahead, then gives chase. Sub-sprite 1 of its spinning rotor swings up and down.
void homingCraftAct(GameObject& e) {
    switch (step(e)) {
    case APPROACHING:
        e.speed -= 4;
        if (e.speed < 20) {
            e.speed = 20;
            step(e) = AIMING;
        }
        e.baseAngle = turnToward(headingToShip(e), e.baseAngle, 3);
        break;
    case AIMING: {
        int32_t wander = wrapAngle(headingToShip(e) + rand() % 128 - 64);
        speedUpTo(e, 24, 2);
        e.baseAngle = turnToward(biasedHeading(wander, 2), e.baseAngle, 3);
        if (e.frame > 80) step(e) = DASHING;
        break;
    }
    default:
        speedUpTo(e, 60, 2);
        e.baseAngle = turnToward(headingToShip(e), e.baseAngle, 3);
        break;
    }
    moveAlong(e, e.baseAngle);
    advanceFrame(e);
    if (e.frame % 3 == 0) e.partFrame[0] = e.partFrame[0] == 2 ? 3 : 2;
    e.partAngle[1] += rotorSwing(e);
    if (e.partAngle[1] >= 768) {
        rotorSwing(e) = -32;
    } else if (e.partAngle[1] <= 448) {
        rotorSwing(e) = 16;
    }
    if (step(e) == AIMING && difficulty != EASY && e.frame % 80 >= 40 && firesNow(e, firePeriodA(16), 0)) {
        fireBullet(enemyBulletList, e.x - px(21), e.y - px(21), 35, 512, BLUE_NEEDLE, 0);
    }
}

// Stage 4's mine: left by a bomb, it drifts left ever faster.
void mineAct(GameObject& e) {
    if (step(e) == APPROACHING) {
        if (speedUpTo(e, 25, 2)) step(e) = AT_SPEED;
    } else if (e.frame > 320) {
        speedUpTo(e, 50, 4);
    }
    moveAlong(e, e.baseAngle);
    advanceFrame(e);
    animateOnFrame(e, 4, 4);
}

// Each of its two death frames throws a ring of eight.
void mineDeath(GameObject& e) {
    deathBurst(e, SMALL_BURST);
    for (int32_t heading = 64; heading < 1024; heading += 128) {
        fireBulletWide(enemyBulletList, e.x, e.y, 12, heading, BIG_ORB, 0);
    }
}

// Stage 4's pod missile: dropped by a pod, it gathers speed, homes for a while, then flies on.
void podMissileAct(GameObject& e) {
    if (step(e) < DASHING && e.frame > 320) step(e) = DASHING;
    switch (step(e)) {
    case APPROACHING:
        if (e.frame % 2 == 0 && ++e.speed >= 25) step(e) = AIMING;
        break;
    case AIMING:
        turnToShip(e, 6);
        break;
    default:
        speedUpTo(e, 50, 4);
        break;
    }
    moveAlong(e, e.angle);
    advanceFrame(e);
    animateOnFrame(e, 4, 2);
}

// Stage 6's circling spinner: brakes toward the ship, circles firing a turning cross, then leaves left.
void circlingSpinnerAct(GameObject& e) {
    if (step(e) == AIMING && e.frame > 240) step(e) = DASHING;
    switch (step(e)) {
    case APPROACHING:
        brakeTowardShip(e);
        break;
    case AIMING:
        speedUpTo(e, 30, 4);
        e.baseAngle = wrapAngle(e.baseAngle + circlingTurn(e));
        break;
    default:
        speedUpTo(e, 60, 4);
        e.baseAngle = turnToward(512, e.baseAngle, 2);
        break;
    }
    e.angle = wrapAngle(e.angle + 17);
    moveAlong(e, e.baseAngle);
    e.x -= px(1);
    advanceFrame(e);
    animateOnFrame(e, 4, 4);
    if (step(e) == AIMING && e.frame % 80 >= 40 && firesNow(e, firePeriodE(8), 0)) {
        for (int32_t turn : {-256, 0, 256, -512})
            fireBullet(enemyBulletList, e.x, e.y, 50, e.angle + turn, RAMPING_STAR, 0);
    }
}

// The creeping gunship: creeps toward the ship firing three-shot spreads, then dashes on.
void creepingGunshipAct(GameObject& e) {
    if (step(e) == APPROACHING) {
        turnToShip(e, 5);
        speedUpTo(e, 24, 3);
        if (e.frame > 150) step(e) = FLYING_ON;
    } else {
        speedUpTo(e, 50);
    }
    moveAlong(e, e.angle);
    advanceFrame(e);
    if (step(e) == APPROACHING && firesNow(e, firePeriodA(25), 0)) {
        for (int32_t spread : {-8, 0, 8}) fireFromPoint(e, -14, 0, 27, e.angle + spread, GREEN_BOLT);
    }
}

// The seeker: homes while it gathers speed, firing ahead, then flies straight on.
void seekerAct(GameObject& e) {
    if (step(e) == APPROACHING) {
        turnToShip(e, 4);
        if (e.frame % 4 == 0 && ++e.speed > 32) step(e) = FLYING_ON;
    } else {
        speedUpTo(e, 60, 4);
    }
    moveAlong(e, e.angle);
    advanceFrame(e);
    animateOnFrame(e, 4, 2);
    if (step(e) == APPROACHING && firesNow(e, firePeriodA(36), 0)) {
        fireFromPoint(e, -11, -5, 38, e.angle, BLUE_NEEDLE);
    }
}

// The homing missiles of stages 3 and 5 (stage3::LAUNCHED_MISSILE, stage5::SMALL_MISSILE).
struct MissileModel {
    EnemyStart start;
    int32_t tailX;  // the rear circle's centre, pixels in its own frame
    int32_t launchHeading;
    int32_t topSpeed;
    bool pinned;
};
constexpr MissileModel STAGE3_MISSILE{{.radius = 8, .speed = 40, .points = 120, .keepsHp = true, .turnsSprite = true},
                                      -14, 640, 80, false};
constexpr MissileModel STAGE5_MISSILE{{.hp = 60, .radius = 8, .speed = 40, .points = 0, .turnsSprite = true},
                                      -10, 256, 60, true};

void homingMissile(GameObject& e, const MissileModel& m) {
    if (m.pinned) pinMultiplier(e);
    runEnemy(
        e,
        [&m](GameObject& f) {
            startEnemy(f, m.start);
            setHitBox(f, {8, 8, m.tailX});
            setHitBox2(f, {8, 8, 2});
            f.angle = m.launchHeading;
        },
        [&m](GameObject& f) {
            if (f.frame > 280) {
                speedUpTo(f, m.topSpeed, 4);
            } else if (f.frame > 10) {
                turnToShip(f, 6);
            }
            moveAlong(f, f.angle);
            advanceFrame(f);
            animateOnFrame(f, 4, 2);
        },
        SMALL_BURST);
}

// Stage 3's dropping bomb: falls, stops, and drops at the ship ever faster.
void droppingBombAct(GameObject& e) {
    if (step(e) == APPROACHING) {
        if (e.frame % 3 == 0 && --e.speed <= 0) {
            e.speed = 0;
            e.baseAngle = headingToShip(e);
            step(e) = STOPPED;
        }
    } else if (e.frame % 2 == 0) {
        ++e.speed;
    }
    moveAlong(e, e.baseAngle);
    advanceFrame(e);
    animateOnFrame(e, 4, 4);
}

// Stage 6's recoiling craft: homes slowly, then speeds off; once damaged below 150 it turns back right,
// spinning ever faster, and fires rapidly while it is still slow.
void recoilingCraftAct(GameObject& e) {
    if (step(e) < DASHING && e.hp < 150) {
        step(e) = DASHING;
        e.baseAngle = 0;
        spin(e) = 16;
        e.speed = 0;
    } else {
        switch (step(e)) {
        case APPROACHING:
            e.baseAngle = turnToward(biasedHeading(headingToShip(e), 4), e.baseAngle, 2);
            slowDownTo(e, 2, 2);
            if (e.frame > 160) step(e) = AIMING;
            break;
        case AIMING:
            speedUpTo(e, 60, 4);
            break;
        default:
            speedUpTo(e, 60);
            e.angle = wrapAngle(e.angle + spin(e));
            if (e.frame % 3 == 0) ++spin(e);
            break;
        }
    }
    moveAlong(e, e.baseAngle);
    advanceFrame(e);
    animateOnFrame(e, 4, 4);
    int32_t period = step(e) == APPROACHING                  ? firePeriodA(40)
                     : step(e) == DASHING && e.speed <= 7 ? firePeriodA(8)
                                                          : 0;
    if (period > 0 && firesNow(e, period, 0)) fireAtShip(e, 21, VIOLET_NEEDLE);
}

// It spins on, drifting right and shrinking away.
void recoilingCraftDeath(GameObject& e) {
    if (e.phase == 0) burstAt(e.x, e.y, SPARK_BURST);
    ++e.phase;
    e.angle = wrapAngle(e.angle + spin(e));
    e.x += px(1);
    if (e.phase % 2 == 0) {
        e.animFrame = (e.animFrame + 1) % 4;
        e.scale -= 2;
    }
    if (e.scale <= 0) e.state = STATE_FINISHED;
}

// Stage 3's rising pod: rises, stops to fire slow shots to the left, rises again.
void risingPodAct(GameObject& e) {
    if (step(e) == APPROACHING) {
        if (e.frame % 3 == 0 && --e.speed <= 0) {
            e.speed = 0;
            step(e) = STOPPED;
        }
    } else if (e.frame % 3 == 0) {
        ++e.speed;
    }
    moveAlong(e, e.baseAngle);
    advanceFrame(e);
    animateOnFrame(e, 4, 4);
    if (step(e) == STOPPED && firesNow(e, firePeriodA(36), 0)) {
        fireBulletWide(enemyBulletList, e.x, e.y + px(12), 30, 512, stage3::WAITING_HUNTER, 0);
    }
}

// The fan aimer: fades in braking and turning its nose to the ship, then fans shots that narrow and
// slow as it aims, and races off along its last aim.
void fanAimerAct(GameObject& e) {
    switch (step(e)) {
    case APPROACHING:
        turnToShip(e, 8);
        e.scale = std::min(e.scale + 2, 100);
        if (slowDownTo(e, 0)) step(e) = AIMING;
        break;
    case AIMING:
        turnToShip(e, 8);
        e.baseAngle = e.angle;
        spread(e) -= 8;
        if (spread(e) <= 16) step(e) = DASHING;
        break;
    default:
        ++e.speed;
        break;
    }
    moveAlong(e, e.baseAngle);
    advanceFrame(e);
    if (step(e) == AIMING && firesNow(e, firePeriodE(8), 0)) {
        int32_t speed = (spread(e) + 80) * 24 / 160;
        for (int32_t turn : {spread(e), 0, -spread(e)})
            fireFromPoint(e, -13, 0, speed, e.angle + turn, VIOLET_NEEDLE);
    }
}

}  // namespace

void spinningDasher(GameObject& e) {
    runEnemy(
        e, [](GameObject& f) { startEnemy(f, {.hp = 120, .radius = 19, .speed = 40}); }, spinningDasherAct,
        SPARK_BURST);
}

void homingCraft(GameObject& e) {
    runEnemy(
        e,
        [](GameObject& f) {
            startEnemy(f, {.hp = 32, .speed = 100});
            setHitBox(f, {12, 27});
            f.baseAngle = wrapAngle(headingToShip(f) + rand() % 256 - 128);
            setPart(f, 0, 13, 2, 512, 0, 0);
            setPart(f, 1, 13, 0, 512, -5, -18);
            setPart(f, 2, 13, 1, 512, -5, -18);
            rotorSwing(f) = 8;
        },
        homingCraftAct, LARGE_BURST);
}

void mine(GameObject& e) {
    pinMultiplier(e);
    runEnemy(
        e,
        [](GameObject& f) {
            startEnemy(f, {.speed = 0, .points = 0, .keepsHp = true});
            setHitBox(f, {32, 10});
            f.baseAngle = 512;
        },
        mineAct, mineDeath);
}

void podMissile(GameObject& e) {
    runEnemy(
        e,
        [](GameObject& f) {
            startEnemy(f, {.radius = 16, .speed = 0, .points = 160, .keepsHp = true, .turnsSprite = true});
            f.angle = 512;
        },
        podMissileAct, SMALL_BURST);
}

void circlingSpinner(GameObject& e) {
    runEnemy(
        e,
        [](GameObject& f) {
            startEnemy(f, {.hp = 480, .radius = 27, .speed = 80});
            circlingTurn(f) = f.y <= 0 ? -16 : 16;
        },
        circlingSpinnerAct, LARGE_SPARK_BURST);
}

void creepingGunship(GameObject& e) {
    runEnemy(
        e, [](GameObject& f) { startEnemy(f, {.hp = 180, .radius = 27, .speed = 0, .turnsSprite = true}); },
        creepingGunshipAct, LARGE_BURST);
}

void seeker(GameObject& e) {
    runEnemy(
        e, [](GameObject& f) { startEnemy(f, {.radius = 16, .speed = 0, .keepsHp = true, .turnsSprite = true}); },
        seekerAct, SMALL_BURST);
}

void launchedMissile(GameObject& e) { homingMissile(e, STAGE3_MISSILE); }

void smallMissile(GameObject& e) { homingMissile(e, STAGE5_MISSILE); }

void droppingBomb(GameObject& e) {
    pinMultiplier(e);
    runEnemy(
        e,
        [](GameObject& f) {
            startEnemy(f, {.hp = 240, .radius = 16, .speed = 40, .points = 0});
            f.baseAngle = 256;
        },
        droppingBombAct, LARGE_BURST);
}

void recoilingCraft(GameObject& e) {
    runEnemy(
        e, [](GameObject& f) { startEnemy(f, {.hp = 240, .radius = 15, .speed = 60}); }, recoilingCraftAct,
        recoilingCraftDeath);
}

void risingPod(GameObject& e) {
    pinMultiplier(e);
    runEnemy(
        e,
        [](GameObject& f) {
            startEnemy(f, {.hp = 160, .radius = 11, .speed = 40, .points = 0});
            f.baseAngle = 768;
        },
        risingPodAct, SMALL_BURST);
}

void fanAimer(GameObject& e) {
    // It holds the fourth timeline lane while it is about.
    if (e.state != STATE_FINISHED) spawnBlock[3] = 8;
    runEnemy(
        e,
        [](GameObject& f) {
            startEnemy(f, {.hp = 100, .radius = 14, .speed = 28, .scale = 50});
            spread(f) = 160;
        },
        fanAimerAct, SPARK_BURST);
}

}  // namespace zx

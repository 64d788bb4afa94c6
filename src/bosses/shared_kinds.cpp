// Boss-list kinds with one behaviour in every stage. The gunship and the escort seem to come from
// far away: they start at half size, where nothing can hit them and they touch nothing, and grow to
// full size while they brake and take station; they fire for a while and leave to the left. Both
// advance a base x and sway about it. The wreck climbs away shrinking, and the dropped missile just
// flies left.
#include "bosses/shared_kinds.h"

#include "stage/timeline.h"
#include "world/behaviour.h"
#include "world/bullet_kinds.h"
#include "world/game_values.h"
#include "world/pressure.h"

#include <algorithm>

namespace zx {

namespace {

constexpr Work<&GameObject::work2> sway;         // the offset of x from the base x
constexpr Work<&GameObject::work3> swayPhase;
constexpr Work<&GameObject::work4> baseX;
constexpr Work<&GameObject::work5> sweepAngle;   // gunship: its fan sweep, 128 down to -512
constexpr Work<&GameObject::work6> sweepDone;    // gunship: 1 once the sweep has run out
constexpr Work<&GameObject::work0> speedFactor;  // dropped missile

struct SharedStart {
    int32_t hp;
    HitBox box1, box2;
    int32_t scale, speed, baseAngle;
};

// Facing left whatever the spawn's angle; the heading comes from the kind.
void startShared(GameObject& o, const SharedStart& s) {
    startEnemy(o, EnemyStart{.hp = s.hp, .speed = s.speed, .scale = s.scale});
    setHitBox(o, s.box1);
    setHitBox2(o, s.box2);
    o.angle = 512;
    o.baseAngle = s.baseAngle;
}

constexpr SharedStart GUNSHIP{2400, {72, 39, 0, -21}, {10, 43, 0, 0}, 50, 40, 0};
constexpr SharedStart ESCORT{240, {45, 12, 0, 0}, {}, 50, 7, 512};
constexpr SharedStart MISSILE{4, {6, 6, -8, 0}, {8, 8, 10, 0}, 100, 70, 512};
constexpr SharedStart WRECK{240, {45, 12, 0, 0}, {}, 98, 7, 512};

constexpr int32_t STEP_APPROACH = 0;
constexpr int32_t STEP_LEAVE = 1;

void growOneStep(GameObject& o) { o.scale = std::min(o.scale + 1, 100); }

// Turns back to the left and speeds up to 40, one step on even frames.
void leaveLeft(GameObject& o) {
    o.baseAngle = 512;
    if (o.frame % 2 == 0 && o.speed < 40) ++o.speed;
}

// The base x moves along baseAngle at speed; x sways about it by amplitude x the sway cosine.
void swayAndMove(GameObject& o, int32_t amplitude) {
    if (o.frame % 2 == 0) swayPhase(o) = (swayPhase(o) + 16) % 1024;
    sway(o) = cosTable[swayPhase(o)] * amplitude;
    o.vx = cosTable[o.baseAngle] * o.speed;
    o.vy = sinTable[o.baseAngle] * o.speed;
    baseX(o) += o.vx;
    o.y += o.vy;
    o.x = baseX(o) + sway(o);
    advanceFrame(o);
}

// The timeline records of its lane are dropped while it is there.
void claimLane(const GameObject& g) {
    int lane = g.y < -px(120) ? 0 : g.y <= 0 ? 1 : g.y <= px(120) ? 2 : 3;
    spawnBlock[lane] = 10;
}

void startGunship(GameObject& g) {
    startShared(g, GUNSHIP);
    baseX(g) = g.x;
    sweepAngle(g) = 128;
    sweepDone(g) = 0;
}

int32_t gunshipStationFrames() { return stageNumber == 1 ? 1281 : 421; }

void gunshipFire(GameObject& g) {
    int32_t t = g.frame % firePeriodA(200);
    bool pairDue = g.frame % firePeriodA(8) == 0;
    int32_t gunY = g.y - px(16);
    if (t < 24) {
        sweepAngle(g) = 128;
        sweepDone(g) = 0;
        if (pairDue) {
            // Aimed from the centre, so both shots of a pair fly parallel.
            int32_t aim = headingToShip(g);
            fireBullet(enemyBulletList, g.x - px(86), gunY, 36, aim, GREEN_NEEDLE, 0);
            fireBullet(enemyBulletList, g.x + px(86), gunY, 36, aim, GREEN_NEEDLE, 0);
        }
        if (g.frame % firePeriodA(16) == 0) {
            for (int32_t heading = 64; heading < 1024; heading += 128) {
                fireBullet(enemyBulletList, g.x, g.y - px(19), 32, heading, DART, 0);
            }
        }
    } else if (t >= 80 && sweepDone(g) == 0) {
        // The two guns sweep mirror-wise from up-left and up-right down to straight down.
        // The frame the sweep ends still fires: the angle is back at 128, up-right of the guns.
        sweepAngle(g) -= 3;
        if (sweepAngle(g) < -512) {
            sweepDone(g) = 1;
            sweepAngle(g) = 128;
        }
        if (sweepAngle(g) >= -255 && pairDue) {
            fireBullet(enemyBulletList, g.x - px(86), gunY, 20, wrapAngle(sweepAngle(g) + 512), GREEN_NEEDLE, 0);
            fireBullet(enemyBulletList, g.x + px(86), gunY, 20, wrapAngle(1024 - sweepAngle(g)), GREEN_NEEDLE, 0);
        }
        if (g.frame % firePeriodA(32) == 0) {
            for (int32_t heading = 192; heading <= 320; heading += 32) {
                fireBullet(enemyBulletList, g.x, g.y + px(40), 20, heading, GREEN_NEEDLE, 0);
            }
        }
    }
}

void gunshipAct(GameObject& g) {
    if (step(g) == STEP_APPROACH && g.frame >= gunshipStationFrames()) step(g) = STEP_LEAVE;
    if (step(g) == STEP_APPROACH) {
        // Crosses the left half small and fast, then grows while it brakes in the right half.
        if (baseX(g) > 0 && g.frame % 2 == 0) {
            growOneStep(g);
            if (g.scale == 100) g.animFrame = 1;
            slowDownTo(g, 0);
        }
    } else {
        leaveLeft(g);
    }
    swayAndMove(g, 240);
    if (step(g) == STEP_APPROACH && g.scale == 100) gunshipFire(g);
}

// Sinks while small bursts go off around it, then one huge burst.
void gunshipSinks(GameObject& g) {
    if (!sinkUnderBursts(g)) return;
    burstAt(g.x, g.y, HUGE_BURST);
    g.state = STATE_FINISHED;
}

void startEscort(GameObject& e) {
    startShared(e, ESCORT);
    baseX(e) = e.x;
}

// Cells 0..5 while small, 8..13 at full size.
void animateEscort(GameObject& e) {
    bool full = e.scale == 100;
    if (full && e.animFrame < 8) e.animFrame += 8;
    if (e.frame % 4 != 0) return;
    ++e.animFrame;
    if (full && e.animFrame > 13) e.animFrame = 8;
    if (!full && e.animFrame > 5) e.animFrame = 0;
}

void escortAct(GameObject& e) {
    if (step(e) == STEP_APPROACH && e.frame > 320) step(e) = STEP_LEAVE;
    if (step(e) == STEP_APPROACH) {
        if (baseX(e) < px(240) && e.frame % 2 == 0) {
            growOneStep(e);
            slowDownTo(e, 0);
        }
    } else {
        leaveLeft(e);
    }
    swayAndMove(e, 200);
    animateEscort(e);
    if (step(e) == STEP_APPROACH && e.scale == 100 && e.frame % firePeriodA(16) == 2) {
        fireBullet(enemyBulletList, e.x, e.y - px(22), 32, 768, DART, 0);
        fireBullet(enemyBulletList, e.x, e.y + px(22), 32, 256, DART, 0);
    }
}

void startMissile(GameObject& m) {
    startShared(m, MISSILE);
    speedFactor(m) = 1;
}

void missileAct(GameObject& m) {
    moveBy(m, cosTable[m.baseAngle] * m.speed * speedFactor(m), sinTable[m.baseAngle] * m.speed * speedFactor(m));
    advanceFrame(m);
    if (m.frame % 4 == 0) m.animFrame ^= 1;
}

// The wreck's steps.
constexpr int32_t WRECK_SPEEDING_UP = 0;
constexpr int32_t WRECK_TURNING = 1;
constexpr int32_t WRECK_FLEEING = 2;

void startWreck(GameObject& w) {
    startShared(w, WRECK);
    baseX(w) = w.x;
}

// Speeds up, turns toward the upper right, and later only speeds up, shrinking all the while.
void wreckAct(GameObject& w) {
    if (step(w) < WRECK_FLEEING && w.frame > 400) step(w) = WRECK_FLEEING;
    if (step(w) == WRECK_SPEEDING_UP) {
        if (speedUpTo(w, 25, 2)) step(w) = WRECK_TURNING;
    } else if (step(w) == WRECK_TURNING) {
        w.angle = turnToward(912, w.angle, 6);
        speedUpTo(w, 100, 4);
    } else {
        speedUpTo(w, 200, 4);
    }
    moveBy(w, cosTable[w.angle] * w.speed, sinTable[w.angle] * w.speed);
    advanceFrame(w);
    if (w.frame % 8 == 0) w.scale = std::max(w.scale - 1, 0);
}

}  // namespace

void approachingGunship(GameObject& g) {
    claimLane(g);
    runEnemy(g, startGunship, gunshipAct, gunshipSinks);
}

void approachingEscort(GameObject& e) { runEnemy(e, startEscort, escortAct, LARGE_BURST); }

void droppedMissile(GameObject& m) { runEnemy(m, startMissile, missileAct, BARE_BURST); }

void recedingWreck(GameObject& w) { runEnemy(w, startWreck, wreckAct, BARE_BURST); }

}  // namespace zx

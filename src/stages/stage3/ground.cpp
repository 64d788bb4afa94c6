// Stage 3's ground forces in the boss list: tanks that hold the fourth gate while they live and
// fire widening volleys from a turret, walkers that stride in, stand and lob shells which turn into
// missiles, and a generator of rubble that rolls along the ground.
#include "stages/stage3/stage3.h"

#include "bosses/boss_kinds.h"
#include "bosses/boss_steps.h"
#include "bosses/bosses.h"
#include "enemies/enemy_kinds.h"
#include "world/bullet_kinds.h"
#include "world/game_values.h"
#include "world/pressure.h"
#include "world/spawn.h"

#include <algorithm>

namespace zx {

namespace {

// The tank's steps: rolling in, firing where it stopped, rolling away.
constexpr int32_t ROLLING_IN = 0;
constexpr int32_t FIRING = 1;
constexpr int32_t ROLLING_AWAY = 2;
constexpr int32_t TANK_TIME = 640;
constexpr Offset TANK_TURRET{-27, -29};
// Twelve volleys a cycle: 0 to 5 fire one more shot each, wider and slower; the turret turns after
// the seventh.
constexpr Work<&GameObject::work1> volley;  // the next volley of the cycle
constexpr int32_t VOLLEYS = 12;
constexpr int32_t FIRING_VOLLEYS = 6;
constexpr int32_t TURRET_STILL = 6;

void startTank(GameObject& t) {
    startBoss(t, {.hp = 1800, .box1 = circleBox(39, 1, -20), .box2 = {31, 25, 6, 32}, .speed = 20,
                  .turnsSprite = true});
    setPart(t, 0, 8, 0, 512, TANK_TURRET);
    t.angle = t.baseAngle = 512;
}

void aimTurret(GameObject& t) {
    const int32_t turretX = t.x + t.partDx[0];
    const int32_t turretY = t.y + t.partDy[0];
    const int32_t aim = std::clamp(aimFrom(turretX, turretY), 384, 640);
    t.partAngle[0] = turnToward(aim, t.partAngle[0], 4);
    t.partDy[0] = px((640 - t.partAngle[0]) / 24 - 29);
}

void tankVolley(GameObject& t) {
    const int32_t turret = t.partAngle[0];
    const int32_t v = volley(t);
    volley(t) = (volley(t) + 1) % VOLLEYS;
    if (v >= FIRING_VOLLEYS) return;
    const int32_t mx = rotateOffsetX(t.x + t.partDx[0], -27, 2, turret);
    const int32_t my = rotateOffsetY(t.y + t.partDy[0], -27, 2, turret);
    for (int32_t i = 0; i <= v; ++i) {
        fireBullet(enemyBulletList, mx, my, 35 - v, turret - 8 * v + 16 * i, RAMPING_ORB, 0);
    }
}

void actTank(GameObject& t) {
    if (step(t) != ROLLING_AWAY && (t.frame > TANK_TIME || bossApproach == 1)) {
        step(t) = ROLLING_AWAY;
        t.speed = 20;
    }
    if (step(t) == ROLLING_IN && t.x <= px(280)) {
        t.speed = 0;
        step(t) = FIRING;
    }
    moveAlong(t, t.baseAngle);
    if (volley(t) > TURRET_STILL) aimTurret(t);
    advanceFrame(t);
    // The treads roll back while it stands on the scrolling ground.
    if (step(t) == FIRING) {
        if (t.frame % 9 == 0) t.animFrame = t.animFrame == 0 ? 2 : t.animFrame - 1;
    } else if (t.frame % 6 == 0) {
        t.animFrame = t.animFrame == 2 ? 0 : t.animFrame + 1;
    }
    if (step(t) == FIRING && t.frame % firePeriodA(6) == 0) tankVolley(t);
}

// The walker strides in for 20 frames, stands for 150 with its launcher raised, and strides away.
constexpr Work<&GameObject::work1> stepTime;  // frames into striding in or standing
constexpr Work<&GameObject::work2> launcherLift;

constexpr int32_t STRIDING_IN = 0;
constexpr int32_t STANDING = 1;
constexpr int32_t STRIDING_AWAY = 2;
constexpr int32_t STANDING_CELL = 6;
constexpr int32_t LAUNCHER_UP = 14;

void startWalker(GameObject& w) {
    spawnAttachedAny(stage3::WALKER_LAUNCHER, bossPartList, 0, 0, 512, &w);
    startBoss(w, {.hp = 450, .box1 = {25, 35}, .speed = 50, .turnsSprite = true});
    w.angle = w.baseAngle = 512;
}

void actWalker(GameObject& w) {
    switch (step(w)) {
    case STRIDING_IN:
        if (++stepTime(w) > 20) {
            w.speed = 0;
            step(w) = STANDING;
            stepTime(w) = 0;
        }
        break;
    case STANDING:
        if (++stepTime(w) > 150) step(w) = STRIDING_AWAY;
        launcherLift(w) = std::min(launcherLift(w) + 1, LAUNCHER_UP);
        break;
    default:
        w.speed = 50;
        launcherLift(w) = std::max(launcherLift(w) - 1, 0);
        break;
    }
    moveAlong(w, w.baseAngle);
    w.x -= 2 * scrollSpeed;
    advanceFrame(w);
    if (w.speed == 0) {
        w.animFrame = STANDING_CELL;
    } else {
        animateOnFrame(w, 4, 6);
    }
    if (launcherLift(w) == LAUNCHER_UP && w.frame % firePeriodA(20) == 0) {
        spawnObject(stage3::SHELL, bossList, pointX(w, {-4, -18}), pointY(w, {-4, -18}), 700);
    }
}

void walkerDying(GameObject& w) {
    if (++w.phase == 2) burstAt(w.x, w.y, LARGE_BURST);
    if (w.phase == 3) w.state = STATE_FINISHED;
}

// The shell arcs out for 10 frames, then becomes a homing missile with the hit points it has left.
constexpr int32_t SHELL_FLIGHT = 10;

void startShell(GameObject& s) {
    startBoss(s, {.hp = 120, .box1 = circleBox(8, -14, 0), .box2 = circleBox(8, 2, 0), .speed = 40,
                  .turnsSprite = true});
    s.angle = 640;
}

void actShell(GameObject& s) {
    if (s.frame > SHELL_FLIGHT) {
        spawnObjectHp(stage3::LAUNCHED_MISSILE, enemyList, s.x, s.y, s.angle, s.hp);
        s.state = STATE_FINISHED;
        return;
    }
    moveAlong(s, s.angle);
    advanceFrame(s);
    if (s.frame % 4 == 0) s.animFrame ^= 1;
}

// The rubble generator sends six pairs of pieces rolling in at the right along the ground: the
// upper piece of a pair shows one of the pictures 0 to 3, the lower one the same plus 4.
constexpr int32_t RUBBLE_FRAMES[] = {1, 21, 42, 71, 91, 111};

void startGenerator(GameObject& g) {
    startBoss(g, {.hp = 240, .box1 = {45, 12}, .speed = 7, .scale = 98, .turnsSprite = true});
}

void actGenerator(GameObject& g) {
    advanceFrame(g);
    const auto* at = std::ranges::find(RUBBLE_FRAMES, g.frame);
    if (at == std::end(RUBBLE_FRAMES)) return;
    const int32_t picture = static_cast<int32_t>(at - std::begin(RUBBLE_FRAMES)) % 4;
    spawnObject(stage3::SCENERY_PIECE, bossList, px(330), px(163), picture);
    spawnObject(stage3::SCENERY_PIECE, bossList, px(340), px(177), picture + 4);
    if (g.frame == RUBBLE_FRAMES[std::size(RUBBLE_FRAMES) - 1]) g.state = STATE_FINISHED;
}

// A piece rolls left a little faster than the ground; scale 98 keeps it out of the fight.
void startRubble(GameObject& r) {
    const int32_t picture = r.angle;
    startBoss(r, {.hp = 0, .points = 0, .speed = r.y > px(170) ? 20 : 18, .scale = 98, .turnsSprite = true});
    r.animFrame = picture;
    r.baseAngle = r.angle = 512;
}

void actRubble(GameObject& r) {
    moveAlong(r, r.baseAngle);
    r.x -= scrollSpeed;
    advanceFrame(r);
}

void noDeath(GameObject& o) { o.state = STATE_FINISHED; }

}  // namespace

void stage3Tank(GameObject& t) {
    spawnBlock[3] = 10;
    runEnemy(t, startTank, actTank, HUGE_BURST);
}

void stage3Walker(GameObject& w) { runEnemy(w, startWalker, actWalker, walkerDying); }

// The walker's launcher is raised while it stands.
void stage3WalkerLauncher(GameObject& p) {
    plainMount(p);
    p.animFrame = parentOf(p).animFrame == STANDING_CELL ? 1 : 0;
}

void stage3Shell(GameObject& s) { runEnemy(s, startShell, actShell, SMALL_BURST); }

void stage3RubbleGenerator(GameObject& g) { runEnemy(g, startGenerator, actGenerator, noDeath); }

void stage3Rubble(GameObject& r) { runEnemy(r, startRubble, actRubble, noDeath); }

}  // namespace zx

// Stage 5's battleships: they rise from above or below, hold station with three guns that can be
// shot off and launch runners from their sterns, small craft that race off the left edge, wait
// there and come back as the drop-ins of the enemy list, announced by a sign. Sunk, they break in
// two halves.
#include "stages/stage5/stage5.h"

#include "bosses/battleships.h"
#include "bosses/boss_kinds.h"
#include "bosses/boss_steps.h"
#include "bosses/bosses.h"
#include "enemies/enemy_kinds.h"
#include "world/spawn.h"
#include "world/work.h"

namespace zx {

namespace {

void startBattleship(GameObject& s) {
    spawnAttachedAny(stage5::LAUNCHER, bossPartList, 202, 14, 512, &s);
    for (Offset at : {Offset{-138, -42}, Offset{-32, -42}, Offset{55, -47}}) {
        spawnAttached(stage5::BATTLESHIP_GUN, bossList, at.dx, at.dy, 512, &s);
    }
    startBoss(s, {.hp = 9600, .box1 = {221, 38, 11, 6}, .box2 = {15, 10, -222, -6}, .speed = 8, .turnsSprite = true});
    headInFromEdge(s);
}

void actBattleship(GameObject& s) { sailBattleship(s, 3); }

void battleshipDying(GameObject& s) { breakInTwo(s, -130, 127); }

// The launcher sends a cycle of three runners: an upper and a lower bomber's, then a gunner's.
constexpr Work<&GameObject::work0> nextRunner;
constexpr int32_t UPPER_BOMBER_RUNNER = 0;
constexpr int32_t LOWER_BOMBER_RUNNER = 1;

void actLauncher(GameObject& l) {
    if (step(parentOf(l)) != HOLDING || l.frame % 50 != 0) return;
    switch (nextRunner(l)) {
    case UPPER_BOMBER_RUNNER:
        spawnObject(stage5::RUNNER, bossList, l.x, l.y, UPPER_BOMBER_RUNNER);
        break;
    case LOWER_BOMBER_RUNNER:
        spawnObject(stage5::RUNNER, bossList, l.x, l.y, LOWER_BOMBER_RUNNER);
        break;
    default:
        spawnObject(stage5::SECOND_RUNNER, bossList, l.x, l.y, 512);
        break;
    }
    nextRunner(l) = (nextRunner(l) + 1) % 3;
}

// Runners race left, wait beyond the edge and turn into the drop-in. A RUNNER keeps its param,
// which bomber it comes back as.
constexpr Work<&GameObject::work1> waited;  // frames beyond the edge
constexpr Work<&GameObject::work3> returnsAs;
constexpr int32_t RUNNING = 0;
constexpr int32_t WAITING = 1;
constexpr int32_t RETURNING = 2;
constexpr int32_t EDGE = px(-400);

void startRunner(GameObject& r) {
    const int32_t param = r.angle;
    startBoss(r, {.hp = 200, .box1 = circleBox(16), .speed = 20, .turnsSprite = true});
    r.angle = r.baseAngle = 512;
    if (r.kind == stage5::RUNNER) returnsAs(r) = param;
}

void returnAsDropIn(GameObject& r) {
    const bool bomber = r.kind == stage5::RUNNER;
    const int32_t kind = bomber ? stage5::DROP_IN_BOMBER : stage5::DROP_IN_GUNNER;
    const int32_t y = bomber && returnsAs(r) == LOWER_BOMBER_RUNNER ? px(-118) : px(-232);
    spawnObjectHp(kind, enemyList, EDGE, y, 512, r.hp);
    r.state = STATE_FINISHED;
}

void actRunner(GameObject& r) {
    switch (step(r)) {
    case RUNNING:
        speedUpTo(r, 80, 2);
        if (r.x < EDGE) step(r) = WAITING;
        break;
    case WAITING:
        r.speed = 0;
        if (++waited(r) > 80) step(r) = RETURNING;
        break;
    default:
        returnAsDropIn(r);
        return;
    }
    moveAlong(r, r.baseAngle);
    advanceFrame(r);
    if (r.frame % 4 == 0) r.animFrame ^= 1;
}

}  // namespace

void stage5Battleship(GameObject& s) {
    closeBattleshipLane(s);
    runEnemy(s, startBattleship, actBattleship, battleshipDying);
}

void stage5BattleshipGun(GameObject& g) { battleshipGun(g, fireBulletWide, 31); }

void stage5Launcher(GameObject& l) { runMount(l, actLauncher); }

void stage5Runner(GameObject& r) { runEnemy(r, startRunner, actRunner, SMALL_BURST); }

}  // namespace zx

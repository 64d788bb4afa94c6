// Stage 5's battleships: they rise from above or below, hold station with three guns that can be
// shot off and launch runners from their sterns, small craft that race off the left edge, wait
// there and come back as the drop-ins of the enemy list, announced by a sign. Sunk, they break in
// two halves.
#include "stages/stage5/stage5.h"

#include "bosses/battleships.h"
#include "bosses/boss_steps.h"
#include "bosses/bosses.h"
#include "bosses/mounted_guns.h"
#include "world/pressure.h"
#include "world/spawn.h"

namespace zx {

namespace {

void startBattleship(GameObject& s) {
    spawnAttachedAny(5, bossPartList, 202, 14, 512, &s);
    for (Offset at : {Offset{-138, -42}, Offset{-32, -42}, Offset{55, -47}}) {
        spawnAttached(16, bossList, at.dx, at.dy, 512, &s);
    }
    startBoss(s, {.hp = 9600, .box1 = {221, 38, 11, 6}, .box2 = {15, 10, -222, -6}, .speed = 8, .turnsSprite = true});
    headInFromEdge(s);
}

void actBattleship(GameObject& s) { sailBattleship(s, 3); }

void battleshipDying(GameObject& s) { breakInTwo(s, -130, 127); }

// The battleship's guns: their barrels keep to the left half-turn and fire while the ship is there.
constexpr GunArc BATTLESHIP_GUN_ARC{449, 767, 512, 704};

void startBattleshipGun(GameObject& g) {
    startMountedGun(g, {.hp = 640, .points = 0, .box1 = circleBox(11), .turnsSprite = true});
    g.angle = 512;
    setPart(g, 0, 16, 0, 512, {-8, -3});
    setPart(g, 1, 16, 1, 512, CENTRE);
}

void actBattleshipGun(GameObject& g) {
    const bool allowed = aimBarrel(g, BATTLESHIP_GUN_ARC);
    advanceFrame(g);
    if (allowed && g.frame % 320 < 180 && g.frame % firePeriodE(28) == 0) fireAlongBarrel(g, fireBulletWide, 18, 31, 2);
}

// The launcher (attachment kind 5): work0 is the next runner of its cycle of three.
void actLauncher(GameObject& l) {
    if (parentOf(l).work0 != HOLDING || l.frame % 50 != 0) return;
    switch (l.work0) {
    case 0:
        spawnObject(10, bossList, l.x, l.y, 0);
        break;
    case 1:
        spawnObject(10, bossList, l.x, l.y, 1);
        break;
    default:
        spawnObject(11, bossList, l.x, l.y, 512);
        break;
    }
    l.work0 = (l.work0 + 1) % 3;
}

// Runners: step 0 racing left, 1 waiting beyond the edge (work1 its frames), 2 turning into the
// drop-in. Kind 10 keeps its param in work3: 1 comes back as the lower bomber, 0 the upper one.
constexpr int32_t RUNNING = 0;
constexpr int32_t WAITING = 1;
constexpr int32_t EDGE = px(-400);

void startRunner(GameObject& r) {
    const int32_t param = r.angle;
    startBoss(r, {.hp = 200, .box1 = circleBox(16), .speed = 20, .turnsSprite = true});
    r.angle = r.baseAngle = 512;
    if (r.kind == 10) r.work3 = param;
}

void returnAsDropIn(GameObject& r) {
    const int32_t kind = r.kind == 10 ? 16 : 17;
    const int32_t y = r.kind == 10 && r.work3 == 1 ? px(-118) : px(-232);
    spawnObjectHp(kind, enemyList, EDGE, y, 512, r.hp);
    r.state = STATE_FINISHED;
}

void actRunner(GameObject& r) {
    switch (r.work0) {
    case RUNNING:
        speedUpTo(r, 80, 2);
        if (r.x < EDGE) r.work0 = WAITING;
        break;
    case WAITING:
        r.speed = 0;
        if (++r.work1 > 80) r.work0 = 2;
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
    if (s.y < px(1)) spawnBlock[0] = 20;
    if (s.y > 0) spawnBlock[2] = 20;
    runEnemy(s, startBattleship, actBattleship, battleshipDying);
}

void stage5BattleshipGun(GameObject& g) {
    rideParent(g);
    runEnemy(g, startBattleshipGun, actBattleshipGun, SMALL_BURST);
}

void stage5Launcher(GameObject& l) { runMount(l, actLauncher); }

void stage5Runner(GameObject& r) { runEnemy(r, startRunner, actRunner, SMALL_BURST); }

}  // namespace zx

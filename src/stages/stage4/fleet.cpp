// Stage 4's large ships of the boss list: battleships that come in from the top or the bottom edge,
// hold station with their guns and break in two when sunk; transports that fade in, drift and drop
// pods; and the drop pods that turn into homing craft.
#include "stages/stage4/stage4.h"

#include "bosses/battleships.h"
#include "bosses/boss_kinds.h"
#include "bosses/boss_steps.h"
#include "bosses/bosses.h"
#include "enemies/enemy_kinds.h"
#include "player/carriers.h"
#include "stage/timeline.h"
#include "world/bullet_kinds.h"
#include "world/pressure.h"
#include "world/spawn.h"
#include "world/work.h"

#include <array>

namespace zx {

namespace {

bool carrierOnField() { return carrierPresence > 0; }

void startBattleship(GameObject& s) {
    spawnAttachedAny(stage4::BATTLESHIP_UPPER_MOUNT, bossPartList, 105, -82, 512, &s);
    spawnAttachedAny(stage4::BATTLESHIP_LOWER_MOUNT, bossPartList, 71, 36, 512, &s);
    const int32_t gun = s.angle == 512 ? stage4::ROTARY_GUN : stage4::AIMED_BATTERY;
    spawnAttachedAny(gun, bossPartList, 120, -19, 512, &s);
    spawnAttached(stage4::BATTLESHIP_GUN, bossList, -48, -43, 512, &s);
    spawnAttached(stage4::BATTLESHIP_GUN, bossList, -5, -53, 512, &s);
    startBoss(s, {.hp = 9600, .box1 = {201, 39, 23, 16}, .box2 = {96, 53, 74, 8}, .speed = 8, .turnsSprite = true});
    headInFromEdge(s);
}

void dropSmallPods(GameObject& s) {
    if (s.y >= 0 || step(s) != HOLDING || s.frame % 240 < 141) return;
    const int32_t beat = s.frame % firePeriodA(44);
    if (beat != 0 && beat != 8) return;
    const Offset hatch = beat == 0 ? Offset{32, 55} : Offset{96, 55};
    spawnObject(stage4::SMALL_DROP_POD, bossList, pointX(s, hatch), pointY(s, hatch), 512);
}

void actBattleship(GameObject& s) {
    sailBattleship(s, 2);
    dropSmallPods(s);
}

void battleshipDying(GameObject& s) { breakInTwo(s, -118, 123); }

// The rotary gun keeps the spin of the moment.
constexpr Work<&GameObject::work0> spin;

// The rotary gun's spin by its frame in a cycle of 480.
int32_t rotarySpin(int32_t beat) {
    struct Span {
        int32_t below, spin;
    };
    constexpr std::array<Span, 6> SPANS = {{{40, 28}, {120, 56}, {160, 28}, {200, -28}, {280, -56}, {320, -28}}};
    for (const Span& s : SPANS) {
        if (beat < s.below) return s.spin;
    }
    return 0;
}

// The transport's steps: coming in while it fades in, drifting, waiting, leaving.
constexpr int32_t FADING_IN = 0;
constexpr int32_t DRIFTING = 1;
constexpr int32_t WAITING = 2;
constexpr int32_t DEPARTING = 3;
constexpr Work<&GameObject::work1> deckMounted;  // 1 once its deck is mounted

void startTransport(GameObject& t) {
    startBoss(t, {.hp = 4400, .box1 = {125, 14, 19, 18}, .box2 = {89, 27, 39, 3}, .speed = 40, .scale = 50,
                  .turnsSprite = true});
    t.angle = t.baseAngle = 512;
}

void transportStep(GameObject& t) {
    switch (step(t)) {
    case FADING_IN:
        if (t.frame % 2 == 0 && t.scale < 100 && ++t.scale == 100 && deckMounted(t) == 0) {
            t.animFrame = 1;
            deckMounted(t) = 1;
            spawnAttachedAny(stage4::TRANSPORT_MOUNT, bossPartList, 34, 19, 512, &t);
        }
        if (t.frame % 4 == 0 && --t.speed < -2) {
            t.speed = -2;
            step(t) = DRIFTING;
        }
        break;
    case DRIFTING:
        if (t.x > px(160) && t.speed < 0) ++t.speed;
        if (t.frame > 640 || carrierOnField()) step(t) = WAITING;
        break;
    case WAITING:
        if (t.frame > 720 || carrierOnField()) step(t) = DEPARTING;
        break;
    default:
        if (t.frame % 2 == 0 && t.speed < 40) ++t.speed;
        break;
    }
}

void actTransport(GameObject& t) {
    transportStep(t);
    moveAlong(t, t.baseAngle);
    advanceFrame(t);
    if (step(t) != DRIFTING || t.scale != 100) return;
    if (t.frame % firePeriodA(120) == 0) fireBulletFrom(enemyBulletList, -118, 9, 0, 512, LASER_EMITTER, &t);
    if (t.frame % 190 > 60 && t.frame % firePeriodA(40) == 0) {
        spawnObject(stage4::DROP_POD, bossList, pointX(t, {28, 24}), pointY(t, {28, 24}), 512);
    }
}

// A drop pod falls, slowing, and becomes the enemy it carries with its own hit points.
struct DropPod {
    int32_t hp, speed, slowEvery, becomes;
};
constexpr DropPod LARGE_POD{160, 12, 2, stage4::POD_MISSILE};
constexpr DropPod SMALL_POD{30, 30, 1, SEEKER};

void runDropPod(GameObject& o, const DropPod& pod) {
    auto start = [&pod](GameObject& d) {
        startBoss(d, {.hp = pod.hp, .box1 = circleBox(16), .speed = pod.speed, .turnsSprite = true});
        d.angle = 512;
        d.baseAngle = 256;
    };
    auto act = [&pod](GameObject& d) {
        if (d.frame % pod.slowEvery == 0 && --d.speed < 0) {
            spawnObjectHp(pod.becomes, enemyList, d.x, d.y, 512, d.hp);
            d.state = STATE_FINISHED;
            return;
        }
        moveAlong(d, d.baseAngle);
        advanceFrame(d);
        animateOnFrame(d, 4, 2);
    };
    runEnemy(o, start, act, SMALL_BURST);
}

}  // namespace

void stage4Battleship(GameObject& s) {
    closeBattleshipLane(s);
    runEnemy(s, startBattleship, actBattleship, battleshipDying);
}

void stage4BattleshipGun(GameObject& g) { battleshipGun(g, fireBullet, 30); }

// Rotary gun: it spins one way and the other in a cycle, firing a turning cross as it spins.
void stage4RotaryGun(GameObject& p) {
    runMount(p, [](GameObject& g) {
        if (g.frame % 2 == 0) spin(g) = rotarySpin(g.frame % 480);
        if (spin(g) == 0 || g.frame % firePeriodA(12) != 0) return;
        g.angle = wrapAngle(g.angle + spin(g));
        struct Arm {
            int32_t dx, dy, turn;
        };
        for (const Arm& a : {Arm{-20, 0, 0}, Arm{20, 0, -512}, Arm{0, -20, 256}, Arm{0, 20, -256}}) {
            fireFromPoint(g, a.dx, a.dy, 20, g.angle + a.turn, BLUE_BOLT);
        }
    });
}

// Aimed battery: it follows the ship and fires three fans of three for a while in every 360 frames.
void stage4AimedBattery(GameObject& p) {
    runMount(p, [](GameObject& g) {
        turnToShip(g, 4);
        if (g.frame % 360 <= 200 || g.frame % firePeriodA(40) != 0) return;
        for (int32_t d : {88, 96, 104}) fireFromPoint(g, -14, -16, 18, g.angle + d, BOLT);
        for (int32_t d : {-12, 0, 12}) fireFromPoint(g, -16, 0, 20, g.angle + d, BOLT);
        for (int32_t d : {-104, -96, -88}) fireFromPoint(g, -14, 16, 18, g.angle + d, BOLT);
    });
}

void stage4Transport(GameObject& t) {
    if (t.y < px(-80)) {
        spawnBlock[0] = 10;
    } else if (t.y <= px(80)) {
        spawnBlock[1] = 10;
    } else {
        spawnBlock[2] = 10;
    }
    runEnemy(t, startTransport, actTransport, [](GameObject& d) {
        d.y += ONE_PIXEL / 2;
        ++d.phase;
        if (d.phase % 4 == 1) burstNear(d.x, d.y, 157, 46, SCATTER_BURST);
        if (d.phase > 20) {
            burstAt(d.x, d.y, HUGE_BURST);
            d.state = STATE_FINISHED;
        }
    });
}

void stage4DropPod(GameObject& d) { runDropPod(d, LARGE_POD); }
void smallDropPod(GameObject& d) { runDropPod(d, SMALL_POD); }

}  // namespace zx

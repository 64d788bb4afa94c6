// Spawners, drop points and small drop-ins: kinds that exist to create others, and the small things
// they release. Everything released goes through spawnObject, so nothing comes once the stage is over.
#include "effects/markers.h"
#include "enemies/enemy_behaviours.h"
#include "enemies/enemy_kinds.h"
#include "player/carriers.h"
#include "player/ship.h"
#include "stage/timeline.h"
#include "world/behaviour.h"
#include "world/bullet_kinds.h"
#include "world/pressure.h"
#include "world/random.h"

#include <algorithm>
#include <array>

namespace zx {

namespace {

constexpr Work<&GameObject::work1> circlingTurn;  // circling launcher
constexpr Work<&GameObject::work2> groundDrift;   // circling launcher: the drift it sheds
constexpr Work<&GameObject::work4> lean;          // circling launcher: toward the ship's height, 0..30
constexpr Work<&GameObject::work5> heldLane;      // circling launcher: the lane it holds shut
constexpr Work<&GameObject::work1> sideRate;      // gunner, falling bomb, rock: the sideways rate

// Invisible and out of reach: at scale 10 they can neither be shot nor touch the ship. Their work
// is done on their first active updates, and then they vanish without a trace.
constexpr EnemyStart SPAWNER{.hp = 240, .radius = 64, .speed = 30, .scale = 10};

void runSpawner(GameObject& e, void (*program)(GameObject&)) {
    runEnemy(e, [](GameObject& s) { startEnemy(s, SPAWNER); }, program, [](GameObject& d) { deathOver(d); });
}

struct Member {
    int32_t kind, dx, dy;
};
using Formation = std::array<Member, 3>;
constexpr Formation WEAVER_V{{{SPAWNED_WEAVER, 0, 0}, {SPAWNED_WEAVER, 40, -120}, {SPAWNED_WEAVER, 40, 120}}};
constexpr Formation HOMING_V{
    {{stage1::HOMING_CRAFT, 0, 0}, {stage1::HOMING_CRAFT, 80, -150}, {stage1::HOMING_CRAFT, 80, 150}}};

void formationSpawnerAct(GameObject& e) {
    for (const Member& m : e.baseAngle > 0 ? HOMING_V : WEAVER_V) releaseEnemy(e, m.kind, m.dx, m.dy, e.baseAngle);
    beginDeath(e);
}

// Streams release on every eighth frame; the frame counter tells how many have gone.
constexpr int32_t STREAM_GAP = 8;

bool streamReleases(GameObject& e) {
    advanceFrame(e);
    return e.frame % STREAM_GAP == 0;
}

void loopStreamAct(GameObject& e) {
    if (!streamReleases(e)) return;
    releaseEnemy(e, stage2::LOOPING_FIGHTER, 0, 0, e.baseAngle);
    if (e.frame / STREAM_GAP >= 16) beginDeath(e);
}

// Headings of the swooping fighters, for a spawner below the middle and above it.
constexpr std::array<int32_t, 4> FAN_BELOW{640, 704, 768, 832};
constexpr std::array<int32_t, 4> FAN_ABOVE{192, 256, 320, 384};
constexpr std::array<int32_t, 2> PAIR_BELOW{672, 640};
constexpr std::array<int32_t, 2> PAIR_ABOVE{352, 384};

// Param 0: five fans of four; any other: ten single fighters on alternating headings.
void swoopStreamAct(GameObject& e) {
    if (!streamReleases(e)) return;
    int32_t released = e.frame / STREAM_GAP;
    bool above = e.y < 0;
    if (e.baseAngle == 0) {
        for (int32_t heading : above ? FAN_ABOVE : FAN_BELOW) releaseEnemy(e, SWOOPING_FIGHTER, 0, 0, heading);
    } else {
        releaseEnemy(e, SWOOPING_FIGHTER, 0, 0, (above ? PAIR_ABOVE : PAIR_BELOW)[(released - 1) % 2]);
    }
    if (released >= (e.baseAngle == 0 ? 5 : 10)) beginDeath(e);
}

constexpr int32_t BRAKING = 0;
constexpr int32_t CIRCLING = 1;
constexpr int32_t LEAVING = 2;

// Circles the field launching fighters while it holds its lane (1..3) shut, shedding its drift with
// the ground and leaning toward the ship's height.
void circlingLauncherAct(GameObject& e) {
    switch (step(e)) {
    case BRAKING:
        brakeTowardShip(e);
        break;
    case CIRCLING:
        speedUpTo(e, 20, 4);
        groundDrift(e) = std::max(groundDrift(e) - 8, 0);
        e.baseAngle = wrapAngle(e.baseAngle + circlingTurn(e));
        if (e.frame > 640) step(e) = LEAVING;
        break;
    default:
        speedUpTo(e, 60, 4);
        e.baseAngle = turnToward(biasedHeading(headingToShip(e), 3), e.baseAngle, 16);
        break;
    }
    int32_t sine = sinTable[e.baseAngle];
    bool towardShip = (sine > 0 && ship().y > e.y) || (sine < 0 && ship().y < e.y);
    lean(e) = towardShip ? std::min(lean(e) + 1, 30) : std::max(lean(e) - 1, 0);
    e.vx = cosTable[e.baseAngle] * e.speed;
    e.vy = (lean(e) + 30) * e.speed / 30 * sine;
    e.x += e.vx - groundDrift(e);
    e.y += e.vy;
    advanceFrame(e);
    animateOnFrame(e, 4, 4);
    if (step(e) == CIRCLING && e.frame % 80 >= 40 && firesNow(e, firePeriodA(16), 0))
        releaseEnemy(e, stage6::FADING_FIGHTER, 0, 0, 512);
}

// Stage-5 drop-ins come only while no weapon carrier is about, keep the hp of the runner that made
// them, fly in from the left and announce themselves with a sign at the left edge.
void startDropIn(GameObject& e, const EnemyStart& s) {
    if (carrierPresence > 0) {
        e.state = STATE_FINISHED;
        return;
    }
    startEnemy(e, s);
    e.baseAngle = 0;
    spawnSign(px(-258), e.y + px(2), BLINKING_ARROW);
}

// The drop-ins' steps.
constexpr int32_t ARRIVING = 0;
constexpr int32_t DEPARTING = 1;

constexpr EnemyStart DROP_IN{.timer = 30, .points = 320, .keepsHp = true};

// Slows while it comes in, then speeds off once past the middle (arriving, then leaving),
// dropping bombs all the way.
void bomberAct(GameObject& e) {
    if (step(e) == ARRIVING) {
        slowDownTo(e, 15, 8);
        if (e.x > 0) step(e) = DEPARTING;
    } else {
        speedUpTo(e, 50, 4);
    }
    moveAlong(e, e.baseAngle);
    advanceFrame(e);
    animateOnFrame(e, 3, 2);
    if (firesNow(e, firePeriodA(48), 0)) releaseEnemy(e, stage5::FALLING_BOMB, 15, 5, 512);
}

// Dives toward the ship's height at a rate fixed at the start, brakes past x = 80, and sprays a fan
// from both guns while it hangs nearly still before flying back left (arriving, then departing).
void sweepingGunnerAct(GameObject& e) {
    if (step(e) == ARRIVING) {
        if (e.x > px(80)) step(e) = DEPARTING;
    } else if (e.frame % 2 == 0) {
        slowDownTo(e, -40);
    }
    moveBy(e, 127 * e.speed, 127 * sideRate(e));
    advanceFrame(e);
    if (e.frame % 4 == 0) {
        if (step(e) == ARRIVING) {
            e.animFrame = (e.animFrame + 1) % 2;
        } else {
            e.animFrame = e.animFrame == 5 ? 6 : 5;
        }
    }
    if (e.speed > -10 && e.speed < 10 && e.animFrame >= 5 && firesNow(e, firePeriodA(12), 0)) {
        struct Muzzle {
            int32_t dy, heading, kind;
        };
        static constexpr Muzzle SPRAY[] = {{-10, 352, NEEDLE}, {-10, 432, NEEDLE}, {-10, 512, BOLT},
                                           {10, 512, BOLT},    {10, 592, NEEDLE},  {10, 672, NEEDLE}};
        for (const Muzzle& m : SPRAY) fireBulletWide(enemyBulletList, e.x, e.y + px(m.dy), 30, m.heading, m.kind, 0);
    }
}

// Grows in tilting, then drifts right at its side rate while it falls ever faster.
void fallingBombAct(GameObject& e) {
    e.scale = std::min(e.scale + 10, 100);
    e.angle = std::min(e.angle + 1, 128);
    if (e.scale == 100) {
        if (e.frame % 2 == 0) --e.speed;
        moveBy(e, 127 * sideRate(e), -127 * e.speed);
    }
    advanceFrame(e);
    e.animFrame = 0;
}

// Thrown up, then falling, sideways at its side rate along its heading, and left with the ground at
// twice its pace.
void rockAct(GameObject& e) {
    e.scale = std::min(e.scale + 20, 100);
    e.speed -= 2;
    moveBy(e, cosTable[e.baseAngle] * sideRate(e), -127 * e.speed);
    e.x -= 2 * scrollSpeed;
    advanceFrame(e);
    animateOnFrame(e, 3, 4);
}

}  // namespace

// Gone in the pass it arrives in, having called for the carrier its param names.
void carrierDropPoint(GameObject& e) {
    e.state = STATE_FINISHED;
    callCarrier(e.x, e.y, e.angle);
}

void formationSpawner(GameObject& e) { runSpawner(e, formationSpawnerAct); }
void loopStreamSpawner(GameObject& e) { runSpawner(e, loopStreamAct); }
void swoopStreamSpawner(GameObject& e) { runSpawner(e, swoopStreamAct); }

void circlingLauncher(GameObject& e) {
    int32_t lane = e.state == STATE_NEW ? e.angle : heldLane(e);
    if (lane >= 1 && lane <= 4) spawnBlock[lane - 1] = 10;
    runEnemy(
        e,
        [](GameObject& f) {
            startEnemy(f, {.hp = 720, .radius = 30, .speed = 80});
            heldLane(f) = f.baseAngle;
            f.baseAngle = 512;
            circlingTurn(f) = f.y <= 0 ? -6 : 6;
            groundDrift(f) = ONE_PIXEL;
            lean(f) = 0;
        },
        circlingLauncherAct, LARGE_SPARK_BURST);
}

void dropInBomber(GameObject& e) {
    pinMultiplier(e);
    runEnemy(
        e,
        [](GameObject& f) {
            startDropIn(f, DROP_IN);
            if (f.state != STATE_ACTIVE) return;
            setHitBox(f, {15, 15, 13, -6});
            f.speed = 20;
        },
        bomberAct, SMALL_BURST);
}

void dropInGunner(GameObject& e) {
    pinMultiplier(e);
    runEnemy(
        e,
        [](GameObject& f) {
            startDropIn(f, DROP_IN);
            if (f.state != STATE_ACTIVE) return;
            setHitBox(f, {14, 24, -9, 0});
            f.speed = 40;
            sideRate(f) = (ship().y - f.y) / px(30);
        },
        sweepingGunnerAct, SMALL_BURST);
}

void fallingBomb(GameObject& e) {
    runEnemy(
        e,
        [](GameObject& f) {
            startEnemy(f, {.hp = 0, .radius = 4, .speed = 0, .scale = 0, .points = 120, .turnsSprite = true});
            f.baseAngle = 0;
            f.angle = 0;
            sideRate(f) = 2;
        },
        fallingBombAct, SMALL_BURST);
}

void rock(GameObject& e) {
    runEnemy(
        e,
        [](GameObject& f) {
            startEnemy(f, {.hp = 30, .radius = 19, .scale = 10});
            int32_t r = rand();
            f.speed = f.baseAngle == 1 ? r % 40 + 40 : r % 100 + 60;
            sideRate(f) = rand() % 80;
            f.baseAngle = rand() % 2 != 0 ? 0 : 512;
        },
        rockAct, SMALL_BURST);
}

}  // namespace zx

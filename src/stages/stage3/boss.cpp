// Stage 3's boss: a wide flying fortress that comes down from the top and cycles through five
// attack modes of 300 frames each. It launches craft from four hatches (modes 1, 3 and 4), swings
// its centre gun (mode 2), sweeps its side guns, and charges a downward beam (mode 5). It publishes
// its position in spawnBlock[0] and [1] every update: the hatch releases and the beam follow it.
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

// The body: its steps, its attack mode, and the beam's run.
constexpr Work<&GameObject::work4> beamTime;     // frames the beam has run at full charge
constexpr Work<&GameObject::work5> beamRunning;  // 1 from the beam's start to its end
constexpr Work<&GameObject::work6> mode;

// The attack modes, 300 frames each, in this order.
constexpr int32_t LAUNCHING_LOW = 1;
constexpr int32_t SWINGING = 2;
constexpr int32_t LAUNCHING_HIGH = 3;
constexpr int32_t SWEEPING = 4;
constexpr int32_t BEAMING = 5;
constexpr int32_t MODE_FRAMES = 300;

constexpr int32_t ENTERING = 0;
constexpr int32_t CRUISING = 1;

// The beam: it starts every 200 frames of the beaming mode, fires once the lamp is at full charge.
constexpr int32_t BEAM_PERIOD = 200;
constexpr int32_t FULL_CHARGE = 3;
constexpr Offset BEAM_MUZZLE{-11, 94};

// Where the body heads in each mode, relative to the ship where it says so (x), clamped into the
// field.
struct ModeTarget {
    bool followsShip;
    int32_t dx, y;
};
constexpr ModeTarget MODE_TARGETS[] = {
    {}, {true, 240, -220}, {false, 300, 0}, {true, 120, 220}, {false, 300, 0}, {true, 0, -220},
};

void startBody(GameObject& b) {
    stagePhase = PHASE_BOSS;
    startBoss(b, {.hp = bossMaxHp[3], .box1 = {206, 25, -15, -3}, .box2 = {127, 42, -14, -3}, .speed = 20,
                  .turnsSprite = true});
    b.angle = 512;
    b.baseAngle = 256;
    setPart(b, 0, 1, 0, 512, {-121, 34});
    setPart(b, 1, 1, 4, 512, {124, 34});
    setPart(b, 2, 10, 0, 512, {-120, -51});
    setPart(b, 3, 10, 4, 512, {125, -51});
    spawnAttachedAny(stage3::CENTRE_GUN, bossPartList, 2, -12, 512, &b);
    spawnAttachedAny(stage3::SIDE_GUN, bossPartList, -98, -11, 512, &b);
    spawnAttachedAny(stage3::SIDE_GUN, bossPartList, 106, -11, 512, &b);
    spawnAttachedAny(stage3::CHARGE_LAMP, bossPartList, -11, 54, 512, &b);
    spawnAttachedAny(stage3::HATCH, bossPartList, -122, 35, 512, &b);
    spawnAttachedAny(stage3::HATCH + 1, bossPartList, 125, 35, 512, &b);
    spawnAttachedAny(stage3::HATCH + 2, bossPartList, -121, -51, 512, &b);
    spawnAttachedAny(stage3::HATCH + 3, bossPartList, 126, -51, 512, &b);
    bossCharge = 0;
}

void steer(GameObject& b) {
    const ModeTarget& t = MODE_TARGETS[mode(b)];
    const int32_t tx = std::clamp((t.followsShip ? ship().x : 0) + px(t.dx), px(-300), px(300));
    const int32_t ty = std::clamp(px(t.y), px(-220), px(220));
    if (b.frame % 2 == 0) approach(b.speed, distanceTo(b, tx, ty) / 22 + 8);
    b.baseAngle = turnToward(angleTo(b.x, b.y, tx, ty), b.baseAngle, 8);
}

// The beam charges the lamp one level every 16 frames, fires for 80 frames once it is full, and
// drains one level every 8 frames between beams. A beam started this frame charges from the next,
// so the first shot comes at least 48 frames after its start.
void beam(GameObject& b) {
    if (beamRunning(b) == 1) {
        if (b.frame % 16 == 0 && bossCharge < FULL_CHARGE) ++bossCharge;
        if (bossCharge == FULL_CHARGE) {
            ++beamTime(b);
            if (beamTime(b) >= 5 && beamTime(b) <= 85 && b.frame % 4 == 0) {
                fireBulletWide(enemyBulletList, pointX(b, BEAM_MUZZLE), pointY(b, BEAM_MUZZLE), 84, 256,
                               stage3::COLUMN_BEAM, 0);
            }
            if (beamTime(b) > 89) beamRunning(b) = 0;
        }
    } else {
        beamTime(b) = 0;
        if (b.frame % 8 == 0 && bossCharge > 0) --bossCharge;
    }
    if (mode(b) == BEAMING && b.frame % BEAM_PERIOD == 0) beamRunning(b) = 1;
}

void actBody(GameObject& b) {
    if (step(b) == ENTERING) {
        b.speed = 0;
        step(b) = CRUISING;
        mode(b) = LAUNCHING_LOW;
    } else {
        steer(b);
    }
    moveAlong(b, b.baseAngle);
    advanceFrame(b);
    if (b.frame % MODE_FRAMES == 0) mode(b) = mode(b) % BEAMING + 1;
    beam(b);
}

void bodyDying(GameObject& b) {
    if (bodyDeath(b, {{-128, 0}, {128, 0}}, {{-128, 0}, CENTRE, {128, 0}})) b.state = STATE_FINISHED;
}

// The hatches: the first two below, the other two above, each pair left then right. Each shows its
// door on the body's sub-sprite of the same order.
constexpr Work<&GameObject::work4> openTime;   // frames the door has stood open
constexpr Work<&GameObject::work5> launching;  // 1 from a launch until the door starts to close

int32_t hatchOrder(const GameObject& h) { return h.kind - stage3::HATCH; }
bool lowerHatch(const GameObject& h) { return hatchOrder(h) < 2; }
bool rightHatch(const GameObject& h) { return hatchOrder(h) % 2 == 1; }

bool hatchLaunches(const GameObject& h, int32_t bodyMode) {
    if (lowerHatch(h)) {
        return (bodyMode == LAUNCHING_LOW && h.frame % 60 == 0) || (bodyMode == SWEEPING && h.frame % 120 == 0);
    }
    return bodyMode == LAUNCHING_HIGH && h.frame % 60 == 0;
}

// The door opens over three steps, stays open 20 frames after the launch and closes again.
void swingDoor(GameObject& h) {
    const bool moves = h.frame % 6 != 0;
    if (launching(h) == 1) {
        if (h.animFrame < 3) {
            if (moves) ++h.animFrame;
        } else if (++openTime(h) > 20) {
            launching(h) = 0;
        }
    } else {
        openTime(h) = 0;
        if (moves && h.animFrame > 0) --h.animFrame;
    }
}

void actHatch(GameObject& h) {
    if (hatchLaunches(h, mode(parentOf(h)))) {
        launching(h) = 1;
        spawnObject(lowerHatch(h) ? stage3::HATCH_RELEASE : stage3::SECOND_HATCH_RELEASE, bossList, h.x, h.y,
                    rightHatch(h) ? 1 : 0);
    }
    swingDoor(h);
    if (GameObject* body = liveParent(h)) body->partFrame[hatchOrder(h)] = h.animFrame + (rightHatch(h) ? 4 : 0);
}

// The centre gun swings through +-256 around its aim in mode 2 and fires steadily; otherwise it
// settles back onto the ship and fires in the last part of every 360 frames.
constexpr Work<&GameObject::work3> swing;      // off its aim
constexpr Work<&GameObject::work4> swingStep;  // a frame
constexpr int32_t GUN_SWING = 256;

void actCentreGun(GameObject& g) {
    g.baseAngle = turnToward(aimFrom(g.x, g.y), g.baseAngle, 4);
    g.angle = wrapAngle(g.baseAngle + swing(g));
    bool fires;
    if (mode(parentOf(g)) == SWINGING) {
        swing(g) += swingStep(g);
        if (swing(g) >= GUN_SWING || swing(g) <= -GUN_SWING) swingStep(g) = -swingStep(g);
        fires = g.frame % firePeriodA(12) == 0;
    } else {
        swing(g) -= std::clamp(swing(g), -4, 4);
        fires = g.frame % 360 > 200 && g.frame % firePeriodA(24) == 0;
    }
    if (!fires) return;
    for (Offset at : {Offset{-14, -16}, Offset{-16, 0}, Offset{-14, 16}}) {
        fireBulletWide(enemyBulletList, rotateOffsetX(g.x, at.dx, at.dy, g.angle),
                       rotateOffsetY(g.y, at.dx, at.dy, g.angle), 24, g.angle, BOLT, 0);
    }
}

// A side gun's salvo: five pairs on the frames between multiples of 6, each pair faster.
constexpr Work<&GameObject::work3> pairSpeed;
constexpr Work<&GameObject::work5> salvo;  // 1 while a salvo fires

void actSideGun(GameObject& g) {
    g.angle = turnToward(aimFrom(g.x, g.y), g.angle, 4);
    const GameObject& body = parentOf(g);
    const int32_t m = mode(body);
    const bool slowSalvos = m == LAUNCHING_LOW || m == SWEEPING || m == BEAMING;
    if (m == SWINGING ? g.frame % firePeriodA(60) == 0
                      : slowSalvos && g.frame % 400 > 160 && g.frame % firePeriodA(120) == 0) {
        salvo(g) = 1;
        pairSpeed(g) = 16;
    }
    if (salvo(g) != 1 || g.frame % 6 == 0) return;
    for (Offset at : {Offset{-4, -6}, Offset{-4, 6}}) {
        fireBulletFlatWide(enemyBulletList, rotateOffsetX(g.x, at.dx, at.dy, g.angle),
                           rotateOffsetY(g.y, at.dx, at.dy, g.angle), pairSpeed(g), g.angle, BOLT, 0);
    }
    pairSpeed(g) += 6;
    if (pairSpeed(g) > 40) salvo(g) = 0;
}

// Where a hatch release rides on the body, by its kind and the side in its creation angle.
constexpr Offset RELEASE_OFFSETS[2][2] = {{{-123, 29}, {121, 29}}, {{-106, -51}, {106, -51}}};
constexpr Work<&GameObject::work1> rideX;  // off the body's published position
constexpr Work<&GameObject::work2> rideY;

}  // namespace

void stage3Body(GameObject& b) {
    runEnemy(b, startBody, actBody, bodyDying);
    spawnBlock[0] = b.x;
    spawnBlock[1] = b.y;
}

// The centre gun swings by 6 a frame.
void stage3CentreGun(GameObject& p) {
    const bool fresh = p.state == STATE_NEW;
    runMount(p, actCentreGun);
    if (fresh) swingStep(p) = 6;
}

void stage3SideGun(GameObject& p) { runMount(p, actSideGun); }

void stage3Hatch(GameObject& p) { runMount(p, actHatch); }

// The lamp under the body shows the beam's charge; it goes out with the body's last hit point.
void stage3ChargeLamp(GameObject& p) {
    if (p.state == STATE_NEW) {
        startPlainMount(p);
        p.speed = 0;
        p.angle = 512;
    }
    if (parentOf(p).hp <= 0) {
        p.state = STATE_FINISHED;
        return;
    }
    if (p.state == STATE_ACTIVE && startDelayOver(p)) {
        followParent(p);
        p.angle = 512;
        p.animFrame = bossCharge;
    }
}

// A hatch release rides the body's published position, opens and after 20 frames turns into the
// craft it carries: the lower hatches' bombers, the upper ones' pods.
void stage3HatchRelease(GameObject& r) {
    switch (r.state) {
    case STATE_NEW: {
        const Offset at = RELEASE_OFFSETS[r.kind - stage3::HATCH_RELEASE][r.angle == 1 ? 1 : 0];
        startBoss(r, {.hp = 0, .points = 0, .scale = 98, .turnsSprite = true});
        r.angle = 512;
        rideX(r) = px(at.dx);
        rideY(r) = px(at.dy);
        break;
    }
    case STATE_ACTIVE:
        r.x = spawnBlock[0] + rideX(r);
        r.y = spawnBlock[1] + rideY(r);
        if (!startDelayOver(r)) break;
        advanceFrame(r);
        animateOnFrame(r, 4, 4);
        if (r.frame >= 20) {
            spawnObject(r.kind == stage3::HATCH_RELEASE ? stage3::DROPPING_BOMB : stage3::RISING_POD, enemyList,
                        r.x, r.y, 512);
            r.state = STATE_FINISHED;
        }
        break;
    case STATE_DYING:
        r.state = STATE_FINISHED;
        break;
    default:
        break;
    }
}

}  // namespace zx

// Stage 3's boss: a wide flying fortress that comes down from the top and cycles through five
// attack modes of 300 frames each. It launches craft from four hatches (modes 1, 3 and 4), swings
// its centre gun (mode 2), sweeps its side guns, and charges a downward beam (mode 5). It publishes
// its position in spawnBlock[0] and [1] every update: the hatch releases and the beam follow it.
#include "stages/stage3/stage3.h"

#include "bosses/boss_steps.h"
#include "bosses/bosses.h"
#include "world/game_values.h"
#include "world/pressure.h"
#include "world/spawn.h"

#include <algorithm>

namespace zx {

namespace {

// The body's attack modes (work6), 300 frames each, in this order.
constexpr int32_t LAUNCHING_LOW = 1;
constexpr int32_t SWINGING = 2;
constexpr int32_t LAUNCHING_HIGH = 3;
constexpr int32_t SWEEPING = 4;
constexpr int32_t BEAMING = 5;
constexpr int32_t MODE_FRAMES = 300;

constexpr int32_t ENTERING = 0;
constexpr int32_t CRUISING = 1;

// The beam: it starts every 200 frames of mode 5, fires once the lamp is at full charge.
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

int32_t mode(const GameObject& body) { return body.work6; }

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
    spawnAttachedAny(1, bossPartList, 2, -12, 512, &b);
    spawnAttachedAny(2, bossPartList, -98, -11, 512, &b);
    spawnAttachedAny(2, bossPartList, 106, -11, 512, &b);
    spawnAttachedAny(3, bossPartList, -11, 54, 512, &b);
    spawnAttachedAny(13, bossPartList, -122, 35, 512, &b);
    spawnAttachedAny(14, bossPartList, 125, 35, 512, &b);
    spawnAttachedAny(15, bossPartList, -121, -51, 512, &b);
    spawnAttachedAny(16, bossPartList, 126, -51, 512, &b);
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
    if (b.work5 == 1) {
        if (b.frame % 16 == 0 && bossCharge < FULL_CHARGE) ++bossCharge;
        if (bossCharge == FULL_CHARGE) {
            ++b.work4;
            if (b.work4 >= 5 && b.work4 <= 85 && b.frame % 4 == 0) {
                fireBulletWide(enemyBulletList, pointX(b, BEAM_MUZZLE), pointY(b, BEAM_MUZZLE), 84, 256, 35, 0);
            }
            if (b.work4 > 89) b.work5 = 0;
        }
    } else {
        b.work4 = 0;
        if (b.frame % 8 == 0 && bossCharge > 0) --bossCharge;
    }
    if (mode(b) == BEAMING && b.frame % BEAM_PERIOD == 0) b.work5 = 1;
}

void actBody(GameObject& b) {
    if (b.work0 == ENTERING) {
        b.speed = 0;
        b.work0 = CRUISING;
        b.work1 = 0;
        b.work6 = LAUNCHING_LOW;
    } else {
        steer(b);
    }
    moveAlong(b, b.baseAngle);
    advanceFrame(b);
    if (b.frame % MODE_FRAMES == 0) b.work6 = b.work6 % BEAMING + 1;
    beam(b);
}

void bodyDying(GameObject& b) {
    if (bodyDeath(b, {{-128, 0}, {128, 0}}, {{-128, 0}, CENTRE, {128, 0}})) b.state = STATE_FINISHED;
}

// The hatches: kinds 13 and 14 below, 15 and 16 above; the odd kinds on the left. Each shows its
// door on the body's sub-sprite of the same order.
bool rightHatch(const GameObject& h) { return h.kind % 2 == 0; }

bool hatchLaunches(const GameObject& h, int32_t bodyMode) {
    if (h.kind <= 14) {
        return (bodyMode == LAUNCHING_LOW && h.frame % 60 == 0) || (bodyMode == SWEEPING && h.frame % 120 == 0);
    }
    return bodyMode == LAUNCHING_HIGH && h.frame % 60 == 0;
}

// The door opens over three steps, stays open 20 frames after the launch and closes again.
void swingDoor(GameObject& h) {
    const bool step = h.frame % 6 != 0;
    if (h.work5 == 1) {
        if (h.animFrame < 3) {
            if (step) ++h.animFrame;
        } else if (++h.work4 > 20) {
            h.work5 = 0;
        }
    } else {
        h.work4 = 0;
        if (step && h.animFrame > 0) --h.animFrame;
    }
}

void actHatch(GameObject& h) {
    if (hatchLaunches(h, mode(parentOf(h)))) {
        h.work5 = 1;
        spawnObject(h.kind <= 14 ? 13 : 14, bossList, h.x, h.y, rightHatch(h) ? 1 : 0);
    }
    swingDoor(h);
    if (GameObject* body = liveParent(h)) body->partFrame[h.kind - 13] = h.animFrame + (rightHatch(h) ? 4 : 0);
}

// The centre gun swings through +-256 around its aim in mode 2 and fires steadily; otherwise it
// settles back onto the ship and fires in the last part of every 360 frames.
constexpr int32_t GUN_SWING = 256;

void actCentreGun(GameObject& g) {
    g.baseAngle = turnToward(aimFrom(g.x, g.y), g.baseAngle, 4);
    g.angle = wrapAngle(g.baseAngle + g.work3);
    bool fires;
    if (mode(parentOf(g)) == SWINGING) {
        g.work3 += g.work4;
        if (g.work3 >= GUN_SWING || g.work3 <= -GUN_SWING) g.work4 = -g.work4;
        fires = g.frame % firePeriodA(12) == 0;
    } else {
        g.work3 -= std::clamp(g.work3, -4, 4);
        fires = g.frame % 360 > 200 && g.frame % firePeriodA(24) == 0;
    }
    if (!fires) return;
    for (Offset at : {Offset{-14, -16}, Offset{-16, 0}, Offset{-14, 16}}) {
        fireBulletWide(enemyBulletList, rotateOffsetX(g.x, at.dx, at.dy, g.angle),
                       rotateOffsetY(g.y, at.dx, at.dy, g.angle), 24, g.angle, 2, 0);
    }
}

// A side gun's salvo: five pairs on the frames between multiples of 6, each pair faster.
void actSideGun(GameObject& g) {
    g.angle = turnToward(aimFrom(g.x, g.y), g.angle, 4);
    const GameObject& body = parentOf(g);
    const int32_t m = mode(body);
    const bool slowSalvos = m == LAUNCHING_LOW || m == SWEEPING || m == BEAMING;
    if (m == SWINGING ? g.frame % firePeriodA(60) == 0
                      : slowSalvos && g.frame % 400 > 160 && g.frame % firePeriodA(120) == 0) {
        g.work5 = 1;
        g.work3 = 16;
    }
    if (g.work5 != 1 || g.frame % 6 == 0) return;
    for (Offset at : {Offset{-4, -6}, Offset{-4, 6}}) {
        fireBulletFlatWide(enemyBulletList, rotateOffsetX(g.x, at.dx, at.dy, g.angle),
                           rotateOffsetY(g.y, at.dx, at.dy, g.angle), g.work3, g.angle, 2, 0);
    }
    g.work3 += 6;
    if (g.work3 > 40) g.work5 = 0;
}

// Where a hatch release rides on the body, by its kind and the side in its creation angle.
constexpr Offset RELEASE_OFFSETS[2][2] = {{{-123, 29}, {121, 29}}, {{-106, -51}, {106, -51}}};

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
    if (fresh) p.work4 = 6;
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
// craft it carries: the lower hatches' bombers (enemy kind 27), the upper ones' pods (kind 28).
void stage3HatchRelease(GameObject& r) {
    switch (r.state) {
    case STATE_NEW: {
        const Offset at = RELEASE_OFFSETS[r.kind - 13][r.angle == 1 ? 1 : 0];
        startBoss(r, {.hp = 0, .points = 0, .scale = 98, .turnsSprite = true});
        r.angle = 512;
        r.work1 = px(at.dx);
        r.work2 = px(at.dy);
        break;
    }
    case STATE_ACTIVE:
        r.x = spawnBlock[0] + r.work1;
        r.y = spawnBlock[1] + r.work2;
        if (!startDelayOver(r)) break;
        advanceFrame(r);
        animateOnFrame(r, 4, 4);
        if (r.frame >= 20) {
            spawnObject(r.kind == 13 ? 27 : 28, enemyList, r.x, r.y, 512);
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

// Stage 5's boss: a fortress that rises from below and cycles through four modes of 400 frames:
// charged shots from its upper cannon, a long beam along its lower edge, paired missiles from its
// bow, and hatch launches. Three guns ride on it as objects of their own that can be shot off;
// each one lost makes the fortress fire harder.
#include "stages/stage5/stage5.h"

#include "bosses/boss_kinds.h"
#include "bosses/boss_steps.h"
#include "bosses/bosses.h"
#include "bosses/mounted_guns.h"
#include "enemies/enemy_kinds.h"
#include "world/bullet_kinds.h"
#include "world/game_values.h"
#include "world/pressure.h"
#include "world/spawn.h"

namespace zx {

namespace {

// The body: its steps, the pistons on its back, the upper cannon's charge, the beam and the mode it
// fights in (1 to 4); and the sub-sprite fields it keeps counters in.
constexpr Work<&GameObject::work1> pistonOffset;
constexpr Work<&GameObject::work2> pistonStep;
constexpr Work<&GameObject::work3> charging;     // 1 while the upper cannon charges
constexpr Work<&GameObject::work4> beamTime;     // frames the beam has run
constexpr Work<&GameObject::work5> beamRunning;  // 1 while it runs
constexpr Work<&GameObject::work6> mode;
// A hatch and the release below it: the hatch's number (1 to 3); a hatch's door, 1 while it opens
// or stands open, and the frames it has stood fully open.
constexpr Work<&GameObject::work0> hatchNumber;
constexpr Work<&GameObject::work4> openTime;
constexpr Work<&GameObject::work5> doorOpen;
// The rotary gun: how far it turns between shots, 0 while it rests.
constexpr Work<&GameObject::work0> turnPerShot;

constexpr int32_t STARTING = 0;
constexpr int32_t FIGHTING = 1;
constexpr int32_t MODE_CANNON = 1;
constexpr int32_t MODE_BEAM = 2;
constexpr int32_t MODE_BOW = 3;
constexpr int32_t MODE_HATCHES = 4;
constexpr int32_t MODE_FRAMES = 400;
// Sub-sprite 2 keeps the arrived flag in its angle and the guns still counting in its cell;
// sub-sprite 3's cell counts the frames of mode 2.
constexpr int ARRIVED = 2;
constexpr int GUNS = 2;
constexpr int BEAM_CLOCK = 3;

constexpr int32_t PISTON_STEP = 128;
constexpr int32_t PISTON_REACH = px(3);
constexpr Offset BOW_GUNS[] = {{181, 61}, {181, 89}};
constexpr Offset BEAM_MOUTH{-218, 95};
// The shared boss point's second y runs along the lower edge, where the beam flies.
constexpr int32_t BEAM_Y = px(95);
constexpr Offset HATCHES[] = {{-141, 98}, {-107, 98}, {-73, 98}};
// The gun on the bow is created at this angle to face right; the two behind face left.
constexpr int32_t FACING_RIGHT = 511;

bool arrived(const GameObject& b) { return b.partAngle[ARRIVED] == 1; }
int32_t gunsCounting(const GameObject& b) { return b.partFrame[GUNS]; }

void startBody(GameObject& b) {
    stagePhase = PHASE_BOSS;
    for (int32_t i = 0; i < 3; ++i) {
        spawnAttachedAny(stage5::HATCH, bossPartList, HATCHES[i].dx, HATCHES[i].dy, i + 1, &b);
    }
    spawnAttachedAny(stage5::ROTARY_GUN, bossPartList, 127, 38, 512, &b);
    spawnAttached(stage5::FORTRESS_GUN, bossList, -135, 1, 512, &b);
    spawnAttached(stage5::FORTRESS_GUN, bossList, -56, -8, 512, &b);
    spawnAttached(stage5::FORTRESS_GUN, bossList, 133, -19, FACING_RIGHT, &b);
    startBoss(b, {.hp = bossMaxHp[5], .box1 = {30, 111, 68, 3}, .box2 = {204, 43, 15, 60}, .speed = 20,
                  .turnsSprite = true});
    b.angle = 512;
    b.baseAngle = 768;
    pistonStep(b) = PISTON_STEP;
    setPart(b, 0, 1, 0, 512, {67, 0});
    setPart(b, 1, 1, 1, 512, {94, 0});
    setPart(b, ARRIVED, 0, 2, 0, CENTRE);
    setPart(b, BEAM_CLOCK, 0, 0, 0, CENTRE);
}

struct Target {
    int32_t x, y;
};

// Where the fortress steers in each mode: low, level with the ship (mode 2, the beam), the middle
// and high.
Target modeTarget(GameObject& b) {
    const GameObject& s = ship();
    b.partFrame[BEAM_CLOCK] = mode(b) == MODE_BEAM ? b.partFrame[BEAM_CLOCK] + 1 : 0;
    switch (mode(b)) {
    case MODE_CANNON:
        return {std::min(s.x + px(360), px(120)), px(180)};
    case MODE_BEAM:
        return {std::min(s.x + px(360), px(200)), s.y - px(83)};
    case MODE_BOW:
        return {px(60), 0};
    default:
        return {std::min(s.x + px(360), px(120)), px(-180)};
    }
}

void steer(GameObject& b) {
    if (b.y < px(210)) b.partAngle[ARRIVED] = 1;
    const Target t = modeTarget(b);
    if (b.frame % 2 == 0) approach(b.speed, distanceTo(b, t.x, t.y) / 30 + 6);
    b.baseAngle = turnToward(angleTo(b.x, b.y, t.x, t.y), b.baseAngle, 8);
}

// The two pistons on the fortress's back rise and fall 3 pixels either way.
void pumpPistons(GameObject& b) {
    b.partDy[0] = pistonOffset(b) - px(52);
    b.partDy[1] = pistonOffset(b) - px(66);
    pistonOffset(b) += pistonStep(b);
    if (pistonOffset(b) >= PISTON_REACH) {
        pistonStep(b) = -PISTON_STEP;
    } else if (pistonOffset(b) < -PISTON_REACH) {
        pistonStep(b) = PISTON_STEP;
    }
}

// The upper cannon (sub-sprite 1) charges through cells 1 to 4 and fires a rising burst; it charges
// the more often the fewer guns still count.
void upperCannon(GameObject& b) {
    if (mode(b) == MODE_CANNON && arrived(b) && b.frame % firePeriodE(40 * gunsCounting(b) + 60) == 0) {
        charging(b) = 1;
    }
    int32_t& cell = b.partFrame[1];
    if (charging(b) == 1) {
        if (b.frame % 4 == 0) cell = std::min(cell + 1, 4);
        if (cell == 4) {
            fireBulletWide(enemyBulletList, b.x + b.partDx[1] - px(18), b.y + b.partDy[1] - px(8), 0, 512,
                           stage5::RISING_BURST, 0);
            charging(b) = 0;
        }
    } else if (b.frame % 4 == 0) {
        cell = std::max(cell - 1, 1);
    }
}

void bowGuns(const GameObject& b) {
    const int32_t period = mode(b) == MODE_BOW ? firePeriodE(120) : mode(b) == MODE_HATCHES ? firePeriodE(40) : 0;
    if (period == 0 || b.frame % period != 0) return;
    for (Offset at : BOW_GUNS) {
        fireBulletWide(enemyBulletList, pointX(b, at), pointY(b, at), 36, 0, TRAIL_MISSILE, 0);
    }
}

// Twice in mode 2 the beam runs along the lower edge: first its harmless guide, then the beam.
void beam(GameObject& b) {
    const int32_t clock = b.partFrame[BEAM_CLOCK];
    if (clock == 50 || clock == 240) {
        beamRunning(b) = 1;
        beamTime(b) = 0;
    }
    if (beamRunning(b) != 1) return;
    ++beamTime(b);
    if (beamTime(b) > 119) {
        beamRunning(b) = 0;
    } else if (b.frame % 4 == 0) {
        const int32_t kind = beamTime(b) < 30 ? int32_t{BEAM_GUIDE} : int32_t{stage5::ROW_BEAM};
        fireBulletWide(enemyBulletList, pointX(b, BEAM_MOUTH), pointY(b, BEAM_MOUTH), 84, 512, kind, 0);
    }
}

void actBody(GameObject& b) {
    if (step(b) == STARTING) {
        b.speed = 0;
        step(b) = FIGHTING;
        mode(b) = MODE_CANNON;
    } else {
        steer(b);
    }
    moveAlong(b, b.baseAngle);
    advanceFrame(b);
    pumpPistons(b);
    if (b.frame % MODE_FRAMES == 0) mode(b) = mode(b) % MODE_HATCHES + 1;
    b.partFrame[GUNS] = std::max(b.partFrame[GUNS], 0);
    upperCannon(b);
    bowGuns(b);
    beam(b);
}

void bodyDying(GameObject& b) {
    if (bodyDeath(b, {{-128, 56}, {128, 56}}, {{60, -60}, {-128, 56}, {0, 56}, {128, 56}})) b.state = STATE_FINISHED;
}

// In the later modes a hatch opens every 80 frames while the ship is not above it, and lets a
// release go.
void actHatch(GameObject& h) {
    followParent(h);
    advanceFrame(h);
    const GameObject& body = parentOf(h);
    if (mode(body) > MODE_BEAM && ship().y >= h.y - px(40) && h.frame % 80 == 0) {
        doorOpen(h) = 1;
        spawnObject(stage5::HATCH_RELEASE, bossList, h.x, h.y, hatchNumber(h));
    }
    if (doorOpen(h) == 1) {
        if (h.frame % 5 != 0) h.animFrame = std::min(h.animFrame + 1, 4);
        if (h.animFrame == 4 && ++openTime(h) > 20) doorOpen(h) = 0;
    } else {
        openTime(h) = 0;
        if (h.frame % 6 != 0) h.animFrame = std::max(h.animFrame - 1, 0);
    }
}

// The rotary gun turns one way, then the other, over 560 frames, throwing a
// cross of shots as it turns; twice the cross once the fortress's guns no longer count.
int32_t rotaryTurn(int32_t beat) {
    struct Span {
        int32_t until, turn;
    };
    constexpr Span SPANS[] = {{40, 30}, {140, 60}, {180, 30}, {200, 0}, {240, -30}, {340, -60}, {380, -30}};
    for (const Span& s : SPANS) {
        if (beat < s.until) return s.turn;
    }
    return 0;
}

void rotaryCross(const GameObject& g, int32_t speed) {
    struct Arm {
        int32_t turn, dx, dy;
    };
    constexpr Arm ARMS[] = {{0, -20, 0}, {-512, 20, 0}, {256, 0, -20}, {-256, 0, 20}};
    for (const Arm& a : ARMS) fireFromPoint(g, a.dx, a.dy, speed, g.angle + a.turn, GREEN_BOLT);
}

void actRotaryGun(GameObject& g) {
    if (g.frame % 3 == 0) turnPerShot(g) = rotaryTurn(g.frame % 560);
    if (turnPerShot(g) == 0 || g.frame % firePeriodE(10) != 0) return;
    g.angle = wrapAngle(g.angle + turnPerShot(g));
    rotaryCross(g, 24);
    if (gunsCounting(parentOf(g)) <= 0) rotaryCross(g, 20);
}

// The fortress guns aim within their arcs. Each gun lost counts the fortress's guns down.
constexpr GunArc RIGHT_ARC{897, 1023, 960, 1023};
constexpr GunArc LEFT_ARC{449, 767, 512, 704};

bool facesRight(const GameObject& g) { return g.partFrame[1] == 3; }

void startFortressGun(GameObject& g) {
    const bool right = g.angle == FACING_RIGHT;
    startMountedGun(g, {.hp = 4800, .points = 0, .box1 = {25, 20, 0, 8}, .turnsSprite = true});
    g.angle = 512;
    if (right) {
        setPart(g, 0, 17, 2, 1023, {20, -4});
        setPart(g, 1, 17, 3, 512, CENTRE);
    } else {
        setPart(g, 0, 17, 0, 512, {-20, -4});
        setPart(g, 1, 17, 1, 512, CENTRE);
    }
}

bool fortressGunWindow(const GameObject& g) {
    const GameObject& body = parentOf(g);
    if (!arrived(body)) return false;
    return mode(body) == MODE_CANNON ? g.frame % 320 < 200 : g.frame % 360 < 90;
}

void actFortressGun(GameObject& g) {
    const bool allowed = aimBarrel(g, facesRight(g) ? RIGHT_ARC : LEFT_ARC);
    advanceFrame(g);
    if (allowed && fortressGunWindow(g) && g.frame % firePeriodA(28) == 0) {
        fireAlongBarrel(g, fireBulletWide, 32, 31, HEAVY_BOLT);
    }
}

void fortressGunDying(GameObject& g) {
    if (!deathBurst(g, SMALL_BURST)) return;
    if (GameObject* body = liveParent(g)) --body->partFrame[GUNS];
}

}  // namespace

void stage5Body(GameObject& b) {
    runEnemy(b, startBody, actBody, bodyDying);
    // The bullets that run along the fortress read its position: x, y and the beam's height.
    spawnBlock[0] = b.x;
    spawnBlock[1] = b.y;
    spawnBlock[2] = b.y + BEAM_Y;
}

void stage5FortressGun(GameObject& g) {
    pinMultiplier(g);
    rideParent(g);
    runEnemy(g, startFortressGun, actFortressGun, fortressGunDying);
}

// A hatch release rides below its hatch for 20 frames and then lets a small missile go.
void stage5HatchRelease(GameObject& r) {
    if (r.state == STATE_NEW) {
        const int32_t hatch = std::clamp(r.angle, 1, 3);
        startBoss(r, {.hp = 0, .points = 0, .scale = 98, .turnsSprite = true});
        hatchNumber(r) = hatch;
        r.angle = 256;
    } else if (r.state == STATE_ACTIVE) {
        const Offset at = HATCHES[hatchNumber(r) - 1];
        r.x = spawnBlock[0] + px(at.dx);
        r.y = spawnBlock[1] + px(at.dy);
        if (!startDelayOver(r)) return;
        advanceFrame(r);
        if (r.frame >= 20) {
            spawnObject(stage5::SMALL_MISSILE, enemyList, r.x, r.y, 256);
            r.state = STATE_FINISHED;
        }
    } else if (r.state == STATE_DYING) {
        r.state = STATE_FINISHED;
    }
}

void stage5Hatch(GameObject& h) {
    auto start = [](GameObject& p) {
        startPlainMount(p);
        hatchNumber(p) = p.angle;
        p.angle = 512;
    };
    runAttachment(h, start, actHatch);
}

void stage5RotaryGun(GameObject& g) { runMount(g, actRotaryGun); }

}  // namespace zx

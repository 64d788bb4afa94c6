// Stage 1's boss and mid-boss. The boss rises from below, hovers with a bob while its two upper
// turrets sweep, pause and fan, and dives now and then to launch its lower arm as a homing missile;
// below half hit points its front mount opens and spits pods. The mid-boss shadows the ship from the
// right and turns into a second form at half hit points, which leaves a wreck.
#include "bosses/boss_kinds.h"
#include "bosses/boss_steps.h"
#include "bosses/bosses.h"
#include "stages/stage1/stage1.h"
#include "world/bullet_kinds.h"
#include "world/cues.h"
#include "world/game_values.h"
#include "world/pressure.h"
#include "world/spawn.h"

namespace zx {

namespace {

// The body: its steps, the bob about its base y, what the gun aims at, and how long the launch has
// run.
constexpr Work<&GameObject::work2> bob;
constexpr Work<&GameObject::work3> bobPhase;
constexpr Work<&GameObject::work4> baseY;
constexpr Work<&GameObject::work5> launchTime;
constexpr Work<&GameObject::work6> gunAim;

constexpr int32_t ENTERING = 0;
constexpr int32_t HOVERING = 1;
constexpr int32_t DIVING = 2;
constexpr int32_t LAUNCHING = 3;
constexpr int32_t CLIMBING = 4;

constexpr HitBox ARM_BOX{12, 93, -4, 36};
constexpr HitBox ARMLESS_BOX{12, 76, -4, 54};
constexpr Offset BODY_GUN{-18, -19};
constexpr int32_t ARM_REST = px(-62);

int32_t halfBossHp() { return bossMaxHp[1] / 2; }

void startBody(GameObject& b) {
    stagePhase = PHASE_BOSS;
    spawnAttachedAny(stage1::FRONT_MOUNT, bossPartList, -26, 45, 512, &b);
    spawnAttachedAny(stage1::LEFT_TURRET, bossPartList, -85, -120, 512, &b);
    spawnAttachedAny(stage1::RIGHT_TURRET, bossPartList, 67, -120, 512, &b);
    startBoss(b, {.hp = bossMaxHp[1], .box1 = circleBox(64, -8, 62), .box2 = ARM_BOX, .speed = 15,
                  .turnsSprite = true});
    b.angle = 512;
    b.baseAngle = 896;
    baseY(b) = b.y;
    setPart(b, 0, 1, 0, 512, {-2, -62});
    setPart(b, 1, 8, 0, 512, {-3, 44});
    setPart(b, 2, 0, 4, 512, {-21, 42});
}

void bodyStep(GameObject& b) {
    switch (step(b)) {
    case ENTERING:
        if (baseY(b) <= px(120)) {
            b.speed = 0;
            step(b) = HOVERING;
        }
        break;
    case HOVERING:
        b.speed = 0;
        break;
    case DIVING:
        b.baseAngle = 448;
        b.speed = 20;
        if (baseY(b) >= px(200)) {
            step(b) = LAUNCHING;
            launchTime(b) = 0;
        }
        break;
    case LAUNCHING:
        b.speed = 0;
        if (++launchTime(b) == 2) {
            spawnObject(stage1::ARM_MISSILE, bossList, b.x + b.partDx[0], b.y + b.partDy[0], 768);
            b.partImage[0] = 0;
            b.partDy[0] = px(120);
            setHitBox2(b, ARMLESS_BOX);
        }
        if (launchTime(b) > 60) {
            launchTime(b) = 0;
            step(b) = CLIMBING;
        }
        break;
    case CLIMBING:
        b.baseAngle = 960;
        b.speed = 20;
        if (baseY(b) <= px(120)) {
            step(b) = HOVERING;
            launchTime(b) = 0;
            setHitBox2(b, ARM_BOX);
        }
        break;
    default:
        break;
    }
}

void actBody(GameObject& b) {
    bodyStep(b);
    b.vx = cosTable[b.baseAngle] * b.speed;
    b.vy = sinTable[b.baseAngle] * b.speed;
    // The launched arm grows back into place.
    b.partDy[0] = std::max(b.partDy[0] - 768, ARM_REST);
    if (b.partDy[0] <= 0) b.partImage[0] = 1;
    if (b.frame % 2 == 0) {
        bobPhase(b) += 16;
        if (bobPhase(b) >= 512) bobPhase(b) = 0;
        bob(b) = sinTable[bobPhase(b)] * 80;
    }
    b.x += b.vx;
    baseY(b) += b.vy;
    b.y = baseY(b) + bob(b);
    advanceFrame(b);
    if (b.frame % 4 == 0) b.partFrame[0] = (b.partFrame[0] + 1) % 4;
    // The gun tracks the ship into the left half and fires in the last 40 of every 180 frames once
    // the body has arrived.
    bool firing = step(b) >= HOVERING && b.frame % 180 >= 140;
    if (!firing) {
        gunAim(b) = std::clamp(aimFrom(pointX(b, BODY_GUN), pointY(b, BODY_GUN)), 384, 640);
    } else if (!isEasy() && b.frame % firePeriodA(6) == 0) {
        shotFrom(b, BODY_GUN, 31, gunAim(b), stage1::SPINNING_BLADE);
    }
}

void bodyDying(GameObject& b) {
    if (bodyDeath(b, {CENTRE}, {CENTRE})) {
        b.state = STATE_BOSS_4;
        b.phase = 0;
    }
}

// The attachments. The front mount breaks open once the body is below half and then, while the
// body hovers, spits pods through the opening (the body's sub-sprite 2).
constexpr int32_t FRONT_MOUNT_BROKEN = 1;

void breakFrontMount(GameObject& p) {
    burstAt(p.x, p.y, LARGE_BURST);
    if (GameObject* body = liveParent(p)) body->partImage[2] = 1;
    p.animFrame = FRONT_MOUNT_BROKEN;
    playCue(CUE_BIG_EXPLOSION);
}

// The opening's cell over one period of the mount: it opens, spits a pod at 20 and closes.
int32_t openingCell(int32_t beat) {
    if (beat >= 10 && beat <= 19) return 5;
    if (beat >= 20 && beat <= 39) return 6;
    if (beat >= 40 && beat <= 49) return 7;
    return 4;
}

void actFrontMount(GameObject& p) {
    followParent(p);
    p.angle = 512;
    GameObject* body = liveParent(p);
    if (p.animFrame != FRONT_MOUNT_BROKEN || body == nullptr || step(*body) != HOVERING) return;
    int32_t period = std::max(isEasy() ? firePeriodA(48) : firePeriodA(150), 60);
    advanceFrame(p);
    int32_t beat = p.frame % period;
    body->partFrame[2] = openingCell(beat);
    if (beat == 20) spawnObject(stage1::POD, bossList, p.x, p.y, 512);
}

// The upper turrets (kinds 2 and 3) cycle through four sweeps with a pause after each (cycle 0..3),
// a wait while the body dives (4) and a sequence of fans (5). The pattern is 1 while the body is
// above half its hit points and 2 below.
constexpr Work<&GameObject::work0> halfAngle;   // of the sweep
constexpr Work<&GameObject::work1> pauseLeft;   // frames of the pause
constexpr Work<&GameObject::work2> fan;         // the fan sequence's place, 0..9
constexpr Work<&GameObject::work3> speedBonus;  // of the sweep's shots
constexpr Work<&GameObject::work3> fanAim;      // in the fan sequence
constexpr Work<&GameObject::work4> centre;      // of the sweep
constexpr Work<&GameObject::work4> fanTime;     // frames of the fan so far
constexpr Work<&GameObject::work5> cycle;
constexpr Work<&GameObject::work6> pattern;
constexpr Offset TURRET_MUZZLE{5, 16};

struct Muzzle {
    int32_t x, y;
};

void volley(const Muzzle& m, int32_t kind, int32_t speed, std::initializer_list<int32_t> headings) {
    for (int32_t heading : headings) fireBullet(enemyBulletList, m.x, m.y, speed, heading, kind, 0);
}

bool every(const GameObject& t, int32_t period) { return t.frame % period == 0; }

void leftSweep1(GameObject& t, const Muzzle& m) {
    if (!isEasy() && every(t, firePeriodA(18)))
        volley(m, BLUE_NEEDLE, speedBonus(t) + 20, {centre(t) + halfAngle(t), centre(t) - halfAngle(t)});
}

void leftPause1(GameObject& t, const Muzzle& m) {
    if (!isEasy()) {
        if (pauseLeft(t) <= 28 && every(t, firePeriodA(6))) {
            int32_t c = centre(t);
            volley(m, BLUE_BIG_ORB, 28, {c - 200, c - 100, c, c + 100, c + 200});
        }
    } else if (pauseLeft(t) <= 40 && pauseLeft(t) > 7 && every(t, 8)) {
        for (int32_t i = 0; i < 3; ++i)
            volley(m, BLUE_BIG_ORB, 22, {centre(t) + 120 * i - 122, centre(t) + 120 * i - 118});
    }
}

void leftSweep2(GameObject& t, const Muzzle& m) {
    if (isEasy() && every(t, firePeriodA(28))) volley(m, HEAVY_SHELL, speedBonus(t) + 20, {centre(t)});
}

void leftPause2(GameObject& t, const Muzzle& m) {
    if (isEasy() || pauseLeft(t) > 28 || !every(t, firePeriodA(6))) return;
    int32_t bonus = speedBonus(t);
    int32_t c = centre(t);
    volley(m, BLUE_BIG_ORB, bonus + 12,
           {c - 4 * bonus - 180, c - 2 * bonus - 90, c, c + 2 * bonus + 90, c + 4 * bonus + 180});
}

void rightSweep1(GameObject& t, const Muzzle& m) {
    if (isEasy()) return;
    if (every(t, firePeriodA(12)))
        volley(m, BLUE_NEEDLE, speedBonus(t) + 20, {centre(t) + halfAngle(t), centre(t) - halfAngle(t)});
    if (every(t, firePeriodA(24))) volley(m, BLUE_NEEDLE, speedBonus(t) + 20, {centre(t)});
}

void rightPause1(GameObject& t, const Muzzle& m) {
    if (pauseLeft(t) > 32) return;
    if (!isEasy()) {
        if (every(t, firePeriodA(6))) {
            for (int32_t i = 0; i < 6; ++i) volley(m, BLUE_BIG_ORB, 18, {centre(t) + 80 * i - 200});
        }
    } else if (every(t, 8)) {
        for (int32_t i = 0; i < 4; ++i)
            volley(m, BLUE_BIG_ORB, 22, {centre(t) + 120 * i - 182, centre(t) + 120 * i - 178});
    }
}

void rightSweep2(GameObject& t, const Muzzle& m) {
    if (!isEasy()) {
        if (every(t, firePeriodA(56)))
            volley(m, HEAVY_SHELL, speedBonus(t) + 20, {centre(t) + halfAngle(t), centre(t), centre(t) - halfAngle(t)});
    } else if (every(t, firePeriodA(28))) {
        int32_t c = centre(t);
        volley(m, HEAVY_SHELL, speedBonus(t) + 20, {c - halfAngle(t) / 3 + 128, c + halfAngle(t) / 3 - 128});
    }
}

void noPause(GameObject&, const Muzzle&) {}

// The wide fans (fan 1, 5, 9) and the narrow ones (3, 7) of the fan sequence.
void wideFan(GameObject& t, const Muzzle& m) {
    if (t.kind == stage1::LEFT_TURRET) {
        volley(m, BLUE_NEEDLE, 36, {fanAim(t) - 96, fanAim(t), fanAim(t) + 96});
    } else {
        volley(m, BLUE_NEEDLE, 32, {fanAim(t) - 144, fanAim(t) - 48, fanAim(t) + 48, fanAim(t) + 144});
    }
}

void narrowFan(GameObject& t, const Muzzle& m) {
    if (t.kind == stage1::LEFT_TURRET) {
        volley(m, BLUE_NEEDLE, 36, {fanAim(t) - 48, fanAim(t) + 48});
    } else {
        volley(m, BLUE_NEEDLE, 32, {fanAim(t) - 96, fanAim(t), fanAim(t) + 96});
    }
}

using TurretFire = void (*)(GameObject&, const Muzzle&);
struct TurretPattern {
    TurretFire sweep, pause;
};
// By turret (kind 2 on the left, kind 3 on the right), then pattern (1, 2).
constexpr TurretPattern TURRET_PATTERNS[2][2] = {
    {{leftSweep1, leftPause1}, {leftSweep2, leftPause2}},
    {{rightSweep1, rightPause1}, {rightSweep2, noPause}},
};

void restartCycle(GameObject& t, int32_t newPattern, int32_t newCentre) {
    halfAngle(t) = 128;
    pauseLeft(t) = fan(t) = speedBonus(t) = cycle(t) = 0;
    centre(t) = newCentre;
    pattern(t) = newPattern;
}

void choosePattern(GameObject& t, const GameObject& body) {
    if (step(body) == ENTERING) return;
    if (body.hp >= halfBossHp()) {
        if (pattern(t) == 0) restartCycle(t, 1, 512);
    } else if (pattern(t) != 2) {
        restartCycle(t, 2, 512);
    }
}

void sweepAndPause(GameObject& t, const Muzzle& m, int32_t aim, const TurretPattern& pattern) {
    if (pauseLeft(t) == 0 && --halfAngle(t) < 16) {
        pauseLeft(t) = 50;
        halfAngle(t) = 128;
        ++cycle(t);
        speedBonus(t) += 4;
        fan(t) = 0;
        centre(t) = 512;
        GameObject* body = liveParent(t);
        if (t.kind == stage1::LEFT_TURRET && cycle(t) == 4 && body != nullptr) step(*body) = DIVING;
    }
    if (pauseLeft(t) == 0 && halfAngle(t) <= 128) pattern.sweep(t, m);
    if (pauseLeft(t) >= 2 && pauseLeft(t) <= 40) {
        if (pauseLeft(t) == 40 || pauseLeft(t) == 2) centre(t) = aim;
        pattern.pause(t, m);
    }
}

void fanSequence(GameObject& t, const Muzzle& m, int32_t aim) {
    if (fan(t) % 2 == 0) {
        fanAim(t) = aim;
        ++fan(t);
        fanTime(t) = 0;
    }
    bool wide = fan(t) == 1 || fan(t) == 5 || fan(t) == 9;
    if (!wide && fan(t) != 3 && fan(t) != 7) return;
    if (++fanTime(t) < 20 && !isEasy() && every(t, firePeriodA(6))) (wide ? wideFan : narrowFan)(t, m);
    if (fanTime(t) > 30) {
        if (fan(t) == 9) {
            restartCycle(t, pattern(t), aim);
        } else {
            ++fan(t);
        }
    }
}

void actTurret(GameObject& t, const GameObject& body) {
    followParent(t);
    advanceFrame(t);
    if (body.state != STATE_ACTIVE) return;
    Muzzle m{pointX(t, TURRET_MUZZLE), pointY(t, TURRET_MUZZLE)};
    int32_t aim = aimFrom(m.x, m.y);
    t.animFrame = aim <= 447 ? 0 : aim <= 576 ? 1 : 2;
    if (pattern(t) == 0) return;
    if (cycle(t) < 4) {
        pauseLeft(t) = std::max(pauseLeft(t) - 1, 0);
        // The second pattern sweeps only while the body hovers.
        if (pattern(t) == 1 || step(body) == HOVERING) {
            sweepAndPause(t, m, aim, TURRET_PATTERNS[t.kind - stage1::LEFT_TURRET][pattern(t) - 1]);
        }
    }
    // The left turret's fourth sweep has just sent the body diving: the fans wait for its return.
    if (cycle(t) == 4 && step(body) == HOVERING) cycle(t) = 5;
    if (cycle(t) == 5) fanSequence(t, m, aim);
}

// The mid-boss. Its steps: 0 braking on entry, 1 shadowing the ship from the right, 2 and 3 leaving
// to the left once its time is up.
constexpr Work<&GameObject::work6> firing;        // 1 while it fires
constexpr Work<&GameObject::work5> pelletSpread;  // first form: of its sideways pellets
constexpr int32_t MID_BOSS_TIME = 1280;

void shadowShip(GameObject& m, int32_t ahead) {
    int32_t tx = clampPixels(ship().x + px(ahead), -80, 280);
    int32_t ty = clampPixels(ship().y, -200, 200);
    if (m.frame % 2 == 0) approach(m.speed, distanceTo(m, tx, ty) / 6 + 10);
    m.baseAngle = turnToward(angleTo(m.x, m.y, tx, ty), m.baseAngle, 8);
    firing(m) = 1;
}

// firstTimed is the first step that gives way to leaving once the time is up: the first form
// leaves from its entry too, the second only from shadowing. This frame's step runs first.
void midBossStep(GameObject& m, int32_t ahead, int32_t firstTimed) {
    switch (step(m)) {
    case 0:
        if (--m.speed <= 0) step(m) = 1;
        break;
    case 1:
        shadowShip(m, ahead);
        break;
    default:
        if (leaveArena(m, 512, 45)) firing(m) = 0;
        break;
    }
    if (m.frame > MID_BOSS_TIME && step(m) >= firstTimed && step(m) < 2) step(m) = 2;
    moveAlong(m, m.baseAngle);
    if (step(m) < 2) keepWithin(m, 560, 480);
    advanceFrame(m);
}

void startMidBoss(GameObject& m) {
    startBoss(m, {.hp = 12000, .box1 = {59, 17, -5, 15}, .speed = 60});
}

void becomeSecondForm(GameObject& m) {
    m.kind = MID_BOSS_SECOND_FORM;
    setHitBox(m, circleBox(40));
    m.speed = 60;
    m.work0 = m.work1 = m.work2 = m.work3 = m.work4 = m.work5 = m.work6 = 0;
    m.animFrame = 0;
    setPart(m, 0, 0, 0, 512, {10, -5});
    m.baseAngle = snapToVertical(m.baseAngle);
}

void midBossFire(GameObject& m) {
    if (m.frame % firePeriodA(160) <= 50 && m.frame % firePeriodA(9) == 0) {
        for (int32_t i = 0; i < 3; ++i) shotFrom(m, {-17, -8}, 40 - 2 * i, 216 + 40 * i, DART);
        for (int32_t i = 0; i < 3; ++i) shotFrom(m, {-17, 33}, 40 - 2 * i, 808 - 40 * i, DART);
    }
    if (m.frame % firePeriodA(120) > 100) {
        pelletSpread(m) = 0;
    } else if (m.frame % firePeriodA(18) == 0) {
        int32_t w = pelletSpread(m);
        for (int32_t drift : {-2 * w - 8, -w - 4, 0, w + 4, 2 * w + 8})
            shotFrom(m, {-75, 21}, drift, 512, SIDEWAYS_PELLET);
        pelletSpread(m) += 2;
        if (pelletSpread(m) > 12) pelletSpread(m) = 0;
    }
}

void actMidBoss(GameObject& m) {
    midBossStep(m, 320, 0);
    animateOnFrame(m, 2, 6);
    if (firing(m) == 1) midBossFire(m);
}

// The second form's cannon (10..20 while it fires its three shots) and its side gun, which
// alternates an aimed pair of fans (while the fan turn runs up to 128) with two flat sweeps, the
// second following the first.
constexpr Work<&GameObject::work2> cannon;
constexpr Work<&GameObject::work4> fanTurn;
constexpr Work<&GameObject::work5> sweep;
constexpr Work<&GameObject::work3> returnSweep;
void secondFormCannon(GameObject& m) {
    if (cannon(m) == 0) {
        if (m.frame % 8 == 0 && ++m.animFrame > 9) m.animFrame = 6;
        return;
    }
    if (cannon(m) <= 9) return;
    if (m.frame % 4 == 0) {
        ++cannon(m);
        if (cannon(m) == 14 || cannon(m) == 17 || cannon(m) == 20)
            shotFrom(m, {-37, -13}, 60, 512, stage1::LONG_BEAM_BOLT);
    }
    m.animFrame = cannon(m) <= 14 ? cannon(m) : cannon(m) < 20 ? 14 : 15;
    if (cannon(m) > 20) {
        cannon(m) = 0;
        m.animFrame = 6;
    }
}

void secondFormFire(GameObject& m) {
    constexpr Offset SIDE_GUN{21, 8};
    constexpr Offset FAN_GUN{-5, -20};
    if (fanTurn(m) > 128) {
        bool beat = m.frame % firePeriodA(8) == 0;
        if (beat && sweep(m) >= 0 && sweep(m) <= 512) {
            for (int32_t i = 0; i < 7; ++i)
                flatShotFrom(m, SIDE_GUN, 24 - 2 * i, 813 - sweep(m) - 15 * i, GREEN_BIG_ORB);
        }
        if (beat && returnSweep(m) >= 0 && returnSweep(m) <= 512) {
            for (int32_t i = 0; i < 7; ++i)
                flatShotFrom(m, SIDE_GUN, 12 + 2 * i, returnSweep(m) - 15 * i + 301, GREEN_BIG_ORB);
        }
        returnSweep(m) = sweep(m) - 496;
        sweep(m) += 16;
    } else {
        if (m.frame % firePeriodA(8) == 0) {
            for (int32_t i = 0; i < 3; ++i) shotFrom(m, FAN_GUN, 32, 608 + 32 * i - fanTurn(m), BLUE_NEEDLE);
            for (int32_t i = 0; i < 3; ++i) shotFrom(m, FAN_GUN, 32, fanTurn(m) - 32 * i + 416, BLUE_NEEDLE);
        }
        if (m.frame % firePeriodA(12) == 0 && cannon(m) == 0) cannon(m) = 10;
        sweep(m) = 0;
        returnSweep(m) = -512;
    }
    fanTurn(m) += 6;
    if (sweep(m) > 1152) fanTurn(m) = 0;
}

void actSecondForm(GameObject& m) {
    midBossStep(m, 480, 1);
    secondFormCannon(m);
    if (m.animFrame > 5) m.partImage[0] = 5;
    if (m.frame % 2 == 0) m.partFrame[0] = (m.partFrame[0] + 1) % 6;
    if (firing(m) == 1 && m.partImage[0] == 5) secondFormFire(m);
}

}  // namespace

void stage1Body(GameObject& b) {
    easyFireBan = 0;
    // The wreck stays two frames in state 4 after its death sequence.
    if (b.state == STATE_BOSS_4) {
        if (++b.phase > 1) b.state = STATE_FINISHED;
        return;
    }
    runEnemy(b, startBody, actBody, bodyDying);
}

// The arm missile climbs, stops, turns toward the ship while it speeds up, then flies straight.
void stage1ArmMissile(GameObject& b) {
    auto start = [](GameObject& m) {
        startBoss(m, {.hp = 1000, .points = 0, .box1 = circleBox(17, 13, 0), .box2 = circleBox(12, -16, 0),
                      .turnsSprite = true});
        m.angle = 768;
    };
    auto act = [](GameObject& m) {
        switch (step(m)) {
        case 0:
            if (speedUpTo(m, 30, 2)) step(m) = 1;
            break;
        case 1:
            if (slowDownTo(m, 0, 2)) step(m) = 2;
            break;
        case 2:
            turnToShip(m, 6);
            if (speedUpTo(m, 70, 4)) step(m) = 3;
            break;
        default:
            speedUpTo(m, 70, 4);
            break;
        }
        moveAlong(m, m.angle);
        advanceFrame(m);
        animateOnFrame(m, 4, 4);
    };
    runEnemy(b, start, act, LARGE_BURST);
}

// The pod speeds up, homes in on the ship, and after its frame 600 flies straight on, faster.
void stage1Pod(GameObject& b) {
    auto start = [](GameObject& m) {
        startBoss(m, {.hp = 150, .points = 0, .box1 = circleBox(7, -8, 0), .box2 = circleBox(7, 8, 0),
                      .turnsSprite = true});
        m.angle = 512;
    };
    runEnemy(b, start, [](GameObject& m) { homingFlight(m, 25, 6, 2); }, BARE_BURST);
}

void stage1FrontMount(GameObject& p) {
    if (p.state == STATE_NEW) {
        startPlainMount(p);
        p.angle = 512;
    }
    if (p.animFrame != FRONT_MOUNT_BROKEN && parentOf(p).hp < halfBossHp()) breakFrontMount(p);
    if (p.state == STATE_ACTIVE && startDelayOver(p)) actFrontMount(p);
}

// The turrets outlive the body's death sequence and burst once it has gone.
void stage1Turret(GameObject& t) {
    const GameObject& body = parentOf(t);
    if (body.state == STATE_FINISHED || body.kind != BOSS_BODY) {
        burstAt(t.x, t.y, LARGE_BURST);
        t.state = STATE_FINISHED;
        return;
    }
    if (t.state == STATE_NEW) {
        startPlainMount(t);
        return;
    }
    t.animFrame = 0;
    choosePattern(t, body);
    if (t.state == STATE_ACTIVE && startDelayOver(t)) actTurret(t, body);
}

void stage1MidBoss(GameObject& m) {
    easyFireBan = 0;
    holdTimeline();
    // At half its hit points it becomes the second form at once, even while dying.
    if (m.state != STATE_NEW && m.hp <= 6000) {
        becomeSecondForm(m);
        return;
    }
    runEnemy(m, startMidBoss, actMidBoss, HUGE_BURST);
}

void stage1MidBossSecond(GameObject& m) { runSecondForm(m, actSecondForm); }

}  // namespace zx

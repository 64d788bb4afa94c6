// Stage 5's mid-boss: a long armoured train that backs in from the left along the ground on nine
// sets of wheels and pistons, with two turrets; its pistons lob shells up. When it is destroyed its
// front car breaks away, loops out to the right and comes back as the second form, snapping a jaw
// cannon. Both hold the timeline while they live.
#include "stages/stage5/stage5.h"

#include "bosses/boss_kinds.h"
#include "bosses/boss_steps.h"
#include "bosses/bosses.h"
#include "world/bullet_kinds.h"
#include "world/game_values.h"
#include "world/pressure.h"
#include "world/spawn.h"

namespace zx {

namespace {

// The train: its x along its path, the sway added to it and the sway's step, and how far the ground
// carries it once its time is up.
constexpr Work<&GameObject::work1> groundDrift;
constexpr Work<&GameObject::work2> swayStep;
constexpr Work<&GameObject::work3> pathX;
constexpr Work<&GameObject::work4> sway;
// The front car: 1 once it has looped out to the right, the frames before it comes back, and its jaw
// cannon's state and the jaw's angle.
constexpr Work<&GameObject::work1> loopedOut;
constexpr Work<&GameObject::work2> returnTime;
constexpr Work<&GameObject::work5> jawState;
constexpr Work<&GameObject::work6> jawAngle;
// Every attachment: its wobble about its mount and the wobble's step.
constexpr Work<&GameObject::work1> wobbleOffset;
constexpr Work<&GameObject::work2> wobbleStep;
// A wheel: its turn this frame, its way of turning (+1 or -1) and its spin.
constexpr Work<&GameObject::work0> turnPerFrame;
constexpr Work<&GameObject::work3> turnWay;
constexpr Work<&GameObject::work4> spin;
// A piston: its index from the front (0 to 8), whose turn it is to lob a bomb, and the salvo count.
constexpr Work<&GameObject::work0> pistonIndex;
constexpr Work<&GameObject::work5> bombTurn;
constexpr Work<&GameObject::work6> salvo;
// The turret: 0 while it aims single shots, otherwise it spins; and a countdown from 800 that
// quickens the single shots.
constexpr Work<&GameObject::work0> spinning;
constexpr Work<&GameObject::work5> aimCountdown;

// The train's and the front car's steps.
constexpr int32_t ENTERING = 0;
constexpr int32_t FIGHTING = 1;
constexpr int32_t LEAVING = 2;
constexpr int32_t GOING_WITH_GROUND = 3;
constexpr int32_t TIME_UP = 2560;

constexpr int32_t CARS = 9;
constexpr int32_t CAR_LENGTH = 80;
constexpr Offset FRONT_CAR{59, -53};

void startTrain(GameObject& t) {
    for (int32_t n = CARS - 1; n >= 0; --n) {
        const int32_t x = -47 - CAR_LENGTH * n;
        spawnAttachedAny(stage5::WHEEL, bossPartList, x, 28, n % 2 == 1 ? 768 : 512, &t);
        spawnAttachedAny(stage5::PISTON, bossPartList, x - 1, 14, CARS - 1 - n, &t);
        spawnAttachedAny(stage5::REAR_WHEEL, bossPartList, x, 28, n % 2 == 1 ? 512 : 768, &t);
    }
    spawnAttachedAny(stage5::RODS, bossPartList, 0, 0, 512, &t);
    spawnAttachedAny(stage5::TURRET, bossPartList, 61, -82, 512, &t);
    startBoss(t, {.hp = 22000, .box1 = {315, 41, -284, 33}, .box2 = {39, 69, 77, -55}, .speed = -50});
    swayStep(t) = -512;
    pathX(t) = t.x;
}

void actTrain(GameObject& t) {
    if (t.frame > TIME_UP && step(t) < LEAVING) step(t) = GOING_WITH_GROUND;
    switch (step(t)) {
    case ENTERING:
        // It backs in fast and brakes once past x = 40.
        if (t.x > px(40) && ++t.speed >= 0) step(t) = FIGHTING;
        break;
    case FIGHTING:
        t.speed = 0;
        break;
    case GOING_WITH_GROUND:
        groundDrift(t) = 4 * scrollSpeed;
        break;
    default:
        break;
    }
    t.vx = cosTable[t.baseAngle] * t.speed;
    t.vy = sinTable[t.baseAngle] * t.speed;
    pathX(t) += t.vx;
    if (step(t) == GOING_WITH_GROUND) pathX(t) -= groundDrift(t);
    t.y += t.vy;
    t.x = pathX(t) + sway(t);
    if (step(t) < LEAVING) keepWithin(t, 560, 480);
    advanceFrame(t);
    if (step(t) == FIGHTING) {
        sway(t) += swayStep(t);
        if (sway(t) > px(40)) {
            swayStep(t) = -512;
        } else if (sway(t) < px(-40)) {
            swayStep(t) = 512;
        }
    }
}

void trainDying(GameObject& t) {
    if (++t.phase == 2) {
        burstAt(pointX(t, FRONT_CAR), pointY(t, FRONT_CAR), HUGE_BURST);
        for (int32_t i = 0; i < 5; ++i) burstAt(t.x + px(-50 - 110 * i), t.y + px(29), HUGE_BURST);
        spawnObjectAt(stage5::FRONT_CAR, bossList, pointX(t, FRONT_CAR), pointY(t, FRONT_CAR), 512, t.frame);
    }
    if (t.phase >= 3) t.state = STATE_FINISHED;
}

constexpr HitBox CAR_BOX{27, 66, 26, -7};
constexpr HitBox CAR_BOX2{39, 17, -36, 47};
constexpr int32_t JAW_SHUT = 512;
constexpr int32_t JAW_RESTING = 0;
constexpr int32_t JAW_OPENING = 1;
constexpr int32_t JAW_SNAPPING = 2;
constexpr int32_t JAW_CLOSING = 3;

bool carTurned(const GameObject& c) { return c.hitOffX < 0; }

void startFrontCar(GameObject& c) {
    const int32_t frame = c.frame;
    spawnAttachedAny(stage5::WHEEL_SET, bossPartList, 0, 0, 512, &c);
    startBoss(c, {.hp = 20000, .box1 = CAR_BOX, .box2 = CAR_BOX2, .speed = 8});
    jawAngle(c) = 0;
    c.flashTimer = 1;
    c.frame = frame;
}

// It loops up and round to the right, turns about beyond the right edge and comes back.
void carEntering(GameObject& c) {
    if (loopedOut(c) == 0) {
        ++c.speed;
        if (c.baseAngle != 0) c.baseAngle = wrapAngle(c.baseAngle + 8);
        if (c.x > px(450)) {
            loopedOut(c) = 1;
            c.baseAngle = 512;
            c.speed = 0;
        }
        return;
    }
    if (++returnTime(c) == 40) c.speed = 40;
    if (c.x < px(320) && --c.speed <= 0) step(c) = FIGHTING;
}

void carHunting(GameObject& c) {
    const int32_t tx = clampPixels(ship().x + px(400), -80, 280);
    const int32_t ty = clampPixels(ship().y, -150, 150);
    if (c.frame % 3 == 0) approach(c.speed, distanceTo(c, tx, ty) / 18 + 4);
    c.baseAngle = turnToward(angleTo(c.x, c.y, tx, ty), c.baseAngle, 8);
}

// The jaw opens up to 768, snaps down past 512 (firing a saw as it passes) to 256 and closes again.
void jawCannon(GameObject& c) {
    if (step(c) != FIGHTING) {
        if (jawAngle(c) < JAW_SHUT) {
            jawAngle(c) = std::min(jawAngle(c) + 4, JAW_SHUT);
        } else {
            jawAngle(c) = std::max(jawAngle(c) - 4, JAW_SHUT);
        }
        return;
    }
    if (c.frame % firePeriodA(180) == 0) {
        jawState(c) = JAW_OPENING;
        jawAngle(c) = JAW_SHUT;
    }
    switch (jawState(c)) {
    case JAW_OPENING:
        jawAngle(c) += 16;
        if (jawAngle(c) > 768) jawState(c) = JAW_SNAPPING;
        break;
    case JAW_SNAPPING:
        if (jawAngle(c) >= 512 && jawAngle(c) <= 576) shotFrom(c, {-40, 0}, 40, 512, stage5::SPINNING_SAW);
        jawAngle(c) -= 64;
        if (jawAngle(c) <= 256) jawState(c) = JAW_CLOSING;
        break;
    case JAW_CLOSING:
        jawAngle(c) += 16;
        if (jawAngle(c) >= JAW_SHUT) jawState(c) = JAW_RESTING;
        break;
    default:
        break;
    }
}

void actFrontCar(GameObject& c) {
    if (loopedOut(c) == 1 && c.hitOffX > 0) {
        spawnAttachedAny(stage5::TURRET, bossPartList, -12, -20, 512, &c);
        setHitBox(c, {CAR_BOX.halfW, CAR_BOX.halfH, -CAR_BOX.offX, CAR_BOX.offY});
        setHitBox2(c, {CAR_BOX2.halfW, CAR_BOX2.halfH, -CAR_BOX2.offX, CAR_BOX2.offY});
        return;
    }
    if (c.frame > TIME_UP && step(c) == FIGHTING) step(c) = LEAVING;
    switch (step(c)) {
    case ENTERING:
        carEntering(c);
        break;
    case FIGHTING:
        carHunting(c);
        break;
    default:
        leaveArena(c, 512, 45);
        break;
    }
    moveAlong(c, c.baseAngle);
    if (step(c) == FIGHTING) keepWithin(c, 560, 480);
    advanceFrame(c);
    jawCannon(c);
}

void frontCarDying(GameObject& c) {
    if (++c.phase == 2) {
        spawnObject(RECEDING_WRECK, bossList, c.x, c.y, 512);
        burstAt(c.x, c.y, HUGE_BURST);
    }
    if (c.phase >= 3) c.state = STATE_FINISHED;
}

// The attachments. A wobble rocks a part up and down around its mount, turning back at +-limit; its
// step is the larger while the train still enters.
struct Wobble {
    int32_t step, enteringStep, limit;
};
constexpr Wobble WHEEL_WOBBLE{128, 256, 2047};
constexpr Wobble TOP_WOBBLE{256, 512, 4095};

void wobble(GameObject& p, const Wobble& w) {
    const int32_t stepNow = step(parentOf(p)) == ENTERING ? w.enteringStep : w.step;
    wobbleOffset(p) += wobbleStep(p);
    if (wobbleOffset(p) > w.limit) {
        wobbleStep(p) = -stepNow;
    } else if (wobbleOffset(p) < -w.limit) {
        wobbleStep(p) = stepNow;
    }
}

void startPart(GameObject& p, int32_t wobbleStart) {
    startPlainMount(p);
    wobbleStep(p) = wobbleStart;
}

// Wheels spin fast while the train enters and slow down to a crawl once it stands.
void startWheel(GameObject& w, int32_t firstWay) {
    const int32_t way = w.angle <= 512 ? 1 : -1;
    startPart(w, 128 * firstWay * way);
    turnWay(w) = way;
}

void actWheel(GameObject& w) {
    followParent(w);
    wobble(w, WHEEL_WOBBLE);
    w.y += wobbleOffset(w);
    advanceFrame(w);
    const int32_t trainStep = step(parentOf(w));
    if (trainStep == ENTERING) {
        spin(w) = 36;
    } else if (trainStep == FIGHTING) {
        spin(w) = std::max(spin(w) - 1, 18);
    } else {
        return;
    }
    turnPerFrame(w) = turnWay(w) * spin(w);
    w.angle = wrapAngle(w.angle + turnPerFrame(w));
}

// Pistons take turns: odd and even ones fire pairs in alternate salvos, and one at a time lobs a
// rising bomb.
void startPiston(GameObject& p) {
    const int32_t index = p.angle;
    startPart(p, index % 2 == 1 ? 128 : -128);
    pistonIndex(p) = index;
    p.angle = 512;
}

void actPiston(GameObject& p) {
    followParent(p);
    wobble(p, WHEEL_WOBBLE);
    p.y += wobbleOffset(p);
    advanceFrame(p);
    if (step(parentOf(p)) != FIGHTING) return;
    if (p.frame % firePeriodA(72) == 0) {
        if (salvo(p) < 5 && pistonIndex(p) % 2 == salvo(p) % 2) {
            fireBulletWide(enemyBulletList, pointX(p, {-9, -15}), pointY(p, {-9, -15}), 16, 768, NEEDLE, 0);
            fireBulletWide(enemyBulletList, pointX(p, {9, -15}), pointY(p, {9, -15}), 16, 768, NEEDLE, 0);
        }
        salvo(p) = (salvo(p) + 1) % 8;
    }
    if (p.frame % firePeriodA(40) == 0) {
        if (pistonIndex(p) == bombTurn(p)) {
            fireBulletWide(enemyBulletList, p.x, pointY(p, {0, -33}), 30, 768, stage5::RISING_BOMB, 0);
        }
        bombTurn(p) = (bombTurn(p) + 1) % 16;
    }
}

// The rods carry the locomotive's picture: its upper jaw, cab and lower jaw as sub-sprites.
void startRods(GameObject& r) {
    startPart(r, -256);
    setPart(r, 0, 9, 0, 544, {60, -80});
    setPart(r, 1, 9, 2, 512, {57, -59});
    setPart(r, 2, 9, 4, 544, {60, -80});
}

void actRods(GameObject& r) {
    followParent(r);
    wobble(r, TOP_WOBBLE);
    r.y += wobbleOffset(r) * 3 / 4;
    advanceFrame(r);
    r.partDx[0] = r.partDx[2] = wobbleOffset(r) / 3 + px(60);
    r.partDx[1] = wobbleOffset(r) / 3 + px(57);
}

// The turret aims single shots, quicker as its countdown runs, and between them spins, throwing
// rings of sixteen.
void startTurret(GameObject& t) {
    startPart(t, -256);
    aimCountdown(t) = 800;
}

void turretMode(GameObject& t) {
    if (t.frame % 2 != 0) return;
    const int32_t beat = t.frame % 600;
    if (beat < 40) {
        ++spinning(t);
    } else if (beat >= 120 && beat < 200) {
        --spinning(t);
    } else if (beat >= 280 && beat < 320) {
        ++spinning(t);
    } else if (beat >= 320) {
        spinning(t) = 0;
    }
}

void turretRing(const GameObject& t) {
    struct Arm {
        int32_t turn24, turn25, dx, dy;
    };
    constexpr Arm ARMS[] = {{0, -1, -16, 0},      {-512, -513, 16, 0},   {256, 255, 0, -16},
                            {-256, -257, 0, 16},  {128, 128, -12, -12},  {384, 384, 12, -12},
                            {-128, -128, -12, 12}, {-384, -384, 12, 12}};
    for (const Arm& a : ARMS) fireFromPoint(t, a.dx, a.dy, 24, t.angle + a.turn24, stage5::CURVING_SHOT);
    for (const Arm& a : ARMS) fireFromPoint(t, a.dx, a.dy, 25, t.angle + a.turn25, stage5::CURVING_SHOT);
}

void actTurret(GameObject& t) {
    const GameObject& parent = parentOf(t);
    const bool onTrain = parent.kind == stage5::TRAIN;
    followParent(t);
    if (onTrain) {
        wobble(t, TOP_WOBBLE);
        t.x += wobbleOffset(t) / 3;
        t.y += wobbleOffset(t) * 3 / 4;
    }
    advanceFrame(t);
    aimCountdown(t) = std::max(aimCountdown(t) - 1, 0);
    if (step(parent) != FIGHTING) return;
    turretMode(t);
    if (spinning(t) == 0) {
        if (t.frame % firePeriodE(aimCountdown(t) / 100 + 10) == 0) {
            fireBullet(enemyBulletList, t.x, t.y, 24, aimFrom(t.x, t.y) + rand() % 128 - 64, RAMPING_ORB, 0);
        }
    } else if (t.frame % firePeriodA(onTrain ? 36 : 24) == 0) {
        turretRing(t);
        t.angle = wrapAngle(t.angle + 32);
    }
}

// The front car's wheel set carries its picture: a wheel (sub-sprite 0) and the upper jaw, cab and
// lower jaw (1 to 3), mirrored once the car has turned about; the lower jaw opens with the cannon.
void startWheelSet(GameObject& s) {
    startPart(s, -256);
    setPart(s, 0, 10, 0, 512, {-60, 58});
    setPart(s, 1, 9, 0, 512, {11, -21});
    setPart(s, 2, 9, 2, 512, CENTRE);
    setPart(s, 3, 9, 4, 512, {11, -21});
}

void actWheelSet(GameObject& s) {
    const GameObject& car = parentOf(s);
    const bool turned = carTurned(car);
    if (turned && s.partFrame[0] < 2) {
        s.partFrame[1] = 1;
        s.partFrame[2] = 3;
        s.partFrame[3] = 5;
    }
    followParent(s);
    wobble(s, TOP_WOBBLE);
    advanceFrame(s);
    s.partDx[0] = wobbleOffset(s) / 3 + px(turned ? 60 : -60);
    s.partDx[1] = s.partDx[3] = px(turned ? -11 : 11);
    s.partFrame[0] = (s.frame / 4) % 2 + (turned ? 2 : 0);
    s.partAngle[3] = turned ? jawAngle(car) : 512;
}

}  // namespace

void stage5Train(GameObject& t) {
    holdTimeline();
    runEnemy(t, startTrain, actTrain, trainDying);
}

void stage5FrontCar(GameObject& c) {
    holdTimeline();
    runEnemy(c, startFrontCar, actFrontCar, frontCarDying);
}

void stage5Wheel(GameObject& w) {
    runAttachment(w, [](GameObject& p) { startWheel(p, p.kind == stage5::WHEEL ? -1 : 1); }, actWheel);
}

void stage5Piston(GameObject& p) { runAttachment(p, startPiston, actPiston); }

void stage5Rods(GameObject& r) { runAttachment(r, startRods, actRods); }

void stage5Turret(GameObject& t) { runAttachment(t, startTurret, actTurret); }

void stage5WheelSet(GameObject& s) { runAttachment(s, startWheelSet, actWheelSet); }

}  // namespace zx

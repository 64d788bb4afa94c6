// Stage 5's mid-boss: a long armoured train that backs in from the left along the ground on nine
// sets of wheels and pistons, with two turrets; its pistons lob shells up. When it is destroyed its
// front car breaks away, loops out to the right and comes back as the second form, snapping a jaw
// cannon. Both hold the timeline while they live.
#include "stages/stage5/stage5.h"

#include "bosses/boss_steps.h"
#include "bosses/bosses.h"
#include "world/game_values.h"
#include "world/pressure.h"
#include "world/spawn.h"

namespace zx {

namespace {

// The train's and the front car's steps (work0).
constexpr int32_t ENTERING = 0;
constexpr int32_t FIGHTING = 1;
constexpr int32_t LEAVING = 2;
constexpr int32_t GOING_WITH_GROUND = 3;
constexpr int32_t TIME_UP = 2560;

constexpr int32_t CARS = 9;
constexpr int32_t CAR_LENGTH = 80;
constexpr Offset FRONT_CAR{59, -53};

// The train: work3 is its x along its path, work4 the sway added to it and work2 the sway's step;
// work1 how far the ground carries it once its time is up.
void startTrain(GameObject& t) {
    for (int32_t n = CARS - 1; n >= 0; --n) {
        const int32_t x = -47 - CAR_LENGTH * n;
        spawnAttachedAny(6, bossPartList, x, 28, n % 2 == 1 ? 768 : 512, &t);
        spawnAttachedAny(7, bossPartList, x - 1, 14, CARS - 1 - n, &t);
        spawnAttachedAny(8, bossPartList, x, 28, n % 2 == 1 ? 512 : 768, &t);
    }
    spawnAttachedAny(9, bossPartList, 0, 0, 512, &t);
    spawnAttachedAny(11, bossPartList, 61, -82, 512, &t);
    startBoss(t, {.hp = 22000, .box1 = {315, 41, -284, 33}, .box2 = {39, 69, 77, -55}, .speed = -50});
    t.work2 = -512;
    t.work3 = t.x;
}

void actTrain(GameObject& t) {
    if (t.frame > TIME_UP && t.work0 < LEAVING) t.work0 = GOING_WITH_GROUND;
    switch (t.work0) {
    case ENTERING:
        // It backs in fast and brakes once past x = 40.
        if (t.x > px(40) && ++t.speed >= 0) t.work0 = FIGHTING;
        break;
    case FIGHTING:
        t.speed = 0;
        break;
    case GOING_WITH_GROUND:
        t.work1 = 4 * scrollSpeed;
        break;
    default:
        break;
    }
    t.vx = cosTable[t.baseAngle] * t.speed;
    t.vy = sinTable[t.baseAngle] * t.speed;
    t.work3 += t.vx;
    if (t.work0 == GOING_WITH_GROUND) t.work3 -= t.work1;
    t.y += t.vy;
    t.x = t.work3 + t.work4;
    if (t.work0 < LEAVING) keepWithin(t, 560, 480);
    advanceFrame(t);
    if (t.work0 == FIGHTING) {
        t.work4 += t.work2;
        if (t.work4 > px(40)) {
            t.work2 = -512;
        } else if (t.work4 < px(-40)) {
            t.work2 = 512;
        }
    }
}

void trainDying(GameObject& t) {
    if (++t.phase == 2) {
        burstAt(pointX(t, FRONT_CAR), pointY(t, FRONT_CAR), HUGE_BURST);
        for (int32_t i = 0; i < 5; ++i) burstAt(t.x + px(-50 - 110 * i), t.y + px(29), HUGE_BURST);
        spawnObjectAt(6, bossList, pointX(t, FRONT_CAR), pointY(t, FRONT_CAR), 512, t.frame);
    }
    if (t.phase >= 3) t.state = STATE_FINISHED;
}

// The front car: work1 is 1 once it has looped out to the right, work2 counts the frames before it
// comes back; work5 is its jaw cannon's state and work6 the jaw's angle.
constexpr HitBox CAR_BOX{27, 66, 26, -7};
constexpr HitBox CAR_BOX2{39, 17, -36, 47};
constexpr int32_t JAW_SHUT = 512;

bool carTurned(const GameObject& c) { return c.hitOffX < 0; }

void startFrontCar(GameObject& c) {
    const int32_t frame = c.frame;
    spawnAttachedAny(10, bossPartList, 0, 0, 512, &c);
    startBoss(c, {.hp = 20000, .box1 = CAR_BOX, .box2 = CAR_BOX2, .speed = 8});
    c.work6 = 0;
    c.flashTimer = 1;
    c.frame = frame;
}

// It loops up and round to the right, turns about beyond the right edge and comes back.
void carEntering(GameObject& c) {
    if (c.work1 == 0) {
        ++c.speed;
        if (c.baseAngle != 0) c.baseAngle = wrapAngle(c.baseAngle + 8);
        if (c.x > px(450)) {
            c.work1 = 1;
            c.baseAngle = 512;
            c.speed = 0;
        }
        return;
    }
    if (++c.work2 == 40) c.speed = 40;
    if (c.x < px(320) && --c.speed <= 0) c.work0 = FIGHTING;
}

void carHunting(GameObject& c) {
    const int32_t tx = clampPixels(ship().x + px(400), -80, 280);
    const int32_t ty = clampPixels(ship().y, -150, 150);
    if (c.frame % 3 == 0) approach(c.speed, distanceTo(c, tx, ty) / 18 + 4);
    c.baseAngle = turnToward(angleTo(c.x, c.y, tx, ty), c.baseAngle, 8);
}

// The jaw opens up to 768, snaps down past 512 (firing a saw as it passes) to 256 and closes again.
void jawCannon(GameObject& c) {
    if (c.work0 != FIGHTING) {
        if (c.work6 < JAW_SHUT) {
            c.work6 = std::min(c.work6 + 4, JAW_SHUT);
        } else {
            c.work6 = std::max(c.work6 - 4, JAW_SHUT);
        }
        return;
    }
    if (c.frame % firePeriodA(180) == 0) {
        c.work5 = 1;
        c.work6 = JAW_SHUT;
    }
    switch (c.work5) {
    case 1:
        c.work6 += 16;
        if (c.work6 > 768) c.work5 = 2;
        break;
    case 2:
        if (c.work6 >= 512 && c.work6 <= 576) shotFrom(c, {-40, 0}, 40, 512, 35);
        c.work6 -= 64;
        if (c.work6 <= 256) c.work5 = 3;
        break;
    case 3:
        c.work6 += 16;
        if (c.work6 >= JAW_SHUT) c.work5 = 0;
        break;
    default:
        break;
    }
}

void actFrontCar(GameObject& c) {
    if (c.work1 == 1 && c.hitOffX > 0) {
        spawnAttachedAny(11, bossPartList, -12, -20, 512, &c);
        setHitBox(c, {CAR_BOX.halfW, CAR_BOX.halfH, -CAR_BOX.offX, CAR_BOX.offY});
        setHitBox2(c, {CAR_BOX2.halfW, CAR_BOX2.halfH, -CAR_BOX2.offX, CAR_BOX2.offY});
        return;
    }
    if (c.frame > TIME_UP && c.work0 == FIGHTING) c.work0 = LEAVING;
    switch (c.work0) {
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
    if (c.work0 == FIGHTING) keepWithin(c, 560, 480);
    advanceFrame(c);
    jawCannon(c);
}

void frontCarDying(GameObject& c) {
    if (++c.phase == 2) {
        spawnObject(12, bossList, c.x, c.y, 512);
        burstAt(c.x, c.y, HUGE_BURST);
    }
    if (c.phase >= 3) c.state = STATE_FINISHED;
}

// The attachments. A wobble rocks a part up and down around its mount: work1 += work2, and work2
// turns back at +-limit; its step is the larger while the train still enters.
struct Wobble {
    int32_t step, enteringStep, limit;
};
constexpr Wobble WHEEL_WOBBLE{128, 256, 2047};
constexpr Wobble TOP_WOBBLE{256, 512, 4095};

void wobble(GameObject& p, const Wobble& w) {
    const int32_t step = parentOf(p).work0 == ENTERING ? w.enteringStep : w.step;
    p.work1 += p.work2;
    if (p.work1 > w.limit) {
        p.work2 = -step;
    } else if (p.work1 < -w.limit) {
        p.work2 = step;
    }
}

void startPart(GameObject& p, int32_t wobbleStart) {
    startPlainMount(p);
    p.work2 = wobbleStart;
}


// Wheels spin fast while the train enters and slow down to a crawl once it stands; work3 is the
// wheel's way of turning (+1 or -1) and work4 its spin.
void startWheel(GameObject& w, int32_t firstWay) {
    const int32_t way = w.angle <= 512 ? 1 : -1;
    startPart(w, 128 * firstWay * way);
    w.work3 = way;
}

void actWheel(GameObject& w) {
    followParent(w);
    wobble(w, WHEEL_WOBBLE);
    w.y += w.work1;
    advanceFrame(w);
    const int32_t trainStep = parentOf(w).work0;
    if (trainStep == ENTERING) {
        w.work4 = 36;
    } else if (trainStep == FIGHTING) {
        w.work4 = std::max(w.work4 - 1, 18);
    } else {
        return;
    }
    w.work0 = w.work3 * w.work4;
    w.angle = wrapAngle(w.angle + w.work0);
}

// Pistons (work0 their index, 0 to 8, from the front) take turns: odd and even ones fire pairs in
// alternate salvos (work6), and one at a time lobs a rising bomb (work5).
void startPiston(GameObject& p) {
    const int32_t index = p.angle;
    startPart(p, index % 2 == 1 ? 128 : -128);
    p.work0 = index;
    p.angle = 512;
}

void actPiston(GameObject& p) {
    followParent(p);
    wobble(p, WHEEL_WOBBLE);
    p.y += p.work1;
    advanceFrame(p);
    if (parentOf(p).work0 != FIGHTING) return;
    if (p.frame % firePeriodA(72) == 0) {
        if (p.work6 < 5 && p.work0 % 2 == p.work6 % 2) {
            fireBulletWide(enemyBulletList, pointX(p, {-9, -15}), pointY(p, {-9, -15}), 16, 768, 1, 0);
            fireBulletWide(enemyBulletList, pointX(p, {9, -15}), pointY(p, {9, -15}), 16, 768, 1, 0);
        }
        p.work6 = (p.work6 + 1) % 8;
    }
    if (p.frame % firePeriodA(40) == 0) {
        if (p.work0 == p.work5) fireBulletWide(enemyBulletList, p.x, pointY(p, {0, -33}), 30, 768, 18, 0);
        p.work5 = (p.work5 + 1) % 16;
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
    r.y += r.work1 * 3 / 4;
    advanceFrame(r);
    r.partDx[0] = r.partDx[2] = r.work1 / 3 + px(60);
    r.partDx[1] = r.work1 / 3 + px(57);
}

// The turret aims single shots while its mode (work0) is 0 and otherwise spins, throwing rings of
// sixteen; work5 counts down from 800 and quickens the single shots.
void startTurret(GameObject& t) {
    startPart(t, -256);
    t.work5 = 800;
}

void turretMode(GameObject& t) {
    if (t.frame % 2 != 0) return;
    const int32_t beat = t.frame % 600;
    if (beat < 40) {
        ++t.work0;
    } else if (beat >= 120 && beat < 200) {
        --t.work0;
    } else if (beat >= 280 && beat < 320) {
        ++t.work0;
    } else if (beat >= 320) {
        t.work0 = 0;
    }
}

void turretRing(const GameObject& t) {
    struct Arm {
        int32_t turn24, turn25, dx, dy;
    };
    constexpr Arm ARMS[] = {{0, -1, -16, 0},      {-512, -513, 16, 0},   {256, 255, 0, -16},
                            {-256, -257, 0, 16},  {128, 128, -12, -12},  {384, 384, 12, -12},
                            {-128, -128, -12, 12}, {-384, -384, 12, 12}};
    for (const Arm& a : ARMS) fireFromPoint(t, a.dx, a.dy, 24, t.angle + a.turn24, 15);
    for (const Arm& a : ARMS) fireFromPoint(t, a.dx, a.dy, 25, t.angle + a.turn25, 15);
}

void actTurret(GameObject& t) {
    const GameObject& parent = parentOf(t);
    const bool onTrain = parent.kind == 5;
    followParent(t);
    if (onTrain) {
        wobble(t, TOP_WOBBLE);
        t.x += t.work1 / 3;
        t.y += t.work1 * 3 / 4;
    }
    advanceFrame(t);
    t.work5 = std::max(t.work5 - 1, 0);
    if (parent.work0 != FIGHTING) return;
    turretMode(t);
    if (t.work0 == 0) {
        if (t.frame % firePeriodE(t.work5 / 100 + 10) == 0) {
            fireBullet(enemyBulletList, t.x, t.y, 24, aimFrom(t.x, t.y) + rand() % 128 - 64, 0, 0);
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
    s.partDx[0] = s.work1 / 3 + px(turned ? 60 : -60);
    s.partDx[1] = s.partDx[3] = px(turned ? -11 : 11);
    s.partFrame[0] = (s.frame / 4) % 2 + (turned ? 2 : 0);
    s.partAngle[3] = turned ? car.work6 : 512;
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
    runAttachment(w, [](GameObject& p) { startWheel(p, p.kind == 6 ? -1 : 1); }, actWheel);
}

void stage5Piston(GameObject& p) { runAttachment(p, startPiston, actPiston); }

void stage5Rods(GameObject& r) { runAttachment(r, startRods, actRods); }

void stage5Turret(GameObject& t) { runAttachment(t, startTurret, actTurret); }

void stage5WheelSet(GameObject& s) { runAttachment(s, startWheelSet, actWheelSet); }

}  // namespace zx

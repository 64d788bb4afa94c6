// Stage 3's mid-boss. The first form slides along its row ahead of the ship, its two guns sliding
// in and out, a turret sweeping fans and a mine layer dropping debris. At half its hit points it
// becomes the second form, which stalks the ship, charges it behind a spinning shield and fires
// rings from a spinner; it leaves a wreck.
#include "stages/stage3/stage3.h"

#include "bosses/boss_steps.h"
#include "bosses/bosses.h"
#include "world/game_values.h"
#include "world/pressure.h"
#include "world/spawn.h"

#include <algorithm>
#include <utility>

namespace zx {

namespace {

constexpr int32_t MID_BOSS_TIME = 1280;
constexpr int32_t SECOND_FORM_HP = 9000;

// The steps of both forms (work0): 0 braking on entry, 1 tracking the ship, 2 and 3 leaving.
constexpr int32_t TRACKING = 1;

// The second form's charge state (work6).
constexpr int32_t STALKING = 0;
constexpr int32_t CHARGING = 1;
constexpr int32_t BRAKING = 2;

constexpr Offset GUN_PLATE{63, 10};
constexpr Offset LOW_GUN{-48, 31};

void startFirstForm(GameObject& m) {
    spawnAttachedAny(5, bossPartList, 0, 0, 512, &m);
    spawnAttachedAny(10, bossPartList, 2, 8, 512, &m);
    spawnAttachedAny(11, bossPartList, -17, -29, 512, &m);
    // The heading stays 0 as spawned: the form brakes while it slides back onto its row.
    startBoss(m, {.hp = 18000, .box1 = circleBox(33, 3, 5), .box2 = {56, 18, 22, 19}, .speed = 20,
                  .turnsSprite = true});
    m.work2 = 128;
    m.work4 = 512;
    m.angle = 512;
    setPart(m, 0, 5, 0, 512, GUN_PLATE);
    setPart(m, 1, 5, 1, 512, LOW_GUN);
}

void becomeSecondForm(GameObject& m) {
    setPart(m, 0, 6, 0, 512, {21, 6});
    m.partImage[1] = 0;
    spawnAttachedAny(6, bossPartList, 8, 3, 512, &m);
    spawnAttachedAny(8, bossPartList, -4, 4, 512, &m);
    spawnAttachedAny(7, bossPartList, 16, 50, 512, &m);
    spawnAttachedAny(9, bossPartList, 30, -3, 512, &m);
    spawnAttachedAny(12, bossPartList, 4, 2, 512, &m);
    burstAt(m.x, m.y, HUGE_BURST);
    for (int i = 0; i < 2; ++i) burstAt(m.x + m.partDx[i], m.y + m.partDy[i], SMALL_BURST);
    m.kind = 6;
    setHitBox(m, circleBox(38, 5, 5));
    setHitBox2(m, {10, 55, 14, 15});
    m.speed = 60;
    m.work0 = m.work1 = m.work2 = m.work3 = m.work4 = m.work5 = m.work6 = 0;
    m.angle = 512;
    m.baseAngle = 896;
}

// Step 0 brakes to a stop; the time limit sends steps 0 and 1 (the second form: step 1) away.
void brakeOnEntry(GameObject& m) {
    if (--m.speed <= 0) m.work0 = TRACKING;
}

// The first form keeps to its own row, a drifting distance ahead of the ship.
void trackAlongRow(GameObject& m) {
    const int32_t tx = clampPixels(ship().x + m.work3 + px(320), -80, 280);
    if (m.frame % 3 == 0) approach(m.speed, distanceTo(m, tx, m.y) / 12 + 5);
    m.baseAngle = turnToward(angleTo(m.x, m.y, tx, m.y), m.baseAngle, 8);
}

void actFirstForm(GameObject& m) {
    if (m.frame > MID_BOSS_TIME && m.work0 < 2) m.work0 = 2;
    switch (m.work0) {
    case 0:
        brakeOnEntry(m);
        break;
    case TRACKING:
        trackAlongRow(m);
        break;
    default:
        leaveArena(m, 0, 32);
        break;
    }
    moveBy(m, cosTable[m.baseAngle] * m.speed, 0);
    if (m.work0 < 2) m.x = clampPixels(m.x, -560, 560);
    advanceFrame(m);
    // The guns slide in and out by 4 pixels; the row's target drifts between 40 behind and 80 ahead.
    m.work1 += m.work2;
    if (m.work1 > 4095) m.work2 = -128;
    if (m.work1 < -4095) m.work2 = 128;
    m.partDx[0] = m.work1 + px(GUN_PLATE.dx);
    m.partDx[1] = -m.work1 + px(LOW_GUN.dx);
    m.work3 += m.work4;
    if (m.work3 > px(80)) m.work4 = -512;
    if (m.work3 < px(-40)) m.work4 = 512;
}

// The second form stalks for 150 frames, then charges at where the ship was, shielded, and brakes.
void stalkOrCharge(GameObject& m) {
    if (m.work6 == STALKING) {
        const int32_t tx = clampPixels(ship().x + px(380), -80, 280);
        const int32_t ty = clampPixels(ship().y, -150, 150);
        if (m.frame % 3 == 0) approach(m.speed, distanceTo(m, tx, ty) / 12 + 10);
        m.baseAngle = turnToward(angleTo(m.x, m.y, tx, ty), m.baseAngle, 8);
        if (++m.work3 == 150) {
            m.work6 = CHARGING;
            m.work4 = ship().x;
            m.work5 = ship().y;
            m.work3 = 0;
        }
        return;
    }
    const int32_t a = angleTo(m.x, m.y, clampPixels(m.work4, -320, 320), clampPixels(m.work5, -240, 240));
    const int32_t wanted = m.work6 == CHARGING ? 80 : 0;
    if (m.speed < wanted) {
        ++m.speed;
    } else if (m.speed > wanted) {
        m.speed -= 2;
        if (m.speed <= 0) {
            m.work6 = STALKING;
            m.work3 = 0;
        }
    }
    if (m.work6 == CHARGING) m.baseAngle = turnToward(a, m.baseAngle, 20);
    if (distanceTo(m, m.work4, m.work5) < 20) m.work6 = BRAKING;
}

void actSecondForm(GameObject& m) {
    if (m.frame > MID_BOSS_TIME && m.work0 == TRACKING) {
        m.work0 = 2;
        m.work6 = STALKING;
    }
    switch (m.work0) {
    case 0:
        brakeOnEntry(m);
        break;
    case TRACKING:
        stalkOrCharge(m);
        break;
    default:
        leaveArena(m, 512, 45);
        break;
    }
    moveAlong(m, m.baseAngle);
    if (m.work0 < 2) keepWithin(m, 640, 480);
    advanceFrame(m);
}

void firstFormDying(GameObject& m) {
    if (++m.phase == 2) burstAt(m.x, m.y, HUGE_BURST);
    if (m.phase == 3) m.state = STATE_FINISHED;
}

// Attachments of the first form go with its change of form.
bool onFirstForm(const GameObject& p) { return parentOf(p).kind == 5; }

// The turret tracks the ship for 120 frames, then sweeps to a quarter turn either side of its aim
// (work0, then work1). It fires only while the body tracks: fans while it aims, and faster ones on
// the way back from the first side.
constexpr int32_t AIMING = 0;
constexpr int32_t SWEEP_OUT = 1;
constexpr int32_t SWEEP_BACK = 2;

void turretFan(GameObject& t) {
    fireFromPoint(t, -23, 0, 40, t.angle, 15);
    for (auto [speed, turn] : {std::pair{20, -96}, {30, -48}, {30, 48}, {20, 96}}) {
        fireFromPoint(t, -23, 0, speed, t.angle + turn, 0);
    }
}

void actTurret(GameObject& t) {
    const int32_t aim = aimFrom(t.x, t.y);
    switch (t.work6) {
    case AIMING:
        t.angle = turnToward(aim, t.angle, 4);
        if (++t.work2 > 120) {
            t.work2 = 0;
            t.work0 = wrapAngle(aim + 256);
            t.work1 = wrapAngle(aim - 256);
            t.work6 = SWEEP_OUT;
        }
        break;
    case SWEEP_OUT:
        t.angle = turnToward(t.work0, t.angle, 8);
        if (t.angle == t.work0) t.work6 = SWEEP_BACK;
        break;
    default:
        t.angle = turnToward(t.work1, t.angle, 8);
        if (t.angle == t.work1) t.work6 = AIMING;
        break;
    }
    if (parentOf(t).work0 != TRACKING) return;
    if ((t.work6 == AIMING && t.frame % firePeriodE(25) == 0) ||
        (t.work6 == SWEEP_BACK && t.frame % firePeriodA(15) == 0)) {
        turretFan(t);
    }
}

// The mine layer opens over 11 frames every 160 and, while fully open, drops debris.
void actMineLayer(GameObject& l) {
    if (l.work6 == 0) {
        l.work1 = std::max(l.work1 - 1, 0);
        if (++l.work0 > 120) {
            l.work0 = l.work1 = 0;
            l.work6 = 1;
        }
    } else {
        l.work1 = std::min(l.work1 + 1, 11);
        if (++l.work0 > 40) l.work6 = 0;
    }
    l.animFrame = l.work1 / 4;
    if (l.work1 > 10 && l.frame % firePeriodA(8) == 0) {
        shotFrom(l, {2, 12}, 0, 0, 22);
        shotFrom(l, {12, 7}, 0, 0, 22);
    }
}

// The spinner winds up, turns back and stops over every 360 frames: rings while it stands, a
// spinning cross while it turns.
void actSpinner(GameObject& s) {
    if (parentOf(s).work0 != TRACKING) return;
    if (s.frame % 2 == 0) {
        const int32_t beat = s.frame % 360;
        if (beat < 40 || (beat >= 280 && beat < 320)) {
            ++s.work0;
        } else if (beat >= 120 && beat < 200) {
            --s.work0;
        } else if (beat >= 320) {
            s.work0 = 0;
        }
    }
    s.angle = wrapAngle(s.angle + s.work0);
    if (s.work0 == 0) {
        if (s.frame % firePeriodA(5) == 0) {
            for (int32_t heading = 0; heading < 1024; heading += 64) shotFrom(s, CENTRE, 40, heading, 4);
        }
    } else if (s.frame % firePeriodA(8) == 0) {
        fireFromPoint(s, -8, 0, 15, s.angle, 26);
        fireFromPoint(s, 8, 0, 15, s.angle - 512, 26);
        fireFromPoint(s, 0, -8, 15, s.angle + 256, 26);
        fireFromPoint(s, 0, 8, 15, s.angle - 256, 26);
    }
}

void actArm(GameObject& a) {
    if (a.angle > 256) a.angle -= 64;
}

}  // namespace

void stage3MidBoss(GameObject& m) {
    holdTimeline();
    if (m.state != STATE_NEW && m.hp <= SECOND_FORM_HP) {
        becomeSecondForm(m);
        return;
    }
    runEnemy(m, startFirstForm, actFirstForm, firstFormDying);
}

void stage3MidBossSecond(GameObject& m) {
    holdTimeline();
    m.partDy[0] = std::max(m.partDy[0] - ONE_PIXEL, px(-44));
    if (m.state == STATE_ACTIVE) {
        if (startDelayOver(m)) actSecondForm(m);
    } else if (m.state == STATE_DYING && deathBurst(m, HUGE_BURST)) {
        spawnObject(12, bossList, m.x, m.y, 512);
    }
}

void stage3HullPlate(GameObject& p) {
    plainMount(p);
    if (!onFirstForm(p)) p.state = STATE_FINISHED;
}

void stage3MidTurret(GameObject& p) {
    runMount(p, actTurret);
    if (!onFirstForm(p)) p.state = STATE_FINISHED;
}

void stage3MineLayer(GameObject& p) {
    runMount(p, actMineLayer);
    if (!onFirstForm(p)) p.state = STATE_FINISHED;
}

// The shield grows while the second form charges or brakes, adding 2 to what its ram costs, and
// shrinks away while it stalks; it spins all the while.
void stage3Shield(GameObject& p) {
    if (p.state == STATE_NEW) {
        startPlainMount(p);
        p.scale = 10;
    }
    GameObject* body = liveParent(p);
    const bool charging = parentOf(p).work6 > STALKING;
    p.scale = charging ? std::min(p.scale + 10, 100) : std::max(p.scale - 10, 0);
    if (body != nullptr) body->auxY = charging ? 2 : 0;
    p.angle = wrapAngle(p.angle + 32);
    if (p.state == STATE_ACTIVE && startDelayOver(p)) {
        followParent(p);
        advanceFrame(p);
        p.animFrame = p.frame % 4 < 2 ? 1 : 0;
    }
}

void stage3Arm(GameObject& p) { runMount(p, actArm); }

void stage3Spinner(GameObject& p) { runMount(p, actSpinner); }

}  // namespace zx

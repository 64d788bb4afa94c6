// Stage 3's mid-boss. The first form slides along its row ahead of the ship, its two guns sliding
// in and out, a turret sweeping fans and a mine layer dropping debris. At half its hit points it
// becomes the second form, which stalks the ship, charges it behind a spinning shield and fires
// rings from a spinner; it leaves a wreck.
#include "stages/stage3/stage3.h"

#include "bosses/boss_kinds.h"
#include "bosses/boss_steps.h"
#include "bosses/bosses.h"
#include "world/bullet_kinds.h"
#include "world/game_values.h"
#include "world/pressure.h"
#include "world/spawn.h"

#include <algorithm>
#include <utility>

namespace zx {

namespace {

constexpr int32_t MID_BOSS_TIME = 1280;
constexpr int32_t SECOND_FORM_HP = 9000;

// The steps of both forms: braking on entry, tracking the ship, and two of leaving.
constexpr int32_t ENTERING = 0;
constexpr int32_t TRACKING = 1;
constexpr int32_t LEAVING = 2;

// The first form: the slide of its guns and the lead of its row's target ahead of the ship, each
// with what it changes by a frame.
constexpr Work<&GameObject::work1> gunSlide;
constexpr Work<&GameObject::work2> gunSlideStep;
constexpr Work<&GameObject::work3> rowLead;
constexpr Work<&GameObject::work4> rowLeadStep;

// The second form: how long it has stalked, where it charges to, and its charge state.
constexpr Work<&GameObject::work3> stalkTime;
constexpr Work<&GameObject::work4> chargeX;
constexpr Work<&GameObject::work5> chargeY;
constexpr Work<&GameObject::work6> charge;

constexpr int32_t STALKING = 0;
constexpr int32_t CHARGING = 1;
constexpr int32_t BRAKING = 2;

constexpr Offset GUN_PLATE{63, 10};
constexpr Offset LOW_GUN{-48, 31};

void startFirstForm(GameObject& m) {
    spawnAttachedAny(stage3::HULL_PLATE, bossPartList, 0, 0, 512, &m);
    spawnAttachedAny(stage3::MID_TURRET, bossPartList, 2, 8, 512, &m);
    spawnAttachedAny(stage3::MINE_LAYER, bossPartList, -17, -29, 512, &m);
    // The heading stays 0 as spawned: the form brakes while it slides back onto its row.
    startBoss(m, {.hp = 18000, .box1 = circleBox(33, 3, 5), .box2 = {56, 18, 22, 19}, .speed = 20,
                  .turnsSprite = true});
    gunSlideStep(m) = 128;
    rowLeadStep(m) = 512;
    m.angle = 512;
    setPart(m, 0, 5, 0, 512, GUN_PLATE);
    setPart(m, 1, 5, 1, 512, LOW_GUN);
}

void becomeSecondForm(GameObject& m) {
    setPart(m, 0, 6, 0, 512, {21, 6});
    m.partImage[1] = 0;
    spawnAttachedAny(stage3::SHIELD, bossPartList, 8, 3, 512, &m);
    spawnAttachedAny(stage3::ARM, bossPartList, -4, 4, 512, &m);
    spawnAttachedAny(stage3::LOWER_MOUNT, bossPartList, 16, 50, 512, &m);
    spawnAttachedAny(stage3::UPPER_MOUNT, bossPartList, 30, -3, 512, &m);
    spawnAttachedAny(stage3::SPINNER, bossPartList, 4, 2, 512, &m);
    burstAt(m.x, m.y, HUGE_BURST);
    for (int i = 0; i < 2; ++i) burstAt(m.x + m.partDx[i], m.y + m.partDy[i], SMALL_BURST);
    m.kind = MID_BOSS_SECOND_FORM;
    setHitBox(m, circleBox(38, 5, 5));
    setHitBox2(m, {10, 55, 14, 15});
    m.speed = 60;
    m.work0 = m.work1 = m.work2 = m.work3 = m.work4 = m.work5 = m.work6 = 0;
    m.angle = 512;
    m.baseAngle = 896;
}

// This frame's step of either form: the entry brakes to a stop, the tracking is the form's own, and
// leaving turns to heading and speeds up to topSpeed. The time limit sends the first form away from
// its entry or its tracking, the second form only from its tracking.
void formStep(GameObject& m, void (*track)(GameObject&), int32_t heading, int32_t topSpeed) {
    switch (step(m)) {
    case ENTERING:
        if (--m.speed <= 0) step(m) = TRACKING;
        break;
    case TRACKING:
        track(m);
        break;
    default:
        leaveArena(m, heading, topSpeed);
        break;
    }
}

// The first form keeps to its own row, a drifting distance ahead of the ship.
void trackAlongRow(GameObject& m) {
    const int32_t tx = clampPixels(ship().x + rowLead(m) + px(320), -80, 280);
    if (m.frame % 3 == 0) approach(m.speed, distanceTo(m, tx, m.y) / 12 + 5);
    m.baseAngle = turnToward(angleTo(m.x, m.y, tx, m.y), m.baseAngle, 8);
}

void actFirstForm(GameObject& m) {
    if (m.frame > MID_BOSS_TIME && step(m) < LEAVING) step(m) = LEAVING;
    formStep(m, trackAlongRow, 0, 32);
    moveBy(m, cosTable[m.baseAngle] * m.speed, 0);
    if (step(m) < LEAVING) m.x = clampPixels(m.x, -560, 560);
    advanceFrame(m);
    // The guns slide in and out by 4 pixels; the row's target drifts between 40 behind and 80 ahead.
    gunSlide(m) += gunSlideStep(m);
    if (gunSlide(m) > 4095) gunSlideStep(m) = -128;
    if (gunSlide(m) < -4095) gunSlideStep(m) = 128;
    m.partDx[0] = gunSlide(m) + px(GUN_PLATE.dx);
    m.partDx[1] = -gunSlide(m) + px(LOW_GUN.dx);
    rowLead(m) += rowLeadStep(m);
    if (rowLead(m) > px(80)) rowLeadStep(m) = -512;
    if (rowLead(m) < px(-40)) rowLeadStep(m) = 512;
}

// The second form stalks for 150 frames, then charges at where the ship was, shielded, and brakes.
void stalkOrCharge(GameObject& m) {
    if (charge(m) == STALKING) {
        const int32_t tx = clampPixels(ship().x + px(380), -80, 280);
        const int32_t ty = clampPixels(ship().y, -150, 150);
        if (m.frame % 3 == 0) approach(m.speed, distanceTo(m, tx, ty) / 12 + 10);
        m.baseAngle = turnToward(angleTo(m.x, m.y, tx, ty), m.baseAngle, 8);
        if (++stalkTime(m) == 150) {
            charge(m) = CHARGING;
            chargeX(m) = ship().x;
            chargeY(m) = ship().y;
            stalkTime(m) = 0;
        }
        return;
    }
    const int32_t a = angleTo(m.x, m.y, clampPixels(chargeX(m), -320, 320), clampPixels(chargeY(m), -240, 240));
    const int32_t wanted = charge(m) == CHARGING ? 80 : 0;
    if (m.speed < wanted) {
        ++m.speed;
    } else if (m.speed > wanted) {
        m.speed -= 2;
        if (m.speed <= 0) {
            charge(m) = STALKING;
            stalkTime(m) = 0;
        }
    }
    if (charge(m) == CHARGING) m.baseAngle = turnToward(a, m.baseAngle, 20);
    if (distanceTo(m, chargeX(m), chargeY(m)) < 20) charge(m) = BRAKING;
}

void actSecondForm(GameObject& m) {
    if (m.frame > MID_BOSS_TIME && step(m) == TRACKING) {
        step(m) = LEAVING;
        charge(m) = STALKING;
    }
    formStep(m, stalkOrCharge, 512, 45);
    moveAlong(m, m.baseAngle);
    if (step(m) < LEAVING) keepWithin(m, 640, 480);
    advanceFrame(m);
}

void firstFormDying(GameObject& m) {
    if (++m.phase == 2) burstAt(m.x, m.y, HUGE_BURST);
    if (m.phase == 3) m.state = STATE_FINISHED;
}

// Attachments of the first form go with its change of form.
bool onFirstForm(const GameObject& p) { return parentOf(p).kind == MID_BOSS; }

// The turret tracks the ship for 120 frames, then sweeps to a quarter turn to one side of its aim
// and back to the other. It fires only while the body tracks: fans while it aims, and faster ones
// on the way back from the first side.
constexpr Work<&GameObject::work0> firstSide;   // the heading of the sweep out
constexpr Work<&GameObject::work1> secondSide;  // and of the sweep back
constexpr Work<&GameObject::work2> aimTime;
constexpr Work<&GameObject::work6> sweep;

constexpr int32_t AIMING = 0;
constexpr int32_t SWEEP_OUT = 1;
constexpr int32_t SWEEP_BACK = 2;

void turretFan(GameObject& t) {
    fireFromPoint(t, -23, 0, 40, t.angle, stage3::DOUBLE_RAMP_ORB);
    for (auto [speed, turn] : {std::pair{20, -96}, {30, -48}, {30, 48}, {20, 96}}) {
        fireFromPoint(t, -23, 0, speed, t.angle + turn, RAMPING_ORB);
    }
}

void actTurret(GameObject& t) {
    const int32_t aim = aimFrom(t.x, t.y);
    switch (sweep(t)) {
    case AIMING:
        t.angle = turnToward(aim, t.angle, 4);
        if (++aimTime(t) > 120) {
            aimTime(t) = 0;
            firstSide(t) = wrapAngle(aim + 256);
            secondSide(t) = wrapAngle(aim - 256);
            sweep(t) = SWEEP_OUT;
        }
        break;
    case SWEEP_OUT:
        t.angle = turnToward(firstSide(t), t.angle, 8);
        if (t.angle == firstSide(t)) sweep(t) = SWEEP_BACK;
        break;
    default:
        t.angle = turnToward(secondSide(t), t.angle, 8);
        if (t.angle == secondSide(t)) sweep(t) = AIMING;
        break;
    }
    if (step(parentOf(t)) != TRACKING) return;
    if ((sweep(t) == AIMING && t.frame % firePeriodE(25) == 0) ||
        (sweep(t) == SWEEP_BACK && t.frame % firePeriodA(15) == 0)) {
        turretFan(t);
    }
}

// The mine layer opens over 11 frames every 160 and, while fully open, drops debris.
constexpr Work<&GameObject::work0> layerTime;  // frames into closing or opening
constexpr Work<&GameObject::work1> openness;   // 0 shut to 11 fully open
constexpr Work<&GameObject::work6> opening;    // 1 while it opens or stands open

void actMineLayer(GameObject& l) {
    if (opening(l) == 0) {
        openness(l) = std::max(openness(l) - 1, 0);
        if (++layerTime(l) > 120) {
            layerTime(l) = openness(l) = 0;
            opening(l) = 1;
        }
    } else {
        openness(l) = std::min(openness(l) + 1, 11);
        if (++layerTime(l) > 40) opening(l) = 0;
    }
    l.animFrame = openness(l) / 4;
    if (openness(l) > 10 && l.frame % firePeriodA(8) == 0) {
        shotFrom(l, {2, 12}, 0, 0, stage3::FALLING_DEBRIS);
        shotFrom(l, {12, 7}, 0, 0, stage3::FALLING_DEBRIS);
    }
}

// The spinner winds up, turns back and stops over every 360 frames: rings while it stands, a
// spinning cross while it turns.
constexpr Work<&GameObject::work0> spin;  // a frame

void actSpinner(GameObject& s) {
    if (step(parentOf(s)) != TRACKING) return;
    if (s.frame % 2 == 0) {
        const int32_t beat = s.frame % 360;
        if (beat < 40 || (beat >= 280 && beat < 320)) {
            ++spin(s);
        } else if (beat >= 120 && beat < 200) {
            --spin(s);
        } else if (beat >= 320) {
            spin(s) = 0;
        }
    }
    s.angle = wrapAngle(s.angle + spin(s));
    if (spin(s) == 0) {
        if (s.frame % firePeriodA(5) == 0) {
            for (int32_t heading = 0; heading < 1024; heading += 64) shotFrom(s, CENTRE, 40, heading, REAIMING_ORB);
        }
    } else if (s.frame % firePeriodA(8) == 0) {
        fireFromPoint(s, -8, 0, 15, s.angle, GREEN_NEEDLE);
        fireFromPoint(s, 8, 0, 15, s.angle - 512, GREEN_NEEDLE);
        fireFromPoint(s, 0, -8, 15, s.angle + 256, GREEN_NEEDLE);
        fireFromPoint(s, 0, 8, 15, s.angle - 256, GREEN_NEEDLE);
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

// Its first sub-sprite rises into place, a pixel a frame.
void stage3MidBossSecond(GameObject& m) {
    m.partDy[0] = std::max(m.partDy[0] - ONE_PIXEL, px(-44));
    runSecondForm(m, actSecondForm);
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
    const bool charging = charge(parentOf(p)) > STALKING;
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

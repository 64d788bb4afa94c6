// Stage 4's boss and mid-boss. The boss is a heavy gunship that comes in from the right and fights
// in four configurations, diving off the lower right and coming back with new arms after each: a
// twin battery and bombs, a fan battery, a beam with an emitter launcher, and last a flame thrower
// with which it rams across the screen while the twin warships join it. Its stepped volleys run
// from two muzzles throughout. The mid-boss shadows the ship from the right with spiral and ring
// fire, and unfolds into a walker that fights on with the same hit points.
#include "stages/stage4/stage4.h"

#include "bosses/boss_kinds.h"
#include "bosses/boss_steps.h"
#include "bosses/bosses.h"
#include "effects/markers.h"
#include "enemies/enemy_kinds.h"
#include "enemies/ram_charge.h"
#include "stage/timeline.h"
#include "world/bullet_kinds.h"
#include "world/cues.h"
#include "world/game_values.h"
#include "world/pressure.h"
#include "world/spawn.h"
#include "world/work.h"

#include <array>
#include <initializer_list>

namespace zx {

namespace {

// The body: its step and the frames in it, the pace of its volleys (rising to 80; a configuration
// change clears it, and the next arms are mounted while it is 0), the volley's place, the attack
// timer and the configuration. Sub-sprite 2 is hidden and keeps the beam configuration's cycle in its cell and the
// ram heading and target in its angle and offset; sub-sprite 3's cell is the ram state.
constexpr Work<&GameObject::work1> stepFrames;
constexpr Work<&GameObject::work2> pace;
constexpr Work<&GameObject::work3> volleyStep;
constexpr Work<&GameObject::work5> attackTime;
constexpr Work<&GameObject::work6> configuration;

constexpr int32_t ENTERING = 0;
constexpr int32_t FIGHTING = 1;
constexpr int32_t DIVING_OUT = 2;

// The configurations by their arms.
constexpr int32_t WITH_TWIN_BATTERY = 1;
constexpr int32_t WITH_FAN_BATTERY = 2;
constexpr int32_t WITH_BEAM = 3;
constexpr int32_t WITH_FLAME_THROWER = 4;
constexpr int32_t LAST_CONFIGURATION = WITH_FLAME_THROWER;

constexpr int32_t BODY_HP = 60000;
// A configuration ends when the hit points fall below its line.
constexpr std::array<int32_t, 4> CONFIGURATION_END = {0, 45000, 30000, 15000};

constexpr Offset UPPER_MUZZLE{-53, -30};
constexpr Offset LOWER_MUZZLE{-53, 15};
constexpr Offset BEAM_MUZZLE{-117, -1};
constexpr int32_t NO_SHOT = -1;

// The stepped volleys 1 to 4 from the two muzzles.
struct Volley {
    int32_t speed;
    std::array<int32_t, 3> upper, lower;
};
constexpr std::array<Volley, 4> VOLLEYS = {{
    {35, {496, 560, NO_SHOT}, {464, 528, NO_SHOT}},
    {34, {464, 528, 592}, {432, 496, 560}},
    {33, {496, 560, NO_SHOT}, {464, 528, NO_SHOT}},
    {32, {528, NO_SHOT, NO_SHOT}, {496, NO_SHOT, NO_SHOT}},
}};

constexpr RamCourse BODY_RAM{280, 180, 2, 4};
constexpr int32_t RAM_BEGINS = 20;

int32_t& cycleCounter(GameObject& b) { return b.partFrame[2]; }
int32_t cycleCounter(const GameObject& b) { return b.partFrame[2]; }
int32_t& ramState(GameObject& b) { return b.partFrame[3]; }
bool ramming(const GameObject& b) {
    return configuration(b) == LAST_CONFIGURATION && attackTime(b) >= RAM_BEGINS;
}

void startBody(GameObject& b) {
    stagePhase = PHASE_BOSS;
    startBoss(b, {.hp = BODY_HP, .box1 = {78, 26, 25, 7}, .box2 = {20, 37, -50, 2}, .speed = 30,
                  .turnsSprite = true});
    b.angle = 512;
    b.baseAngle = 680;
    configuration(b) = WITH_TWIN_BATTERY;
    b.phase = 1;
    setPart(b, 0, 1, 0, 512, {102, 12});
    setPart(b, 1, 0, 4, 512, BEAM_MUZZLE);
    setPart(b, 2, 0, 0, 512, CENTRE);
    spawnAttachedAny(stage4::TWIN_BATTERY, bossPartList, 0, 0, 512, &b);
}

void mountConfiguration(GameObject& b) {
    switch (configuration(b)) {
    case WITH_FAN_BATTERY:
        spawnSign(px(-100), px(-74), OPERATOR_PORTRAIT);
        spawnSign(px(5), px(-74), NAME_PLATE);
        spawnSign(px(-64), px(-103), BOSS_AHEAD_MESSAGE);
        spawnAttachedAny(stage4::FAN_BATTERY, bossPartList, -17, -8, 512, &b);
        break;
    case WITH_BEAM:
        spawnAttachedAny(stage4::EMITTER_LAUNCHER, bossPartList, -29, -3, 512, &b);
        break;
    default:
        spawnAttachedAny(stage4::FLAME_THROWER, bossPartList, -118, 3, 512, &b);
        spawnObject(stage4::UPPER_WARSHIP, enemyList, px(380), b.y - px(100), 512);
        spawnObject(stage4::LOWER_WARSHIP, enemyList, px(380), b.y + px(100), 512);
        break;
    }
    pace(b) = 1;
    volleyStep(b) = 0;
    b.scale = 100;
    b.partImage[0] = 1;
    b.animFrame = 0;
}

// A configuration change sends the body diving out; it comes back with the next arms mounted.
void changeConfiguration(GameObject& b) {
    if (configuration(b) < LAST_CONFIGURATION && b.hp < CONFIGURATION_END[configuration(b)]) {
        ++configuration(b);
        stepFrames(b) = pace(b) = 0;
        step(b) = DIVING_OUT;
        attackTime(b) = 0;
        b.scale = 98;
        b.partImage[0] = 0;
        b.animFrame = 1;
        playCue(CUE_DELAYED_EXPLOSION);
    }
    if (step(b) == ENTERING && pace(b) == 0 && configuration(b) >= WITH_FAN_BATTERY) mountConfiguration(b);
}

int32_t leadAhead(const GameObject& b) {
    switch (configuration(b)) {
    case WITH_FAN_BATTERY:
        return 440;
    case LAST_CONFIGURATION:
        return spawnBlock[2] == 0 && spawnBlock[3] == 0 ? 300 : 480;
    default:
        return 380;
    }
}

void fight(GameObject& b) {
    int32_t tx = clampPixels(ship().x + px(leadAhead(b)), -80, 280);
    int32_t ty = clampPixels(ship().y, -210, 210);
    int32_t d = distanceTo(b, tx, ty);
    int32_t heading = angleTo(b.x, b.y, tx, ty);
    if (ramming(b)) {
        int32_t& state = ramState(b);
        if (stepRam(b, state, b.partAngle[2], b.partDx[2], b.partDy[2], BODY_RAM)) attackTime(b) = 0;
        return;
    }
    int32_t wanted = configuration(b) <= WITH_FAN_BATTERY ? d / 19 + 14 : d / 16 + 20;
    if (attackTime(b) > 0) wanted = 0;
    if (configuration(b) == LAST_CONFIGURATION && attackTime(b) > 0) {
        approachBy(b.speed, wanted, BODY_RAM.speedUp, BODY_RAM.speedDown);
    } else {
        approach(b.speed, wanted);
    }
    b.speed = std::max(b.speed, 0);
    b.baseAngle = turnToward(heading, b.baseAngle, 8);
}

void bodyStep(GameObject& b) {
    switch (step(b)) {
    case ENTERING:
        b.baseAngle = 512;
        if (b.x <= px(280) && --b.speed < 0) {
            b.speed = 0;
            step(b) = FIGHTING;
            stepFrames(b) = 0;
        }
        break;
    case FIGHTING:
        fight(b);
        break;
    default:
        b.baseAngle = turnToward(128, b.baseAngle, 8);
        if (b.frame % 2 == 0) approach(b.speed, 60);
        if (b.x >= px(480)) {
            step(b) = ENTERING;
            b.speed = 30;
            b.x = px(480);
            b.y = px(120);
        }
        break;
    }
}

void volley(const GameObject& b) {
    if (volleyStep(b) < 1 || volleyStep(b) > static_cast<int32_t>(VOLLEYS.size())) return;
    const Volley& v = VOLLEYS[volleyStep(b) - 1];
    for (int32_t heading : v.upper) {
        if (heading != NO_SHOT) shotFrom(b, UPPER_MUZZLE, v.speed, heading, BOLT);
    }
    for (int32_t heading : v.lower) {
        if (heading != NO_SHOT) shotFrom(b, LOWER_MUZZLE, v.speed, heading, BOLT);
    }
}

void dropBombs(GameObject& b) {
    if (attackTime(b) == 0 && b.frame % firePeriodA(360) == 0) attackTime(b) = 1;
    if (attackTime(b) == 0) return;
    if (++attackTime(b) == 20) spawnObject(stage4::BOMB, bossList, b.x, pointY(b, {0, 34}), 512);
    if (attackTime(b) > 39) attackTime(b) = 0;
}

// Every third cycle charges the beam; the others are the emitter launcher's.
void beamCycle(GameObject& b) {
    if (attackTime(b) == 0 && b.frame % 90 == 0) {
        attackTime(b) = 1;
        cycleCounter(b) = (cycleCounter(b) + 1) % 3;
    }
    if (attackTime(b) == 0) return;
    if (++attackTime(b) > 59) attackTime(b) = 0;
    if (cycleCounter(b) != 0) return;
    if (attackTime(b) > 0 && attackTime(b) < 41) {
        b.partImage[1] = 1;
        if (b.frame % 4 == 0) b.partFrame[1] = b.partFrame[1] >= 7 ? 4 : b.partFrame[1] + 1;
    }
    if (attackTime(b) >= 20 && b.speed == 0 && b.frame % 4 == 0) {
        fireBulletWide(enemyBulletList, pointX(b, BEAM_MUZZLE), pointY(b, BEAM_MUZZLE), 84, 512,
                       stage4::WIDE_WAVE, 0);
    }
}

void startRam(GameObject& b) {
    if (attackTime(b) == 0 && b.frame % firePeriodA(240) == 0) {
        attackTime(b) = 1;
        ramState(b) = RAM_CHARGING;
    }
    if (attackTime(b) == 0) return;
    if (++attackTime(b) == RAM_BEGINS) {
        playCue(CUE_BOSS_DRILL);
        b.baseAngle = 512;
        b.partDx[2] = px(-240);
        b.partDy[2] = b.y;
        b.partAngle[2] = angleTo(b.x, b.y, b.partDx[2], b.partDy[2]);
    }
}

void attack(GameObject& b) {
    if (b.frame % 5 == 0 && pace(b) < 80) ++pace(b);
    if (configuration(b) < LAST_CONFIGURATION && b.frame % firePeriodE(24) == 0) {
        volley(b);
        if (++volleyStep(b) >= 15 - pace(b) / 10) volleyStep(b) = 0;
    }
    switch (configuration(b)) {
    case WITH_TWIN_BATTERY:
        dropBombs(b);
        break;
    case WITH_BEAM:
        beamCycle(b);
        break;
    case LAST_CONFIGURATION:
        startRam(b);
        break;
    default:
        break;
    }
}

void actBody(GameObject& b) {
    changeConfiguration(b);
    bodyStep(b);
    b.vx = cosTable[b.baseAngle] * (2 * b.speed / 3);
    b.vy = sinTable[b.baseAngle] * b.speed;
    b.x += b.vx;
    b.y += b.vy;
    advanceFrame(b);
    ++stepFrames(b);
    if (b.frame % 4 == 0) b.partFrame[0] ^= 1;
    b.partImage[1] = 0;
    if (step(b) == FIGHTING) attack(b);
}

void bodyDying(GameObject& b) {
    b.scale = 100;
    b.partImage[0] = 1;
    if (bodyDeath(b, {CENTRE}, {CENTRE})) b.state = STATE_FINISHED;
}

// The body's arms. Each breaks away (three bursts from itself) when the body falls below its line,
// dies or the stage ends, and fires only while the body fights.
bool breakAway(GameObject& p, int32_t belowHp) {
    const GameObject& body = parentOf(p);
    if (body.hp >= belowHp && stagePhase != PHASE_OVER && !isLeaving(body)) return false;
    for (Offset at : {Offset{-91, 13}, Offset{-3, -26}, Offset{73, 23}}) {
        burstAt(pointX(p, at), pointY(p, at), LARGE_BURST);
    }
    p.state = STATE_FINISHED;
    return true;
}

void startArm(GameObject& p) {
    startPlainMount(p);
    p.speed = 0;
    p.angle = 512;
}

// Runs an arm's act once it is mounted: it follows the body and counts its own frames; act gets
// whether the body fights.
template <class Act>
void runArm(GameObject& p, int32_t breaksBelow, Act act) {
    if (p.state == STATE_NEW) {
        startArm(p);
        return;
    }
    if (p.state != STATE_ACTIVE || breakAway(p, breaksBelow)) return;
    followParent(p);
    advanceFrame(p);
    const GameObject& body = parentOf(p);
    act(p, body, step(body) == FIGHTING);
}

// Each arm walks through the steps of its program, counting the frames of each (stepFrames). A
// battery's sweep runs over its guns or opens its fans, turning back at the ends; it counts its
// shots in the step.
constexpr Work<&GameObject::work2> sweep;
constexpr Work<&GameObject::work3> sweepStep;  // +1 or -1
constexpr Work<&GameObject::work4> shotsFired;

// A new step clears the counters and starts the sweep upward.
void nextArmStep(GameObject& p, int32_t next) {
    step(p) = next;
    stepFrames(p) = sweep(p) = shotsFired(p) = 0;
    sweepStep(p) = 1;
}

// After a shot the sweep moves on by its step, which turns down at top and up at 0.
void sweepOn(GameObject& p, int32_t top) {
    sweep(p) += sweepStep(p);
    if (sweep(p) >= top) {
        sweepStep(p) = -1;
    } else if (sweep(p) <= 0) {
        sweepStep(p) = 1;
    }
    ++shotsFired(p);
}

struct BatteryPoint {
    Offset at;
    int32_t speed, heading;
};
constexpr std::array<BatteryPoint, 6> BATTERY = {{
    {{22, -69}, 40, 896},
    {{12, -59}, 30, 896},
    {{2, -49}, 20, 896},
    {{2, 37}, 20, 128},
    {{12, 47}, 30, 128},
    {{22, 57}, 40, 128},
}};

void batteryShot(const GameObject& p, const BatteryPoint& b) {
    fireBulletWide(enemyBulletList, pointX(p, b.at), pointY(p, b.at), b.speed, b.heading,
                   stage4::SLOW_RETURN_SHOT, 0);
}

// The twin battery: full salvos from its six guns, then a ripple that runs down and back up them,
// each followed by a pause.
constexpr int32_t SALVOS = 0;
constexpr int32_t AFTER_SALVOS = 1;
constexpr int32_t RIPPLE = 2;
constexpr int32_t AFTER_RIPPLE = 3;

void twinBattery(GameObject& p, const GameObject&, bool firing) {
    ++stepFrames(p);
    switch (step(p)) {
    case SALVOS:
        if (firing && p.frame % firePeriodC(60) == 0) {
            for (const BatteryPoint& b : BATTERY) batteryShot(p, b);
        }
        if (stepFrames(p) >= 320) nextArmStep(p, AFTER_SALVOS);
        break;
    case RIPPLE:
        if (firing && p.frame % firePeriodC(8) == 0) {
            batteryShot(p, BATTERY[sweep(p)]);
            sweepOn(p, 5);
        }
        if (shotsFired(p) >= 120) nextArmStep(p, AFTER_RIPPLE);
        break;
    default:
        if (stepFrames(p) >= 60) nextArmStep(p, (step(p) + 1) % 4);
        break;
    }
}

constexpr Offset FAN_UPPER{-33, -37};
constexpr Offset FAN_LOWER{-35, 39};

// The fan battery: two fans that open and close from its upper and lower guns, then thicker fans of
// heavier shots, each after a pause.
constexpr int32_t BEFORE_FANS = 0;
constexpr int32_t FANS = 1;
constexpr int32_t BEFORE_THICK_FANS = 2;
constexpr int32_t THICK_FANS = 3;

void fanBattery(GameObject& p, const GameObject&, bool firing) {
    ++stepFrames(p);
    int32_t w = sweep(p);
    switch (step(p)) {
    case FANS:
        if (firing && p.frame % firePeriodC(12) == 0 && w >= 0 && w <= 8) {
            fireBulletWide(enemyBulletList, pointX(p, FAN_UPPER), pointY(p, FAN_UPPER), 20, 512 + 30 * w,
                           stage4::TWO_CELL_SHOT, 0);
            fireBulletWide(enemyBulletList, pointX(p, FAN_LOWER), pointY(p, FAN_LOWER), 20, 512 - 30 * w,
                           stage4::TWO_CELL_SHOT, 0);
            sweepOn(p, 4);
        }
        if (shotsFired(p) >= 48 || stepFrames(p) >= 240) nextArmStep(p, BEFORE_THICK_FANS);
        break;
    case THICK_FANS:
        if (firing && p.frame % firePeriodE(34) == 0 && w >= 0 && w <= 8) {
            for (int32_t heading : {512 + w * 30, 512 + w * 20, 512 + w * 10, 512}) {
                fireBulletWide(enemyBulletList, pointX(p, FAN_UPPER), pointY(p, FAN_UPPER), 36, heading,
                               stage4::SECOND_TWO_CELL_SHOT, 0);
            }
            for (int32_t heading : {512, 512 - w * 10, 512 - w * 20, 512 - w * 30}) {
                fireBulletWide(enemyBulletList, pointX(p, FAN_LOWER), pointY(p, FAN_LOWER), 36, heading,
                               stage4::SECOND_TWO_CELL_SHOT, 0);
            }
            sweepOn(p, 4);
        }
        if (shotsFired(p) >= 32 || stepFrames(p) >= 240) nextArmStep(p, BEFORE_FANS);
        break;
    default:
        if (stepFrames(p) >= 40) nextArmStep(p, step(p) + 1);
        break;
    }
}

// The emitter launcher sends out emitters in the beam cycles that do not charge the beam, their
// variants in turn.
constexpr Work<&GameObject::work0> nextVariant;

void emitterLauncher(GameObject& p, const GameObject& body, bool firing) {
    if (!firing || cycleCounter(body) == 0 || attackTime(body) < 20 || attackTime(body) > 56) return;
    if (p.frame % firePeriodA(20) != 0) return;
    spawnObject(stage4::EMITTER, bossList, p.x, p.y, nextVariant(p));
    nextVariant(p) = (nextVariant(p) + 1) % 3;
}

constexpr Offset NOZZLE{-72, -7};

// The flame thrower publishes its nozzle for the flame blocks and sprays while the body rams.
void flameThrower(GameObject& p, const GameObject& body, bool firing) {
    spawnBlock[0] = p.x + p.partDx[1];
    spawnBlock[1] = p.y + p.partDy[1];
    p.partImage[1] = 0;
    if (attackTime(body) < RAM_BEGINS) return;
    if (p.frame % 4 == 0) {
        p.partFrame[0] = (p.partFrame[0] + 1) % 4;
        p.partFrame[1] = p.partFrame[1] >= 7 ? 4 : p.partFrame[1] + 1;
    }
    if (p.frame % 2 != 0 || !firing) return;
    p.partImage[1] = 9;
    for (auto [reach, size] : {std::pair{-25, 100}, {-5, 75}, {35, 50}, {55, 25}}) {
        fireBulletWide(enemyBulletList, spawnBlock[0], spawnBlock[1], reach, size, BEAM_BLOCK, 1);
    }
}

// The mid-boss. Both forms hold the timeline; they brake, shadow the ship and leave, and keep the
// fire intensity, the spiral's angle and a ring burst's count; the first form gates its fire with a
// counter, the walker takes turns between its fans.
constexpr Work<&GameObject::work3> gateCount;
constexpr Work<&GameObject::work3> fanToggle;
constexpr Work<&GameObject::work4> ringCount;
constexpr Work<&GameObject::work5> spiral;
constexpr Work<&GameObject::work6> intensity;

constexpr int32_t BRAKING = 0;
constexpr int32_t SHADOWING = 1;
constexpr int32_t LEAVING_ARENA = 2;  // and 3, as leaveArena walks

constexpr int32_t MID_BOSS_TIME = 1280;
constexpr int32_t UNFOLD_HP = 9000;
constexpr int32_t STANDING = 4;

void startMidBoss(GameObject& m) {
    startBoss(m, {.hp = 16000, .box1 = {16, 32}, .box2 = {59, 16}, .speed = 60});
    setPart(m, 0, 5, 0, 512, {-19, 28});
}

void unfold(GameObject& m) {
    m.kind = MID_BOSS_SECOND_FORM;
    m.speed = 60;
    step(m) = gateCount(m) = ringCount(m) = spiral(m) = intensity(m) = 0;
    constexpr std::array<int32_t, 4> CELLS = {0, 0, 1, 2};
    for (int i = 0; i < 4; ++i) setPart(m, i, 0, CELLS[i], 512, {10, -5});
    m.animFrame = 0;
    m.x -= px(8);
    m.y += px(32);
    m.hitOffX = m.hit2OffX = 8;
    m.hitOffY = m.hit2OffY = -32;
    m.baseAngle = snapToVertical(m.baseAngle);
}

// Where each form keeps station ahead of the ship, and the speed it wants: distance / divisor + base.
struct Shadowing {
    int32_t ahead, halfHeight, divisor, base;
};
constexpr Shadowing FIRST_FORM{280, 160, 12, 5};
constexpr Shadowing WALKER{400, 150, 18, 4};

void shadow(GameObject& m, const Shadowing& s) {
    int32_t tx = clampPixels(ship().x + px(s.ahead), -80, 280);
    int32_t ty = clampPixels(ship().y, -s.halfHeight, s.halfHeight);
    if (m.frame % 3 == 0) approach(m.speed, distanceTo(m, tx, ty) / s.divisor + s.base);
    m.baseAngle = turnToward(angleTo(m.x, m.y, tx, ty), m.baseAngle, 8);
}

void midBossStep(GameObject& m, const Shadowing& s, bool mayHunt) {
    switch (step(m)) {
    case BRAKING:
        // The walker brakes while it unfolds but hunts only once it stands.
        if (m.speed > 0) --m.speed;
        if (mayHunt && m.speed < 1) step(m) = SHADOWING;
        break;
    case SHADOWING:
        shadow(m, s);
        break;
    default:
        leaveArena(m, 512, 45);
        break;
    }
    moveAlong(m, m.baseAngle);
    if (step(m) < LEAVING_ARENA) keepWithin(m, 560, 480);
    advanceFrame(m);
}

void raiseIntensity(GameObject& m) {
    if (m.frame % 300 == 50 && intensity(m) < 10) ++intensity(m);
}

void ringFrom(const GameObject& m, int32_t x, int32_t y) {
    for (int32_t heading = 0; heading < 1024; heading += 64) {
        fireBullet(enemyBulletList, x, y, intensity(m) + 36, heading, DART, 0);
    }
}

void threeWay(const GameObject& m, int32_t x, int32_t y) {
    for (int32_t i = 0; i < 3; ++i) {
        fireBullet(enemyBulletList, x, y, intensity(m) + 20, spiral(m) + 341 * i, stage4::GROWING_PELLET, 0);
    }
}

// The gate counter steps on a period and wraps to 0 above 26.
void stepGate(GameObject& m) {
    if (m.frame % firePeriodA(8) == 0 && ++gateCount(m) > 26) gateCount(m) = 0;
}

// A ring burst: once its count is set, a ring every third frame until it has counted past 16.
void ringBurst(GameObject& m, int32_t x, int32_t y) {
    if (ringCount(m) <= 0) return;
    if (m.frame % 3 == 0) ringFrom(m, x, y);
    if (++ringCount(m) > 16) ringCount(m) = 0;
}

void firstFormFire(GameObject& m) {
    constexpr Offset RING_GUN{-21, 6};
    raiseIntensity(m);
    int32_t beat = m.frame % 300;
    if (beat < 130) {
        if (gateCount(m) < 26) spiral(m) += 5;
        stepGate(m);
        if (m.frame % firePeriodA(50) == 0) ringFrom(m, pointX(m, RING_GUN), pointY(m, RING_GUN));
        ringCount(m) = 0;
    }
    if (++gateCount(m) > 26) gateCount(m) = 25;
    if (beat > 169) {
        if (gateCount(m) < 26) spiral(m) = wrapAngle(spiral(m) - 5);
        stepGate(m);
        if (m.frame % firePeriodA(80) == 0) ringCount(m) = 1;
        ringBurst(m, pointX(m, RING_GUN), pointY(m, RING_GUN));
    }
    int32_t gx = m.x + m.partDx[0], gy = m.y + m.partDy[0];
    if (m.frame % firePeriodD(6) == 0 && gateCount(m) < 24 && m.partFrame[0] == 3) threeWay(m, gx, gy);
    if (gateCount(m) > 23) {
        if (m.frame % 4 == 0 && m.partFrame[0] > 0) --m.partFrame[0];
    } else if (m.frame % 3 == 0 && m.partFrame[0] < 3) {
        ++m.partFrame[0];
    }
}

void actMidBoss(GameObject& m) {
    if (m.frame > MID_BOSS_TIME && step(m) < LEAVING_ARENA) step(m) = LEAVING_ARENA;
    midBossStep(m, FIRST_FORM, true);
    if (step(m) == SHADOWING) firstFormFire(m);
}

// The walker, once it stands: legs, body, gun and head as sub-sprites, swaying as it walks.
constexpr std::array<int32_t, 4> SWAY_BASE = {43, -33, -6, 1};
constexpr std::array<int32_t, 8> SWAY = {0, 1, 2, 3, 4, 3, 2, 1};

void stand(GameObject& m) {
    setPart(m, 0, 6, 0, 512, {17, 41});
    setPart(m, 1, 6, 1, 512, {8, -31});
    setPart(m, 2, 5, 0, 512, {-11, -4});
    setPart(m, 3, 6, 2, 512, {1, 3});
    setHitBox(m, {53, 21, 5, -30});
    setHitBox2(m, {21, 62, 17, 5});
}

void sway(GameObject& m) {
    if (m.frame % 8 == 0) m.partFrame[3] = m.partFrame[3] >= 5 ? 2 : m.partFrame[3] + 1;
    int32_t s = SWAY[m.frame % 32 / 4];
    // The feet (sub-sprite 0) rise as the rest sinks.
    m.partDy[0] = px(SWAY_BASE[0] - s);
    for (int i = 1; i < 4; ++i) m.partDy[i] = px(SWAY_BASE[i] + s);
}

void stepGunCell(GameObject& m, int32_t delta) {
    if (m.frame % 4 == 0) m.partFrame[2] = std::clamp(m.partFrame[2] + delta, 0, 3);
}

void walkerFan(const GameObject& m, int32_t x, int32_t y, int32_t aim, std::initializer_list<int32_t> turns) {
    for (int32_t d : turns) {
        fireBullet(enemyBulletList, x, y, intensity(m) + 18, aim + d, stage4::GROWING_SHELL, 0);
    }
}

void walkerFire(GameObject& m) {
    raiseIntensity(m);
    int32_t gx = m.x + m.partDx[2], gy = m.y + m.partDy[2];
    int32_t a = aimFrom(pointX(m, {-20, -10}), pointY(m, {-20, -10}));
    int32_t beat = m.frame % 200;
    if (beat < 80) {
        stepGunCell(m, 1);
        spiral(m) += 7;
        if (m.frame % firePeriodA(10) == 0) threeWay(m, gx, gy);
        if (m.frame % firePeriodA(24) == 0) {
            fireBullet(enemyBulletList, gx, gy, intensity(m) + 36, a - 8, stage4::GROWING_SHELL, 0);
        }
        ringCount(m) = 0;
    } else if (beat < 120) {
        stepGunCell(m, -1);
    } else {
        stepGunCell(m, 1);
        spiral(m) = wrapAngle(spiral(m) - 7);
        if (m.frame % firePeriodA(10) == 0) threeWay(m, gx, gy);
        if (m.frame % firePeriodA(90) == 0) ringCount(m) = 1;
        ringBurst(m, m.x + m.partDx[1] + px(-23), m.y + m.partDy[1] + px(8));
        if (m.frame % firePeriodA(32) == 0) {
            if (fanToggle(m) == 1) {
                walkerFan(m, gx, gy, a, {-96, -32, 32, 96});
            } else {
                walkerFan(m, gx, gy, a, {0, -64, 64});
            }
            fanToggle(m) ^= 1;
        }
    }
}

void actWalker(GameObject& m) {
    if (m.frame > MID_BOSS_TIME && step(m) == SHADOWING) step(m) = LEAVING_ARENA;
    bool standing = m.animFrame == STANDING;
    if (!standing && m.frame % 8 == 0 && ++m.animFrame == STANDING) stand(m);
    midBossStep(m, WALKER, standing);
    if (step(m) == SHADOWING) walkerFire(m);
    if (step(m) >= SHADOWING && m.animFrame == STANDING) sway(m);
}

// The emitter counts its volleys.
constexpr Work<&GameObject::work0> volleysFired;

}  // namespace

void stage4Body(GameObject& b) { runEnemy(b, startBody, actBody, bodyDying); }

void stage4TwinBattery(GameObject& p) { runArm(p, CONFIGURATION_END[WITH_TWIN_BATTERY], twinBattery); }
void stage4FanBattery(GameObject& p) { runArm(p, CONFIGURATION_END[WITH_FAN_BATTERY], fanBattery); }
void stage4EmitterLauncher(GameObject& p) { runArm(p, CONFIGURATION_END[WITH_BEAM], emitterLauncher); }

void stage4FlameThrower(GameObject& p) {
    if (p.state == STATE_NEW) {
        startArm(p);
        setPart(p, 0, 9, 0, 512, NOZZLE);
        setPart(p, 1, 0, 4, 512, NOZZLE);
        return;
    }
    // It stays to the end: only the body's death breaks it away.
    runArm(p, 1, flameThrower);
}

// The bomb sinks and slows; stopped, it turns into a mine that keeps the bomb's hit points.
void stage4Bomb(GameObject& b) {
    pinMultiplier(b);
    auto start = [](GameObject& o) {
        startBoss(o, {.hp = 300, .points = 0, .box1 = {32, 10}, .speed = 12, .turnsSprite = true});
        o.angle = 512;
        o.baseAngle = 256;
    };
    auto act = [](GameObject& o) {
        if (slowDownTo(o, 0, 8)) {
            spawnObjectHp(stage4::MINE, enemyList, o.x, o.y, 512, o.hp);
            o.state = STATE_FINISHED;
            return;
        }
        moveAlong(o, o.baseAngle);
        advanceFrame(o);
        animateOnFrame(o, 4, 4);
    };
    auto die = [](GameObject& o) {
        for (int32_t heading = 64; heading < 1024; heading += 128) {
            fireBulletWide(enemyBulletList, o.x, o.y, 30, heading, BIG_ORB, 0);
        }
        deathBurst(o, SMALL_BURST);
    };
    runEnemy(b, start, act, die);
}

// The emitter stands where it was launched and fires four volleys of curving shots, the variant
// chosen by its creation angle, then goes.
void stage4Emitter(GameObject& e) {
    auto start = [](GameObject& o) {
        startBoss(o, {.hp = 240, .points = 0, .speed = 7, .scale = 98, .turnsSprite = true});
        o.phase = 1;
    };
    auto act = [](GameObject& o) {
        advanceFrame(o);
        if (o.frame % 8 == 0) --o.scale;
        if (o.frame % 4 != 0) return;
        for (int32_t i = 0; i < 3; ++i) {
            shotFrom(o, {22, -36}, 38, o.angle - 128 * i + 896, stage4::CURVING_SHOT);
        }
        for (int32_t i = 0; i < 3; ++i) {
            shotFrom(o, {22, 13}, 38, o.angle - 128 * i + 384, stage4::CURVING_SHOT);
        }
        if (++volleysFired(o) >= 4) o.state = STATE_FINISHED;
    };
    runEnemy(e, start, act, SMALL_BURST);
}

void stage4MidBoss(GameObject& m) {
    holdTimeline();
    if (m.state != STATE_NEW && m.hp <= UNFOLD_HP) {
        unfold(m);
        return;
    }
    runEnemy(m, startMidBoss, actMidBoss, HUGE_BURST);
}

void stage4MidBossWalker(GameObject& m) { runSecondForm(m, actWalker); }

}  // namespace zx

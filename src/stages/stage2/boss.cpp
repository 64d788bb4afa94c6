// Stage 2's boss, its mid-boss and the cruisers. The boss is a battleship that rearms four times:
// at each line of hit points it dives off the bottom and comes back from the bottom right with the
// next configuration's parts mounted. The second configuration's three pods break away and fight on
// as free pods, which speed the body up as they fall; the third configuration's cannon sends them
// away. The mid-boss charges the ship and, at half its hit points, turns into a second form with two
// rotating gun pods. The cruisers rise or sink into a band, fan the screen and drift off with the
// ground.
#include "stages/stage2/stage2.h"

#include "bosses/boss_steps.h"
#include "bosses/bosses.h"
#include "enemies/enemy_behaviours.h"
#include "world/game_values.h"
#include "world/pressure.h"
#include "world/spawn.h"

#include <array>
#include <cstdlib>

namespace zx {

namespace {

// Boss-list kinds the stage's objects create.
constexpr int32_t FREE_FRONT = 2;
constexpr int32_t FREE_REAR = 8;
constexpr int32_t FREE_LOWER = 9;
constexpr int32_t CRUISER = 10;
constexpr int32_t HOMING_MISSILE = 11;
constexpr int32_t WRECK = 12;

// The body's steps (work0), and work6, its configuration 1..4.
constexpr int32_t ENTERING = 0;
constexpr int32_t TRACKING = 1;
constexpr int32_t DIVING = 2;

constexpr int32_t BODY_HP = 60000;
constexpr int32_t ENTRY_X = 300;
constexpr int32_t ENTRY_Y = 496;

// The body's hit points below which configuration c + 1 starts (index c = 1..3).
constexpr std::array<int32_t, 4> NEXT_CONFIGURATION_BELOW{0, 45000, 37500, 22500};
constexpr int32_t PODS_BREAK_BELOW = 41250;

struct Mount {
    int32_t kind;
    Offset at;
    int32_t angle;
};
struct Configuration {
    std::array<Mount, 3> mounts;  // kind 0: none
    HitBox box1, box2;
};
// By configuration 1..4: the parts mounted when the body re-enters and its hit boxes then.
constexpr std::array<Configuration, 5> CONFIGURATIONS{{
    {},
    {{{{1, {17, -20}, 512}}}, {102, 11, 13, 0}, {38, 39, 9, -13}},
    {{{{2, {88, 0}, 0}, {3, {-90, 1}, 512}, {4, {35, 39}, 0}}}, {114, 8, 6, 4}, {44, 31, 11, 0}},
    {{{{7, {4, 15}, 512}}}, {78, 23, 6, 0}, {}},
    {{{{8, {-8, 37}, 512}}}, {14, 93, 0, 40}, {51, 21, 7, 4}},
}};

// What the body looks like once an attachment has broken away.
constexpr HitBox BARE_BOX1{35, 31, 9, 0};
constexpr HitBox BARE_BOX2{53, 21, 2, 5};

void mountParts(GameObject& b, int32_t configuration) {
    const Configuration& c = CONFIGURATIONS[configuration];
    for (const Mount& m : c.mounts) {
        if (m.kind != 0) spawnAttachedAny(m.kind, bossPartList, m.at.dx, m.at.dy, m.angle, &b);
    }
    setHitBox(b, c.box1);
    setHitBox2(b, c.box2);
}

void startBody(GameObject& b) {
    stagePhase = PHASE_BOSS;
    mountParts(b, 1);
    startBoss(b, {.hp = BODY_HP, .box1 = CONFIGURATIONS[1].box1, .box2 = CONFIGURATIONS[1].box2, .speed = 30,
                  .turnsSprite = true});
    b.angle = 512;
    b.baseAngle = 680;
    b.work6 = 1;
    setPart(b, 0, 1, 0, 512, {0, 36});
    setPart(b, 1, 0, 0, 512, {-45, -32});
    // No start delay.
    b.phase = 1;
}

// One configuration per frame, however many lines one hit crossed. While it changes the body is
// drawn at 98, where it touches nothing.
void changeConfiguration(GameObject& b) {
    int32_t c = b.work6;
    if (c < 1 || c > 3 || b.hp >= NEXT_CONFIGURATION_BELOW[c]) return;
    b.work6 = c + 1;
    b.work1 = b.work2 = 0;
    b.work0 = DIVING;
    b.scale = 98;
    b.partImage[0] = 0;
    b.animFrame = 1;
    playCue(17);
}

void mountOnReentry(GameObject& b) {
    if (b.work0 != ENTERING || b.work2 != 0 || b.work6 < 2) return;
    mountParts(b, b.work6);
    b.work2 = 1;
    b.scale = 100;
    b.partImage[0] = 1;
    b.animFrame = 0;
}

// Configuration 2 chases the ship itself, faster for each free pod that is gone; the others keep
// station to its right, configuration 1 swinging above and below it with work3.
void track(GameObject& b) {
    const GameObject& s = ship();
    int32_t tx = 0;
    int32_t ty = 0;
    int32_t bonus = 0;
    if (b.work6 == 2) {
        tx = clampPixels(s.x, -300, 300);
        ty = clampPixels(s.y, -220, 220);
        if (spawnBlock[3] == 0) {
            for (int i = 0; i < 3; ++i) bonus += spawnBlock[i] == 0 ? 6 : 0;
        }
    } else {
        int32_t swing = b.work6 != 1 ? 0 : b.work3 == 1 ? -200 : b.work3 == 2 ? 200 : 0;
        tx = clampPixels(s.x + px(360), -80, b.work6 == 1 ? 200 : 300);
        ty = clampPixels(s.y + px(swing), -210, 210);
    }
    if (b.frame % 2 == 0) approach(b.speed, distanceTo(b, tx, ty) / 20 + 10 + bonus);
    b.baseAngle = turnToward(angleTo(b.x, b.y, tx, ty), b.baseAngle, 8);
}

void bodyStep(GameObject& b) {
    switch (b.work0) {
    case ENTERING:
        b.baseAngle = 680;
        if (b.y <= px(112) && --b.speed < 0) {
            b.speed = 0;
            b.work0 = TRACKING;
            b.work1 = 0;
        }
        break;
    case TRACKING:
        track(b);
        break;
    case DIVING:
        b.baseAngle = turnToward(256, b.baseAngle, 8);
        if (b.frame % 2 == 0) approach(b.speed, 60);
        if (b.y > px(ENTRY_Y)) {
            b.work0 = ENTERING;
            b.speed = 30;
            b.x = px(ENTRY_X);
            b.y = px(ENTRY_Y);
        }
        break;
    default:
        break;
    }
}

void actBody(GameObject& b) {
    changeConfiguration(b);
    mountOnReentry(b);
    bodyStep(b);
    int32_t cycle = b.frame % 450;
    b.work3 = cycle < 151 ? 0 : cycle < 301 ? 1 : 2;
    int32_t across = b.work6 == 2 ? b.speed : 2 * b.speed / 3;
    moveBy(b, cosTable[b.baseAngle] * across, sinTable[b.baseAngle] * b.speed);
    advanceFrame(b);
    ++b.work1;
    if (b.frame % 4 == 0) b.partFrame[0] ^= 1;
}

void bodyDying(GameObject& b) {
    b.scale = 100;
    b.partImage[0] = 1;
    if (bodyDeath(b, {CENTRE}, {CENTRE})) b.state = STATE_FINISHED;
}

// The attachments. Each holds until the body's hit points fall below its line, the stage ends or
// the body goes, and then breaks away with bursts.
const GameObject& bodyOf(const GameObject& p) { return parentOf(p); }

bool bodyTracking(const GameObject& p) { return bodyOf(p).work0 == TRACKING; }

void bareBody(const GameObject& p) {
    if (GameObject* body = liveParent(p)) {
        setHitBox(*body, BARE_BOX1);
        setHitBox2(*body, BARE_BOX2);
    }
}

void burstsAround(const GameObject& p, std::initializer_list<Offset> at) {
    for (Offset o : at) burstAt(pointX(p, o), pointY(p, o), LARGE_BURST);
}

// True (and the attachment finished) when it has broken away this frame.
bool breaksAway(GameObject& p, int32_t below) {
    const GameObject& body = bodyOf(p);
    bool gone = body.state == STATE_FINISHED || body.state == STATE_DYING || body.state == STATE_HIDDEN;
    if (body.hp >= below && stagePhase != PHASE_OVER && !gone) return false;
    p.state = STATE_FINISHED;
    return true;
}

void startMount(GameObject& p) {
    p.state = STATE_ACTIVE;
    p.timer = 0;
    p.scale = 100;
    p.points = 0;
    p.flashTimer = 2;
    p.speed = 0;
    p.work0 = p.work1 = p.work2 = p.work3 = p.work4 = p.work5 = p.work6 = 0;
}

// The attachment skeleton: start, break away, then follow the body and act once the delay is over.
template <class Act, class Break>
void runMount(GameObject& p, int32_t breakBelow, Break onBreak, Act act) {
    if (p.state == STATE_NEW) {
        startMount(p);
        return;
    }
    if (p.state != STATE_ACTIVE) return;
    if (breaksAway(p, breakBelow)) {
        onBreak(p);
        return;
    }
    if (!startDelayOver(p)) return;
    followParent(p);
    act(p);
    advanceFrame(p);
}

// Steps of the attachments that fire in cycles (work0): 0 and 2 fire, 1 and 3 rest. Going to step
// 1, 3 or 0 clears the counters and sets the salvo counter; going to step 2 clears only the rest
// count.
void nextCycleStep(GameObject& p, int32_t step, int32_t salvo = 0) {
    if (step == 2) {
        p.work3 = 0;
    } else {
        p.work1 = p.work3 = p.work4 = p.work5 = 0;
        p.work2 = salvo;
    }
    p.work0 = step;
}

// A rest step: work3 counts to length, then the next step.
void rest(GameObject& p, int32_t length, int32_t next, int32_t salvo = 0) {
    if (++p.work3 > length) nextCycleStep(p, next, salvo);
}

// The armour gun's salvos: in each of them volleys while work1 is below volleyFrames, then
// (work2 2..4) single heavy shots; five salvos make a round (work3), three rounds a set (work4).
struct ArmourSalvo {
    int32_t volleyFrames, speedBonus;
    Offset heavyMuzzle;
    int32_t salvoLength, sets, next;
};
constexpr ArmourSalvo ARMOUR_SALVOS[2]{{16, 16, {-76, 36}, 30, 8, 1}, {14, 24, {-75, 35}, 28, 3, 3}};
constexpr Offset ARMOUR_MUZZLE{-69, -18};

void armourVolley(GameObject& p, const ArmourSalvo& s) {
    int32_t speed = p.work3 + p.work4 + s.speedBonus;
    if (p.work2 == 0 || p.work2 == 2) {
        shotFrom(p, ARMOUR_MUZZLE, speed, 384, 31);
        for (int32_t i = 0; i < 4; ++i) shotFrom(p, ARMOUR_MUZZLE, speed, 448 + 64 * i, 31);
    } else if (p.work2 == 1 || p.work2 == 3) {
        for (int32_t i = 0; i < 4; ++i) shotFrom(p, ARMOUR_MUZZLE, speed, 416 + 64 * i, 31);
    }
}

void armourSalvo(GameObject& p, const ArmourSalvo& s) {
    ++p.work1;
    if (p.work1 < s.volleyFrames && p.frame % firePeriodA(4) == 0) armourVolley(p, s);
    if (p.work1 > s.salvoLength) {
        ++p.work2;
        p.work1 = 0;
    }
    if (p.work2 >= 2 && p.work2 <= 4 && p.frame % firePeriodA(40) == 0) shotFrom(p, s.heavyMuzzle, 36, 512, 21);
    if (p.work2 == 5) {
        p.work1 = p.work2 = 0;
        if (++p.work3 > 2) {
            spawnBlock[3] = 2;
            p.work3 = 0;
            ++p.work4;
            p.work2 = -1;
        }
    }
    if (p.work4 == s.sets) nextCycleStep(p, s.next);
}

void actArmourGun(GameObject& p) {
    p.angle = 512;
    if (!bodyTracking(p)) return;
    switch (p.work0) {
    case 0:
        armourSalvo(p, ARMOUR_SALVOS[0]);
        break;
    case 1:
        rest(p, 40, 2);
        break;
    case 2:
        armourSalvo(p, ARMOUR_SALVOS[1]);
        break;
    default:
        rest(p, 80, 0, 2);
        break;
    }
}

// The front pods fire three-shot bursts, skipping one shot in eleven (count); the cell opens around
// them.
int32_t podCell(int32_t f, int32_t open, int32_t wide, int32_t close, int32_t shut) {
    if (f < open || f > shut) return 0;
    if (f <= wide || f >= close) return 1;
    return 2;
}

void podBurst(int32_t f, std::initializer_list<int32_t> beats, int32_t& count, auto fire) {
    for (int32_t beat : beats) {
        if (f != beat) continue;
        if (count != 5) fire();
        count = (count + 1) % 11;
    }
}

void actFrontPod(GameObject& p) {
    spawnBlock[3] = 2;
    p.angle = 0;
    if (p.frame <= 300) return;
    int32_t f = p.frame % std::max(firePeriodA(80), 32);
    p.animFrame = podCell(f, 5, 8, 19, 22);
    podBurst(f, {9, 12, 15}, p.work0, [&p] { shotFrom(p, {7, 11}, 36, 0, 20); });
}

// Five shots in a line of falling speeds, at the beats A(20), A(40), A(60) of a period.
bool onQuarterBeat(const GameObject& p, int32_t period) {
    int32_t f = p.frame % firePeriodA(period);
    return f == firePeriodA(20) || f == firePeriodA(40) || f == firePeriodA(60) || f == firePeriodA(80);
}

void speedLine(auto fire) {
    for (int32_t speed : {44, 36, 28, 20, 12}) fire(speed);
}

void actRearPod(GameObject& p) {
    p.angle = 512;
    if (p.frame > 120 && onQuarterBeat(p, 120)) speedLine([&p](int32_t v) { shotFrom(p, {-36, 0}, v, 512, 1); });
}

// The cannon: aimed missiles and growing wave bars, then a faster barrage of bars.
constexpr Offset CANNON_MUZZLE{-66, -22};

void actCannon(GameObject& p) {
    spawnBlock[3] = 200;
    if (!bodyTracking(p)) return;
    switch (p.work0) {
    case 0: {
        rest(p, 360, 1);
        int32_t f = p.frame % firePeriodC(160);
        constexpr int32_t SPEEDS[3] = {32, 28, 40};
        if (f == 0 || f == 20 || f == 40) shotFrom(p, CANNON_MUZZLE, SPEEDS[f / 20], 512, 16);
        if (p.frame > 120 && p.frame % firePeriodC(40) == 0) {
            constexpr int32_t BAR_SPEEDS[3] = {26, 23, 20};
            if (p.work4 < 3) shotFrom(p, {-85, 5}, BAR_SPEEDS[p.work4], p.work4 + 2, 22);
            p.work4 = (p.work4 + 1) % 4;
        }
        break;
    }
    case 1:
        if (++p.work3 > 40) {
            nextCycleStep(p, 2);
            p.work1 = 60;
        }
        break;
    case 2: {
        rest(p, 240, 3);
        if (p.frame % firePeriodC(60) == 0) {
            constexpr Offset AIM_FROM{-84, -41};
            int32_t aim = std::clamp(aimFrom(pointX(p, AIM_FROM), pointY(p, AIM_FROM)), 384, 640);
            shotFrom(p, CANNON_MUZZLE, 32, aim, 16);
        }
        if (p.frame % 4 == 0) p.work1 = std::max(p.work1 - 1, 8);
        if (p.frame % firePeriodC(p.work1 > 8 ? 40 : 8) == 0) shotFrom(p, {-86, 5}, 40, 1, 22);
        break;
    }
    default:
        rest(p, 80, 0, 2);
        break;
    }
}

// The launcher: homing missiles, and three-way spreads that open and close (work1) in sets
// (work2), with fans of three rings in its second step.
constexpr Offset LAUNCHER_MUZZLE{4, -82};
constexpr int32_t FAN_SPREADS[3] = {90, 64, 12};

void launcherSpread(GameObject& p, bool withFans) {
    ++p.work3;
    if (p.frame % firePeriodA(8) == 0) {
        if (p.work1 <= 192) {
            shotFrom(p, LAUNCHER_MUZZLE, p.work2 + 30, p.work5, 27);
            if (!withFans && p.work1 > 0) {
                shotFrom(p, LAUNCHER_MUZZLE, p.work2 + 30, p.work5 + p.work1, 27);
                shotFrom(p, LAUNCHER_MUZZLE, p.work2 + 30, p.work5 - p.work1, 27);
            }
        }
        p.work1 += 24;
        if (p.work1 > 256) {
            p.work1 = 0;
            ++p.work2;
        }
    }
    if (withFans && p.work1 <= 192 && p.frame % firePeriodA(48) == 0) {
        constexpr Offset FAN_AIM_FROM{-14, -101};
        int32_t aim = aimFrom(pointX(p, FAN_AIM_FROM), pointY(p, FAN_AIM_FROM));
        int32_t spread = FAN_SPREADS[p.partFrame[0]];
        constexpr int32_t RING_SHOTS[3] = {3, 4, 5};
        constexpr int32_t RING_SPEEDS[3] = {40, 35, 30};
        for (int ring = 0; ring < 3; ++ring) {
            int32_t n = RING_SHOTS[ring];
            for (int32_t i = 0; i < n; ++i) {
                shotFrom(p, LAUNCHER_MUZZLE, p.work2 + RING_SPEEDS[ring], aim + spread * i - spread * (n - 1) / 2, 27);
            }
        }
        p.partFrame[0] = (p.partFrame[0] + 1) % 3;
    }
}

void actLauncher(GameObject& p) {
    GameObject* body = liveParent(p);
    if (body == nullptr) return;
    body->partImage[1] = 11;
    if (p.frame % 10 == 0) body->partFrame[1] = std::min(body->partFrame[1] + 1, 6);
    if (body->work0 != TRACKING) return;
    bool launched = p.frame % std::max(firePeriodC(120), 70) == 0;
    if (launched) {
        spawnObject(HOMING_MISSILE, bossList, pointX(p, {-33, -58}), pointY(p, {-33, -58}), 512);
        body->partFrame[1] = 0;
    }
    Offset aimPoint = launched ? Offset{-51, -77} : Offset{-18, -19};
    if (p.work1 == 0) p.work5 = std::clamp(aimFrom(pointX(p, aimPoint), pointY(p, aimPoint)), 384, 640);
    switch (p.work0) {
    case 0:
        launcherSpread(p, false);
        if (p.work2 > 4) p.work0 = 1;
        break;
    case 1:
        if (++p.work3 > 40) {
            p.work1 = p.work2 = p.work3 = p.work4 = p.work5 = 0;
            p.work0 = 2;
        }
        break;
    case 2:
        launcherSpread(p, true);
        if (p.work2 > 4) p.work0 = 3;
        break;
    default:
        if (++p.work3 > 80) p.work0 = p.work1 = p.work2 = p.work3 = p.work4 = p.work5 = p.work6 = 0;
        break;
    }
}

// Free pods: what each holds, its boxes, its top speed and what it does in step 1.

struct FreePod {
    int32_t gate;
    HitBox box1, box2;
    int32_t topSpeed;
};
constexpr FreePod FREE_PODS[3]{
    {0, circleBox(17, -11, -2), circleBox(17, 22, 2), 12},
    {1, circleBox(11, -15, 0), circleBox(16, 18, 0), 18},
    {2, circleBox(12, -13, -5), circleBox(17, 15, 0), 25},
};
const FreePod& freePod(int32_t kind) { return FREE_PODS[kind == FREE_FRONT ? 0 : kind == FREE_REAR ? 1 : 2]; }

// The ship's position kept inside the screen.
int32_t shipXOnScreen() { return clampPixels(ship().x, -320, 320); }
int32_t shipYOnScreen() { return clampPixels(ship().y, -240, 240); }

// The rear pods turn to face the ship and drift after it.
void stalk(GameObject& p, const FreePod& f) {
    turnToShip(p, 5);
    p.baseAngle = turnToward(angleTo(p.x, p.y, shipXOnScreen(), shipYOnScreen()), p.baseAngle, 3);
    if (p.frame % 4 == 0 && p.speed < f.topSpeed) ++p.speed;
}

// The lower pod rams: fast when it faces the ship, slower the further it has to turn.
void ram(GameObject& p) {
    int32_t a = angleTo(p.x, p.y, shipXOnScreen(), shipYOnScreen());
    int32_t d = std::abs(angleDiff(a, p.angle));
    int32_t wanted = d <= 32 ? 30 : d <= 64 ? 15 : d <= 256 ? 12 : 0;
    p.angle = turnToward(a, p.angle, 5);
    if (p.frame % 4 == 0 && p.speed < wanted) ++p.speed;
    if (p.speed > wanted) --p.speed;
}

void frontPodFire(GameObject& p) {
    int32_t f = p.frame % std::max(firePeriodA(48), 16);
    p.animFrame = podCell(f, 3, 4, 13, 14);
    podBurst(f, {5, 8, 11}, p.work1, [&p] { fireFromPoint(p, -7, -11, 36, p.angle, 20); });
}

void freePodStep(GameObject& p, const FreePod& f) {
    bool lower = p.kind == FREE_LOWER;
    if (spawnBlock[3] > 50 && (lower || p.work0 < 2)) p.work0 = 2;
    switch (p.work0) {
    case 0:
        if (speedUpTo(p, f.topSpeed, 2)) p.work0 = 1;
        break;
    case 1:
        if (lower) {
            ram(p);
        } else {
            stalk(p, f);
            if (p.frame > 120 && p.kind == FREE_FRONT) frontPodFire(p);
            if (p.frame > 120 && p.kind == FREE_REAR && onQuarterBeat(p, 80)) {
                speedLine([&p](int32_t v) { fireFromPoint(p, -36, 0, v, p.angle, 1); });
            }
        }
        break;
    case 2:
        if (lower) {
            ++p.speed;
        } else if (--p.speed < 0) {
            p.speed = 0;
            p.baseAngle = p.angle;
            p.work0 = 3;
        }
        break;
    default:
        ++p.speed;
        break;
    }
}

void actFreePod(GameObject& p) {
    const FreePod& f = freePod(p.kind);
    freePodStep(p, f);
    moveAlong(p, p.kind == FREE_LOWER ? p.angle : p.baseAngle);
    advanceFrame(p);
    switch (p.kind) {
    case FREE_FRONT:
        p.partAngle[0] = p.angle;
        if (p.frame % 3 == 0) p.partFrame[0] ^= 1;
        break;
    case FREE_REAR:
        if (p.frame % 3 == 0) p.animFrame = (p.animFrame + 1) % 2;
        break;
    default:
        if (p.frame % 3 == 0) p.animFrame ^= 1;
        break;
    }
}

void startFreePod(GameObject& p) {
    const FreePod& f = freePod(p.kind);
    startBoss(p, {.hp = 2400, .box1 = f.box1, .box2 = f.box2, .turnsSprite = true});
    p.baseAngle = p.angle;
    if (p.kind == FREE_FRONT) setPart(p, 0, 2, 0, 512, CENTRE);
}

// A pod breaking away leaves a free pod of the given kind where it was.
void releasePod(const GameObject& p, int32_t freeKind) {
    spawnObject(freeKind, bossList, p.x, p.y, p.angle);
    burstAt(p.x, p.y, LARGE_BURST);
}

// The mid-boss. First form: work0 its step (0 braking, 1 charging, 2 and 3 leaving), work6 its
// firing mode (1 head on, 2 closing, 3 turning). Second form: work6 1 while it fires, work1 its
// rising fire rate, work3 1 while it shadows the ship's mirror image.
constexpr int32_t MID_BOSS_TIME = 1280;
constexpr int32_t MID_BOSS_SECOND_FORM_AT = 7000;

void startMidBoss(GameObject& m) {
    startBoss(m, {.hp = 14000, .box1 = circleBox(38, 8, 0), .box2 = circleBox(29, -54, 0), .speed = 20,
                  .turnsSprite = true});
    m.angle = 512;
    setPart(m, 0, 5, 0, 512, CENTRE);
}

void becomeSecondForm(GameObject& m) {
    burstAt(m.x, m.y, HUGE_BURST);
    m.kind = 6;
    setHitBox(m, circleBox(40));
    m.speed = 60;
    m.work0 = m.work1 = m.work2 = m.work3 = m.work4 = m.work5 = 0;
    m.baseAngle = m.angle;
    m.angle = 768;
    spawnAttachedAny(5, bossPartList, -15, -65, 768, &m);
    spawnAttachedAny(6, bossPartList, -15, 65, 768, &m);
    m.partImage[0] = 0;
    m.work6 = 0;
    m.baseAngle = snapToVertical(m.baseAngle);
}

struct ChargeMode {
    int32_t within;  // angle to the ship at most this far off the heading
    int32_t mode, wanted, easyWanted;
};
constexpr ChargeMode CHARGE_MODES[]{{32, 1, 48, 24}, {64, 2, 24, 18}, {256, 3, 12, 12}};

int32_t chargeTurnRate(int32_t speed) {
    if (isEasy()) return speed >= 20 ? 2 : speed < 10 ? 6 : 4;
    return speed >= 32 ? 3 : speed < 16 ? 7 : 5;
}

void charge(GameObject& m) {
    int32_t a = angleTo(m.x, m.y, clampPixels(ship().x, -300, 300), clampPixels(ship().y, -220, 220));
    int32_t d = std::abs(angleDiff(a, m.angle));
    int32_t wanted = 10;
    for (const ChargeMode& c : CHARGE_MODES) {
        if (d <= c.within) {
            m.work6 = c.mode;
            wanted = isEasy() ? c.easyWanted : c.wanted;
            break;
        }
    }
    if (m.frame % 2 == 0) approach(m.speed, wanted);
    m.angle = turnToward(a, m.angle, chargeTurnRate(m.speed));
}

void midBossFire(GameObject& m) {
    if (m.frame % firePeriodA(18) == 0) {
        for (int32_t i = 0; i < 3; ++i) fireFromPoint(m, 37, 10 * i - 25, 40 + 5 * i, m.angle + 480 + 16 * i, 19);
        for (int32_t i = 0; i < 3; ++i) fireFromPoint(m, 37, 10 * i + 5, 50 - 5 * i, m.angle + 512 + 16 * i, 19);
    }
    if (m.speed <= 35 && std::abs(angleDiff(headingToShip(m), m.angle)) <= 63 && m.frame % firePeriodA(6) == 2) {
        for (int32_t dy : {-41, 41}) {
            fireBulletWide(enemyBulletList, rotateOffsetX(m.x, -8, dy, m.angle), rotateOffsetY(m.y, -8, dy, m.angle), 38,
                           m.angle, 1, 0);
        }
    }
}

// Both forms stay near the screen while they fight.
void moveMidBoss(GameObject& m, int32_t heading) {
    moveAlong(m, heading);
    if (m.work0 < 2) keepWithin(m, 560, 480);
    advanceFrame(m);
    animateOnFrame(m, 8, 6);
}

void actMidBoss(GameObject& m) {
    switch (m.work0) {
    case 0:
        if (--m.speed <= 0) m.work0 = 1;
        break;
    case 1:
        charge(m);
        break;
    default:
        // It flies off along the heading it charged on.
        if (leaveArena(m, m.baseAngle, 45)) {
            approach(m.angle, 512);
            m.work6 = 0;
        }
        break;
    }
    // After this frame's step: the frame that passes the time still charges once.
    if (m.frame > MID_BOSS_TIME && m.work0 < 2) m.work0 = 2;
    m.partAngle[0] = m.angle;
    moveMidBoss(m, m.angle);
    if (m.work6 == 1) midBossFire(m);
}

void shadowMirror(GameObject& m) {
    int32_t tx = clampPixels(ship().x + px(480), -80, 200);
    int32_t ty = clampPixels(m.work3 == 1 ? -ship().y : ship().y, -200, 200);
    if (m.frame % 2 == 0) approach(m.speed, distanceTo(m, tx, ty) / 6 + 6);
    m.baseAngle = turnToward(angleTo(m.x, m.y, tx, ty), m.baseAngle, 8);
    m.work6 = 1;
}

void actSecondForm(GameObject& m) {
    switch (m.work0) {
    case 0:
        if (--m.speed <= 0) m.work0 = 1;
        if (m.frame % 12 == 0) burstAt(m.x, m.y, {100, 4, 2});
        break;
    case 1:
        shadowMirror(m);
        break;
    default:
        if (leaveArena(m, 768, 36)) m.work6 = 0;
        break;
    }
    if (m.frame > MID_BOSS_TIME && m.work0 == 1) m.work0 = 2;
    m.work3 = m.frame % 200 > 140 ? 1 : 0;
    moveMidBoss(m, m.baseAngle);
    if (m.frame % 10 == 0 && m.work1 < 32) ++m.work1;
    if (m.work6 == 1 && m.frame % firePeriodA(44 - m.work1) == 0) {
        if (m.work2 == 0) {
            for (int32_t i = 0; i < 8; ++i) fireFromPoint(m, 14, 0, m.work1 / 2 + 29, 64 + 128 * i, 24);
        }
        m.work2 = (m.work2 + 1) % 5;
    }
}

// The gun pods turn their muzzle round in eight cells, one every 7th frame, and fire from it.
constexpr Offset GUN_POD_MUZZLES[2][8]{
    {{-15, -30}, {-3, -24}, {15, -19}, {25, -5}, {35, 5}, {25, -5}, {15, -19}, {-3, -24}},
    {{15, -30}, {3, -24}, {-15, -19}, {-25, -5}, {-35, 5}, {-25, -5}, {-15, -19}, {3, -24}},
};
constexpr int32_t UPPER_POD_HEADINGS[6] = {704, 640, 576, 448, 384, 320};

void gunPodFire(GameObject& p, const GameObject& body) {
    Offset muzzle = GUN_POD_MUZZLES[p.kind - 5][p.animFrame];
    if (p.kind == 5) {
        if (p.frame % firePeriodA(22) != 0) return;
        if (p.work0 < 6) shotFrom(p, muzzle, body.work1 / 2 + 29, UPPER_POD_HEADINGS[p.work0], 17);
        p.work0 = (p.work0 + 1) % 8;
        return;
    }
    if (p.frame % firePeriodA(12) != 0) return;
    int32_t speed = body.work1 / 2 + 16;
    if (p.work0 <= 5 && p.work0 % 2 == 0) {
        shotFrom(p, muzzle, speed, 640, 19);
        shotFrom(p, muzzle, speed, 384, 19);
    } else if (p.work0 <= 5) {
        shotFrom(p, muzzle, speed, 512, 19);
    }
    p.work0 = (p.work0 + 1) % 17;
}

// The cruiser rides like a wave rider (work0 its step, work1 the band's half height, work4 its path
// y, work2 and work3 the bob).

void startCruiser(GameObject& c) {
    int32_t band = c.angle;
    startBoss(c, {.hp = 2400, .box1 = {123, 20}, .box2 = {50, 40}, .speed = 20, .turnsSprite = true});
    c.timer = 100;
    c.animFrame = 1;
    c.baseAngle = c.y < 0 ? 256 : 768;
    c.work1 = band;
    c.work4 = c.y;
    c.angle = 512;
}

void cruiserFire(GameObject& c) {
    if (c.frame < 160) {
        if (c.frame % firePeriodA(25) != 2) return;
        for (int32_t i = 0; i < 16; ++i) {
            shotFrom(c, CENTRE, 32, 64 * i, 28);
            shotFrom(c, CENTRE, 24, 64 * i + 32, 28);
        }
        return;
    }
    if (c.frame % firePeriodA(12) != 2) return;
    if (c.work5 < 16) {
        for (int32_t i = 0; i < 9; ++i) shotFrom(c, {0, 45}, 50, 64 * i, 33);
        for (int32_t i = 0; i < 9; ++i) shotFrom(c, {0, -45}, 50, 512 + 64 * i, 33);
    }
    c.work5 = (c.work5 + 1) % 25;
}

// It flies the riders' path with a small bob and fires while it holds its band.
void actCruiser(GameObject& c) {
    wavePath(c, 40, 2, Band::edgeIncluded);
    advanceFrame(c);
    if (c.work0 == 1) cruiserFire(c);
}

// It sinks under bursts; one destroyed right of 160 pixels is replaced from its own edge.
void cruiserDying(GameObject& c) {
    bulletCancelTimer = 20;
    if (!sinkUnderBursts(c)) return;
    burstAt(pointX(c, {-50, 0}), c.y, HUGE_BURST);
    burstAt(pointX(c, {50, 0}), c.y, HUGE_BURST);
    c.state = STATE_FINISHED;
    if (c.x > px(160)) spawnObject(CRUISER, bossList, c.x, px(c.y < 0 ? -300 : 300), c.work1);
}

}  // namespace

void stage2Body(GameObject& b) { runEnemy(b, startBody, actBody, bodyDying); }

void stage2ArmourGun(GameObject& p) {
    runMount(p, NEXT_CONFIGURATION_BELOW[1],
             [](GameObject& g) {
                 bareBody(g);
                 burstsAround(g, {{-91, 13}, {-3, -26}, {73, 23}});
             },
             actArmourGun);
}

void stage2FrontPod(GameObject& p) {
    runMount(p, PODS_BREAK_BELOW,
             [](GameObject& g) {
                 bareBody(g);
                 releasePod(g, FREE_FRONT);
             },
             actFrontPod);
}

void stage2RearPod(GameObject& p) {
    runMount(p, PODS_BREAK_BELOW, [](GameObject& g) { releasePod(g, FREE_REAR); }, actRearPod);
}

void stage2LowerPod(GameObject& p) {
    runMount(p, PODS_BREAK_BELOW, [](GameObject& g) { releasePod(g, FREE_LOWER); }, [](GameObject&) {});
}

void stage2Cannon(GameObject& p) {
    runMount(p, NEXT_CONFIGURATION_BELOW[3],
             [](GameObject& g) {
                 bareBody(g);
                 burstsAround(g, {{-76, -11}, {-13, 28}, {69, -15}});
             },
             actCannon);
}

void stage2Launcher(GameObject& p) {
    runMount(p, 1,
             [](GameObject& g) {
                 bareBody(g);
                 burstsAround(g, {{6, -11}, {7, 43}});
             },
             actLauncher);
}

void stage2FreePod(GameObject& p) {
    if (p.state == STATE_NEW || p.state == STATE_ACTIVE) spawnBlock[freePod(p.kind).gate] = 2;
    runEnemy(p, startFreePod, actFreePod, BARE_BURST);
}

void stage2HomingMissile(GameObject& b) {
    auto start = [](GameObject& m) {
        startBoss(m, {.hp = 600, .points = 0, .box1 = circleBox(16, -25, 0), .box2 = circleBox(16), .turnsSprite = true});
        m.angle = 512;
    };
    runEnemy(b, start, [](GameObject& m) { homingFlight(m, 23, 5, 3); }, BARE_BURST);
}

void stage2Cruiser(GameObject& c) { runEnemy(c, startCruiser, actCruiser, cruiserDying); }

void stage2MidBoss(GameObject& m) {
    holdTimeline();
    if (m.state >= STATE_ACTIVE && m.hp <= MID_BOSS_SECOND_FORM_AT) {
        becomeSecondForm(m);
        return;
    }
    runEnemy(m, startMidBoss, actMidBoss, [](GameObject& d) {
        ++d.phase;
        if (d.phase == 2) burstAt(d.x, d.y, HUGE_BURST);
        if (d.phase >= 3) d.state = STATE_FINISHED;
    });
}

void stage2MidBossSecond(GameObject& m) {
    holdTimeline();
    if (m.state == STATE_ACTIVE) {
        if (startDelayOver(m)) actSecondForm(m);
    } else if (m.state == STATE_DYING && deathBurst(m, HUGE_BURST)) {
        spawnObject(WRECK, bossList, m.x, m.y, 512);
    }
}

void stage2GunPod(GameObject& p) {
    if (p.state == STATE_NEW) {
        startPlainMount(p);
        return;
    }
    if (p.state != STATE_ACTIVE || !startDelayOver(p)) return;
    followParent(p);
    if (p.frame % 7 == 0) p.animFrame = (p.animFrame + 1) % 8;
    advanceFrame(p);
    const GameObject& body = parentOf(p);
    if (body.work6 == 1) gunPodFire(p, body);
}

}  // namespace zx

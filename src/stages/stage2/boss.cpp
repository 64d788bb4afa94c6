// Stage 2's boss, its mid-boss and the cruisers. The boss is a battleship that rearms four times:
// at each line of hit points it dives off the bottom and comes back from the bottom right with the
// next configuration's parts mounted. The second configuration's three pods break away and fight on
// as free pods, which speed the body up as they fall; the third configuration's cannon sends them
// away. The mid-boss charges the ship and, at half its hit points, turns into a second form with two
// rotating gun pods. The cruisers rise or sink into a band, fan the screen and drift off with the
// ground.
#include "stages/stage2/stage2.h"

#include "bosses/boss_kinds.h"
#include "bosses/boss_steps.h"
#include "bosses/bosses.h"
#include "enemies/enemy_behaviours.h"
#include "world/bullet_kinds.h"
#include "world/cues.h"
#include "world/game_values.h"
#include "world/pressure.h"
#include "world/spawn.h"

#include <array>
#include <cstdlib>

namespace zx {

namespace {

// Every register at once, as an object starts afresh.
void clearWork(GameObject& o) { o.work0 = o.work1 = o.work2 = o.work3 = o.work4 = o.work5 = o.work6 = 0; }

// The body: how long it has been in its step (counted, never read), whether the configuration's
// parts are mounted since it re-entered, where it swings to and its configuration 1..4.
constexpr Work<&GameObject::work1> stepTime;
constexpr Work<&GameObject::work2> mounted;
constexpr Work<&GameObject::work3> swing;
constexpr Work<&GameObject::work6> configuration;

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
    {{{{stage2::ARMOUR_GUN, {17, -20}, 512}}}, {102, 11, 13, 0}, {38, 39, 9, -13}},
    {{{{stage2::FRONT_POD_MOUNT, {88, 0}, 0},
       {stage2::REAR_POD_MOUNT, {-90, 1}, 512},
       {stage2::LOWER_POD_MOUNT, {35, 39}, 0}}},
     {114, 8, 6, 4},
     {44, 31, 11, 0}},
    {{{{stage2::CANNON, {4, 15}, 512}}}, {78, 23, 6, 0}, {}},
    {{{{stage2::LAUNCHER, {-8, 37}, 512}}}, {14, 93, 0, 40}, {51, 21, 7, 4}},
}};

// What the body looks like once an attachment has broken away.
constexpr HitBox BARE_BOX1{35, 31, 9, 0};
constexpr HitBox BARE_BOX2{53, 21, 2, 5};

void mountParts(GameObject& b, int32_t n) {
    const Configuration& c = CONFIGURATIONS[n];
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
    configuration(b) = 1;
    setPart(b, 0, 1, 0, 512, {0, 36});
    setPart(b, 1, 0, 0, 512, {-45, -32});
    // No start delay.
    b.phase = 1;
}

// One configuration per frame, however many lines one hit crossed. While it changes the body is
// drawn at 98, where it touches nothing.
void changeConfiguration(GameObject& b) {
    int32_t c = configuration(b);
    if (c < 1 || c > 3 || b.hp >= NEXT_CONFIGURATION_BELOW[c]) return;
    configuration(b) = c + 1;
    stepTime(b) = mounted(b) = 0;
    step(b) = DIVING;
    b.scale = 98;
    b.partImage[0] = 0;
    b.animFrame = 1;
    playCue(CUE_DELAYED_EXPLOSION);
}

void mountOnReentry(GameObject& b) {
    if (step(b) != ENTERING || mounted(b) != 0 || configuration(b) < 2) return;
    mountParts(b, configuration(b));
    mounted(b) = 1;
    b.scale = 100;
    b.partImage[0] = 1;
    b.animFrame = 0;
}

// Configuration 2 chases the ship itself, faster for each free pod that is gone; the others keep
// station to its right, configuration 1 swinging above and below it.
constexpr int32_t SWING_DY[3] = {0, -200, 200};

void track(GameObject& b) {
    const GameObject& s = ship();
    int32_t tx = 0;
    int32_t ty = 0;
    int32_t bonus = 0;
    if (configuration(b) == 2) {
        tx = clampPixels(s.x, -300, 300);
        ty = clampPixels(s.y, -220, 220);
        if (spawnBlock[3] == 0) {
            for (int i = 0; i < 3; ++i) bonus += spawnBlock[i] == 0 ? 6 : 0;
        }
    } else {
        int32_t dy = configuration(b) == 1 ? SWING_DY[swing(b)] : 0;
        tx = clampPixels(s.x + px(360), -80, configuration(b) == 1 ? 200 : 300);
        ty = clampPixels(s.y + px(dy), -210, 210);
    }
    if (b.frame % 2 == 0) approach(b.speed, distanceTo(b, tx, ty) / 20 + 10 + bonus);
    b.baseAngle = turnToward(angleTo(b.x, b.y, tx, ty), b.baseAngle, 8);
}

void bodyStep(GameObject& b) {
    switch (step(b)) {
    case ENTERING:
        b.baseAngle = 680;
        if (b.y <= px(112) && --b.speed < 0) {
            b.speed = 0;
            step(b) = TRACKING;
            stepTime(b) = 0;
        }
        break;
    case TRACKING:
        track(b);
        break;
    case DIVING:
        b.baseAngle = turnToward(256, b.baseAngle, 8);
        if (b.frame % 2 == 0) approach(b.speed, 60);
        if (b.y > px(ENTRY_Y)) {
            step(b) = ENTERING;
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
    swing(b) = cycle < 151 ? 0 : cycle < 301 ? 1 : 2;
    int32_t across = configuration(b) == 2 ? b.speed : 2 * b.speed / 3;
    moveBy(b, cosTable[b.baseAngle] * across, sinTable[b.baseAngle] * b.speed);
    advanceFrame(b);
    ++stepTime(b);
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

bool bodyTracking(const GameObject& p) { return step(bodyOf(p)) == TRACKING; }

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
    clearWork(p);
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

// The attachments that fire in cycles: the armour gun, the cannon and the launcher step through a
// first pattern, a pause, a second pattern and a rest. A pause or a rest counts its frames in
// restTime, as do the cannon's patterns; the armour gun counts the frames of a salvo, its salvos,
// rounds and sets; the cannon its bars and their period; the launcher the width of its spread, its
// sets of spreads and its aim.
constexpr Work<&GameObject::work3> restTime;
constexpr Work<&GameObject::work1> salvoTime;
constexpr Work<&GameObject::work2> salvo;
constexpr Work<&GameObject::work3> roundCount;
constexpr Work<&GameObject::work4> setCount;
constexpr Work<&GameObject::work1> barPeriod;
constexpr Work<&GameObject::work4> bar;  // the fourth of every four is not fired
constexpr Work<&GameObject::work1> spreadWidth;
constexpr Work<&GameObject::work2> spreadSets;
constexpr Work<&GameObject::work5> aim;

constexpr int32_t FIRST_PATTERN = 0;
constexpr int32_t PAUSE = 1;
constexpr int32_t SECOND_PATTERN = 2;
constexpr int32_t REST = 3;

// Going to the second pattern clears only the rest count; going to any other step clears the
// counters of the armour gun and the cannon and sets the salvo the armour gun starts on.
void nextCycleStep(GameObject& p, int32_t next, int32_t firstSalvo = 0) {
    if (next == SECOND_PATTERN) {
        restTime(p) = 0;
    } else {
        salvoTime(p) = restTime(p) = setCount(p) = 0;
        salvo(p) = firstSalvo;
    }
    step(p) = next;
}

void rest(GameObject& p, int32_t length, int32_t next, int32_t firstSalvo = 0) {
    if (++restTime(p) > length) nextCycleStep(p, next, firstSalvo);
}

// The armour gun's salvos: in each of them volleys for its first volleyFrames, then (salvos 2..4)
// single heavy shots; five salvos make a round, three rounds a set.
struct ArmourSalvo {
    int32_t volleyFrames, speedBonus;
    Offset heavyMuzzle;
    int32_t salvoLength, sets, next;
};
constexpr ArmourSalvo ARMOUR_SALVOS[2]{{16, 16, {-76, 36}, 30, 8, PAUSE}, {14, 24, {-75, 35}, 28, 3, REST}};
constexpr Offset ARMOUR_MUZZLE{-69, -18};

void armourVolley(GameObject& p, const ArmourSalvo& s) {
    int32_t speed = roundCount(p) + setCount(p) + s.speedBonus;
    if (salvo(p) == 0 || salvo(p) == 2) {
        shotFrom(p, ARMOUR_MUZZLE, speed, 384, BLUE_BOLT);
        for (int32_t i = 0; i < 4; ++i) shotFrom(p, ARMOUR_MUZZLE, speed, 448 + 64 * i, BLUE_BOLT);
    } else if (salvo(p) == 1 || salvo(p) == 3) {
        for (int32_t i = 0; i < 4; ++i) shotFrom(p, ARMOUR_MUZZLE, speed, 416 + 64 * i, BLUE_BOLT);
    }
}

void armourSalvo(GameObject& p, const ArmourSalvo& s) {
    ++salvoTime(p);
    if (salvoTime(p) < s.volleyFrames && p.frame % firePeriodA(4) == 0) armourVolley(p, s);
    if (salvoTime(p) > s.salvoLength) {
        ++salvo(p);
        salvoTime(p) = 0;
    }
    if (salvo(p) >= 2 && salvo(p) <= 4 && p.frame % firePeriodA(40) == 0) {
        shotFrom(p, s.heavyMuzzle, 36, 512, SPINNING_MINE);
    }
    if (salvo(p) == 5) {
        salvoTime(p) = salvo(p) = 0;
        if (++roundCount(p) > 2) {
            spawnBlock[3] = 2;
            roundCount(p) = 0;
            ++setCount(p);
            salvo(p) = -1;
        }
    }
    if (setCount(p) == s.sets) nextCycleStep(p, s.next);
}

void actArmourGun(GameObject& p) {
    p.angle = 512;
    if (!bodyTracking(p)) return;
    switch (step(p)) {
    case FIRST_PATTERN:
        armourSalvo(p, ARMOUR_SALVOS[0]);
        break;
    case PAUSE:
        rest(p, 40, SECOND_PATTERN);
        break;
    case SECOND_PATTERN:
        armourSalvo(p, ARMOUR_SALVOS[1]);
        break;
    default:
        rest(p, 80, FIRST_PATTERN, 2);
        break;
    }
}

// The front pods fire three-shot bursts, skipping one shot in eleven (count); the cell opens around
// them. The free pod keeps its step where the mount counts its shots.
constexpr Work<&GameObject::work0> mountShots;
constexpr Work<&GameObject::work1> freeShots;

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
    podBurst(f, {9, 12, 15}, mountShots(p), [&p] { shotFrom(p, {7, 11}, 36, 0, BRAKE_AND_BURST); });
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
    if (p.frame > 120 && onQuarterBeat(p, 120)) {
        speedLine([&p](int32_t v) { shotFrom(p, {-36, 0}, v, 512, NEEDLE); });
    }
}

// The cannon: aimed missiles and growing wave bars, then a faster barrage of bars.
constexpr Offset CANNON_MUZZLE{-66, -22};

void actCannon(GameObject& p) {
    spawnBlock[3] = 200;
    if (!bodyTracking(p)) return;
    switch (step(p)) {
    case FIRST_PATTERN: {
        rest(p, 360, PAUSE);
        int32_t f = p.frame % firePeriodC(160);
        constexpr int32_t SPEEDS[3] = {32, 28, 40};
        if (f == 0 || f == 20 || f == 40) shotFrom(p, CANNON_MUZZLE, SPEEDS[f / 20], 512, TRAIL_MISSILE);
        if (p.frame > 120 && p.frame % firePeriodC(40) == 0) {
            constexpr int32_t BAR_SPEEDS[3] = {26, 23, 20};
            if (bar(p) < 3) shotFrom(p, {-85, 5}, BAR_SPEEDS[bar(p)], bar(p) + 2, stage2::GROWING_WAVE_BAR);
            bar(p) = (bar(p) + 1) % 4;
        }
        break;
    }
    case PAUSE:
        if (++restTime(p) > 40) {
            nextCycleStep(p, SECOND_PATTERN);
            barPeriod(p) = 60;
        }
        break;
    case SECOND_PATTERN: {
        rest(p, 240, REST);
        if (p.frame % firePeriodC(60) == 0) {
            constexpr Offset AIM_FROM{-84, -41};
            int32_t heading = std::clamp(aimFrom(pointX(p, AIM_FROM), pointY(p, AIM_FROM)), 384, 640);
            shotFrom(p, CANNON_MUZZLE, 32, heading, TRAIL_MISSILE);
        }
        if (p.frame % 4 == 0) barPeriod(p) = std::max(barPeriod(p) - 1, 8);
        if (p.frame % firePeriodC(barPeriod(p) > 8 ? 40 : 8) == 0) {
            shotFrom(p, {-86, 5}, 40, 1, stage2::GROWING_WAVE_BAR);
        }
        break;
    }
    default:
        rest(p, 80, FIRST_PATTERN, 2);
        break;
    }
}

// The launcher: homing missiles, and three-way spreads that open and close in sets, with fans of
// three rings in its second pattern.
constexpr Offset LAUNCHER_MUZZLE{4, -82};
constexpr int32_t FAN_SPREADS[3] = {90, 64, 12};

void launcherSpread(GameObject& p, bool withFans) {
    ++restTime(p);
    if (p.frame % firePeriodA(8) == 0) {
        int32_t speed = spreadSets(p) + 30;
        if (spreadWidth(p) <= 192) {
            shotFrom(p, LAUNCHER_MUZZLE, speed, aim(p), GREEN_BOLT);
            if (!withFans && spreadWidth(p) > 0) {
                shotFrom(p, LAUNCHER_MUZZLE, speed, aim(p) + spreadWidth(p), GREEN_BOLT);
                shotFrom(p, LAUNCHER_MUZZLE, speed, aim(p) - spreadWidth(p), GREEN_BOLT);
            }
        }
        spreadWidth(p) += 24;
        if (spreadWidth(p) > 256) {
            spreadWidth(p) = 0;
            ++spreadSets(p);
        }
    }
    if (withFans && spreadWidth(p) <= 192 && p.frame % firePeriodA(48) == 0) {
        constexpr Offset FAN_AIM_FROM{-14, -101};
        int32_t heading = aimFrom(pointX(p, FAN_AIM_FROM), pointY(p, FAN_AIM_FROM));
        int32_t spread = FAN_SPREADS[p.partFrame[0]];
        constexpr int32_t RING_SHOTS[3] = {3, 4, 5};
        constexpr int32_t RING_SPEEDS[3] = {40, 35, 30};
        for (int ring = 0; ring < 3; ++ring) {
            int32_t n = RING_SHOTS[ring];
            for (int32_t i = 0; i < n; ++i) {
                int32_t shotHeading = heading + spread * i - spread * (n - 1) / 2;
                shotFrom(p, LAUNCHER_MUZZLE, spreadSets(p) + RING_SPEEDS[ring], shotHeading, GREEN_BOLT);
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
    if (step(*body) != TRACKING) return;
    bool launched = p.frame % std::max(firePeriodC(120), 70) == 0;
    if (launched) {
        spawnObject(stage2::BOSS_MISSILE, bossList, pointX(p, {-33, -58}), pointY(p, {-33, -58}), 512);
        body->partFrame[1] = 0;
    }
    Offset aimPoint = launched ? Offset{-51, -77} : Offset{-18, -19};
    if (spreadWidth(p) == 0) aim(p) = std::clamp(aimFrom(pointX(p, aimPoint), pointY(p, aimPoint)), 384, 640);
    switch (step(p)) {
    case FIRST_PATTERN:
        launcherSpread(p, false);
        if (spreadSets(p) > 4) step(p) = PAUSE;
        break;
    case PAUSE:
        if (++restTime(p) > 40) {
            clearWork(p);
            step(p) = SECOND_PATTERN;
        }
        break;
    case SECOND_PATTERN:
        launcherSpread(p, true);
        if (spreadSets(p) > 4) step(p) = REST;
        break;
    default:
        if (++restTime(p) > 80) clearWork(p);
        break;
    }
}

// Free pods: what each holds, its boxes and its top speed. They speed away from the body, fight,
// and once the cannon sends them off the upper two brake and then leave the way they face, while the
// lower one speeds straight on.
constexpr int32_t BREAKING_AWAY = 0;
constexpr int32_t FIGHTING = 1;
constexpr int32_t SENT_OFF = 2;
constexpr int32_t LEAVING = 3;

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
const FreePod& freePod(int32_t kind) {
    return FREE_PODS[kind == stage2::FREE_FRONT_POD ? 0 : kind == stage2::FREE_REAR_POD ? 1 : 2];
}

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
    podBurst(f, {5, 8, 11}, freeShots(p), [&p] { fireFromPoint(p, -7, -11, 36, p.angle, BRAKE_AND_BURST); });
}

void freePodStep(GameObject& p, const FreePod& f) {
    bool lower = p.kind == stage2::FREE_LOWER_POD;
    if (spawnBlock[3] > 50 && (lower || step(p) < SENT_OFF)) step(p) = SENT_OFF;
    switch (step(p)) {
    case BREAKING_AWAY:
        if (speedUpTo(p, f.topSpeed, 2)) step(p) = FIGHTING;
        break;
    case FIGHTING:
        if (lower) {
            ram(p);
        } else {
            stalk(p, f);
            if (p.frame > 120 && p.kind == stage2::FREE_FRONT_POD) frontPodFire(p);
            if (p.frame > 120 && p.kind == stage2::FREE_REAR_POD && onQuarterBeat(p, 80)) {
                speedLine([&p](int32_t v) { fireFromPoint(p, -36, 0, v, p.angle, NEEDLE); });
            }
        }
        break;
    case SENT_OFF:
        if (lower) {
            ++p.speed;
        } else if (--p.speed < 0) {
            p.speed = 0;
            p.baseAngle = p.angle;
            step(p) = LEAVING;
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
    moveAlong(p, p.kind == stage2::FREE_LOWER_POD ? p.angle : p.baseAngle);
    advanceFrame(p);
    switch (p.kind) {
    case stage2::FREE_FRONT_POD:
        p.partAngle[0] = p.angle;
        if (p.frame % 3 == 0) p.partFrame[0] ^= 1;
        break;
    case stage2::FREE_REAR_POD:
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
    if (p.kind == stage2::FREE_FRONT_POD) setPart(p, 0, 2, 0, 512, CENTRE);
}

// A pod breaking away leaves a free pod of the given kind where it was.
void releasePod(const GameObject& p, int32_t freeKind) {
    spawnObject(freeKind, bossList, p.x, p.y, p.angle);
    burstAt(p.x, p.y, LARGE_BURST);
}

// The mid-boss. The first form brakes, charges and leaves; how it charges sets its mode, and it
// fires head on only. The second form brakes, shadows the ship (or, now and then, its mirror image)
// and leaves; it fires while it shadows, the faster the longer it has lived, and it fires its puff
// layers one beat in five.
constexpr Work<&GameObject::work6> chargeMode;
constexpr Work<&GameObject::work1> fireRamp;
constexpr Work<&GameObject::work2> puffBeat;
constexpr Work<&GameObject::work3> mirrored;  // 1 while it shadows the mirror image
constexpr Work<&GameObject::work6> firing;

constexpr int32_t BRAKING = 0;
constexpr int32_t CHARGING = 1;
constexpr int32_t SHADOWING = 1;
constexpr int32_t TIME_UP = 2;  // and then 3, as the arena is left

constexpr int32_t HEAD_ON = 1;
constexpr int32_t CLOSING = 2;
constexpr int32_t TURNING = 3;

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
    m.kind = MID_BOSS_SECOND_FORM;
    setHitBox(m, circleBox(40));
    m.speed = 60;
    clearWork(m);
    m.baseAngle = m.angle;
    m.angle = 768;
    spawnAttachedAny(stage2::GUN_POD, bossPartList, -15, -65, 768, &m);
    spawnAttachedAny(stage2::SECOND_GUN_POD, bossPartList, -15, 65, 768, &m);
    m.partImage[0] = 0;
    m.baseAngle = snapToVertical(m.baseAngle);
}

struct ChargeMode {
    int32_t within;  // angle to the ship at most this far off the heading
    int32_t mode, wanted, easyWanted;
};
constexpr ChargeMode CHARGE_MODES[]{{32, HEAD_ON, 48, 24}, {64, CLOSING, 24, 18}, {256, TURNING, 12, 12}};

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
            chargeMode(m) = c.mode;
            wanted = isEasy() ? c.easyWanted : c.wanted;
            break;
        }
    }
    if (m.frame % 2 == 0) approach(m.speed, wanted);
    m.angle = turnToward(a, m.angle, chargeTurnRate(m.speed));
}

void midBossFire(GameObject& m) {
    if (m.frame % firePeriodA(18) == 0) {
        for (int32_t i = 0; i < 3; ++i) {
            fireFromPoint(m, 37, 10 * i - 25, 40 + 5 * i, m.angle + 480 + 16 * i, THREE_STEP_HUNTER);
        }
        for (int32_t i = 0; i < 3; ++i) {
            fireFromPoint(m, 37, 10 * i + 5, 50 - 5 * i, m.angle + 512 + 16 * i, THREE_STEP_HUNTER);
        }
    }
    if (m.speed <= 35 && std::abs(angleDiff(headingToShip(m), m.angle)) <= 63 && m.frame % firePeriodA(6) == 2) {
        for (int32_t dy : {-41, 41}) {
            fireBulletWide(enemyBulletList, rotateOffsetX(m.x, -8, dy, m.angle), rotateOffsetY(m.y, -8, dy, m.angle), 38,
                           m.angle, NEEDLE, 0);
        }
    }
}

// Both forms stay near the screen while they fight.
void moveMidBoss(GameObject& m, int32_t heading) {
    moveAlong(m, heading);
    if (step(m) < TIME_UP) keepWithin(m, 560, 480);
    advanceFrame(m);
    animateOnFrame(m, 8, 6);
}

void actMidBoss(GameObject& m) {
    switch (step(m)) {
    case BRAKING:
        if (--m.speed <= 0) step(m) = CHARGING;
        break;
    case CHARGING:
        charge(m);
        break;
    default:
        // It flies off along the heading it charged on.
        if (leaveArena(m, m.baseAngle, 45)) {
            approach(m.angle, 512);
            chargeMode(m) = 0;
        }
        break;
    }
    // After this frame's step: the frame that passes the time still charges once.
    if (m.frame > MID_BOSS_TIME && step(m) < TIME_UP) step(m) = TIME_UP;
    m.partAngle[0] = m.angle;
    moveMidBoss(m, m.angle);
    if (chargeMode(m) == HEAD_ON) midBossFire(m);
}

void shadowMirror(GameObject& m) {
    int32_t tx = clampPixels(ship().x + px(480), -80, 200);
    int32_t ty = clampPixels(mirrored(m) == 1 ? -ship().y : ship().y, -200, 200);
    if (m.frame % 2 == 0) approach(m.speed, distanceTo(m, tx, ty) / 6 + 6);
    m.baseAngle = turnToward(angleTo(m.x, m.y, tx, ty), m.baseAngle, 8);
    firing(m) = 1;
}

void actSecondForm(GameObject& m) {
    switch (step(m)) {
    case BRAKING:
        if (--m.speed <= 0) step(m) = SHADOWING;
        if (m.frame % 12 == 0) burstAt(m.x, m.y, {100, HUGE_EXPLOSION, 2});
        break;
    case SHADOWING:
        shadowMirror(m);
        break;
    default:
        if (leaveArena(m, 768, 36)) firing(m) = 0;
        break;
    }
    if (m.frame > MID_BOSS_TIME && step(m) == SHADOWING) step(m) = TIME_UP;
    mirrored(m) = m.frame % 200 > 140 ? 1 : 0;
    moveMidBoss(m, m.baseAngle);
    if (m.frame % 10 == 0 && fireRamp(m) < 32) ++fireRamp(m);
    if (firing(m) == 1 && m.frame % firePeriodA(44 - fireRamp(m)) == 0) {
        if (puffBeat(m) == 0) {
            for (int32_t i = 0; i < 8; ++i) {
                fireFromPoint(m, 14, 0, fireRamp(m) / 2 + 29, 64 + 128 * i, stage2::PUFF_LAYER);
            }
        }
        puffBeat(m) = (puffBeat(m) + 1) % 5;
    }
}

// The gun pods turn their muzzle round in eight cells, one every 7th frame, and fire from it on the
// beats of their own count.
constexpr Work<&GameObject::work0> gunBeat;

constexpr Offset GUN_POD_MUZZLES[2][8]{
    {{-15, -30}, {-3, -24}, {15, -19}, {25, -5}, {35, 5}, {25, -5}, {15, -19}, {-3, -24}},
    {{15, -30}, {3, -24}, {-15, -19}, {-25, -5}, {-35, 5}, {-25, -5}, {-15, -19}, {3, -24}},
};
constexpr int32_t UPPER_POD_HEADINGS[6] = {704, 640, 576, 448, 384, 320};

void gunPodFire(GameObject& p, const GameObject& body) {
    Offset muzzle = GUN_POD_MUZZLES[p.kind - stage2::GUN_POD][p.animFrame];
    if (p.kind == stage2::GUN_POD) {
        if (p.frame % firePeriodA(22) != 0) return;
        if (gunBeat(p) < 6) {
            shotFrom(p, muzzle, fireRamp(body) / 2 + 29, UPPER_POD_HEADINGS[gunBeat(p)], ZIG_ZAG_BURST);
        }
        gunBeat(p) = (gunBeat(p) + 1) % 8;
        return;
    }
    if (p.frame % firePeriodA(12) != 0) return;
    int32_t speed = fireRamp(body) / 2 + 16;
    if (gunBeat(p) <= 5 && gunBeat(p) % 2 == 0) {
        shotFrom(p, muzzle, speed, 640, THREE_STEP_HUNTER);
        shotFrom(p, muzzle, speed, 384, THREE_STEP_HUNTER);
    } else if (gunBeat(p) <= 5) {
        shotFrom(p, muzzle, speed, 512, THREE_STEP_HUNTER);
    }
    gunBeat(p) = (gunBeat(p) + 1) % 17;
}

// The cruiser rides like a wave rider and keeps its path in the riders' registers, settled while
// it holds its band. It fans one beat in 25.
constexpr Work<&GameObject::work5> fanBeat;
constexpr int32_t SETTLED = 1;

void startCruiser(GameObject& c) {
    int32_t band = c.angle;
    startBoss(c, {.hp = 2400, .box1 = {123, 20}, .box2 = {50, 40}, .speed = 20, .turnsSprite = true});
    c.timer = 100;
    c.animFrame = 1;
    c.baseAngle = c.y < 0 ? 256 : 768;
    bandHalfHeight(c) = band;
    baseline(c) = c.y;
    c.angle = 512;
}

void cruiserFire(GameObject& c) {
    if (c.frame < 160) {
        if (c.frame % firePeriodA(25) != 2) return;
        for (int32_t i = 0; i < 16; ++i) {
            shotFrom(c, CENTRE, 32, 64 * i, GREEN_BIG_ORB);
            shotFrom(c, CENTRE, 24, 64 * i + 32, GREEN_BIG_ORB);
        }
        return;
    }
    if (c.frame % firePeriodA(12) != 2) return;
    if (fanBeat(c) < 16) {
        for (int32_t i = 0; i < 9; ++i) shotFrom(c, {0, 45}, 50, 64 * i, BLUE_REAIMING_ORB);
        for (int32_t i = 0; i < 9; ++i) shotFrom(c, {0, -45}, 50, 512 + 64 * i, BLUE_REAIMING_ORB);
    }
    fanBeat(c) = (fanBeat(c) + 1) % 25;
}

// It flies the riders' path with a small bob and fires while it holds its band.
void actCruiser(GameObject& c) {
    wavePath(c, 40, 2, Band::edgeIncluded);
    advanceFrame(c);
    if (step(c) == SETTLED) cruiserFire(c);
}

// It sinks under bursts; one destroyed right of 160 pixels is replaced from its own edge.
void cruiserDying(GameObject& c) {
    bulletCancelTimer = 20;
    if (!sinkUnderBursts(c)) return;
    burstAt(pointX(c, {-50, 0}), c.y, HUGE_BURST);
    burstAt(pointX(c, {50, 0}), c.y, HUGE_BURST);
    c.state = STATE_FINISHED;
    if (c.x > px(160)) {
        spawnObject(stage2::CRUISER, bossList, c.x, px(c.y < 0 ? -300 : 300), bandHalfHeight(c));
    }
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
                 releasePod(g, stage2::FREE_FRONT_POD);
             },
             actFrontPod);
}

void stage2RearPod(GameObject& p) {
    runMount(p, PODS_BREAK_BELOW, [](GameObject& g) { releasePod(g, stage2::FREE_REAR_POD); }, actRearPod);
}

void stage2LowerPod(GameObject& p) {
    runMount(
        p, PODS_BREAK_BELOW, [](GameObject& g) { releasePod(g, stage2::FREE_LOWER_POD); }, [](GameObject&) {});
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
        spawnObject(RECEDING_WRECK, bossList, m.x, m.y, 512);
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
    if (firing(body) == 1) gunPodFire(p, body);
}

}  // namespace zx

// Stage 6's boss: a round machine that keeps station ahead of the ship at the right of the screen,
// backing away from the drill. It fights in four configurations, each with a core of its own in
// its centre: curved spiral arms and rings, vertical fans and single shots, rotating rings and a
// double cross, and last a core that releases rotating fortresses while four corner lights blink.
// At every change it recoils to the right, cancels the bullets on screen and widens the circle that
// blows up the lattice behind it. Its corners fire aimed volleys that come faster as the fight goes
// on. If the time runs out it self-destructs with a blast that takes the ship with it.
#include "stages/stage6/stage6.h"

#include "bosses/boss_steps.h"
#include "bosses/bosses.h"
#include "enemies/enemy_kinds.h"
#include "player/weapons.h"
#include "stage/timeline.h"
#include "world/bullet_kinds.h"
#include "world/cues.h"
#include "world/game_values.h"
#include "world/pressure.h"
#include "world/spawn.h"
#include "world/work.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zx {

namespace {

// The body: how long the fight step has run, whether the configuration's attachments are mounted,
// how far the corners' fire has built up, which salvo of a volley comes next (0 between volleys),
// and the configuration, 1 to 4.
constexpr Work<&GameObject::work1> fightTime;
constexpr Work<&GameObject::work2> mounted;
constexpr Work<&GameObject::work3> buildUp;
constexpr Work<&GameObject::work4> salvoCount;
constexpr Work<&GameObject::work6> configuration;

// The cores: the main pattern runs in modes (0 before it starts) and times each mode; the second
// pattern has a rate (0 before it starts, then 1, then 2) and counts its shots.
constexpr Work<&GameObject::work0> mode;
constexpr Work<&GameObject::work1> modeTime;
// The spiral and the ring core: the spin of the pattern.
constexpr Work<&GameObject::work2> spin;
// The second patterns of the spiral and the fan core.
constexpr Work<&GameObject::work3> secondRate;
constexpr Work<&GameObject::work4> secondCount;
// The fan core: which single-shot heading comes next, and which of the twelve fans.
constexpr Work<&GameObject::work2> singleShot;
constexpr Work<&GameObject::work5> fanNumber;
// The ring core: the rings' speed bonus, and the double cross as its second pattern.
constexpr Work<&GameObject::work3> ringSpeedBonus;
constexpr Work<&GameObject::work4> crossRate;
constexpr Work<&GameObject::work5> crossCount;
// The fortress core: the two angles that step round to make each release's heading, the pace
// that shortens the wait between releases, and the toggle of the fortresses' turning sense.
constexpr Work<&GameObject::work2> releaseAngle;
constexpr Work<&GameObject::work5> releaseTurn;
constexpr Work<&GameObject::work3> pace;
constexpr Work<&GameObject::work4> senseToggle;

// The body's steps.
constexpr int32_t APPROACHING = 0;
constexpr int32_t FIGHTING = 1;
constexpr int32_t RECOILING = 2;

constexpr int32_t BODY_HP = 150000;
constexpr int32_t LAST_CONFIGURATION = 4;
// Configuration c ends when the hit points fall below CONFIGURATION_END[c]; the clearing circle
// then widens to the next configuration's radius.
constexpr std::array<int32_t, 5> CONFIGURATION_END = {0, 112500, 75000, 37500, 1};
constexpr std::array<int32_t, 5> CLEARING_RADIUS = {0, 0, 90, 180, 270};
// Volleys begin once the fight step has run this long.
constexpr std::array<int32_t, 5> VOLLEYS_AFTER = {0, 74, 74, 39, 39};
// The cores' opening countdown, which also keeps the fourth timeline gate closed.
constexpr int32_t CORE_OPENING = 239;
// Each configuration mounts the core whose attachment kind is its number.
static_assert(stage6::SPIRAL_CORE == 1 && stage6::FORTRESS_CORE == LAST_CONFIGURATION);
constexpr Burst BOSS_BURST{100, BOSS_EXPLOSION, 6};

constexpr std::array<Offset, 4> CORNERS = {{{-114, -114}, {-114, 114}, {114, -114}, {114, 114}}};

struct Light {
    Offset at;
    int32_t angle;
};
constexpr std::array<Light, 4> LIGHTS = {
    {{{-71, -71}, 512}, {{71, -71}, 768}, {{71, 71}, 0}, {{-71, 71}, 256}}};

void startBody(GameObject& b) {
    stagePhase = PHASE_BOSS;
    startBoss(b, {.hp = BODY_HP, .box1 = circleBox(125), .speed = 30, .turnsSprite = true});
    b.angle = 512;
    configuration(b) = 1;
}

void changeConfiguration(GameObject& b) {
    if (configuration(b) >= LAST_CONFIGURATION || b.hp >= CONFIGURATION_END[configuration(b)]) return;
    ++configuration(b);
    sceneryClearRadius = CLEARING_RADIUS[configuration(b)];
    mounted(b) = 0;
    step(b) = RECOILING;
    b.speed = 20;
    bulletCancelTimer = 20;
    playCue(CUE_DELAYED_EXPLOSION);
}

void mountConfiguration(GameObject& b) {
    if (step(b) != FIGHTING || mounted(b) != 0) return;
    spawnAttachedAny(configuration(b), bossPartList, 0, 0, 512, &b);
    if (configuration(b) == LAST_CONFIGURATION) {
        for (const Light& l : LIGHTS) {
            spawnAttachedAny(stage6::CORNER_LIGHT, bossPartList, l.at.dx, l.at.dy, l.angle, &b);
        }
    }
    mounted(b) = 1;
    spawnBlock[3] = CORE_OPENING;
}

void beginFight(GameObject& b) {
    step(b) = FIGHTING;
    fightTime(b) = buildUp(b) = salvoCount(b) = 0;
}

// A drill near the station point makes the body back off toward the centre and close in fast.
void keepStation(GameObject& b) {
    const int32_t lead = configuration(b) == LAST_CONFIGURATION ? 300 : 380;
    int32_t tx = clampPixels(ship().x + px(lead), -80, 192);
    int32_t ty = clampPixels(ship().y, -112, 112);
    const int32_t drillDistance =
        distance(drillX / ONE_PIXEL, drillY / ONE_PIXEL, tx / ONE_PIXEL, ty / ONE_PIXEL);
    const bool drillNear = drillDistance < 120;
    if (drillNear) {
        tx += tx < 0 ? px(100) : -px(100);
        ty += ty < 0 ? px(100) : -px(100);
    }
    int32_t wanted = distanceTo(b, tx, ty) / 40 + 2;
    if (drillNear) wanted *= 4;
    if (b.frame % 2 == 0) approach(b.speed, wanted);
    b.baseAngle = turnToward(angleTo(b.x, b.y, tx, ty), b.baseAngle, 8);
}

void bodyStep(GameObject& b) {
    switch (step(b)) {
    case APPROACHING:
        b.baseAngle = 512;
        if (b.x <= px(300) && --b.speed < 0) {
            b.speed = 0;
            beginFight(b);
        }
        break;
    case FIGHTING:
        keepStation(b);
        break;
    default:
        b.baseAngle = 0;
        if (b.frame % 2 == 0 && b.speed > 0) --b.speed;
        if (b.speed == 0) beginFight(b);
        break;
    }
}

// The salvo from one corner: three shots spread wide in the first two configurations; in the last
// two the salvos of a volley widen from one shot to three.
void salvo(const GameObject& b, Offset corner) {
    const int32_t x = rotateOffsetX(b.x, corner.dx, corner.dy, b.angle);
    const int32_t y = rotateOffsetY(b.y, corner.dx, corner.dy, b.angle);
    const int32_t aim = aimFrom(x, y);
    auto shot = [&](int32_t heading) { fireBullet(enemyBulletList, x, y, 22, heading, RAMPING_STAR, 0); };
    if (configuration(b) <= 2) {
        for (int32_t d : {-196, 0, 196}) shot(aim + d);
    } else if (salvoCount(b) == 1) {
        shot(aim);
    } else if (salvoCount(b) == 2) {
        for (int32_t d : {-64, 64}) shot(aim + d);
    } else {
        for (int32_t d : {-128, 0, 128}) shot(aim + d);
    }
}

void volleys(GameObject& b) {
    if (step(b) != FIGHTING || fightTime(b) <= VOLLEYS_AFTER[configuration(b)]) return;
    if (salvoCount(b) == 0 && b.frame % firePeriodF(350 - buildUp(b)) == 0) salvoCount(b) = 1;
    if (salvoCount(b) == 0 || b.frame % 4 != 0) return;
    for (Offset corner : CORNERS) salvo(b, corner);
    if (++salvoCount(b) > 3) salvoCount(b) = 0;
}

void actBody(GameObject& b) {
    changeConfiguration(b);
    mountConfiguration(b);
    bodyStep(b);
    moveAlong(b, b.baseAngle);
    advanceFrame(b);
    ++fightTime(b);
    if (b.frame % 4 == 0) buildUp(b) = std::min(buildUp(b) + 1, 100);
    volleys(b);
}

// Three bursts at random points within 128 pixels.
void wideTripleBurst(const GameObject& b) {
    for (const Burst& burst : {BOSS_BURST, LARGE_SPARK_BURST, SPARK_BURST}) {
        burstNear(b.x, b.y, 128, 128, burst);
    }
}

// Beaten, it blows up the whole lattice; timed out, its blast takes the ship.
void bodyDying(GameObject& b) {
    bulletCancelTimer = 20;
    if (b.hp > 0) {
        blastX = screenX(b.x) / ONE_PIXEL;
        blastY = screenY(b.y) / ONE_PIXEL;
    }
    b.scale = 100;
    if (b.hp < 1) sceneryClearRadius = 480;
    stagePhase = PHASE_OVER;
    b.y += ONE_PIXEL / 2;
    ++b.phase;
    if (b.phase == 60) {
        expandingRing(b.x, b.y);
        playCue(CUE_BIG_EXPLOSION);
    }
    if (b.phase > 80) {
        burstAt(b.x, b.y, BOSS_BURST);
        wideTripleBurst(b);
        b.state = STATE_FINISHED;
    } else if (b.phase % 10 == 1) {
        wideTripleBurst(b);
    }
}

// The cores. points counts the animation cycle and flashTimer keeps the scale step. A core's kind is
// the number of its configuration.
constexpr int32_t MAIN_STARTS = 100;
constexpr int32_t SECOND_STARTS = 200;
constexpr int32_t SECOND_DOUBLES = 300;

// The second pattern starts at SECOND_STARTS and doubles its rate at SECOND_DOUBLES, each time
// counting afresh.
void paceSecondPattern(const GameObject& p, int32_t& rate, int32_t& count) {
    if (p.frame == SECOND_STARTS || p.frame == SECOND_DOUBLES) {
        rate = p.frame == SECOND_STARTS ? 1 : 2;
        count = 0;
    }
}

// The line of the body's hit points below which a core of this kind breaks away.
bool coreSpent(const GameObject& core, const GameObject& body) {
    if (core.kind == stage6::FORTRESS_CORE) return body.hp <= 0;
    return body.hp < CONFIGURATION_END[core.kind];
}

void startCore(GameObject& p) {
    startPlainMount(p);
    p.scale = 300;
    p.angle = 512;
    p.points = 0;
    p.flashTimer = -1;
    setPart(p, 0, 0, 0, 512, CENTRE);
}

bool breakAway(GameObject& p) {
    const GameObject& body = parentOf(p);
    const bool bodyGone =
        body.state == STATE_FINISHED || body.state == STATE_DYING || body.state == STATE_HIDDEN;
    if (!coreSpent(p, body) && stagePhase != PHASE_OVER && !bodyGone) return false;
    burstAt(p.x, p.y, LARGE_SPARK_BURST);
    for (Offset at : {Offset{-50, -50}, Offset{-50, 50}, Offset{50, -50}, Offset{50, 50}}) {
        burstAt(pointX(p, at), pointY(p, at), LARGE_SPARK_BURST);
    }
    p.state = STATE_FINISHED;
    return true;
}

// Shrinks in from 300 percent, then pulses between 99 and 201.
void pulse(GameObject& p) {
    p.scale += p.flashTimer;
    if (p.scale < 100) {
        p.flashTimer = 1;
    } else if (p.scale > 200) {
        p.flashTimer = -1;
    }
}

// The first three cores open as the countdown runs out, then flash.
void animateCore(GameObject& p) {
    if (p.frame % 3 == 0) p.points = (p.points + 1) % 4;
    if (p.kind == stage6::FORTRESS_CORE) {
        p.animFrame = p.points + 12;
        return;
    }
    p.animFrame = p.points + 4 * (spawnBlock[3] / 60);
    if (p.animFrame >= 4) return;
    p.partImage[0] = p.partFrame[0] <= 3 ? 5 : 0;
    if (p.frame % 4 == 0 && ++p.partFrame[0] > 16) p.partFrame[0] = 0;
}

// The spiral core: spiral arms turning one way in mode 1 and the other in mode 2; rings.
void spiralCore(GameObject& p) {
    if (p.frame == MAIN_STARTS) {
        mode(p) = 1;
        modeTime(p) = spin(p) = 0;
    }
    paceSecondPattern(p, secondRate(p), secondCount(p));
    if (mode(p) != 0) {
        const int32_t sense = mode(p) == 1 ? 1 : -1;
        ++modeTime(p);
        spin(p) = wrapAngle(spin(p) + 2 * sense);
        if (modeTime(p) >= 20 && p.frame % firePeriodE(70) == 0) {
            for (int32_t d = 0; d < 1024; d += 64) {
                for (int32_t i = 0; i < 5; ++i) {
                    flatShotFrom(p, CENTRE, 32 - 4 * i, wrapAngle(spin(p) + d + sense * (10 * i - 20)),
                                 ORANGE_BIG_ORB);
                }
            }
        }
        if (modeTime(p) >= 220) {
            mode(p) = 3 - mode(p);
            modeTime(p) = spin(p) = 0;
        }
    }
    if (secondRate(p) != 0 && p.frame % firePeriodA(80 / secondRate(p)) == 0) {
        ++secondCount(p);
        if (secondCount(p) < 20) {
            for (int32_t j = 0; j < 32; ++j) {
                shotFrom(p, CENTRE, 25, 32 * j + 16 * (secondCount(p) % 2), CYAN_BOLT);
            }
        }
        if (secondCount(p) > 25) secondCount(p) = 0;
    }
}

// The fan core's fans by fan number: the vertical drifts of the shots in modes 1 and 2.
struct Fan {
    std::array<int32_t, 5> drifts;
    int32_t count;
};
constexpr Fan NO_FAN{{}, 0};
constexpr Fan fan2(int32_t a) { return {{-a, a}, 2}; }
constexpr Fan fan3(int32_t a) { return {{-a, 0, a}, 3}; }
constexpr Fan FAN4{{-18, -6, 6, 18}, 4};
constexpr Fan fan5(int32_t a) { return {{-2 * a, -a, 0, a, 2 * a}, 5}; }
constexpr std::array<std::array<Fan, 12>, 2> FANS = {{
    {fan2(6), fan2(6), NO_FAN, fan3(12), fan3(12), NO_FAN, FAN4, FAN4, NO_FAN, fan5(12), fan5(12), NO_FAN},
    {fan2(2), fan2(2), fan2(2), fan3(8), fan3(8), fan3(8), FAN4, FAN4, FAN4, fan5(16), fan5(16), fan5(16)},
}};
constexpr std::array<int32_t, 5> SINGLE_SHOT_HEADINGS = {512, 768, 256, 640, 384};

// The fan core: fans, denser in mode 2; single shots round five headings.
void fanCore(GameObject& p) {
    if (p.frame == MAIN_STARTS) {
        mode(p) = 1;
        modeTime(p) = fanNumber(p) = 0;
    }
    if (p.frame == SECOND_STARTS) singleShot(p) = 0;
    paceSecondPattern(p, secondRate(p), secondCount(p));
    if (mode(p) != 0) {
        ++modeTime(p);
        const int32_t period = firePeriodE(mode(p) == 1 ? 12 : 6);
        if (modeTime(p) >= 20 && p.frame % period == 0) {
            const Fan& f = FANS[mode(p) - 1][fanNumber(p)];
            for (int32_t i = 0; i < f.count; ++i) {
                shotFrom(p, CENTRE, f.drifts[i], 512, stage6::SPINNING_DRIFT);
            }
            fanNumber(p) = (fanNumber(p) + 1) % 12;
        }
        if (modeTime(p) >= 120) {
            mode(p) = 3 - mode(p);
            modeTime(p) = 0;
        }
    }
    if (secondRate(p) != 0 && p.frame % firePeriodE(40 / secondRate(p)) == 0) {
        ++secondCount(p);
        if (secondCount(p) < 20) {
            shotFrom(p, CENTRE, 25, SINGLE_SHOT_HEADINGS[singleShot(p)], stage6::SWINGING_CHARGE);
            singleShot(p) = (singleShot(p) + 1) % 5;
        }
        if (secondCount(p) > 25) secondCount(p) = 0;
    }
}

// The ring core's six modes.
struct RingMode {
    int32_t spin, startAt, period, length;
};
constexpr std::array<RingMode, 6> RING_MODES = {{
    {2, 20, 72, 200}, {2, 20, 36, 170}, {2, 40, 12, 140},
    {-2, 20, 72, 200}, {-2, 20, 36, 170}, {-2, 40, 12, 140},
}};

// The ring core: rotating rings; the double cross, which keeps its angle and toggle in sub-sprites
// 1 and 2.
void ringCore(GameObject& p) {
    int32_t& crossAngle = p.partAngle[1];
    int32_t& toggle = p.partAngle[2];
    if (p.frame == MAIN_STARTS) {
        mode(p) = 1;
        modeTime(p) = spin(p) = ringSpeedBonus(p) = 0;
    }
    paceSecondPattern(p, crossRate(p), crossCount(p));
    if (mode(p) != 0) {
        const RingMode& m = RING_MODES[mode(p) - 1];
        if (p.frame % 8 == 0) ringSpeedBonus(p) = std::min(ringSpeedBonus(p) + 1, 14);
        ++modeTime(p);
        spin(p) = wrapAngle(spin(p) + m.spin);
        if (modeTime(p) >= m.startAt && p.frame % firePeriodA(m.period) == 0) {
            for (int32_t j = 0; j < 32; ++j) {
                const int32_t heading = wrapAngle(32 * j + spin(p));
                shotFrom(p, CENTRE, 50 + ringSpeedBonus(p), heading, SMALL_REAIMING_ORB);
            }
        }
        if (modeTime(p) >= m.length) {
            mode(p) = mode(p) % 6 + 1;
            modeTime(p) = 0;
        }
    }
    if (crossRate(p) != 0 && p.frame % firePeriodE(40 / crossRate(p)) == 0) {
        ++crossCount(p);
        crossAngle = wrapAngle(crossAngle + 16);
        toggle ^= 1;
        if (crossCount(p) < 24) {
            for (int32_t d = 0; d < 1024; d += 256) {
                shotFrom(p, CENTRE, 25, wrapAngle(d + crossAngle), CYAN_BOLT);
                shotFrom(p, CENTRE, 25, wrapAngle(d - crossAngle), CYAN_BOLT);
                if (toggle != 0) continue;
                for (int32_t side : {crossAngle, -crossAngle}) {
                    shotFrom(p, CENTRE, 22, d + side - 16, CYAN_BOLT);
                    shotFrom(p, CENTRE, 22, d + side + 16, CYAN_BOLT);
                }
            }
        }
        if (crossCount(p) > 25) crossCount(p) = 0;
    }
}

constexpr std::array<int32_t, 3> RELEASE_MODE_LENGTH = {260, 260, 500};

// The fortress core releases rotating fortresses in three modes. The release angle's low bit picks
// the fortress's turning sense.
void fortressCore(GameObject& p) {
    if (p.frame == MAIN_STARTS) {
        mode(p) = 1;
        modeTime(p) = releaseAngle(p) = pace(p) = senseToggle(p) = releaseTurn(p) = 0;
    }
    if (mode(p) == 0) return;
    if (p.frame % 12 == 0) pace(p) = std::min(pace(p) + 1, 20);
    ++modeTime(p);
    if (modeTime(p) >= 20 && p.frame % (60 - pace(p)) == 0) {
        releaseAngle(p) = wrapAngle(releaseAngle(p) + 128);
        releaseTurn(p) = wrapAngle(releaseTurn(p) + 256);
        int32_t sense = 0;
        if (mode(p) == 2) {
            sense = 1;
        } else if (mode(p) == 3) {
            senseToggle(p) ^= 1;
            sense = senseToggle(p);
        }
        const int32_t heading = wrapAngle(releaseAngle(p) + releaseTurn(p) + sense);
        spawnObject(ROTATING_FORTRESS, enemyList, p.x, p.y, heading);
    }
    if (modeTime(p) >= RELEASE_MODE_LENGTH[mode(p) - 1]) {
        mode(p) = mode(p) % 3 + 1;
        modeTime(p) = 0;
    }
}

void runCore(GameObject& p, void (*patterns)(GameObject&)) {
    if (p.state == STATE_NEW) startCore(p);
    if (p.state == STATE_FINISHED || breakAway(p) || p.state != STATE_ACTIVE) return;
    followParent(p);
    p.angle = 512;
    advanceFrame(p);
    animateCore(p);
    pulse(p);
    patterns(p);
}

}  // namespace

void stage6Body(GameObject& b) { runEnemy(b, startBody, actBody, bodyDying); }

void stage6SpiralCore(GameObject& p) { runCore(p, spiralCore); }
void stage6FanCore(GameObject& p) { runCore(p, fanCore); }
void stage6RingCore(GameObject& p) { runCore(p, ringCore); }
void stage6FortressCore(GameObject& p) { runCore(p, fortressCore); }

// The corner lights of the last configuration: they blink round their four cells and shrink in.
void stage6CornerLight(GameObject& p) {
    if (p.state == STATE_NEW) {
        startPlainMount(p);
        p.scale = 150;
        p.flashTimer = -1;
        constexpr std::array<std::pair<int32_t, int32_t>, 4> CELL_BY_ANGLE = {
            {{512, 4}, {0, 5}, {768, 6}, {256, 7}}};
        p.animFrame = 0;
        for (auto [angle, cell] : CELL_BY_ANGLE) {
            if (p.angle == angle) p.animFrame = cell;
        }
        return;
    }
    if (p.state != STATE_ACTIVE) return;
    if (p.animFrame == 7) p.scale = 150;
    followParent(p);
    advanceFrame(p);
    p.scale = std::max(p.scale - 1, 100);
    if (p.frame % 4 == 0) p.animFrame = (p.animFrame + 1) % 8;
}

}  // namespace zx

// The bullet kinds: one table row per kind (and stage where the kind differs by stage) with its
// hit size, damage, draw mode and activation cue, and the behaviours of the plain kinds. Kinds
// that run a program of their own take their step from bullet_programs.cpp; a row without a step
// leaves its bullet as it was created.
#include "bullets/bullets.h"

#include "bullets/bullet_programs.h"
#include "player/ship.h"
#include "stage/timeline.h"
#include "world/bullet_kinds.h"
#include "world/cues.h"
#include "world/fixed.h"
#include "world/game_values.h"
#include "world/random.h"
#include "world/spawn.h"

#include <algorithm>
#include <array>

namespace zx {

void cycleEvery5(GameObject& b, int32_t n) {
    stepAnimation(b, 4);
    if (b.animFrame > n) b.animFrame = 1;
}

void cycleEvery3(GameObject& b, int32_t n) {
    if (b.frame % 3 == 0 && ++b.animFrame > n) b.animFrame = 1;
}

void moveOn(GameObject& b) {
    b.x += b.vx;
    b.y += b.vy;
}

void moveAt(GameObject& b, int32_t heading, int32_t speed) {
    b.vx = cosTable[heading] * speed;
    b.vy = sinTable[heading] * speed;
    moveOn(b);
}

namespace {

constexpr Work<&GameObject::work0> turnRate;   // curving shot
constexpr Work<&GameObject::work1> returning;  // slow return shot: 1 once it heads back
constexpr Work<&GameObject::work1> drift;      // falling debris: its sideways speed

// The pace grows by a per frame while below speed; the bullet moves along its angle at its pace.
void ramp(GameObject& b, bool first, int32_t a) {
    if (first) pace(b) = 0;
    if (pace(b) < b.speed) pace(b) += a;
    moveAt(b, b.angle, pace(b));
}

// A braking bullet turns into its re-aimed kind: aimed at the ship, initialised on its next update.
void becomeAimed(GameObject& b, int32_t kind) {
    b.kind = kind;
    b.angle = headingToShip(b);
    b.state = STATE_NEW;
    pace(b) = 0;
}

// Brakes from its pace by 3 a frame along its angle, then re-aims as the given kind.
void brakeThenAim(GameObject& b, int32_t aimedKind) {
    moveAt(b, b.angle, pace(b));
    pace(b) -= 3;
    if (pace(b) <= 0) becomeAimed(b, aimedKind);
}

// animFrame 0..3, one step whenever frame is a multiple of 4 (frame already advanced).
void cycle0to3Every4(GameObject& b) {
    if (b.frame % 4 == 0) b.animFrame = (b.animFrame + 1) % 4;
}

// A puff that stands, opens over its first cells and is gone after the given number of frames.
void puff(GameObject& b, int32_t life) {
    advanceFrame(b);
    b.animFrame = std::min(b.frame / 3, 5);
    if (b.frame >= life) b.state = STATE_FINISHED;
}

// Grows from 10 to 100 percent (drawing and hit size) while it brakes from its pace down to speed,
// moving along its launch heading; drawn facing left.
void growAndBrake(GameObject& b, bool first, int32_t fullHit, int32_t startSpeed) {
    if (first) {
        b.angle = 512;
        growth(b) = 10;
        pace(b) = startSpeed;
    }
    b.hitHalfW = b.hitHalfH = fullHit * growth(b) / 100;
    growth(b) = std::min(growth(b) + 10, 100);
    if (pace(b) > b.speed) pace(b) -= 4;
    moveAt(b, b.baseAngle, pace(b));
}

void rampOne(GameObject& b, bool first) {
    ramp(b, first, 1);
    cycleEvery5(b, 4);
}

void straight(GameObject& b, bool) {
    moveOn(b);
    cycleEvery5(b, 4);
}

void straightTwoCells(GameObject& b, bool) {
    moveOn(b);
    cycleEvery5(b, 2);
}

void brakeThenReaim(GameObject& b, bool first) {
    if (first) pace(b) = 60;
    brakeThenAim(b, REAIMED_ORB);
    cycleEvery5(b, 4);
}

// Brakes from the requested speed before scaling.
void brakeFromRequested(GameObject& b, bool first, int32_t aimedKind) {
    if (first) pace(b) = requested(b);
    brakeThenAim(b, aimedKind);
}

void blueBrakeThenReaim(GameObject& b, bool first) { brakeFromRequested(b, first, BLUE_REAIMED_ORB); }
void smallBrakeThenReaim(GameObject& b, bool first) { brakeFromRequested(b, first, SMALL_REAIMED_ORB); }

// Guide line and laser: they flicker with the stage clock.
void laserSegment(GameObject& b, bool) {
    moveOn(b);
    b.animFrame = stageFrame % 2;
}

// A quick dart, then a stop, a re-aim and a dash (as a seeker shot).
void dartThenSeek(GameObject& b, bool) {
    advanceFrame(b);
    moveAt(b, b.angle, 60);
    cycleEvery5(b, 2);
    if (b.frame >= 6) {
        b.kind = SEEKER_SHOT;
        b.state = STATE_NEW;
        pace(b) = 0;
        b.frame = 0;
    }
}

void creepAimDash(GameObject& b, bool) {
    advanceFrame(b);
    if (b.frame == 8) b.angle = headingToShip(b);
    if (b.frame >= 17) {
        pace(b) = b.speed;
    } else {
        ++pace(b);
    }
    moveAt(b, b.angle, pace(b));
    if (pace(b) == 0) {
        b.animFrame = 0;
    } else {
        cycleEvery5(b, 2);
    }
}

// Accelerates sideways while it keeps the vertical speed it was asked for.
void sidewaysAccelerating(GameObject& b, bool) {
    advanceFrame(b);
    if (b.frame % 2 == 0) ++pace(b);
    b.vx = cosTable[b.angle] * pace(b);
    b.vy = 127 * requested(b);
    moveOn(b);
    cycleEvery5(b, 4);
}

void longBar(GameObject& b, bool) {
    moveOn(b);
    b.animFrame = 0;
}

void rampTwo(GameObject& b, bool first) {
    advanceFrame(b);
    ramp(b, first, 2);
    cycleEvery3(b, 2);
}

// Slows to a stop along its launch heading, then comes back leftwards up to speed 40.
void slowThenLeft(GameObject& b, bool first) {
    if (first) {
        b.angle = 512;
        pace(b) = requested(b);
    }
    advanceFrame(b);
    if (returning(b) == 0) {
        if (b.frame % 2 == 0) --pace(b);
        if (pace(b) <= 0) {
            b.baseAngle = 512;
            returning(b) = 1;
        }
    } else if (b.frame % 2 == 0 && pace(b) < 40) {
        ++pace(b);
    }
    moveAt(b, b.baseAngle, pace(b));
    cycleEvery3(b, 4);
}

// Curves by a turn rate that eases toward 0, the side given by the parity of the launch angle.
void curving(GameObject& b, bool first) {
    if (first) turnRate(b) = b.angle % 2 != 0 ? -16 : 16;
    advanceFrame(b);
    if (b.frame % 3 == 0) turnRate(b) -= (turnRate(b) > 0) - (turnRate(b) < 0);
    b.angle = wrapAngle(b.angle + turnRate(b));
    moveAt(b, b.angle, b.speed);
    cycleEvery3(b, 4);
}

void shortPuff(GameObject& b, bool) { puff(b, 8); }
void trailPuff(GameObject& b, bool) { puff(b, 17); }

void rampThree(GameObject& b, bool first) {
    advanceFrame(b);
    ramp(b, first, 3);
    cycle0to3Every4(b);
}

void growingShell(GameObject& b, bool first) { growAndBrake(b, first, 20, 80); }
void growingPellet(GameObject& b, bool first) { growAndBrake(b, first, 10, requested(b)); }

// Spins while it drifts sideways, first backwards, then ever faster forwards.
void spinningDrift(GameObject& b, bool first) {
    if (first) pace(b) = -30;
    advanceFrame(b);
    if (b.frame % 2 == 0) ++pace(b);
    b.angle = (b.angle + 64) % 1024;
    b.vx = cosTable[b.baseAngle] * pace(b);
    b.vy = 127 * requested(b);
    moveOn(b);
    cycleEvery5(b, 4);
}

// Thrown up at a random speed and drift, then falls.
void fallingDebris(GameObject& b, bool first) {
    if (first) {
        b.speed = (zx::rand() % 100 + 60) / 2;
        drift(b) = zx::rand() % 80;
    }
    --b.speed;
    b.vx = -127 * drift(b);
    b.vy = -127 * b.speed;
    moveOn(b);
    advanceFrame(b);
    cycleEvery3(b, 4);
}

void wideWave(GameObject& b, bool) {
    moveOn(b);
    advanceFrame(b);
    cycleEvery3(b, 3);
}

void brakeThenRamp(GameObject& b, bool first) {
    if (first) pace(b) = 60;
    advanceFrame(b);
    brakeThenAim(b, stage3::TRIPLE_RAMP_ORB);
    cycle0to3Every4(b);
}

void spinningStar(GameObject& b, bool) {
    moveOn(b);
    b.angle = (b.angle + 128) % 1024;
    advanceFrame(b);
    if (b.frame % 3 == 0 && ++b.animFrame > 3) b.animFrame = 2;
}

// Stands for 61 frames, then hunts the ship from where it stood, ever faster.
void waitThenHunt(GameObject& b, bool) {
    advanceFrame(b);
    if (b.frame > 61) {
        if (b.frame == 62) b.baseAngle = headingToShip(b);
        ++pace(b);
        moveAt(b, b.baseAngle, pace(b));
    }
    cycleEvery3(b, 4);
}

// Flies 80 frames, then turns into one shot at the ship.
void delayedAimedShot(GameObject& b, bool) {
    moveOn(b);
    advanceFrame(b);
    if (b.frame == 80) {
        fireBullet(enemyBulletList, b.x, b.y, 36, headingToShip(b), stage6::AIMED_SHOT, 0);
        b.state = STATE_FINISHED;
    }
    cycleEvery5(b, 4);
}

// Shows where a held beam will run: it follows the boss's published height.
void beamGuide(GameObject& b, bool) {
    b.x += b.vx;
    b.y = spawnBlock[2];
    b.animFrame = 1 + stageFrame % 2;
}

struct BulletRow {
    int16_t kind;
    int16_t stage;  // 0: every stage without a row of its own
    int16_t hitW, hitH;
    int16_t hp;
    int16_t drawX, drawY;  // 0, 0: drawn rotated by its angle
    int16_t cue;           // 0: silent
    bool piercing;
    bool fadesRotated;  // keeps its rotated sprite when cancelled
    BulletStep step;    // none: stays as it was created
};

constexpr BulletRow row(int16_t kind, int16_t stage, int16_t hit, int16_t hp, int16_t drawX, int16_t drawY, int16_t cue,
                        BulletStep step, bool piercing = false) {
    return {kind, stage, hit, hit, hp, drawX, drawY, cue, piercing, false, step};
}

constexpr bool PIERCES = true;

constexpr BulletRow bulletKinds[] = {
    row(RAMPING_ORB, 0, 3, 8, 8, 8, CUE_ENEMY_SHOT, rampOne),
    row(REAIMED_ORB, 0, 3, 8, 8, 8, CUE_ENEMY_SHOT, rampOne),
    row(SMALL_REAIMED_ORB, 0, 3, 8, 8, 8, CUE_ENEMY_SHOT, rampOne),
    row(NEEDLE, 0, 3, 8, 0, 0, CUE_ENEMY_SHOT, straight),
    row(VIOLET_NEEDLE, 0, 3, 8, 0, 0, CUE_ENEMY_SHOT, straight),
    row(BOLT, 0, 4, 8, 0, 0, CUE_ENEMY_SHOT, straight),
    row(CYAN_BOLT, 0, 4, 8, 0, 0, CUE_ENEMY_SHOT, straight),
    row(BIG_ORB, 0, 5, 8, 8, 8, CUE_ENEMY_SHOT, straight),
    row(ORANGE_BIG_ORB, 0, 5, 8, 8, 8, CUE_ENEMY_SHOT, straight),
    row(REAIMING_ORB, 0, 3, 8, 8, 8, CUE_ENEMY_SHOT, brakeThenReaim),
    row(HEAVY_BOLT, 0, 5, 10, 0, 0, CUE_ENEMY_GUN, straight),
    row(VIOLET_HEAVY_BOLT, 0, 5, 10, 0, 0, CUE_ENEMY_GUN, straight),
    row(HEAVY_SHELL, 0, 10, 6, 16, 16, CUE_ENEMY_SHOT, heavyShell),
    row(LASER_EMITTER, 0, 6, 8, 0, 0, 0, laserEmitter),
    row(LASER_GUIDE, 0, 5, 8, 0, 0, 0, laserSegment),
    row(LASER, 0, 5, 10, 0, 0, 0, laserSegment),
    row(DART, 0, 3, 6, 0, 0, CUE_ENEMY_SHOT, dartThenSeek),
    row(SEEKER_SHOT, 0, 3, 6, 0, 0, CUE_ENEMY_SHOT, creepAimDash),
    row(SIDEWAYS_PELLET, 0, 3, 8, 8, 7, CUE_ENEMY_SHOT, sidewaysAccelerating),
    {stage1::LONG_BEAM_BOLT, 1, 40, 4, 10, 23, 8, CUE_ENEMY_SHOT, false, true, longBar},
    row(stage3::DOUBLE_RAMP_ORB, 3, 6, 8, 8, 8, CUE_ENEMY_SHOT, rampTwo),
    row(stage4::SLOW_RETURN_SHOT, 4, 3, 8, 0, 0, CUE_ENEMY_SHOT, slowThenLeft),
    row(stage5::CURVING_SHOT, 5, 3, 8, 0, 0, CUE_ENEMY_SHOT, curving),
    {stage6::SWINGING_CHARGE, 6, 12, 12, 10, 0, 0, CUE_ENEMY_SHOT, false, true, swingingCharge},
    row(TRAIL_MISSILE, 0, 3, 8, 9, 9, CUE_HEAVY_SHOT, trailMissile, PIERCES),
    row(ZIG_ZAG_BURST, 0, 4, 8, 0, 0, CUE_ENEMY_SHOT, zigZagBurst, PIERCES),
    row(stage2::HOMING_PUFF, 2, 14, 10, 15, 15, 0, shortPuff, PIERCES),
    row(stage3::TRIPLE_RAMP_ORB, 3, 14, 10, 15, 15, CUE_ENEMY_SHOT, rampThree),
    row(stage4::GROWING_SHELL, 4, 20, 8, 0, 0, CUE_ENEMY_SHOT, growingShell),
    row(stage5::RISING_BOMB, 5, 5, 6, 0, 0, CUE_ENEMY_SHOT, risingBomb),
    row(stage6::SPINNING_DRIFT, 6, 3, 8, 0, 0, CUE_ENEMY_SHOT, spinningDrift),
    row(THREE_STEP_HUNTER, 0, 5, 8, 8, 8, CUE_ENEMY_SHOT, threeStepHunter),
    row(BRAKE_AND_BURST, 0, 4, 8, 0, 0, CUE_ENEMY_SHOT, brakeAndBurst),
    row(SPINNING_MINE, 0, 6, 8, 0, 0, CUE_ENEMY_SHOT, spinningMine, PIERCES),
    {stage2::GROWING_WAVE_BAR, 2, 0, 0, 10, 0, 0, CUE_HEAVY_SHOT, PIERCES, true, growingWaveBar},
    row(stage3::FALLING_DEBRIS, 3, 3, 6, 8, 8, CUE_ENEMY_SHOT, fallingDebris),
    row(stage4::WIDE_WAVE, 4, 30, 10, 0, 0, CUE_BOSS_LASER, wideWave, PIERCES),
    row(stage5::RISING_BURST, 5, 3, 6, 8, 8, CUE_ENEMY_SHOT, risingBurst),
    row(stage6::LINE_FORMATION, 6, 5, 10, 0, 0, CUE_ENEMY_GUN, lineFormation),
    row(TRAIL_PUFF, 0, 3, 8, 9, 9, 0, trailPuff, PIERCES),
    row(stage2::PUFF_LAYER, 2, 14, 10, 15, 15, CUE_ENEMY_SHOT, homingPuffLayer, PIERCES),
    row(stage3::REAIMING_BLAST, 3, 14, 10, 15, 15, CUE_ENEMY_SHOT, brakeThenRamp),
    row(stage4::GROWING_PELLET, 4, 10, 8, 0, 0, CUE_ENEMY_SHOT, growingPellet),
    row(stage5::SHRAPNEL, 5, 3, 6, 8, 8, CUE_ENEMY_SHOT, shrapnelFragment),
    row(stage6::AIMING_FORMATION, 6, 5, 10, 0, 0, CUE_ENEMY_GUN, aimingFormation),
    row(GREEN_RAMPING_ORB, 0, 3, 6, 8, 8, CUE_ENEMY_SHOT, rampOne),
    row(GREEN_NEEDLE, 0, 3, 6, 0, 0, CUE_ENEMY_SHOT, straight),
    row(GREEN_BOLT, 0, 4, 6, 0, 0, CUE_ENEMY_SHOT, straight),
    row(GREEN_BIG_ORB, 0, 5, 6, 8, 8, CUE_ENEMY_SHOT, straight),
    row(BLUE_RAMPING_ORB, 0, 3, 4, 8, 8, CUE_ENEMY_SHOT, rampOne),
    row(BLUE_REAIMED_ORB, 0, 3, 4, 8, 8, CUE_ENEMY_SHOT, rampOne),
    row(BLUE_NEEDLE, 0, 3, 4, 0, 0, CUE_ENEMY_SHOT, straight),
    row(BLUE_BOLT, 0, 4, 4, 0, 0, CUE_ENEMY_SHOT, straight),
    row(BLUE_BIG_ORB, 0, 5, 4, 8, 8, CUE_ENEMY_SHOT, straight),
    row(BLUE_REAIMING_ORB, 0, 3, 4, 8, 8, CUE_ENEMY_SHOT, blueBrakeThenReaim),
    row(stage1::SPINNING_BLADE, 1, 12, 8, 0, 0, CUE_HEAVY_SHOT, spinningStar),
    row(stage3::COLUMN_BEAM, 3, 30, 10, 0, 0, CUE_BOSS_LASER, columnBeam, PIERCES),
    row(stage4::TWO_CELL_SHOT, 4, 3, 6, 0, 0, CUE_ENEMY_SHOT, straightTwoCells),
    row(stage5::SPINNING_SAW, 5, 70, 10, 0, 0, CUE_ENEMY_SHOT, spinningSaw),
    row(stage6::FAN_DROPPER, 6, 4, 8, 0, 0, CUE_ENEMY_SHOT, fanDropper),
    row(stage3::WAITING_HUNTER, 3, 6, 8, 0, 0, CUE_ENEMY_SHOT, waitThenHunt),
    row(stage4::SECOND_TWO_CELL_SHOT, 4, 5, 6, 0, 0, CUE_ENEMY_SHOT, straightTwoCells),
    row(stage5::ROW_BEAM, 5, 30, 10, 0, 0, CUE_BOSS_LASER, rowBeam, PIERCES),
    row(stage6::DELAYED_SHOT, 6, 3, 6, 8, 8, CUE_ENEMY_SHOT, delayedAimedShot),
    row(stage4::CURVING_SHOT, 4, 5, 5, 0, 0, CUE_ENEMY_SHOT, curvingShot),
    row(stage6::AIMED_SHOT, 6, 4, 6, 0, 0, CUE_ENEMY_GUN, straight),
    row(LINE_MEMBER_LEFT, 0, 5, 10, 0, 0, CUE_ENEMY_GUN, lineMember),
    row(LINE_MEMBER_RIGHT, 0, 5, 10, 0, 0, CUE_ENEMY_GUN, lineMember),
    row(AIMING_LINE_MEMBER_LEFT, 0, 5, 10, 0, 0, CUE_ENEMY_GUN, aimingLineMember),
    row(AIMING_LINE_MEMBER_RIGHT, 0, 5, 10, 0, 0, CUE_ENEMY_GUN, aimingLineMember),
    {LONG_BAR, 0, 92, 7, 10, 0, 0, CUE_HEAVY_SHOT, PIERCES, false, growingLongBar},
    row(RAMPING_STAR, 0, 6, 8, 8, 8, CUE_ENEMY_SHOT, rampOne),
    row(SMALL_REAIMING_ORB, 0, 3, 8, 8, 8, CUE_ENEMY_SHOT, smallBrakeThenReaim),
    row(BEAM_BLOCK, 0, 40, 10, 0, 0, 0, beamBlock, PIERCES),
    row(BEAM_GUIDE, 0, 30, 0, 0, 0, 0, beamGuide, PIERCES),
};

constexpr int KIND_COUNT = BULLET_KIND_COUNT;
constexpr int STAGE_COUNT = 7;
constexpr int8_t NO_ROW = -1;

// Row of each kind in each stage (0 = no stage): the row of that stage, else the every-stage row.
constexpr auto buildRowIndex() {
    std::array<std::array<int8_t, STAGE_COUNT>, KIND_COUNT> index{};
    for (auto& stages : index) stages.fill(NO_ROW);
    for (size_t i = 0; i < std::size(bulletKinds); ++i) {
        const BulletRow& k = bulletKinds[i];
        if (k.stage == 0) {
            for (auto& row : index[k.kind]) row = static_cast<int8_t>(i);
        }
    }
    for (size_t i = 0; i < std::size(bulletKinds); ++i) {
        const BulletRow& k = bulletKinds[i];
        if (k.stage != 0) index[k.kind][k.stage] = static_cast<int8_t>(i);
    }
    return index;
}

constexpr auto rowIndex = buildRowIndex();

const BulletRow* kindRow(int32_t kind) {
    if (kind < 0 || kind >= KIND_COUNT) return nullptr;
    int32_t stage = stageNumber >= 0 && stageNumber < STAGE_COUNT ? stageNumber : 0;
    int8_t row = rowIndex[kind][stage];
    return row == NO_ROW ? nullptr : &bulletKinds[row];
}

// The first update's common part: the row's values, then activation.
void startBullet(GameObject& b, const BulletRow& k) {
    b.hitHalfW = k.hitW;
    b.hitHalfH = k.hitH;
    b.hp = k.hp;
    b.scale = k.drawX;
    b.animSteps = k.drawY;
    if (k.piercing) b.partImage[0] = 1;
    if (--b.timer < 0) {
        b.state = STATE_ACTIVE;
        if (k.cue != 0) playCue(k.cue);
    }
}

}  // namespace

void runBulletBehaviour(GameObject& b) {
    const BulletRow* k = kindRow(b.kind);
    if (k == nullptr || k->step == nullptr) return;
    bool first = b.state == STATE_NEW;
    if (first) startBullet(b, *k);
    k->step(b, first);
}

bool fadesRotated(int32_t kind) {
    const BulletRow* k = kindRow(kind);
    return k != nullptr && k->fadesRotated;
}

}  // namespace zx

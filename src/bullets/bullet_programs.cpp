// Bullets with programs of their own. Each is the step of its kind's row: the row's values are set
// before the step runs on the bullet's first update (first = true). Children go out through the
// enemy-bullet spawns, so their refusals hold: scaled = fireBulletWide, guarded = fireBullet,
// stepped = fireBulletFlatWide; the laser's segments keep their speed and skip every check.
#include "bullets/bullet_programs.h"

#include "bullets/bullets.h"
#include "stage/timeline.h"
#include "world/bullet_kinds.h"
#include "world/cues.h"
#include "world/fixed.h"
#include "world/game_values.h"
#include "world/spawn.h"

#include <algorithm>
#include <array>

namespace zx {

namespace {

constexpr Work<&GameObject::work2> pairSpread;    // heavy shell: how far its side pairs open
constexpr Work<&GameObject::work3> pairSpeed;     // heavy shell: of its side pairs
constexpr Work<&GameObject::work4> mountX;        // laser emitter: pixels from its parent, turned
constexpr Work<&GameObject::work5> mountY;        //   with it
constexpr Work<&GameObject::work1> swing;         // swinging charge: -1, 1 while it swings, then 0
constexpr Work<&GameObject::work2> chargeTime;    // swinging charge: frames held since the swing
constexpr Work<&GameObject::work1> aimed;         // trail missile: 1 once it has taken aim
constexpr Work<&GameObject::work5> topSpeed;      // trail missile, puff layer
constexpr Work<&GameObject::work0> legTime;       // zig-zag, three-step hunter: frames of this leg
constexpr Work<&GameObject::work1> leg;           // zig-zag, three-step hunter: 0..6
constexpr Work<&GameObject::work3> aimsBurst;     // zig-zag: 1 when its burst aims at the ship
constexpr Work<&GameObject::work1> fused;         // spinning mine: 1 once the signal has come
constexpr Work<&GameObject::work2> fuse;          // spinning mine: frames left
constexpr Work<&GameObject::work0> barWidth;      // wave bar, before growth
constexpr Work<&GameObject::work1> barHeight;     // wave bar, before growth
constexpr Work<&GameObject::work2> sizeClass;     // wave bar: 1..3, any other grows to 150
constexpr Work<&GameObject::work1> drift;         // rising burst: sideways speed
constexpr Work<&GameObject::work0> sideDrift;     // shrapnel: sideways speed
constexpr Work<&GameObject::work2> burstTime;     // rising burst: frames since it stopped
constexpr Work<&GameObject::work1> sawStep;       // spinning saw: SAW_CROSSING, SAW_BRAKING, SAW_RETURNING
constexpr Work<&GameObject::work2> brakeTime;     // spinning saw
constexpr Work<&GameObject::work0> sweepAt;       // fan dropper: how far its sweep has turned
constexpr Work<&GameObject::work1> sweepStep;     // fan dropper: the turn between shots
constexpr Work<&GameObject::work4> sweepStart;    // fan dropper
constexpr Work<&GameObject::work0> turnsDown;     // curving shot: 1 down, -1 up
constexpr Work<&GameObject::work1> turnRate;      // curving shot
constexpr Work<&GameObject::work2> finalHeading;  // curving shot

constexpr int FLASH = 0;
constexpr int NO_FLASH = 1;

GameObject* scaledShot(const GameObject& b, int32_t speed, int32_t heading, int32_t kind, int noFlash) {
    return fireBulletWide(enemyBulletList, b.x, b.y, speed, heading, kind, noFlash);
}

// animFrame through lo..hi, one cell whenever frame (already advanced) is a multiple of every; a
// cell outside the range starts it at lo.
void cycleCells(GameObject& b, int32_t every, int32_t lo, int32_t hi) {
    if (b.frame % every != 0) return;
    ++b.animFrame;
    if (b.animFrame < lo || b.animFrame > hi) b.animFrame = lo;
}

// The 3 x 3 cross of one tier of the EASY cluster, in pixels of the shell's own frame.
constexpr std::array<std::array<int32_t, 2>, 9> CLUSTER_CROSS{{
    {0, 0}, {0, -25}, {0, 25}, {-25, 0}, {25, 0}, {17, -17}, {-17, 17}, {17, 17}, {-17, -17}}};

// A formation leader stops, then lets out its line: the outer kind to one side, the inner kind to
// the other, each child's lateral and final speed packed into its speed argument.
void formationLeader(GameObject& b, bool first, int32_t outerKind, int32_t innerKind) {
    if (first) {
        b.vx = cosTable[b.baseAngle] * requested(b);
        b.vy = sinTable[b.baseAngle] * requested(b);
        b.frame = 0;
    }
    advanceFrame(b);
    b.animFrame = b.frame % 2 + 1;
    if (b.frame > 9) b.vx = b.vy = 0;
    if (b.frame >= 20) {
        for (int32_t i = 0; i < 5; ++i)
            scaledShot(b, requested(b) + 48000 - 12000 * i, b.baseAngle, outerKind, NO_FLASH);
        for (int32_t i = 0; i < 4; ++i) scaledShot(b, requested(b) + 12000 * (i + 1), b.baseAngle, innerKind, NO_FLASH);
        b.state = STATE_FINISHED;
        return;
    }
    moveOn(b);
}

// A member slides sideways into the line, stops at frame 40 and sets off along the heading at
// launchFrame; an aiming member turns the heading toward the ship while it stands.
void formationMember(GameObject& b, bool first, int32_t finalNum, int32_t finalDen, bool aims) {
    if (first) {
        int32_t packed = requested(b);  // as passed: lateral x 1000 + final
        b.speed = packed % 1000 * finalNum / finalDen;
        bool left = b.kind == LINE_MEMBER_LEFT || b.kind == AIMING_LINE_MEMBER_LEFT;
        int32_t side = wrapAngle(b.baseAngle + (left ? -256 : 256));
        b.vx = cosTable[side] * (packed / 1000);
        b.vy = sinTable[side] * (packed / 1000);
    }
    advanceFrame(b);
    if (b.frame == 40) b.vx = b.vy = 0;
    if (aims && b.frame >= 40 && b.frame < 90) {
        b.baseAngle = turnToward(headingToShip(b), b.baseAngle, 8);
        b.angle = b.baseAngle;
    }
    if (b.frame == (aims ? 90 : 70)) {
        b.vx = cosTable[b.baseAngle] * b.speed;
        b.vy = sinTable[b.baseAngle] * b.speed;
    }
    moveOn(b);
}

// Size caps of the wave bar's classes 1 to 3, in percent; any other class grows to 150.
constexpr int32_t WAVE_CAPS[] = {75, 100, 125};

constexpr int32_t FAN_SPEEDS[] = {32, 30, 28, 28};

}  // namespace

void heavyShell(GameObject& b, bool first) {
    if (first) {
        pace(b) = 0;
        pairSpread(b) = 0;
        pairSpeed(b) = b.speed;
    }
    if (difficulty == EASY) {
        for (int32_t tier = 0; tier < 3; ++tier) {
            for (auto [dx, dy] : CLUSTER_CROSS) {
                fireBulletFlatWide(enemyBulletList, rotateOffsetX(b.x, dx, dy, b.angle),
                                   rotateOffsetY(b.y, dx, dy, b.angle), b.speed - 6 * tier, b.angle, BLUE_RAMPING_ORB,
                                   FLASH);
            }
        }
        b.state = STATE_FINISHED;
        return;
    }
    if (pace(b) < b.speed) ++pace(b);
    moveAt(b, b.angle, pace(b));
    advanceFrame(b);
    cycleEvery5(b, 4);
    // Side pairs that open from 0 to 224 while they slow down.
    if (b.frame % 6 == 2 && pairSpread(b) < 256) {
        pairSpeed(b) = std::max(pairSpeed(b) - 2, 4);
        fireBullet(enemyBulletList, b.x, b.y, pairSpeed(b), b.angle + pairSpread(b), BLUE_BIG_ORB, NO_FLASH);
        fireBullet(enemyBulletList, b.x, b.y, pairSpeed(b), b.angle - pairSpread(b), BLUE_BIG_ORB, NO_FLASH);
        pairSpread(b) += 32;
    }
}

void laserEmitter(GameObject& b, bool) {
    const GameObject* parent = b.parent;
    if (parent == nullptr) {
        b.state = STATE_FINISHED;
        return;
    }
    b.x = rotateOffsetX(parent->x, mountX(b), mountY(b), parent->angle);
    b.y = rotateOffsetY(parent->y, mountX(b), mountY(b), parent->angle);
    if (isLeaving(*parent)) {
        b.state = STATE_FINISHED;
        return;
    }
    advanceFrame(b);
    b.animFrame = (b.animFrame + 1) % 4;
    // A harmless guide line first, a moment's warning, then the laser itself.
    if (b.frame < 40) {
        fireBulletWide(enemyBulletList, b.x, b.y, 180, b.angle, LASER_GUIDE, NO_FLASH);
    } else if (b.frame == 40) {
        playCue(CUE_LASER);
    } else if (b.frame < 60) {
        fireBulletWide(enemyBulletList, b.x, b.y, 180, b.angle, LASER, NO_FLASH);
    } else {
        b.state = STATE_FINISHED;
    }
}

void swingingCharge(GameObject& b, bool first) {
    if (first) {
        chargeTime(b) = 0;
        swing(b) = b.angle <= 512 ? -1 : 1;
    }
    if (swing(b) == 1) {
        b.angle -= 3;
        if (b.angle <= 512) swing(b) = 0;
    } else if (swing(b) == -1) {
        b.angle += 3;
        if (b.angle >= 512) swing(b) = 0;
    } else {
        ++chargeTime(b);
        if (chargeTime(b) >= 30) {
            scaledShot(b, 32, 512, LONG_BAR, FLASH);
            b.state = STATE_FINISHED;
            return;
        }
        if (chargeTime(b) >= 10) b.speed = 0;
    }
    if (swing(b) == 0) b.angle = 512;
    moveAt(b, b.angle, b.speed);
    advanceFrame(b);
    if (b.speed == 0) {
        cycleCells(b, 2, 5, 7);
    } else {
        cycleCells(b, 3, 1, 4);
    }
}

void trailMissile(GameObject& b, bool first) {
    bool stage2 = stageNumber == 2;
    if (first) {
        pace(b) = stage2 ? 0 : 32;
        aimed(b) = 0;
        topSpeed(b) = b.speed;
        b.frame = 0;
    }
    advanceFrame(b);
    if (b.frame % 2 == 0) scaledShot(b, 0, b.angle, TRAIL_PUFF, NO_FLASH);
    if (stage2) {
        if (b.frame <= 120) turnToShip(b, 4);
        if (pace(b) < topSpeed(b)) ++pace(b);
    } else {
        // Coasts to a stop, takes aim once, then speeds up while it homes for a while.
        if (aimed(b) == 0) {
            if (--pace(b) <= 0) {
                aimed(b) = 1;
                b.angle = headingToShip(b);
            }
        } else if (pace(b) < topSpeed(b)) {
            ++pace(b);
        }
        if (b.frame >= 20 && b.frame <= 120) turnToShip(b, 4);
    }
    moveAt(b, b.angle, pace(b));
    b.animFrame = 1;
}

// The zig-zag and the three-step hunter alternate moving (even) and standing (odd) legs up to this.
constexpr int32_t LAST_LEG = 6;

void zigZagBurst(GameObject& b, bool first) {
    if (first) {
        // The registers it does not use are cleared too: the state hash sees them.
        legTime(b) = leg(b) = b.work2 = b.work4 = b.work5 = 0;
        aimsBurst(b) = b.angle % 2 != 0 ? 1 : 0;  // an odd launch angle asks for it
    }
    advanceFrame(b);
    if (++legTime(b) > 8 && leg(b) < LAST_LEG) {
        ++leg(b);
        legTime(b) = 0;
        if (leg(b) == LAST_LEG) {
            b.angle = 512;
        } else if (leg(b) % 2 == 0) {
            b.angle = wrapAngle(1024 - b.angle);
        }
    }
    if (leg(b) == LAST_LEG) {
        b.hitHalfW = b.hitHalfH = 5;
        b.state = STATE_FINISHED;
        for (int32_t i = 0; i < 5; ++i) {
            if (aimsBurst(b) == 1) {
                scaledShot(b, 28 - 2 * i, headingToShip(b), NEEDLE, FLASH);
            } else {
                scaledShot(b, 30 - 2 * i, 512, NEEDLE, FLASH);
            }
        }
        return;
    }
    bool moving = leg(b) % 2 == 0;
    moveAt(b, b.angle, moving ? b.speed : 0);
    b.animFrame = moving ? b.frame / 4 % 3 + 2 : b.frame / 4 % 2;
}

void risingBomb(GameObject& b, bool first) {
    if (first) b.speed = 18;
    if (b.y < -px(200) + 1) {
        b.speed -= 5;
        if (b.speed <= 0) {
            // The angle arguments code each fragment's drift and lift.
            for (int32_t code : {104, 102, 0, 2, 4}) scaledShot(b, 0, code, stage5::SHRAPNEL, FLASH);
            b.state = STATE_FINISHED;
            return;
        }
    }
    moveAt(b, b.angle, b.speed);
    cycleEvery5(b, 4);
}

void threeStepHunter(GameObject& b, bool) {
    advanceFrame(b);
    if (++legTime(b) > 12 && leg(b) < LAST_LEG) {
        ++leg(b);
        legTime(b) = 0;
        if (leg(b) % 2 == 0) b.angle = headingToShip(b);
    }
    if (leg(b) % 2 != 0) {
        moveAt(b, b.angle, 0);
        b.scale = b.animSteps = 8;  // standing: drawn upright
        b.animFrame = b.frame / 4 % 2;
    } else {
        moveAt(b, b.angle, b.speed);
        b.scale = b.animSteps = 0;
        b.animFrame = b.frame / 4 % 4 + 2;
    }
}

void brakeAndBurst(GameObject& b, bool first) {
    if (first) {
        requested(b) = pace(b) = 56;
        b.work1 = 3;  // read by nothing, but the state hash sees it
    }
    advanceFrame(b);
    if (b.frame > 18) pace(b) = std::max(pace(b) - 3, 0);
    if (b.frame > 40) {
        for (int32_t i = 0; i < 8; ++i) scaledShot(b, 16, b.angle + 128 * i, BOLT, NO_FLASH);
        b.state = STATE_FINISHED;
        return;
    }
    moveAt(b, b.angle, pace(b));
    cycleEvery5(b, 2);
}

void spinningMine(GameObject& b, bool first) {
    if (first) {
        requested(b) = pace(b) = 48;
        fused(b) = fuse(b) = 0;
        b.baseAngle = b.angle;
    }
    advanceFrame(b);
    if (pace(b) > 8) pace(b) = std::max(pace(b) - 4, 8);
    b.angle += 4;
    if (b.angle >= 1024) b.angle = 0;
    b.animFrame = 1;
    if (fused(b) == 1) {
        if (b.frame % 4 >= 2) b.animFrame = 0;
        if (--fuse(b) <= 0) {
            for (int32_t i = 0; i < 16; ++i) scaledShot(b, i % 2 == 0 ? 16 : 12, 64 * i, GREEN_BIG_ORB, FLASH);
            b.state = STATE_FINISHED;
            return;
        }
    } else if (spawnBlock[3] > 0) {
        // The detonation signal: stop and count down.
        fused(b) = 1;
        fuse(b) = 20;
        pace(b) = 0;
    }
    moveAt(b, b.baseAngle, pace(b));
}

void growingWaveBar(GameObject& b, bool first) {
    if (first) {
        sizeClass(b) = b.angle;
        b.angle = 512;
        barWidth(b) = 8;
        barHeight(b) = 64;
        growth(b) = 20;
        b.hitOffX = b.hitOffY = 0;
    }
    b.hitHalfW = std::min(barWidth(b) * growth(b) / 100, 3);
    b.hitHalfH = barHeight(b) * growth(b) / 100;
    int32_t cap = sizeClass(b) >= 1 && sizeClass(b) <= 3 ? WAVE_CAPS[sizeClass(b) - 1] : 150;
    growth(b) = std::min(growth(b) + 4, cap);
    moveAt(b, 512, b.speed);
    b.animFrame = 1;
}

void risingBurst(GameObject& b, bool first) {
    if (first) {
        b.speed = 24;
        drift(b) = 10;
        burstTime(b) = 0;
        b.baseAngle = 512;
    }
    advanceFrame(b);
    if (b.speed > 0 && b.frame % 2 == 0) --b.speed;
    if (b.speed <= 0) {
        ++burstTime(b);
        drift(b) = std::max(drift(b) - 1, 0);
        if (burstTime(b) >= 20) {
            for (int32_t heading = 0; heading < 1024; heading += 64) {
                scaledShot(b, 25, heading, GREEN_BIG_ORB, FLASH);
                scaledShot(b, 29, heading, GREEN_BIG_ORB, FLASH);
            }
            b.state = STATE_FINISHED;
            return;
        }
    }
    b.vx = -127 * drift(b);
    b.vy = -127 * b.speed;
    moveOn(b);
    if (b.speed > 0) {
        cycleCells(b, 3, 1, 4);
    } else {
        cycleCells(b, 3, 5, 6);
    }
}

void lineFormation(GameObject& b, bool first) { formationLeader(b, first, LINE_MEMBER_LEFT, LINE_MEMBER_RIGHT); }
void aimingFormation(GameObject& b, bool first) {
    formationLeader(b, first, AIMING_LINE_MEMBER_LEFT, AIMING_LINE_MEMBER_RIGHT);
}
void lineMember(GameObject& b, bool first) { formationMember(b, first, 4, 3, false); }
void aimingLineMember(GameObject& b, bool first) { formationMember(b, first, 3, 2, true); }

void homingPuffLayer(GameObject& b, bool first) {
    if (first) {
        pace(b) = 0;
        topSpeed(b) = b.speed;
    }
    advanceFrame(b);
    if (b.frame <= 24) turnToShip(b, 12);
    if (b.frame % 2 == 0) scaledShot(b, 0, b.angle, stage2::HOMING_PUFF, NO_FLASH);
    if (pace(b) < topSpeed(b)) ++pace(b);
    moveAt(b, b.angle, pace(b));
    b.animFrame = 0;
}

void shrapnelFragment(GameObject& b, bool first) {
    if (first) {
        sideDrift(b) = b.angle % 10 * 10;
        b.speed = 20 - sideDrift(b) / 5;  // the lift
        b.baseAngle = b.angle < 100 ? 0 : 512;
        b.angle = 512;
    }
    advanceFrame(b);
    if (b.frame % 3 == 0) --b.speed;
    b.vx = cosTable[b.baseAngle] * sideDrift(b);
    b.vy = -127 * b.speed;
    moveOn(b);
    cycleEvery3(b, 4);
}

void columnBeam(GameObject& b, bool) {
    b.x = spawnBlock[0] - px(11);
    b.y += b.vy;
    advanceFrame(b);
    cycleEvery3(b, 3);
}

void rowBeam(GameObject& b, bool) {
    b.x += b.vx;
    b.y = spawnBlock[2];
    advanceFrame(b);
    cycleEvery3(b, 3);
}

constexpr int32_t SAW_CROSSING = 0;
constexpr int32_t SAW_BRAKING = 1;
constexpr int32_t SAW_RETURNING = 2;

void spinningSaw(GameObject& b, bool first) {
    if (first) {
        pace(b) = 40;
        sawStep(b) = brakeTime(b) = 0;
        b.baseAngle = b.angle;
    }
    b.angle = (b.angle + 128) % 1024;
    // It crosses the screen, brakes at the left edge, then comes back at the ship.
    if (sawStep(b) == SAW_CROSSING && b.x < -px(290)) sawStep(b) = SAW_BRAKING;
    if (sawStep(b) == SAW_BRAKING) {
        pace(b) = std::max(pace(b) - 2, 0);
        if (++brakeTime(b) >= 60) {
            b.baseAngle = headingToShip(b);
            sawStep(b) = SAW_RETURNING;
        }
    } else if (sawStep(b) == SAW_RETURNING) {
        ++pace(b);
    }
    moveAt(b, b.baseAngle, pace(b));
    b.animFrame = 0;
}

void fanDropper(GameObject& b, bool first) {
    if (first) {
        b.speed = 40;
        sweepAt(b) = 0;
        bool oneWay = requested(b) != 0;  // the requested speed only picks the sweep
        sweepStart(b) = oneWay ? -128 : 128;
        sweepStep(b) = oneWay ? 40 : -40;
    }
    moveAt(b, b.angle, b.speed);
    advanceFrame(b);
    cycleEvery3(b, 4);
    if (b.frame % 6 == 0 && b.frame <= 24) {
        int32_t shot = b.frame / 6 - 1;
        scaledShot(b, FAN_SPEEDS[shot], sweepStart(b) + sweepAt(b) + b.angle, BOLT, FLASH);
        if (shot < 3) {
            sweepAt(b) += sweepStep(b);
        } else {
            b.state = STATE_FINISHED;
        }
    }
}

void curvingShot(GameObject& b, bool first) {
    if (first) {
        bool fromBelow = b.angle > 512;  // turns downward, toward smaller angles
        turnsDown(b) = fromBelow ? 1 : -1;
        turnRate(b) = 5;
        finalHeading(b) = 512;
        if (b.angle % 8 == 1) {
            turnRate(b) = 6;
            finalHeading(b) = fromBelow ? 448 : 576;
        } else if (b.angle % 8 == 2) {
            turnRate(b) = 4;
            finalHeading(b) = fromBelow ? 576 : 448;
        }
    }
    if (turnsDown(b) > 0) {
        b.angle = std::max(b.angle - turnRate(b), finalHeading(b));
    } else {
        b.angle = std::min(b.angle + turnRate(b), finalHeading(b));
    }
    moveAt(b, b.angle, requested(b));
    advanceFrame(b);
    cycleEvery3(b, 4);
}

void growingLongBar(GameObject& b, bool first) {
    if (first) {
        b.angle = 512;
        growth(b) = 10;
        b.hitOffX = b.hitOffY = 0;
    }
    b.hitHalfW = 92 * growth(b) / 100;
    b.hitHalfH = 7 * growth(b) / 100;
    growth(b) = std::min(growth(b) + 4, 100);
    moveAt(b, 512, b.speed);
    advanceFrame(b);
    cycleEvery3(b, 4);
}

void beamBlock(GameObject& b, bool first) {
    if (first) {
        growth(b) = b.angle;
        b.animFrame = 0;
    }
    b.hitHalfW = b.hitHalfH = 40 * growth(b) / 100;
    b.x = spawnBlock[0] - px(requested(b));
    b.y = spawnBlock[1];
    advanceFrame(b);
    if (b.frame > 2) b.state = STATE_FINISHED;
}

}  // namespace zx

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
        b.vx = cosTable[b.baseAngle] * b.work3;
        b.vy = sinTable[b.baseAngle] * b.work3;
        b.frame = 0;
    }
    advanceFrame(b);
    b.animFrame = b.frame % 2 + 1;
    if (b.frame > 9) b.vx = b.vy = 0;
    if (b.frame >= 20) {
        for (int32_t i = 0; i < 5; ++i) scaledShot(b, b.work3 + 48000 - 12000 * i, b.baseAngle, outerKind, NO_FLASH);
        for (int32_t i = 0; i < 4; ++i) scaledShot(b, b.work3 + 12000 * (i + 1), b.baseAngle, innerKind, NO_FLASH);
        b.state = STATE_FINISHED;
        return;
    }
    moveOn(b);
}

// A member slides sideways into the line, stops at frame 40 and sets off along the heading at
// launchFrame; an aiming member turns the heading toward the ship while it stands.
void formationMember(GameObject& b, bool first, int32_t finalNum, int32_t finalDen, bool aims) {
    if (first) {
        int32_t packed = b.work3;  // as passed: lateral x 1000 + final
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
        b.work0 = 0;
        b.work2 = 0;
        b.work3 = b.speed;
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
    if (b.work0 < b.speed) ++b.work0;
    moveAt(b, b.angle, b.work0);
    advanceFrame(b);
    cycleEvery5(b, 4);
    // Side pairs that open from 0 to 224 while they slow down.
    if (b.frame % 6 == 2 && b.work2 < 256) {
        b.work3 = std::max(b.work3 - 2, 4);
        fireBullet(enemyBulletList, b.x, b.y, b.work3, b.angle + b.work2, BLUE_BIG_ORB, NO_FLASH);
        fireBullet(enemyBulletList, b.x, b.y, b.work3, b.angle - b.work2, BLUE_BIG_ORB, NO_FLASH);
        b.work2 += 32;
    }
}

void laserEmitter(GameObject& b, bool) {
    const GameObject* parent = b.parent;
    if (parent == nullptr) {
        b.state = STATE_FINISHED;
        return;
    }
    b.x = rotateOffsetX(parent->x, b.work4, b.work5, parent->angle);
    b.y = rotateOffsetY(parent->y, b.work4, b.work5, parent->angle);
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
        b.work2 = 0;
        b.work1 = b.angle <= 512 ? -1 : 1;
    }
    if (b.work1 == 1) {
        b.angle -= 3;
        if (b.angle <= 512) b.work1 = 0;
    } else if (b.work1 == -1) {
        b.angle += 3;
        if (b.angle >= 512) b.work1 = 0;
    } else {
        ++b.work2;
        if (b.work2 >= 30) {
            scaledShot(b, 32, 512, LONG_BAR, FLASH);
            b.state = STATE_FINISHED;
            return;
        }
        if (b.work2 >= 10) b.speed = 0;
    }
    if (b.work1 == 0) b.angle = 512;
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
        b.work0 = stage2 ? 0 : 32;
        b.work1 = 0;
        b.work5 = b.speed;
        b.frame = 0;
    }
    advanceFrame(b);
    if (b.frame % 2 == 0) scaledShot(b, 0, b.angle, TRAIL_PUFF, NO_FLASH);
    if (stage2) {
        if (b.frame <= 120) turnToShip(b, 4);
        if (b.work0 < b.work5) ++b.work0;
    } else {
        // Coasts to a stop, takes aim once, then speeds up while it homes for a while.
        if (b.work1 == 0) {
            if (--b.work0 <= 0) {
                b.work1 = 1;
                b.angle = headingToShip(b);
            }
        } else if (b.work0 < b.work5) {
            ++b.work0;
        }
        if (b.frame >= 20 && b.frame <= 120) turnToShip(b, 4);
    }
    moveAt(b, b.angle, b.work0);
    b.animFrame = 1;
}

void zigZagBurst(GameObject& b, bool first) {
    if (first) {
        b.work0 = b.work1 = b.work2 = b.work4 = b.work5 = 0;
        b.work3 = b.angle % 2 != 0 ? 1 : 0;  // an odd launch angle asks for an aimed burst
    }
    advanceFrame(b);
    if (++b.work0 > 8 && b.work1 < 6) {
        ++b.work1;
        b.work0 = 0;
        if (b.work1 == 6) {
            b.angle = 512;
        } else if (b.work1 % 2 == 0) {
            b.angle = wrapAngle(1024 - b.angle);
        }
    }
    if (b.work1 == 6) {
        b.hitHalfW = b.hitHalfH = 5;
        b.state = STATE_FINISHED;
        for (int32_t i = 0; i < 5; ++i) {
            if (b.work3 == 1) {
                scaledShot(b, 28 - 2 * i, headingToShip(b), NEEDLE, FLASH);
            } else {
                scaledShot(b, 30 - 2 * i, 512, NEEDLE, FLASH);
            }
        }
        return;
    }
    bool moving = b.work1 % 2 == 0;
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
    if (++b.work0 > 12 && b.work1 < 6) {
        ++b.work1;
        b.work0 = 0;
        if (b.work1 % 2 == 0) b.angle = headingToShip(b);
    }
    if (b.work1 % 2 != 0) {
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
        b.work3 = b.work0 = 56;
        b.work1 = 3;
    }
    advanceFrame(b);
    if (b.frame > 18) b.work0 = std::max(b.work0 - 3, 0);
    if (b.frame > 40) {
        for (int32_t i = 0; i < 8; ++i) scaledShot(b, 16, b.angle + 128 * i, BOLT, NO_FLASH);
        b.state = STATE_FINISHED;
        return;
    }
    moveAt(b, b.angle, b.work0);
    cycleEvery5(b, 2);
}

void spinningMine(GameObject& b, bool first) {
    if (first) {
        b.work3 = b.work0 = 48;
        b.work1 = b.work2 = 0;
        b.baseAngle = b.angle;
    }
    advanceFrame(b);
    if (b.work0 > 8) b.work0 = std::max(b.work0 - 4, 8);
    b.angle += 4;
    if (b.angle >= 1024) b.angle = 0;
    b.animFrame = 1;
    if (b.work1 == 1) {
        if (b.frame % 4 >= 2) b.animFrame = 0;
        if (--b.work2 <= 0) {
            for (int32_t i = 0; i < 16; ++i) scaledShot(b, i % 2 == 0 ? 16 : 12, 64 * i, GREEN_BIG_ORB, FLASH);
            b.state = STATE_FINISHED;
            return;
        }
    } else if (spawnBlock[3] > 0) {
        // The detonation signal: stop and count down.
        b.work1 = 1;
        b.work2 = 20;
        b.work0 = 0;
    }
    moveAt(b, b.baseAngle, b.work0);
}

void growingWaveBar(GameObject& b, bool first) {
    if (first) {
        b.work2 = b.angle;  // the size class
        b.angle = 512;
        b.work0 = 8;
        b.work1 = 64;
        b.work6 = 20;
        b.hitOffX = b.hitOffY = 0;
    }
    b.hitHalfW = std::min(b.work0 * b.work6 / 100, 3);
    b.hitHalfH = b.work1 * b.work6 / 100;
    int32_t cap = b.work2 >= 1 && b.work2 <= 3 ? WAVE_CAPS[b.work2 - 1] : 150;
    b.work6 = std::min(b.work6 + 4, cap);
    moveAt(b, 512, b.speed);
    b.animFrame = 1;
}

void risingBurst(GameObject& b, bool first) {
    if (first) {
        b.speed = 24;
        b.work1 = 10;
        b.work2 = 0;
        b.baseAngle = 512;
    }
    advanceFrame(b);
    if (b.speed > 0 && b.frame % 2 == 0) --b.speed;
    if (b.speed <= 0) {
        ++b.work2;
        b.work1 = std::max(b.work1 - 1, 0);
        if (b.work2 >= 20) {
            for (int32_t heading = 0; heading < 1024; heading += 64) {
                scaledShot(b, 25, heading, GREEN_BIG_ORB, FLASH);
                scaledShot(b, 29, heading, GREEN_BIG_ORB, FLASH);
            }
            b.state = STATE_FINISHED;
            return;
        }
    }
    b.vx = -127 * b.work1;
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
        b.work0 = 0;
        b.work5 = b.speed;
    }
    advanceFrame(b);
    if (b.frame <= 24) turnToShip(b, 12);
    if (b.frame % 2 == 0) scaledShot(b, 0, b.angle, stage2::HOMING_PUFF, NO_FLASH);
    if (b.work0 < b.work5) ++b.work0;
    moveAt(b, b.angle, b.work0);
    b.animFrame = 0;
}

void shrapnelFragment(GameObject& b, bool first) {
    if (first) {
        b.work0 = b.angle % 10 * 10;       // drift
        b.speed = 20 - b.work0 / 5;        // lift
        b.baseAngle = b.angle < 100 ? 0 : 512;
        b.angle = 512;
    }
    advanceFrame(b);
    if (b.frame % 3 == 0) --b.speed;
    b.vx = cosTable[b.baseAngle] * b.work0;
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

void spinningSaw(GameObject& b, bool first) {
    if (first) {
        b.work0 = 40;
        b.work1 = b.work2 = 0;
        b.baseAngle = b.angle;
    }
    b.angle = (b.angle + 128) % 1024;
    // It crosses the screen, brakes at the left edge, then comes back at the ship.
    if (b.work1 == 0 && b.x < -px(290)) b.work1 = 1;
    if (b.work1 == 1) {
        b.work0 = std::max(b.work0 - 2, 0);
        if (++b.work2 >= 60) {
            b.baseAngle = headingToShip(b);
            b.work1 = 2;
        }
    } else if (b.work1 == 2) {
        ++b.work0;
    }
    moveAt(b, b.baseAngle, b.work0);
    b.animFrame = 0;
}

void fanDropper(GameObject& b, bool first) {
    if (first) {
        b.speed = 40;
        b.work0 = 0;
        bool oneWay = b.work3 != 0;  // the requested speed only picks the sweep
        b.work4 = oneWay ? -128 : 128;
        b.work1 = oneWay ? 40 : -40;
    }
    moveAt(b, b.angle, b.speed);
    advanceFrame(b);
    cycleEvery3(b, 4);
    if (b.frame % 6 == 0 && b.frame <= 24) {
        int32_t shot = b.frame / 6 - 1;
        scaledShot(b, FAN_SPEEDS[shot], b.work4 + b.work0 + b.angle, BOLT, FLASH);
        if (shot < 3) {
            b.work0 += b.work1;
        } else {
            b.state = STATE_FINISHED;
        }
    }
}

void curvingShot(GameObject& b, bool first) {
    if (first) {
        bool fromBelow = b.angle > 512;  // turns downward, toward smaller angles
        b.work0 = fromBelow ? 1 : -1;
        b.work1 = 5;
        b.work2 = 512;
        if (b.angle % 8 == 1) {
            b.work1 = 6;
            b.work2 = fromBelow ? 448 : 576;
        } else if (b.angle % 8 == 2) {
            b.work1 = 4;
            b.work2 = fromBelow ? 576 : 448;
        }
    }
    if (b.work0 > 0) {
        b.angle = std::max(b.angle - b.work1, b.work2);
    } else {
        b.angle = std::min(b.angle + b.work1, b.work2);
    }
    moveAt(b, b.angle, b.work3);
    advanceFrame(b);
    cycleEvery3(b, 4);
}

void growingLongBar(GameObject& b, bool first) {
    if (first) {
        b.angle = 512;
        b.work6 = 10;
        b.hitOffX = b.hitOffY = 0;
    }
    b.hitHalfW = 92 * b.work6 / 100;
    b.hitHalfH = 7 * b.work6 / 100;
    b.work6 = std::min(b.work6 + 4, 100);
    moveAt(b, 512, b.speed);
    advanceFrame(b);
    cycleEvery3(b, 4);
}

void beamBlock(GameObject& b, bool first) {
    if (first) {
        b.work6 = b.angle;  // size in percent
        b.animFrame = 0;
    }
    b.hitHalfW = b.hitHalfH = 40 * b.work6 / 100;
    b.x = spawnBlock[0] - px(b.work3);
    b.y = spawnBlock[1];
    advanceFrame(b);
    if (b.frame > 2) b.state = STATE_FINISHED;
}

}  // namespace zx

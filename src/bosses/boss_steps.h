// The steps that the bosses, mid-bosses and attachments of every stage share, on top of the
// behaviour skeleton of world/behaviour.h. Offsets "from the object" are whole pixels added to its
// position unturned; offsets in the sprite's own frame go through rotateOffsetX/Y.
#pragma once

#include "bosses/boss_kinds.h"
#include "bullets/bullets.h"
#include "stage/timeline.h"
#include "world/behaviour.h"
#include "world/cues.h"
#include "world/fixed.h"
#include "world/game_values.h"
#include "world/objects.h"
#include "world/random.h"
#include "world/spawn.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace zx {

struct Offset {
    int32_t dx = 0, dy = 0;
};
constexpr Offset CENTRE{};

constexpr HitBox circleBox(int32_t radius, int32_t offX = 0, int32_t offY = 0) {
    return {radius, radius, offX, offY};
}

// What a boss-list behaviour sets on its first update besides the enemy start values.
struct BossStart {
    int32_t hp = 0;
    int32_t points = -1;  // -1: the starting hp
    HitBox box1{}, box2{};
    int32_t speed = 0;
    int32_t scale = 100;
    bool turnsSprite = false;  // keeps the spawn's param in angle instead of baseAngle
};

// First update (state 1): the enemy start, both hit boxes and work6 cleared (the enemy start clears
// the other registers, so a boss starts with all of them 0); then state 2.
inline void startBoss(GameObject& b, const BossStart& s) {
    startEnemy(b, {.hp = s.hp, .speed = s.speed, .scale = s.scale, .points = s.points, .turnsSprite = s.turnsSprite});
    setHitBox(b, s.box1);
    setHitBox2(b, s.box2);
    b.work6 = 0;
}

// Sub-sprite i: image row (0 hides it), cell, angle and offset in whole pixels.
inline void setPart(GameObject& o, int i, int32_t image, int32_t cell, int32_t angle, Offset at) {
    o.partImage[i] = image;
    o.partFrame[i] = cell;
    o.partAngle[i] = angle;
    o.partDx[i] = px(at.dx);
    o.partDy[i] = px(at.dy);
}

inline int32_t pointX(const GameObject& o, Offset at) { return o.x + px(at.dx); }
inline int32_t pointY(const GameObject& o, Offset at) { return o.y + px(at.dy); }

// The heading from a point to the ship.
inline int32_t aimFrom(int32_t x, int32_t y) { return angleTo(x, y, ship().x, ship().y); }

// A shot from a point offset from the object, unturned.
inline GameObject* shotFrom(const GameObject& o, Offset at, int32_t speed, int32_t heading, int32_t kind) {
    return fireBullet(enemyBulletList, pointX(o, at), pointY(o, at), speed, heading, kind, 0);
}
inline GameObject* flatShotFrom(const GameObject& o, Offset at, int32_t speed, int32_t heading, int32_t kind) {
    return fireBulletFlat(enemyBulletList, pointX(o, at), pointY(o, at), speed, heading, kind, 0);
}

inline bool isEasy() { return difficulty == EASY; }

// A point in whole pixels kept inside a box around the screen centre; the result is fixed point.
inline int32_t clampPixels(int32_t fixed, int32_t low, int32_t high) {
    return std::clamp(fixed, px(low), px(high));
}

// Keeps the object within +-halfW by +-halfH pixels of the screen centre.
inline void keepWithin(GameObject& o, int32_t halfW, int32_t halfH) {
    o.x = clampPixels(o.x, -halfW, halfW);
    o.y = clampPixels(o.y, -halfH, halfH);
}

// Mid-bosses hold the stage timeline for as long as they exist.
inline void holdTimeline() { timelineHold = 20; }

// A mid-boss's second form: it holds the timeline, acts once its start delay is over, and leaves
// a wreck when its death bursts end.
template <class Act>
void runSecondForm(GameObject& m, Act act) {
    holdTimeline();
    if (m.state == STATE_ACTIVE) {
        if (startDelayOver(m)) act(m);
    } else if (m.state == STATE_DYING && deathBurst(m, HUGE_BURST)) {
        spawnObject(RECEDING_WRECK, bossList, m.x, m.y, 512);
    }
}

// A mid-boss that changes form keeps heading up or down, whichever is nearer its heading.
inline int32_t snapToVertical(int32_t heading) {
    if (heading >= 257 && heading <= 511) return 256;
    if (heading >= 512 && heading <= 767) return 768;
    return heading;
}

// Steps 2 and 3 of a mid-boss whose time is up: it brakes, turns to heading and
// flies off, every 4th frame one step of speed, up to topSpeed. True in the frame it turns.
inline bool leaveArena(GameObject& e, int32_t heading, int32_t topSpeed) {
    constexpr int32_t BRAKING = 2;
    constexpr int32_t FLYING_OFF = 3;
    if (step(e) == BRAKING) {
        if (slowDownTo(e, 0, 4)) {
            step(e) = FLYING_OFF;
            e.baseAngle = heading;
            return true;
        }
    } else if (step(e) == FLYING_OFF && e.frame % 4 == 0 && e.speed < topSpeed) {
        ++e.speed;
    }
    return false;
}

// A burst at a random point within -spanX..spanX-1 by -spanY..spanY-1 pixels of (x, y) (the y
// draw, then the x draw).
inline void burstNear(int32_t x, int32_t y, int32_t spanX, int32_t spanY, const Burst& b) {
    int32_t dy = rand() % (2 * spanY) - spanY;
    int32_t dx = rand() % (2 * spanX) - spanX;
    burstAt(x + px(dx), y + px(dy), b);
}

// A homing pod's flight: it speeds up to cruise, homes in on the ship turning by at most turn, and
// after its frame 600 flies straight on, faster; animFrame runs through cells.
inline void homingFlight(GameObject& m, int32_t cruise, int32_t turn, int32_t cells) {
    constexpr int32_t SPEEDING_UP = 0;
    constexpr int32_t HOMING = 1;
    constexpr int32_t FLYING_ON = 2;
    switch (step(m)) {
    case SPEEDING_UP:
        if (speedUpTo(m, cruise, 2)) step(m) = HOMING;
        break;
    case HOMING:
        turnToShip(m, turn);
        speedUpTo(m, cruise, 4);
        break;
    default:
        speedUpTo(m, 50, 4);
        break;
    }
    // After this frame's step: the frame that passes 600 still homes once.
    if (m.frame > 600 && step(m) < FLYING_ON) step(m) = FLYING_ON;
    moveAlong(m, m.angle);
    advanceFrame(m);
    animateOnFrame(m, 4, cells);
}

// Three bursts at random points within +-spread pixels (each point: the y draw, then the x draw).
inline void tripleBurst(int32_t x, int32_t y, int32_t spread = 64) {
    for (const Burst& b : {BODY_BURST, LARGE_BURST, SMALL_BURST}) burstNear(x, y, spread, spread, b);
}

inline void expandingRing(int32_t x, int32_t y) { spawnDebris(debrisList, x, y, 1, 256, BLAST_RING, 0); }

// One frame of a boss body's death sequence (state 3): the stage is over, bullets keep being
// cancelled and the wreck sinks; rings and the big-explosion cue at phase 60, triple bursts every
// 20 frames and a last burst when phase passes 80, at the given offsets from the body. True in that
// last frame; the caller says what follows.
inline bool bodyDeath(GameObject& b, std::initializer_list<Offset> rings, std::initializer_list<Offset> bursts) {
    bulletCancelTimer = 20;
    stagePhase = PHASE_OVER;
    b.y += ONE_PIXEL / 2;
    ++b.phase;
    if (b.phase == 60) {
        for (Offset at : rings) expandingRing(pointX(b, at), pointY(b, at));
        playCue(CUE_BIG_EXPLOSION);
    }
    if (b.phase > 80) {
        for (Offset at : bursts) {
            burstAt(pointX(b, at), pointY(b, at), BODY_BURST);
            tripleBurst(pointX(b, at), pointY(b, at));
        }
        return true;
    }
    if (b.phase % 20 == 1) {
        for (Offset at : bursts) tripleBurst(pointX(b, at), pointY(b, at));
    }
    return false;
}

// Attachments. A parent that has been removed reads as removedParent, in state 0.
inline const GameObject& parentOf(const GameObject& p) { return p.parent != nullptr ? *p.parent : removedParent; }
// The parent to write to, or nullptr once it is gone from its list.
inline GameObject* liveParent(const GameObject& p) {
    return p.parent != nullptr && p.parent != &removedParent ? p.parent : nullptr;
}

// The mount turns with its parent.
inline void followParent(GameObject& p) {
    const GameObject& parent = parentOf(p);
    p.x = rotateOffsetX(parent.x, p.vx, p.vy, parent.angle);
    p.y = rotateOffsetY(parent.y, p.vx, p.vy, parent.angle);
}

// First update of an attachment: hit values it never uses, counters cleared; angle as created.
inline void startPlainMount(GameObject& p) {
    p.state = STATE_ACTIVE;
    p.hp = 20;
    p.timer = 0;
    p.hitHalfW = p.hitHalfH = 32;
    p.scale = 100;
    p.points = 0;
    p.flashTimer = 2;
    p.animCounter = p.animFrame = p.frame = p.phase = 0;
    p.speed = 10;
    p.work0 = p.work1 = p.work2 = p.work3 = p.work4 = p.work5 = p.work6 = 0;
}

// One update of an attachment: its start on the first, then, once its start delay is over, its act.
template <class Start, class Act>
void runAttachment(GameObject& p, Start start, Act act) {
    if (p.state == STATE_NEW) {
        start(p);
    } else if (p.state == STATE_ACTIVE && startDelayOver(p)) {
        act(p);
    }
}

// An attachment that starts as a plain mount and, once active, follows its parent, advances its
// frame and then does what act says.
template <class Act>
void runMount(GameObject& p, Act act) {
    runAttachment(p, startPlainMount, [&act](GameObject& m) {
        followParent(m);
        advanceFrame(m);
        act(m);
    });
}

inline void holdStill(GameObject&) {}

}  // namespace zx

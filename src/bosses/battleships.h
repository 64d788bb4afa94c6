// The battleships of stages 4 and 5 sail alike: in from the top or the bottom edge, slowing to hold
// station while they heave, and off again once their time is up or a carrier is on the field; sunk,
// they break into a bow and a stern that sink on their own. Their guns are alike too; each stage
// mounts its own attachments.
#pragma once

#include "bosses/boss_kinds.h"
#include "bosses/boss_steps.h"
#include "bosses/mounted_guns.h"
#include "player/carriers.h"
#include "stage/timeline.h"
#include "world/pressure.h"
#include "world/spawn.h"
#include "world/work.h"

#include <utility>

namespace zx {

// Both stages give the halves the same boss-list kinds.
static_assert(int32_t{stage4::SINKING_BOW} == int32_t{stage5::SINKING_BOW});
static_assert(int32_t{stage4::SINKING_STERN} == int32_t{stage5::SINKING_STERN});

// The battleship's registers besides its step: the side it came in from (+1 above the middle, -1
// below), which turns its heave; the heave about its path, the heave's phase and the path's y.
constexpr Work<&GameObject::work1> entrySide;
constexpr Work<&GameObject::work2> heave;
constexpr Work<&GameObject::work3> heavePhase;
constexpr Work<&GameObject::work4> pathY;

// The battleship's steps: slowing in, holding station, leaving.
constexpr int32_t SAILING_IN = 0;
constexpr int32_t HOLDING = 1;
constexpr int32_t LEAVING = 2;

// While it lives, a battleship closes gate 1 from above the middle and gate 3 from below.
inline void closeBattleshipLane(const GameObject& s) {
    if (s.y < px(1)) spawnBlock[0] = 20;
    if (s.y > 0) spawnBlock[2] = 20;
}

// The start common to both: the heading from its edge, the path it heaves about.
inline void headInFromEdge(GameObject& s) {
    s.angle = 512;
    pathY(s) = s.y;
    entrySide(s) = s.y < 0 ? 1 : -1;
    s.baseAngle = s.y < 0 ? 256 : 768;
}

// One frame of its sailing; leaving, it gains speed every leaveEvery frames.
inline void sailBattleship(GameObject& s, int32_t leaveEvery) {
    switch (step(s)) {
    case SAILING_IN:
        if (s.frame > 150 && slowDownTo(s, 1, 4)) {
            s.speed = 0;
            step(s) = HOLDING;
        }
        break;
    case HOLDING:
        s.baseAngle = 512;
        if (s.frame > 1280 || carrierPresence > 0) step(s) = LEAVING;
        break;
    default: speedUpTo(s, 40, leaveEvery); break;
    }
    if (step(s) >= HOLDING) {
        if (s.frame % 2 == 0) heavePhase(s) = wrapAngle(heavePhase(s) + 4 * entrySide(s));
        heave(s) = sinTable[heavePhase(s)] * 80;
    }
    s.vx = cosTable[s.baseAngle] * s.speed;
    s.vy = sinTable[s.baseAngle] * s.speed;
    s.x += s.vx;
    pathY(s) += s.vy;
    s.y = pathY(s) + heave(s);
    if (step(s) < LEAVING && s.x > px(80)) s.x -= scrollSpeed;
    advanceFrame(s);
}

// Its death: on the second frame the burst and the two halves (bow at bowDx, stern at sternDx
// pixels), gone on the third.
inline void breakInTwo(GameObject& s, int32_t bowDx, int32_t sternDx) {
    if (++s.phase == 2) {
        burstAt(s.x, s.y, BODY_BURST);
        expandingRing(s.x, s.y);
        for (auto [kind, dx] : {std::pair{stage4::SINKING_BOW, bowDx}, {stage4::SINKING_STERN, sternDx}}) {
            if (GameObject* half = spawnObject(kind, bossList, s.x + px(dx), s.y, 512)) {
                half->state = STATE_DYING;
                half->hp = half->points = 120;
                half->scale = 98;
                half->speed = 40;
            }
        }
    } else if (s.phase >= 3) {
        s.state = STATE_FINISHED;
    }
}

// A half of a sunk battleship (the bow, or the stern that runs twice a frame): it lists and sinks
// under bursts, then goes.
void sinkingHalf(GameObject& h);

// A gun of the battleship, mounted on it as an object of its own so that it can be shot off: its
// barrel keeps to the left half-turn and fires at the ship while the ship is there, each stage with
// its own bullet spawn and speed.
void battleshipGun(GameObject& g, BulletSpawn fire, int32_t speed);

}  // namespace zx

// The battleships of stages 4 and 5 sail alike: in from the top or the bottom edge, slowing to hold
// station while they bob, and off again once their time is up or a carrier is on the field; sunk,
// they break into a bow and a stern that sink on their own. Each stage mounts its own guns.
#pragma once

#include "bosses/boss_steps.h"
#include "player/carriers.h"
#include "world/pressure.h"
#include "world/spawn.h"

#include <utility>

namespace zx {

// The battleship's steps (work0): slowing in, holding station, leaving. work1 is +1 for a ship that
// came in above the middle and -1 below; work2 the bob, work3 its phase, work4 the path y.
constexpr int32_t SAILING_IN = 0;
constexpr int32_t HOLDING = 1;
constexpr int32_t LEAVING = 2;

// The start common to both: the heading from its edge, the path it bobs about.
inline void headInFromEdge(GameObject& s) {
    s.angle = 512;
    s.work4 = s.y;
    s.work1 = s.y < 0 ? 1 : -1;
    s.baseAngle = s.y < 0 ? 256 : 768;
}

// One frame of its sailing; leaving, it gains speed every leaveEvery frames.
inline void sailBattleship(GameObject& s, int32_t leaveEvery) {
    switch (s.work0) {
    case SAILING_IN:
        if (s.frame > 150 && slowDownTo(s, 1, 4)) {
            s.speed = 0;
            s.work0 = HOLDING;
        }
        break;
    case HOLDING:
        s.baseAngle = 512;
        if (s.frame > 1280 || carrierPresence > 0) s.work0 = LEAVING;
        break;
    default: speedUpTo(s, 40, leaveEvery); break;
    }
    if (s.work0 >= HOLDING) {
        if (s.frame % 2 == 0) s.work3 = wrapAngle(s.work3 + 4 * s.work1);
        s.work2 = sinTable[s.work3] * 80;
    }
    s.vx = cosTable[s.baseAngle] * s.speed;
    s.vy = sinTable[s.baseAngle] * s.speed;
    s.x += s.vx;
    s.work4 += s.vy;
    s.y = s.work4 + s.work2;
    if (s.work0 < LEAVING && s.x > px(80)) s.x -= scrollSpeed;
    advanceFrame(s);
}

// Its death: on the second frame the burst and the two halves (bow at bowDx, stern at sternDx
// pixels), gone on the third.
inline void breakInTwo(GameObject& s, int32_t bowDx, int32_t sternDx) {
    if (++s.phase == 2) {
        burstAt(s.x, s.y, BODY_BURST);
        expandingRing(s.x, s.y);
        for (auto [kind, dx] : {std::pair{14, bowDx}, {15, sternDx}}) {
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

}  // namespace zx

// A ram across the screen and back, shared by the stage-4 gunship boss and its twin warships: the
// ram toward a target at the left edge, braking, the run back right, and braking again.
#pragma once

#include "world/behaviour.h"
#include "world/fixed.h"
#include "world/objects.h"

#include <cstdint>

namespace zx {

// The ram's states, in order; after RAM_STOPPING the ram is over.
constexpr int32_t RAM_CHARGING = 0;
constexpr int32_t RAM_BRAKING = 1;
constexpr int32_t RAM_RETURNING = 2;
constexpr int32_t RAM_STOPPING = 3;

constexpr int32_t RAM_SPEED = 120;

// Where a ram turns: it brakes left of -farLeft pixels (or within 20 pixels of its target, or more
// than 260 pixels from the middle vertically) and runs back until x reaches backX pixels. speedUp
// and speedDown are the steps of speed per frame.
struct RamCourse {
    int32_t farLeft;
    int32_t backX;
    int32_t speedUp;
    int32_t speedDown;
};

// One frame of the ram: the state moves on, then the speed and baseAngle follow it. The ram
// heading and target are those taken when it began. True in the frame the ram is over.
inline bool stepRam(GameObject& o, int32_t& state, int32_t heading, int32_t targetX, int32_t targetY,
                    const RamCourse& course) {
    switch (state) {
    case RAM_CHARGING:
        if (distanceTo(o, targetX, targetY) < 20 || o.x < px(-course.farLeft) || o.y < px(-260) ||
            o.y > px(260)) {
            state = RAM_BRAKING;
        }
        break;
    case RAM_BRAKING:
        if (o.speed < 1) {
            state = RAM_RETURNING;
            o.baseAngle = 0;
        }
        break;
    case RAM_RETURNING:
        if (o.x >= px(course.backX)) state = RAM_STOPPING;
        break;
    default:
        if (o.speed < 1) {
            o.baseAngle = 0;
            return true;
        }
        break;
    }
    bool braking = state == RAM_BRAKING || state == RAM_STOPPING;
    approachBy(o.speed, braking ? 0 : RAM_SPEED, course.speedUp, course.speedDown);
    int32_t way = state <= RAM_BRAKING ? heading : wrapAngle(heading + 512);
    o.baseAngle = turnToward(way, o.baseAngle, 8);
    return false;
}

}  // namespace zx

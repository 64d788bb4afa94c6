// Heavy enemies: large ships that hold a lane of the stage script while they live.
#include "enemies/enemy_behaviours.h"

#include "stage/timeline.h"
#include "world/behaviour.h"
#include "world/pressure.h"

#include <iterator>

namespace zx {

namespace {

// The lane a heavy ship occupies closes the timeline gate of that third of the screen.
void holdLane(const GameObject& e) {
    if (e.y < px(-60)) {
        spawnBlock[0] = 10;
    } else if (e.y <= px(60)) {
        spawnBlock[1] = 10;
    } else {
        spawnBlock[2] = 10;
    }
}

// The fan cruiser's volleys by the volley counter: shots, speed and the first heading; each next
// shot 80 further round. Past the table it is silent.
struct FanVolley {
    int32_t shots, speed, first;
};
constexpr FanVolley FAN_VOLLEYS[]{{1, 27, 512}, {2, 24, 472}, {3, 21, 432}, {4, 18, 392}, {5, 15, 352},
                                  {1, 30, 512}, {1, 30, 512}, {1, 30, 512}, {1, 30, 512}};
constexpr int32_t FAN_VOLLEY_COUNT = static_cast<int32_t>(std::size(FAN_VOLLEYS));

// Steps (work0): 0 coming in and braking, 1 drifting back while it fans (work3 counts), 2 leaving
// toward where the ship was. work4 is the volley counter.
void actFanCruiser(GameObject& e) {
    switch (e.work0) {
    case 0:
        if (e.x < px(240) && slowDownTo(e, -4)) {
            e.work0 = 1;
            e.work3 = 0;
        }
        break;
    case 1:
        if (++e.work3 > 100) {
            e.work0 = 2;
            e.baseAngle = headingToShip(e);
        } else if (e.frame % firePeriodA(10) == 0) {
            if (e.work4 < FAN_VOLLEY_COUNT) {
                const FanVolley& v = FAN_VOLLEYS[e.work4];
                for (int32_t i = 0; i < v.shots; ++i) {
                    fireBullet(enemyBulletList, e.x, e.y, v.speed, v.first + 80 * i, 28, 0);
                }
            }
            ++e.work4;
        }
        break;
    default:
        speedUpTo(e, 40, 2);
        break;
    }
    moveAlong(e, e.baseAngle);
    advanceFrame(e);
    animateOnFrame(e, 4, 5);
}

}  // namespace

void fanCruiser(GameObject& e) {
    if (e.state == STATE_ACTIVE) holdLane(e);
    runEnemy(e, [](GameObject& c) { startEnemy(c, {.hp = 560, .radius = 40, .speed = 40}); }, actFanCruiser,
             LARGE_BURST);
}

}  // namespace zx

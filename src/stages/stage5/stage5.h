// Stage 5's home, the night works: its timeline, its boss, mid-boss and the kinds only it
// gives a behaviour, registered in stages/stages.cpp.
#pragma once

#include "stage/stage_content.h"
#include "stage/timeline.h"
#include "world/objects.h"

#include <cstdint>

namespace zx {

namespace stage5 {
extern const TimelineRow TIMELINE;  // timeline.cpp
extern const StageContent CONTENT;  // content.cpp

// Attachments of the body, the train and the battleships.
enum : int32_t {
    HATCH = 3,
    ROTARY_GUN = 4,
    LAUNCHER = 5,
    WHEEL = 6,
    PISTON = 7,
    REAR_WHEEL = 8,
    RODS = 9,
    WHEEL_SET = 10,
    TURRET = 11,
};

// This stage's picture for sign 6: the commander's warning of the train.
constexpr int32_t TRAIN_MESSAGE = 6;
}  // namespace stage5

// boss.cpp: boss list.
void stage5Body(GameObject& b);          // BOSS_BODY
void stage5HatchRelease(GameObject& r);  // HATCH_RELEASE
void stage5FortressGun(GameObject& g);   // FORTRESS_GUN
// boss.cpp: attachments of the body.
void stage5Hatch(GameObject& h);      // HATCH
void stage5RotaryGun(GameObject& g);  // ROTARY_GUN
// train.cpp: the mid-boss train and its front car, boss list.
void stage5Train(GameObject& t);     // TRAIN
void stage5FrontCar(GameObject& c);  // FRONT_CAR
// train.cpp: attachments of the train and the front car.
void stage5Wheel(GameObject& w);     // WHEEL, REAR_WHEEL
void stage5Piston(GameObject& p);    // PISTON
void stage5Rods(GameObject& r);      // RODS
void stage5WheelSet(GameObject& s);  // WHEEL_SET
void stage5Turret(GameObject& t);    // TURRET
// fleet.cpp: the battleships, their guns and runners, boss list, and their launcher.
void stage5Runner(GameObject& r);         // RUNNER, SECOND_RUNNER
void stage5Battleship(GameObject& s);     // BATTLESHIP
void stage5BattleshipGun(GameObject& g);  // BATTLESHIP_GUN
void stage5Launcher(GameObject& l);       // LAUNCHER

}  // namespace zx

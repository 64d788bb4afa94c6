// Stage 4's home, the iron fleet: its timeline, its boss, mid-boss and the kinds only it
// gives a behaviour, registered in stages/stages.cpp.
#pragma once

#include "stage/stage_content.h"
#include "stage/timeline.h"
#include "world/objects.h"

#include <cstdint>

namespace zx {

namespace stage4 {
extern const TimelineRow TIMELINE;  // timeline.cpp
extern const StageContent CONTENT;  // content.cpp

// Attachments of the body and the battleship (the plain mounts are in bosses/boss_kinds.h).
enum : int32_t {
    TWIN_BATTERY = 1,
    FAN_BATTERY = 2,
    EMITTER_LAUNCHER = 3,
    ROTARY_GUN = 6,
    AIMED_BATTERY = 7,
    FLAME_THROWER = 9,
};
}  // namespace stage4

// boss.cpp: boss list.
void stage4Body(GameObject& b);           // BOSS_BODY
void stage4MidBoss(GameObject& b);        // MID_BOSS
void stage4MidBossWalker(GameObject& b);  // MID_BOSS_SECOND_FORM
void stage4Bomb(GameObject& b);           // BOMB
void stage4Emitter(GameObject& b);        // EMITTER
// boss.cpp: attachments of the body.
void stage4TwinBattery(GameObject& p);      // TWIN_BATTERY
void stage4FanBattery(GameObject& p);       // FAN_BATTERY
void stage4EmitterLauncher(GameObject& p);  // EMITTER_LAUNCHER
void stage4FlameThrower(GameObject& p);     // FLAME_THROWER
// fleet.cpp: boss list.
void stage4DropPod(GameObject& b);        // DROP_POD
void stage4Battleship(GameObject& b);     // BATTLESHIP
void stage4BattleshipGun(GameObject& b);  // BATTLESHIP_GUN
void stage4Transport(GameObject& b);      // TRANSPORT
void smallDropPod(GameObject& b);         // SMALL_DROP_POD
// fleet.cpp: attachments of the battleship.
void stage4RotaryGun(GameObject& p);     // ROTARY_GUN
void stage4AimedBattery(GameObject& p);  // AIMED_BATTERY

}  // namespace zx

// Stage 3's home, the desert ruins: its timeline, its boss, mid-boss and the kinds only it
// gives a behaviour, registered in stages/stages.cpp.
#pragma once

#include "stage/stage_content.h"
#include "stage/timeline.h"
#include "world/objects.h"

#include <cstdint>

namespace zx {

namespace stage3 {
extern const TimelineRow TIMELINE;  // timeline.cpp
extern const StageContent CONTENT;  // content.cpp

// Attachments of the body, the mid-boss's two forms and the walker (LOWER_MOUNT and UPPER_MOUNT
// are in bosses/boss_kinds.h).
enum : int32_t {
    CENTRE_GUN = 1,
    SIDE_GUN = 2,
    CHARGE_LAMP = 3,
    WALKER_LAUNCHER = 4,
    HULL_PLATE = 5,
    SHIELD = 6,
    ARM = 8,
    MID_TURRET = 10,
    MINE_LAYER = 11,
    SPINNER = 12,
    HATCH = 13,  // 13 to 16, one per hatch
};
}  // namespace stage3

// boss.cpp, mid_boss.cpp, ground.cpp: boss list.
void stage3Body(GameObject& b);             // BOSS_BODY
void stage3MidBoss(GameObject& b);          // MID_BOSS
void stage3MidBossSecond(GameObject& b);    // MID_BOSS_SECOND_FORM
void stage3Tank(GameObject& b);             // TANK
void stage3Walker(GameObject& b);           // WALKER
void stage3Shell(GameObject& b);            // SHELL
void stage3HatchRelease(GameObject& b);     // HATCH_RELEASE, SECOND_HATCH_RELEASE
void stage3Rubble(GameObject& b);           // SCENERY_PIECE
void stage3RubbleGenerator(GameObject& b);  // SCENERY_GENERATOR
// Attachments of the body, the mid-boss's two forms and the walker.
void stage3CentreGun(GameObject& p);       // CENTRE_GUN
void stage3SideGun(GameObject& p);         // SIDE_GUN
void stage3ChargeLamp(GameObject& p);      // CHARGE_LAMP
void stage3WalkerLauncher(GameObject& p);  // WALKER_LAUNCHER
void stage3HullPlate(GameObject& p);       // HULL_PLATE
void stage3Shield(GameObject& p);          // SHIELD
void stage3Arm(GameObject& p);             // ARM
void stage3MidTurret(GameObject& p);       // MID_TURRET
void stage3MineLayer(GameObject& p);       // MINE_LAYER
void stage3Spinner(GameObject& p);         // SPINNER
void stage3Hatch(GameObject& p);           // HATCH and the three after it

}  // namespace zx

// Stage 2's home, the open sky: its timeline, its boss, mid-boss and the kinds only it gives a
// behaviour, registered in stages/stages.cpp.
#pragma once

#include "stage/stage_content.h"
#include "stage/timeline.h"
#include "world/objects.h"

#include <cstdint>

namespace zx {

namespace stage2 {
extern const TimelineRow TIMELINE;  // timeline.cpp
extern const StageContent CONTENT;  // content.cpp

// Attachments of the body and the mid-boss.
enum : int32_t {
    ARMOUR_GUN = 1,
    FRONT_POD_MOUNT = 2,
    REAR_POD_MOUNT = 3,
    LOWER_POD_MOUNT = 4,
    GUN_POD = 5,
    SECOND_GUN_POD = 6,
    CANNON = 7,
    LAUNCHER = 8,
};
}  // namespace stage2

// boss.cpp: boss list.
void stage2Body(GameObject& b);           // BOSS_BODY
void stage2FreePod(GameObject& b);        // FREE_FRONT_POD, FREE_REAR_POD, FREE_LOWER_POD
void stage2MidBoss(GameObject& b);        // MID_BOSS
void stage2MidBossSecond(GameObject& b);  // MID_BOSS_SECOND_FORM
void stage2Cruiser(GameObject& b);        // CRUISER
void stage2HomingMissile(GameObject& b);  // BOSS_MISSILE
// boss.cpp: attachments of the body and the mid-boss.
void stage2ArmourGun(GameObject& p);  // ARMOUR_GUN
void stage2FrontPod(GameObject& p);   // FRONT_POD_MOUNT
void stage2RearPod(GameObject& p);    // REAR_POD_MOUNT
void stage2LowerPod(GameObject& p);   // LOWER_POD_MOUNT
void stage2GunPod(GameObject& p);     // GUN_POD, SECOND_GUN_POD
void stage2Cannon(GameObject& p);     // CANNON
void stage2Launcher(GameObject& p);   // LAUNCHER

}  // namespace zx

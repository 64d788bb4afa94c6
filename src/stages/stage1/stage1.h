// Stage 1's home, the coast at dawn: its timeline, its boss and mid-boss, registered in
// stages/stages.cpp.
#pragma once

#include "stage/stage_content.h"
#include "stage/timeline.h"
#include "world/objects.h"

namespace zx {

namespace stage1 {
extern const TimelineRow TIMELINE;  // timeline.cpp
extern const StageContent CONTENT;  // content.cpp
}  // namespace stage1

// boss.cpp: boss list.
void stage1Body(GameObject& b);           // BOSS_BODY
void stage1MidBoss(GameObject& b);        // MID_BOSS
void stage1MidBossSecond(GameObject& b);  // MID_BOSS_SECOND_FORM
void stage1ArmMissile(GameObject& b);     // stage1::ARM_MISSILE
void stage1Pod(GameObject& b);            // stage1::POD
// boss.cpp: attachments of the body.
void stage1FrontMount(GameObject& p);  // stage1::FRONT_MOUNT
void stage1Turret(GameObject& p);      // stage1::LEFT_TURRET and stage1::RIGHT_TURRET

}  // namespace zx

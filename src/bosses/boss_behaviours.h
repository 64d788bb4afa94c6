// The behaviour of each boss-list kind and each attachment kind, one file per stage (and one for
// the kinds every stage shares); the dispatch tables of boss_list.cpp and boss_parts.cpp pick one by
// kind and stage.
#pragma once

#include "world/objects.h"

namespace zx {

using BossBehaviour = void (*)(GameObject&);

// Stage 1 (stage1_boss.cpp): boss list.
void stage1Body(GameObject& b);           // kind 1
void stage1MidBoss(GameObject& b);        // kind 5
void stage1MidBossSecond(GameObject& b);  // kind 6
void stage1ArmMissile(GameObject& b);     // kind 8
void stage1Pod(GameObject& b);            // kind 9
// Stage 1: attachments of the body.
void stage1FrontMount(GameObject& p);  // kind 1
void stage1Turret(GameObject& p);      // kinds 2 and 3

// Attachments of several stages (boss_parts.cpp).
void plainMount(GameObject& p);

}  // namespace zx

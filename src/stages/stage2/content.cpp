// Stage 2's own handlers: they stand in for the shared tables' cells of this stage.
#include "bosses/boss_behaviours.h"
#include "bosses/boss_kinds.h"
#include "enemies/enemy_behaviours.h"
#include "enemies/enemy_kinds.h"
#include "stages/stage2/stage2.h"

namespace zx::stage2 {

namespace {

constexpr StageKind<EnemyHandler> ENEMIES[] = {
    {LOOPING_FIGHTER, {loopingFighter}},
    {LOOP_STREAM, {loopStreamSpawner}},
    {STACKED_RIDER, {stackedRider}},
    {FAN_CRUISER, {fanCruiser}},
};

constexpr StageKind<BossHandler> BOSSES[] = {
    {BOSS_BODY, {stage2Body, NEVER_LEAVES}},
    {FREE_FRONT_POD, {stage2FreePod, 320}},
    {MID_BOSS, {stage2MidBoss, 320}},
    {MID_BOSS_SECOND_FORM, {stage2MidBossSecond, 320}},
    {FREE_REAR_POD, {stage2FreePod, 320}},
    {FREE_LOWER_POD, {stage2FreePod, 320}},
    {CRUISER, {stage2Cruiser}},
    {BOSS_MISSILE, {stage2HomingMissile}},
};

constexpr StageKind<PartHandler> PARTS[] = {
    {ARMOUR_GUN, {stage2ArmourGun}},
    {FRONT_POD_MOUNT, {stage2FrontPod}},
    {REAR_POD_MOUNT, {stage2RearPod}},
    {LOWER_POD_MOUNT, {stage2LowerPod}},
    {GUN_POD, {stage2GunPod}},
    {SECOND_GUN_POD, {stage2GunPod}},
    {CANNON, {stage2Cannon}},
    {LAUNCHER, {stage2Launcher}},
};

}  // namespace

constexpr StageContent CONTENT{&TIMELINE, ENEMIES, BOSSES, PARTS};

}  // namespace zx::stage2

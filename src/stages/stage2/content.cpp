// Stage 2's own handlers: they stand in for the shared tables' cells of this stage.
#include "bosses/boss_behaviours.h"
#include "bosses/boss_kinds.h"
#include "enemies/enemy_behaviours.h"
#include "enemies/enemy_kinds.h"
#include "stages/stage2/stage2.h"

namespace zx::stage2 {

namespace {

// Each row pairs an enemy kind with its handler. LOOP_STREAM is listed in ENEMY_RELEASES as
// releasing LOOPING_FIGHTER, and both kinds have their handler here.
constexpr StageKind<EnemyHandler> ENEMIES[] = {
    {LOOPING_FIGHTER, {loopingFighter}},
    {LOOP_STREAM, {loopStreamSpawner}},
    {STACKED_RIDER, {stackedRider}},
    {FAN_CRUISER, {fanCruiser}},
};

// One handler may serve several kinds: stage2FreePod runs all three free pods that BOSS_BODY
// releases. Only BOSS_BODY carries NEVER_LEAVES, and the rows with no second value leave that
// field at its default.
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

// The part kinds are the attachment numbers from stage2.h. GUN_POD and SECOND_GUN_POD share
// stage2GunPod.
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

// What its enemies release.
constexpr StageRelease ENEMY_RELEASES[] = {
    {LOOP_STREAM, {false, LOOPING_FIGHTER}},
};

// What its boss-list kinds release.
constexpr StageRelease BOSS_RELEASES[] = {
    {BOSS_BODY, {true, FREE_FRONT_POD}},
    {BOSS_BODY, {true, FREE_REAR_POD}},
    {BOSS_BODY, {true, FREE_LOWER_POD}},
    {BOSS_BODY, {true, BOSS_MISSILE}},
    {MID_BOSS, {true, MID_BOSS_SECOND_FORM}},
    {MID_BOSS_SECOND_FORM, {true, RECEDING_WRECK}},
    {CRUISER, {true, CRUISER}},
};

}  // namespace

// stage2.h declares CONTENT extern before this definition, so it keeps external linkage despite
// constexpr. Other files reach the anonymous-namespace tables only through it.
constexpr StageContent CONTENT{&TIMELINE, ENEMIES, BOSSES, PARTS, ENEMY_RELEASES, BOSS_RELEASES};

}  // namespace zx::stage2

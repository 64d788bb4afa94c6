// Stage 1's own handlers: the boss with its attachments, the mid-boss and what they launch.
#include "bosses/boss_kinds.h"
#include "enemies/enemies.h"
#include "enemies/enemy_behaviours.h"
#include "enemies/enemy_kinds.h"
#include "stages/stage1/stage1.h"

namespace zx::stage1 {

namespace {

constexpr StageKind<EnemyHandler> ENEMIES[] = {
    {HOMING_CRAFT, {homingCraft, 240}},
};

constexpr StageKind<BossHandler> BOSSES[] = {
    {BOSS_BODY, {stage1Body, NEVER_LEAVES}},
    {MID_BOSS, {stage1MidBoss, 320}},
    {MID_BOSS_SECOND_FORM, {stage1MidBossSecond, 320}},
    {ARM_MISSILE, {stage1ArmMissile}},
    {POD, {stage1Pod}},
};

constexpr StageKind<PartHandler> PARTS[] = {
    {FRONT_MOUNT, {stage1FrontMount}},
    {LEFT_TURRET, {stage1Turret, true}},
    {RIGHT_TURRET, {stage1Turret, true}},
};

// What its boss-list kinds release.
constexpr StageRelease BOSS_RELEASES[] = {
    {BOSS_BODY, {true, ARM_MISSILE}},
    {BOSS_BODY, {true, POD}},
    {MID_BOSS, {true, MID_BOSS_SECOND_FORM}},
    {MID_BOSS_SECOND_FORM, {true, RECEDING_WRECK}},
};

}  // namespace

constexpr StageContent CONTENT{&TIMELINE, ENEMIES, BOSSES, PARTS, {}, BOSS_RELEASES};

}  // namespace zx::stage1

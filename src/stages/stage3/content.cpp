// Stage 3's own handlers: they stand in for the shared tables' cells of this stage.
#include "bosses/boss_behaviours.h"
#include "bosses/boss_kinds.h"
#include "enemies/enemy_behaviours.h"
#include "enemies/enemy_kinds.h"
#include "stages/stage3/stage3.h"

namespace zx::stage3 {

namespace {

// DROPPING_BOMB and RISING_POD need their rows here: stage3HatchRelease spawns them into enemyList
// when it finishes, 20 frames after it opens.
constexpr StageKind<EnemyHandler> ENEMIES[] = {
    {ROCK_RIDER, {rockRider}},
    {ROCK, {rock}},
    {SWOOP_STREAM, {swoopStreamSpawner}},
    {LAUNCHED_MISSILE, {launchedMissile}},
    {DROPPING_BOMB, {droppingBomb}},
    {RISING_POD, {risingPod}},
    {CANNON_SHIP, {cannonShip}},
};

// HATCH_RELEASE and SECOND_HATCH_RELEASE share stage3HatchRelease. It picks its RELEASE_OFFSETS
// row by r.kind - HATCH_RELEASE, so SECOND_HATCH_RELEASE must equal HATCH_RELEASE + 1. The same
// kind test makes the first kind drop bombs and the second raise pods.
constexpr StageKind<BossHandler> BOSSES[] = {
    {BOSS_BODY, {stage3Body, NEVER_LEAVES}},
    {MID_BOSS, {stage3MidBoss, 320}},
    {MID_BOSS_SECOND_FORM, {stage3MidBossSecond, 320}},
    {TANK, {stage3Tank}},
    {WALKER, {stage3Walker}},
    {SHELL, {stage3Shell}},
    {HATCH_RELEASE, {stage3HatchRelease}},
    {SECOND_HATCH_RELEASE, {stage3HatchRelease, 160}},
    {SCENERY_PIECE, {stage3Rubble}},
    {SCENERY_GENERATOR, {stage3RubbleGenerator}},
};

// The four hatches are separate kinds so that stage3Hatch takes its order from kind - HATCH.
// Orders 0 and 1 are the lower pair and 2 and 3 the upper; odd orders sit on the right and use
// sub-sprite frames 4 and up. LOWER_MOUNT and UPPER_MOUNT only run plainMount.
constexpr StageKind<PartHandler> PARTS[] = {
    {CENTRE_GUN, {stage3CentreGun}},
    {SIDE_GUN, {stage3SideGun}},
    {CHARGE_LAMP, {stage3ChargeLamp}},
    {WALKER_LAUNCHER, {stage3WalkerLauncher}},
    {HULL_PLATE, {stage3HullPlate}},
    {SHIELD, {stage3Shield}},
    {LOWER_MOUNT, {plainMount}},
    {ARM, {stage3Arm}},
    {UPPER_MOUNT, {plainMount}},
    {MID_TURRET, {stage3MidTurret}},
    {MINE_LAYER, {stage3MineLayer}},
    {SPINNER, {stage3Spinner}},
    {HATCH, {stage3Hatch}},
    {HATCH + 1, {stage3Hatch}},
    {HATCH + 2, {stage3Hatch}},
    {HATCH + 3, {stage3Hatch}},
};

// What its enemies release.
constexpr StageRelease ENEMY_RELEASES[] = {
    {SWOOP_STREAM, {false, SWOOPING_FIGHTER}},
    {ROCK_RIDER, {false, ROCK}},
};

// What its boss-list kinds release.
constexpr StageRelease BOSS_RELEASES[] = {
    {BOSS_BODY, {true, HATCH_RELEASE}},
    {BOSS_BODY, {true, SECOND_HATCH_RELEASE}},
    {HATCH_RELEASE, {false, DROPPING_BOMB}},
    {SECOND_HATCH_RELEASE, {false, RISING_POD}},
    {MID_BOSS, {true, MID_BOSS_SECOND_FORM}},
    {MID_BOSS_SECOND_FORM, {true, RECEDING_WRECK}},
    {WALKER, {true, SHELL}},
    {SHELL, {false, LAUNCHED_MISSILE}},
    {SCENERY_GENERATOR, {true, SCENERY_PIECE}},
};

}  // namespace

// As in stage 2, the earlier extern declaration in stage3.h gives this constexpr object external
// linkage.
constexpr StageContent CONTENT{&TIMELINE, ENEMIES, BOSSES, PARTS, ENEMY_RELEASES, BOSS_RELEASES};

}  // namespace zx::stage3

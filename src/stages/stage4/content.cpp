// Stage 4's own handlers: they stand in for the shared tables' cells of this stage.
#include "bosses/boss_behaviours.h"
#include "bosses/boss_kinds.h"
#include "bosses/battleships.h"
#include "enemies/enemy_behaviours.h"
#include "enemies/enemy_kinds.h"
#include "stages/stage4/stage4.h"

namespace zx::stage4 {

namespace {

// Each enemy kind maps to its handler; both warship kinds share one handler and the same second
// value, so they differ only in kind.
constexpr StageKind<EnemyHandler> ENEMIES[] = {
    {MINE, {mine}},
    {POD_MISSILE, {podMissile}},
    {LOWER_WARSHIP, {twinWarship, 9000}},
    {UPPER_WARSHIP, {twinWarship, 9000}},
};

// Boss kinds with their handlers; the sinking bow and stern share one handler and differ only by
// the stern's extra third value, and the body alone is marked NEVER_LEAVES.
constexpr StageKind<BossHandler> BOSSES[] = {
    {BOSS_BODY, {stage4Body, NEVER_LEAVES}},
    {MID_BOSS, {stage4MidBoss, 320}},
    {MID_BOSS_SECOND_FORM, {stage4MidBossWalker, 320}},
    {BOMB, {stage4Bomb}},
    {EMITTER, {stage4Emitter}},
    {DROP_POD, {stage4DropPod, 320}},
    {BATTLESHIP, {stage4Battleship, 320}},
    {SINKING_BOW, {sinkingHalf, 160}},
    {SINKING_STERN, {sinkingHalf, 160, 2}},
    {BATTLESHIP_GUN, {stage4BattleshipGun, 320}},
    {TRANSPORT, {stage4Transport, 160}},
    {SMALL_DROP_POD, {smallDropPod}},
};

// Part kinds attached to bosses; the lower and upper battleship mounts and the transport mount all
// run the same plainMount handler.
constexpr StageKind<PartHandler> PARTS[] = {
    {TWIN_BATTERY, {stage4TwinBattery}},
    {FAN_BATTERY, {stage4FanBattery}},
    {EMITTER_LAUNCHER, {stage4EmitterLauncher}},
    {BATTLESHIP_LOWER_MOUNT, {plainMount}},
    {BATTLESHIP_UPPER_MOUNT, {plainMount}},
    {ROTARY_GUN, {stage4RotaryGun}},
    {AIMED_BATTERY, {stage4AimedBattery}},
    {TRANSPORT_MOUNT, {plainMount}},
    {FLAME_THROWER, {stage4FlameThrower}},
};

// What its boss-list kinds release.
constexpr StageRelease BOSS_RELEASES[] = {
    {BOSS_BODY, {false, LOWER_WARSHIP}},
    {BOSS_BODY, {false, UPPER_WARSHIP}},
    {BOSS_BODY, {true, BOMB}},
    {BOSS_BODY, {true, EMITTER}},
    {BOMB, {false, MINE}},
    {MID_BOSS, {true, MID_BOSS_SECOND_FORM}},
    {MID_BOSS_SECOND_FORM, {true, RECEDING_WRECK}},
    {BATTLESHIP, {true, SINKING_BOW}},
    {BATTLESHIP, {true, SINKING_STERN}},
    {BATTLESHIP, {true, BATTLESHIP_GUN}},
    {BATTLESHIP, {true, SMALL_DROP_POD}},
    {TRANSPORT, {true, DROP_POD}},
    {DROP_POD, {false, POD_MISSILE}},
};

}  // namespace

// Bundles the timeline with the enemy, boss and part tables and the release list, leaving the slot
// between parts and releases empty.
constexpr StageContent CONTENT{&TIMELINE, ENEMIES, BOSSES, PARTS, {}, BOSS_RELEASES};

}  // namespace zx::stage4

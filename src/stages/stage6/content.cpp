// Stage 6's own handlers: they stand in for the shared tables' cells of this stage.
#include "bosses/boss_behaviours.h"
#include "bosses/boss_kinds.h"
#include "enemies/enemy_behaviours.h"
#include "enemies/enemy_kinds.h"
#include "stages/stage6/stage6.h"

namespace zx::stage6 {

namespace {

// Both mid-boss rows reach the same runMidBoss. changeForm switches an object's kind in place once
// its hp drops to 8000, so later updates come through the second-form row. The charger and
// fortress handlers also set spawnBlock[3] to 8 on every update.
constexpr StageKind<EnemyHandler> ENEMIES[] = {
    {FADING_FIGHTER, {fadingFighter}},
    {SPINNING_DASHER, {spinningDasher}},
    {CIRCLING_LAUNCHER, {circlingLauncher}},
    {CIRCLING_SPINNER, {circlingSpinner}},
    {CHARGER, {charger, 320}},
    {MID_BOSS_CRAFT, {midBossFirstForm, 320}},
    {MID_BOSS_CRAFT_SECOND_FORM, {midBossSecondForm, 320}},
    {RECOILING_CRAFT, {recoilingCraft}},
    {TWIN_HULL_CRUISER, {twinHullCruiser}},
    {ROTATING_FORTRESS, {rotatingFortress, 320}},
};

// The seven kinds from FLOOR_MACHINE_1 to BLINKING_LAMP_3 all share floorMachinery. The four
// foreground rows cover FOREGROUND_PIECE and the three kinds after it. The body alone gives
// NEVER_LEAVES in the second slot, where other rows give a number or nothing.
constexpr StageKind<BossHandler> BOSSES[] = {
    {BOSS_BODY, {stage6Body, NEVER_LEAVES}},
    {DIRECTOR, {stage6Director, 320}},
    {LAUNCHED_CRAFT, {stage6LaunchedCraft}},
    {INCOMING_SHOT, {stage6IncomingShot, 240}},
    {FLOOR_MACHINE_1, {floorMachinery}},
    {FLOOR_MACHINE_2, {floorMachinery}},
    {FLOOR_MACHINE_3, {floorMachinery}},
    {TOGGLING_LAMP, {floorMachinery}},
    {BLINKING_LAMP_1, {floorMachinery}},
    {BLINKING_LAMP_2, {floorMachinery}},
    {BLINKING_LAMP_3, {floorMachinery}},
    {BACKGROUND_SHIP, {backgroundShip, 320}},
    {FOREGROUND_PIECE, {foregroundPiece, 3200}},
    {FOREGROUND_PIECE + 1, {foregroundPiece, 3200}},
    {FOREGROUND_PIECE + 2, {foregroundPiece, 3200}},
    {FOREGROUND_PIECE + 3, {foregroundPiece, 3200}},
};

// These are kinds 1 to 5 of stage6's part enum, one handler per core and one for the corner light.
constexpr StageKind<PartHandler> PARTS[] = {
    {SPIRAL_CORE, {stage6SpiralCore}},
    {FAN_CORE, {stage6FanCore}},
    {RING_CORE, {stage6RingCore}},
    {FORTRESS_CORE, {stage6FortressCore}},
    {CORNER_LIGHT, {stage6CornerLight}},
};

// What its enemies release.
constexpr StageRelease ENEMY_RELEASES[] = {
    {CIRCLING_LAUNCHER, {false, FADING_FIGHTER}},
    {MID_BOSS_CRAFT, {false, MID_BOSS_CRAFT_SECOND_FORM}},
};

// What its boss-list kinds release.
constexpr StageRelease BOSS_RELEASES[] = {
    {BOSS_BODY, {false, ROTATING_FORTRESS}},
    {DIRECTOR, {true, FLOOR_MACHINERY}},
    {DIRECTOR, {true, FLOOR_MACHINERY + 1}},
    {DIRECTOR, {true, FLOOR_MACHINERY + 2}},
    {DIRECTOR, {true, FLOOR_MACHINERY + 3}},
    {DIRECTOR, {true, FLOOR_MACHINERY + 4}},
    {DIRECTOR, {true, FLOOR_MACHINERY + 5}},
    {DIRECTOR, {true, FLOOR_MACHINERY + 6}},
    {DIRECTOR, {true, BACKGROUND_SHIP}},
};

}  // namespace

// stage6.h declares this extern, which keeps it visible outside this file despite constexpr.
// stageContent(6) in stages.cpp reaches it through STAGES[5].
constexpr StageContent CONTENT{&TIMELINE, ENEMIES, BOSSES, PARTS, ENEMY_RELEASES, BOSS_RELEASES};

}  // namespace zx::stage6

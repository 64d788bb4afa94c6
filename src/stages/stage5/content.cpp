// Stage 5's own handlers: they stand in for the shared tables' cells of this stage.
#include "bosses/boss_behaviours.h"
#include "bosses/boss_kinds.h"
#include "bosses/battleships.h"
#include "enemies/enemy_behaviours.h"
#include "enemies/enemy_kinds.h"
#include "stages/stage5/stage5.h"

namespace zx::stage5 {

namespace {

// Enemy-list kinds paired with the handler that runs them each frame.
constexpr StageKind<EnemyHandler> ENEMIES[] = {
    {HEAVY_RAIDER, {heavyRaider}},
    {DROP_IN_BOMBER, {dropInBomber}},
    {DROP_IN_GUNNER, {dropInGunner}},
    {FALLING_BOMB, {fallingBomb}},
    {SMALL_MISSILE, {smallMissile}},
};

// Boss-list kinds and their handlers. Some handlers serve two kinds and tell them apart by kind:
// stage5Runner brings a RUNNER back as a bomber and a SECOND_RUNNER as a gunner. sinkingHalf runs
// both halves, with the stern's entry carrying an extra 2.
constexpr StageKind<BossHandler> BOSSES[] = {
    {BOSS_BODY, {stage5Body, NEVER_LEAVES}},
    {TRAIN, {stage5Train, 600}},
    {FRONT_CAR, {stage5FrontCar, 500}},
    {HATCH_RELEASE, {stage5HatchRelease}},
    {RUNNER, {stage5Runner, 320}},
    {SECOND_RUNNER, {stage5Runner, 320}},
    {BATTLESHIP, {stage5Battleship, 320}},
    {SINKING_BOW, {sinkingHalf, 160}},
    {SINKING_STERN, {sinkingHalf, 160, 2}},
    {BATTLESHIP_GUN, {stage5BattleshipGun, 320}},
    {FORTRESS_GUN, {stage5FortressGun, NEVER_LEAVES}},
};

// Attachment kinds from the stage5 enum. WHEEL and REAR_WHEEL share stage5Wheel, which starts each
// one's wobble the opposite way according to its kind.
constexpr StageKind<PartHandler> PARTS[] = {
    {HATCH, {stage5Hatch}},
    {ROTARY_GUN, {stage5RotaryGun}},
    {LAUNCHER, {stage5Launcher}},
    {WHEEL, {stage5Wheel}},
    {PISTON, {stage5Piston}},
    {REAR_WHEEL, {stage5Wheel}},
    {RODS, {stage5Rods}},
    {WHEEL_SET, {stage5WheelSet}},
    {TURRET, {stage5Turret}},
};

// What its enemies release.
constexpr StageRelease ENEMY_RELEASES[] = {
    {DROP_IN_BOMBER, {false, FALLING_BOMB}},
};

// What its boss-list kinds release.
constexpr StageRelease BOSS_RELEASES[] = {
    {BOSS_BODY, {true, HATCH_RELEASE}},
    {BOSS_BODY, {true, FORTRESS_GUN}},
    {HATCH_RELEASE, {false, SMALL_MISSILE}},
    {TRAIN, {true, FRONT_CAR}},
    {FRONT_CAR, {true, RECEDING_WRECK}},
    {BATTLESHIP, {true, RUNNER}},
    {BATTLESHIP, {true, SECOND_RUNNER}},
    {BATTLESHIP, {true, SINKING_BOW}},
    {BATTLESHIP, {true, SINKING_STERN}},
    {BATTLESHIP, {true, BATTLESHIP_GUN}},
    {RUNNER, {false, DROP_IN_BOMBER}},
    {SECOND_RUNNER, {false, DROP_IN_GUNNER}},
};

}  // namespace

// Bundles the timeline with the five tables into the CONTENT that stage5.h declares extern. The
// table order here is the order StageContent takes them.
constexpr StageContent CONTENT{&TIMELINE, ENEMIES, BOSSES, PARTS, ENEMY_RELEASES, BOSS_RELEASES};

}  // namespace zx::stage5

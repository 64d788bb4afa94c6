#include "bosses/bosses.h"

#include "bosses/boss_behaviours.h"
#include "bosses/boss_kinds.h"
#include "bosses/boss_steps.h"
#include "stage/timeline.h"
#include "world/game_values.h"
#include "world/kind_table.h"
#include "world/objects.h"

#include <array>

namespace zx {

namespace {

constexpr int32_t PART_KINDS = PART_KIND_COUNT;

// What runs for one attachment kind in one stage. Most attachments vanish with their parent the
// moment it starts dying; those that keep the link end themselves once it is gone.
struct PartHandler {
    BossBehaviour run = nullptr;
    bool keepsParent = false;
};
constexpr std::array<KindRow<PartHandler>, PART_KINDS> BOSS_PART_KINDS = [] {
    std::array<KindRow<PartHandler>, PART_KINDS> t{};
    t[stage1::FRONT_MOUNT][0] = {stage1FrontMount};
    t[stage1::LEFT_TURRET][0] = {stage1Turret, true};
    t[stage1::RIGHT_TURRET][0] = {stage1Turret, true};
    t[1][1] = {stage2ArmourGun};
    t[2][1] = {stage2FrontPod};
    t[3][1] = {stage2RearPod};
    t[4][1] = {stage2LowerPod};
    t[5][1] = t[6][1] = {stage2GunPod};
    t[7][1] = {stage2Cannon};
    t[8][1] = {stage2Launcher};
    t[stage3::LOWER_MOUNT][2] = t[stage3::UPPER_MOUNT][2] = {plainMount};
    t[1][2] = {stage3CentreGun};
    t[2][2] = {stage3SideGun};
    t[3][2] = {stage3ChargeLamp};
    t[4][2] = {stage3WalkerLauncher};
    t[5][2] = {stage3HullPlate};
    t[6][2] = {stage3Shield};
    t[8][2] = {stage3Arm};
    t[10][2] = {stage3MidTurret};
    t[11][2] = {stage3MineLayer};
    t[12][2] = {stage3Spinner};
    for (int32_t kind = 13; kind <= 16; ++kind) t[kind][2] = {stage3Hatch};
    t[stage4::BATTLESHIP_LOWER_MOUNT][3] = t[stage4::BATTLESHIP_UPPER_MOUNT][3] =
        t[stage4::TRANSPORT_MOUNT][3] = {plainMount};
    t[1][3] = {stage4TwinBattery};
    t[2][3] = {stage4FanBattery};
    t[3][3] = {stage4EmitterLauncher};
    t[6][3] = {stage4RotaryGun};
    t[7][3] = {stage4AimedBattery};
    t[9][3] = {stage4FlameThrower};
    t[3][4] = {stage5Hatch};
    t[4][4] = {stage5RotaryGun};
    t[5][4] = {stage5Launcher};
    t[6][4] = t[8][4] = {stage5Wheel};
    t[7][4] = {stage5Piston};
    t[9][4] = {stage5Rods};
    t[10][4] = {stage5WheelSet};
    t[11][4] = {stage5Turret};
    t[1][5] = {stage6SpiralCore};
    t[2][5] = {stage6FanCore};
    t[3][5] = {stage6RingCore};
    t[4][5] = {stage6FortressCore};
    t[5][5] = {stage6CornerLight};
    return t;
}();

bool updatePart(GameObject& p) {
    const PartHandler& h = handlerFor(BOSS_PART_KINDS, p.kind, stageNumber);
    if (h.run != nullptr) h.run(p);
    if (p.parent == nullptr || (!h.keepsParent && isLeaving(*p.parent))) p.state = STATE_FINISHED;
    return p.state == STATE_FINISHED;
}

}  // namespace

void plainMount(GameObject& p) { runMount(p, holdStill); }

void bossPartManager() { walkList(bossPartList, updatePart); }

}  // namespace zx

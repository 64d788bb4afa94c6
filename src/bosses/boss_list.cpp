#include "bosses/bosses.h"

#include "bosses/boss_behaviours.h"
#include "bosses/boss_kinds.h"
#include "bosses/shared_kinds.h"
#include "enemies/enemies.h"
#include "stage/timeline.h"
#include "world/game_values.h"
#include "world/kind_table.h"
#include "world/objects.h"

#include <array>

namespace zx {

namespace {

constexpr int32_t KINDS = BOSS_KIND_COUNT;

// What runs for one kind in one stage, how often per frame, and its margin. A kind with no
// behaviour there only gets the common checks.
struct BossHandler {
    BossBehaviour run = nullptr;
    int32_t margin = DEFAULT_MARGIN;
    int32_t runs = 1;
};
// One line per kind: each stage's boss file fills in its behaviours; kinds without one so far carry
// their margins.
constexpr std::array<KindRow<BossHandler>, KINDS> BOSS_KINDS = [] {
    std::array<KindRow<BossHandler>, KINDS> t{};
    // Every kind starts with the default margin: a row left as it was would read 0 and drop its
    // objects the moment they leave the field.
    for (KindRow<BossHandler>& row : t) everyStage(row, nullptr, DEFAULT_MARGIN);
    everyStage(t[BOSS_BODY], nullptr, NEVER_LEAVES);
    t[BOSS_BODY][0].run = stage1Body;
    t[BOSS_BODY][1].run = stage2Body;
    t[BOSS_BODY][2].run = stage3Body;
    t[BOSS_BODY][3].run = stage4Body;
    t[BOSS_BODY][4].run = stage5Body;
    t[BOSS_BODY][5].run = stage6Body;
    everyStage(t[stage2::FREE_FRONT_POD], nullptr, 320);
    t[stage2::FREE_FRONT_POD][1].run = stage2FreePod;
    everyStage(t[APPROACHING_GUNSHIP], approachingGunship);
    everyStage(t[APPROACHING_ESCORT], approachingEscort);
    t[MID_BOSS] = {{{stage1MidBoss, 320}, {stage2MidBoss, 320}, {stage3MidBoss, 320}, {stage4MidBoss, 320},
                    {stage5Train, 600}, {stage6Director, 320}}};
    t[MID_BOSS_SECOND_FORM] = {{{stage1MidBossSecond, 320}, {stage2MidBossSecond, 320}, {stage3MidBossSecond, 320},
                                {stage4MidBossWalker, 320}, {stage5FrontCar, 500}, {nullptr, 320}}};
    everyStage(t[DROPPED_MISSILE], droppedMissile);
    t[stage1::ARM_MISSILE] = {{{stage1ArmMissile}, {stage2FreePod, 320}, {stage3Tank}, {stage4Bomb}, {}, {}}};
    t[stage1::POD] = {{{stage1Pod}, {stage2FreePod, 320}, {stage3Walker}, {stage4Emitter}, {stage5HatchRelease}, {}}};
    t[stage2::CRUISER] = {{{}, {stage2Cruiser}, {stage3Shell}, {}, {stage5Runner, 320}, {}}};
    t[stage2::BOSS_MISSILE] = {{{}, {stage2HomingMissile}, {}, {stage4DropPod, 320}, {stage5Runner, 320}, {}}};
    everyStage(t[RECEDING_WRECK], recedingWreck);
    t[stage4::BATTLESHIP] = {{{}, {}, {stage3HatchRelease}, {stage4Battleship, 320}, {stage5Battleship, 320}, {}}};
    everyStage(t[stage4::SINKING_BOW], nullptr, 160);
    t[stage3::SECOND_HATCH_RELEASE][2].run = stage3HatchRelease;
    t[stage4::SINKING_BOW][3].run = t[stage5::SINKING_BOW][4].run = sinkingHalf;
    // The sinking stern half runs twice per frame in stages 4 and 5.
    everyStage(t[stage4::SINKING_STERN], sinkingHalf, 160);
    t[stage4::SINKING_STERN][3].runs = t[stage4::SINKING_STERN][4].runs = 2;
    t[stage4::BATTLESHIP_GUN] = {{{}, {}, {}, {stage4BattleshipGun, 320}, {stage5BattleshipGun, 320}, {stage6LaunchedCraft}}};
    t[stage4::TRANSPORT] = {{{}, {}, {}, {stage4Transport, 160}, {stage5FortressGun, NEVER_LEAVES}, {stage6IncomingShot, 240}}};
    everyStage(t[stage4::SMALL_DROP_POD], smallDropPod);
    t[stage3::SCENERY_PIECE][2].run = stage3Rubble;
    t[stage3::SCENERY_GENERATOR][2].run = stage3RubbleGenerator;
    everyStage(t[stage6::BACKGROUND_SHIP], backgroundShip, 320);
    for (int32_t piece = 0; piece < 4; ++piece) everyStage(t[stage6::FOREGROUND_PIECE + piece], foregroundPiece, 3200);
    // Stage 6's floor machinery runs as kinds 19 to 25.
    for (int32_t part = 0; part < 7; ++part) t[stage6::FLOOR_MACHINERY + part][5].run = floorMachinery;
    for (int32_t part = 2; part < 7; ++part) everyStage(t[stage6::FLOOR_MACHINERY + part], floorMachinery);
    return t;
}();

// The body publishes its hit points for the HUD and, in stage 1, its x for the waiting set piece.
void publishBody(const GameObject& body) {
    bossHpShown = body.hp;
    if (stageNumber == 1) stage1BossX = body.x;
}

// True when the object is finished and goes now; the later checks that finish it take effect on
// the next pass, after its behaviour has run once more.
bool updateBoss(GameObject& b) {
    const int32_t kind = b.kind;
    const BossHandler& h = handlerFor(BOSS_KINDS, kind, stageNumber);
    if (h.run != nullptr) {
        for (int32_t i = 0; i < h.runs; ++i) h.run(b);
    }
    if (kind == BOSS_BODY) publishBody(b);
    dieAtStageEnd(b);
    bool finished = b.state == STATE_FINISHED;
    // Bosses count as fully present one step earlier than enemies.
    decayMultiplier(b, 99);
    ramShip(b);
    if (parentLeaving(b)) b.state = STATE_FINISHED;
    if (h.margin < NEVER_LEAVES && outsidePlayArea(b, h.margin)) {
        b.state = STATE_FINISHED;
        b.phase = 0;
    }
    return finished;
}

}  // namespace

void bossManager() {
    stage1BossX = NO_STAGE1_BOSS;
    walkList(bossList, updateBoss);
}

int32_t bossMargin(int32_t kind, int32_t stage) { return handlerFor(BOSS_KINDS, kind, stage).margin; }

bool bossActs(int32_t kind, int32_t stage) { return handlerFor(BOSS_KINDS, kind, stage).run != nullptr; }

}  // namespace zx

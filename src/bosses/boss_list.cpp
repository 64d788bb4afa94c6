#include "bosses/bosses.h"

#include "bosses/boss_behaviours.h"
#include "bosses/shared_kinds.h"
#include "enemies/enemies.h"
#include "stage/timeline.h"
#include "world/game_values.h"
#include "world/kind_table.h"
#include "world/objects.h"

#include <array>

namespace zx {

namespace {

constexpr int32_t KINDS = 31;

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
    everyStage(t[1], nullptr, NEVER_LEAVES);
    t[1][0].run = stage1Body;
    t[1][1].run = stage2Body;
    t[1][2].run = stage3Body;
    t[1][3].run = stage4Body;
    t[1][4].run = stage5Body;
    everyStage(t[2], nullptr, 320);
    t[2][1].run = stage2FreePod;
    everyStage(t[3], approachingGunship);
    everyStage(t[4], approachingEscort);
    t[5] = {{{stage1MidBoss, 320}, {stage2MidBoss, 320}, {stage3MidBoss, 320}, {stage4MidBoss, 320}, {stage5Train, 600},
             {nullptr, 320}}};
    t[6] = {{{stage1MidBossSecond, 320}, {stage2MidBossSecond, 320}, {stage3MidBossSecond, 320},
             {stage4MidBossWalker, 320}, {stage5FrontCar, 500}, {nullptr, 320}}};
    everyStage(t[7], droppedMissile);
    t[8] = {{{stage1ArmMissile}, {stage2FreePod, 320}, {stage3Tank}, {stage4Bomb}, {}, {}}};
    t[9] = {{{stage1Pod}, {stage2FreePod, 320}, {stage3Walker}, {stage4Emitter}, {stage5HatchRelease}, {}}};
    t[10] = {{{}, {stage2Cruiser}, {stage3Shell}, {}, {stage5Runner, 320}, {}}};
    t[11] = {{{}, {stage2HomingMissile}, {}, {stage4DropPod, 320}, {stage5Runner, 320}, {}}};
    everyStage(t[12], recedingWreck);
    t[13] = {{{}, {}, {stage3HatchRelease}, {stage4Battleship, 320}, {stage5Battleship, 320}, {}}};
    everyStage(t[14], nullptr, 160);
    t[14][2].run = stage3HatchRelease;
    t[14][3].run = t[14][4].run = sinkingHalf;
    // The sinking stern half runs twice per frame in stages 4 and 5.
    everyStage(t[15], sinkingHalf, 160);
    t[15][3].runs = t[15][4].runs = 2;
    t[16] = {{{}, {}, {}, {stage4BattleshipGun, 320}, {stage5BattleshipGun, 320}, {}}};
    t[17] = {{{}, {}, {}, {stage4Transport, 160}, {stage5FortressGun, NEVER_LEAVES}, {nullptr, 240}}};
    everyStage(t[18], smallDropPod);
    t[19][2].run = stage3Rubble;
    t[20][2].run = stage3RubbleGenerator;
    everyStage(t[26], backgroundShip, 320);
    for (int32_t kind = 27; kind <= 30; ++kind) everyStage(t[kind], foregroundPiece, 3200);
    // Stage 6: the body, the director, and the background pieces.
    t[1][5].run = stage6Body;
    t[5][5].run = stage6Director;
    t[16][5] = {stage6LaunchedCraft};
    t[17][5].run = stage6IncomingShot;
    t[19][5] = t[20][5] = {floorMachinery};
    for (int32_t kind = 21; kind <= 25; ++kind) everyStage(t[kind], floorMachinery);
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

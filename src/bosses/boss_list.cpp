#include "bosses/bosses.h"

#include "bosses/boss_behaviours.h"
#include "bosses/boss_kinds.h"
#include "bosses/shared_kinds.h"
#include "enemies/enemies.h"
#include "stage/stage_content.h"
#include "stage/timeline.h"
#include "world/game_values.h"
#include "world/kind_table.h"
#include "world/objects.h"

#include <array>

namespace zx {

namespace {

constexpr int32_t KINDS = BOSS_KIND_COUNT;

// One line per kind, in every stage: margins, and the behaviours of the kinds that several stages
// share. A stage's own behaviours are in its home (stages/stageN/) and stand in for its cells here.
constexpr std::array<KindRow<BossHandler>, KINDS> BOSS_KINDS = [] {
    std::array<KindRow<BossHandler>, KINDS> t{};
    // Every kind starts with the default margin: a row left as it was would read 0 and drop its
    // objects the moment they leave the field.
    for (KindRow<BossHandler>& row : t) everyStage(row, nullptr, DEFAULT_MARGIN);
    everyStage(t[BOSS_BODY], nullptr, NEVER_LEAVES);
    everyStage(t[stage2::FREE_FRONT_POD], nullptr, 320);
    everyStage(t[APPROACHING_GUNSHIP], approachingGunship);
    everyStage(t[APPROACHING_ESCORT], approachingEscort);
    everyStage(t[MID_BOSS], nullptr, 320);
    everyStage(t[MID_BOSS_SECOND_FORM], nullptr, 320);
    everyStage(t[DROPPED_MISSILE], droppedMissile);
    everyStage(t[RECEDING_WRECK], recedingWreck);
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
    const BossHandler& h = handlerFor(BOSS_KINDS, stageContent(stageNumber).bosses, kind, stageNumber);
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

int32_t bossMargin(int32_t kind, int32_t stage) { return handlerFor(BOSS_KINDS, stageContent(stage).bosses, kind, stage).margin; }

bool bossActs(int32_t kind, int32_t stage) { return handlerFor(BOSS_KINDS, stageContent(stage).bosses, kind, stage).run != nullptr; }

}  // namespace zx

/*
 * Runs every boss attachment once a frame through its stage's part table, then ends it once its
 * parent is gone or, for parts that do not keep the link, leaving.
 */
#include "bosses/bosses.h"

#include "bosses/boss_behaviours.h"
#include "bosses/boss_kinds.h"
#include "bosses/boss_steps.h"
#include "stage/stage_content.h"
#include "stage/timeline.h"
#include "world/game_values.h"
#include "world/kind_table.h"
#include "world/objects.h"

#include <array>

namespace zx {

namespace {


bool updatePart(GameObject& p) {
    const PartHandler& h = handlerFor(stageContent(stageNumber).parts, p.kind);
    if (h.run != nullptr) h.run(p);
    // Unlike updateBoss, the state is read after these checks, so an attachment whose parent
    // leaves goes in the same pass.
    if (p.parent == nullptr || (!h.keepsParent && isLeaving(*p.parent))) p.state = STATE_FINISHED;
    return p.state == STATE_FINISHED;
}

}  // namespace

void plainMount(GameObject& p) { runMount(p, holdStill); }

void bossPartManager() { walkList(bossPartList, updatePart); }

}  // namespace zx

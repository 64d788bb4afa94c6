// The table of what each boss-list kind releases is what the stage lint follows: every kind in
// every stage where it acts is run down through its hit points to its death, and it, its
// attachments and whatever they release must bring nothing the tables do not list.
#include "boss_fixture.h"
#include "released_kinds.h"

#include <iterator>
#include <set>

namespace zx::test {
namespace {

class BossReleasesTest : public BossTest {};

TEST_F(BossReleasesTest, EveryKindReleasesOnlyWhatTheTableLists) {
    constexpr int32_t KINDS = 31;
    // Each step holds the hit points at a share of the start for a while, so that every line a
    // boss crosses on its way down is crossed; then it is shot down.
    constexpr int32_t SHARES[] = {100, 70, 45, 20};
    constexpr auto STEPS = static_cast<int32_t>(std::size(SHARES));
    constexpr int32_t STEP = 900;
    for (int32_t stage = 1; stage <= STAGE_COUNT; ++stage) {
        for (int32_t kind = 1; kind < KINDS; ++kind) {
            if (!bossActs(kind, stage)) continue;
            for (int32_t param : {0, 1, 512}) {
                SetUp();
                shieldShip();
                stageNumber = stage;
                GameObject* b = &spawn(kind, 200, 0, param);
                frame();
                // Some kinds (the stage-6 director) finish in their first frame.
                if (!inList(bossList, b)) b = nullptr;
                const int32_t full = b != nullptr ? b->hp : 0;
                std::set<Listed> seen;
                for (int32_t f = 0; f < STEP * (STEPS + 1); ++f) {
                    if (b != nullptr && b->state == STATE_ACTIVE && f % STEP == 0) {
                        if (f / STEP < STEPS) {
                            b->hp = full * SHARES[f / STEP] / 100;
                        } else {
                            b->hp = -1;
                            destroyEnemy(*b, popupList);
                        }
                    }
                    frame();
                    enemyManager();
                    if (b != nullptr && !inList(bossList, b)) b = nullptr;
                    collectKinds(bossList, true, seen);
                    collectKinds(enemyList, false, seen);
                }
                expectOnlyDeclared(seen, {true, kind}, stage, param);
            }
        }
    }
}

}  // namespace
}  // namespace zx::test

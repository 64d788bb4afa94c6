// The table of what each enemy kind releases is what the stage lint follows: every kind in every
// stage where it acts is run, shot down, and must release nothing the table does not list.
#include "enemy_fixture.h"
#include "released_kinds.h"

#include <set>

namespace zx::test {
namespace {

class ReleasesTest : public EnemyTest {};

TEST_F(ReleasesTest, EveryKindReleasesOnlyWhatTheTableLists) {
    constexpr int32_t KINDS = 40;
    for (int32_t stage = 1; stage <= STAGE_COUNT; ++stage) {
        for (int32_t kind = 1; kind < KINDS; ++kind) {
            if (!enemyActs(kind, stage)) continue;
            // Shot down early, for the kinds that release as they die, and late, for those that
            // release once settled.
            for (auto [param, shotAt] : {std::pair{0, 30}, {1, 30}, {512, 30}, {0, 1200}, {1, 1200}, {512, 1200}}) {
                SetUp();
                stageNumber = stage;
                GameObject* e = &spawn(kind, 200, 0, param);
                std::set<Listed> seen;
                for (int32_t frame = 0; frame < 1500; ++frame) {
                    if (frame == shotAt && e != nullptr && e->state == STATE_ACTIVE) destroyEnemy(*e, popupList);
                    enemyManager();
                    if (e != nullptr && !inList(enemyList, e)) e = nullptr;
                    collectKinds(enemyList, false, seen);
                    collectKinds(bossList, true, seen);
                }
                expectOnlyDeclared(seen, {false, kind}, stage, param);
            }
        }
    }
}

}  // namespace
}  // namespace zx::test

// The table of what each enemy kind releases is what the stage lint follows: every kind in every
// stage where it acts is run, shot down, and must release nothing the table does not list.
#include "enemy_fixture.h"

#include <set>
#include <utility>

namespace zx::test {
namespace {

using Listed = std::pair<bool, int32_t>;  // boss list?, kind

// The kinds the table says a kind releases, and what those release in turn.
std::set<Listed> declared(int32_t kind, int32_t stage, int32_t param) {
    std::set<Listed> out{{false, kind}};
    std::vector<int32_t> open{kind};
    while (!open.empty()) {
        const int32_t k = open.back();
        open.pop_back();
        for (const Released& r : releasedBy(k, stage, param)) {
            if (out.insert({r.bossList, r.kind}).second && !r.bossList) open.push_back(r.kind);
        }
    }
    return out;
}

void collect(const ObjectList& list, bool bossList, std::set<Listed>& into) {
    for (const GameObject* o : nodesOf(list)) into.insert({bossList, o->kind});
}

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
                    collect(enemyList, false, seen);
                    collect(bossList, true, seen);
                }
                const std::set<Listed> allowed = declared(kind, stage, param);
                for (const Listed& l : seen) {
                    EXPECT_TRUE(allowed.count(l)) << "enemy kind " << kind << " in stage " << stage << " with param "
                                                  << param << " released " << (l.first ? "boss-list" : "enemy")
                                                  << " kind " << l.second;
                }
            }
        }
    }
}

}  // namespace
}  // namespace zx::test

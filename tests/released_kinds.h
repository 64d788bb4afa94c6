// The kinds the release tables say an object can lead to in a stage: itself, what it releases, and
// what those release in turn, through the enemy and the boss-list tables alike.
#pragma once

#include "bosses/boss_releases.h"
#include "enemies/enemies.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace zx::test {

using Listed = std::pair<bool, int32_t>;  // boss list?, kind

inline std::set<Listed> declaredReleases(Listed from, int32_t stage, int32_t param) {
    std::set<Listed> out{from};
    std::vector<Listed> open{from};
    while (!open.empty()) {
        const auto [bossList, kind] = open.back();
        open.pop_back();
        const std::vector<Released> released = bossList ? releasedByBoss(kind, stage) : releasedBy(kind, stage, param);
        for (const Released& r : released) {
            if (out.insert({r.bossList, r.kind}).second) open.push_back({r.bossList, r.kind});
        }
    }
    return out;
}

// Adds the kinds in a list to what has been seen.
inline void collectKinds(const ObjectList& list, bool bossList, std::set<Listed>& into) {
    for (const GameObject* o : nodesOf(list)) into.insert({bossList, o->kind});
}

inline const char* listName(bool bossList) { return bossList ? "boss-list" : "enemy"; }

// Everything seen while an object ran must be among what the tables let it lead to.
inline void expectOnlyDeclared(const std::set<Listed>& seen, Listed from, int32_t stage, int32_t param) {
    const std::set<Listed> allowed = declaredReleases(from, stage, param);
    for (const Listed& l : seen) {
        EXPECT_TRUE(allowed.count(l)) << listName(from.first) << " kind " << from.second << " in stage " << stage
                                      << " with param " << param << " released " << listName(l.first) << " kind "
                                      << l.second;
    }
}

}  // namespace zx::test

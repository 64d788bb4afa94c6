// Work registers by name. The object record has seven general registers, work0 to work6; each
// family says what it keeps in them: after `constexpr Work<&GameObject::work3> bobPhase;`,
// bobPhase(e) reads and writes e.work3. The record and its hash stay as they are.
#pragma once

#include "world/objects.h"

#include <cstdint>

namespace zx {

template <int32_t GameObject::*Register>
struct Work {
    constexpr int32_t& operator()(GameObject& o) const { return o.*Register; }
    constexpr int32_t operator()(const GameObject& o) const { return o.*Register; }
};

// Behaviours that walk through numbered steps keep the step in work0.
constexpr Work<&GameObject::work0> step;

}  // namespace zx

// The dispatch tables of the enemy, boss and attachment lists: what runs for an object, by its kind
// and the stage, as constexpr data.
#pragma once

#include "world/game_values.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace zx {

template <class Handler>
using KindRow = std::array<Handler, STAGE_COUNT>;

// The same handler, built from fields, in every stage of the row.
template <class Handler, class... Fields>
constexpr void everyStage(KindRow<Handler>& row, Fields... fields) {
    row.fill(Handler{fields...});
}

// The handler of kind in stage (1-based); outside the table, a handler that does nothing.
template <class Handler, std::size_t KINDS>
const Handler& handlerFor(const std::array<KindRow<Handler>, KINDS>& table, int32_t kind, int32_t stage) {
    static constexpr Handler NONE{};
    if (kind < 0 || kind >= static_cast<int32_t>(KINDS) || stage < 1 || stage > STAGE_COUNT) return NONE;
    return table[kind][stage - 1];
}

}  // namespace zx

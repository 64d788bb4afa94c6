// The dispatch tables of the enemy, boss and attachment lists: what runs for an object, by its kind
// and the stage, as constexpr data.
#pragma once

#include "world/game_values.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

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

// A stage's own handler of one kind: it stands in for the shared table's cell of that stage.
template <class Handler>
struct StageKind {
    int32_t kind;
    Handler handler;
};

// The handler of kind in stage: the stage's own row for the kind if it has one, else the table's.
template <class Handler, std::size_t KINDS>
const Handler& handlerFor(const std::array<KindRow<Handler>, KINDS>& table, std::span<const StageKind<Handler>> own,
                          int32_t kind, int32_t stage) {
    for (const StageKind<Handler>& row : own) {
        if (row.kind == kind) return row.handler;
    }
    return handlerFor(table, kind, stage);
}

// The handler of kind among a stage's own rows alone; none there, a handler that does nothing.
template <class Handler>
const Handler& handlerFor(std::span<const StageKind<Handler>> own, int32_t kind) {
    static constexpr Handler NONE{};
    for (const StageKind<Handler>& row : own) {
        if (row.kind == kind) return row.handler;
    }
    return NONE;
}

}  // namespace zx

// Shared set-up for tests: a fresh headless platform and fresh game globals.
#pragma once

#include "world/objects.h"

#include <cstdint>

namespace zx::test {

constexpr int32_t ANY_KIND = -1;

// Resets the headless platform, empties every list and restores the globals a fresh program starts
// with; builds the trigonometry tables.
void freshWorld();

// The player ship whole at its start point, as a stage begins.
void shipAtStart();

// Nodes of a list, or only those of one kind.
int32_t countNodes(const ObjectList& list, int32_t kind = ANY_KIND);

}  // namespace zx::test

// A stage script seen whole: its outline (what it places, counted) and its lint (what would go wrong
// when it plays).
#pragma once

#include "stage/timeline.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zx {

// One row of the outline table:
// | stage | records | first..last time | boss-list kinds | enemy kinds | gated by gate 1/2/3/4 | signs |
// Kinds ascend, a kind placed more than once written kind×count; gated records count under their
// listed kinds too.
std::string outlineRow(int32_t stage, const TimelineRow& row);

// Every problem of the row as played in the stage, one line each; none for a sound script. An
// empty row is sound: the stage is not written yet.
std::vector<std::string> checkTimeline(int32_t stage, const TimelineRow& row);

}  // namespace zx

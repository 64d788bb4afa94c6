// The music of the scenes: the game over, the five interlude themes, the pictures before the last
// stage, the all-clear fanfare and the staff roll.
#pragma once

#include <vector>

#include "sequencer.h"

namespace zx::assetgen {

// In the order their files take their serial numbers.
std::vector<Song (*)()> sceneSongs();

}  // namespace zx::assetgen

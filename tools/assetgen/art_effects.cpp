// Art: explosions, sparks, smoke and debris.
#include "art.h"

namespace zx::art {

void paintEffect(cairo_t* cr, const Cell& c) { paintStandIn(cr, c); }

}  // namespace zx::art

// Art: far strips, near tiles and set pieces.
#include "art.h"

namespace zx::art {

void paintBackground(cairo_t* cr, const Cell& c) { paintStandIn(cr, c); }

}  // namespace zx::art

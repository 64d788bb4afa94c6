// Art: portraits, scene pictures and dialogue.
#include "art.h"

namespace zx::art {

void paintScene(cairo_t* cr, const Cell& c) { paintStandIn(cr, c); }

}  // namespace zx::art

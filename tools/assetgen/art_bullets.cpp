// Art: enemy bullets and muzzle flashes.
#include "art.h"

namespace zx::art {

void paintBullet(cairo_t* cr, const Cell& c) { paintStandIn(cr, c); }

}  // namespace zx::art

// Art: the ship, its parts and shots, carriers and the docking pictures.
#include "art.h"

namespace zx::art {

void paintPlayer(cairo_t* cr, const Cell& c) { paintStandIn(cr, c); }

}  // namespace zx::art

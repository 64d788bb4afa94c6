// Art: enemies, bosses and attachments.
#include "art.h"

namespace zx::art {

void paintEnemy(cairo_t* cr, const Cell& c) { paintStandIn(cr, c); }

}  // namespace zx::art

// Art: the font, digits, plates, HUD pieces and the words of the signs.
#include "art.h"

namespace zx::art {

void paintText(cairo_t* cr, const Cell& c) { paintStandIn(cr, c); }

}  // namespace zx::art

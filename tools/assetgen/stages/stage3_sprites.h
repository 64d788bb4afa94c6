// Stage 3's own sprites (stage3_sprites.cpp): the cells of its image set that its art paints itself.
#pragma once

#include "art.h"

namespace zx::art::stage3 {

// Paints the cell when it is one of stage 3's own sprites; false leaves it to the shared families.
bool paintSprite(cairo_t* cr, const Cell& c);

}  // namespace zx::art::stage3

// Art: the scrolling backgrounds and the set pieces, which each stage paints in its own file.
#include "art.h"
#include "stages/stage_assets.h"

namespace zx::art {

void paintBackground(cairo_t* cr, const Cell& c) {
    const StageArt& stage = stageArt(c.stage);
    (c.role() == Role::scenery ? stage.scenery : stage.backdrop)(cr, c);
}

}  // namespace zx::art
